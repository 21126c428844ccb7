// Start-up of the program, as a user meets it: the whole process with the
// Demo transport and the edition's root view, from starting the process to
// the first frame of its window, and its memory (resident set) 3 s after
// that frame. The reference is the smallest Qt Quick Controls window in the
// Material style at the program's default size (minimal_window.cpp; neither
// tunes nor trims the C library's heap), started alternately with the program
// in the same run, on the offscreen platform and, where Xvfb is installed,
// on a virtual X display. Both print "first frame N ms" on standard output;
// the clock runs from the start of the process to that line.
#include "BenchTable.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <vector>

namespace {

constexpr int IdleMs = 3000;

struct Platform {
    QString name; // "offscreen" or "xcb"
    QString display;
};

QProcessEnvironment environment(const QString &home, const Platform &platform, int idleMs)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform.name);
    if (platform.display.isEmpty())
        env.remove(QStringLiteral("DISPLAY"));
    else
        env.insert(QStringLiteral("DISPLAY"), platform.display);
    env.remove(QStringLiteral("QT_QUICK_CONTROLS_STYLE"));
    if (idleMs > 0)
        env.insert(QStringLiteral("TAMVORIN_QUIT_AFTER_LOAD_IDLE_MS"), QString::number(idleMs + 500));
    return env;
}

// Resident set of a running process in MB, -1 if it cannot be read.
double residentMb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').constFirst().toDouble() / 1024.0;
    }
    return -1;
}

struct Start {
    double firstFrameMs = -1; // from process start to the first-frame line
    double idleRssMb = -1;    // IdleMs after that line, if asked for
    double inProgramMs = 0;   // the program's own figure, from main
};

// One start of `program`: with `idleMs` > 0 it idles that long after its
// first frame and its memory is read then. firstFrameMs is -1 on failure.
Start startOnce(const QString &program, const QStringList &arguments, const QString &home,
                const Platform &platform, int idleMs)
{
    Start result;
    QProcess process;
    process.setProcessEnvironment(environment(home, platform, idleMs));
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    QByteArray output;
    while (process.waitForReadyRead(60000)) {
        output += process.readAllStandardOutput();
        const qsizetype at = output.indexOf("first frame ");
        if (at >= 0 && output.indexOf('\n', at) >= 0) {
            result.firstFrameMs = clock.nsecsElapsed() / 1e6;
            const QByteArray rest = output.mid(at + 12);
            result.inProgramMs = rest.left(rest.indexOf(' ')).toDouble();
            break;
        }
    }
    if (result.firstFrameMs >= 0 && idleMs > 0) {
        QThread::msleep(idleMs);
        result.idleRssMb = residentMb(process.processId());
    }
    process.waitForFinished(60000);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        result.firstFrameMs = -1;
    return result;
}

// A virtual X display of our own for the run, if Xvfb is installed.
class VirtualDisplay
{
public:
    VirtualDisplay()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            return;
        m_server.setProcessChannelMode(QProcess::SeparateChannels);
        m_server.setStandardErrorFile(QProcess::nullDevice());
        m_server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                              QStringLiteral("0"), QStringLiteral("1920x1200x24"), QStringLiteral("-nolisten"),
                              QStringLiteral("tcp")});
        QByteArray number;
        while (!number.contains('\n') && m_server.waitForReadyRead(10000))
            number += m_server.readAllStandardOutput();
        if (number.trimmed().isEmpty())
            return;
        m_display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    }
    ~VirtualDisplay()
    {
        if (m_server.state() != QProcess::NotRunning) {
            m_server.terminate();
            m_server.waitForFinished(5000);
        }
    }
    QString display() const { return m_display; }

private:
    QProcess m_server;
    QString m_display;
};

VirtualDisplay &virtualDisplay()
{
    static VirtualDisplay display;
    return display;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

const QStringList ProgramArguments{QStringLiteral("--demo"), QStringLiteral("--quit-after-load")};

bool platformFor(benchmark::State &state, bool xvfb, Platform *platform)
{
    if (!xvfb) {
        *platform = {QStringLiteral("offscreen"), QString()};
        return true;
    }
    if (virtualDisplay().display().isEmpty()) {
        state.SkipWithError("Xvfb is not installed or did not start");
        return false;
    }
    *platform = {QStringLiteral("xcb"), virtualDisplay().display()};
    return true;
}

// The program and the minimal window alternately, `rounds` times each, after
// one start of each that is not counted (it lays out the data folder and
// fills the disk cache). Medians of both go into the table row.
void compare(benchmark::State &state, bool xvfb, bool memory, int rounds)
{
    Platform platform;
    if (!platformFor(state, xvfb, &platform))
        return;
    QTemporaryDir home;
    const int idleMs = memory ? IdleMs : 0;
    std::vector<double> program, reference, inProgram;
    for (auto _ : state) {
        startOnce(QStringLiteral(TAMVORIN_PROGRAM), ProgramArguments, home.path(), platform, 0);
        startOnce(QStringLiteral(TAMVORIN_MINIMAL_WINDOW), {}, home.path(), platform, 0);
        for (int round = 0; round < rounds; ++round) {
            const Start real = startOnce(QStringLiteral(TAMVORIN_PROGRAM), ProgramArguments, home.path(),
                                         platform, idleMs);
            const Start minimal = startOnce(QStringLiteral(TAMVORIN_MINIMAL_WINDOW), {}, home.path(),
                                            platform, idleMs);
            if (real.firstFrameMs < 0 || minimal.firstFrameMs < 0) {
                state.SkipWithError("a window did not show its first frame and quit with 0");
                return;
            }
            program.push_back(memory ? real.idleRssMb : real.firstFrameMs);
            reference.push_back(memory ? minimal.idleRssMb : minimal.firstFrameMs);
            inProgram.push_back(real.inProgramMs);
        }
        state.SetIterationTime(median(program) / (memory ? 1e6 : 1e3));
    }
    const std::string where = xvfb ? " (Xvfb)" : " (offscreen)";
    // Aims: idle memory at most 30 MB over the minimal window; the first
    // frame within 1.2 times the minimal window's on a virtual X display
    // (1.5 offscreen, where the minimal window's start is shorter and
    // the program's own work weighs more).
    if (memory) {
        TamvorinBench::tableRow(state, "idle RSS 3 s after the first frame" + where, median(program),
                                median(reference), "MB", TamvorinBench::Goal::DifferenceAtMost, 30);
    } else {
        state.counters["from_main_ms"] = median(inProgram);
        TamvorinBench::tableRow(state, "start to first frame" + where, median(program), median(reference), "ms",
                                TamvorinBench::Goal::RatioAtMost, xvfb ? 1.2 : 1.5);
    }
}

// A single start swings by 10-20 ms with the machine's load: the medians of
// 15 starts each make a ratio that repeats from run to run.
void BM_StartToFirstFrame_Offscreen(benchmark::State &state) { compare(state, false, false, 15); }
void BM_StartToFirstFrame_Xvfb(benchmark::State &state) { compare(state, true, false, 15); }
void BM_IdleMemory_Offscreen(benchmark::State &state) { compare(state, false, true, 3); }
void BM_IdleMemory_Xvfb(benchmark::State &state) { compare(state, true, true, 3); }

// A first start also lays out the data folder and installs the database.
void BM_FirstStartToFirstFrame(benchmark::State &state)
{
    const Platform platform{QStringLiteral("offscreen"), QString()};
    double inProgramTotal = 0;
    for (auto _ : state) {
        QTemporaryDir freshHome;
        const Start start = startOnce(QStringLiteral(TAMVORIN_PROGRAM), ProgramArguments, freshHome.path(),
                                      platform, 0);
        if (start.firstFrameMs < 0) {
            state.SkipWithError("the program did not show its first frame and quit with 0");
            break;
        }
        state.SetIterationTime(start.firstFrameMs / 1000.0);
        inProgramTotal += start.inProgramMs;
    }
    state.counters["from_main_ms"] = benchmark::Counter(inProgramTotal, benchmark::Counter::kAvgIterations);
}

} // namespace

BENCHMARK(BM_StartToFirstFrame_Offscreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_StartToFirstFrame_Xvfb)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_IdleMemory_Offscreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_IdleMemory_Xvfb)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FirstStartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
