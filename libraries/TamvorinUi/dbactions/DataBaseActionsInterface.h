#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

namespace Tamvorin {
class DataBaseController;
class ReportParameterWriter;
} // namespace Tamvorin

namespace TamvorinUi {

class Actions;

// What the database actions page calls (QML context property
// "dbActionsInterface"): export and restore of the database file, CSV import
// into it, and export of the CSV template. Paths are file URLs as a file
// dialog delivers them. The two imports run on an Actions thread, one at a
// time, and write "TamvorinBackup.db" first; exports run on the calling
// thread. Every action ends with its finished signal; on failure
// lastErrorText tells why.
//
// After a restore or an import the database's key lists and list models
// are rebuilt from the file (a failed import rolls back, so its rows leave
// the lists again).
//
// The application shell creates the interface with instance(), hands it the
// database controller and the report-data holder, and sets it as the
// context property.
class DataBaseActionsInterface : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString lastErrorText READ lastErrorText NOTIFY lastErrorTextChanged)
    Q_PROPERTY(bool importRunning READ isImportRunning NOTIFY importRunningChanged)

public:
    explicit DataBaseActionsInterface(QObject *parent = nullptr);
    ~DataBaseActionsInterface() override;

    // The process-wide interface, created without parent on first use.
    static DataBaseActionsInterface *instance();

    void setDatabaseController(Tamvorin::DataBaseController *database);
    // Fills "ObjectValues.xml" during the CSV import; without one the
    // inspections keep the shipped object values.
    void setReportDataHolder(Tamvorin::ReportParameterWriter *reportData);

    QString lastErrorText() const { return m_lastErrorText; }
    bool isImportRunning() const { return !m_currentAction.isNull(); }
    // Whether the thread of the latest import still exists: it ends and
    // deletes itself a moment after the import has reported its end.
    bool hasActionThread() const { return !m_latestAction.isNull(); }

public slots:
    void importDatabaseFromDbFile(QString path);
    void importDatabaseFromCsv(QString path);
    void exportDatabaseAsDbFile(QString path);
    void exportCsvTemplateFile(QString path);

    void onImportFromDbFileFinished(bool success);
    void onImportFromCsvFileProgress(float value, QString progress);
    void onImportFromCsvFileFinished(bool success);

signals:
    void importStarted();
    void importFromDbFileFinished(bool success);
    void exportAsDbFileFinished(bool success);
    void importFromCsvFileProgress(float value, QString progress);
    void importFromCsvFileFinished(bool success);
    void exportCsvTemplateFileFinished(bool success);
    // The database's lists were rebuilt after an import; background as for
    // the controller's model preparation.
    void reloadData(bool background);
    void lastErrorTextChanged();
    void importRunningChanged();

private:
    enum class ActionKind {
        DbFile,
        Csv
    };
    void startAction(ActionKind kind, const QString &path);
    void endCurrentAction();
    void setLastErrorText(const QString &text);
    void rebuildDatabaseLists(bool allModels);

    Tamvorin::ReportParameterWriter *m_reportData = nullptr;
    QPointer<Tamvorin::DataBaseController> m_database;
    QPointer<Actions> m_currentAction; // the running import
    QPointer<Actions> m_latestAction; // until its thread has deleted itself
    QString m_lastErrorText;
    bool m_rowsWritten = false; // the running CSV import has reported a stored row
};

} // namespace TamvorinUi
