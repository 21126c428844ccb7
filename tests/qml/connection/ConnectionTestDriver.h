#pragma once

#include "connection/FakeConnection.h"
#include "connection/ManualScheduler.h"

#include "core/connection/ConnectionFactory.h"
#include "core/connection/ConnectionProvider.h"
#include "core/device/DeviceProvider.h"
#include "libraries/TamvorinUi/connection/ConnectionControlQml.h"
#include "libraries/TamvorinUi/connection/DeviceControlQml.h"
#include "libraries/TamvorinUi/connection/StatusViewQml.h"

#include <QObject>
#include <QPointer>
#include <QVariant>

#include <memory>

class QQmlEngine;

// The real controllers of the connection drawer on a provider of fake
// transports (classic Bluetooth, Bluetooth LE, dongle, demo: indexes 0 to 3),
// published to a QML engine as "ConnectionController", "DeviceController" and
// "StatusViewController", and this driver as "TestDriver" through which the
// QML tests play the transports.
class ConnectionTestDriver : public QObject
{
    Q_OBJECT
public:
    ConnectionTestDriver();
    ~ConnectionTestDriver() override;

    // Fresh controllers and transports with empty settings, published to `engine`.
    void setUp(QQmlEngine *engine);

    // results: a list of maps with "name", "serial", "address", "rssi", "platform".
    Q_INVOKABLE void publish(int transport, const QVariantList &results);
    Q_INVOKABLE void setDeferred(int transport, bool deferred);
    // Ends the newest waiting call of the transport; false when none waits.
    Q_INVOKABLE bool finishPending(int transport, int error = 0);
    Q_INVOKABLE int pendingCount(int transport) const;
    Q_INVOKABLE int callCount(int transport, int action) const;
    Q_INVOKABLE void reportBegin(int transport, int action, const QString &address);
    Q_INVOKABLE void reportEnd(int transport, int error, int action, const QString &address);
    Q_INVOKABLE void setBatteryLevel(int level);
    Q_INVOKABLE bool isDeviceConnected() const;
    Q_INVOKABLE QString deviceAddress() const;
    Q_INVOKABLE void advance(int ms);

private:
    TamvorinTest::FakeConnection *fake(int transport) const;
    void tearDown();

    TamvorinTest::ManualScheduler m_scheduler;
    QList<QPointer<Tamvorin::Connection>> m_made;
    std::unique_ptr<Tamvorin::ConnectionProvider> m_connectionProvider;
    std::unique_ptr<Tamvorin::DeviceProvider> m_deviceProvider;
    std::unique_ptr<TamvorinUi::ConnectionControlQml> m_connectionControl;
    std::unique_ptr<TamvorinUi::DeviceControlQml> m_deviceControl;
    std::unique_ptr<TamvorinUi::StatusViewQml> m_statusView;
};
