#pragma once

#include "core/connection/ConnectionProvider.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

namespace TamvorinUi {

// Which transports take part in device search and reset: one choice per
// transport of the connection provider (same order as its list), stored per
// transport class in the settings group "ConnectionControl", plus the setting
// that lets a sensor module connect by itself. Also follows each transport's
// busy and failed state. The presentation steps are left to a subclass (the
// QML face, ConnectionControlQml). Every index is a position in the
// provider's list; an index outside it is ignored.
class ConnectionControl : public QObject
{
    Q_OBJECT
public:
    static constexpr const char *SettingsGroup = "ConnectionControl";
    static constexpr const char *AutoConnectKey = "QorbsAutoConnect";

    // State values of setConnectionState.
    enum ConnectionState { State_None = 0, State_Finished = 1, State_Working = 2, State_Error = 3 };

    explicit ConnectionControl(Tamvorin::ConnectionProvider *connectionProvider);
    ~ConnectionControl() override;

    // The flag at index; false outside the list and before the choices were loaded.
    virtual bool getIsConnectionChecked(int index) = 0;
    virtual void setConnectionNames(QStringList names) = 0;
    virtual void setConnectionState(int index, int state) = 0;
    virtual void setConnectionChecked(int index, bool checked) = 0;
    // Why the transport at index failed (translated), or empty once it works
    // again; a face that shows reasons overrides it.
    virtual void setConnectionErrorText(int index, const QString &text);

    // Loads the names, the stored choices (writing every key back, so that
    // each transport has its key after the first start) and the auto-connect
    // setting.
    void initConnectionChoices();
    // Stores, persists and announces the auto-connect setting.
    void setQorbsAutoConnectSetting(bool value);
    bool qorbsAutoConnectSetting() const { return m_qorbsAutoConnect; }

    Tamvorin::ConnectionProvider *connectionProvider() const { return m_connectionProvider; }
    int connectionCount() const;

    // The settings key of a transport: its class name without "Tamvorin::".
    static QString settingsKey(const Tamvorin::Connection *connection);
    // Whether a transport without stored choice takes part: all but the demo
    // transport and the serial port.
    static bool defaultChoice(Tamvorin::ConnectionType type);

signals:
    void connectionChoiceChanged(int index, bool checked);
    void qorbsAutoConnectSettingChanged(bool newQorbsAutoConnect);

protected slots:
    // Announces the choice and writes it, also when it did not change.
    void onConnectionChoiceChanged(int index, bool checked);

private slots:
    void onCurrentActionChanged(Tamvorin::ActionType currentAction, Tamvorin::Connection *connection,
                                QString address);
    void onErrorChanged(Tamvorin::ErrorType error, Tamvorin::ActionType errorAction,
                        Tamvorin::Connection *connection, QString address);

protected:
    Tamvorin::Connection *connectionAt(int index) const;
    // The checked-connection flags, one per transport once the names are set.
    QList<bool> m_checkedConnections;
    bool m_qorbsAutoConnect = false;

private:
    // Every index whose transport is of the same kind as `connection`.
    QList<int> indexesOfType(const Tamvorin::Connection *connection) const;

    QPointer<Tamvorin::ConnectionProvider> m_connectionProvider;
};

} // namespace TamvorinUi
