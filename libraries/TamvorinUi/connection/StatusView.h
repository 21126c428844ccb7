#pragma once

#include "core/connection/ConnectionProvider.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTime>

#include <functional>

namespace TamvorinUi {

// Turns what the transports report (an action begins, an action ends, a status
// message) into time-stamped, translated lines of the connection status log.
// A line reads "<time>: <transport>: <instrument>: <text>", the instrument
// part only for reports about an instrument in the transport's search list.
// Where the lines go is left to a subclass (the QML face, StatusViewQml).
class StatusView : public QObject
{
    Q_OBJECT
public:
    explicit StatusView(Tamvorin::ConnectionProvider *connectionProvider);
    ~StatusView() override;

    virtual void setShowReceivedBytes(bool show);
    virtual bool showReceivedBytes() const;
    virtual void appendStatusLine(QString line) = 0;
    virtual void clearStatus() = 0;

    // Where the time of a line comes from; null restores the clock.
    using TimeSource = std::function<QTime()>;
    void setTimeSource(TimeSource timeSource) { m_timeSource = std::move(timeSource); }

    // The prefix of a line about `connection` and `address`, with the time
    // given (the log uses the current time).
    static QString linePrefix(const QString &time, const Tamvorin::Connection *connection, const QString &address);

public slots:
    virtual void onCurrentActionChanged(Tamvorin::ActionType currentAction, Tamvorin::Connection *connection,
                                        QString address);
    virtual void onErrorChanged(Tamvorin::ErrorType error, Tamvorin::ActionType errorAction,
                                Tamvorin::Connection *connection, QString address);
    virtual void onStatusMessageChanged(QString statusMessage, Tamvorin::Connection *connection,
                                        QString address);

private:
    QString prefix(const Tamvorin::Connection *connection, const QString &address) const;
    void appendReceivedBytesLine(const Tamvorin::Connection *connection, const QString &address);
    void appendPackageCountLine(const Tamvorin::Connection *connection, const QString &address);

    QPointer<Tamvorin::ConnectionProvider> m_connectionProvider;
    bool m_showReceivedBytes = false;
    TimeSource m_timeSource;
};

} // namespace TamvorinUi
