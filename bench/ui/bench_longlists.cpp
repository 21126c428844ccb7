// The program's other long lists shown over 50,000 rows against the same
// list over 10, as the project list's own rows do it (bench_projectlist):
// processor time from making the list to its first rendered frame (software
// renderer, offscreen) and the heap the shown list holds, in alternating
// rounds, per kind of list:
// - customers: the record list of the customer database and its dialogs
//   (TvObjectListView in list-control mode, over its search proxy);
// - stored measurements: the project page's measurement list;
// - memory blocks: the blocks of an analyser's memory (DeviceMemoryListView);
// - customer database: the entries of an analyser's customer database
//   (DeviceCustomerDbListView, over its search proxy);
// - log processes: the data logger's processes (LogProcessListView, over
//   its sorted proxy).
// A list that made a delegate for every row took seconds and gigabytes for
// 50,000; one that makes the rows in sight shows both lists alike.
#include <benchmark/benchmark.h>

#include "BenchSmoke.h"
#include "BenchTable.h"
#include "ShownListRounds.h"

#include "libraries/TamvorinUi/logger/LogProcessContentDataList.h"

#include "core/device/memory/DeviceDatabaseEntryList.h"
#include "core/device/memory/DeviceDatabaseEntryValue.h"
#include "core/device/memory/DeviceMemoryDataValue.h"
#include "core/device/memory/DeviceMemoryDataValueList.h"
#include "core/measurement/ContactType.h"
#include "core/measurement/DataObjectModel.h"
#include "core/measurement/FilterProxyModel.h"
#include "core/measurement/MeasurementType.h"

#include <QJSEngine>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using namespace Tamvorin;

namespace {

const int LongList = TamvorinBench::sized(2000, 100);
constexpr int ShortList = 10;

enum Kind { Customers, StoredMeasurements, MemoryBlocks, CustomerDatabase, LogProcesses };

struct KindInfo
{
    const char *name;
    // The page: an Item of 600 x 800 with the list, whose model comes from
    // the page's property "rows".
    const char *page;
};

const KindInfo &info(Kind kind)
{
    static const KindInfo kinds[] = {
        { "customers",
          "import QtQuick\nimport TamvorinUi\n"
          "Item { width: 600; height: 800; property var rows: null\n"
          "    TvObjectListView { listControlsEnabled: true; item1DescrText: \"Customer\";"
          " item2DescrText: \"Contact\"; item3DescrText: \"Address\"; model: parent.rows } }\n" },
        { "stored measurements",
          "import QtQuick\nimport TamvorinUi.Components.ProjectManagement\n"
          "Item { width: 600; height: 800; property var rows: null\n"
          "    ProjectManagementListView { content: \"measurement\"; model: parent.rows } }\n" },
        { "memory blocks",
          "import QtQuick\nimport TamvorinUi.Components.DeviceMemory\n"
          "Item { width: 600; height: 800; property var rows: null\n"
          "    DeviceMemoryListView { anchors.fill: parent; contentLoadingVisible: false;"
          " memoryPathList: [\"Skarveth device storage\"]; deviceMemoryList: parent.rows } }\n" },
        { "customer database",
          "import QtQuick\nimport TamvorinUi.Components.DeviceMemory\n"
          "Item { width: 600; height: 800; property var rows: null\n"
          "    DeviceCustomerDbListView { anchors.fill: parent; contentLoadingVisible: false;"
          " filteredDeviceCustomerDbList: parent.rows } }\n" },
        { "log processes",
          "import QtQuick\nimport TamvorinUi.Components.Logger\n"
          "Item { id: page; width: 600; height: 800; property var rows: null\n"
          "    QtObject { id: storage; property var sortedLogProcessList: page.rows;"
          " property var logProcessList: null; property int currentFileIndex: -1 }\n"
          "    LogProcessListView { anchors.fill: parent; storageView: storage } }\n" },
    };
    return kinds[kind];
}

template <typename Record>
Record *keep(std::vector<std::unique_ptr<QObject>> &records, std::unique_ptr<Record> record)
{
    Record *raw = record.get();
    // Owned here, not by the script engine that receives them from the model.
    QJSEngine::setObjectOwnership(raw, QJSEngine::CppOwnership);
    records.push_back(std::move(record));
    return raw;
}

// The rows of one kind of list, with the proxy the list is given where it has one.
class Rows
{
public:
    Rows(Kind kind, int count)
    {
        switch (kind) {
        case Customers:
            m_model = std::make_unique<DataObjectModel>();
            for (int i = 1; i <= count; ++i) {
                auto customer = std::make_unique<ContactType>();
                customer->setContactName(QStringLiteral("Kunde %1").arg(i));
                customer->setLastName(QStringLiteral("Berg%1").arg(i));
                customer->setFirstName(QStringLiteral("Anton"));
                customer->setStreet(QStringLiteral("Hauptstraße"));
                customer->setStreetNo(QString::number(i % 200 + 1));
                customer->setPostCode(QString::number(10000 + i % 50));
                customer->setCity(QStringLiteral("Stadt %1").arg(i % 50));
                m_model->append(keep(m_records, std::move(customer)));
            }
            proxy(DataObjectModel::CustomerNameRole);
            break;
        case StoredMeasurements:
            m_model = std::make_unique<DataObjectModel>();
            for (int i = 1; i <= count; ++i) {
                auto measurement = std::make_unique<MeasurementType>();
                measurement->setMeasType(QStringLiteral("Abgas %1").arg(i % 7));
                measurement->setMeasDate(QStringLiteral("01.02.2026"));
                measurement->setMeasResult(i % 3 ? QStringLiteral("pass") : QStringLiteral("fail"));
                m_model->append(keep(m_records, std::move(measurement)));
            }
            proxy(DataObjectModel::DataObjectStringRole);
            break;
        case MemoryBlocks:
            m_model = std::make_unique<DeviceMemoryDataValueList>();
            for (int i = 1; i <= count; ++i) {
                auto block = std::make_unique<DeviceMemoryDataValue>();
                block->setDirectory(QStringLiteral("B%1").arg(i, 5, 10, QLatin1Char('0')));
                block->setMainTag(QStringLiteral("Kunde %1").arg(i));
                m_model->append(keep(m_records, std::move(block)));
            }
            break;
        case CustomerDatabase:
            m_model = std::make_unique<DeviceDatabaseEntryList>();
            for (int i = 1; i <= count; ++i) {
                auto entry = std::make_unique<DeviceDatabaseEntryValue>();
                entry->setEntryName(QStringLiteral("Kunde %1").arg(i));
                m_model->append(keep(m_records, std::move(entry)));
            }
            proxy(DataObjectModel::DataObjectStringRole);
            break;
        case LogProcesses:
            m_model = std::make_unique<DataObjectModel>();
            for (int i = 1; i <= count; ++i) {
                auto process = std::make_unique<TamvorinUi::LogProcessContentDataList>();
                process->setLogProcessTitle(QStringLiteral("%1.03.2025 14:00\nPressure").arg(i % 28 + 1));
                m_model->append(keep(m_records, std::move(process)));
            }
            proxy(DataObjectModel::LogProcessTitleRole);
            break;
        }
    }

    QObject *shown() const { return m_proxy ? static_cast<QObject *>(m_proxy.get()) : m_model.get(); }

private:
    void proxy(int filterRole)
    {
        m_proxy = std::make_unique<FilterProxyModel>();
        m_proxy->setSourceModel(m_model.get());
        m_proxy->setFilterRole(filterRole);
    }

    std::vector<std::unique_ptr<QObject>> m_records;
    std::unique_ptr<DataObjectModel> m_model;
    std::unique_ptr<FilterProxyModel> m_proxy;
};

// One kind of list made anew on a model and shown.
class ShowRounds : public TamvorinBench::ShownListRounds
{
public:
    explicit ShowRounds(Kind kind) : ShownListRounds(info(kind).page, "qrc:/bench/LongList.qml", "rows") {}
};

void showLists(benchmark::State &state, Kind kind, bool memory)
{
    Rows longList(kind, LongList);
    Rows shortList(kind, ShortList);
    ShowRounds rounds(kind);
    if (!rounds.isValid()) {
        state.SkipWithError("the list did not load");
        return;
    }
    const auto figures = rounds.alternate(state, longList.shown(), shortList.shown(), LongList);
    const std::string name = info(kind).name;
    if (memory)
        TamvorinBench::tableRow(state, name + " shown, heap (50,000 rows vs 10)", figures.longHeapMb,
                                figures.shortHeapMb, "MB", TamvorinBench::Goal::DifferenceAtMost, 50.0);
    else
        TamvorinBench::tableRow(state, name + " shown, CPU (50,000 rows vs 10)", figures.longMs, figures.shortMs,
                                "ms", TamvorinBench::Goal::RatioAtMost, 1.5);
}

} // namespace

static void BM_LongListShownTime(benchmark::State &state, Kind kind) { showLists(state, kind, false); }
static void BM_LongListShownHeap(benchmark::State &state, Kind kind) { showLists(state, kind, true); }

#define TAMVORIN_LONG_LIST(name, kind)                                                                      \
    BENCHMARK_CAPTURE(BM_LongListShownTime, name, kind)                                                     \
        ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(TamvorinBench::iterations(15));         \
    BENCHMARK_CAPTURE(BM_LongListShownHeap, name, kind)                                                     \
        ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(TamvorinBench::iterations(5));

TAMVORIN_LONG_LIST(customers, Customers)
TAMVORIN_LONG_LIST(stored_measurements, StoredMeasurements)
TAMVORIN_LONG_LIST(memory_blocks, MemoryBlocks)
TAMVORIN_LONG_LIST(customer_database, CustomerDatabase)
TAMVORIN_LONG_LIST(log_processes, LogProcesses)
