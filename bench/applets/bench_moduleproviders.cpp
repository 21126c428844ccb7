// The data providers of the sensor-module applets against the base provider:
// one device report of a module (its four values, 500 ms of device time
// apart) through the provider's pass with its loggers, dataChanged going into
// the data view's model, 100,000 passes. Each row of the table below is one
// applet's provider, measured in alternating rounds with the base provider
// on the same values (thread CPU time, steadier on a shared machine).
// Goal: at most twice the base pass.
#include <benchmark/benchmark.h>

#include "BenchSmoke.h"
#include "BenchTable.h"

#include "applets/measurement/pressure/PressureDataProvider.h"
#include "applets/measurement/pyrovane/PyrovaneDataProvider.h"

#include "core/applet/DataProvider.h"
#include "core/device/Device.h"
#include "core/measurement/Units.h"
#include "libraries/TamvorinUi/dataview/DataViewInterface.h"

#include <QCoreApplication>
#include <QEvent>

#include <functional>
#include <memory>

namespace {

using namespace Tamvorin;

const int Passes = TamvorinBench::sized(100000, 200);
constexpr int Rounds = 10;

// A sensor module of that type that reports its four values (with their
// units), 500 ms of device time apart.
class ModuleDevice : public Device
{
public:
    ModuleDevice(const QString &typeCode, const QList<int> &units)
        : Device(SearchResult())
        , m_typeCode(typeCode)
    {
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

    QString deviceTypeCode() const override { return m_typeCode; }

    void report()
    {
        m_time = m_time.addMSecs(500);
        ++m_count;
        for (auto it = m_values.begin(); it != m_values.end(); ++it) {
            it->dateTime = m_time;
            it->value = QString::number(20.0 + (m_count + it->position) % 17 * 0.25, 'f', 2);
        }
        setMeasurementData(m_values);
    }

private:
    QString m_typeCode;
    MeasurementEntityMultiHash m_values;
    QDateTime m_time = QDateTime(QDate(2024, 3, 1), QTime(9, 0));
    int m_count = 0;
};

// One provider on its module with a data view on it.
struct ProviderRig
{
    ProviderRig(std::unique_ptr<DataProvider> made, const QString &typeCode, const QList<int> &units)
        : device(typeCode, units)
        , provider(std::move(made))
    {
        provider->onDeviceChanged(&device);
        provider->onDeviceDataChanged();
        provider->dataLogger()->startLogging();
        provider->setStatisticsLogging(true);
        view.setDataProvider(provider.get());
    }

    // Thread CPU seconds of that many passes.
    double run(int passes)
    {
        const double start = TamvorinBench::threadCpuSeconds();
        for (int i = 0; i < passes; ++i) {
            device.report();
            // Old rows go when the event loop turns, as in the program.
            if (i % 64 == 0)
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return TamvorinBench::threadCpuSeconds() - start;
    }

    ModuleDevice device;
    std::unique_ptr<DataProvider> provider;
    TamvorinUi::DataViewInterface view;
};

// The providers of the module applets: a benchmark each, named here, with
// the module type and value units it is fed. Further applets add a row (and
// their benchmark's name to bench/table_rows).
struct ProviderRow
{
    const char *benchmarkName;
    const char *figureName;
    const char *typeCode;
    QList<int> units;
    std::function<std::unique_ptr<DataProvider>()> make;
};

const QList<ProviderRow> &providerRows()
{
    static const QList<ProviderRow> rows = {
            {"BM_PressureProviderPass", "pressure provider pass", "410",
             {UNIT_PRESSURE_hPa, UNIT_TEMP_celsius, UNIT_PRESSURE_hPa, UNIT_PRESSURE_hPa},
             []() {
                 auto provider = std::make_unique<TamvorinUi::PressureDataProvider>(nullptr);
                 provider->setPressureUnit(UNIT_PRESSURE_Pa); // a real conversion
                 return std::unique_ptr<DataProvider>(std::move(provider));
             }},
            // Flow and temperature module while measuring: time, volume, average
            // flow, temperatures and their difference on every pass, in °F and l/h.
            {"BM_PyrovaneProviderPass", "Pyrovane provider pass (measuring)", "421",
             {UNIT_NONE, UNIT_FLOW_litre_per_min, UNIT_TEMP_celsius, UNIT_TEMP_celsius},
             []() {
                 auto provider = std::make_unique<TamvorinUi::PyrovaneDataProvider>(nullptr);
                 provider->setTemperatureUnit(UNIT_TEMP_fahrenheit);
                 provider->setVolumeFlowUnit(UNIT_FLOW_litre_per_h);
                 provider->setWorkflowState(WorkflowState::Settings);
                 provider->setWorkflowState(WorkflowState::Measurement);
                 return std::unique_ptr<DataProvider>(std::move(provider));
             }},
    };
    return rows;
}

void providerPass(benchmark::State &state, const ProviderRow &row)
{
    ProviderRig applet(row.make(), QString::fromLatin1(row.typeCode), row.units);
    ProviderRig base(std::make_unique<DataProvider>(), QString::fromLatin1(row.typeCode), row.units);
    double appletSeconds = 0;
    double baseSeconds = 0;
    for (auto _ : state) {
        appletSeconds = 0;
        baseSeconds = 0;
        for (int round = 0; round < Rounds; ++round) {
            appletSeconds += applet.run(Passes / Rounds);
            baseSeconds += base.run(Passes / Rounds);
        }
    }
    const double appletUs = appletSeconds * 1e6 / Passes;
    const double baseUs = baseSeconds * 1e6 / Passes;
    state.counters["rows"] = double(applet.view.rowCount());
    TamvorinBench::tableRow(state, row.figureName, appletUs, baseUs, "µs/pass", TamvorinBench::Goal::RatioAtMost, 2.0);
}

const bool registered = []() {
    for (const ProviderRow &row : providerRows()) {
        benchmark::RegisterBenchmark(row.benchmarkName, [&row](benchmark::State &state) { providerPass(state, row); })
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace
