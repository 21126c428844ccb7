#pragma once

#include "Connection.h"

#include <QByteArray>

namespace Tamvorin {

// Answers "DATA1" with a buffer its owner fills, so that an analyser device can
// read scanned or stored instrument data as if it came from an instrument.
// Every operation completes before it returns; any address connects. The
// buffer is handed out unframed, exactly as the device is to parse it.
class ConnectionStaticData : public Connection
{
    Q_OBJECT
public:
    explicit ConnectionStaticData(QObject *parent = nullptr);
    ~ConnectionStaticData() override;

    // Replaces the reply to every later "DATA1"; emits nothing. A reset empties it.
    void setStaticData(const QByteArray &data) { m_staticData = data; }
    QByteArray staticData() const { return m_staticData; }

protected:
    void resetImplementation() override;
    void searchDevicesImplementation() override;
    void connectToDeviceImplementation(const QString &address) override;
    void disconnectFromDeviceImplementation(const QString &address) override;
    void writeSerialImplementation(const QString &address, const QByteArray &data) override;

private:
    QByteArray m_staticData;
};

} // namespace Tamvorin
