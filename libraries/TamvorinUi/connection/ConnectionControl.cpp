/*
 * Keeps the user's choice of connections and the auto-connect setting in one settings group, and
 * turns the provider's action and error signals into a state for each connection. A connection is
 * addressed by its index in the provider's list, so an index holds only as long as that list keeps
 * its order. initConnectionChoices loads the stored values and applies them; later changes are
 * written at once. Without a provider the list counts as empty.
 */
#include "ConnectionControl.h"

#include "core/connection/Connection.h"
#include "core/connection/ConnectionProvider.h"

#include "core/settings/SettingsValue.h"

#include <QSettings>
#include "core/settings/Settings.h"

namespace TamvorinUi {

ConnectionControl::ConnectionControl(Tamvorin::ConnectionProvider *connectionProvider)
    : QObject(nullptr)
    , m_connectionProvider(connectionProvider)
{
    if (connectionProvider) {
        connect(connectionProvider, &Tamvorin::ConnectionProvider::currentActionChanged, this,
                &ConnectionControl::onCurrentActionChanged);
        connect(connectionProvider, &Tamvorin::ConnectionProvider::errorChanged, this,
                &ConnectionControl::onErrorChanged);
    }
}

ConnectionControl::~ConnectionControl() = default;

QString ConnectionControl::settingsKey(const Tamvorin::Connection *connection)
{
    if (!connection)
        return QString();
    // A class Tamvorin::Foo is stored under "Foo". Connections of the same class share one key,
    // and renaming a class loses its stored choice, so that the default applies again.
    return QString::fromLatin1(connection->metaObject()->className()).remove(QStringLiteral("Tamvorin::"));
}

bool ConnectionControl::defaultChoice(Tamvorin::ConnectionType type)
{
    // Used where no choice is stored yet: demo and serial connections start unchecked, the others
    // checked.
    return type != Tamvorin::ConnectionType_Demo && type != Tamvorin::ConnectionType_Serial;
}

int ConnectionControl::connectionCount() const
{
    return m_connectionProvider ? int(m_connectionProvider->connections().size()) : 0;
}

Tamvorin::Connection *ConnectionControl::connectionAt(int index) const
{
    if (!m_connectionProvider)
        return nullptr;
    const QList<Tamvorin::Connection *> connections = m_connectionProvider->connections();
    return index >= 0 && index < connections.size() ? connections.at(index) : nullptr;
}

void ConnectionControl::initConnectionChoices()
{
    const QList<Tamvorin::Connection *> connections =
            m_connectionProvider ? m_connectionProvider->connections() : QList<Tamvorin::Connection *>();

    QStringList names;
    for (const Tamvorin::Connection *connection : connections)
        names.append(connection->connectionName());
    setConnectionNames(names);

    QList<bool> choices;
    {
        // All choices are read before the first one is applied, and this settings object is gone
        // by then, because applying them writes to the same group.
        Tamvorin::Settings settings;
        settings.beginGroup(QLatin1String(SettingsGroup));
        for (const Tamvorin::Connection *connection : connections) {
            const QString key = settingsKey(connection);
            // Asking for the key first tells a stored false from a missing one: a demo connection
            // without a key gives false, with a stored true it gives true. The fallback passed to
            // value() therefore does not decide the default.
            choices.append(settings.contains(key) ? settings.value(key, true).toBool()
                                                  : defaultChoice(connection->connectionType()));
        }
        settings.endGroup();
    }
    // Each call writes its choice back, so every transport has its key afterwards.
    for (int index = 0; index < choices.size(); ++index)
        setConnectionChecked(index, choices.at(index));

    Tamvorin::Settings settings;
    settings.beginGroup(QLatin1String(SettingsGroup));
    m_qorbsAutoConnect = settings.value(QLatin1String(AutoConnectKey), true).toBool();
    // Written back even when it was just read, so the key exists after the first start.
    Tamvorin::setSettingsValue(settings, QLatin1String(AutoConnectKey), m_qorbsAutoConnect);
    settings.endGroup();
    settings.sync();
    emit qorbsAutoConnectSettingChanged(m_qorbsAutoConnect);
}

void ConnectionControl::setQorbsAutoConnectSetting(bool value)
{
    // There is no comparison with the old value: setting the same value twice writes and emits
    // twice. The member is set first, so a slot that reads it sees the new value.
    m_qorbsAutoConnect = value;
    Tamvorin::Settings settings;
    settings.beginGroup(QLatin1String(SettingsGroup));
    Tamvorin::setSettingsValue(settings, QLatin1String(AutoConnectKey), value);
    settings.endGroup();
    settings.sync();
    emit qorbsAutoConnectSettingChanged(value);
}

void ConnectionControl::onConnectionChoiceChanged(int index, bool checked)
{
    const Tamvorin::Connection *connection = connectionAt(index);
    // An index outside the list neither emits nor stores anything.
    if (!connection)
        return;
    // Emitted before the choice is written, so a directly connected slot that reads the settings
    // still finds the earlier value.
    emit connectionChoiceChanged(index, checked);
    Tamvorin::Settings settings;
    settings.beginGroup(QLatin1String(SettingsGroup));
    Tamvorin::setSettingsValue(settings, settingsKey(connection), checked);
    settings.endGroup();
    settings.sync();
}

QList<int> ConnectionControl::indexesOfType(const Tamvorin::Connection *connection) const
{
    QList<int> indexes;
    if (!connection || !m_connectionProvider)
        return indexes;
    const QList<Tamvorin::Connection *> connections = m_connectionProvider->connections();
    for (int index = 0; index < connections.size(); ++index) {
        // Compares types, not pointers, so connections of one type change state together: for
        // types A, B, A, a signal from the first yields 0 and 2. A null connection yields an empty
        // list, and the callers' loops do nothing.
        if (connections.at(index)->connectionType() == connection->connectionType())
            indexes.append(index);
    }
    return indexes;
}

void ConnectionControl::onCurrentActionChanged(Tamvorin::ActionType currentAction,
                                               Tamvorin::Connection *connection, QString address)
{
    // Actions on one instrument leave the transport's state alone.
    if (!address.isEmpty())
        return;
    // Relies on the order of the enumerators: whatever lies between these two counts as work of
    // the transport, so adding or moving an action there changes which ones show as working.
    if (currentAction < Tamvorin::ActionType_Resetting || currentAction > Tamvorin::ActionType_DisconnectingDevice)
        return;
    for (int index : indexesOfType(connection))
        setConnectionState(index, State_Working);
}

void ConnectionControl::onErrorChanged(Tamvorin::ErrorType error, Tamvorin::ActionType errorAction,
                                       Tamvorin::Connection *connection, QString address)
{
    // Writing serial data with no device connected is treated like success below, so it ends as
    // finished and not as an error.
    const bool writeWithoutDevice =
            error == Tamvorin::ErrorType_NotConnected && errorAction == Tamvorin::ActionType_WritingSerialData;
    for (int index : indexesOfType(connection)) {
        // This branch ignores the address: success on a single instrument also sets the transport
        // to finished.
        if (error == Tamvorin::ErrorType_NoError || writeWithoutDevice) {
            setConnectionState(index, State_Finished);
            setConnectionErrorText(index, QString());
        } else if (address.isEmpty()) {
            // An empty address means the error concerns the transport itself. NotConnected during
            // an action other than writing serial data gives State_Error here; the same error with
            // an address leaves the state as it was.
            setConnectionState(index, State_Error);
            //: Why a transport failed: the action (e.g. "Searching devices") and the error.
            setConnectionErrorText(index, tr("%1: %2").arg(Tamvorin::actionTypeText(errorAction),
                                                          Tamvorin::errorTypeText(error)));
        }
        // A failure on one instrument does not mark the whole transport as failed.
    }
}

void ConnectionControl::setConnectionErrorText(int, const QString &)
{
}

} // namespace TamvorinUi
