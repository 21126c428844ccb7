/*
 * Routes a caller to the connection that belongs to its thread: m_own for the owner's thread, an
 * entry in m_threads for another one. open() and close() leave those entries alone and raise
 * m_generation instead; current() replaces an entry with an older number when its thread next
 * asks. m_mutex guards this state and is not recursive, so insert() and drop() expect it held,
 * while open() calls close() and reset() before locking.
 */
#include "DatabaseConnections.h"

#include "DatabaseConnection.h"

#include <QMutexLocker>
#include <QObject>
#include <QThread>
#include <QtDebug>

namespace Tamvorin {

DatabaseConnections::DatabaseConnections(QObject *owner, const QString &connectionName)
    : m_owner(owner)
    , m_name(connectionName)
{
}

DatabaseConnections::~DatabaseConnections()
{
    QMutexLocker lock(&m_mutex);
    // Threads that used the file have ended by now; what is left is closed here.
    for (ThreadConnection &entry : m_threads) {
        QObject::disconnect(entry.finished);
        delete entry.connection;
    }
    m_threads.clear();
    m_own.reset();
}

bool DatabaseConnections::open(const QString &filePath)
{
    close();
    // The old object has to go before the new one registers m_name: its destructor removes that
    // name and would take the new registration with it.
    reset();
    auto own = std::make_unique<DatabaseConnection>(m_name, filePath);
    const bool opened = own->open();
    QMutexLocker lock(&m_mutex);
    // Kept even when opening failed, so that lastError() can still report why.
    m_own = std::move(own);
    m_filePath = filePath;
    ++m_generation;
    m_open = opened;
    return opened;
}

void DatabaseConnections::close()
{
    m_open = false;
    QMutexLocker lock(&m_mutex);
    if (m_own)
        m_own->close();
    ++m_generation;
}

void DatabaseConnections::reset()
{
    QMutexLocker lock(&m_mutex);
    m_own.reset();
}

QString DatabaseConnections::filePath() const
{
    QMutexLocker lock(&m_mutex);
    return m_filePath;
}

DatabaseConnection *DatabaseConnections::current()
{
    if (!m_open)
        return nullptr;
    QMutexLocker lock(&m_mutex);
    QThread *thread = QThread::currentThread();
    if (thread == m_owner->thread())
        return m_own && m_own->isOpen() ? m_own.get() : nullptr;

    auto found = m_threads.find(thread);
    if (found != m_threads.end()) {
        // The first open() leaves the generation at 2, as the close() inside it counts too. After
        // close() and another open() it is 5, so an entry stamped 2 is dropped here, in the thread
        // that used it.
        if (found->generation == m_generation)
            return found->connection;
        drop(found);
    }
    auto connection = std::make_unique<DatabaseConnection>(
        m_name + QStringLiteral("_thread_") + QString::number(++m_threadNumber), m_filePath);
    if (!connection->open()) {
        qWarning() << "Database: a thread cannot open" << m_filePath << connection->lastError().text();
        return nullptr;
    }
    return insert(thread, std::move(connection));
}

DatabaseConnection *DatabaseConnections::insert(QThread *thread, std::unique_ptr<DatabaseConnection> connection)
{
    ThreadConnection entry;
    entry.connection = connection.release();
    entry.generation = m_generation;
    // Runs in the ending thread itself, the only one that may close its connection.
    entry.finished = QObject::connect(
        thread, &QThread::finished, m_owner, [this] { releaseCurrent(); }, Qt::DirectConnection);
    m_threads.insert(thread, entry);
    return entry.connection;
}

QString DatabaseConnections::threadConnectionName()
{
    QMutexLocker lock(&m_mutex);
    // Shares its counter with current(), so the two never give out the same name: a counter at 3
    // yields a name ending in _thread_4.
    return m_name + QStringLiteral("_thread_") + QString::number(++m_threadNumber);
}

bool DatabaseConnections::adopt(QThread *thread, std::unique_ptr<DatabaseConnection> &connection)
{
    if (!thread || !connection || !connection->isOpen() || !m_open)
        return false;
    QMutexLocker lock(&m_mutex);
    if (connection->filePath() != m_filePath)
        return false;
    if (const auto found = m_threads.find(thread); found != m_threads.end())
        drop(found);
    // Ownership moves only here; the earlier returns leave the connection with the caller.
    insert(thread, std::move(connection));
    return true;
}

void DatabaseConnections::releaseCurrent()
{
    QMutexLocker lock(&m_mutex);
    const auto found = m_threads.find(QThread::currentThread());
    if (found != m_threads.end())
        drop(found);
}

QSqlError DatabaseConnections::lastError() const
{
    QMutexLocker lock(&m_mutex);
    if (const auto found = m_threads.constFind(QThread::currentThread()); found != m_threads.constEnd())
        return found->connection->lastError();
    return m_own ? m_own->lastError() : QSqlError();
}

void DatabaseConnections::drop(QHash<QThread *, ThreadConnection>::iterator entry)
{
    // Otherwise a thread that was given several connections in turn would call releaseCurrent()
    // once for each of them when it finishes.
    QObject::disconnect(entry->finished);
    delete entry->connection;
    m_threads.erase(entry);
}

} // namespace Tamvorin
