// A process that dies while it saves leaves a database that opens with every
// row it had committed: the journal stays on disk and is rolled back.
#include "DatabaseTestSupport.h"
#include "TestEnvironment.h"

#include "core/database/DataBaseController.h"
#include "core/measurement/ContactType.h"

#include <QProcess>
#include <QTemporaryDir>

using namespace Tamvorin;
using DatabaseTest::value;

class DatabaseCrashTest : public QObject
{
    Q_OBJECT

private slots:
    void aKilledWriterLeavesEveryCommittedRow_data()
    {
        // Each transaction of the writer rewrites the measurements of the
        // one before, then saves 40 customers with a 128 KiB measurement
        // each; its page cache (2 MiB) spills into the file long before the
        // commit, so the file holds pages of unfinished work when it dies.
        QTest::addColumn<int>("commits");
        QTest::addColumn<int>("savesAfter");
        QTest::newRow("in the first transaction") << 0 << 36;
        QTest::newRow("late after 1 commit") << 1 << 38;
        QTest::newRow("early after 2 commits") << 2 << 3;
        QTest::newRow("late after 3 commits") << 3 << 33;
    }

    void aKilledWriterLeavesEveryCommittedRow()
    {
        QFETCH(int, commits);
        QFETCH(int, savesAfter);
        QTemporaryDir dir;
        const QString file = dir.path() + QStringLiteral("/Tamvorin.db");

        QProcess writer;
        writer.start(QStringLiteral(TAMVORIN_CRASH_WRITER), { file });
        QVERIFY(writer.waitForStarted());
        int committed = 0;
        int saved = 0;
        int lastCommitted = 0;
        while (committed < commits || saved < savesAfter) {
            QVERIFY2(writer.canReadLine() || writer.waitForReadyRead(60000), "the writer stopped reporting");
            const QByteArray line = writer.readLine().trimmed();
            if (line.startsWith("committed ")) {
                lastCommitted = line.mid(10).toInt();
                ++committed;
                saved = 0;
            } else if (line.startsWith("saved ")) {
                ++saved;
            } else if (!line.isEmpty()) {
                QFAIL(line.constData());
            }
        }
        // SIGKILL in the middle of a transaction: nothing gets to finish it.
        writer.kill();
        QVERIFY(writer.waitForFinished(30000));
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
        QCOMPARE(lastCommitted, 40 * commits);

        QCOMPARE(value(file, QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
        // Exactly the committed transactions, whole, with their blobs.
        QCOMPARE(value(file, QStringLiteral("SELECT count(*) || '|' || ifnull(max(customerKey), 0) FROM customers")),
                 QStringLiteral("%1|%1").arg(lastCommitted));
        QCOMPARE(value(file, QStringLiteral("SELECT count(*) FROM measurements WHERE length(measDATA1) = 131072")),
                 QString::number(lastCommitted));

        DataBaseController db;
        QVERIFY(db.openDatabase(file));
        ContactType next;
        QCOMPARE(db.saveCustomer(&next, false), lastCommitted + 1);
    }
};

TAMVORIN_TEST_GUILESS_MAIN(DatabaseCrashTest)
#include "tst_databasecrash.moc"
