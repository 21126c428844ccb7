#include <benchmark/benchmark.h>

#include "core/applet/DataProvider.h"
#include "core/device/Device.h"
#include "libraries/TamvorinUi/dataview/DataViewInterface.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

using namespace Tamvorin;

// An instrument that reports n measured values, 500 ms of device time apart
// (the refresh interval of the devices), as a module or analyser would.
class StreamingDevice : public Device
{
public:
    explicit StreamingDevice(int valueCount)
        : Device(SearchResult())
    {
        for (int position = 0; position < valueCount; ++position) {
            MeasurementEntity entity;
            entity.description.id = 10 + position;
            entity.description.qorbsId = 5;
            entity.description.measurementCategory = MeasurementValueDescription::MeasurementCategory_Measured;
            entity.description.name = QStringLiteral("Value %1").arg(position);
            entity.description.title = QStringLiteral("Module %1").arg(position / 4);
            entity.description.unit = 3;
            entity.position = position;
            entity.status = 1;
            m_values.insert(entity.description.id, entity);
        }
    }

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
    MeasurementEntityMultiHash m_values;
    QDateTime m_time = QDateTime(QDate(2024, 3, 1), QTime(9, 0));
    int m_count = 0;
};

// One device report: the provider's pass with its four loggers (statistics
// on, the value series logging) and the throttled dataChanged.
void BM_DevicePass(benchmark::State &state)
{
    const int valueCount = int(state.range(0));
    StreamingDevice device(valueCount);
    DataProvider provider;
    provider.onDeviceChanged(&device);
    provider.dataLogger()->startLogging();
    provider.setStatisticsLogging(true);

    for (auto _ : state)
        device.report();

    state.counters["passes_per_second"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DevicePass)->ArgName("values")->Arg(32)->Arg(150);

// The same with a data view bound to the provider, rebuilding its rows with
// statistics on every dataChanged (every second pass at 500 ms).
void BM_DevicePassWithDataView(benchmark::State &state)
{
    const int valueCount = int(state.range(0));
    StreamingDevice device(valueCount);
    DataProvider provider;
    provider.onDeviceChanged(&device);
    provider.dataLogger()->startLogging();
    provider.setStatisticsLogging(true);
    provider.setMinimumVisibleList(QList<bool>(valueCount, true));
    provider.setMaximumVisibleList(QList<bool>(valueCount, true));
    provider.setAverageVisibleList(QList<bool>(valueCount, true));
    TamvorinUi::DataViewInterface view;
    view.setDataProvider(&provider);

    for (auto _ : state) {
        device.report();
        // Old rows go when the event loop turns, as in the program.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    state.counters["passes_per_second"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["rows"] = double(view.rowCount());
}
BENCHMARK(BM_DevicePassWithDataView)->ArgName("values")->Arg(32)->Arg(150);

} // namespace
