#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>

namespace Tamvorin {

class DatabaseRow;
struct DatabaseTable;

// One SQLite connection to a database file, used by one thread only (Qt's
// connections must not be shared between threads), with the save statements
// it has prepared. Registered under its own name and removed again when the
// object is destroyed, which must happen in the thread that used it.
//
// The file keeps its rollback journal on disk and syncs at the usual
// points (synchronous NORMAL): a process that dies in the middle of a write
// leaves a file that opens with every committed row.
class DatabaseConnection
{
public:
    DatabaseConnection(const QString &connectionName, const QString &filePath);
    ~DatabaseConnection();
    DatabaseConnection(const DatabaseConnection &) = delete;
    DatabaseConnection &operator=(const DatabaseConnection &) = delete;

    // Opens the file and checks that it can be read as a database.
    bool open();
    // open() in two steps, for a file that is looked at before anything may
    // change it: openAsIs() opens it (read-write, so that SQLite rolls back
    // what an interrupted write left in the journal) and sets nothing;
    // settle() then sets what open() sets and checks that the file reads as
    // a database. A connection that fails to settle is closed.
    bool openAsIs();
    bool settle();
    // The pragma that has a connection read the file through a read-only
    // memory mapping (set by open(); other connections to the file run it too).
    static QString readsMapped();
    bool isOpen() const { return m_open; }
    void close();
    QString connectionName() const { return m_name; }
    QString filePath() const { return m_filePath; }
    QSqlDatabase &database() { return m_database; }
    QSqlError lastError() const;
    // Keeps the error of a statement run outside exec() and query().
    void setLastError(const QSqlError &error) { m_error = error; }

    // Transactions of this connection.
    bool begin();
    // Commits; rolls back when that fails. False when nothing was committed.
    bool commit();
    // Drops everything written since begin(); false when no transaction was open.
    bool rollback();
    bool inTransaction() const { return m_inTransaction; }

    // A statement prepared once per connection under `cacheKey`; null when
    // it cannot be prepared (for example when the table does not exist).
    QSqlQuery *prepared(const QString &cacheKey, const QString &sql);

    // Runs one statement with positional values; false on failure.
    bool exec(const QString &sql, const QVariantList &values = QVariantList());
    // A statement with positional values that has been executed; check isActive().
    QSqlQuery query(const QString &sql, const QVariantList &values = QVariantList());

    // Runs a select and hands every row to `each`, read straight from the
    // SQLite statement where it can be (a load of thousands of rows), else
    // through QSqlQuery. False when the select failed (lastError()).
    bool forEachRow(const QString &sql, const QVariantList &values,
                    const std::function<void(const DatabaseRow &)> &each);

    // Whether an SQLite error says the file is not a database or is damaged.
    static bool isUnreadableFileError(const QSqlError &error);
    // Whether an SQLite error says the disk (or the file's size limit) is full.
    static bool isDiskFullError(const QSqlError &error);

private:
    QString m_name;
    QString m_filePath;
    QSqlDatabase m_database;
    QHash<QString, std::shared_ptr<QSqlQuery>> m_statements;
    QSqlError m_error;
    bool m_open = false;
    bool m_inTransaction = false;
};

} // namespace Tamvorin
