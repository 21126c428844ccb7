#include "ServiceDongleProtocol.h"

namespace Tamvorin {
namespace ServiceDongleProtocol {

namespace {
constexpr int ChecksumOffset = 28;
constexpr int KindOffset = 0;
constexpr int StepOffset = 2;
} // namespace

bool isReplyFinished(const QByteArray &chunk)
{
    return chunk.endsWith("OK\r\n") || chunk.contains("ready\r\n");
}

bool isErrorReply(const QByteArray &chunk)
{
    return chunk.contains("ERROR\r\n");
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
        result[StepOffset] = char((step | (stepCount << 4)) & 0xff);
    } else if (step == 0) {
        result[KindOffset] = 'E';
    }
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
