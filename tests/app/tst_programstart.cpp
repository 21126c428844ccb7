#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

// Starts the program itself, as a user would, on the offscreen platform with
// a home folder of its own.
class tst_ProgramStart : public QObject
{
    Q_OBJECT

private slots:
    void versionNamesTheProgram();
    void textOptionsNeedNoDisplay_data();
    void textOptionsNeedNoDisplay();
    void startsShowsItsWindowAndQuitsCleanly_data();
    void startsShowsItsWindowAndQuitsCleanly();
    void unknownDatabaseUseEndsWithAMessage();
    void softwareRendererWhereNoOpenGlIsAvailable_data();
    void softwareRendererWhereNoOpenGlIsAvailable();
    void chartLibrariesAreNotLoadedBeforeMain_data();
    void chartLibrariesAreNotLoadedBeforeMain();
    void chartItemLibraryFindsItsSymbolsInTheProgram();

private:
    static QProcessEnvironment environment(const QString &home);
    static void runToFirstFrame(const QProcessEnvironment &env, const QStringList &arguments, QByteArray *errors);
};

QProcessEnvironment tst_ProgramStart::environment(const QString &home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.remove(QStringLiteral("TAMVORIN_QUIT_AFTER_LOAD"));
    return env;
}

// Runs the program to its first frame: it must quit with 0, say "first
// frame" and give no QML warning. *errors gets its standard error.
void tst_ProgramStart::runToFirstFrame(const QProcessEnvironment &env, const QStringList &arguments,
                                       QByteArray *errors)
{
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(TAMVORIN_PROGRAM), arguments);
    QVERIFY(program.waitForFinished(60000));
    *errors = program.readAllStandardError();
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == 0, errors->constData());
    QVERIFY2(program.readAllStandardOutput().contains("first frame"), errors->constData());
    QVERIFY2(!errors->contains("qrc:/"), errors->constData()); // no QML warnings
}

void tst_ProgramStart::versionNamesTheProgram()
{
    QTemporaryDir home;
    QProcess program;
    program.setProcessEnvironment(environment(home.path()));
    program.start(QStringLiteral(TAMVORIN_PROGRAM), { QStringLiteral("--version") });
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(program.readAllStandardOutput().trimmed(), QByteArray("Tamvorin link 2.4.0.6"));
}

void tst_ProgramStart::textOptionsNeedNoDisplay_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("--version") << QStringLiteral("--version") << QByteArray("Tamvorin link 2.4.0.6");
    QTest::newRow("-v") << QStringLiteral("-v") << QByteArray("Tamvorin link 2.4.0.6");
    QTest::newRow("--help") << QStringLiteral("--help") << QByteArray("--demo");
    QTest::newRow("-h") << QStringLiteral("-h") << QByteArray("--quit-after-load");
}

// A terminal without a display (a server, ssh) still answers help and version,
// each ending with a line break.
void tst_ProgramStart::textOptionsNeedNoDisplay()
{
    QFETCH(QString, option);
    QFETCH(QByteArray, expected);
    QTemporaryDir home;
    QProcessEnvironment env = environment(home.path());
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(TAMVORIN_PROGRAM), {option});
    QVERIFY(program.waitForFinished(30000));
    const QByteArray output = program.readAllStandardOutput();
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == 0, program.readAllStandardError().constData());
    QVERIFY2(output.contains(expected), output.constData());
    QVERIFY(output.endsWith('\n'));
}

void tst_ProgramStart::startsShowsItsWindowAndQuitsCleanly_data()
{
    QTest::addColumn<bool>("byEnvironment");
    QTest::addColumn<bool>("demo");
    QTest::addColumn<QStringList>("more");
    QTest::newRow("--quit-after-load") << false << false << QStringList();
    QTest::newRow("TAMVORIN_QUIT_AFTER_LOAD=1") << true << false << QStringList();
    QTest::newRow("--demo") << false << true << QStringList();
    QTest::newRow("--library-view") << false << true
                                    << QStringList{ "--library-view", "--db-usage-mode", "1" };
}

void tst_ProgramStart::startsShowsItsWindowAndQuitsCleanly()
{
    QFETCH(bool, byEnvironment);
    QFETCH(bool, demo);
    QFETCH(QStringList, more);
    QTemporaryDir home;
    QProcessEnvironment env = environment(home.path());
    QStringList arguments;
    if (byEnvironment)
        env.insert(QStringLiteral("TAMVORIN_QUIT_AFTER_LOAD"), QStringLiteral("1"));
    else
        arguments << QStringLiteral("--quit-after-load");
    if (demo)
        arguments << QStringLiteral("--demo");
    arguments << more;

    QByteArray errors;
    runToFirstFrame(env, arguments, &errors);
    if (QTest::currentTestFailed())
        return;

    // Organisation and application name place the settings and the data.
    const QString settingsFile = home.path() + QStringLiteral("/.config/Quelvaris GmbH/Tamvorin link.conf");
    QVERIFY2(QFile::exists(settingsFile), qPrintable(settingsFile));
    QSettings settings(settingsFile, QSettings::IniFormat);
    // The first start opens at the window's minimum, not at the 640 x 480
    // below it: 960 x 540 cut to the offscreen platform's 800 x 600 screen
    // less the frame.
    QCOMPARE(settings.value(QStringLiteral("TamvorinLink/size")).toSize(), QSize(800 - 16, 540));
    QCOMPARE(settings.value(QStringLiteral("TamvorinLink/position")).toPoint(), QPoint(200, 200));
    // Without --demo a first start leaves the Demo transport off.
    QCOMPARE(settings.value(QStringLiteral("ConnectionControl/ConnectionDemo")).toBool(), demo);
    QVERIFY(QFile::exists(home.path() + QStringLiteral("/.local/share/Quelvaris GmbH/Tamvorin link/db/Tamvorin.db")));
}

void tst_ProgramStart::unknownDatabaseUseEndsWithAMessage()
{
    QTemporaryDir home;
    QProcess program;
    program.setProcessEnvironment(environment(home.path()));
    program.start(QStringLiteral(TAMVORIN_PROGRAM),
                  { QStringLiteral("--library-view"), QStringLiteral("--db-usage-mode"), QStringLiteral("2") });
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    QVERIFY(program.readAllStandardError().contains("--db-usage-mode takes -1, 0 or 1"));
}

void tst_ProgramStart::softwareRendererWhereNoOpenGlIsAvailable_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<bool>("softwareChosen");
    // The offscreen platform offers no OpenGL: the program checks that on a
    // thread of its own while it starts, and draws with the software renderer.
    QTest::newRow("no back end named") << QString() << true;
    // A back end named in the environment is used as it is, without a check.
    QTest::newRow("QT_QUICK_BACKEND=software") << QStringLiteral("software") << false;
}

void tst_ProgramStart::softwareRendererWhereNoOpenGlIsAvailable()
{
    QFETCH(QString, backend);
    QFETCH(bool, softwareChosen);
    QTemporaryDir home;
    QProcessEnvironment env = environment(home.path());
    env.remove(QStringLiteral("QSG_RHI_BACKEND"));
    if (backend.isEmpty())
        env.remove(QStringLiteral("QT_QUICK_BACKEND"));
    else
        env.insert(QStringLiteral("QT_QUICK_BACKEND"), backend);

    QByteArray errors;
    runToFirstFrame(env, {QStringLiteral("--quit-after-load"), QStringLiteral("--demo")}, &errors);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(errors.contains("No OpenGL available: Qt Quick draws with the software renderer."), softwareChosen);
}

void tst_ProgramStart::chartLibrariesAreNotLoadedBeforeMain_data()
{
    QTest::addColumn<QByteArray>("library");
    QTest::addColumn<bool>("beforeMain");

    // The printouts' chart images: Qt Charts comes with the library beside
    // the program, on the first image.
    QTest::newRow("Qt Charts") << QByteArray("libQt6Charts.so") << false;
    QTest::newRow("Qt OpenGL Widgets") << QByteArray("libQt6OpenGLWidgets.so") << false;
    QTest::newRow("chart image library") << QByteArray("libtamvorin_ui_printoutcharts.so") << false;
    // The chart item: QCustomPlot (with Qt Print Support) comes with the
    // module TamvorinUi.ChartPlot, on the first chart page.
    QTest::newRow("QCustomPlot") << QByteArray("libQCustomPlotQt6.so") << false;
    QTest::newRow("Qt Print Support") << QByteArray("libQt6PrintSupport.so") << false;
    QTest::newRow("chart item library") << QByteArray("libtamvorin_ui_chartplot.so") << false;
    // What the first frame needs is there (the list is complete).
    QTest::newRow("Qt Quick") << QByteArray("libQt6Quick.so") << true;
}

// The libraries the dynamic loader maps before main (as ldd lists them).
void tst_ProgramStart::chartLibrariesAreNotLoadedBeforeMain()
{
    QFETCH(QByteArray, library);
    QFETCH(bool, beforeMain);

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LD_TRACE_LOADED_OBJECTS"), QStringLiteral("1"));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(TAMVORIN_PROGRAM), {});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 0);
    const QByteArray loaded = program.readAllStandardOutput();
    QVERIFY2(loaded.contains("libQt6Core.so"), loaded.constData());
    QCOMPARE(loaded.contains(library), beforeMain);

    const QString beside = QFileInfo(QStringLiteral(TAMVORIN_PROGRAM)).dir().filePath(
        QStringLiteral("libtamvorin_ui_printoutcharts.so"));
    QVERIFY2(QFileInfo::exists(beside), qPrintable(beside));
}

// The chart item's library (module TamvorinUi.ChartPlot) leaves the program's
// classes undefined: the program must hold and export every one of them. The
// dynamic loader binds the library to the program as it would on the first
// chart page, everything at once, and names what it does not find.
void tst_ProgramStart::chartItemLibraryFindsItsSymbolsInTheProgram()
{
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(TAMVORIN_CHART_ITEM_LIBRARY));
    env.insert(QStringLiteral("LD_TRACE_LOADED_OBJECTS"), QStringLiteral("1"));
    env.insert(QStringLiteral("LD_WARN"), QStringLiteral("yes"));
    env.insert(QStringLiteral("LD_BIND_NOW"), QStringLiteral("yes"));
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QStringLiteral(TAMVORIN_PROGRAM), {});
    QVERIFY(program.waitForFinished(30000));
    const QByteArray output = program.readAll();
    QVERIFY2(output.contains("libtamvorin_ui_chartplot.so"), output.constData());
    QVERIFY2(output.contains("libQCustomPlotQt6.so"), output.constData());
    QVERIFY2(!output.contains("undefined symbol"), output.constData());
}

TAMVORIN_TEST_GUILESS_MAIN(tst_ProgramStart)
#include "tst_programstart.moc"
