/*
 * Gives the database tests their files and reads them back through one sqlite3 process per call.
 * value and applyScript go through sqlite, and createFromScript through applyScript, so success is
 * judged in one place. copyShippedDatabase needs no process and only copies a Qt resource.
 */
#include "DatabaseTestSupport.h"

#include "TestEnvironment.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace DatabaseTest {

QStringList sqlite(const QString &databaseFile, const QString &sql, bool *ok)
{
    // Like the program's own connections, the shell waits for a lock another
    // connection holds (the program may still be writing on one of its
    // threads) instead of failing at once with "database is locked".
    QProcess process;
    process.start(QStringLiteral("sqlite3"), { QStringLiteral("-batch"), QStringLiteral("-bail"),
                                               QStringLiteral("-noheader"), QStringLiteral("-cmd"),
                                               QStringLiteral(".timeout 10000"), databaseFile, sql });
    // Longer than the 10 second lock timeout, so a lock that stays held ends in sqlite3's own
    // error message.
    const bool finished = process.waitForFinished(30000);
    const QString errors = QString::fromUtf8(process.readAllStandardError());
    // Text on stderr counts as failure even when the exit code is 0.
    const bool success = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0
                         && errors.isEmpty();
    if (!success)
        qWarning("sqlite3 failed on %s: %s", qPrintable(sql), qPrintable(errors));
    if (ok)
        *ok = success;
    QString out = QString::fromUtf8(process.readAllStandardOutput());
    if (out.endsWith(QLatin1Char('\n')))
        out.chop(1);
    return out.isEmpty() ? QStringList() : out.split(QLatin1Char('\n'));
}

QString value(const QString &databaseFile, const QString &sql)
{
    bool ok = false;
    const QStringList lines = sqlite(databaseFile, sql, &ok);
    if (!ok)
        return QStringLiteral("<error>");
    return lines.isEmpty() ? QString() : lines.first();
}

bool createFromScript(const QString &databaseFile, const QString &scriptFixture)
{
    QFile::remove(databaseFile);
    return applyScript(databaseFile, scriptFixture);
}

bool applyScript(const QString &databaseFile, const QString &scriptFixture)
{
    bool ok = false;
    sqlite(databaseFile, QStringLiteral(".read ") + TamvorinTest::fixturePath(scriptFixture), &ok);
    return ok;
}

bool copyShippedDatabase(const QString &target)
{
    // QFile::copy does not overwrite an existing target.
    QFile::remove(target);
    if (!QFile::copy(QStringLiteral(":/core/database/db/Tamvorin.db"), target))
        return false;
    // A file copied out of the Qt resources is read-only at first.
    return QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace DatabaseTest
