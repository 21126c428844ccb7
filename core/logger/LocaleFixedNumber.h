#pragma once

#include <QLocale>
#include <QString>

namespace Tamvorin {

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
    // when QLocale has to make it.
    char *writeUtf8(double value, int decimals, char *out) const;
    // False when every value goes to QLocale.
    bool hasFastPath() const { return m_fast; }

    static constexpr int MaxFastDecimals = 6;
    static constexpr int MaxUtf8Length = 96;

private:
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
};

} // namespace Tamvorin
