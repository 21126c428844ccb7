#pragma once

#include "Connection.h"

#include <QFile>

namespace Tamvorin {

// Answers "DATA1" from a file whose path is the address: the first request
// after the connect returns the whole file, each later one what has not been
// read yet (nothing, unless the file grew). Every operation completes before
// it returns. The file content is handed out unframed.
class ConnectionFile : public Connection
{
    Q_OBJECT
public:
    explicit ConnectionFile(QObject *parent = nullptr);
    ~ConnectionFile() override;

    // Path of the last connect; empty before the first.
    QString fileName() const { return m_file.fileName(); }
    bool isFileOpen() const { return m_file.isOpen(); }

protected:
    void resetImplementation() override;
    void searchDevicesImplementation() override;
    void connectToDeviceImplementation(const QString &path) override;
    void disconnectFromDeviceImplementation(const QString &path) override;
    void writeSerialImplementation(const QString &path, const QByteArray &data) override;

private:
    bool isOpenAs(const QString &path) const { return m_file.isOpen() && m_file.fileName() == path; }

    QFile m_file;
};

} // namespace Tamvorin
