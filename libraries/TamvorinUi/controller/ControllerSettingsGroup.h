#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

namespace TamvorinUi {

// The name every applet controller carries until its applet renames it, and
// therefore the settings group of the plain base controller.
inline constexpr char DefaultAppletControllerName[] = "DefaultAppletController";

// Access to one applet controller's group of the application's settings store
// (QSettings with organisation and application name). The controller's object
// name is the group; everything built under it (chart configuration, chart
// settings) uses the same group.
//
// Nothing is ever written while the group name contains
// "DefaultAppletController": several plain base controllers share that name,
// so what one wrote would turn up in another.
class ControllerSettingsGroup
{
public:
    explicit ControllerSettingsGroup(QString group) : m_group(std::move(group)) {}

    // Case-sensitive substring test.
    static bool isDefaultGroup(const QString &group);

    const QString &name() const { return m_group; }
    bool isWritable() const { return !isDefaultGroup(m_group); }

    // Reading is never restricted.
    QVariant value(const QString &key, const QVariant &defaultValue = QVariant()) const;
    // Returns whether the value was written (false for the default group).
    bool setValue(const QString &key, const QVariant &value) const;
    // Several keys with one write of the settings file.
    bool setValues(const QList<QPair<QString, QVariant>> &values) const;

private:
    QString m_group;
};

} // namespace TamvorinUi
