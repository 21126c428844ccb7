/*
 * Checks that files with certain names beside the executable switch on the service mode and the
 * admin mode of the controller, whatever they contain. Each test places its files first, then
 * creates a controller and asks it for its modes; cleanup() deletes the files so that the next row
 * starts without them.
 */
#include "TestEnvironment.h"

#include "app/TamvorinLinkController.h"

#include <QFile>
#include <QSignalSpy>

using TamvorinApplication::TamvorinLinkController;

// Runs from a folder of its own (see CMakeLists.txt): the marker files it
// places beside the executable must not reach other tests.
class tst_MarkerFiles : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void markerFilesSwitchTheModes_data();
    void markerFilesSwitchTheModes();
    void markerContentIsNotRead();

private:
    static QString marker(const QString &name) { return QCoreApplication::applicationDirPath() + QLatin1Char('/') + name; }
    // Creates the file or empties an existing one; the content is on disk once the QFile goes out
    // of scope.
    static void place(const QString &name, const QByteArray &content = QByteArray())
    {
        QFile file(marker(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
};

void tst_MarkerFiles::cleanup()
{
    QFile::remove(marker(TamvorinLinkController::ServiceMarkerFile));
    QFile::remove(marker(TamvorinLinkController::AdminMarkerFile));
    // The lower-case file comes from the last data row and has no constant, so it is named here
    // directly. Removing a file that is not there merely returns false.
    QFile::remove(marker(QStringLiteral("service.bin")));
}

void tst_MarkerFiles::markerFilesSwitchTheModes_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("serviceMode");
    QTest::addColumn<bool>("adminMode");
    QTest::newRow("none") << QStringList{} << false << false;
    // The names are spelled out instead of taken from the constants, so a changed constant makes
    // these rows fail.
    QTest::newRow("service") << QStringList{ "SERVICE.BIN" } << true << false;
    QTest::newRow("admin") << QStringList{ "ADMIN.BIN" } << false << true;
    QTest::newRow("both") << QStringList{ "SERVICE.BIN", "ADMIN.BIN" } << true << true;
    // The names are exact: Linux file names differ by case.
    QTest::newRow("lower-case name") << QStringList{ "service.bin" } << false << false;
}

void tst_MarkerFiles::markerFilesSwitchTheModes()
{
    QFETCH(QStringList, files);
    QFETCH(bool, serviceMode);
    QFETCH(bool, adminMode);
    for (const QString &file : files)
        place(file);
    TamvorinLinkController c(qApp, nullptr);
    QCOMPARE(c.serviceMode(), serviceMode);
    QCOMPARE(c.adminMode(), adminMode);
    // The admin marker sets adminMode() but leaves the type at 0, in the row with both files as
    // well.
    QCOMPARE(c.adminModeType(), 0);
}

void tst_MarkerFiles::markerContentIsNotRead()
{
    // The other test places empty files; this one shows that even the word "false" inside does not
    // switch the mode off.
    place(TamvorinLinkController::AdminMarkerFile, QByteArrayLiteral("false\n"));
    TamvorinLinkController c(qApp, nullptr);
    QVERIFY(c.adminMode());
}

TAMVORIN_TEST_GUI_MAIN(tst_MarkerFiles)
#include "tst_markerfiles.moc"
