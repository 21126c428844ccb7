#pragma once

#include <QByteArray>

#include <array>

namespace Tamvorin {

// The analyser status value (identifier 4): up to sixteen hexadecimal digits,
// read as eight two-digit pairs counted from the right end. Only the
// hPa-as-mbar flag and the language index are used by the program.
struct DeviceM6150Status
{
    std::array<bool, 8> flags{};          // bits 0..7 of pair 1
    bool pair2Flag = false;               // bit 0 of pair 2
    int pair3HighDigit = 0;               // left digit of pair 3 when it has two digits
    quint8 languageIndex = 0;             // pair 4: selects the reply code page
    std::array<quint8, 4> upperPairs{};   // pairs 5 to 8

    static constexpr int HpaShownAsMbarBit = 3;
    bool hPaShownAsMbar() const { return flags[HpaShownAsMbarBit]; }

    // Replaces every field from the value; digits that are not hexadecimal read as 0.
    void decode(const QByteArray &value);
    // All fields 0, as after decoding an empty value.
    void reset() { decode(QByteArray()); }

    static DeviceM6150Status fromValue(const QByteArray &value);
};

} // namespace Tamvorin
