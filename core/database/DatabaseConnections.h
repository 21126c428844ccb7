#pragma once

#include <QHash>
#include <QMetaObject>
#include <QMutex>
#include <QSqlError>
#include <QString>

#include <atomic>
#include <memory>

class QObject;
class QThread;

namespace Tamvorin {

class DatabaseConnection;

// The connections of one database file, one per thread: Qt's connections
// must not be shared between threads. The owner's thread has its own
// connection, opened by open(); any other thread gets one on first use,
// which is closed in that thread when it finishes (or by releaseCurrent).
// After close() or a new open(), the other threads' connections are opened
// again on their next use.
class DatabaseConnections
{
public:
    DatabaseConnections(QObject *owner, const QString &connectionName);
    ~DatabaseConnections();
    DatabaseConnections(const DatabaseConnections &) = delete;
    DatabaseConnections &operator=(const DatabaseConnections &) = delete;

    // Owner's thread only.
    bool open(const QString &filePath);
    void close();
    // Drops the owner's connection object, so that its name can be registered again.
    void reset();

    bool isOpen() const { return m_open; }
    QString filePath() const;
    // The calling thread's open connection, or null when the file is closed
    // or cannot be opened from this thread.
    DatabaseConnection *current();
    void releaseCurrent();

    // A name for a connection that a thread opens on its own and hands over
    // with adopt(); unique among this object's connections.
    QString threadConnectionName();
    // Makes `connection` (open on this object's file, made in `thread`) that
    // thread's connection, as if current() had opened it there, and takes it
    // over. Owner's thread only, after open(). False, and the connection left
    // to the caller, when the file is not open or is another one.
    bool adopt(QThread *thread, std::unique_ptr<DatabaseConnection> &connection);
    QSqlError lastError() const;

private:
    struct ThreadConnection
    {
        DatabaseConnection *connection = nullptr;
        int generation = 0;
        QMetaObject::Connection finished;
    };
    void drop(QHash<QThread *, ThreadConnection>::iterator entry);
    // Registers `connection` as the thread's connection; m_mutex held.
    DatabaseConnection *insert(QThread *thread, std::unique_ptr<DatabaseConnection> connection);

    QObject *m_owner;
    const QString m_name;
    mutable QMutex m_mutex; // guards everything below but m_open
    std::unique_ptr<DatabaseConnection> m_own;
    QHash<QThread *, ThreadConnection> m_threads;
    QString m_filePath;
    int m_generation = 0;
    int m_threadNumber = 0;
    std::atomic<bool> m_open{ false };
};

} // namespace Tamvorin
