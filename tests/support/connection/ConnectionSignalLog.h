#pragma once

#include "core/connection/Connection.h"

#include <QObject>
#include <QStringList>

namespace TamvorinTest {

// Records every signal of a connection, in order, as short lines:
//   "action 3 AA"      currentActionChanged(3, _, "AA")
//   "subaction 8 AA"   subActionChanged
//   "error 0 3 AA"     errorChanged(error, action, _, address)
//   "suberror 0 8 AA"  subErrorChanged
//   "connected 1 AA"   connectedStatusChanged
//   "serial <received hex> <written hex> AA"
//   "gatt <received hex> <written hex> AA"
//   "status <text>"    statusMessageChanged
//   "results <count>"  searchResultListChanged
// so that a test can compare whole sequences.
class ConnectionSignalLog : public QObject
{
    Q_OBJECT
public:
    explicit ConnectionSignalLog(Tamvorin::Connection *connection, QObject *parent = nullptr);

    QStringList lines() const { return m_lines; }
    // Lines that begin with the given word ("action", "error", ...).
    QStringList lines(const QString &kind) const;
    QStringList take();
    void clear() { m_lines.clear(); }

private:
    void add(const QString &line) { m_lines.append(line); }

    QStringList m_lines;
};

} // namespace TamvorinTest
