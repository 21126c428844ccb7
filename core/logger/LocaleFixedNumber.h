#pragma once

#include <QLocale>
#include <QString>

namespace Tamvorin {

// Fixed-point number texts exactly as QLocale::toString(value, 'f', decimals)
// writes them, for exports of millions of values. The common case (a finite
// value, up to 6 decimals, below 10^15, no rounding tie, no negative zero)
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
    // False when every value goes to QLocale.
    bool hasFastPath() const { return m_fast; }

    static constexpr int MaxFastDecimals = 6;

private:
    // The text into buffer (at least 64 characters); false when QLocale has to make it.
    bool fastText(double value, int decimals, QChar *buffer, int &length) const;

    QLocale m_locale;
    QString m_minus;
    QString m_decimalPoint;
    QString m_groupSeparator;
    bool m_grouping = false;
    bool m_fast = false;
};

} // namespace Tamvorin
