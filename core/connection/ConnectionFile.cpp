/*
 * Serves the bytes of a file as if an instrument had sent them. Connecting opens the path given as
 * address, a stored-data request reads from the current position to the end, and a disconnect or
 * reset closes the file. One QFile holds the state, and requests and disconnects succeed only
 * while it is open under the very path they name.
 */
#include "ConnectionFile.h"

#include "StoredDataCommands.h"
#include "core/measurement/SelectableDevice.h"

#include <QCoreApplication>

namespace Tamvorin {

ConnectionFile::ConnectionFile(QObject *parent)
    : Connection(parent)
{
    setConnectionType(ConnectionType_File);
}

ConnectionFile::~ConnectionFile()
{
    // Lets a device on this connection see the end of its instrument.
    if (isDeviceConnected())
        queueDisconnectFromDevice(connectedAddress());
}

void ConnectionFile::resetImplementation()
{
    m_file.close();
    resetFinished(ErrorType_NoError);
}

void ConnectionFile::searchDevicesImplementation()
{
    // The single entry carries no address; the path comes with the connect.
    SearchResult result;
    result.connection = this;
    result.name = QCoreApplication::translate("Tamvorin::ConnectionFile", "File");
    result.devicePlatform = SelectableDevice::DeviceType_Unspecified;
    searchDevicesFinished(ErrorType_NoError, SearchResultList{result});
}

void ConnectionFile::connectToDeviceImplementation(const QString &path)
{
    // A QFile must be closed before its name is changed.
    m_file.close();
    m_file.setFileName(path);
    if (m_file.open(QIODevice::ReadOnly)) {
        connectToDeviceFinished(ErrorType_NoError, path);
    } else {
        setStatusMessage(QCoreApplication::translate("Tamvorin::ConnectionFile", "Cannot open %1: %2")
                                 .arg(path, m_file.errorString()),
                         path);
        connectToDeviceFinished(ErrorType_DeviceAccess, path);
    }
}

void ConnectionFile::disconnectFromDeviceImplementation(const QString &path)
{
    if (isOpenAs(path)) {
        m_file.close();
        disconnectFromDeviceFinished(ErrorType_NoError, path);
    } else {
        disconnectFromDeviceFinished(ErrorType_NotConnected, path);
    }
}

void ConnectionFile::writeSerialImplementation(const QString &path, const QByteArray &data)
{
    // Checked before the open state, so an unsupported command gives NotImplemented even when no
    // file is open.
    if (!isStoredDataRequest(data)) {
        writeSerialFinished(ErrorType_NotImplemented, path, data, QByteArray());
        return;
    }
    if (!isOpenAs(path)) {
        writeSerialFinished(ErrorType_NotConnected, path, data, QByteArray());
        return;
    }
    writeSerialFinished(ErrorType_NoError, path, data, m_file.readAll());
}

} // namespace Tamvorin
