#include "DatabaseFileUpgrade.h"

#include "DatabaseConnection.h"
#include "DatabaseSchema.h"
#include "FileHelper.h"

#include <QAtomicInt>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtDebug>

#include <optional>

#include <sqlite3.h>


namespace Tamvorin {

namespace {

// A connection of its own for one operation, removed again at the end. The
// name carries a running number so that operations on several threads
// never share one.
class ScopedConnection
{
public:
    ScopedConnection(const QString &baseName, const QString &filePath, bool readOnly)
    {
        static QAtomicInt counter;
        m_name = baseName + QLatin1Char('_') + QString::number(counter.fetchAndAddRelaxed(1));
        m_database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        m_database.setDatabaseName(filePath);
        if (readOnly)
            m_database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    }
    ~ScopedConnection()
    {
        m_database.close();
        m_database = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
    }
    ScopedConnection(const ScopedConnection &) = delete;
    ScopedConnection &operator=(const ScopedConnection &) = delete;

    bool open() { return m_database.open(); }
    QSqlDatabase &database() { return m_database; }

private:
    QString m_name;
    QSqlDatabase m_database;
};

struct FileState
{
    bool openFailed = false; // could not be opened for another reason (locked, no access)
    bool unreadable = false; // not a database, or damaged
    int tableCount = 0;
    int version = 0;
    bool schemaComplete = false; // every table and column of the program's schema is there
};

// The state of an open database: its tables, their soundness, its version
// and whether the program's schema is complete.
FileState inspectOpen(QSqlDatabase &database)
{
    FileState state;
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table'")) || !query.next()) {
        state.unreadable = DatabaseConnection::isUnreadableFileError(query.lastError());
        state.openFailed = !state.unreadable;
        return state;
    }
    state.tableCount = query.value(0).toInt();
    // Damaged pages do not stop the file from opening; they show only when the
    // rows on them are read or written.
    if (state.tableCount > 0 && !DatabaseFileUpgrade::passesQuickCheck(database)) {
        state.unreadable = true;
        return state;
    }
    if (query.exec(QStringLiteral("SELECT dbVersion FROM appSettings ORDER BY rowid LIMIT 1")) && query.next())
        state.version = query.value(0).toInt();
    state.schemaComplete = DatabaseFileUpgrade::schemaGaps(database).isEmpty();
    return state;
}

FileState inspect(const QString &filePath)
{
    // Opened for writing so that SQLite rolls back what an interrupted
    // write left in the journal before anything is read.
    ScopedConnection connection(QStringLiteral("tamvorin_versionCheck"), filePath, false);
    if (!connection.open()) {
        FileState state;
        state.openFailed = true;
        return state;
    }
    return inspectOpen(connection.database());
}

QStringList tableNames(QSqlDatabase &database, bool *ok)
{
    QStringList names;
    QSqlQuery query(database);
    *ok = query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                    "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid"));
    while (*ok && query.next())
        names.append(query.value(0).toString());
    return names;
}

QStringList columnNames(QSqlDatabase &database, const QString &table)
{
    QStringList names;
    const QSqlRecord record = database.record(table);
    for (int i = 0; i < record.count(); ++i)
        names.append(record.fieldName(i));
    return names;
}

qint64 rowCount(QSqlDatabase &database, const QString &table)
{
    QSqlQuery query(database);
    if (query.exec(QStringLiteral("SELECT count(*) FROM ") + DatabaseSchema::quoted(table)) && query.next())
        return query.value(0).toLongLong();
    return -1;
}

// Replaces `to` by `from` in one step; the old `to` is gone only when the
// new one is in place.
bool replaceFile(const QString &from, const QString &to)
{
    QString error;
    const bool replaced = FileHelper::replaceFile(from, to, &error);
    if (!replaced)
        qWarning("Database upgrade: cannot replace %s: %s", qPrintable(to), qPrintable(error));
    return replaced;
}


// The version of the shipped database as databaseVersion() reads it from a
// copy, read from the resource's bytes in memory: no file is written. None
// when SQLite cannot take the bytes (the caller falls back to a copy).
std::optional<int> shippedVersionInMemory()
{
    QFile resource(DatabaseFileUpgrade::templateResource());
    if (!resource.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = resource.readAll();
    if (bytes.isEmpty())
        return std::nullopt;
    ScopedConnection connection(QStringLiteral("tamvorin_shippedVersion"), QStringLiteral(":memory:"), false);
    if (!connection.open())
        return std::nullopt;
    const QVariant handle = connection.database().driver()->handle();
    sqlite3 *db = qstrcmp(handle.typeName(), "sqlite3*") == 0 ? *static_cast<sqlite3 *const *>(handle.constData())
                                                                : nullptr;
    // Read-only: SQLite reads the bytes in place and never grows or frees
    // them; they outlive the connection.
    if (!db
        || sqlite3_deserialize(db, "main", reinterpret_cast<unsigned char *>(bytes.data()), bytes.size(),
                               bytes.size(), SQLITE_DESERIALIZE_READONLY)
               != SQLITE_OK)
        return std::nullopt;
    return inspectOpen(connection.database()).version;
}

} // namespace

QString DatabaseFileUpgrade::templateResource()
{
    return QStringLiteral(":/core/database/db/Tamvorin.db");
}

int DatabaseFileUpgrade::databaseVersion(const QString &filePath)
{
    if (!QFileInfo(filePath).isFile())
        return 0;
    return inspect(filePath).version;
}

int DatabaseFileUpgrade::shippedVersion()
{
    static const int version = [] {
        const std::optional<int> inMemory = shippedVersionInMemory();
        if (inMemory)
            return *inMemory;
        QTemporaryDir dir;
        const QString copy = dir.filePath(QStringLiteral("shipped.db"));
        if (!dir.isValid() || !FileHelper::copyFromResources(templateResource(), copy))
            return 0;
        return databaseVersion(copy);
    }();
    return version;
}

QStringList DatabaseFileUpgrade::schemaGaps(QSqlDatabase &database)
{
    QStringList gaps;
    bool ok = false;
    const QStringList tables = tableNames(database, &ok);
    if (!ok)
        return {QStringLiteral("sqlite_master")};
    for (const DatabaseTable &table : DatabaseSchema::tables()) {
        if (!tables.contains(table.name)) {
            gaps.append(table.name);
            continue;
        }
        const QStringList columns = columnNames(database, table.name);
        for (const QString &column : table.columns) {
            if (!columns.contains(column))
                gaps.append(table.name + QLatin1Char('.') + column);
        }
    }
    return gaps;
}

bool DatabaseFileUpgrade::passesQuickCheck(QSqlDatabase &database)
{
    QSqlQuery query(database);
    // The check reads every page of the file once: mapped, not copied.
    query.exec(DatabaseConnection::readsMapped());
    return query.exec(QStringLiteral("PRAGMA quick_check")) && query.next()
        && query.value(0).toString() == QLatin1String("ok") && !query.next();
}

bool DatabaseFileUpgrade::mergeDatabase(const QString &source, const QString &destination,
                                        DatabaseMergeResult *result)
{
    DatabaseMergeResult local;
    DatabaseMergeResult &r = result ? *result : local;
    r = DatabaseMergeResult();
    // Neither file is created by the merge.
    if (!QFileInfo(source).isFile() || !QFileInfo(destination).isFile())
        return false;

    ScopedConnection src(QStringLiteral("tamvorin_dbSrc"), source, true);
    ScopedConnection dst(QStringLiteral("tamvorin_dbDst"), destination, false);
    bool ok = false;
    if (!src.open())
        return false;
    const QStringList sourceTables = tableNames(src.database(), &ok);
    if (!ok || !dst.open())
        return false;
    const QStringList destinationTables = tableNames(dst.database(), &ok);
    if (!ok)
        return false;
    r.opened = true;

    dst.database().transaction();
    for (const QString &table : destinationTables) {
        if (!sourceTables.contains(table))
            continue;
        const QStringList sourceColumns = columnNames(src.database(), table);
        const QStringList destinationColumns = columnNames(dst.database(), table);

        QSqlQuery rows(src.database());
        rows.setForwardOnly(true);
        if (!rows.exec(QStringLiteral("SELECT * FROM ") + DatabaseSchema::quoted(table))) {
            r.tablesNotCopied.append(table);
            continue;
        }
        QStringList names;
        QStringList placeholders;
        QList<int> sourceIndex;
        for (const QString &column : destinationColumns) {
            names.append(DatabaseSchema::quoted(column));
            placeholders.append(QStringLiteral("?"));
            sourceIndex.append(int(sourceColumns.indexOf(column)));
        }
        QList<int> droppedIndex;
        for (int i = 0; i < sourceColumns.size(); ++i) {
            if (!destinationColumns.contains(sourceColumns.at(i)))
                droppedIndex.append(i);
        }
        QSqlQuery insert(dst.database());
        if (!insert.prepare(QStringLiteral("INSERT OR IGNORE INTO %1 (%2) VALUES (%3)")
                                .arg(DatabaseSchema::quoted(table), names.join(QStringLiteral(", ")),
                                     placeholders.join(QStringLiteral(", "))))) {
            r.tablesNotCopied.append(table);
            continue;
        }
        QSet<QString> dropped;
        while (rows.next()) {
            for (int i = 0; i < sourceIndex.size(); ++i)
                insert.bindValue(i, sourceIndex.at(i) >= 0 ? rows.value(sourceIndex.at(i)) : QVariant());
            for (int i : droppedIndex) {
                if (!rows.isNull(i))
                    dropped.insert(table + QLatin1Char('.') + sourceColumns.at(i));
            }
            if (!insert.exec()) {
                ++r.rowsNotCopied;
            } else if (insert.numRowsAffected() == 0) {
                // The shipped settings row wins over an equal old one.
                if (table != QLatin1String("appSettings"))
                    ++r.rowsNotCopied;
            } else {
                ++r.rowsCopied;
            }
        }
        r.columnsNotCopied.append(QStringList(dropped.cbegin(), dropped.cend()));
    }
    if (!dst.database().commit())
        r.rowsNotCopied += r.rowsCopied;

    for (const QString &table : sourceTables) {
        if (!destinationTables.contains(table) && rowCount(src.database(), table) != 0)
            r.tablesNotCopied.append(table);
    }
    return true;
}

bool DatabaseFileUpgrade::installTemplate(const QString &filePath)
{
    if (QFileInfo::exists(filePath) || !QFile::exists(templateResource()))
        return false;
    // Copied beside the target first, so an interrupted copy never looks
    // like a database.
    const QString part = filePath + QStringLiteral(".part");
    QFile::remove(part);
    if (!FileHelper::copyFromResources(templateResource(), part))
        return false;
    if (!QFile::rename(part, filePath)) {
        QFile::remove(part);
        return false;
    }
    return true;
}

DatabaseInstallResult DatabaseFileUpgrade::installOrUpgrade(const QString &filePath)
{
    return installOrUpgrade(filePath, nullptr);
}

DatabaseInstallResult DatabaseFileUpgrade::installOrUpgrade(const QString &filePath, QSqlDatabase &opened)
{
    return installOrUpgrade(filePath, &opened);
}

DatabaseInstallResult DatabaseFileUpgrade::installOrUpgrade(const QString &filePath, QSqlDatabase *opened)
{
    DatabaseInstallResult result;
    const QFileInfo info(filePath);
    QDir().mkpath(info.absolutePath());
    if (!QFile::exists(templateResource())) {
        result.usable = info.isFile();
        return result;
    }

    // A leftover of an interrupted upgrade or restore is not trusted.
    const QString temp = info.absolutePath() + QStringLiteral("/TamvorinTemp.db");
    FileHelper::removeDatabaseFile(temp);

    if (!info.exists()) {
        result.installed = installTemplate(filePath);
        result.usable = result.installed;
        return result;
    }

    const FileState state = opened && opened->isOpen() ? inspectOpen(*opened) : inspect(filePath);
    const int templateVersion = shippedVersion();
    // A file of the current version that lacks a table or column the program
    // writes (put together elsewhere) is brought to the schema the same way; a
    // newer file is left to the program that wrote it.
    const bool upgrade = state.version < templateVersion
                         || (state.version == templateVersion && !state.schemaComplete);
    if (opened && (state.unreadable || state.openFailed || state.tableCount == 0 || upgrade))
        opened->close();
    if (state.unreadable) {
        result.setAsidePath = setAside(filePath, QStringLiteral("unreadable"), false);
        if (result.setAsidePath.isEmpty())
            return result; // never overwritten
        result.setAsideReason = QStringLiteral("unreadable");
        result.installed = installTemplate(filePath);
        result.usable = result.installed;
        return result;
    }
    if (state.openFailed)
        return result;
    result.previousVersion = state.version;

    if (state.tableCount == 0) {
        // An empty file (the driver creates one for a missing path) holds nothing to keep.
        FileHelper::removeDatabaseFile(filePath);
        result.installed = installTemplate(filePath);
        result.usable = result.installed;
        return result;
    }

    // Only for an upgrade is the template copied beside the file.
    if (upgrade) {
        if (!FileHelper::copyFromResources(templateResource(), temp)) {
            result.usable = true;
            return result;
        }
        DatabaseMergeResult merge;
        mergeDatabase(filePath, temp, &merge);
        const bool hotJournal = QFile::exists(filePath + QStringLiteral("-journal"));
        if (!merge.opened || hotJournal) {
            FileHelper::removeDatabaseFile(temp);
            return result;
        }
        if (!merge.lossless()) {
            qWarning() << "Database upgrade could not carry over" << merge.rowsNotCopied << "rows, tables"
                       << merge.tablesNotCopied << "columns" << merge.columnsNotCopied;
            result.setAsidePath = setAside(filePath, QStringLiteral("v%1").arg(state.version), true);
            if (result.setAsidePath.isEmpty()) {
                FileHelper::removeDatabaseFile(temp);
                return result;
            }
            result.setAsideReason = QStringLiteral("incomplete upgrade");
        }
        if (!replaceFile(temp, filePath)) {
            FileHelper::removeDatabaseFile(temp);
            return result;
        }
        result.upgraded = true;
        FileHelper::removeDatabaseFile(temp);
    }
    result.usable = true;
    return result;
}

QString DatabaseFileUpgrade::setAside(const QString &filePath, const QString &label, bool keepOriginal)
{
    const QFileInfo info(filePath);
    const QString stem = info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QLatin1Char('_')
                         + label + QLatin1Char('_')
                         + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss"));
    QString target = stem + QStringLiteral(".db");
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = stem + QLatin1Char('_') + QString::number(n) + QStringLiteral(".db");

    if (keepOriginal)
        return QFile::copy(filePath, target) ? target : QString();
    if (!QFile::rename(filePath, target))
        return QString();
    const QString journal = filePath + QStringLiteral("-journal");
    if (QFile::exists(journal))
        QFile::rename(journal, target + QStringLiteral("-journal"));
    qWarning("Database file %s cannot be read; kept as %s", qPrintable(filePath), qPrintable(target));
    return target;
}

} // namespace Tamvorin
