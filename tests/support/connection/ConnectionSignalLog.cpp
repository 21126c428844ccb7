/*
 * Turns each signal of one connection into a short line of text, so that a test can compare whole
 * sequences as string lists. The constructor makes the connections, and their lambdas all append
 * to the same list, which keeps the order in which the signals arrive. Readers either look at the
 * list, whole or by kind, or take it and leave it empty for the next step of a test.
 */
#include "ConnectionSignalLog.h"

using namespace Tamvorin;

namespace TamvorinTest {

namespace {
// The dash keeps the field count fixed when there are no bytes: nothing received for a written 01
// gives "serial - 01 AA".
QString hex(const QByteArray &data)
{
    return data.isEmpty() ? QStringLiteral("-") : QString::fromLatin1(data.toHex());
}

// Without an address no trailing space is added, so a line such as "action 3" compares equal to
// the plain text.
QString withAddress(const QString &line, const QString &address)
{
    return address.isEmpty() ? line : line + QLatin1Char(' ') + address;
}
} // namespace

ConnectionSignalLog::ConnectionSignalLog(Connection *connection, QObject *parent)
    : QObject(parent)
{
    connect(connection, &Connection::currentActionChanged, this,
            [this](ActionType action, Connection *, QString address) {
                add(withAddress(QStringLiteral("action %1").arg(action), address));
            });
    connect(connection, &Connection::subActionChanged, this,
            [this](ActionType action, Connection *, QString address) {
                add(withAddress(QStringLiteral("subaction %1").arg(action), address));
            });
    connect(connection, &Connection::errorChanged, this,
            [this](ErrorType error, ActionType action, Connection *, QString address) {
                add(withAddress(QStringLiteral("error %1 %2").arg(error).arg(action), address));
            });
    // The log is the context object of these connections, so they end with it and no lambda runs
    // on a destroyed log.
    connect(connection, &Connection::subErrorChanged, this,
            [this](ErrorType error, ActionType action, Connection *, QString address) {
                add(withAddress(QStringLiteral("suberror %1 %2").arg(error).arg(action), address));
            });
    // The cast makes the flag 1 or 0 in the line.
    connect(connection, &Connection::connectedStatusChanged, this,
            [this](bool connected, Connection *, QString address) {
                add(withAddress(QStringLiteral("connected %1").arg(int(connected)), address));
            });
    connect(connection, &Connection::receivedSerialDataChanged, this,
            [this](QByteArray received, Connection *, QString address, QByteArray written) {
                add(withAddress(QStringLiteral("serial %1 %2").arg(hex(received), hex(written)), address));
            });
    // The service and characteristic are left out of the line; a test that must tell them apart
    // needs the signal itself.
    connect(connection, &Connection::receivedGattDataChanged, this,
            [this](QByteArray received, Connection *, QString address, QBluetoothUuid, QBluetoothUuid,
                   QByteArray written) {
                add(withAddress(QStringLiteral("gatt %1 %2").arg(hex(received), hex(written)), address));
            });
    connect(connection, &Connection::statusMessageChanged, this,
            [this](QString text, Connection *, QString) { add(QStringLiteral("status ") + text); });
    connect(connection, &Connection::searchResultListChanged, this,
            [this](SearchResultList list, Connection *) { add(QStringLiteral("results %1").arg(list.size())); });
}

QStringList ConnectionSignalLog::lines(const QString &kind) const
{
    QStringList matching;
    // The space makes the kind match as a whole word. It may hold more than one: "action 3" finds
    // "action 3 AA" but neither "action 30 AA" nor a bare "action 3".
    const QString prefix = kind + QLatin1Char(' ');
    for (const QString &line : m_lines) {
        if (line.startsWith(prefix))
            matching.append(line);
    }
    return matching;
}

QStringList ConnectionSignalLog::take()
{
    QStringList taken;
    // The swap hands over the lines and empties the log in one step, so the next call returns only
    // what came later.
    taken.swap(m_lines);
    return taken;
}

} // namespace TamvorinTest
