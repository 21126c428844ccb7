#include "StatusView.h"

#include "core/connection/Connection.h"
#include "core/connection/ConnectionProvider.h"

#include <QLocale>

namespace TamvorinUi {

namespace {

bool isDataTransfer(Tamvorin::ActionType action)
{
    return action >= Tamvorin::ActionType_WritingSerialData && action <= Tamvorin::ActionType_WritingGattDescriptor;
}

} // namespace

StatusView::StatusView(Tamvorin::ConnectionProvider *connectionProvider)
    : QObject(nullptr)
    , m_connectionProvider(connectionProvider)
{
    if (connectionProvider) {
        connect(connectionProvider, &Tamvorin::ConnectionProvider::currentActionChanged, this,
                &StatusView::onCurrentActionChanged);
        connect(connectionProvider, &Tamvorin::ConnectionProvider::errorChanged, this, &StatusView::onErrorChanged);
        connect(connectionProvider, &Tamvorin::ConnectionProvider::statusMessageChanged, this,
                &StatusView::onStatusMessageChanged);
    }
}

StatusView::~StatusView() = default;

void StatusView::setShowReceivedBytes(bool show)
{
    m_showReceivedBytes = show;
}

bool StatusView::showReceivedBytes() const
{
    return m_showReceivedBytes;
}

QString StatusView::linePrefix(const QString &time, const Tamvorin::Connection *connection, const QString &address)
{
    QString line = tr("%1: ").arg(time);
    line += tr("%1:").arg(connection ? connection->connectionName() : QString());
    if (connection && !address.isEmpty()) {
        const Tamvorin::SearchResultList results = connection->searchResultList();
        for (const Tamvorin::SearchResult &result : results) {
            if (result.address == address)
                line += tr(" %1:").arg(result.name);
        }
    }
    return line;
}

QString StatusView::prefix(const Tamvorin::Connection *connection, const QString &address) const
{
    return linePrefix(QLocale().toString(m_timeSource ? m_timeSource() : QTime::currentTime(), QLocale::LongFormat), connection, address);
}

void StatusView::onCurrentActionChanged(Tamvorin::ActionType currentAction, Tamvorin::Connection *connection,
                                        QString address)
{
    if (currentAction < Tamvorin::ActionType_Resetting || currentAction > Tamvorin::ActionType_DisconnectingDevice)
        return;
    appendStatusLine(prefix(connection, address) + tr(" %1...").arg(Tamvorin::actionTypeText(currentAction)));
}

void StatusView::onStatusMessageChanged(QString statusMessage, Tamvorin::Connection *connection, QString address)
{
    appendStatusLine(prefix(connection, address) + tr(" %1.").arg(statusMessage));
}

void StatusView::appendReceivedBytesLine(const Tamvorin::Connection *connection, const QString &address)
{
    const int count = connection ? int(connection->receivedData().size()) : 0;
    appendStatusLine(prefix(connection, address) + tr(" %1.").arg(tr("Received %n byte(s)", nullptr, count)));
}

void StatusView::appendPackageCountLine(const Tamvorin::Connection *connection, const QString &address)
{
    const QString counts = tr("Data packages received/requested: %1/%2")
                                   .arg(connection ? connection->receivedPackageCount() : 0)
                                   .arg(connection ? connection->requestedPackageCount() : 0);
    appendStatusLine(prefix(connection, address) + tr(" %1.").arg(counts));
}

void StatusView::onErrorChanged(Tamvorin::ErrorType error, Tamvorin::ActionType errorAction,
                                Tamvorin::Connection *connection, QString address)
{
    const QString completion = prefix(connection, address) + tr(" %1").arg(Tamvorin::actionTypeText(errorAction));
    if (error != Tamvorin::ErrorType_NoError) {
        appendStatusLine(completion + tr(" failed (ERROR: %1).").arg(Tamvorin::errorTypeText(error)));
        if (isDataTransfer(errorAction)) {
            appendReceivedBytesLine(connection, address);
            appendPackageCountLine(connection, address);
        }
    } else if (!isDataTransfer(errorAction)) {
        appendStatusLine(completion + tr(" succeed."));
    } else if (m_showReceivedBytes) {
        appendReceivedBytesLine(connection, address);
    }
    if (errorAction == Tamvorin::ActionType_DisconnectingDevice)
        appendPackageCountLine(connection, address);
}

} // namespace TamvorinUi
