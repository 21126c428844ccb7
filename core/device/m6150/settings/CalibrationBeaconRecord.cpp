/*
 * Writes little-endian fields into a fixed-size record and decides by model name which gas
 * sections apply. putWord and putServiceAndUser both go through putByte, which holds the bounds
 * check, so a byte that falls outside the record is dropped and the record never grows. The model
 * checks work by exclusion: a name not listed in them gets both gas sections.
 */
#include "CalibrationBeaconRecord.h"

#include "DeviceSettingServiceDate.h"

namespace Tamvorin {
namespace CalibrationBeaconRecord {

namespace {
constexpr int ServicePlaceOffset = 4;
constexpr int UserIdOffset = 5;
constexpr int ServicePlaceBias = 40;
constexpr int NoServicePlace = 7;
} // namespace

void putByte(QByteArray &record, int offset, int value)
{
    if (offset >= 0 && offset < record.size())
        record[offset] = char(value & 0xff);
}

void putWord(QByteArray &record, int offset, int value)
{
    putByte(record, offset, value);
    putByte(record, offset + 1, value >> 8);
}

void putServiceAndUser(QByteArray &record, const DeviceSettingServiceDate *serviceDate, const QString &userId)
{
    const bool hasPlace = serviceDate && !serviceDate->servicePlaceText().isEmpty();
    // Only the low byte is sent; the difference is taken wide so that no place overflows.
    const qint64 place = hasPlace ? qint64(serviceDate->servicePlaceNumber()) - ServicePlaceBias : NoServicePlace;
    // Place 12345 gives 12305, which is 0x3011, so 0x11 is sent; an empty place text sends 7.
    putByte(record, ServicePlaceOffset, int(place & 0xff));
    for (int i = 0; i < 2; ++i)
        putByte(record, UserIdOffset + i, i < userId.size() ? userId.at(i).toLatin1() : 0);
    putByte(record, UserIdOffset + 2, 0);
}

bool hasGasCalibration(const QString &model)
{
    return model != QLatin1String("M4150") && model != QLatin1String("HVK40-6");
}

bool hasSecondGasCalibration(const QString &model)
{
    return hasGasCalibration(model) && model != QLatin1String("AZUVANTIX R2");
}

} // namespace CalibrationBeaconRecord
} // namespace Tamvorin
