// The data providers of the sensor-module applets against the base provider:
// one device report of a module (its four values, 500 ms of device time
// apart) through the provider's pass with its loggers, dataChanged going into
// the data view's model, 100,000 passes. Each row of the table below is one
// applet's provider, measured in alternating rounds with the base provider
// on the same values (thread CPU time, steadier on a shared machine).
// Goal: at most twice the base pass.
//
// A gauge page's frame: the anode test's Data page (its gauge of 48 ticks)
// in an offscreen window, each frame grabbed, while the current changes 10
// times a second (every sixth frame at 60 frames a second), against the same
// page standing still; alternating rounds, wall time. Goal: at most 8 ms more.
#include <benchmark/benchmark.h>

#include "BenchSmoke.h"
#include "BenchTable.h"

#include "applets/measurement/anodetest/AnodeTestAppletController.h"
#include "applets/measurement/anodetest/AnodeTestDataProvider.h"
#include "applets/measurement/bacterialload/BacterialLoadDataProvider.h"
#include "applets/measurement/airflow/AirFlowDataProvider.h"
#include "applets/measurement/airquality/AirQualityDataProvider.h"
#include "applets/measurement/humidity/HumidityDataProvider.h"
#include "applets/measurement/fourpatest/FourPaTestDataProvider.h"
#include "applets/measurement/gasleakage/GasLeakageDataProvider.h"
#include "applets/measurement/leakagerate/LeakageRateDataProvider.h"
#include "applets/measurement/pressure/PressureDataProvider.h"
#include "applets/measurement/temperature/TemperatureDataProvider.h"

#include "app/QmlEngineHolder.h"
#include "libraries/TamvorinUi/charts/ChartQmlTypes.h"

#include "core/applet/WorkflowState.h"
#include "applets/measurement/pyrovane/PyrovaneDataProvider.h"

#include "core/applet/DataProvider.h"
#include "core/device/Device.h"
#include "core/measurement/Units.h"
#include "libraries/TamvorinUi/dataview/DataViewInterface.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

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
            {"BM_TemperatureProviderPass", "temperature provider pass", "280",
             {UNIT_TEMP_celsius, UNIT_REL_percent, UNIT_TEMP_celsius, UNIT_TEMP_celsius},
             []() {
                 auto provider = std::make_unique<TamvorinUi::TemperatureDataProvider>(nullptr);
                 provider->setTemperatureUnit(UNIT_TEMP_fahrenheit); // a real conversion
                 return std::unique_ptr<DataProvider>(std::move(provider));
             }},
            {"BM_AnodeTestProviderPass", "anode test provider pass", "610",
             {UNIT_CURRENT_mA, UNIT_CURRENT_mA, UNIT_CURRENT_mA, UNIT_CURRENT_mA},
             []() { return std::unique_ptr<DataProvider>(std::make_unique<TamvorinUi::AnodeTestDataProvider>(nullptr)); }},
            {"BM_BacterialLoadProviderPass", "bacterial load provider pass", "530",
             {UNIT_REL_cfu_per_ml, UNIT_REL_cfu_per_ml, UNIT_REL_cfu_per_ml, UNIT_REL_cfu_per_ml},
             []() {
                 return std::unique_ptr<DataProvider>(std::make_unique<TamvorinUi::BacterialLoadDataProvider>(nullptr));
             }},
            // Humidity: dew point and absolute humidity on every pass, temperatures in °F.
            {"BM_HumidityProviderPass", "humidity provider pass", "280",
             {UNIT_REL_percent, UNIT_TEMP_celsius, UNIT_TEMP_celsius, UNIT_NONE},
             []() {
                 auto provider = std::make_unique<TamvorinUi::HumidityDataProvider>(nullptr);
                 provider->setTemperatureUnit(UNIT_TEMP_fahrenheit);
                 return std::unique_ptr<DataProvider>(std::move(provider));
             }},
            // Room air: carbon dioxide in mg/m³, temperatures in °F, dew point and absolute humidity.
            {"BM_AirQualityProviderPass", "air-quality provider pass", "136",
             {UNIT_REL_ppm, UNIT_NONE, UNIT_TEMP_celsius, UNIT_REL_percent},
             []() {
                 auto provider = std::make_unique<TamvorinUi::AirQualityDataProvider>(nullptr);
                 provider->setTemperatureUnit(UNIT_TEMP_fahrenheit);
                 provider->setGasUnit(UNIT_REL_mg_per_m3);
                 return std::unique_ptr<DataProvider>(std::move(provider));
             }},
            // Air flow measuring in a circular duct: velocity, volume flow and their means, in km/h.
            {"BM_AirFlowProviderPass", "air-flow provider pass", "410",
             {UNIT_PRESSURE_hPa, UNIT_TEMP_celsius, UNIT_PRESSURE_hPa, UNIT_NONE},
             []() {
                 auto provider = std::make_unique<TamvorinUi::AirFlowDataProvider>(nullptr);
                 provider->setCurrentTestObjectShape(TamvorinUi::AirFlowDataProvider::Shape_Circular);
                 provider->setShapeCrossSection(0.031416);
                 provider->setAirFlowUnit(UNIT_VELOC_km_per_h);
                 provider->setWorkflowState(WorkflowState::Settings);
                 provider->setWorkflowState(WorkflowState::Measurement);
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
            // Gas leakage: concentration from the raw signal through baseline and table.
            {"BM_GasLeakageProviderPass", "gas leakage provider pass", "110",
             {UNIT_REL_ppm, UNIT_NONE, UNIT_NONE, UNIT_NONE},
             []() { return std::unique_ptr<DataProvider>(std::make_unique<TamvorinUi::GasLeakageDataProvider>(nullptr)); }},
            // 4 Pa test during a measurement: time, minimum, maximum, conversion to Pa.
            {"BM_FourPaTestProviderPass", "4 Pa test provider pass", "310",
             {UNIT_PRESSURE_hPa, UNIT_NONE, UNIT_NONE, UNIT_NONE},
             []() {
                 auto provider = std::make_unique<TamvorinUi::FourPaTestDataProvider>(nullptr);
                 provider->setWorkflowState(WorkflowState::Measurement);
                 return std::unique_ptr<DataProvider>(std::move(provider));
             }},
            // Leakage rate while measuring: phase time, leakage and rate from hPa on every pass, rows in Pa.
            {"BM_LeakageRateProviderPass", "leakage-rate provider pass (measuring)", "333",
             {UNIT_PRESSURE_hPa, UNIT_TEMP_celsius, UNIT_PRESSURE_hPa, UNIT_TEMP_celsius},
             []() {
                 auto provider = std::make_unique<TamvorinUi::LeakageRateDataProvider>(nullptr);
                 provider->setPressureUnit(UNIT_PRESSURE_Pa);
                 provider->setLineVolume(25.0);
                 provider->setOperatingPressure(23.0);
                 provider->setTestMediumIndex(1);
                 provider->setMaximumMeasurementTime(1000000);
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

// The anode test's applet in an offscreen window, on its Data page with the
// gauge shown.
class GaugePage
{
public:
    GaugePage()
    {
        m_engine.addImportPath(QStringLiteral("qrc:/"));
        TamvorinApplication::QmlEngineHolder::instance()->registerQmlTypes(&m_engine);
        TamvorinUi::registerChartQmlTypes();
        QQmlComponent component(&m_engine);
        component.setData("import QtQuick\n"
                          "import TamvorinUi\n"
                          "import applets.measurement\n"
                          "AnodeTestApplet { width: 1200; height: 900 }\n",
                          QUrl(QStringLiteral("qrc:/bench/GaugePage.qml")));
        m_loader.reset(qobject_cast<QQuickItem *>(component.create()));
        if (!m_loader) {
            m_error = component.errorString().toStdString();
            return;
        }
        m_window.resize(1200, 900);
        m_loader->setParentItem(m_window.contentItem());
        m_loader->setProperty("active", true);
        m_window.show();
        for (int i = 0; i < 200 && !m_loader->property("item").value<QObject *>(); ++i)
            QCoreApplication::processEvents();
        QObject *applet = m_loader->property("item").value<QObject *>();
        m_controller = m_loader->property("appletController").value<QObject *>();
        if (!applet || !m_controller) {
            m_error = "the anode test's applet did not load";
            return;
        }
        applet->setProperty("visible", true);
        m_controller->setProperty("hasMeasurementData", true);
        m_controller->setProperty("anodeCurrentValid", true);
        m_controller->setProperty("anodeCurrent", 0.8);
        m_controller->setProperty("anodeCurrentVisual", 1.03);
        for (int i = 0; i < 5; ++i)
            frame();
    }
    const std::string &error() const { return m_error; }

    // Milliseconds of wall time per frame over that many frames; with
    // `changing` the current takes a new value every sixth frame.
    double msPerFrame(int frames, bool changing)
    {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < frames; ++i) {
            if (changing && i % 6 == 0) {
                ++m_step;
                const double current = 0.2 + (m_step % 40) * 0.05;
                m_controller->setProperty("anodeCurrent", current);
                m_controller->setProperty("anodeCurrentValid", current >= 0.3);
                m_controller->setProperty("anodeCurrentVisual", TamvorinUi::AnodeTestAppletController::gaugeValue(current));
            }
            frame();
        }
        return double(timer.nsecsElapsed()) / 1e6 / frames;
    }

private:
    void frame()
    {
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(m_window.grabWindow());
    }

    QQmlEngine m_engine;
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_loader;
    QObject *m_controller = nullptr;
    std::string m_error;
    int m_step = 0;
};

void BM_GaugePageFrame(benchmark::State &state)
{
    GaugePage page;
    if (!page.error().empty()) {
        state.SkipWithError(page.error().c_str());
        return;
    }
    const int frames = TamvorinBench::sized(60, 6);
    const int rounds = TamvorinBench::sized(10, 1);
    double changingMs = 0;
    double stillMs = 0;
    for (auto _ : state) {
        changingMs = 0;
        stillMs = 0;
        for (int round = 0; round < rounds; ++round) {
            changingMs += page.msPerFrame(frames, true);
            stillMs += page.msPerFrame(frames, false);
        }
    }
    TamvorinBench::tableRow(state, "gauge page frame, 10 changes/s", changingMs / rounds, stillMs / rounds,
                            "ms/frame", TamvorinBench::Goal::DifferenceAtMost, 8.0);
}
BENCHMARK(BM_GaugePageFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

const bool registered = []() {
    for (const ProviderRow &row : providerRows()) {
        benchmark::RegisterBenchmark(row.benchmarkName, [&row](benchmark::State &state) { providerPass(state, row); })
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace
