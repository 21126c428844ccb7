#pragma once

#include <QLocale>
#include <QString>

#include <cmath>
#include <cstring>
#include <optional>

namespace Tamvorin {

// The numbers 0 to 999 as three characters each ("007") and without leading
// zeros ("7", the count in the fourth byte), so that a group of digits is one
// load and one store of four bytes.
struct LocaleFixedNumberDigits
{
    char three[1001][4]; // one more: the last row is read at an offset
    char lead[1000][4];
};
extern const LocaleFixedNumberDigits localeFixedNumberDigits;

// Fixed-point number texts exactly as QLocale::toString(value, 'f', decimals)
// writes them, for exports of millions of values. The common case (a finite
// value, up to 6 decimals, below 10^15, no rounding tie (writeUtf8: a tie
// too where QLocale rounds ties up), no negative zero)
// is made from the value's exact binary digits and the locale's characters;
// every other value goes to QLocale. A locale whose texts the common case
// would not match (its grouping, its digits) goes to QLocale throughout: the
// constructor compares both ways on sample values first.
// Safe from any thread once constructed.
class LocaleFixedNumber
{
public:
    explicit LocaleFixedNumber(const QLocale &locale = QLocale());

    // Appends the text of value with the given decimals.
    void append(QString &text, double value, int decimals) const;
    QString toString(double value, int decimals) const;
    // Writes the UTF-8 bytes of the same text to out, which has room for
    // MaxUtf8Length bytes; returns their count, or -1 when QLocale has to
    // make the text (then toString and encode it).
    int fastUtf8(double value, int decimals, char *out) const;
    // The same bytes written straight to out (room for MaxUtf8Length bytes),
    // for the rows of an export: returns the end of the text, or nullptr
    // when QLocale has to make it. Bytes after the end up to MaxUtf8Length
    // may be overwritten.
    char *writeUtf8(double value, int decimals, char *out) const
    {
        if (char *end = m_quick.write(value, decimals, out))
            return end;
        return writeUtf8Exact(value, decimals, out);
    }

    // writeUtf8 of most values, as a small value of its own that a loop over
    // many numbers keeps in registers (a member read through `this` is read
    // again after every byte written): the product with 10^decimals in
    // floating point, whose error is below x * 2^-53; a product that comes
    // nearer than twice that to half way between two integers (a tie, or a
    // value beside one) is left to writeUtf8, which rounds from the exact
    // binary value. The digits go out forwards, a group of three per store.
    struct QuickBytes
    {
        char minus[4] = {};
        char point[4] = {};
        char group[4] = {};
        int minusLength = 0;
        int pointLength = 0;
        int groupLength = 0; // 0 without grouping
        bool usable = false;

        // 10^decimals, as a double and as an integer, for the decimals written here.
        static constexpr double Scales[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6};
        static constexpr quint32 Powers[] = {1, 10, 100, 1000, 10000, 100000, 1000000};

        // The text's end, or nullptr when writeUtf8 has to make it.
        Q_ALWAYS_INLINE char *write(double value, int decimals, char *out) const
        {
            switch (decimals) {
            case 0: return writeWith<0>(value, out);
            case 1: return writeWith<1>(value, out);
            case 2: return writeWith<2>(value, out);
            case 3: return writeWith<3>(value, out);
            case 4: return writeWith<4>(value, out);
            case 5: return writeWith<5>(value, out);
            case 6: return writeWith<6>(value, out);
            default: return nullptr;
            }
        }

        // Most values: |value| x 10^Decimals below 4 x 10^9, rounded by
        // adding 2^52, after which the sum's low bits are the nearest
        // integer (no conversion to an integer and back), and split into
        // integer part and decimals by constants.
        template<int Decimals>
        Q_ALWAYS_INLINE char *writeWith(double value, char *out) const
        {
            static_assert(Decimals >= 0 && Decimals <= MaxFastDecimals);
            if (!usable)
                return nullptr;
            const double x = std::fabs(value) * Scales[Decimals];
            if (!(x < 4e9)) // also infinity and NaN
                return writeLarge(value, Decimals, out);
            const double sum = x + 0x1p52;
            const double rest = x - (sum - 0x1p52); // exact: within a half of x
            if (std::fabs(std::fabs(rest) - 0.5) <= x * 0x1p-51)
                return nullptr;
            quint64 bits = 0;
            std::memcpy(&bits, &sum, sizeof bits);
            const quint32 scaled = quint32(bits);
            const bool negative = std::signbit(value);
            if (negative && scaled == 0)
                return nullptr;
            const quint32 integer = scaled / Powers[Decimals];
            const quint32 fraction = scaled - integer * Powers[Decimals];
            out = writeInteger(negative, integer, out);
            return writeFraction(fraction, Decimals, out);
        }

        // The minus sign where negative, then the integer part, its groups
        // of three digits apart.
        template<typename Integer>
        Q_ALWAYS_INLINE char *writeInteger(bool negative, Integer integer, char *out) const
        {
            const LocaleFixedNumberDigits &digits = localeFixedNumberDigits;
            if (negative) {
                std::memcpy(out, minus, 4);
                out += minusLength;
            }
            if (integer < 1000) {
                std::memcpy(out, digits.lead[integer], 4);
                return out + digits.lead[integer][3];
            }
            if (integer < 1000000) {
                const Integer thousands = integer / 1000;
                std::memcpy(out, digits.lead[thousands], 4);
                out += digits.lead[thousands][3];
                std::memcpy(out, group, 4);
                out += groupLength;
                std::memcpy(out, digits.three[integer - thousands * 1000], 4);
                return out + 3;
            }
            return writeGroups(quint64(integer), out);
        }

        // The decimal point and the decimals of fraction, below
        // 10^decimals; nothing without decimals.
        Q_ALWAYS_INLINE char *writeFraction(quint32 fraction, int decimals, char *out) const
        {
            if (decimals <= 0)
                return out;
            const LocaleFixedNumberDigits &digits = localeFixedNumberDigits;
            std::memcpy(out, point, 4);
            out += pointLength;
            if (decimals <= 3) {
                std::memcpy(out, digits.three[fraction] + 3 - decimals, 4);
                return out + decimals;
            }
            std::memcpy(out, digits.three[fraction / 1000] + 6 - decimals, 4);
            out += decimals - 3;
            std::memcpy(out, digits.three[fraction % 1000], 4);
            return out + 3;
        }

        // An integer part of 1,000 or more, its groups of three digits
        // apart.
        Q_NEVER_INLINE char *writeGroups(quint64 integer, char *out) const
        {
            const LocaleFixedNumberDigits &digits = localeFixedNumberDigits;
            unsigned groups[5]; // below 10^15
            int count = 0;
            do {
                groups[count++] = unsigned(integer % 1000);
                integer /= 1000;
            } while (integer >= 1000);
            std::memcpy(out, digits.lead[integer], 4);
            out += digits.lead[integer][3];
            while (count > 0) {
                std::memcpy(out, group, 4);
                out += groupLength;
                std::memcpy(out, digits.three[groups[--count]], 4);
                out += 3;
            }
            return out;
        }

        // Any value: |value| x 10^decimals up to 10^15 in 64-bit integers.
        Q_NEVER_INLINE char *writeLarge(double value, int decimals, char *out) const
        {
            static constexpr double inverses[] = {1, 1e-1, 1e-2, 1e-3, 1e-4, 1e-5, 1e-6};
            if (!usable || unsigned(decimals) > unsigned(MaxFastDecimals))
                return nullptr;
            const double x = std::fabs(value) * Scales[decimals];
            if (!(x < 1e15)) // also infinity and NaN
                return nullptr;
            qint64 scaled = qint64(x);
            const double rest = x - double(scaled); // exact below 2^53
            if (std::fabs(rest - 0.5) <= x * 0x1p-51)
                return nullptr;
            scaled += rest > 0.5 ? 1 : 0;
            const bool negative = std::signbit(value);
            if ((negative && scaled == 0) || scaled >= 1000000000000000ll)
                return nullptr;
            // The integer part through the reciprocal, off by one at most.
            const qint64 power = Powers[decimals];
            qint64 integer = qint64(double(scaled) * inverses[decimals]);
            qint64 fraction = scaled - integer * power;
            if (fraction < 0) {
                --integer;
                fraction += power;
            } else if (fraction >= power) {
                ++integer;
                fraction -= power;
            }
            out = writeInteger(negative, quint64(integer), out);
            return writeFraction(quint32(fraction), decimals, out);
        }
    };
    const QuickBytes &quickBytes() const { return m_quick; }
    // False when every value goes to QLocale.
    bool hasFastPath() const { return m_fast; }

    static constexpr int MaxFastDecimals = 6;
    static constexpr int MaxUtf8Length = 96;

    // Whether the fast texts are QLocale's own for a locale.
    struct Verdict
    {
        bool fast = false;
        bool fastBytes = false;
        bool tiesUp = false;
    };

private:
    static std::optional<Verdict> knownVerdict(const QLocale &locale);
    static void rememberVerdict(const QLocale &locale, Verdict verdict);

    char *writeUtf8Exact(double value, int decimals, char *out) const;

    // The text into buffer (at least 64 characters); false when QLocale has to make it.
    bool fastText(double value, int decimals, QChar *buffer, int &length) const;
    // The rounded value's sign and digits; false when QLocale has to make the text.
    bool fastDigits(double value, int decimals, bool &negative, quint64 &integer, quint64 &fraction) const;

    QLocale m_locale;
    QString m_minus;
    QString m_decimalPoint;
    QString m_groupSeparator;
    QByteArray m_minusUtf8;
    QByteArray m_decimalPointUtf8;
    QByteArray m_groupSeparatorUtf8;
    bool m_grouping = false;
    bool m_fast = false;
    // The locale's sign, decimal point and group separator in UTF-8 (at
    // most 4 bytes each), for writeUtf8.
    char m_minusBytes[4] = {};
    char m_pointBytes[4] = {};
    char m_groupBytes[4] = {};
    int m_minusLength = 0;
    int m_pointLength = 0;
    int m_groupLength = 0;
    bool m_fastBytes = false;
    // writeUtf8 rounds ties up in magnitude, as QLocale does here.
    bool m_tiesUp = false;
    QuickBytes m_quick;
};

} // namespace Tamvorin
