#include "DatabaseConnection.h"

#include "DatabaseRows.h"

#include <QtDebug>

namespace Tamvorin {

DatabaseConnection::DatabaseConnection(const QString &connectionName, const QString &filePath)
    : m_name(connectionName)
    , m_filePath(filePath)
{
    if (QSqlDatabase::contains(m_name))
        QSqlDatabase::removeDatabase(m_name);
    m_database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    m_database.setDatabaseName(m_filePath);
    // Another connection's write waits for this long before it counts as failed.
    m_database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
}

DatabaseConnection::~DatabaseConnection()
{
    close();
    m_database = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
}

QString DatabaseConnection::readsMapped()
{
    // Reads take the file's pages from a read-only mapping instead of copying
    // each into SQLite's page cache: a load of whole tables (and the quick
    // check at opening) runs through the file at about half the system time.
    // Writes still go through the journal as before.
    return QStringLiteral("PRAGMA mmap_size = 268435456");
}

bool DatabaseConnection::open()
{
    return openAsIs() && settle();
}

bool DatabaseConnection::openAsIs()
{
    close();
    if (!m_database.open()) {
        m_error = m_database.lastError();
        return false;
    }
    m_error = QSqlError();
    m_open = true;
    return true;
}

bool DatabaseConnection::settle()
{
    if (!m_open)
        return false;
    // The journal stays a file beside the database (never in memory), so an
    // interrupted write is rolled back at the next opening.
    QSqlQuery pragma(m_database);
    const bool ok = pragma.exec(QStringLiteral("PRAGMA journal_mode = DELETE"))
                    && pragma.exec(QStringLiteral("PRAGMA synchronous = NORMAL"))
                    && pragma.exec(readsMapped())
                    && pragma.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    if (!ok) {
        const QSqlError error = pragma.lastError();
        pragma = QSqlQuery();
        close();
        m_error = error;
        return false;
    }
    m_error = QSqlError();
    return true;
}

void DatabaseConnection::close()
{
    m_statements.clear();
    if (m_inTransaction)
        m_database.rollback();
    m_inTransaction = false;
    m_open = false;
    if (m_database.isOpen())
        m_database.close();
}

QSqlError DatabaseConnection::lastError() const
{
    if (m_error.isValid())
        return m_error;
    return m_database.lastError();
}

bool DatabaseConnection::begin()
{
    if (!m_open || m_inTransaction)
        return false;
    // IMMEDIATE takes the write lock at once: a deferred transaction that reads
    // first and writes later can meet another writer in a lock upgrade, which
    // SQLite answers with "database is locked" without waiting.
    QSqlQuery begin(m_database);
    m_inTransaction = begin.exec(QStringLiteral("BEGIN IMMEDIATE"));
    if (!m_inTransaction)
        m_error = begin.lastError();
    return m_inTransaction;
}

bool DatabaseConnection::rollback()
{
    if (!m_open || !m_inTransaction)
        return false;
    m_inTransaction = false;
    for (const auto &statement : std::as_const(m_statements))
        statement->finish();
    return m_database.rollback();
}

bool DatabaseConnection::commit()
{
    if (!m_open || !m_inTransaction)
        return false;
    m_inTransaction = false;
    // Statements still reading would keep the transaction from ending.
    for (const auto &statement : std::as_const(m_statements))
        statement->finish();
    if (m_database.commit())
        return true;
    m_error = m_database.lastError();
    m_database.rollback();
    return false;
}

QSqlQuery *DatabaseConnection::prepared(const QString &cacheKey, const QString &sql)
{
    if (!m_open)
        return nullptr;
    auto found = m_statements.constFind(cacheKey);
    if (found != m_statements.constEnd())
        return found->get();
    auto statement = std::make_shared<QSqlQuery>(m_database);
    if (!statement->prepare(sql)) {
        m_error = statement->lastError();
        return nullptr;
    }
    m_statements.insert(cacheKey, statement);
    return statement.get();
}

bool DatabaseConnection::exec(const QString &sql, const QVariantList &values)
{
    QSqlQuery q = query(sql, values);
    return q.isActive();
}

QSqlQuery DatabaseConnection::query(const QString &sql, const QVariantList &values)
{
    QSqlQuery q(m_database);
    if (!m_open)
        return q;
    q.setForwardOnly(true);
    if (!q.prepare(sql)) {
        m_error = q.lastError();
        return q;
    }
    for (const QVariant &value : values)
        q.addBindValue(value);
    if (q.exec())
        m_error = QSqlError();
    else
        m_error = q.lastError();
    return q;
}

bool DatabaseConnection::forEachRow(const QString &sql, const QVariantList &values,
                                    const std::function<void(const DatabaseRow &)> &each)
{
    if (!m_open)
        return false;
    DatabaseStatement statement(m_database, sql, values);
    if (!statement.isValid()) {
        // Not an SQLite handle, or a statement the driver reports on.
        QSqlQuery q = query(sql, values);
        const QueryRow row(q);
        while (q.next())
            each(row);
        return q.isActive();
    }
    while (statement.next())
        each(statement);
    if (statement.failed()) {
        m_error = QSqlError(QStringLiteral("Unable to fetch row"), statement.errorText(), QSqlError::ConnectionError,
                            QString::number(statement.errorCode()));
        return false;
    }
    m_error = QSqlError();
    return true;
}

bool DatabaseConnection::isUnreadableFileError(const QSqlError &error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    return ok && (code == 26 /* SQLITE_NOTADB */ || code == 11 /* SQLITE_CORRUPT */);
}

bool DatabaseConnection::isDiskFullError(const QSqlError &error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    return ok && code == 13 /* SQLITE_FULL */;
}

} // namespace Tamvorin
