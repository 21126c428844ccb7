#pragma once

#include <QString>

namespace Tamvorin {
class DataBaseController;
}

namespace TamvorinUi {

// The file side of the database actions: backup and export of the database
// file, export of the CSV import template, and restoring a database file.
// Every file that replaces another is written beside it first and renamed
// over it, so a failed copy never leaves a half-written or a missing file.
// All operations may run on any thread; texts of failures are translated.
class DatabaseFileTransfer
{
public:
    // "Tamvorin.db", "TamvorinBackup.db", "TamvorinTemp.db" and the template
    // in the database folder (FileHelper::databasePath).
    static QString databaseFile();
    static QString backupFile();
    static QString restoreTempFile();
    static QString importTemplateFile();

    // The local file of a file URL as a file dialog delivers it; a storage
    // card path ("/file/sdcard...") loses its first 5 characters. Empty for
    // anything that is not a file URL.
    static QString localFileOf(const QString &fileUrl);

    // Copies the database file to `target`, replacing it. The copy keeps the
    // permissions the copy gets.
    static bool exportDatabase(const QString &target, QString *error = nullptr);
    // Copies the installed import template to `target`, replacing it; the
    // copy becomes readable and writable for its owner.
    static bool exportImportTemplate(const QString &target, QString *error = nullptr);
    // The backup every import writes first ("TamvorinBackup.db"). True
    // without writing anything when there is no database file yet.
    static bool writeBackup(QString *error = nullptr);

    // Whether the file is a database of this program: readable by SQLite,
    // with a schema version above 0 and the program's tables. The file is
    // opened read-only.
    static bool isProgramDatabase(const QString &filePath, QString *error = nullptr);

    // Replaces the application database by `source`: the source is copied to
    // "TamvorinTemp.db" in the database folder and checked there; only a
    // database of this program replaces the current file, in one rename,
    // after the current file has been copied to the backup (so the backup
    // itself can be restored).
    // The controller's connection is closed for the rename and opened again
    // on the (new or unchanged) file before this returns. False, with the
    // current database in place, when the source is missing or refused.
    static bool importDatabase(const QString &source, Tamvorin::DataBaseController *database, QString *error = nullptr);

    // Copies `source` to `target` through a temporary file in the target's
    // folder that is renamed over the target at the end.
    static bool copyReplacing(const QString &source, const QString &target, QString *error = nullptr);
};

} // namespace TamvorinUi
