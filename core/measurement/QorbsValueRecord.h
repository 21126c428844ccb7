#pragma once

#include "BcmStatus.h"

#include <QByteArray>
#include <QByteArrayView>

#include <array>
#include <cstring>

namespace Tamvorin {

// Contents of a value characteristic of a sensor module, 22 bytes:
//   0..15  four IEEE 754 single-precision values, sub-index 0 to 3, in the
//          byte order of the module type (little-endian unless the description
//          database marks the type big-endian)
//   16..19 one status byte per value, same order
//   20     status word, high byte;  21  status word, low byte
struct QorbsValueRecord
{
    static constexpr int Size = 22;
    static constexpr int ValueCount = 4;

    std::array<float, ValueCount> values{};
    std::array<quint8, ValueCount> statusBytes{};
    BcmStatus bcmStatus;

    bool operator==(const QorbsValueRecord &other) const
    {
        // Bitwise on the values, so records carrying NaN compare as sent.
        return std::memcmp(values.data(), other.values.data(), sizeof(values)) == 0
                && statusBytes == other.statusBytes && bcmStatus == other.bcmStatus;
    }
    bool operator!=(const QorbsValueRecord &other) const { return !(*this == other); }
};

// Decodes a record of any length: fields the data does not hold completely read
// as 0 (a value needs all of its four bytes); bytes past the 22nd are ignored.
QorbsValueRecord decodeQorbsValueRecord(QByteArrayView data, bool littleEndian);

// The 22 bytes of a record, as a module sends them.
QByteArray encodeQorbsValueRecord(const QorbsValueRecord &record, bool littleEndian);

// Status byte of a value: 1 valid and normal; any other odd value valid with a
// condition; even values (0 included) no valid value. The condition code is
// the byte with its lowest bit cleared.
inline bool qorbsStatusHasValue(quint8 statusByte) { return statusByte & 1; }
inline int qorbsStatusCode(quint8 statusByte) { return statusByte & 0xFE; }

// Entity status of a status byte: 1 EntityStatus_Valid, other odd values
// EntityStatus_Warning, even values EntityStatus_Missing.
int qorbsEntityStatus(quint8 statusByte);

} // namespace Tamvorin
