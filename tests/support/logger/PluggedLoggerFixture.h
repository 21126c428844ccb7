#pragma once

#include "core/storage/UsbSerialPortLister.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace TamvorinTest {

// A sensor-module logger as the configuration applet finds it: its USB
// interface in the serial-port list (the logger interface's vendor id) and its
// drive with "MEMORY/INFO.TXT" and "CONFIG". Plugging and unplugging switch
// both lists; the listers read the state at every poll.
//
//   PluggedLoggerFixture logger(QStringLiteral("QL23 310 4711"));
//   detection.setSerialPortLister(logger.portLister());
//   detection.setDriveLister(logger.driveLister());
class PluggedLoggerFixture
{
public:
    // `serial` goes into INFO.TXT's "SERIAL NR.:" line.
    explicit PluggedLoggerFixture(const QString &serial = QStringLiteral("QL-310-77"));
    ~PluggedLoggerFixture();

    PluggedLoggerFixture(const PluggedLoggerFixture &) = delete;
    PluggedLoggerFixture &operator=(const PluggedLoggerFixture &) = delete;

    QString driveRoot() const { return m_root; } // "/"-terminated
    QString configPath() const { return m_root + QStringLiteral("CONFIG"); }

    void setPlugged(bool plugged) { *m_plugged = plugged; }
    bool isPlugged() const { return *m_plugged; }

    Tamvorin::UsbSerialPortLister portLister() const;
    std::function<QStringList()> driveLister() const;

    // Writes a file below the drive ("CONFIG/006/310/001/config.cfg").
    void write(const QString &relativePath, const QByteArray &bytes) const;
    QByteArray read(const QString &relativePath) const;
    // Sub-folders of a folder below the drive, by name.
    QStringList folders(const QString &relativePath) const;

    // Makes "CONFIG" refuse writes and deletions: by its permissions, or for
    // the super-user (whom permissions do not stop) by a read-only bind mount
    // of it onto itself. False when neither is possible here.
    bool setConfigReadOnly(bool readOnly);

private:
    QTemporaryDir m_dir;
    QString m_root;
    std::shared_ptr<bool> m_plugged;
    bool m_mounted = false;
};

} // namespace TamvorinTest
