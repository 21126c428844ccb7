// A save that is cut off by the death of the process leaves the previous file
// complete: the new content replaces it in one step or not at all.
#include "ReportDataTestFiles.h"
#include "TestEnvironment.h"
#include "xml/XmlLint.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

using namespace ReportDataTest;
using TamvorinTest::XmlLint;

namespace {

const QString Rows = QStringLiteral("//datasource[@id='MeasurementData']/row");

// The letter that every cell of the table starts with; empty when the cells
// are mixed or the table does not have `count` rows.
QString tableLetter(const QString &file, int count)
{
    const QList<QStringList> rows = XmlLint::rows(file, Rows);
    if (rows.size() != count)
        return QString();
    const QString letter = rows.first().value(0).left(1);
    for (const QStringList &row : rows) {
        if (row.size() != 7)
            return QString();
        for (const QString &cell : row) {
            if (!cell.startsWith(letter))
                return QString();
        }
    }
    return letter;
}

// Waits until the writer has reported `saves` saves; false when it ended.
bool waitForSaves(QProcess &writer, int saves)
{
    int seen = 0;
    while (seen < saves) {
        if (!writer.canReadLine() && !writer.waitForReadyRead(30000))
            return false;
        while (writer.canReadLine()) {
            if (writer.readLine().startsWith("saved"))
                ++seen;
        }
    }
    return true;
}

} // namespace

class tst_ReportDataCrash : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString file() const { return m_dir.filePath(QStringLiteral("report.xml")); }

private slots:
    void initTestCase() { QVERIFY2(XmlLint::isAvailable(), "xmllint is missing: scripts/setup.sh installs libxml2-utils"); }

    void killedRightBeforeTheReplaceKeepsThePreviousFile()
    {
        QVERIFY(!copyOf(DataTemplateResource, file()).isEmpty());
        const QByteArray before = readAll(file());
        QProcess writer;
        writer.start(QStringLiteral(TAMVORIN_REPORT_DATA_CRASH_WRITER), { file(), QStringLiteral("200"),
                                                                          QStringLiteral("interrupt") });
        QVERIFY(writer.waitForFinished(30000));
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
        // It died with the new content written, before it took the file's place.
        QCOMPARE(writer.readAllStandardOutput(), QByteArray("replacing\n"));
        QCOMPARE(readAll(file()), before);
        QCOMPARE(XmlLint::problems(file()), QString());
    }

    void killedAtAnyMomentLeavesACompleteFile()
    {
        QVERIFY(!copyOf(DataTemplateResource, file()).isEmpty());
        constexpr int RowCount = 3000;
        for (int round = 0; round < 8; ++round) {
            QProcess writer;
            writer.start(QStringLiteral(TAMVORIN_REPORT_DATA_CRASH_WRITER), { file(), QString::number(RowCount) });
            QVERIFY(writer.waitForStarted());
            // After the first complete save (round 0) or at once, then some
            // milliseconds into the following saves.
            QVERIFY(waitForSaves(writer, round == 0 ? 1 : int(QRandomGenerator::global()->bounded(2))));
            QTest::qWait(int(QRandomGenerator::global()->bounded(60)));
            writer.kill();
            QVERIFY(writer.waitForFinished(30000));

            QCOMPARE(XmlLint::problems(file()), QString());
            const QString letter = tableLetter(file(), RowCount);
            QVERIFY2(!letter.isEmpty(), qPrintable(QStringLiteral("round %1: the table is not complete").arg(round)));
        }
    }
};

TAMVORIN_TEST_GUILESS_MAIN(tst_ReportDataCrash)
#include "tst_reportdatacrash.moc"
