#include "LoggerExportCsvTask.h"

#include "LoggedDataCsv.h"

#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSaveFile>
#include "core/database/SaveFileCommit.h"

namespace Tamvorin {

namespace {

// Writes the whole file or nothing: the old file stays until the new one is complete.
bool writeWholeFile(const QString &filePath, const QByteArray &bytes, QString &error)
{
    if (filePath.isEmpty()) {
        error = LoggerExportCsvTask::tr("No file name was given.");
        return false;
    }
    if (!QFileInfo(filePath).absoluteDir().exists()) {
        error = LoggerExportCsvTask::tr("The folder %1 does not exist.").arg(QFileInfo(filePath).absolutePath());
        return false;
    }
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly)) {
        error = fileWriteFailure(file);
        return false;
    }
    // The reason is taken before the cancelled commit puts its own error
    // ("writing canceled") in its place: a full disk is named as such.
    if (file.write(bytes) != bytes.size()) {
        error = fileWriteFailure(file);
        file.cancelWriting();
        file.commit(); // discards the new file
        return false;
    }
    return commitSaveFile(file, &error);
}

} // namespace

LoggerExportCsvTask::LoggerExportCsvTask(QObject *parent)
    : QThread(parent)
{
}

LoggerExportCsvTask::~LoggerExportCsvTask()
{
    wait();
}

QString LoggerExportCsvTask::createCsvContent(const LoggedDataType &values, const LoggedDataType &minimum,
                                              const LoggedDataType &maximum, const LoggedDataType &average,
                                              bool useLocale, QChar separator)
{
    return loggedDataCsvContent(values, minimum, maximum, average, useLocale, separator);
}

bool LoggerExportCsvTask::exportCsv(const LoggedDataType &values, const LoggedDataType &minimum,
                                    const LoggedDataType &maximum, const LoggedDataType &average,
                                    const QString &filePath, bool useLocale, QChar separator)
{
    emit loggerExportCsvStarted();
    // UTF-8 with its byte order mark, made as bytes directly: the text of
    // createCsvContent, without a second copy of it as a QString.
    QByteArray bytes = QByteArrayLiteral("\xEF\xBB\xBF");
    appendLoggedDataCsvUtf8(bytes, values, minimum, maximum, average, useLocale, separator);
    QString error;
    const bool written = writeWholeFile(filePath, bytes, error);
    {
        QMutexLocker locker(&m_mutex);
        m_errorText = written ? QString() : tr("The CSV file %1 could not be written: %2").arg(filePath, error);
    }
    if (written)
        emit loggerExportCsvFinished(filePath);
    else
        emit loggerExportCsvFailed(filePath, errorText());
    return written;
}

void LoggerExportCsvTask::setExport(const LoggedDataType &values, const LoggedDataType &minimum,
                                    const LoggedDataType &maximum, const LoggedDataType &average,
                                    const QString &filePath, bool useLocale, QChar separator)
{
    QMutexLocker locker(&m_mutex);
    m_values = values;
    m_minimum = minimum;
    m_maximum = maximum;
    m_average = average;
    m_filePath = filePath;
    m_useLocale = useLocale;
    m_separator = separator;
}

QString LoggerExportCsvTask::errorText() const
{
    QMutexLocker locker(&m_mutex);
    return m_errorText;
}

void LoggerExportCsvTask::run()
{
    LoggedDataType values, minimum, maximum, average;
    QString filePath;
    bool useLocale = true;
    QChar separator;
    {
        QMutexLocker locker(&m_mutex);
        values = m_values;
        minimum = m_minimum;
        maximum = m_maximum;
        average = m_average;
        filePath = m_filePath;
        useLocale = m_useLocale;
        separator = m_separator;
    }
    exportCsv(values, minimum, maximum, average, filePath, useLocale, separator);
}

} // namespace Tamvorin
