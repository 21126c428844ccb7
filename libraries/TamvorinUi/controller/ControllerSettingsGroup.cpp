/*
 * Reads and writes an applet controller's settings below the group m_group. Reads use the settings
 * object of an active SettingsReadScope if there is one, otherwise a Settings object made for the
 * call. Writes first require isWritable and go through a Settings object of their own.
 */
#include "ControllerSettingsGroup.h"

#include "core/settings/SettingsReadScope.h"
#include "core/settings/SettingsValue.h"

#include <QSettings>
#include "core/settings/Settings.h"

namespace TamvorinUi {

bool ControllerSettingsGroup::isDefaultGroup(const QString &group)
{
    // Matches the name anywhere in the group, so a longer path containing it counts as well.
    return group.contains(QLatin1String(DefaultAppletControllerName), Qt::CaseSensitive);
}

QVariant ControllerSettingsGroup::value(const QString &key, const QVariant &defaultValue) const
{
    if (QSettings *reader = Tamvorin::SettingsReadScope::settings()) {
        // The reader belongs to the scope and is used again, so each beginGroup needs its endGroup
        // before returning; otherwise later keys would resolve below this group.
        reader->beginGroup(m_group);
        const QVariant result = reader->value(key, defaultValue);
        reader->endGroup();
        return result;
    }
    Tamvorin::Settings settings;
    settings.beginGroup(m_group);
    const QVariant result = settings.value(key, defaultValue);
    settings.endGroup();
    return result;
}

// False means the group is not writable; true also covers a value that was already stored.
bool ControllerSettingsGroup::setValue(const QString &key, const QVariant &value) const
{
    if (!isWritable())
        return false;
    // A value the settings hold already is not written (see setSettingsValue);
    // inside a read scope that is found out without a settings object of its own.
    if (QSettings *reader = Tamvorin::SettingsReadScope::settings()) {
        reader->beginGroup(m_group);
        const bool held = Tamvorin::settingsHoldValue(*reader, key, value);
        reader->endGroup();
        if (held)
            return true;
    }
    Tamvorin::Settings settings;
    settings.beginGroup(m_group);
    Tamvorin::setSettingsValue(settings, key, value);
    settings.endGroup();
    return true;
}

} // namespace TamvorinUi

namespace TamvorinUi {

// Opens the settings once for the whole list. Pairs are applied in order, so for a repeated key
// the last value remains.
bool ControllerSettingsGroup::setValues(const QList<QPair<QString, QVariant>> &values) const
{
    if (!isWritable())
        return false;
    Tamvorin::Settings settings;
    settings.beginGroup(m_group);
    for (const auto &value : values)
        Tamvorin::setSettingsValue(settings, value.first, value.second);
    settings.endGroup();
    return true;
}

} // namespace TamvorinUi
