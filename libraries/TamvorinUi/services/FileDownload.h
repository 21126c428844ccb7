#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
class QSaveFile;

namespace TamvorinUi {

// Downloads one file into a local path, for QML (the update-availability
// check, the download dialog of the firmware applets). Only HTTPS is fetched; plain HTTP is accepted for loopback hosts
// when plainHttpOnLoopbackAllowed is set (test servers). The file is written
// through QSaveFile, so an interrupted download leaves no half file behind.
//
// QML: FileDownload of the module TamvorinUi.Services.
class FileDownload : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl url READ url WRITE setUrl NOTIFY urlChanged)
    // Local path of the file written; a "file:" URL is accepted as well.
    Q_PROPERTY(QString destination READ destination WRITE setDestination NOTIFY destinationChanged)
    // Writing true starts a download, false stops it.
    Q_PROPERTY(bool running READ isRunning WRITE setRunning NOTIFY runningChanged)
    Q_PROPERTY(bool overwrite READ overwrite WRITE setOverwrite NOTIFY overwriteChanged)
    Q_PROPERTY(bool followRedirects READ followRedirects WRITE setFollowRedirects NOTIFY followRedirectsChanged)
    Q_PROPERTY(bool plainHttpOnLoopbackAllowed READ plainHttpOnLoopbackAllowed
                   WRITE setPlainHttpOnLoopbackAllowed NOTIFY plainHttpOnLoopbackAllowedChanged)
    // Largest accepted size in bytes; 0 accepts any size.
    Q_PROPERTY(int maximumSize READ maximumSize WRITE setMaximumSize NOTIFY maximumSizeChanged)
    // A transfer that stalls this long (milliseconds) ends with an error.
    Q_PROPERTY(int transferTimeout READ transferTimeout WRITE setTransferTimeout NOTIFY transferTimeoutChanged)
    Q_PROPERTY(QString errorString READ errorString NOTIFY errorStringChanged)
    // Share of the file received, 0 to 1: 0 from the start until the server
    // names the size (and while it names none), 1 once the file is written,
    // 0 again after an error.
    Q_PROPERTY(qreal progress READ progress NOTIFY progressChanged)

public:
    enum DownloadError {
        NoError = 0,
        InvalidUrl,
        InsecureUrl,
        NoDestination,
        DestinationExists,
        DestinationNotWritable,
        TooLarge,
        NetworkError,
        Aborted,
    };
    Q_ENUM(DownloadError)

    explicit FileDownload(QObject *parent = nullptr);
    ~FileDownload() override;

    QUrl url() const { return m_url; }
    void setUrl(const QUrl &url);
    QString destination() const { return m_destination; }
    void setDestination(const QString &destination);
    bool isRunning() const { return m_running; }
    void setRunning(bool running);
    bool overwrite() const { return m_overwrite; }
    void setOverwrite(bool overwrite);
    bool followRedirects() const { return m_followRedirects; }
    void setFollowRedirects(bool follow);
    bool plainHttpOnLoopbackAllowed() const { return m_plainHttpOnLoopbackAllowed; }
    void setPlainHttpOnLoopbackAllowed(bool allowed);
    int maximumSize() const { return m_maximumSize; }
    void setMaximumSize(int bytes);
    int transferTimeout() const { return m_transferTimeout; }
    void setTransferTimeout(int milliseconds);
    QString errorString() const { return m_errorString; }
    qreal progress() const { return m_progress; }

    // The local file path that destination names (empty when it names none).
    static QString localPath(const QString &destination);
    // Whether the URL may be fetched: https, or http on a loopback host when
    // allowed.
    static bool isAcceptedUrl(const QUrl &url, bool plainHttpOnLoopbackAllowed);

public slots:
    // Starts the download; ignored while one runs. Emits started, then either
    // finished or error.
    void start();
    // Ends a running download with the error Aborted.
    void stop();

signals:
    void urlChanged();
    void destinationChanged();
    void runningChanged(bool running);
    void overwriteChanged();
    void followRedirectsChanged();
    void plainHttpOnLoopbackAllowedChanged();
    void maximumSizeChanged();
    void transferTimeoutChanged();
    void errorStringChanged();
    void progressChanged(qreal progress);

    void started();
    void finished();
    void error(int code, const QString &message);

private:
    void onReadyRead();
    void onReplyFinished();
    void fail(DownloadError code, const QString &message);
    void setRunningState(bool running);
    void setErrorString(const QString &message);
    void setProgress(qreal progress);
    void updateProgress();
    void discardReply();

    QUrl m_url;
    QString m_destination;
    bool m_running = false;
    bool m_overwrite = false;
    bool m_followRedirects = true;
    bool m_plainHttpOnLoopbackAllowed = false;
    int m_maximumSize = 0;
    int m_transferTimeout = 30000;
    qint64 m_received = 0;
    QString m_errorString;
    qreal m_progress = 0;

    QNetworkAccessManager *m_network = nullptr;
    QPointer<QNetworkReply> m_reply;
    std::unique_ptr<QSaveFile> m_file;
};

} // namespace TamvorinUi
