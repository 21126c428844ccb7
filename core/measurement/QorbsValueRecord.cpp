/*
 * Converts between the raw bytes of a value characteristic and a record, and rates a value's
 * status byte. The byte order parameter affects only the four floats; status bytes and status word
 * have fixed positions. Decoding accepts short data, while encoding produces the full length.
 */
#include "QorbsValueRecord.h"

#include "MeasurementEntity.h"

#include <QtEndian>

#include <cstring>

namespace Tamvorin {

namespace {

constexpr int statusOffset = 16;
constexpr int highByteOffset = 20;
constexpr int lowByteOffset = 21;

// Copies the bit pattern instead of casting a pointer, which would break the aliasing rules.
float floatFromBits(quint32 bits)
{
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

quint32 bitsFromFloat(float value)
{
    quint32 bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

} // namespace

QorbsValueRecord decodeQorbsValueRecord(QByteArrayView data, bool littleEndian)
{
    QorbsValueRecord record;
    const qsizetype size = data.size();
    const char *bytes = data.data();
    for (int i = 0; i < QorbsValueRecord::ValueCount; ++i) {
        const qsizetype offset = 4 * i;
        // With 10 bytes, values 0 and 1 are decoded; value 2 would need bytes 8 to 11 and stays 0.
        if (offset + 4 > size)
            break;
        const quint32 bits = littleEndian ? qFromLittleEndian<quint32>(bytes + offset)
                                          : qFromBigEndian<quint32>(bytes + offset);
        record.values[std::size_t(i)] = floatFromBits(bits);
    }
    // Each status byte is checked separately, so 18 bytes still supply the first two.
    for (int i = 0; i < QorbsValueRecord::ValueCount && statusOffset + i < size; ++i)
        record.statusBytes[std::size_t(i)] = quint8(bytes[statusOffset + i]);
    const quint8 high = highByteOffset < size ? quint8(bytes[highByteOffset]) : 0;
    const quint8 low = lowByteOffset < size ? quint8(bytes[lowByteOffset]) : 0;
    // setBytes takes the low byte first, although the high byte comes first in the data.
    record.bcmStatus.setBytes(low, high);
    return record;
}

QByteArray encodeQorbsValueRecord(const QorbsValueRecord &record, bool littleEndian)
{
    QByteArray data(QorbsValueRecord::Size, '\0');
    char *bytes = data.data();
    for (int i = 0; i < QorbsValueRecord::ValueCount; ++i) {
        const quint32 bits = bitsFromFloat(record.values[std::size_t(i)]);
        if (littleEndian)
            qToLittleEndian(bits, bytes + 4 * i);
        else
            qToBigEndian(bits, bytes + 4 * i);
        bytes[statusOffset + i] = char(record.statusBytes[std::size_t(i)]);
    }
    bytes[highByteOffset] = char(record.bcmStatus.highByte());
    bytes[lowByteOffset] = char(record.bcmStatus.lowByte());
    return data;
}

int qorbsEntityStatus(quint8 statusByte)
{
    // 1 must be picked out first, because it is odd and would otherwise count as a warning, as 3
    // does.
    if (statusByte == 1)
        return MeasurementEntity::EntityStatus_Valid;
    return qorbsStatusHasValue(statusByte) ? MeasurementEntity::EntityStatus_Warning
                                           : MeasurementEntity::EntityStatus_Missing;
}

} // namespace Tamvorin
