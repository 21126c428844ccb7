// Time from starting the program to the first frame of its window, on the
// offscreen platform: the program runs as a child process with
// --quit-after-load and announces its first frame on standard output; the
// clock runs from the start of the process to that line.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

namespace {

QProcessEnvironment environment(const QString &home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

// Milliseconds from process start to the first-frame line; the program's own
// figure (from main) goes to `inProgram`. -1 on failure.
double startToFirstFrame(const QString &home, double *inProgram)
{
    QProcess program;
    program.setProcessEnvironment(environment(home));
    program.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer clock;
    clock.start();
    program.start(QStringLiteral(TAMVORIN_PROGRAM), { QStringLiteral("--quit-after-load") });
    QByteArray output;
    double elapsed = -1;
    while (program.waitForReadyRead(60000)) {
        output += program.readAllStandardOutput();
        const qsizetype at = output.indexOf("first frame ");
        if (at >= 0 && output.indexOf('\n', at) >= 0) {
            elapsed = clock.nsecsElapsed() / 1e6;
            const QByteArray rest = output.mid(at + 12);
            *inProgram = rest.left(rest.indexOf(' ')).toDouble();
            break;
        }
    }
    program.waitForFinished(60000);
    if (program.exitStatus() != QProcess::NormalExit || program.exitCode() != 0)
        return -1;
    return elapsed;
}

void run(benchmark::State &state, bool firstStart)
{
    QTemporaryDir warmHome;
    if (!firstStart) {
        double ignored = 0;
        startToFirstFrame(warmHome.path(), &ignored); // lays out the data folder once
    }
    double inProgramTotal = 0;
    for (auto _ : state) {
        QTemporaryDir freshHome;
        double inProgram = 0;
        const double ms = startToFirstFrame(firstStart ? freshHome.path() : warmHome.path(), &inProgram);
        if (ms < 0) {
            state.SkipWithError("the program did not show its first frame and quit with 0");
            break;
        }
        state.SetIterationTime(ms / 1000.0);
        inProgramTotal += inProgram;
    }
    state.counters["from_main_ms"] = benchmark::Counter(inProgramTotal, benchmark::Counter::kAvgIterations);
}

void BM_StartToFirstFrame(benchmark::State &state)
{
    run(state, false);
}

// A first start also lays out the data folder and installs the database.
void BM_FirstStartToFirstFrame(benchmark::State &state)
{
    run(state, true);
}

} // namespace

BENCHMARK(BM_StartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FirstStartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
