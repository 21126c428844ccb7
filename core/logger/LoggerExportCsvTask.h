#pragma once

#include "core/measurement/LoggedDataType.h"

#include <QChar>
#include <QMutex>
#include <QString>
#include <QThread>

namespace Tamvorin {

// The data logger's CSV export: builds the CSV text of logged values (and of
// the optional one-row summary tables) and writes it as UTF-8 with a
// byte-order mark, so that spreadsheets read umlauts and unit symbols on every
// system. Runs in the caller's thread through exportCsv, or as a worker
// thread: setExport, then start(); run() exports what was set.
//
// Start and end are announced by signals: loggerExportCsvStarted, then either
// loggerExportCsvFinished (the file is complete) or loggerExportCsvFailed with
// the reason (the previous file at that path, if any, is left as it was).
class LoggerExportCsvTask : public QThread
{
    Q_OBJECT
public:
    explicit LoggerExportCsvTask(QObject *parent = nullptr);
    ~LoggerExportCsvTask() override;

    // The CSV text (see loggedDataCsvContent); keeps no state, safe from any thread.
    static QString createCsvContent(const LoggedDataType &values, const LoggedDataType &minimum,
                                    const LoggedDataType &maximum, const LoggedDataType &average, bool useLocale,
                                    QChar separator);

    // Builds the text and replaces the file at filePath with it; true when the
    // file was written completely.
    bool exportCsv(const LoggedDataType &values, const LoggedDataType &minimum, const LoggedDataType &maximum,
                   const LoggedDataType &average, const QString &filePath, bool useLocale, QChar separator);

    // What run() exports; the tables are copied.
    void setExport(const LoggedDataType &values, const LoggedDataType &minimum, const LoggedDataType &maximum,
                   const LoggedDataType &average, const QString &filePath, bool useLocale, QChar separator);

    // The reason of the last failed export; empty after a successful one.
    QString errorText() const;

signals:
    void loggerExportCsvStarted();
    void loggerExportCsvFinished(QString fileNamePath);
    void loggerExportCsvFailed(QString fileNamePath, QString reason);

protected:
    void run() override;

private:
    mutable QMutex m_mutex;
    LoggedDataType m_values;
    LoggedDataType m_minimum;
    LoggedDataType m_maximum;
    LoggedDataType m_average;
    QString m_filePath;
    bool m_useLocale = true;
    QChar m_separator = QLatin1Char(';');
    QString m_errorText;
};

} // namespace Tamvorin
