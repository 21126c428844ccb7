#pragma once

#include <QByteArray>

namespace Tamvorin {

// The plain parts of the service dongle's protocol: how a reply chunk of the
// AT module is judged, how the module is recognised, and how the beacon record
// is completed and turned into advertising data.
namespace ServiceDongleProtocol {

// A chunk that ends a reply: it ends with "OK\r\n", or it contains the module's
// "ready\r\n" after a restart. Each chunk is judged on its own.
bool isReplyFinished(const QByteArray &chunk);
// A chunk in which the module refuses a command.
bool isErrorReply(const QByteArray &chunk);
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
