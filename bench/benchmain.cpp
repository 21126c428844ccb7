// Entry point of every benchmark program: a Qt application on the offscreen
// platform with temporary settings, then Google Benchmark. The program ends
// with 1 when a benchmark reported an error (Google Benchmark itself ends
// with 0 then), so that a broken benchmark fails its run. With
// TAMVORIN_BENCH_SMOKE=1 (BenchSmoke.h) every benchmark runs once.
#include <benchmark/benchmark.h>

#include "BenchSmoke.h"
#include "core/device/LocalTimeZone.h"

#include <QDir>
#include <QGuiApplication>
#ifdef TAMVORIN_BENCH_WIDGETS
#include <QApplication>
#endif
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

// Google Benchmark's own display (console, JSON or CSV as asked), noting
// whether any run reported an error.
class ErrorNotingReporter : public benchmark::BenchmarkReporter
{
public:
    explicit ErrorNotingReporter(benchmark::BenchmarkReporter *display) : m_display(display) {}

    bool ReportContext(const Context &context) override { return m_display->ReportContext(context); }
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.error_occurred)
                m_failed = true;
        }
        m_display->ReportRuns(runs);
    }
    void Finalize() override { m_display->Finalize(); }
    bool failed() const { return m_failed; }

private:
    std::unique_ptr<benchmark::BenchmarkReporter> m_display;
    bool m_failed = false;
};

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/tamvorin-bench-XXXXXX"));
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/.config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + QStringLiteral("/.local/share")));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // As the program does at its start (local-time conversions).
    Tamvorin::pinLocalTimeZone();
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("TamvorinBench"));

#ifdef TAMVORIN_BENCH_WIDGETS
    QApplication app(argc, argv);
#else
    QGuiApplication app(argc, argv);
#endif
    // The smoke form: one iteration of each benchmark (arguments given
    // later still win).
    std::vector<char *> arguments(argv, argv + argc);
    char smokeTime[] = "--benchmark_min_time=0";
    if (TamvorinBench::smoke())
        arguments.insert(arguments.begin() + 1, smokeTime);
    int count = int(arguments.size());
    arguments.push_back(nullptr);
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 1;
    ErrorNotingReporter reporter(benchmark::CreateDefaultDisplayReporter());
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.failed() ? 1 : 0;
}
