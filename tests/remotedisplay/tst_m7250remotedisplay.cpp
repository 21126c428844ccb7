#include "TestEnvironment.h"
#include "connection/ManualScheduler.h"

#include "libraries/TamvorinUi/remotedisplay/M7250DisplayProtocol.h"
#include "libraries/TamvorinUi/remotedisplay/M7250RemoteDisplay.h"

#include "core/connection/DemoAnalyserScreen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <csignal>
#include <memory>
#include <sys/types.h>
#include <unistd.h>

using namespace TamvorinUi;
using TamvorinTest::ManualScheduler;

namespace {

// The path is set by the build; initTestCase() checks it before any test uses it.
const QString StandIn = QStringLiteral(TAMVORIN_M7250_DISPLAY_STANDIN);

// True while the process exists and is no zombie.
bool processAlive(qint64 pid)
{
    // Signal 0 sends nothing and only asks whether the process exists. Zero has to be refused
    // first: it is what processId() gives without a program, and kill() would take it as the
    // caller's own process group and succeed.
    if (pid <= 0 || ::kill(pid_t(pid), 0) != 0)
        return false;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    // The command name stands in parentheses and may itself hold spaces or parentheses, so the
    // search runs from the end. In "123 (a b) Z 1" the last one is at 8 and the state letter two
    // further, at 10.
    const int end = line.lastIndexOf(')');
    return end < 0 || line.mid(end + 2, 1) != "Z";
}

// Names of this process and case, so that tests running side by side do not
// meet in one segment or server; the stand-in's switches and its log.
struct StandInCase
{
    // Takes the name of one environment variable to switch on, or nothing. Both switches are
    // cleared first, so that a case starts with no more than its own.
    explicit StandInCase(const QByteArray &switches = QByteArray())
    {
        static int number = 0;
        // In process 1234 the first case gets "1234_1" and the next "1234_2", so a later case does
        // not meet the segment or server of an earlier one either.
        const QString suffix = QStringLiteral("%1_%2").arg(QCoreApplication::applicationPid()).arg(++number);
        key = QStringLiteral("tst_m7250_key_") + suffix;
        server = QStringLiteral("tst_m7250_server_") + suffix;
        log = dir.filePath(QStringLiteral("standin.log"));
        qputenv("TAMVORIN_STANDIN_LOG", log.toLocal8Bit());
        qunsetenv("TAMVORIN_STANDIN_NO_SERVER");
        qunsetenv("TAMVORIN_STANDIN_STUBBORN");
        if (!switches.isEmpty())
            qputenv(switches, "1");
    }
    // The environment belongs to the whole process, so a switch left on would reach programs
    // started later. The log path may stay, as the next case overwrites it.
    ~StandInCase()
    {
        qunsetenv("TAMVORIN_STANDIN_NO_SERVER");
        qunsetenv("TAMVORIN_STANDIN_STUBBORN");
    }

    QStringList logLines() const
    {
        QFile file(log);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // Without a scheduler the tests wait in real time. In the tests the client is declared after
    // its case and goes first, while the log folder still exists.
    std::unique_ptr<M7250RemoteDisplay> client(const QString &program = StandIn,
                                               Tamvorin::Scheduler *scheduler = nullptr) const
    {
        return std::make_unique<M7250RemoteDisplay>(key, server, 480, 800, program, nullptr, scheduler);
    }

    // Removes the folder with the log when the case ends.
    QTemporaryDir dir;
    QString key;
    QString server;
    QString log;
};

// The texts are fixed, so repeated calls give replies of the same size;
// displayRepliesComeBackAsImages() relies on this when it compares the logged length.
QByteArray demoScreenReply()
{
    Tamvorin::DemoAnalyserScreen screen;
    return screen.reply(QStringLiteral("DORVANTIX V1"), QStringLiteral("12:00:00"),
                        {{QStringLiteral("O2"), QStringLiteral("4.6 %")}});
}

} // namespace

class TestM7250RemoteDisplay : public QObject
{
    Q_OBJECT

private slots:
    // When this fails, Qt Test runs none of the other slots.
    void initTestCase() { QVERIFY2(QFileInfo(StandIn).isExecutable(), qPrintable(StandIn)); }

    // The constructor returns at once; the program gets its five arguments
    // and its own folder, and the client connects to its server.
    void programIsStartedWithoutWaitingAndConnected()
    {
        StandInCase standIn;
        const std::unique_ptr<M7250RemoteDisplay> client = standIn.client();
        // Read before the event loop has run, so the program cannot have been reported as started
        // yet. The segment, in contrast, is already attached.
        QCOMPARE(client->state(), M7250RemoteDisplay::State_Starting);
        QVERIFY(client->isAttached());
        QCOMPARE(client->segmentBytes(), qsizetype(1536054));
        QTRY_COMPARE_WITH_TIMEOUT(client->state(), M7250RemoteDisplay::State_Running, 10000);
        QVERIFY(client->statusText().isEmpty());
        QTRY_VERIFY(standIn.logLines().contains(QStringLiteral("client")));
        const QStringList lines = standIn.logLines();
        QCOMPARE(lines.value(0), QStringLiteral("args sharedMemory 480 800 %1 %2").arg(standIn.key, standIn.server));
        QCOMPARE(lines.value(1), QStringLiteral("cwd ") + QFileInfo(StandIn).absolutePath());
        QCOMPARE(lines.value(2), QStringLiteral("listening"));
    }

    // Replies written before the connection are lost; after it each reply
    // comes back as an image through the segment.
    void displayRepliesComeBackAsImages()
    {
        StandInCase standIn;
        const std::unique_ptr<M7250RemoteDisplay> client = standIn.client();
        QSignalSpy images(client.get(), &M7250RemoteDisplay::imageReady);
        client->writeDisplayData("lost");
        QTRY_COMPARE_WITH_TIMEOUT(client->state(), M7250RemoteDisplay::State_Running, 10000);
        // An empty reply is not passed on; the log check below finds only the one of the demo
        // screen.
        client->writeDisplayData(QByteArray());
        client->writeDisplayData(demoScreenReply());
        QTRY_COMPARE(images.size(), 1);
        QCOMPARE(standIn.logLines().filter(QStringLiteral("reply ")),
                 QStringList{QStringLiteral("reply %1").arg(demoScreenReply().size())});
        const QImage image = images.at(0).at(0).value<QPixmap>().toImage();
        QCOMPARE(image.size(), QSize(480, 800));
        // The 240 x 320 screen fills the width; its blue title bar starts 80 rows down.
        const QColor title = image.pixelColor(240, 84);
        // The colour has passed through 5-6-5 words: green 0x5E (94) comes back as 93 and blue
        // 0xB8 (184) as 189, hence the tolerance. Row 84 is row (84 - 80) / 2 = 2 of the original
        // screen.
        QVERIFY2(title.red() < 16 && qAbs(title.green() - 0x5E) < 8 && qAbs(title.blue() - 0xB8) < 8,
                 qPrintable(title.name()));
        // Doubled, the screen is 480 x 640, which leaves (800 - 640) / 2 = 80 black rows above it.
        QCOMPARE(image.pixelColor(240, 10), QColor(Qt::black));

        // A reply that is no screen gives the stand-in's dark red screen.
        client->writeDisplayData("no bitmap");
        QTRY_COMPARE(images.size(), 2);
        QCOMPARE(images.at(1).at(0).value<QPixmap>().toImage().pixelColor(10, 10).red() > 64, true);
    }

    // The test plays the program's server: notices decide, and the segment
    // is read only when the whole image lies inside it.
    void noticesAreCheckedAgainstTheSegment_data()
    {
        QTest::addColumn<int>("existingSegmentBytes");
        QTest::addColumn<QByteArray>("notice");
        QTest::addColumn<int>("images");
        // Zero existing bytes let the client create the segment itself.
        QTest::newRow("seven") << 0 << QByteArray("7") << 1;
        QTest::newRow("zero") << 0 << QByteArray("0") << 0;
        QTest::newRow("negative") << 0 << QByteArray("-1") << 0;
        QTest::newRow("text") << 0 << QByteArray("frame") << 0;
        // The notice is valid, but 4096 bytes cannot hold the 54 + 768000 of header and image.
        QTest::newRow("small foreign segment") << 4096 << QByteArray("7") << 0;
    }
    void noticesAreCheckedAgainstTheSegment()
    {
        QFETCH(int, existingSegmentBytes);
        QFETCH(QByteArray, notice);
        QFETCH(int, images);
        StandInCase standIn("TAMVORIN_STANDIN_NO_SERVER");
        // Has to be created before the client, which then attaches to it instead of making its
        // own, and stays in scope as long as the client.
        QSharedMemory existing(standIn.key);
        if (existingSegmentBytes > 0)
            QVERIFY(existing.create(existingSegmentBytes));
        QLocalServer server;
        QVERIFY(server.listen(standIn.server));

        const std::unique_ptr<M7250RemoteDisplay> client = standIn.client();
        QVERIFY(client->isAttached());
        QTRY_VERIFY_WITH_TIMEOUT(server.hasPendingConnections(), 15000);
        QLocalSocket *program = server.nextPendingConnection();
        QVERIFY(program);
        QTRY_COMPARE(client->state(), M7250RemoteDisplay::State_Running);
        QSignalSpy ready(client.get(), &M7250RemoteDisplay::imageReady);
        program->write(notice);
        program->flush();
        // A fixed wait, since most rows expect no image: a polling comparison with 0 would pass at
        // once, before the notice was read.
        QTest::qWait(200);
        QCOMPARE(ready.size(), images);

        // The client's replies arrive framed.
        client->writeDisplayData("ABC");
        // Four bytes of length and three of payload. They arrive in every row, so a refused notice
        // does not end the connection.
        QTRY_VERIFY(program->bytesAvailable() >= 7);
        QCOMPARE(program->readAll(), QByteArray("\x00\x00\x00\x03" "ABC", 7));
    }

    // The empty program path keeps processes out of it: the first client creates the segment, the
    // second finds the key in use and attaches while the first still holds it.
    void segmentOfAnEarlierClientIsAttached()
    {
        StandInCase standIn;
        const std::unique_ptr<M7250RemoteDisplay> first = standIn.client(QString());
        const std::unique_ptr<M7250RemoteDisplay> second = standIn.client(QString());
        QVERIFY(first->isAttached());
        QVERIFY(second->isAttached());
        QCOMPARE(second->segmentBytes(), first->segmentBytes());
    }

    void withoutProgramNothingStarts_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("status");
        QTest::newRow("empty path") << QString() << int(M7250RemoteDisplay::State_NoProgram)
                                    << QStringLiteral("No remote display program is set.");
        QTest::newRow("missing file") << QStringLiteral("/nonexistent/RemoteDisplay")
                                      << int(M7250RemoteDisplay::State_ProgramMissing)
                                      << QStringLiteral("The remote display program \"/nonexistent/RemoteDisplay\" was not found.");
        QTest::newRow("not executable") << TamvorinTest::fixturesPath()
                                        << int(M7250RemoteDisplay::State_ProgramMissing) << QString();
    }
    void withoutProgramNothingStarts()
    {
        QFETCH(QString, program);
        QFETCH(int, state);
        QFETCH(QString, status);
        StandInCase standIn;
        const std::unique_ptr<M7250RemoteDisplay> client = standIn.client(program);
        QCOMPARE(int(client->state()), state);
        // The segment does not depend on the program.
        QVERIFY(client->isAttached());
        QCOMPARE(client->processId(), qint64(0));
        // A row without a text skips the exact comparison; the next check still demands that some
        // status is given.
        if (!status.isEmpty())
            QCOMPARE(client->statusText(), status);
        QVERIFY(!client->statusText().isEmpty());
        client->writeDisplayData("dropped");
        // Runs the event loop, so that a start or a change of state that comes late would be seen
        // below.
        QTest::qWait(100);
        QCOMPARE(int(client->state()), state);
        QVERIFY(standIn.logLines().isEmpty());
    }

    // A program whose server never answers: a bounded number of attempts,
    // each on the scheduler, then the status says so.
    void serverThatNeverAnswersEndsTheAttempts()
    {
        StandInCase standIn("TAMVORIN_STANDIN_NO_SERVER");
        ManualScheduler scheduler;
        const std::unique_ptr<M7250RemoteDisplay> client = standIn.client(StandIn, &scheduler);
        QTRY_COMPARE_WITH_TIMEOUT(client->state(), M7250RemoteDisplay::State_Connecting, 10000);
        int waited = 0;
        // Only the scheduler brings the attempts on. The bound ends the loop should the client
        // never give up.
        while (client->state() == M7250RemoteDisplay::State_Connecting && waited < 60000) {
            scheduler.advance(M7250RemoteDisplay::ConnectRetryIntervalMs);
            waited += M7250RemoteDisplay::ConnectRetryIntervalMs;
            // Lets the real event loop deliver the outcome of an attempt before the next step of
            // scheduler time.
            QTest::qWait(5);
        }
        QCOMPARE(client->state(), M7250RemoteDisplay::State_NotConnected);
        // The first attempt comes after its own delay, each further one an interval later. As the
        // loop counts whole intervals, this can only match while FirstConnectDelayMs is a multiple
        // of ConnectRetryIntervalMs.
        QCOMPARE(waited, M7250RemoteDisplay::FirstConnectDelayMs
                         + (M7250RemoteDisplay::ConnectAttempts - 1) * M7250RemoteDisplay::ConnectRetryIntervalMs);
        QCOMPARE(client->statusText(), QStringLiteral("The remote display program does not answer."));
        // Giving up the connection leaves the program running.
        QVERIFY(processAlive(client->processId()));
    }

    void programThatEndsIsReported()
    {
        StandInCase standIn;
        const std::unique_ptr<M7250RemoteDisplay> client = standIn.client();
        QTRY_COMPARE_WITH_TIMEOUT(client->state(), M7250RemoteDisplay::State_Running, 10000);
        // Created after Running is reached, so it records only changes that follow the kill.
        QSignalSpy changes(client.get(), &M7250RemoteDisplay::stateChanged);
        ::kill(pid_t(client->processId()), SIGKILL);
        QTRY_COMPARE(client->state(), M7250RemoteDisplay::State_ProgramEnded);
        QCOMPARE(client->statusText(), QStringLiteral("The remote display program has ended."));
        QVERIFY(!changes.isEmpty());
        // The call only has to return normally with the program gone.
        client->writeDisplayData("dropped");
    }

    // The program is asked to end; one that does not is killed after the
    // time-out, also when it ignores the request.
    void programEndsWithItsClient_data()
    {
        QTest::addColumn<bool>("stubborn");
        QTest::newRow("program ends when asked") << false;
        QTest::newRow("stubborn program is killed after the time-out") << true;
    }
    void programEndsWithItsClient()
    {
        QFETCH(bool, stubborn);
        StandInCase standIn(stubborn ? QByteArray("TAMVORIN_STANDIN_STUBBORN") : QByteArray());
        // Has to outlive the client: the time-out that kills a stubborn program fires from here
        // after the client is destroyed.
        ManualScheduler scheduler;
        std::unique_ptr<M7250RemoteDisplay> client = standIn.client(StandIn, &scheduler);
        QTRY_COMPARE_WITH_TIMEOUT(client->state(), M7250RemoteDisplay::State_Connecting, 10000);
        // The first attempt on the test's time, once the program listens.
        QTRY_VERIFY_WITH_TIMEOUT(standIn.logLines().contains(QStringLiteral("listening")), 10000);
        // An earlier attempt would fail, and as the scheduler is not advanced again before the
        // check, no retry would follow.
        scheduler.advance(M7250RemoteDisplay::FirstConnectDelayMs);
        QTRY_COMPARE_WITH_TIMEOUT(client->state(), M7250RemoteDisplay::State_Running, 10000);
        // Kept now, because the client is gone when the process is checked.
        const qint64 pid = client->processId();
        QVERIFY(processAlive(pid));

        client.reset();
        if (stubborn) {
            // Real time passes but scheduler time does not, so the program has to survive:
            // destroying the client neither kills it nor waits for it.
            QTest::qWait(300);
            QVERIFY(processAlive(pid));
            scheduler.advance(M7250RemoteDisplay::CloseTimeoutMs);
        }
        // In the other row the scheduler has not moved since the connection, so the program must
        // have ended on request, not by the time-out.
        QTRY_VERIFY_WITH_TIMEOUT(!processAlive(pid), 10000);
    }
};

// The images arrive as QPixmap, which needs a GUI application.
TAMVORIN_TEST_GUI_MAIN(TestM7250RemoteDisplay)
#include "tst_m7250remotedisplay.moc"
