#pragma once

// Writing a setting only when it changes. QSettings rewrites (and flushes to
// disk) its whole file whenever a value was set, even to what it already
// held; the controllers set their settings on every start, so an unchanged
// program would rewrite its file dozens of times per start.
#include <QMetaType>
#include <QSettings>
#include <QVariant>

namespace Tamvorin {

// Whether `settings` (in its current group) already hold `value` under `key`.
// Values read from the file come back as text, so a number or a switch is
// compared in the form the file keeps it in.
// Whether the file keeps `value` as the text that toString() gives.
inline bool isKeptAsItsText(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

inline bool settingsHoldValue(const QSettings &settings, const QString &key, const QVariant &value)
{
    if (!settings.contains(key))
        return false;
    const QVariant stored = settings.value(key);
    if (stored.metaType() == value.metaType())
        return stored == value;
    // A list of two or more numbers or switches is kept as a list of texts
    // and comes back as one.
    if (stored.typeId() == QMetaType::QStringList && value.typeId() == QMetaType::QVariantList) {
        const QStringList texts = stored.toStringList();
        const QVariantList values = value.toList();
        if (texts.size() != values.size())
            return false;
        for (qsizetype i = 0; i < values.size(); ++i) {
            if (!isKeptAsItsText(values.at(i)) || values.at(i).toString() != texts.at(i))
                return false;
        }
        return true;
    }
    if (stored.typeId() != QMetaType::QString)
        return false;
    return isKeptAsItsText(value) && stored.toString() == value.toString();
}

// QSettings::setValue, unless the settings already hold that value.
inline void setSettingsValue(QSettings &settings, const QString &key, const QVariant &value)
{
    if (!settingsHoldValue(settings, key, value))
        settings.setValue(key, value);
}

} // namespace Tamvorin
