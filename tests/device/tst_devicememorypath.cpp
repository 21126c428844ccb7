/*
 * Checks that paths taken from instrument files cannot leave the memory folder.
 * relativePathProblem() and isConfinedRelativePath() judge the text alone, resolve() joins it to a
 * real folder and also looks at symbolic links, and resolveMeasurementFile() applies the rule to a
 * block directory and a file name separately. A refusal shows as an empty result, with a reason in
 * the optional error string. Tests that need real folders build them in their own QTemporaryDir,
 * so they do not depend on each other.
 */
#include "TestEnvironment.h"

#include "core/device/memory/DeviceMemoryPath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Tamvorin;

class TestDeviceMemoryPath : public QObject
{
    Q_OBJECT
private slots:
    void relativePathsFromInstrumentFiles_data();
    void relativePathsFromInstrumentFiles();
    void resolvedPathsStayInTheMemoryFolder_data();
    void resolvedPathsStayInTheMemoryFolder();
    void symbolicLinkLeadingOutIsRefused();
    void measurementFileNeedsBothPartsConfined();
};

void TestDeviceMemoryPath::relativePathsFromInstrumentFiles_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("block folder") << QStringLiteral("B0001") << true;
    QTest::newRow("nested folder") << QStringLiteral("ARCHIV/2023/B0003") << true;
    QTest::newRow("backslash separators") << QStringLiteral("ARCHIV\\B0003") << true;
    QTest::newRow("leading dot") << QStringLiteral("./B0001") << true;
    // Two dots count as "parent" only when they are a whole path component.
    QTest::newRow("dots inside a name") << QStringLiteral("B..1") << true;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("blanks") << QStringLiteral("  ") << false;
    QTest::newRow("the folder itself") << QStringLiteral(".") << false;
    // Cleans to ".", which is the memory folder itself and not something below it.
    QTest::newRow("the folder itself, spelled long") << QStringLiteral("././/") << false;
    QTest::newRow("parent") << QStringLiteral("..") << false;
    QTest::newRow("up and out") << QStringLiteral("../outside") << false;
    // One step down and two up leaves "../outside", so looking at the first component is not
    // enough.
    QTest::newRow("down, then further up") << QStringLiteral("B0001/../../outside") << false;
    // Never leaves the folder but ends at the folder itself, which is refused like ".".
    QTest::newRow("down and back") << QStringLiteral("B0001/..") << false;
    QTest::newRow("up with backslashes") << QStringLiteral("..\\..\\Windows") << false;
    QTest::newRow("absolute") << QStringLiteral("/etc") << false;
    QTest::newRow("UNC") << QStringLiteral("\\\\server\\share") << false;
    QTest::newRow("drive") << QStringLiteral("C:/Users") << false;
    // On Windows this is relative to the current folder of drive C, not to the memory folder. The
    // rows have no platform condition, so drive paths are refused on other systems too.
    QTest::newRow("drive-relative") << QStringLiteral("C:Users") << false;
    // The explicit length of 11 keeps the NUL and what follows it; without it the string would end
    // after "B0001", which the first row accepts.
    QTest::newRow("NUL") << QString::fromLatin1("B0001\0/../x", 11) << false;
}

void TestDeviceMemoryPath::relativePathsFromInstrumentFiles()
{
    QFETCH(QString, path);
    QFETCH(bool, accepted);
    const QString problem = DeviceMemoryPath::relativePathProblem(path);
    // An empty problem text means accepted, and both functions must give the same verdict.
    QCOMPARE(problem.isEmpty(), accepted);
    QCOMPARE(DeviceMemoryPath::isConfinedRelativePath(path), accepted);
}

void TestDeviceMemoryPath::resolvedPathsStayInTheMemoryFolder_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QString>("expected"); // below the memory folder; empty: refused
    QTest::newRow("existing block") << QStringLiteral("B0001") << QStringLiteral("B0001");
    // Neither NEW nor B9 exists in the test folder, so resolving must not require that the target
    // is already there.
    QTest::newRow("block still to be made") << QStringLiteral("NEW/B9") << QStringLiteral("NEW/B9");
    QTest::newRow("cleaned") << QStringLiteral("./B0001//M1.TXT") << QStringLiteral("B0001/M1.TXT");
    QTest::newRow("backslashes") << QStringLiteral("B0001\\M1.TXT") << QStringLiteral("B0001/M1.TXT");
    QTest::newRow("up and out") << QStringLiteral("../outside") << QString();
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("absolute") << QStringLiteral("/etc/passwd") << QString();
}

void TestDeviceMemoryPath::resolvedPathsStayInTheMemoryFolder()
{
    QFETCH(QString, relative);
    QFETCH(QString, expected);
    QTemporaryDir temp;
    // The memory folder lies one level below the temporary one, so "../outside" still points into
    // the temporary folder.
    QVERIFY(QDir(temp.path()).mkpath(QStringLiteral("memory/B0001")));
    const QString memory = temp.path() + QStringLiteral("/memory");
    QString error;
    const QString resolved = DeviceMemoryPath::resolve(memory, relative, &error);
    if (expected.isEmpty()) {
        QVERIFY(resolved.isEmpty());
        QVERIFY(!error.isEmpty());
    } else {
        // The result starts with the memory path exactly as it was passed in; only the relative
        // part is cleaned.
        QCOMPARE(resolved, memory + QLatin1Char('/') + expected);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }
}

void TestDeviceMemoryPath::symbolicLinkLeadingOutIsRefused()
{
    QTemporaryDir temp;
    QDir dir(temp.path());
    QVERIFY(dir.mkpath(QStringLiteral("memory/B0001")));
    QVERIFY(dir.mkpath(QStringLiteral("elsewhere")));
    const QString memory = temp.path() + QStringLiteral("/memory");
    // QFile::link() takes the target first and the name of the link second.
    QVERIFY(QFile::link(temp.path() + QStringLiteral("/elsewhere"), memory + QStringLiteral("/LINKED")));
    QVERIFY(QFile::link(memory, memory + QStringLiteral("/SELF")));
    // For this link resolve() returns the path through ALIAS, not the path of the B0001 folder
    // behind it.
    QVERIFY(QFile::link(memory + QStringLiteral("/B0001"), memory + QStringLiteral("/ALIAS")));

    QString error;
    QVERIFY(DeviceMemoryPath::resolve(memory, QStringLiteral("LINKED"), &error).isEmpty());
    QVERIFY(!error.isEmpty());
    // file.txt does not exist, so the link has to be noticed in the parent folder; checking only
    // an existing final target would miss it.
    QVERIFY(DeviceMemoryPath::resolve(memory, QStringLiteral("LINKED/file.txt")).isEmpty());
    // A link to the memory folder itself would make "remove block" remove everything.
    QVERIFY(DeviceMemoryPath::resolve(memory, QStringLiteral("SELF")).isEmpty());
    // A link that stays inside is fine.
    QCOMPARE(DeviceMemoryPath::resolve(memory, QStringLiteral("ALIAS")), memory + QStringLiteral("/ALIAS"));
}

void TestDeviceMemoryPath::measurementFileNeedsBothPartsConfined()
{
    QTemporaryDir temp;
    QVERIFY(QDir(temp.path()).mkpath(QStringLiteral("B0001")));
    // Both parts pass on their own here. In the next case the sum would be B0001/M1.TXT, the same
    // file, yet the ".." in the file name is enough for a refusal.
    QCOMPARE(DeviceMemoryPath::resolveMeasurementFile(temp.path(), QStringLiteral("B0001"), QStringLiteral("M1.TXT")),
             temp.path() + QStringLiteral("/B0001/M1.TXT"));
    // Each part on its own must be confined, even when the sum would land inside.
    QVERIFY(DeviceMemoryPath::resolveMeasurementFile(temp.path(), QStringLiteral("B0001/X"),
                                                     QStringLiteral("../M1.TXT")).isEmpty());
    // With an empty directory the file would sit directly in the memory folder, and with an empty
    // name the result would be the block folder instead of a file.
    QVERIFY(DeviceMemoryPath::resolveMeasurementFile(temp.path(), QString(), QStringLiteral("M1.TXT")).isEmpty());
    QVERIFY(DeviceMemoryPath::resolveMeasurementFile(temp.path(), QStringLiteral("B0001"), QString()).isEmpty());
}

TAMVORIN_TEST_GUILESS_MAIN(TestDeviceMemoryPath)
#include "tst_devicememorypath.moc"
