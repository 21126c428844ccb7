#pragma once

#include <QHash>
#include <QString>

#include <memory>

namespace Tamvorin {

// Translation context of every sensor-module status text, built-in or from the
// description database.
inline constexpr const char QorbsSensorStatusTranslationContext[] = "Tamvorin::QorbsSensorStatusDescription";

// The status texts every sensor-module type shares: 0 "No Data", 1 "Data OK" and
// the even codes 4 to 22 (converter, cable, range and power faults). One
// read-only instance per process; a type's own texts take precedence over these.
class CommonQorbsSensorStatusDescription
{
public:
    // The process-wide instance: made before main runs, kept until the process
    // ends, never changed, safe to use from any thread.
    static std::shared_ptr<const CommonQorbsSensorStatusDescription> instance();

    // Untranslated text of a code; empty when the common table has none.
    QString text(int code) const { return m_texts.value(code); }
    bool contains(int code) const { return m_texts.contains(code); }
    const QHash<int, QString> &texts() const { return m_texts; }

private:
    CommonQorbsSensorStatusDescription();

    QHash<int, QString> m_texts;
};

} // namespace Tamvorin
