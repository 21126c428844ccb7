/*
 * Runs socat to link two pseudo-terminals, one end for the program under test and one for a
 * responder process that plays the instrument. start() must succeed before startResponder(), whose
 * process opens the instrument end. Failures return false and leave the reason in the error text.
 */
#include "PseudoTerminalPair.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>

namespace TamvorinTest {

namespace {
// Asks the process to end and kills it if it is still running after two seconds. A process that is
// not running is left alone, so stopping twice does no harm.
void endProcess(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(2000)) {
        process.kill();
        process.waitForFinished(2000);
    }
}
} // namespace

PseudoTerminalPair::PseudoTerminalPair() = default;

PseudoTerminalPair::~PseudoTerminalPair()
{
    // The responder goes first, as it holds a terminal that socat provides.
    endProcess(m_responder);
    endProcess(m_socat);
}

bool PseudoTerminalPair::start()
{
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return false;
    }
    // Raw mode without echo passes bytes through unchanged and does not send them back to the
    // writer.
    const QString options = QStringLiteral("pty,raw,echo=0,link=");
    m_socat.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_socat.start(QStringLiteral("socat"), {options + programEnd(), options + instrumentEnd()});
    if (!m_socat.waitForStarted(5000)) {
        m_error = QStringLiteral("socat did not start: ") + m_socat.errorString();
        return false;
    }
    // A started socat has not necessarily created its links yet, so both are polled for, up to ten
    // seconds.
    const QDeadlineTimer deadline(10000);
    while (!(QFileInfo::exists(programEnd()) && QFileInfo::exists(instrumentEnd()))) {
        if (deadline.hasExpired() || m_socat.state() == QProcess::NotRunning) {
            m_error = QStringLiteral("socat made no pseudo-terminals");
            return false;
        }
        QThread::msleep(10);
    }
    return true;
}

bool PseudoTerminalPair::startResponder(const QString &program, const QStringList &arguments)
{
    // Ends an earlier responder, so a test can change its behaviour on the same terminals.
    endProcess(m_responder);
    m_responder.setProcessChannelMode(QProcess::SeparateChannels);
    m_responder.start(program, QStringList{instrumentEnd()} + arguments);
    // It prints one line once the terminal is open and set up.
    if (!m_responder.waitForStarted(5000) || !m_responder.waitForReadyRead(5000)) {
        m_error = QStringLiteral("responder did not start: ") + m_responder.errorString();
        return false;
    }
    // Drops the ready line, so that it is not taken for later output.
    m_responder.readAll();
    return true;
}

void PseudoTerminalPair::stopResponder()
{
    endProcess(m_responder);
}

void PseudoTerminalPair::stop()
{
    endProcess(m_responder);
    endProcess(m_socat);
}

} // namespace TamvorinTest
