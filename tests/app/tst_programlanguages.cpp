#include "TestEnvironment.h"

#include <QProcess>
#include <QTemporaryDir>

// The program started by a user whose system speaks another language (LANG):
// the tool bar, the drawer, the "Connections" page, the quit question and
// a PDF report of the live-data applet show the texts the catalogues of that
// language give them. The program's real window runs in a program of its
// own (tests/app/languagewindow), started here with the locale and a home
// folder of its own; it compares the window and the report (pdftotext) with
// the compiled catalogues. A language whose catalogue is not translated yet
// passes with the English texts; its translations are checked the day they
// arrive.
class tst_ProgramLanguages : public QObject
{
    Q_OBJECT

private slots:
    void windowAndReportSpeakTheLanguageOfTheSystem_data();
    void windowAndReportSpeakTheLanguageOfTheSystem();
};

void tst_ProgramLanguages::windowAndReportSpeakTheLanguageOfTheSystem_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    // A report title in Chinese characters while the Chinese catalogue does
    // not translate it yet: the report's fonts must draw them all the same.
    QTest::addColumn<QString>("standIn");
    QTest::newRow("pl_PL") << QStringLiteral("pl_PL.UTF-8") << QStringLiteral("pl") << QString();
    QTest::newRow("de_DE") << QStringLiteral("de_DE.UTF-8") << QStringLiteral("de") << QString();
    QTest::newRow("ru_RU") << QStringLiteral("ru_RU.UTF-8") << QStringLiteral("ru") << QString();
    QTest::newRow("zh_CN") << QStringLiteral("zh_CN.UTF-8") << QStringLiteral("zh")
                           << QString::fromUtf8("测量协议");
}

void tst_ProgramLanguages::windowAndReportSpeakTheLanguageOfTheSystem()
{
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QFETCH(QString, standIn);
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.path() + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("LANG"), locale);
    env.insert(QStringLiteral("LC_ALL"), locale);
    env.remove(QStringLiteral("LANGUAGE"));

    QStringList arguments = { home.filePath(QStringLiteral("out")), QStringLiteral("--check"), language };
    if (!standIn.isEmpty())
        arguments << QStringLiteral("--stand-in") << standIn;
    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QStringLiteral(TAMVORIN_LANGUAGE_WINDOW), arguments);
    QVERIFY(program.waitForFinished(240000));
    const QString output = QString::fromUtf8(program.readAll());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == 0, qPrintable(output));
    // Every part was looked at (and passed).
    for (const char *part :
         { "ok: tool bar:", "ok: page:", "ok: drawer:", "ok: dialog:", "ok: report:", "ok: report caption:" })
        QVERIFY2(output.contains(QLatin1String(part)), qPrintable(output));
    // The window's font draws the characters of the stand-in text.
    if (!standIn.isEmpty())
        QVERIFY2(output.contains(QLatin1String("ok: window font:")), qPrintable(output));
}

TAMVORIN_TEST_GUILESS_MAIN(tst_ProgramLanguages)
#include "tst_programlanguages.moc"
