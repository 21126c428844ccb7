#pragma once

#include "ConnectionControl.h"

#include <QVariant>

namespace TamvorinUi {

// The QML face of the connection choice: the context property
// "ConnectionController" of the connection drawer's transport list.
class ConnectionControlQml : public ConnectionControl
{
    Q_OBJECT
    Q_PROPERTY(QStringList connectionNames READ connectionNames NOTIFY connectionNamesChanged)
    Q_PROPERTY(QList<bool> checkedConnections READ checkedConnections NOTIFY checkedConnectionsChanged)
    // Per transport: why it failed, empty while it works (tool tip of its red icon).
    Q_PROPERTY(QStringList connectionErrorTexts READ connectionErrorTexts NOTIFY connectionErrorTextsChanged)
    Q_PROPERTY(bool qorbsAutoConnect READ qorbsAutoConnect WRITE setQorbsAutoConnect NOTIFY qorbsAutoConnectChanged)

public:
    explicit ConnectionControlQml(Tamvorin::ConnectionProvider *connectionProvider);
    ~ConnectionControlQml() override;

    QStringList connectionNames() const { return m_connectionNames; }
    QList<bool> checkedConnections() const { return m_checkedConnections; }
    QStringList connectionErrorTexts() const { return m_connectionErrorTexts; }
    bool qorbsAutoConnect() const { return m_qorbsAutoConnect; }
    // Writes and announces only a changed value.
    void setQorbsAutoConnect(bool value);

    // Called once by the QML page when it is complete.
    Q_INVOKABLE void initConnectionControl();
    Q_INVOKABLE bool getIsConnectionChecked(int index) override;

    void setConnectionNames(QStringList names) override;
    void setConnectionState(int index, int state) override;
    void setConnectionChecked(int index, bool checked) override;
    void setConnectionErrorText(int index, const QString &text) override;

signals:
    void connectionNamesChanged(QStringList connectionNames);
    void checkedConnectionsChanged(QList<bool> checkedConnections);
    // A flag set by the control itself, not by the check box.
    void connectionCheckedChanged(int index, bool checked);
    // "none", "working" or "error".
    void connectionStateChanged(int index, QString state);
    void qorbsAutoConnectChanged();
    void connectionErrorTextsChanged(QStringList connectionErrorTexts);

public slots:
    // The check box of a transport was toggled; the box is not set again.
    void onConnectionChoiceChanged(QVariant index, QVariant checked);

private:
    QStringList m_connectionNames;
    QStringList m_connectionErrorTexts;
    bool m_initialised = false;
};

} // namespace TamvorinUi
