#pragma once

#include <QString>
#include <QStringList>

class QSqlDatabase;

namespace Tamvorin {

// What a merge could not carry over from the source file.
struct DatabaseMergeResult
{
    bool opened = false;             // both files could be opened
    int rowsCopied = 0;
    int rowsNotCopied = 0;           // failed inserts and rows whose key was taken
    QStringList tablesNotCopied;     // source tables with rows that the destination lacks
    QStringList columnsNotCopied;    // "table.column" with values that the destination lacks

    bool lossless() const
    {
        return opened && rowsNotCopied == 0 && tablesNotCopied.isEmpty() && columnsNotCopied.isEmpty();
    }
};

// What installOrUpgrade did.
struct DatabaseInstallResult
{
    bool usable = false;          // a database file of the shipped schema (or newer) is in place
    bool installed = false;       // the shipped database was installed
    bool upgraded = false;        // rows of an older file were merged into the shipped database
    int previousVersion = -1;     // version of the file found, -1 when there was none
    QString setAsidePath;         // where a file that could not be carried over completely was kept
    QString setAsideReason;       // "unreadable" or "incomplete upgrade"
};

// The database files themselves: their version, the shipped template, the
// merge of an older file into it and the upgrade of an installed file. Each
// operation uses connections of its own, never the application's connection,
// and removes them again.
//
// An installed file is never changed in place: the upgrade merges it into a
// fresh copy of the template ("TamvorinTemp.db" beside it) and puts that copy
// in its place in one rename, so an interrupted upgrade leaves the old file
// as it was.
class DatabaseFileUpgrade
{
public:
    static QString templateResource();

    // The version in the first row of appSettings; 0 when the file is
    // missing, cannot be read or has no such row.
    static int databaseVersion(const QString &filePath);
    // The version of the shipped database (read once).
    static int shippedVersion();

    // The tables ("table") and columns ("table.column") of the program's schema
    // that the open database lacks; empty when it has all of them.
    static QStringList schemaGaps(QSqlDatabase &database);
    // Whether SQLite finds the file sound ("PRAGMA quick_check"): a file with
    // damaged pages opens, but loses rows and writes on top of the damage.
    static bool passesQuickCheck(QSqlDatabase &database);

    // Copies every row of the source's tables into the destination's tables
    // of the same name, column by column by name (destination columns the
    // source lacks stay NULL); rows whose key the destination already has
    // are kept as they are there. One transaction on the destination; the
    // source is opened read-only. False when either file cannot be opened.
    static bool mergeDatabase(const QString &source, const QString &destination,
                              DatabaseMergeResult *result = nullptr);

    // Copies the shipped database to `filePath` (which must not exist),
    // readable and writable for its owner.
    static bool installTemplate(const QString &filePath);

    // Installs the shipped database when there is no file or an empty one;
    // moves an unreadable or damaged file aside and installs the shipped
    // database; upgrades an older file, and one that lacks tables or columns of
    // the schema, by merging. A leftover "TamvorinTemp.db" is
    // removed first. When a merge could not carry everything over, the old
    // file is kept beside the new one (setAsidePath).
    static DatabaseInstallResult installOrUpgrade(const QString &filePath);
    // The same, for a file the caller has open on `opened` (in the calling
    // thread, read-write, nothing set yet): the file is looked at, and checked
    // page by page, through that connection, so that a later read through it
    // finds the pages mapped. `opened` is closed before anything touches the
    // file; it is left open only when the file stays as it is.
    static DatabaseInstallResult installOrUpgrade(const QString &filePath, QSqlDatabase &opened);

private:
    static DatabaseInstallResult installOrUpgrade(const QString &filePath, QSqlDatabase *opened);
    static QString setAside(const QString &filePath, const QString &label, bool keepOriginal);
};

} // namespace Tamvorin
