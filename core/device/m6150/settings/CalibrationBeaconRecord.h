#pragma once

#include <QByteArray>
#include <QString>

namespace Tamvorin {

class DeviceSettingServiceDate;

// Layout helpers of the 30-byte record the service dongle advertises for the
// analysers' calibration and validation. Multi-byte fields are little-endian;
// every field keeps only the low bits of its integer.
namespace CalibrationBeaconRecord {

constexpr int Size = 30;
constexpr int ChecksumOffset = 28; // bytes 28 and 29, written by the dongle

void putByte(QByteArray &record, int offset, int value);
void putWord(QByteArray &record, int offset, int value);

// Bytes 4 to 7 that both records share: service place minus 40 (7 without a
// place), the first two characters of the user id (Latin-1) and a zero byte.
void putServiceAndUser(QByteArray &record, const DeviceSettingServiceDate *serviceDate, const QString &userId);

// Models whose analysers have the gas sections at all, and the second one.
bool hasGasCalibration(const QString &model);
bool hasSecondGasCalibration(const QString &model);

} // namespace CalibrationBeaconRecord
} // namespace Tamvorin
