/*
 * Copies the database file out, backs it up and puts another file in its place. Exports and the
 * backup share copyReplacing, which leaves an existing target as it was unless the whole copy
 * succeeds. A restore first copies the chosen file to a temporary one and checks that, then writes
 * the backup, closes the database, swaps the files and opens the database again. Functions that
 * can fail return false and put a translated text into the error string if the caller passed one.
 */
#include "DatabaseFileTransfer.h"

#include "core/database/DataBaseController.h"
#include "core/database/DatabaseFileUpgrade.h"
#include "core/database/FileHelper.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUrl>
#include "core/database/SaveFileCommit.h"


using Tamvorin::DataBaseController;
using Tamvorin::DatabaseFileUpgrade;
using Tamvorin::FileHelper;

namespace TamvorinUi {

namespace {

// Returns false in each case, so a caller can report and leave in one statement; error may be
// null.
bool fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

const QFile::Permissions ownerReadWrite = QFile::ReadOwner | QFile::WriteOwner;

// A read-only connection of its own, removed again at the end.
class ReadOnlyConnection
{
public:
    explicit ReadOnlyConnection(const QString &filePath)
    {
        static QAtomicInt counter;
        // The number keeps names apart, as addDatabase() would replace an existing connection of
        // the same name.
        m_name = QStringLiteral("tamvorin_restoreCheck_") + QString::number(counter.fetchAndAddRelaxed(1));
        m_database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        m_database.setDatabaseName(filePath);
        m_database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    }
    ~ReadOnlyConnection()
    {
        m_database.close();
        // removeDatabase() expects no handle to the connection to be left, so the member is
        // emptied first. A QSqlQuery on this connection has to be gone by then too, which holds
        // when it is declared after this object.
        m_database = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
    }
    ReadOnlyConnection(const ReadOnlyConnection &) = delete;
    ReadOnlyConnection &operator=(const ReadOnlyConnection &) = delete;

    QSqlDatabase &database() { return m_database; }

private:
    QString m_name;
    QSqlDatabase m_database;
};

} // namespace

QString DatabaseFileTransfer::databaseFile()
{
    return FileHelper::databasePath() + QStringLiteral("/Tamvorin.db");
}

QString DatabaseFileTransfer::backupFile()
{
    return FileHelper::databasePath() + QStringLiteral("/TamvorinBackup.db");
}

QString DatabaseFileTransfer::restoreTempFile()
{
    return FileHelper::databasePath() + QStringLiteral("/TamvorinTemp.db");
}

QString DatabaseFileTransfer::importTemplateFile()
{
    return FileHelper::databasePath() + QStringLiteral("/TamvorinDbImport_Template.csv");
}

QString DatabaseFileTransfer::localFileOf(const QString &fileUrl)
{
    // A text without the file scheme gives an empty path, which the callers report as a missing
    // file or target. A path such as "/file/sdcard/a.csv" loses its first five characters and
    // becomes "/sdcard/a.csv".
    QString local = QUrl(fileUrl).toLocalFile();
    if (local.startsWith(QLatin1String("/file/sdcard")))
        local.remove(0, 5);
    return local;
}

bool DatabaseFileTransfer::copyReplacing(const QString &source, const QString &target, QString *error)
{
    if (target.isEmpty())
        return fail(error, QCoreApplication::translate("TamvorinUi::DbActionsPage", "No target file was chosen."));
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return fail(error,
                    QCoreApplication::translate("TamvorinUi::DbActionsPage", "%1 cannot be read.")
                        .arg(QFileInfo(source).fileName()));

    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return fail(error,
                    QCoreApplication::translate("TamvorinUi::DbActionsPage", "%1 cannot be written.").arg(target));
    QByteArray chunk;
    QString failure; // why the target could not be written, a full disk among others
    // Copies in pieces of 1 MiB, so a large database is not held in memory at once: 2.5 MiB take
    // two full pieces and a half one, and the next, empty read ends the loop.
    while (!(chunk = in.read(1 << 20)).isEmpty()) {
        if (out.write(chunk) != chunk.size()) {
            failure = Tamvorin::fileWriteFailure(out);
            out.cancelWriting();
            break;
        }
    }
    // An empty piece also comes back when reading fails, so the end of the loop alone does not
    // prove that the whole source was copied.
    if (in.error() != QFileDevice::NoError)
        out.cancelWriting();
    // After cancelWriting() a QSaveFile does not replace its target. The commit may fill in a
    // reason only if the loop has found none, so the first cause is the one reported.
    if (!Tamvorin::commitSaveFile(out, failure.isEmpty() ? &failure : nullptr)) {
        return fail(error, failure.isEmpty()
                               ? QCoreApplication::translate("TamvorinUi::DbActionsPage", "%1 cannot be written.")
                                         .arg(target)
                               : QCoreApplication::translate("TamvorinUi::DbActionsPage", "%1 cannot be written: %2.")
                                         .arg(target, failure));
    }
    return true;
}

bool DatabaseFileTransfer::exportDatabase(const QString &target, QString *error)
{
    return copyReplacing(databaseFile(), target, error);
}

bool DatabaseFileTransfer::exportImportTemplate(const QString &target, QString *error)
{
    if (!copyReplacing(importTemplateFile(), target, error))
        return false;
    // Adds the owner's read and write rights to those the file has, so that the user can fill in
    // the template.
    QFile::setPermissions(target, QFile::permissions(target) | ownerReadWrite);
    return true;
}

bool DatabaseFileTransfer::writeBackup(QString *error)
{
    // With no database yet there is nothing to back up, and the import may go on.
    if (!QFileInfo(databaseFile()).isFile())
        return true;
    QString reason;
    if (copyReplacing(databaseFile(), backupFile(), &reason))
        return true;
    return fail(error,
                QCoreApplication::translate("TamvorinUi::DbActionsPage",
                                            "The backup of the current database could not be written. Nothing was "
                                            "imported.")
                    + QLatin1Char(' ') + reason);
}

bool DatabaseFileTransfer::isProgramDatabase(const QString &filePath, QString *error)
{
    const QString refused =
        QCoreApplication::translate("TamvorinUi::DbActionsPage", "%1 is not a database of this program.")
            .arg(QFileInfo(filePath).fileName());
    if (!QFileInfo(filePath).isFile())
        return fail(error,
                    QCoreApplication::translate("TamvorinUi::DbActionsPage", "The database file cannot be found."));

    // Opened read-only, so the check cannot change the file. The connection is closed and removed
    // on every return below, after the query that uses it.
    ReadOnlyConnection connection(filePath);
    if (!connection.database().open())
        return fail(error, refused);
    QSqlQuery query(connection.database());
    // A damaged file must not replace a sound one.
    if (!query.exec(QStringLiteral("PRAGMA quick_check")) || !query.next()
        || query.value(0).toString() != QLatin1String("ok"))
        return fail(error, refused);

    QSet<QString> tables;
    if (!query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")))
        return fail(error, refused);
    while (query.next())
        tables.insert(query.value(0).toString());
    // Older versions of the schema lack later tables; the upgrade adds them.
    static const QStringList required{ QStringLiteral("appSettings"),  QStringLiteral("customers"),
                                       QStringLiteral("measlocation"), QStringLiteral("contacts"),
                                       QStringLiteral("inspection"),   QStringLiteral("measurements") };
    for (const QString &table : required) {
        if (!tables.contains(table))
            return fail(error, refused);
    }
    // A missing row, or a version that is empty or not a number, counts as 0 and is refused.
    if (!query.exec(QStringLiteral("SELECT dbVersion FROM appSettings ORDER BY rowid LIMIT 1")) || !query.next()
        || query.value(0).toInt() < 1)
        return fail(error, refused);
    // A file of the program's own version (or a newer one) is used as it is, so
    // it must hold every table and column the program reads and writes; an
    // older one is upgraded to them when it is opened.
    if (query.value(0).toInt() >= DatabaseFileUpgrade::shippedVersion()) {
        // If the shipped version were 5, a file of version 4 would pass without this test, while
        // one of version 5 or 6 would be refused for a single missing column, which the message
        // then names.
        const QStringList gaps = DatabaseFileUpgrade::schemaGaps(connection.database());
        if (!gaps.isEmpty()) {
            return fail(error, QCoreApplication::translate("TamvorinUi::DbActionsPage",
                                                           "%1 is not a database of this program: it lacks %2.")
                                   .arg(QFileInfo(filePath).fileName(), gaps.join(QStringLiteral(", "))));
        }
    }
    return true;
}

bool DatabaseFileTransfer::importDatabase(const QString &source, DataBaseController *database, QString *error)
{
    if (!database)
        return fail(error, QCoreApplication::translate("TamvorinUi::DbActionsPage", "The database is not available."));
    if (source.isEmpty() || !QFileInfo(source).isFile())
        return fail(error,
                    QCoreApplication::translate("TamvorinUi::DbActionsPage", "The database file cannot be found."));

    // The check runs on the copy that is going to replace the database, so
    // the user's file is never opened and exactly the checked bytes go in.
    const QString temp = restoreTempFile();
    // QFile::copy() does not overwrite, so a copy left by an interrupted restore would make this
    // one fail.
    FileHelper::removeDatabaseFile(temp);
    if (!QFile::copy(source, temp)) {
        FileHelper::removeDatabaseFile(temp);
        return fail(error,
                    QCoreApplication::translate("TamvorinUi::DbActionsPage", "%1 cannot be read.")
                        .arg(QFileInfo(source).fileName()));
    }
    // The copy takes over the source's permissions. From a read-only source it would become a
    // database that cannot be written.
    QFile::setPermissions(temp, QFile::permissions(temp) | ownerReadWrite);
    if (!isProgramDatabase(temp, error)) {
        // The message names the user's file, not the copy that was checked.
        if (error)
            error->replace(QFileInfo(temp).fileName(), QFileInfo(source).fileName());
        FileHelper::removeDatabaseFile(temp);
        return false;
    }

    // The backup is written only now: the source may be the backup itself.
    if (!writeBackup(error)) {
        FileHelper::removeDatabaseFile(temp);
        return false;
    }

    const QString target = databaseFile();
    // Up to here a failure leaves the open database untouched. From here on the code must reach
    // openDatabase() below, so the failures that follow set the error text without returning.
    database->closeDatabase();
    bool replaced = false;
    // A journal left beside the closed file belongs to a write of another
    // program; it would be played back into the restored file.
    if (QFile::exists(target + QStringLiteral("-journal")))
        fail(error,
             QCoreApplication::translate("TamvorinUi::DbActionsPage",
                                         "The current database is in use by another program."));
    else if (!FileHelper::replaceFile(temp, target))
        fail(error,
             QCoreApplication::translate("TamvorinUi::DbActionsPage", "The current database could not be replaced."));
    else
        replaced = true;
    // Needed when the swap did not take place, as the checked copy is then still there.
    FileHelper::removeDatabaseFile(temp);

    // Opens whichever file is in place now: the restored one, or the former one if it was not
    // replaced, so that the program can go on working. In the second case the error text set above
    // stays and false is returned even though the database is open again.
    const bool opened = database->openDatabase(target);
    if (replaced && !opened)
        return fail(
            error,
            QCoreApplication::translate("TamvorinUi::DbActionsPage", "The restored database could not be opened."));
    return replaced;
}

} // namespace TamvorinUi
