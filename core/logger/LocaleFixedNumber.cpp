#include "LocaleFixedNumber.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <vector>

namespace Tamvorin {

namespace {

constexpr quint64 powersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000};

// |value| * 10^decimals rounded to the nearest integer, from the exact binary
// value (no floating-point product). A tie is rounded up when tiesUp is set
// (QLocale's way, checked per locale), else false: QLocale decides. False for
// results of 10^15 and more.
bool scaledRounded(double magnitude, int decimals, quint64 &result, bool tiesUp = false)
{
    if (magnitude == 0) {
        result = 0;
        return true;
    }
    // magnitude = mantissa * 2^shift, read from the bits (finite, positive).
    quint64 bits = 0;
    std::memcpy(&bits, &magnitude, sizeof bits);
    const int biased = int(bits >> 52);
    quint64 mantissa = bits & ((quint64(1) << 52) - 1);
    int shift = -1074; // subnormal
    if (biased != 0) {
        mantissa |= quint64(1) << 52;
        shift = biased - 1075;
    }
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
    if (remainder == half && !tiesUp)
        return false;
    if (remainder >= half)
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

void put(char *buffer, int &length, const QByteArray &bytes)
{
    for (const char c : bytes)
        buffer[length++] = c;
}

// "00" to "99": two digits per division instead of one.
constexpr char digitPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                              "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                              "8081828384858687888990919293949596979899";

// The decimal digits of value, right-aligned so that they end at end; returns
// where they start.
char *writeDecimal(quint64 value, char *end)
{
    char *start = end;
    while (value >= 100) {
        const unsigned pair = unsigned(value % 100);
        value /= 100;
        start -= 2;
        std::memcpy(start, digitPairs + 2 * pair, 2);
    }
    if (value >= 10) {
        start -= 2;
        std::memcpy(start, digitPairs + 2 * value, 2);
    } else {
        *--start = char('0' + value);
    }
    return start;
}

// The digits of integer and fraction with the locale's pieces between them,
// into a buffer of QChar or of UTF-8 bytes (the pieces in the same encoding).
template<typename Char, typename Piece>
int writeDigits(Char *buffer, bool negative, quint64 integer, quint64 fraction, int decimals, bool grouping,
                const Piece &minus, const Piece &decimalPoint, const Piece &groupSeparator)
{
    char digits[24];
    char *const digitsEnd = digits + sizeof digits;
    const char *first = writeDecimal(integer, digitsEnd);
    const int count = int(digitsEnd - first);

    int length = 0;
    if (negative)
        put(buffer, length, minus);
    for (int i = count - 1; i >= 0; --i) {
        buffer[length++] = Char(*first++);
        if (grouping && i > 0 && i % 3 == 0)
            put(buffer, length, groupSeparator);
    }
    if (decimals > 0) {
        put(buffer, length, decimalPoint);
        // The fraction with its leading zeros: it has exactly decimals digits.
        const char *fractionDigits = writeDecimal(fraction, digitsEnd);
        for (int i = decimals - int(digitsEnd - fractionDigits); i > 0; --i)
            buffer[length++] = Char('0');
        while (fractionDigits != digitsEnd)
            buffer[length++] = Char(*fractionDigits++);
    }
    return length;
}

// What the constructor's comparisons found for a locale: its data and number
// options, as QLocale compares them, and the characters it had then (a
// system locale's may change while the program runs).
struct KnownVerdict
{
    QLocale locale;
    QString characters;
    LocaleFixedNumber::Verdict verdict;
};

QString numberCharacters(const QLocale &locale)
{
    return locale.negativeSign() + QChar(0) + locale.decimalPoint() + QChar(0) + locale.groupSeparator() + QChar(0)
        + locale.zeroDigit();
}

std::mutex &verdictMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::vector<KnownVerdict> &knownVerdicts()
{
    static std::vector<KnownVerdict> verdicts;
    return verdicts;
}

} // namespace

std::optional<LocaleFixedNumber::Verdict> LocaleFixedNumber::knownVerdict(const QLocale &locale)
{
    const QString characters = numberCharacters(locale);
    std::lock_guard<std::mutex> lock(verdictMutex());
    for (const KnownVerdict &known : knownVerdicts()) {
        if (known.locale == locale && known.characters == characters)
            return known.verdict;
    }
    return std::nullopt;
}

void LocaleFixedNumber::rememberVerdict(const QLocale &locale, Verdict verdict)
{
    constexpr size_t Kept = 32; // a program meets a few locales
    const QString characters = numberCharacters(locale);
    std::lock_guard<std::mutex> lock(verdictMutex());
    std::vector<KnownVerdict> &verdicts = knownVerdicts();
    if (verdicts.size() >= Kept)
        verdicts.erase(verdicts.begin());
    verdicts.push_back(KnownVerdict{locale, characters, verdict});
}

LocaleFixedNumber::LocaleFixedNumber(const QLocale &locale)
    : m_locale(locale)
    , m_minus(locale.negativeSign())
    , m_decimalPoint(locale.decimalPoint())
    , m_groupSeparator(locale.groupSeparator())
    , m_minusUtf8(m_minus.toUtf8())
    , m_decimalPointUtf8(m_decimalPoint.toUtf8())
    , m_groupSeparatorUtf8(m_groupSeparator.toUtf8())
    , m_grouping(!(locale.numberOptions() & QLocale::OmitGroupSeparator))
{
    // The characters must be short enough for the buffer, and the texts of
    // the common case must be QLocale's own on numbers that show grouping,
    // rounding and signs; otherwise QLocale makes every text.
    m_fast = m_minus.size() <= 4 && m_decimalPoint.size() <= 4 && m_groupSeparator.size() <= 2;
    // The comparisons below cost more than a short export's numbers: their
    // verdict is kept per locale.
    const std::optional<Verdict> known = knownVerdict(locale);
    const double samples[] = {0.0,       1.0,         -1.0,          0.5,         0.25,      9.995,
                              99.9996,   999.5,       1000.0,        1234.5678,   -1234.5678, 12345.678,
                              123456.789, 1234567.891, -9876543.2109, 0.001,      0.0049,    -0.0051,
                              3.14159265, 1e12 + 0.375, 123456789012.0, 1e-7,     -2.675,    1.005};
    if (known)
        m_fast = m_fast && known->fast;
    for (int decimals = 0; !known && m_fast && decimals <= MaxFastDecimals; ++decimals) {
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
    // The bytes of the locale's characters for writeUtf8, which is checked the
    // same way; then its rounding of ties (values exactly half way between two
    // texts, as x.25 with one decimal), which it leaves to QLocale unless
    // QLocale rounds every sample tie up in magnitude.
    m_fastBytes = m_fast && m_minusUtf8.size() <= 4 && m_decimalPointUtf8.size() <= 4
        && m_groupSeparatorUtf8.size() <= 4;
    if (m_fastBytes) {
        m_minusLength = int(m_minusUtf8.size());
        m_pointLength = int(m_decimalPointUtf8.size());
        m_groupLength = int(m_groupSeparatorUtf8.size());
        std::memcpy(m_minusBytes, m_minusUtf8.constData(), size_t(m_minusLength));
        std::memcpy(m_pointBytes, m_decimalPointUtf8.constData(), size_t(m_pointLength));
        std::memcpy(m_groupBytes, m_groupSeparatorUtf8.constData(), size_t(m_groupLength));
    }
    m_quick.usable = m_fastBytes;
    if (m_fastBytes) {
        std::memcpy(m_quick.minus, m_minusBytes, 4);
        std::memcpy(m_quick.point, m_pointBytes, 4);
        std::memcpy(m_quick.group, m_groupBytes, 4);
        m_quick.minusLength = m_minusLength;
        m_quick.pointLength = m_pointLength;
        m_quick.groupLength = m_grouping ? m_groupLength : 0;
    }
    if (known) {
        m_fastBytes = m_fastBytes && known->fastBytes;
        m_quick.usable = m_fastBytes;
        m_tiesUp = m_fastBytes && known->tiesUp;
        return;
    }
    for (int decimals = 0; m_fastBytes && decimals <= MaxFastDecimals; ++decimals) {
        for (const double sample : samples) {
            char bytes[MaxUtf8Length];
            const char *end = writeUtf8(sample, decimals, bytes);
            if (end && QByteArrayView(bytes, end - bytes) != m_locale.toString(sample, 'f', decimals).toUtf8()) {
                m_fastBytes = false;
                m_quick.usable = false;
                break;
            }
        }
    }
    // Exact binary ties at 0 to 6 decimals (and values beside them).
    const double ties[] = {0.5,    1.5,        2.5,       -0.5,        -2.5,     999.5,      1234.5,
                           0.25,   0.75,       -0.25,     1013.25,     1e6 + 0.75, 0.125,     0.375,
                           -0.125, 12.625,     0.0625,    -0.1875,     0.03125,  0.015625,   0.0078125,
                           1e14 + 0.5, 99.95,  9.995,     0.0049,      -1.05};
    m_tiesUp = m_fastBytes;
    for (int decimals = 0; m_tiesUp && decimals <= MaxFastDecimals; ++decimals) {
        for (const double sample : ties) {
            char bytes[MaxUtf8Length];
            const char *end = writeUtf8(sample, decimals, bytes);
            if (end && QByteArrayView(bytes, end - bytes) != m_locale.toString(sample, 'f', decimals).toUtf8()) {
                m_tiesUp = false;
                break;
            }
        }
    }
    rememberVerdict(locale, Verdict{m_fast, m_fastBytes, m_tiesUp});
}

namespace {

// The count of decimal digits of value (1 for 0).
inline int decimalDigits(quint64 value)
{
    static constexpr quint64 powers[] = {1ull,
                                         10ull,
                                         100ull,
                                         1000ull,
                                         10000ull,
                                         100000ull,
                                         1000000ull,
                                         10000000ull,
                                         100000000ull,
                                         1000000000ull,
                                         10000000000ull,
                                         100000000000ull,
                                         1000000000000ull,
                                         10000000000000ull,
                                         100000000000000ull,
                                         1000000000000000ull,
                                         10000000000000000ull,
                                         100000000000000000ull,
                                         1000000000000000000ull,
                                         10000000000000000000ull};
    // log10 from log2: bits * 1233 / 4096 is floor(log10(2^bits)) for 64 bits.
    const int bits = 64 - __builtin_clzll(value | 1);
    const int guess = (bits * 1233) >> 12;
    return guess + (value >= powers[guess] ? 1 : 0);
}

// Copies at most 4 bytes to just before p; returns their start.
inline char *putBefore(char *p, const char *bytes, int length)
{
    for (int i = length - 1; i >= 0; --i)
        *--p = bytes[i];
    return p;
}

} // namespace

namespace {

constexpr LocaleFixedNumberDigits makeDigitTexts()
{
    LocaleFixedNumberDigits texts{};
    for (int i = 0; i < 1000; ++i) {
        texts.three[i][0] = char('0' + i / 100);
        texts.three[i][1] = char('0' + i / 10 % 10);
        texts.three[i][2] = char('0' + i % 10);
        const int count = i >= 100 ? 3 : i >= 10 ? 2 : 1;
        for (int d = 0; d < count; ++d)
            texts.lead[i][d] = texts.three[i][3 - count + d];
        texts.lead[i][3] = char(count);
    }
    return texts;
}

} // namespace

extern const LocaleFixedNumberDigits localeFixedNumberDigits = makeDigitTexts();

char *LocaleFixedNumber::writeUtf8Exact(double value, int decimals, char *out) const
{
    if (!m_fastBytes || decimals < 0 || decimals > MaxFastDecimals || !std::isfinite(value))
        return nullptr;
    const bool negative = std::signbit(value);
    quint64 scaled = 0;
    // A tie, a value of 10^15 and more, and a negative value that rounds to
    // zero are QLocale's, as in fastDigits.
    if (!scaledRounded(std::fabs(value), decimals, scaled, m_tiesUp) || (negative && scaled == 0))
        return nullptr;
    // From the last digit backwards: the fraction's digits, the decimal
    // point, the integer's digits with their group separators, the sign.
    // The length first, so that the bytes go straight to out, from the last
    // backwards; digits in pairs where they can: a division by 100 per pair.
    const int integerDigits = std::max(decimalDigits(scaled) - decimals, 1);
    int length = integerDigits + (negative ? m_minusLength : 0) + (decimals > 0 ? m_pointLength + decimals : 0);
    if (m_grouping)
        length += (integerDigits - 1) / 3 * m_groupLength;
    char *const end = out + length;
    char *p = end;
    int fractionDigits = decimals;
    for (; fractionDigits >= 2; fractionDigits -= 2) {
        p -= 2;
        std::memcpy(p, digitPairs + 2 * (scaled % 100), 2);
        scaled /= 100;
    }
    if (fractionDigits == 1) {
        *--p = char('0' + scaled % 10);
        scaled /= 10;
    }
    if (decimals > 0)
        p = putBefore(p, m_pointBytes, m_pointLength);
    if (scaled < 1000 || !m_grouping) {
        // No group separator: most measured values.
        p = writeDecimal(scaled, p);
    } else {
        for (;;) {
            const unsigned group = unsigned(scaled % 1000);
            scaled /= 1000;
            if (scaled == 0) {
                p = writeDecimal(group, p);
                break;
            }
            p -= 3;
            p[0] = char('0' + group / 100);
            std::memcpy(p + 1, digitPairs + 2 * (group % 100), 2);
            p = putBefore(p, m_groupBytes, m_groupLength);
        }
    }
    if (negative)
        putBefore(p, m_minusBytes, m_minusLength);
    return end;
}

bool LocaleFixedNumber::fastDigits(double value, int decimals, bool &negative, quint64 &integer,
                                   quint64 &fraction) const
{
    if (!std::isfinite(value) || decimals < 0 || decimals > MaxFastDecimals)
        return false;
    negative = std::signbit(value);
    quint64 scaled = 0;
    if (!scaledRounded(std::fabs(value), decimals, scaled))
        return false;
    // QLocale's sign on a value that rounds to zero is left to QLocale.
    if (negative && scaled == 0)
        return false;
    // Constant divisors: the compiler multiplies instead of dividing.
    switch (decimals) {
    case 0:
        integer = scaled;
        fraction = 0;
        break;
    case 1:
        integer = scaled / 10;
        fraction = scaled % 10;
        break;
    case 2:
        integer = scaled / 100;
        fraction = scaled % 100;
        break;
    case 3:
        integer = scaled / 1000;
        fraction = scaled % 1000;
        break;
    default:
        integer = scaled / powersOfTen[decimals];
        fraction = scaled % powersOfTen[decimals];
        break;
    }
    return true;
}

bool LocaleFixedNumber::fastText(double value, int decimals, QChar *buffer, int &length) const
{
    bool negative = false;
    quint64 integer = 0;
    quint64 fraction = 0;
    if (!fastDigits(value, decimals, negative, integer, fraction))
        return false;
    length = writeDigits(buffer, negative, integer, fraction, decimals, m_grouping, m_minus, m_decimalPoint,
                         m_groupSeparator);
    return true;
}

int LocaleFixedNumber::fastUtf8(double value, int decimals, char *out) const
{
    bool negative = false;
    quint64 integer = 0;
    quint64 fraction = 0;
    if (!m_fast || !fastDigits(value, decimals, negative, integer, fraction))
        return -1;
    return writeDigits(out, negative, integer, fraction, decimals, m_grouping, m_minusUtf8, m_decimalPointUtf8,
                       m_groupSeparatorUtf8);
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
