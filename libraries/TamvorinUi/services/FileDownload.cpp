/*
 * Downloads one document at a time into a file, streaming it to disk as it arrives. start() checks
 * the settings, opens a QSaveFile and sends the request; onReadyRead() moves chunks into that file
 * and onReplyFinished() commits it, so the destination is replaced only after a complete transfer.
 * Failures and cancelling all end in fail(), which drops the reply and the partial file before
 * reporting. The reply and file pointers are set only during a transfer, and the handlers use that
 * to ignore late calls.
 */
#include "FileDownload.h"

#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include "core/database/SaveFileCommit.h"

namespace TamvorinUi {

FileDownload::FileDownload(QObject *parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
{
}

FileDownload::~FileDownload()
{
    // Ends a running transfer silently, with no error signal. An uncommitted QSaveFile discards
    // its data when destroyed, so the destination stays as it was.
    discardReply();
}

void FileDownload::setUrl(const QUrl &url)
{
    if (m_url == url)
        return;
    m_url = url;
    emit urlChanged();
}

void FileDownload::setDestination(const QString &destination)
{
    if (m_destination == destination)
        return;
    m_destination = destination;
    emit destinationChanged();
}

void FileDownload::setRunning(bool running)
{
    if (running)
        start();
    else
        stop();
}

void FileDownload::setOverwrite(bool overwrite)
{
    if (m_overwrite == overwrite)
        return;
    m_overwrite = overwrite;
    emit overwriteChanged();
}

void FileDownload::setFollowRedirects(bool follow)
{
    if (m_followRedirects == follow)
        return;
    m_followRedirects = follow;
    emit followRedirectsChanged();
}

void FileDownload::setPlainHttpOnLoopbackAllowed(bool allowed)
{
    if (m_plainHttpOnLoopbackAllowed == allowed)
        return;
    m_plainHttpOnLoopbackAllowed = allowed;
    emit plainHttpOnLoopbackAllowedChanged();
}

void FileDownload::setMaximumSize(int bytes)
{
    // Negative limits are stored as 0, which switches the size check in onReadyRead() off.
    bytes = qMax(0, bytes);
    if (m_maximumSize == bytes)
        return;
    m_maximumSize = bytes;
    emit maximumSizeChanged();
}

void FileDownload::setTransferTimeout(int milliseconds)
{
    milliseconds = qMax(0, milliseconds);
    if (m_transferTimeout == milliseconds)
        return;
    m_transferTimeout = milliseconds;
    emit transferTimeoutChanged();
}

QString FileDownload::localPath(const QString &destination)
{
    if (destination.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        return QUrl(destination).toLocalFile();
    return destination;
}

bool FileDownload::isAcceptedUrl(const QUrl &url, bool plainHttpOnLoopbackAllowed)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    if (scheme != QLatin1String("http") || !plainHttpOnLoopbackAllowed)
        return false;
    if (url.host() == QLatin1String("localhost"))
        return true;
    const QHostAddress address(url.host());
    return !address.isNull() && address.isLoopback();
}

void FileDownload::start()
{
    if (m_running)
        return;
    // The state is reset and running set before the checks, so even a refused address gives
    // started first, then the change back to not running and the error from fail().
    setErrorString(QString());
    setProgress(0);
    setRunningState(true);
    emit started();

    if (!m_url.isValid() || m_url.host().isEmpty()) {
        fail(InvalidUrl, tr("Invalid download address: %1").arg(m_url.toString()));
        return;
    }
    if (!isAcceptedUrl(m_url, m_plainHttpOnLoopbackAllowed)) {
        fail(InsecureUrl, tr("Refused to download over an insecure connection: %1").arg(m_url.toString()));
        return;
    }
    const QString path = localPath(m_destination);
    if (path.isEmpty()) {
        fail(NoDestination, tr("No destination file given"));
        return;
    }
    if (!m_overwrite && QFileInfo::exists(path)) {
        fail(DestinationExists, tr("The file %1 exists already").arg(QDir::toNativeSeparators(path)));
        return;
    }
    // The result is not looked at, because a folder that could not be made shows up as a failed
    // open just below.
    QDir().mkpath(QFileInfo(path).absolutePath());
    m_file = std::make_unique<QSaveFile>(path);
    if (!m_file->open(QIODevice::WriteOnly)) {
        const QString reason = m_file->errorString();
        m_file.reset();
        fail(DestinationNotWritable,
             tr("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), reason));
        return;
    }

    QNetworkRequest request(m_url);
    // A redirect may never step down from HTTPS to HTTP.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         m_followRedirects ? QNetworkRequest::NoLessSafeRedirectPolicy
                                           : QNetworkRequest::ManualRedirectPolicy);
    // A timeout of 0 means that the request never times out.
    request.setTransferTimeout(m_transferTimeout);
    m_received = 0;
    m_reply = m_network->get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, &FileDownload::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &FileDownload::onReplyFinished);
}

void FileDownload::stop()
{
    if (!m_running)
        return;
    // Cancelling is reported through the error signal with the code Aborted; finished is not
    // emitted.
    fail(Aborted, tr("Download cancelled"));
}

void FileDownload::onReadyRead()
{
    if (!m_reply || !m_file)
        return;
    const QByteArray chunk = m_reply->readAll();
    m_received += chunk.size();
    // Tested before writing, so the chunk that crosses the limit never reaches the file. With a
    // limit of 1000 and 900 bytes received, a chunk of 100 is accepted and one of 101 fails.
    if (m_maximumSize > 0 && m_received > m_maximumSize) {
        fail(TooLarge, tr("The file at %1 is larger than %2 bytes")
                           .arg(m_url.toString()).arg(m_maximumSize));
        return;
    }
    if (m_file->write(chunk) != chunk.size()) {
        fail(DestinationNotWritable, tr("Cannot write %1: %2")
                                         .arg(QDir::toNativeSeparators(m_file->fileName()),
                                              m_file->errorString()));
        return;
    }
    updateProgress();
}

void FileDownload::onReplyFinished()
{
    if (!m_reply || !m_file)
        return;
    if (m_reply->error() != QNetworkReply::NoError) {
        fail(NetworkError, m_reply->errorString());
        return;
    }
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 300) {
        // An unfollowed redirect or an error page is not the file.
        fail(NetworkError, tr("The server answered %1 for %2").arg(status).arg(m_url.toString()));
        return;
    }
    // Takes whatever the reply still holds before committing. This last chunk can itself fail on
    // size or writing, and fail() then clears m_running, which the next check relies on.
    onReadyRead();
    if (!m_running)
        return;
    if (!Tamvorin::commitSaveFile(*m_file)) {
        // Both texts are copied first because they come from the file object, which is released
        // before fail() runs.
        const QString reason = m_file->errorString();
        const QString name = m_file->fileName();
        m_file.reset();
        fail(DestinationNotWritable, tr("Cannot write %1: %2").arg(QDir::toNativeSeparators(name), reason));
        return;
    }
    m_file.reset();
    discardReply();
    setProgress(1);
    setRunningState(false);
    emit finished();
}

void FileDownload::updateProgress()
{
    // Counted on every chunk: the reply's own progress signal is throttled
    // and would miss a transfer that pauses.
    bool known = false;
    // Without a usable Content-Length the progress stays at 0 until the end sets it to 1; with
    // one, 512 of 2048 bytes gives 0.25.
    const qint64 total = m_reply ? m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known) : 0;
    if (known && total > 0)
        setProgress(qBound(0.0, qreal(m_received) / qreal(total), 1.0));
}

void FileDownload::fail(DownloadError code, const QString &message)
{
    // The reply goes first so that no further chunk can arrive for the file being cancelled. The
    // file may be null here, as the early checks in start() fail before it is opened.
    discardReply();
    if (m_file) {
        m_file->cancelWriting();
        m_file.reset();
    }
    setErrorString(message);
    // Nothing of the file is kept.
    setProgress(0);
    setRunningState(false);
    emit error(code, message);
}

void FileDownload::setRunningState(bool running)
{
    if (m_running == running)
        return;
    m_running = running;
    emit runningChanged(running);
}

void FileDownload::setErrorString(const QString &message)
{
    if (m_errorString == message)
        return;
    m_errorString = message;
    emit errorStringChanged();
}

void FileDownload::setProgress(qreal progress)
{
    // qFuzzyCompare is unreliable when a value is 0, so both sides are shifted by 1: 0 against 0
    // compares 1 with 1.
    if (qFuzzyCompare(1.0 + m_progress, 1.0 + progress))
        return;
    m_progress = progress;
    emit progressChanged(progress);
}

void FileDownload::discardReply()
{
    if (!m_reply)
        return;
    QNetworkReply *reply = m_reply;
    // Cleared and disconnected before abort(), which emits finished at once and would otherwise
    // re-enter onReplyFinished() and report a second failure. Deletion is deferred because this
    // can run inside a signal of that same reply.
    m_reply = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

} // namespace TamvorinUi
