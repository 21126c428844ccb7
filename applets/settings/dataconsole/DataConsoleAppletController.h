#pragma once

#include "libraries/TamvorinUi/controller/AppletControllerM6150.h"

#include "core/connection/ConnectionTypes.h"
#include "core/connection/Scheduler.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QClipboard;

namespace Tamvorin {
class Connection;
class Device;
} // namespace Tamvorin

namespace TamvorinUi {

// Controller of the data console, a service terminal on the current
// analyser's connection: sends a typed or chosen text command once or every
// serialTxTimeoutTime milliseconds (never before the reply to the previous
// one) and logs each reply, in the detailed format with time stamps, reply
// length and reply time.
//
// While the console is shown (and only then) the instrument's periodic
// requests are off and its connection is in raw reply mode, so that every
// reply reaches the log and no poll mixes in; hiding the console hands the
// polling back to the measurement and asks for one measurement. The
// automatic send stops when the console is hidden or the instrument
// disconnects; a new connection may be sent to at once.
//
// The log keeps its last MaxLogLength characters. Each entry is appended
// (serialRxDataAppended); a replaced log (emptied by the user) is announced
// by serialRxDataReplaced; serialRxDataChanged follows both.
class DataConsoleAppletController : public AppletControllerM6150
{
    Q_OBJECT
    Q_PROPERTY(QString serialRxData READ serialRxData WRITE setSerialRxData NOTIFY serialRxDataChanged)
    Q_PROPERTY(QString serialTxData READ serialTxData WRITE setSerialTxData NOTIFY serialTxDataChanged)
    Q_PROPERTY(QStringList serialTxCommandList READ serialTxCommandList CONSTANT)
    Q_PROPERTY(int serialTxTimeoutTime READ serialTxTimeoutTime WRITE setSerialTxTimeoutTime NOTIFY
                   serialTxTimeoutTimeChanged)
    Q_PROPERTY(bool serialTxTimeoutActive READ serialTxTimeoutActive WRITE setSerialTxTimeoutActive NOTIFY
                   serialTxTimeoutActiveChanged)
    Q_PROPERTY(bool showDetailedInformation READ showDetailedInformation WRITE setShowDetailedInformation NOTIFY
                   showDetailedInformationChanged)
    // False from a send until its reply (or the end of its exchange) arrived.
    Q_PROPERTY(bool replyReceived READ replyReceived NOTIFY replyReceivedChanged)

public:
    static constexpr char ControllerName[] = "DataConsoleAppletController";
    static constexpr char TimeStampFormat[] = "dd.MM.yy hh:mm:ss.zzz";
    static constexpr int DefaultSendIntervalMs = 500;
    // The log keeps at most MaxLogLength characters; when it grows beyond, it
    // drops whole lines from the front down to KeptLogLength.
    static constexpr int MaxLogLength = 400000;
    static constexpr int KeptLogLength = 300000;

    explicit DataConsoleAppletController(QObject *parent = nullptr);
    ~DataConsoleAppletController() override;

    // The log entries: a detailed send; a received block, detailed or plain.
    static QString sentEntry(const QString &sentText, const QDateTime &time);
    static QString receivedEntry(const QByteArray &reply, const QDateTime &time, qint64 replyTimeMs, bool detailed);

    QString serialRxData() const { return m_serialRxData; }
    QString serialTxData() const { return m_serialTxData; }
    QStringList serialTxCommandList() const { return m_serialTxCommandList; }
    int serialTxTimeoutTime() const { return m_serialTxTimeoutTime; }
    bool serialTxTimeoutActive() const { return m_serialTxTimeoutActive; }
    bool showDetailedInformation() const { return m_showDetailedInformation; }
    bool replyReceived() const { return m_replyReceived; }
    qint64 lastSendTime() const { return m_lastSendTime; }
    qint64 replyTime() const { return m_replyTime; }

    // Assign and signal when the value differs.
    void setSerialRxData(const QString &serialRxData);
    void setSerialTxData(const QString &serialTxData);
    // The running automatic send keeps its interval until it is started again.
    void setSerialTxTimeoutTime(int serialTxTimeoutTime);
    void setSerialTxTimeoutActive(bool serialTxTimeoutActive);
    void setShowDetailedInformation(bool showDetailedInformation);

    void setScheduler(Tamvorin::Scheduler *scheduler) override;

    // Sends serialTxData (Latin-1, "?" for other characters) unless it is
    // empty, no instrument is connected or a reply is outstanding.
    Q_INVOKABLE void sendSerialData();
    // The whole log onto the clipboard.
    Q_INVOKABLE void copySerialTxDataToClipboard();

public slots:
    void onReceivedDataChanged(QByteArray receivedData, Tamvorin::Connection *connection, QString address,
                               QByteArray writtenData);
    void onErrorChanged(Tamvorin::ErrorType subError, Tamvorin::ActionType subErrorAction,
                        Tamvorin::Connection *connection, QString address);
    void onDataConsoleConnected();
    void onIsVisibleChanged(bool isVisible);
    void serialTxTimeout();
    void onDeviceChanged() override;

signals:
    void serialRxDataChanged();
    void serialTxDataChanged();
    void serialTxTimeoutTimeChanged();
    void serialTxTimeoutActiveChanged();
    void showDetailedInformationChanged();
    void replyReceivedChanged();
    void serialRxDataAppended(QString text);
    void serialRxDataReplaced();

private:
    void appendToLog(const QString &text);
    void setReplyReceived(bool replyReceived);
    void enterConsoleMode();
    void leaveConsoleMode();
    void wireInstrument();
    void unwireInstrument();
    qint64 nowMs() const;

    QString m_serialRxData;
    QString m_serialTxData;
    QStringList m_serialTxCommandList;
    int m_serialTxTimeoutTime = DefaultSendIntervalMs;
    bool m_serialTxTimeoutActive = false;
    Tamvorin::ScheduledTimer m_serialTxTimer;
    bool m_replyReceived = true;
    qint64 m_lastSendTime = 0;
    qint64 m_replyTime = 0;
    QClipboard *m_clipboard = nullptr;
    bool m_showDetailedInformation = true;

    QPointer<Tamvorin::Device> m_wiredDevice;
    QList<QMetaObject::Connection> m_links;
};

} // namespace TamvorinUi
