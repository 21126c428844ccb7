/*
 * Plays an instrument from a buffer in memory: reset, search, connect, disconnect and write each
 * call the matching finished function of the base class directly, and a write that asks for stored
 * data gets the buffer as it stands at that moment.
 */
#include "ConnectionStaticData.h"

#include "StoredDataCommands.h"
#include "core/measurement/SelectableDevice.h"

#include <QCoreApplication>

namespace Tamvorin {

ConnectionStaticData::ConnectionStaticData(QObject *parent)
    : Connection(parent)
{
    setConnectionType(ConnectionType_StaticData);
}

ConnectionStaticData::~ConnectionStaticData()
{
    // Lets a device on this connection see the end of its instrument.
    if (isDeviceConnected())
        queueDisconnectFromDevice(connectedAddress());
}

void ConnectionStaticData::resetImplementation()
{
    m_staticData.clear();
    resetFinished(ErrorType_NoError);
}

void ConnectionStaticData::searchDevicesImplementation()
{
    SearchResult result;
    result.connection = this;
    result.name = QCoreApplication::translate("Tamvorin::ConnectionStaticData", "Static Data");
    result.devicePlatform = SelectableDevice::DeviceType_Unspecified;
    searchDevicesFinished(ErrorType_NoError, SearchResultList{result});
}

void ConnectionStaticData::connectToDeviceImplementation(const QString &address)
{
    connectToDeviceFinished(ErrorType_NoError, address);
}

void ConnectionStaticData::disconnectFromDeviceImplementation(const QString &address)
{
    disconnectFromDeviceFinished(ErrorType_NoError, address);
}

void ConnectionStaticData::writeSerialImplementation(const QString &address, const QByteArray &data)
{
    // An empty buffer still counts as success: after a reset the request ends with no error and an
    // empty payload. Other commands fail, but their bytes go back with the error.
    if (isStoredDataRequest(data))
        writeSerialFinished(ErrorType_NoError, address, data, m_staticData);
    else
        writeSerialFinished(ErrorType_NotImplemented, address, data, QByteArray());
}

} // namespace Tamvorin
