/*
 * Splits the module's byte stream into replies and builds the two hexadecimal payloads that carry
 * a beacon record. AtReplyReader keeps unfinished bytes between calls to feed. A record goes
 * through completedBeaconRecord first, and its result is then divided between advertisingData and
 * scanResponseData.
 */
#include "ServiceDongleProtocol.h"

namespace Tamvorin {
namespace ServiceDongleProtocol {

namespace {
constexpr int ChecksumOffset = 28;
constexpr int KindOffset = 0;
constexpr int StepOffset = 2;
} // namespace

QList<AtReplyReader::Reply> AtReplyReader::feed(const QByteArray &bytes)
{
    QList<Reply> replies;
    m_pending.append(bytes);
    // Finds the start of the line that the last read left open. The guard is needed because a
    // start position of -1 makes lastIndexOf search from the end.
    qsizetype lineStart = m_scanned > 0 ? m_pending.lastIndexOf('\n', m_scanned - 1) + 1 : 0;
    for (qsizetype i = m_scanned; i < m_pending.size(); ++i) {
        if (m_pending.at(i) != '\n')
            continue;
        QByteArray line = m_pending.mid(lineStart, i - lineStart);
        while (line.endsWith('\r'))
            line.chop(1);
        line = line.trimmed();
        lineStart = i + 1;
        // The module's boot output may run into "ready" without a line end of its own.
        const bool finished = line == "OK" || line.endsWith("ready");
        const bool refused = line.endsWith("ERROR");
        if (!finished && !refused)
            continue;
        replies.append({finished ? Finished : Refused, m_pending.left(lineStart)});
        m_pending.remove(0, lineStart);
        // The rest of the buffer has moved to the front, so the loop's increment has to restart it
        // at 0.
        i = -1;
        lineStart = 0;
    }
    // Trimming comes after the scan, so a reply completed by this read is returned whole even when
    // it is longer than the limit.
    if (m_pending.size() > MaxPendingBytes)
        m_pending.remove(0, m_pending.size() - MaxPendingBytes);
    m_scanned = m_pending.size();
    return replies;
}

void AtReplyReader::clear()
{
    m_pending.clear();
    m_scanned = 0;
}

bool identifiesServiceDongle(const QByteArray &versionReply)
{
    return versionReply.contains("AT version:");
}

QByteArray completedBeaconRecord(const QByteArray &record, quint8 step, quint8 stepCount)
{
    QByteArray result = record.left(BeaconRecordSize);
    result.append(BeaconRecordSize - result.size(), '\0');
    if (stepCount != 0) {
        result[KindOffset] = 'F';
        // The step sits in the low four bits and the count in the high four: step 2 of 5 gives
        // 0x52. Both have to be at most 15 to fit.
        result[StepOffset] = char((step | (stepCount << 4)) & 0xff);
    } else if (step == 0) {
        result[KindOffset] = 'E';
    }
    // Summed after the kind and step bytes are set, since both are part of the sum. The quint8
    // cast keeps bytes above 0x7F from counting as negative.
    quint16 sum = 0;
    for (int i = 0; i < ChecksumOffset; ++i)
        sum = quint16(sum + quint8(result.at(i)));
    result[ChecksumOffset] = char(sum & 0xff);
    result[ChecksumOffset + 1] = char(sum >> 8);
    return result;
}

QByteArray advertisingPrefix()
{
    // Shortened local name "QORBs", then manufacturer data of 22 bytes.
    return QByteArrayLiteral("0608514F52427317FF");
}

QByteArray scanResponsePrefix()
{
    // Complete local name, then 8 bytes of type 0x2C.
    return QByteArrayLiteral("1409514F52427320534246305f4146303132333435092C");
}

// The 9 prefix bytes and 22 record bytes make 31, the limit of a legacy Bluetooth LE
// advertisement. The prefixes contain block lengths, so another split of the record needs new
// prefixes too.
QByteArray advertisingData(const QByteArray &completedRecord)
{
    return advertisingPrefix() + completedRecord.left(AdvertisedRecordBytes).toHex();
}

QByteArray scanResponseData(const QByteArray &completedRecord)
{
    return scanResponsePrefix() + completedRecord.mid(AdvertisedRecordBytes, BeaconRecordSize - AdvertisedRecordBytes).toHex();
}

} // namespace ServiceDongleProtocol
} // namespace Tamvorin
