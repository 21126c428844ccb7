#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace TamvorinTest {

// Two connected pseudo-terminals made by socat, with stable names in a temporary
// folder: the program opens one end like a serial port, a simulated instrument
// the other. Both processes end with the object.
class PseudoTerminalPair
{
public:
    PseudoTerminalPair();
    ~PseudoTerminalPair();
    PseudoTerminalPair(const PseudoTerminalPair &) = delete;
    PseudoTerminalPair &operator=(const PseudoTerminalPair &) = delete;

    // Starts socat and waits until both ends exist; false (with errorString) when
    // socat is missing or did not come up.
    bool start();
    // Starts the simulated analyser on the instrument end.
    bool startResponder(const QString &program, const QStringList &arguments = {});
    void stopResponder();
    // Ends socat and the responder: both terminals go away, as an unplugged
    // USB-serial cable does.
    void stop();

    QString programEnd() const { return m_dir.filePath(QStringLiteral("program")); }
    QString instrumentEnd() const { return m_dir.filePath(QStringLiteral("instrument")); }
    QString errorString() const { return m_error; }

private:
    QTemporaryDir m_dir;
    QProcess m_socat;
    QProcess m_responder;
    QString m_error;
};

} // namespace TamvorinTest
