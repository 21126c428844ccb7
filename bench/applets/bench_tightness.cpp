// The measurement phase of a tightness test at its longest: 999 minutes at
// one pressure value a second (59,940 passes) through the tightness provider
// and its value logger, which keeps every row of the phase. A pass late in the
// phase must cost about what one at its start costs, or a long test slows
// the program down as it runs: the figure is the thread CPU time per pass of
// the last thousand passes, the reference that of the first thousand.
// Goal: a ratio of at most 1.2.
#include <benchmark/benchmark.h>

#include "BenchSmoke.h"
#include "BenchTable.h"

#include "applets/measurement/tightness/TightnessDataProvider.h"

#include "core/applet/DataProvider.h"
#include "core/device/Device.h"
#include "core/measurement/Units.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTime>

namespace {

using namespace Tamvorin;
using TamvorinUi::TightnessDataProvider;

constexpr int PhaseMinutes = 999;
const int Passes = TamvorinBench::sized(PhaseMinutes * 60, 3000);
const int Window = TamvorinBench::sized(1000, 200);

// A 333 pressure module on a leaking line: its pressure, barometer and
// temperature, one report a second of device time.
class GasLineDevice : public Device
{
public:
    GasLineDevice()
        : Device(SearchResult())
    {
        const QList<int> units{UNIT_PRESSURE_hPa, UNIT_PRESSURE_hPa, UNIT_TEMP_celsius};
        for (int position = 0; position < units.size(); ++position) {
            MeasurementEntity entity;
            entity.description.id = 10 + position;
            entity.description.qorbsId = 5;
            entity.description.measurementCategory = MeasurementValueDescription::MeasurementCategory_Measured;
            entity.description.name = QStringLiteral("Value %1").arg(position);
            entity.description.title = QStringLiteral("Module");
            entity.description.unit = units.at(position);
            entity.description.precision.setDecimals(2);
            entity.position = position;
            entity.status = 1;
            m_values.insert(entity.description.id, entity);
        }
    }

    QString deviceTypeCode() const override { return QStringLiteral("333"); }

    void report()
    {
        m_time = m_time.addSecs(1);
        ++m_count;
        for (auto it = m_values.begin(); it != m_values.end(); ++it) {
            it->dateTime = m_time;
            const double value = it->position == 0 ? 160.0 - m_count / 60.0 : it->position == 1 ? 1013.2 : 21.4;
            it->value = QString::number(value, 'f', 2);
        }
        setMeasurementData(m_values);
    }

private:
    MeasurementEntityMultiHash m_values;
    QDateTime m_time = QDateTime(QDate(2024, 3, 1), QTime(9, 0));
    int m_count = 0;
};

} // namespace

static void BM_TightnessLongPhase(benchmark::State &state)
{
    double first = 0;
    double last = 0;
    int rows = 0;
    bool requested = false;
    for (auto _ : state) {
        GasLineDevice device;
        TightnessDataProvider provider(nullptr);
        provider.onDeviceChanged(&device);
        provider.onDeviceDataChanged();
        provider.dataLogger()->setLoggingInterval(QTime(0, 0, 1));
        provider.dataLogger()->startLogging();
        provider.setMaximumStabilizationTime(600);
        provider.setMaximumMeasurementTime(qint64(PhaseMinutes) * 60);
        provider.setAllowedPressureLoss(2.0);
        device.report();
        // The chart's channel: the pressure, logged every second of the phase.
        provider.dataLogger()->addLoggedConfiguration(
                provider.currentData().value(TightnessDataProvider::PressureRow).description);
        provider.setWorkflowState(WorkflowState::Settings);
        provider.setWorkflowState(WorkflowState::Measurement);
        QObject::connect(&provider, &DataProvider::requestIncrementWorkflowState, [&requested]() { requested = true; });

        first = 0;
        last = 0;
        for (int pass = 0; pass < Passes; ++pass) {
            const double start = TamvorinBench::threadCpuSeconds();
            device.report();
            const double seconds = TamvorinBench::threadCpuSeconds() - start;
            if (pass < Window)
                first += seconds;
            else if (pass >= Passes - Window)
                last += seconds;
            if (pass % 64 == 0)
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        rows = provider.dataLogger()->loggedData().rowCount();
    }
    if (!TamvorinBench::smoke() && !requested) {
        state.SkipWithError("the phase did not end at its maximum time");
        return;
    }
    if (rows < Passes * 9 / 10) {
        state.SkipWithError("the value logger did not keep the rows of the phase");
        return;
    }
    state.counters["logged_rows"] = rows;
    const double lastUs = last * 1e6 / Window;
    const double firstUs = first * 1e6 / Window;
    TamvorinBench::tableRow(state, "tightness pass, last 1000 of 999 min", lastUs, firstUs, "µs/pass",
                            TamvorinBench::Goal::RatioAtMost, 1.2);
}
BENCHMARK(BM_TightnessLongPhase)->Iterations(1)->Unit(benchmark::kMillisecond);
