// The program's share utility: target names, the save path through the
// "where to save" seam (never losing the source or an older file), the
// remembered folder across a restart, and the clipboard.

#include "libraries/TamvorinUi/controller/DesktopShareUtils.h"
#include "libraries/TamvorinUi/controller/RequestIds.h"
#include "libraries/TamvorinUi/controller/SavePathAsker.h"
#include "libraries/TamvorinUi/controller/ShareUtils.h"

#include "tests/support/TestEnvironment.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using Tamvorin::ShareUtils;

namespace {

// Answers with a fixed path (empty: cancelled) and notes what it was offered.
class ScriptedAsker : public Tamvorin::SavePathAsker
{
public:
    // It is read when askSavePath() runs, so a test can change it between two sendFile() calls
    // that share one asker.
    QString answer;
    QString proposedPath;
    QString filter;
    // Lets a test show that the question was really put, and that saving did not simply stop
    // before it.
    int questions = 0;
    QString askSavePath(const QString &proposed, const QString &offeredFilter) override
    {
        ++questions;
        proposedPath = proposed;
        filter = offeredFilter;
        return answer;
    }
};

// True only if the file opened and every byte was accepted. WriteOnly truncates an existing file,
// and the QFile closes on return, so the bytes are on hand for the sendFile() call that follows.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// An unopenable file yields a marker text and not an empty array, so a missing file can't pass for
// an empty one and shows up plainly in a failed comparison.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

class tst_ShareUtils : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void targetNamesFollowTheRule_data();
    void targetNamesFollowTheRule();
    void filterOffersTheSuffixFirst_data();
    void filterOffersTheSuffixFirst();
    void requestIdsKeepTheirValues();
    void savingCopiesToTheChosenPathAndRemembersTheFolder();
    void savingNeverLosesTheSourceOrAnOlderFile_data();
    void savingNeverLosesTheSourceOrAnOlderFile();
    void cancelledDialogChangesNothing();
    void rememberedFolderSurvivesARestartAndFallsBackWhenGone();
    void withoutAnAskerSavingFailsWithAMessage();
    void textGoesToTheClipboard();
};

void tst_ShareUtils::init()
{
    // Qt Test calls init() before each test function and before each data row. Successful saves
    // write Share/lastPath to persistent settings, so without this removal the tests that expect
    // no remembered folder would depend on what ran earlier.
    QSettings().remove(QStringLiteral("Share"));
}

void tst_ShareUtils::targetNamesFollowTheRule_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("mimeType");
    QTest::addColumn<QString>("extension"); // used when mimeType is empty
    QTest::addColumn<QDateTime>("dateTime");
    QTest::addColumn<QString>("expected");

    // The one-digit second makes the stamp 20231231_235905 a check of zero padding as well.
    const QDateTime lastSecond(QDate(2023, 12, 31), QTime(23, 59, 5));
    QTest::newRow("csv by MIME type") << "logged_data" << "text/csv" << "" << lastSecond
                                      << "20231231_235905_logged_data.csv";
    QTest::newRow("pdf by MIME type") << "report" << "application/pdf" << "" << QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))
                                      << "20240305_140709_report.pdf";
    QTest::newRow("xml by MIME type") << "measurement" << "text/xml" << "" << lastSecond
                                      << "20231231_235905_measurement.xml";
    // The suffix can't be had by cutting the MIME type at the slash: that would give vnd.sqlite3,
    // while db is expected.
    QTest::newRow("sqlite is db") << "backup" << "application/vnd.sqlite3" << "" << lastSecond
                                  << "20231231_235905_backup.db";
    QTest::newRow("unknown MIME type is dat") << "x" << "application/x-no-such-type" << "" << lastSecond
                                              << "20231231_235905_x.dat";
    // With no MIME type this row takes the by-extension call, where an empty base becomes "data"
    // and an empty extension becomes "dat".
    QTest::newRow("empty base and extension") << "" << "" << "" << lastSecond << "20231231_235905_data.dat";
    // A default QDateTime is invalid. The stamp then drops out together with its underscore,
    // giving data.dat and not _data.dat.
    QTest::newRow("no date") << "" << "" << "" << QDateTime() << "data.dat";
    // QTime(8, 30) has zero seconds, which must still be written: 083000.
    QTest::newRow("own extension") << "measurement" << "" << "appchim" << QDateTime(QDate(2025, 2, 1), QTime(8, 30))
                                   << "20250201_083000_measurement.appchim";
}

void tst_ShareUtils::targetNamesFollowTheRule()
{
    QFETCH(QString, base);
    QFETCH(QString, mimeType);
    QFETCH(QString, extension);
    QFETCH(QDateTime, dateTime);
    QFETCH(QString, expected);
    ShareUtils share;
    // An empty mimeType column selects the by-extension call, so the extension column has no
    // effect in rows that name a MIME type.
    const QString name = mimeType.isEmpty() ? share.generateTargetFilenameByExtension(base, extension, dateTime)
                                            : share.generateTargetFilenameByMimeType(base, mimeType, dateTime);
    QCOMPARE(name, expected);
}

void tst_ShareUtils::filterOffersTheSuffixFirst_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("filter");
    QTest::newRow("suffix") << "20231231_235905_logged_data.csv" << "*.csv;;*.*";
    QTest::newRow("no dot") << "report" << "*.*";
    // A leading dot marks a hidden file and not a suffix, so the filter must not become *.hidden.
    QTest::newRow("only a leading dot") << ".hidden" << "*.*";
    QTest::newRow("last dot counts") << "a.tar.gz" << "*.gz;;*.*";
}

void tst_ShareUtils::filterOffersTheSuffixFirst()
{
    QFETCH(QString, target);
    QFETCH(QString, filter);
    QCOMPARE(Tamvorin::DesktopShareUtils::filterFor(target), filter);
}

void tst_ShareUtils::requestIdsKeepTheirValues()
{
    // The numbers themselves are pinned, so renumbering the ids fails here even if all code using
    // the names still compiles.
    QCOMPARE(int(Tamvorin::RequestIds::NO_RESPONSE_TEXT), -4);
    QCOMPARE(int(Tamvorin::RequestIds::NO_RESPONSE_DOCX), 0);
    QCOMPARE(int(Tamvorin::RequestIds::SEND_FILE_DOCX), 12);
}

void tst_ShareUtils::savingCopiesToTheChosenPathAndRemembersTheFolder()
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("temp.csv"));
    QVERIFY(writeFile(source, "a;b\n1;2\n"));
    QDir(dir.path()).mkdir(QStringLiteral("out"));
    const QString target = dir.filePath(QStringLiteral("out/chosen.csv"));

    ScriptedAsker asker;
    asker.answer = target;
    ShareUtils share;
    share.setSavePathAsker(&asker);
    // Seeds the folder to be proposed. It differs from the folder chosen later, so the check on
    // getLastPath() below can see the change.
    share.setLastPath(dir.path());
    // The proposal takes its name from here and not from the source, which is called temp.csv.
    share.setTargetFilename(QStringLiteral("20231231_235905_logged_data.csv"));
    QSignalSpy errors(&share, &ShareUtils::shareError);
    share.sendFile(source, QStringLiteral("title"), QStringLiteral("text/csv"), Tamvorin::RequestIds::NO_RESPONSE_TEXT,
                   false);

    // Proposed path is the last folder, the native separator and the target filename.
    QCOMPARE(asker.proposedPath, dir.path() + QDir::separator() + QStringLiteral("20231231_235905_logged_data.csv"));
    QCOMPARE(asker.filter, QStringLiteral("*.csv;;*.*"));
    QCOMPARE(readFile(target), QByteArray("a;b\n1;2\n"));
    // Saving is a copy and not a move: the source must still be there with its bytes unchanged.
    QCOMPARE(readFile(source), QByteArray("a;b\n1;2\n"));
    QCOMPARE(share.lastSavedPath(), target);
    QVERIFY(share.lastError().isEmpty());
    QCOMPARE(errors.count(), 0);
    // The remembered folder is the one holding the chosen file, so it moves from the seeded folder
    // to its subfolder "out".
    QCOMPARE(share.getLastPath(), dir.filePath(QStringLiteral("out")));
    // A separate QSettings object sees the value too, which is what a later ShareUtils instance
    // relies on to find the folder again.
    QCOMPARE(QSettings().value(QStringLiteral("Share/lastPath")).toString(), dir.filePath(QStringLiteral("out")));
    // Hidden files are counted as well, so a temporary copy left beside chosen.csv would make this
    // two.
    QVERIFY(QDir(dir.filePath(QStringLiteral("out"))).entryList(QDir::Files | QDir::Hidden).size() == 1);
}

void tst_ShareUtils::savingNeverLosesTheSourceOrAnOlderFile_data()
{
    // A row carries just a keyword, because the real paths are known only after the test has made
    // its temporary folder.
    QTest::addColumn<QString>("case_");
    QTest::newRow("source chosen as target") << "same";
    QTest::newRow("source chosen through another spelling") << "sameViaDots";
    QTest::newRow("existing target is replaced") << "existing";
    QTest::newRow("unwritable folder keeps the older file") << "unwritable";
    QTest::newRow("folder chosen as target") << "folder";
}

void tst_ShareUtils::savingNeverLosesTheSourceOrAnOlderFile()
{
    QFETCH(QString, case_);
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("source.xml"));
    QVERIFY(writeFile(source, "<new/>"));
    const QString other = dir.filePath(QStringLiteral("other"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("other")));
    const QString older = other + QStringLiteral("/target.xml");
    // The contents differ from the source, so reading a file back tells whether it was replaced.
    // This file is the target in the "existing" row and a bystander that must stay "<old/>" in the
    // others.
    QVERIFY(writeFile(older, "<old/>"));

    ScriptedAsker asker;
    ShareUtils share;
    share.setSavePathAsker(&asker);
    // No save in this test could produce this path, so finding it afterwards proves the folder was
    // left alone. The failing rows also expect no Share/lastPath setting, so setLastPath() by
    // itself must not write one.
    share.setLastPath(QStringLiteral("/remembered"));
    share.setTargetFilename(QStringLiteral("target.xml"));
    QSignalSpy errors(&share, &ShareUtils::shareError);

    QString expectedSource = "<new/>";
    // Stays empty in the failing rows, which skips the check of the target's content below.
    QString expectedTarget;
    bool fails = false;
    if (case_ == QLatin1String("same")) {
        // Opening the target for writing would truncate the source before it is read if both are
        // the same file. Choosing the source must count as a success and leave its content whole.
        asker.answer = source;
        expectedTarget = "<new/>";
    } else if (case_ == QLatin1String("sameViaDots")) {
        // This resolves to the source file but differs from it as text, so comparing the two path
        // strings would not reveal that they are the same.
        asker.answer = other + QStringLiteral("/../source.xml");
        expectedTarget = "<new/>";
    } else if (case_ == QLatin1String("existing")) {
        asker.answer = older;
        expectedTarget = "<new/>";
    } else if (case_ == QLatin1String("unwritable")) {
        // A "folder" that is a file: nothing can be written there, whoever runs the test.
        asker.answer = older + QStringLiteral("/inner.xml");
        fails = true;
    } else if (case_ == QLatin1String("folder")) {
        // The chosen path is an existing directory, so no file can take its place. The save must
        // fail and leave target.xml inside it as it was.
        asker.answer = other;
        fails = true;
    }

    share.sendFile(source, QString(), QStringLiteral("text/xml"), Tamvorin::RequestIds::NO_RESPONSE_TEXT, false);

    QCOMPARE(QString::fromUtf8(readFile(source)), expectedSource);
    if (!expectedTarget.isEmpty())
        QCOMPARE(QString::fromUtf8(readFile(asker.answer)), expectedTarget);
    // A failure is reported exactly once, and a success not at all.
    QCOMPARE(errors.count(), fails ? 1 : 0);
    QCOMPARE(share.lastError().isEmpty(), !fails);
    if (fails) {
        // The signal carries the request id given to sendFile() first and then the message, which
        // must equal lastError().
        QCOMPARE(errors.first().at(0).toInt(), int(Tamvorin::RequestIds::NO_RESPONSE_TEXT));
        QCOMPARE(errors.first().at(1).toString(), share.lastError());
        QVERIFY(share.lastSavedPath().isEmpty());
        // The remembered folder changes only after a successful save.
        QCOMPARE(share.getLastPath(), QStringLiteral("/remembered"));
        QVERIFY(!QSettings().contains(QStringLiteral("Share/lastPath")));
    } else {
        // The path is kept as the asker spelled it: in the sameViaDots row it still contains
        // "/../" and is not normalised.
        QCOMPARE(share.lastSavedPath(), asker.answer);
    }
    // No half-written copies stay behind, and an older file is replaced only by a complete copy.
    QCOMPARE(QDir(other).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("target.xml")});
    // Only the "existing" row chose this file as its target, so only there may it hold the new
    // content.
    QCOMPARE(QString::fromUtf8(readFile(older)), case_ == QLatin1String("existing") ? "<new/>" : "<old/>");
}

void tst_ShareUtils::cancelledDialogChangesNothing()
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("source.pdf"));
    QVERIFY(writeFile(source, "%PDF"));
    ScriptedAsker asker; // answers nothing: cancelled
    ShareUtils share;
    share.setSavePathAsker(&asker);
    share.setTargetFilename(QStringLiteral("report.pdf"));
    QSignalSpy errors(&share, &ShareUtils::shareError);
    share.sendFile(source, QString(), QStringLiteral("application/pdf"), Tamvorin::RequestIds::NO_RESPONSE_TEXT, false);
    // The dialog was reached, so the checks below describe a cancelled question: neither an error
    // nor a saved path.
    QCOMPARE(asker.questions, 1);
    QCOMPARE(errors.count(), 0);
    QVERIFY(share.lastError().isEmpty());
    QVERIFY(share.lastSavedPath().isEmpty());
    // Holds only because init() removed the stored folder and no setLastPath() call is made here.
    QVERIFY(share.getLastPath().isEmpty());
    QVERIFY(!QSettings().contains(QStringLiteral("Share/lastPath")));
}

// Each block stands for one run of the program. Its ShareUtils is destroyed before the next is
// built, so the settings are the only way the folder can pass between them, while the shared asker
// keeps the latest proposal for checking.
void tst_ShareUtils::rememberedFolderSurvivesARestartAndFallsBackWhenGone()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("a.csv"));
    QVERIFY(writeFile(source, "x"));
    const QString folder = dir.filePath(QStringLiteral("F"));
    QVERIFY(QDir().mkpath(folder));

    ScriptedAsker asker;
    {
        ShareUtils first; // nothing remembered yet: the documents folder
        first.setSavePathAsker(&asker);
        first.setTargetFilename(QStringLiteral("a.csv"));
        asker.answer = folder + QStringLiteral("/a.csv");
        // This save succeeds and so stores the folder F. The MIME type is left empty, which must
        // not prevent saving.
        first.sendFile(source, QString(), QString(), Tamvorin::RequestIds::NO_RESPONSE_TEXT, false);
        QCOMPARE(asker.proposedPath, documents + QDir::separator() + QStringLiteral("a.csv"));
    }
    {
        ShareUtils restarted;
        restarted.setSavePathAsker(&asker);
        // Asked before any save or setLastPath() on this instance, so the value can only come from
        // the settings.
        QCOMPARE(restarted.getLastPath(), folder);
        restarted.setTargetFilename(QStringLiteral("b.csv"));
        // An empty answer cancels this and the next question. The proposals are still recorded,
        // but the remembered folder stays F for the last block.
        asker.answer.clear();
        restarted.sendFile(source, QString(), QString(), Tamvorin::RequestIds::NO_RESPONSE_TEXT, false);
        QCOMPARE(asker.proposedPath, folder + QDir::separator() + QStringLiteral("b.csv"));
    }
    // Deletes the folder with the saved a.csv in it, while the setting goes on naming it.
    QVERIFY(QDir(folder).removeRecursively());
    {
        ShareUtils afterRemoval; // the remembered folder is gone
        afterRemoval.setSavePathAsker(&asker);
        afterRemoval.setTargetFilename(QStringLiteral("c.csv"));
        afterRemoval.sendFile(source, QString(), QString(), Tamvorin::RequestIds::NO_RESPONSE_TEXT, false);
        QCOMPARE(asker.proposedPath, documents + QDir::separator() + QStringLiteral("c.csv"));
    }
}

void tst_ShareUtils::withoutAnAskerSavingFailsWithAMessage()
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("a.csv"));
    QVERIFY(writeFile(source, "x"));
    ShareUtils share;
    QSignalSpy errors(&share, &ShareUtils::shareError);
    share.sendFile(source, QString(), QString(), Tamvorin::RequestIds::NO_RESPONSE_TEXT, false);
    // A missing asker is an error with a message, unlike a cancelled dialog, which stays silent.
    QCOMPARE(errors.count(), 1);
    QVERIFY(!share.lastError().isEmpty());
}

void tst_ShareUtils::textGoesToTheClipboard()
{
    ShareUtils share;
    share.sendText(QStringLiteral("Abgas 12.3 ppm"), QStringLiteral("subject"), QUrl());
    // The exact match shows that the subject is not added to the copied text.
    QCOMPARE(QGuiApplication::clipboard()->text(QClipboard::Clipboard), QStringLiteral("Abgas 12.3 ppm"));
    QVERIFY(share.checkMimeTypeView(QStringLiteral("application/pdf")));
    QVERIFY(share.checkMimeTypeEdit(QStringLiteral("application/pdf")));
}

// The clipboard belongs to QGuiApplication, so these tests need a GUI application object.
TAMVORIN_TEST_GUI_MAIN(tst_ShareUtils)
#include "tst_shareutils.moc"
