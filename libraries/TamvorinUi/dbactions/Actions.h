#pragma once

#include <QPointer>
#include <QString>
#include <QThread>
#include <QVariant>

namespace Tamvorin {
class DataBaseController;
class ReportParameterWriter;
} // namespace Tamvorin

namespace TamvorinUi {

// One database import on a thread of its own: restoring a database file or
// importing a CSV file. The object lives in its own thread while it works
// (its slots run there), reports by signals, then returns to the thread that
// created it and keeps its event loop running until it is told to quit; it
// deletes itself once its thread has finished.
class Actions : public QThread
{
    Q_OBJECT

public:
    // path: the file URL as the file dialog delivered it.
    Actions(Tamvorin::ReportParameterWriter *reportData, Tamvorin::DataBaseController *database, const QVariant &path);

signals:
    void importFromDbFileFinished(bool success);
    void importFromCsvFileProgress(float value, QString progress);
    void importFromCsvFileFinished(bool success);
    // Sent just before a finished signal that reports failure.
    void actionFailed(const QString &errorText);

public slots:
    void importDatabaseFromDbFile();
    void importDatabaseFromCsvFile();
    // Connected to finished(): deletes the object in its home thread.
    void endAction();

private:
    void returnHome();

    Tamvorin::ReportParameterWriter *m_reportData;
    QPointer<Tamvorin::DataBaseController> m_database;
    QVariant m_path;
    QThread *m_home;
};

} // namespace TamvorinUi
