// Opening the normative pressure tests applet loads the test catalogue: the
// file read, parsed and made into 27 tests with their settings rows (about
// 500 objects). Reference: reading the same file and parsing it with
// QJsonDocument alone. What the models add must stay below what a user
// notices when the applet opens; goal: at most 50 ms more than the parse.
#include <benchmark/benchmark.h>

#include "BenchSmoke.h"
#include "BenchTable.h"

#include "applets/measurement/pressuretests/PressureTestModels.h"

#include <QFile>
#include <QJsonDocument>

#include <algorithm>
#include <vector>

using TamvorinUi::PressureTestsDataModel;

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

QByteArray catalogueBytes()
{
    QFile file(QString::fromLatin1(PressureTestsDataModel::DefinitionsPath));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

static void BM_LoadCatalogueAgainstParse(benchmark::State &state)
{
    const int runs = TamvorinBench::sized(50, 3);
    std::vector<double> loads;
    std::vector<double> parses;
    int tests = 0;
    for (auto _ : state) {
        for (int i = 0; i < runs; ++i) {
            // Alternating, so that a busy moment of the machine hits both.
            double start = TamvorinBench::threadCpuSeconds();
            {
                PressureTestsDataModel model;
                model.loadDefinitions(true);
                tests = model.count();
            }
            loads.push_back((TamvorinBench::threadCpuSeconds() - start) * 1e3);

            start = TamvorinBench::threadCpuSeconds();
            const QJsonDocument document = QJsonDocument::fromJson(catalogueBytes());
            benchmark::DoNotOptimize(document.isArray());
            parses.push_back((TamvorinBench::threadCpuSeconds() - start) * 1e3);
        }
    }
    if (tests != 27) {
        state.SkipWithError("the catalogue did not load");
        return;
    }
    state.counters["load_cpu_ms"] = median(loads);
    state.counters["parse_cpu_ms"] = median(parses);
    TamvorinBench::tableRow(state, "pressure test catalogue loaded, thread CPU (27 tests)", median(loads),
                            median(parses), "ms", TamvorinBench::Goal::DifferenceAtMost, 50.0);
}
BENCHMARK(BM_LoadCatalogueAgainstParse)->Unit(benchmark::kMillisecond)->Iterations(1);
