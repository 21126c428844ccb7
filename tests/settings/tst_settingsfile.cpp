// The program's settings file keeps what it held when a write fails (a full
// disk, a file size limit), and a damaged file is kept before it is written
// anew. Either is announced once.
#include "TestEnvironment.h"

#include "core/settings/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSize>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <functional>
#include <utility>

#ifdef __linux__
#include <sys/mount.h>
#include <sys/resource.h>
#endif

using Tamvorin::Settings;
using Tamvorin::SettingsNotice;

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

// Runs `undo` when it goes.
class Undo
{
public:
    explicit Undo(std::function<void()> undo = {}) : m_undo(std::move(undo)) {}
    ~Undo() { run(); }
    void set(std::function<void()> undo)
    {
        run();
        m_undo = std::move(undo);
    }
    void run()
    {
        if (m_undo)
            std::exchange(m_undo, {})();
    }
    Undo(const Undo &) = delete;
    Undo &operator=(const Undo &) = delete;

private:
    std::function<void()> m_undo;
};

// The program's settings are read from and written to `folder`.
void settingsIn(const QString &folder)
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
}

// More than a settings file of this size fits when the disk is nearly full.
void writeManyValues(Settings &settings, const QString &group)
{
    for (int i = 0; i < 200; ++i)
        settings.setValue(group + QStringLiteral("/key%1").arg(i), QString(30, QLatin1Char('x')));
}

} // namespace

class SettingsFileTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void init()
    {
        SettingsNotice::resetForTest();
    }

    // Qt's own write would leave a cut or empty file and report no error.
    // The write is refused and the previous file stays; the user is told
    // once, however often it fails; with room again the next write goes
    // through.
    void aWriteThatDoesNotFitKeepsThePreviousFile_data()
    {
        QTest::addColumn<bool>("smallFileSystem");
        QTest::newRow("nearly full file system") << true;
        QTest::newRow("file size limit") << false;
    }

    void aWriteThatDoesNotFitKeepsThePreviousFile()
    {
#ifndef __linux__
        QSKIP("needs Linux file systems and limits");
#else
        QFETCH(bool, smallFileSystem);
        const QString folder = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));
        QVERIFY(QDir().mkpath(folder));
        Undo unmount;
        if (smallFileSystem) {
            if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=64k") != 0)
                QSKIP("no file system can be mounted here; the file size limit stands in for it");
            unmount.set([folder] { ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH); });
        }
        settingsIn(folder);
        {
            Settings settings;
            settings.setValue(QStringLiteral("Window/size"), QSize(800, 600));
            settings.setValue(QStringLiteral("Connection/last"), QStringLiteral("kept"));
        }
        const QString file = Settings().fileName();
        const QByteArray before = readAll(file);
        QVERIFY(before.contains("kept"));

        Undo room;
        if (smallFileSystem) {
            // Filled up to two pages: too little for the new file.
            const QString filler = folder + QStringLiteral("/filler");
            QFile fill(filler);
            QVERIFY(fill.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const QByteArray page(4096, 'f');
            while (fill.write(page) == page.size()) {
            }
            fill.close();
            QVERIFY(fill.resize(qMax<qint64>(0, fill.size() - 2 * page.size())));
            room.set([filler] { QFile::remove(filler); });
        } else {
            rlimit old{};
            QCOMPARE(::getrlimit(RLIMIT_FSIZE, &old), 0);
            rlimit low = old;
            low.rlim_cur = 4096;
            const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
            QCOMPARE(::setrlimit(RLIMIT_FSIZE, &low), 0);
            room.set([old, previousHandler] {
                ::setrlimit(RLIMIT_FSIZE, &old);
                std::signal(SIGXFSZ, previousHandler);
            });
        }

        QSignalSpy failed(SettingsNotice::instance(), &SettingsNotice::writeFailed);
        {
            Settings settings;
            writeManyValues(settings, QStringLiteral("Charts"));
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be written; the previous file is kept")));
            QVERIFY(!settings.commit());
        }
        QCOMPARE(readAll(file), before);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.at(0).at(0).toString(), file);
        QCOMPARE(SettingsNotice::failedWritePath(), file);

        // Written when the object goes: refused again, told no more.
        {
            Settings settings;
            QCOMPARE(settings.value(QStringLiteral("Connection/last")).toString(), QStringLiteral("kept"));
            writeManyValues(settings, QStringLiteral("Logger"));
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be written")));
        }
        QCOMPARE(readAll(file), before);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(QDir(QFileInfo(file).path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList(QFileInfo(file).fileName()));

        room.run();
        {
            Settings settings;
            writeManyValues(settings, QStringLiteral("Charts"));
            QVERIFY(settings.commit());
        }
        QCOMPARE(Settings().value(QStringLiteral("Charts/key199")).toString(), QString(30, QLatin1Char('x')));
        QCOMPARE(Settings().value(QStringLiteral("Connection/last")).toString(), QStringLiteral("kept"));
        QCOMPARE(failed.count(), 1);
#endif
    }

    // A settings file that cannot be read is kept beside it before the first
    // write replaces it, and the user is told once.
    void aDamagedFileIsKeptBeforeItIsWrittenAnew()
    {
        const QString folder = m_dir.filePath(QStringLiteral("damaged"));
        QVERIFY(QDir().mkpath(folder));
        settingsIn(folder);
        const QString file = Settings().fileName();
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        const QByteArray damaged("[Window\nsize=@Size(800 600)\n\x01\x02\xff\n[Connection]\nlast=kept\n");
        QVERIFY(writeAll(file, damaged));

        QSignalSpy kept(SettingsNotice::instance(), &SettingsNotice::damagedFileKept);
        {
            Settings settings;
            QCOMPARE(settings.status(), QSettings::FormatError);
            settings.setValue(QStringLiteral("Connection/next"), 1);
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be read; it is kept as")));
        }
        const QDir dir(QFileInfo(file).path());
        const QStringList copies = dir.entryList({ QFileInfo(file).fileName() + QStringLiteral(".damaged-*") });
        QCOMPARE(copies.size(), 1);
        QCOMPARE(readAll(dir.filePath(copies.first())), damaged);
        QCOMPARE(kept.count(), 1);
        QCOMPARE(kept.at(0).at(1).toString(), dir.filePath(copies.first()));
        QCOMPARE(Settings().value(QStringLiteral("Connection/next")).toInt(), 1);
        QCOMPARE(Settings().value(QStringLiteral("Connection/last")).toString(), QStringLiteral("kept"));

        // The file written anew is sound: later writes keep nothing more.
        {
            Settings settings;
            settings.setValue(QStringLiteral("Connection/next"), 2);
        }
        QCOMPARE(dir.entryList({ QFileInfo(file).fileName() + QStringLiteral(".*") }, QDir::Files),
                 QStringList(copies.first()));
        QCOMPARE(kept.count(), 1);
    }

    // A process killed during a write leaves its second names beside the
    // file. The next write removes those of ended processes, but keeps a
    // previous file while the file itself is not whole: it may be the last
    // sound copy. Names of running processes are theirs.
    void namesLeftByAnEndedWriterGo_data()
    {
        QTest::addColumn<QByteArray>("current");
        QTest::addColumn<bool>("previousGoes");
        QTest::newRow("sound file") << QByteArray("[Connection]\nlast=kept\n") << true;
        QTest::newRow("file cut in a line") << QByteArray("[Connection]\nlast=ke") << false;
        QTest::newRow("empty file") << QByteArray() << false;
    }
    void namesLeftByAnEndedWriterGo()
    {
        QFETCH(QByteArray, current);
        QFETCH(bool, previousGoes);
        const QString folder = m_dir.filePath(QStringLiteral("left-%1").arg(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(folder));
        settingsIn(folder);
        const QString file = QSettings().fileName(); // no write before the names are left
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        QVERIFY(writeAll(file, current));

        // The number of a process that has ended.
        QProcess gone;
        gone.start(QStringLiteral("true"), {});
        QVERIFY(gone.waitForStarted());
        const qint64 pid = gone.processId();
        QVERIFY(gone.waitForFinished());
        const QByteArray previous("[Connection]\nlast=previous\n");
        const QString leftPrevious = file + QStringLiteral(".previous-%1-3").arg(pid);
        const QString leftCheck = file + QStringLiteral(".check-%1-4").arg(pid);
        const QString running = file + QStringLiteral(".previous-1-1"); // init runs as long as the machine
        QVERIFY(writeAll(leftPrevious, previous));
        QVERIFY(writeAll(leftCheck, previous));
        QVERIFY(writeAll(running, previous));
        {
            Settings settings;
            settings.setValue(QStringLiteral("Connection/next"), 1);
        }
        QVERIFY(!QFileInfo::exists(leftCheck));
        QCOMPARE(QFileInfo::exists(leftPrevious), !previousGoes);
        if (!previousGoes)
            QCOMPARE(readAll(leftPrevious), previous);
        QCOMPARE(readAll(running), previous);
    }
};

TAMVORIN_TEST_GUILESS_MAIN(SettingsFileTest)
#include "tst_settingsfile.moc"
