/*
 * Presents the current device's raw bytes as text to a view. Each device the provider reports
 * replaces the previous one as the source, and both a change of device and newly received bytes
 * end in rawDataChanged, so a reader needs to follow just that signal. The clipboard copy takes
 * the same text as the property.
 */
#include "RawDataViewInterface.h"

#include "core/device/Device.h"
#include "core/device/DeviceProvider.h"
#include "core/device/DeviceProviderSingleton.h"

#include <QClipboard>
#include <QGuiApplication>

namespace TamvorinUi {

Tamvorin::Device *RawDataViewInterface::currentDevice() const
{
    return m_device;
}

RawDataViewInterface::RawDataViewInterface(QObject *parent)
    : RawDataViewInterface(Tamvorin::DeviceProviderSingleton::instance()->deviceProvider(), parent)
{
}

RawDataViewInterface::RawDataViewInterface(Tamvorin::DeviceProvider *deviceProvider, QObject *parent)
    : DataViewInterfaceBase(parent)
    , m_clipboard(qobject_cast<QGuiApplication *>(QCoreApplication::instance()) ? QGuiApplication::clipboard()
                                                                                 : nullptr)
{
    followDeviceProvider(deviceProvider);
}

void RawDataViewInterface::followDeviceProvider(Tamvorin::DeviceProvider *deviceProvider)
{
    m_deviceProvider = deviceProvider;
    if (!deviceProvider)
        return;
    connect(deviceProvider, &Tamvorin::DeviceProvider::deviceChanged, this, &RawDataViewInterface::onDeviceChanged);
    // Takes over the device that is already set, since the signal tells of later changes only.
    onDeviceChanged(deviceProvider->device());
}

QString RawDataViewInterface::rawData() const
{
    return m_device ? QString::fromLatin1(m_device->rawData()) : QString();
}

void RawDataViewInterface::onDeviceChanged(Tamvorin::Device *device)
{
    // The old link goes first, so signals the previous device sends later are not shown as the new
    // one's data.
    disconnect(m_rawDataLink);
    m_device = device;
    if (device)
        m_rawDataLink = connect(device, &Tamvorin::Device::rawDataChanged, this, &RawDataViewInterface::onRawDataChanged);
    emit rawDataChanged(rawData());
}

void RawDataViewInterface::onRawDataChanged(QByteArray rawData)
{
    emit rawDataChanged(QString::fromLatin1(rawData));
}

void RawDataViewInterface::copyRawDataToClipboard()
{
    if (m_clipboard)
        m_clipboard->setText(rawData(), QClipboard::Clipboard);
}

} // namespace TamvorinUi
