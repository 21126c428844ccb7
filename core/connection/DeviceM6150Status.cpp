/*
 * Decodes the hexadecimal status value from its right end, two digits at a time, so that a shorter
 * value only lacks its upper pairs. For example, "5030008" splits into "08", "00", "03" and "5",
 * which sets flag 3 and language index 5.
 */
#include "DeviceM6150Status.h"

namespace Tamvorin {

namespace {
int statusHexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A one- or two-digit pair as a number; 0 when any of its characters is no hex digit.
quint8 pairValue(const QByteArray &pair)
{
    int value = 0;
    for (char c : pair) {
        const int digit = statusHexDigit(c);
        if (digit < 0)
            return 0;
        value = value * 16 + digit;
    }
    return static_cast<quint8>(value);
}
} // namespace

void DeviceM6150Status::decode(const QByteArray &value)
{
    QByteArray rest = value;
    for (int pair = 1; pair <= 8; ++pair) {
        // Once the digits run out this is empty and reads as 0, so all eight rounds still
        // overwrite their fields; reset() relies on that. Digits left of the sixteenth are
        // ignored.
        const QByteArray digits = rest.right(2);
        rest.chop(digits.size());
        const quint8 number = pairValue(digits);
        switch (pair) {
        case 1:
            for (int bit = 0; bit < 8; ++bit)
                flags[bit] = (number >> bit) & 1;
            break;
        case 2:
            pair2Flag = number & 1;
            break;
        case 3:
            // Only the left digit counts, so "4G" gives 4 here although pairValue makes it 0; qMax
            // turns the -1 of a bad digit into 0.
            pair3HighDigit = digits.size() == 2 ? qMax(0, statusHexDigit(digits.at(0))) : 0;
            break;
        case 4:
            languageIndex = number;
            break;
        default:
            upperPairs[pair - 5] = number;
            break;
        }
    }
}

DeviceM6150Status DeviceM6150Status::fromValue(const QByteArray &value)
{
    DeviceM6150Status status;
    status.decode(value);
    return status;
}

} // namespace Tamvorin
