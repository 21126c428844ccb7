#pragma once

#include "DataViewInterfaceBase.h"

#include <QByteArray>
#include <QMetaObject>
#include <QPointer>
#include <QString>

class QClipboard;

namespace Tamvorin {
class Device;
class DeviceProvider;
}

namespace TamvorinUi {

// The bytes last received from the current device as text, one character per
// byte (Latin-1), and a copy of them on the system clipboard.
class RawDataViewInterface : public DataViewInterfaceBase
{
    Q_OBJECT
    Q_PROPERTY(QString rawData READ rawData NOTIFY rawDataChanged)

public:
    // Follows the application's device provider.
    explicit RawDataViewInterface(QObject *parent = nullptr);
    explicit RawDataViewInterface(Tamvorin::DeviceProvider *deviceProvider, QObject *parent = nullptr);

    QString rawData() const;
    Tamvorin::Device *currentDevice() const;

    Q_INVOKABLE void copyRawDataToClipboard();

public slots:
    void onDeviceChanged(Tamvorin::Device *device);
    void onRawDataChanged(QByteArray rawData);

signals:
    void rawDataChanged(QString rawData);

private:
    void followDeviceProvider(Tamvorin::DeviceProvider *deviceProvider);

    QClipboard *m_clipboard;
    QPointer<Tamvorin::DeviceProvider> m_deviceProvider;
    QPointer<Tamvorin::Device> m_device;
    QMetaObject::Connection m_rawDataLink;
};

} // namespace TamvorinUi
