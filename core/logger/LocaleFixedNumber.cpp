#include "LocaleFixedNumber.h"

#include <cmath>

namespace Tamvorin {

namespace {

constexpr quint64 powersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000};

// |value| * 10^decimals rounded to the nearest integer, from the exact binary
// value (no floating-point product). False for a tie (QLocale decides how it
// rounds those) and for results of 10^15 and more.
bool scaledRounded(double magnitude, int decimals, quint64 &result)
{
    if (magnitude == 0) {
        result = 0;
        return true;
    }
    int exponent = 0;
    const double fraction = std::frexp(magnitude, &exponent); // magnitude = fraction * 2^exponent
    const quint64 mantissa = quint64(std::ldexp(fraction, 53)); // exact: 53 bits at most
    const int shift = exponent - 53;                           // magnitude = mantissa * 2^shift
    const unsigned __int128 scaled = static_cast<unsigned __int128>(mantissa) * powersOfTen[decimals];
    constexpr quint64 limit = 1000000000000000ull; // 10^15
    if (shift >= 0) {
        if (shift >= 40)
            return false;
        const unsigned __int128 integer = scaled << shift;
        if (integer >= limit)
            return false;
        result = quint64(integer);
        return true;
    }
    const int drop = -shift;
    if (drop >= 120) { // far below one half of the last digit
        result = 0;
        return true;
    }
    unsigned __int128 integer = scaled >> drop;
    const unsigned __int128 remainder = scaled - (integer << drop);
    const unsigned __int128 half = static_cast<unsigned __int128>(1) << (drop - 1);
    if (remainder == half)
        return false;
    if (remainder > half)
        ++integer;
    if (integer >= limit)
        return false;
    result = quint64(integer);
    return true;
}

void put(QChar *buffer, int &length, const QString &text)
{
    for (const QChar c : text)
        buffer[length++] = c;
}

} // namespace

LocaleFixedNumber::LocaleFixedNumber(const QLocale &locale)
    : m_locale(locale)
    , m_minus(locale.negativeSign())
    , m_decimalPoint(locale.decimalPoint())
    , m_groupSeparator(locale.groupSeparator())
    , m_grouping(!(locale.numberOptions() & QLocale::OmitGroupSeparator))
{
    // The characters must be short enough for the buffer, and the texts of
    // the common case must be QLocale's own on numbers that show grouping,
    // rounding and signs; otherwise QLocale makes every text.
    m_fast = m_minus.size() <= 4 && m_decimalPoint.size() <= 4 && m_groupSeparator.size() <= 2;
    const double samples[] = {0.0,       1.0,         -1.0,          0.5,         0.25,      9.995,
                              99.9996,   999.5,       1000.0,        1234.5678,   -1234.5678, 12345.678,
                              123456.789, 1234567.891, -9876543.2109, 0.001,      0.0049,    -0.0051,
                              3.14159265, 1e12 + 0.375, 123456789012.0, 1e-7,     -2.675,    1.005};
    for (int decimals = 0; m_fast && decimals <= MaxFastDecimals; ++decimals) {
        for (const double sample : samples) {
            QChar buffer[64];
            int length = 0;
            if (fastText(sample, decimals, buffer, length)
                && QStringView(buffer, length) != m_locale.toString(sample, 'f', decimals)) {
                m_fast = false;
                break;
            }
        }
    }
}

bool LocaleFixedNumber::fastText(double value, int decimals, QChar *buffer, int &length) const
{
    if (!std::isfinite(value) || decimals < 0 || decimals > MaxFastDecimals)
        return false;
    const bool negative = std::signbit(value);
    quint64 scaled = 0;
    if (!scaledRounded(std::fabs(value), decimals, scaled))
        return false;
    // QLocale's sign on a value that rounds to zero is left to QLocale.
    if (negative && scaled == 0)
        return false;

    quint64 integer = scaled / powersOfTen[decimals];
    quint64 fraction = scaled % powersOfTen[decimals];

    char digits[24];
    int count = 0;
    do {
        digits[count++] = char('0' + integer % 10);
        integer /= 10;
    } while (integer > 0);

    length = 0;
    if (negative)
        put(buffer, length, m_minus);
    for (int i = count - 1; i >= 0; --i) {
        buffer[length++] = QLatin1Char(digits[i]);
        if (m_grouping && i > 0 && i % 3 == 0)
            put(buffer, length, m_groupSeparator);
    }
    if (decimals > 0) {
        put(buffer, length, m_decimalPoint);
        for (int i = decimals - 1; i >= 0; --i) {
            buffer[length + i] = QLatin1Char(char('0' + fraction % 10));
            fraction /= 10;
        }
        length += decimals;
    }
    return true;
}

void LocaleFixedNumber::append(QString &text, double value, int decimals) const
{
    QChar buffer[64];
    int length = 0;
    if (m_fast && fastText(value, decimals, buffer, length))
        text.append(buffer, length);
    else
        text += m_locale.toString(value, 'f', decimals);
}

QString LocaleFixedNumber::toString(double value, int decimals) const
{
    QString text;
    append(text, value, decimals);
    return text;
}

} // namespace Tamvorin
