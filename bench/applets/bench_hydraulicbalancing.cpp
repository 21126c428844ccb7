// Opening the hydraulic-balancing applet reads the valve catalogue in its
// controller's constructor: a full-size catalogue (460 valves, 7,309 Kv rows,
// written by make_valve_catalogue.py) against a plain read and split of the
// same two files; goal: at most 200 ms more. Choosing a valve scans the Kv
// table: the look-up of the last table id against the first; goal: at most
// 1 ms more.
#include <benchmark/benchmark.h>

#include "BenchSmoke.h"
#include "BenchTable.h"

#include "applets/measurement/hydraulicbalancing/HydraulicBalancingAppletController.h"
#include "applets/measurement/hydraulicbalancing/ValveCatalogue.h"

#include "core/device/DeviceProvider.h"
#include "core/device/DeviceProviderSingleton.h"

#include <QFile>

#include <algorithm>
#include <vector>

using TamvorinUi::HydraulicBalancingAppletController;
using TamvorinUi::ValveCatalogue;

namespace {

const QString Folder = QStringLiteral(TAMVORIN_BENCH_VALVE_CATALOGUE);
const QString Locale = QStringLiteral("de_DE");

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// The two files read whole and split into lines and fields, nothing more.
qsizetype plainReadAndSplit()
{
    qsizetype fields = 0;
    for (const QString &path : {ValveCatalogue::valveListPath(Folder, Locale), ValveCatalogue::kvTablePath(Folder)}) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return -1;
        const QString text = QString::fromUtf8(file.readAll());
        for (const QStringView line : QStringView(text).split(u'\n'))
            fields += line.split(u';').size();
    }
    return fields;
}

struct Provider
{
    Provider() { Tamvorin::DeviceProviderSingleton::instance()->setDeviceProvider(&provider); }
    ~Provider() { Tamvorin::DeviceProviderSingleton::instance()->setDeviceProvider(nullptr); }
    Tamvorin::DeviceProvider provider;
};

} // namespace

static void BM_ControllerAgainstPlainRead(benchmark::State &state)
{
    Provider provider;
    const int runs = TamvorinBench::sized(20, 2);
    std::vector<double> constructions;
    std::vector<double> reads;
    qsizetype valves = 0;
    for (auto _ : state) {
        for (int i = 0; i < runs; ++i) {
            // Alternating, so that a busy moment of the machine hits both.
            double start = TamvorinBench::threadCpuSeconds();
            {
                HydraulicBalancingAppletController controller(Folder, Locale);
                valves = controller.catalogue().valveRows().size() - 1;
            }
            constructions.push_back((TamvorinBench::threadCpuSeconds() - start) * 1e3);

            start = TamvorinBench::threadCpuSeconds();
            benchmark::DoNotOptimize(plainReadAndSplit());
            reads.push_back((TamvorinBench::threadCpuSeconds() - start) * 1e3);
        }
    }
    if (valves != 460) {
        state.SkipWithError("the full-size catalogue did not load");
        return;
    }
    state.counters["controller_cpu_ms"] = median(constructions);
    state.counters["plain_read_cpu_ms"] = median(reads);
    TamvorinBench::tableRow(state, "hydraulic-balancing controller made, catalogue of 460 valves and 7,309 Kv rows, thread CPU",
                            median(constructions), median(reads), "ms", TamvorinBench::Goal::DifferenceAtMost, 200.0);
}
BENCHMARK(BM_ControllerAgainstPlainRead)->Unit(benchmark::kMillisecond)->Iterations(1);

static void BM_LastTableAgainstFirst(benchmark::State &state)
{
    Provider provider;
    HydraulicBalancingAppletController controller(Folder, Locale);
    const QList<QStringList> &rows = controller.catalogue().kvRows();
    if (rows.size() < 3) {
        state.SkipWithError("the full-size catalogue did not load");
        return;
    }
    const QString first = rows.at(1).value(0);
    const QString last = rows.constLast().value(0);
    const int runs = TamvorinBench::sized(200, 5);
    std::vector<double> lasts;
    std::vector<double> firsts;
    for (auto _ : state) {
        for (int i = 0; i < runs; ++i) {
            // Each look-up finds other lists than the one before: the lists are assigned and announced.
            double start = TamvorinBench::threadCpuSeconds();
            controller.searchDynamicValueListsFromValveSelection(last);
            lasts.push_back((TamvorinBench::threadCpuSeconds() - start) * 1e3);
            start = TamvorinBench::threadCpuSeconds();
            controller.searchDynamicValueListsFromValveSelection(first);
            firsts.push_back((TamvorinBench::threadCpuSeconds() - start) * 1e3);
        }
    }
    if (controller.dynamicValveSettingList().isEmpty()) {
        state.SkipWithError("the first table has no rows");
        return;
    }
    state.counters["last_cpu_ms"] = median(lasts);
    state.counters["first_cpu_ms"] = median(firsts);
    TamvorinBench::tableRow(state, "valve table looked up, last of 179 tables vs the first, thread CPU",
                            median(lasts), median(firsts), "ms", TamvorinBench::Goal::DifferenceAtMost, 1.0);
}
BENCHMARK(BM_LastTableAgainstFirst)->Unit(benchmark::kMillisecond)->Iterations(1);
