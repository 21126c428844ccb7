#pragma once

#include <QByteArray>
#include <QList>

namespace Tamvorin {

// The plain parts of the service dongle's protocol: how a reply chunk of the
// AT module is judged, how the module is recognised, and how the beacon record
// is completed and turned into advertising data.
namespace ServiceDongleProtocol {

// Reads the module's answers as lines, across reads: a reply ends with the line
// "OK", or with "ready" after a restart, and the module refuses a command with the
// line "ERROR". A reply split over reads, or followed by an unsolicited line in the
// same read, is seen all the same.
class AtReplyReader
{
public:
    enum Kind {
        Finished, // "OK", or "ready"
        Refused,  // "ERROR"
    };
    struct Reply
    {
        Kind kind;
        QByteArray data; // the bytes of the reply up to its end line, line ends included
    };

    // Bytes of an unfinished reply that are kept at most; a module that talks
    // without end loses the oldest.
    static constexpr int MaxPendingBytes = 16 * 1024;

    // The replies that the bytes of a read complete, in order.
    QList<Reply> feed(const QByteArray &bytes);
    void clear();
    // Bytes read that end no reply yet.
    const QByteArray &pending() const { return m_pending; }

private:
    QByteArray m_pending;
    qsizetype m_scanned = 0; // bytes of m_pending already split into lines
};
// The answer to "AT+GMR" of the dongle's ESP-AT firmware names its AT version;
// other devices on a USB-serial bridge of the same maker do not.
bool identifiesServiceDongle(const QByteArray &versionReply);

constexpr int BeaconRecordSize = 30;
constexpr int AdvertisedRecordBytes = 22; // bytes 0 to 21 in the advertising data, the rest in the scan response

// The record as the dongle sends it: record kind 'E' (single record, step and
// count 0) or 'F' with step and step count in byte 2 (count not 0), and the
// 16-bit sum of bytes 0 to 27 in bytes 28 (low) and 29 (high). A record that is
// not 30 bytes long is cut or padded with zeros first.
QByteArray completedBeaconRecord(const QByteArray &record, quint8 step, quint8 stepCount);

// Advertising data and scan response as the hexadecimal texts the module takes.
QByteArray advertisingPrefix();
QByteArray scanResponsePrefix();
QByteArray advertisingData(const QByteArray &completedRecord);
QByteArray scanResponseData(const QByteArray &completedRecord);

} // namespace ServiceDongleProtocol
} // namespace Tamvorin
