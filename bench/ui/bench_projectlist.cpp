// The project-management list as the user meets it (software renderer,
// offscreen):
// - one keystroke in the search fields of the customer list over 10,000
//   customers and of the order list over 50,000 orders: both proxies filter,
//   the lists re-lay out and the frame is rendered;
// - marking all 500 rooms with their 20 measuring points each in the room
//   list of an order (the list's markAllItems), up to the rendered frame.
// References: the same texts searched with QString::contains in a plain
// loop, and the same 10,500 records marked by a plain C++ loop. The search
// also prints the two proxies' filtering alone (customer_proxy_ms,
// order_proxy_ms), the share of the keystroke that is not the list's.
// - the customer list shown over 50,000 customers against the same list over
//   10: processor time from making the list to its first rendered frame, and
//   the heap it holds then (rounds alternate between the two).
#include <benchmark/benchmark.h>

#include "BenchSmoke.h"
#include "BenchTable.h"
#include "ShownListRounds.h"

#include "libraries/TamvorinUi/project/ProjectDataModels.h"

#include "core/measurement/ContactType.h"
#include "core/measurement/DataObjectModel.h"
#include "core/measurement/FilterProxyModel.h"
#include "core/measurement/InspectionType.h"
#include "core/measurement/MeasLocationType.h"
#include "core/measurement/OrderType.h"

#include <QElapsedTimer>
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
#include <vector>

using namespace Tamvorin;

namespace {

const int Customers = TamvorinBench::sized(10000, 100);
const int Orders = TamvorinBench::sized(50000, 200);
const int Rooms = TamvorinBench::sized(500, 5);
constexpr int PointsPerRoom = 20;
constexpr double GoalMs = 50.0;
const int LongList = TamvorinBench::sized(50000, 100);
constexpr int ShortList = 10;

template <typename Record>
Record *keep(std::vector<std::unique_ptr<QObject>> &records, std::unique_ptr<Record> record)
{
    Record *raw = record.get();
    // Owned here, not by the script engine that receives them from the model.
    QJSEngine::setObjectOwnership(raw, QJSEngine::CppOwnership);
    records.push_back(std::move(record));
    return raw;
}

void addCustomers(std::vector<std::unique_ptr<QObject>> &records, DataObjectModel &customers, int count)
{
    for (int i = 1; i <= count; ++i) {
        auto customer = std::make_unique<ContactType>();
        customer->setContactName(QStringLiteral("Kunde %1").arg(i));
        customer->setStreet(QStringLiteral("Hauptstraße"));
        customer->setStreetNo(QString::number(i % 200 + 1));
        customer->setPostCode(QString::number(10000 + i % 50));
        customer->setCity(QStringLiteral("Stadt %1").arg(i % 50));
        customers.append(keep(records, std::move(customer)));
    }
}

struct SearchLists
{
    SearchLists()
    {
        addCustomers(records, customers, Customers);
        for (int i = 1; i <= Orders; ++i) {
            auto order = std::make_unique<OrderType>();
            order->setOrderId(QStringLiteral("A-%1").arg(i));
            order->setDescription(QStringLiteral("Wartung %1").arg(i % 97));
            orders.append(keep(records, std::move(order)));
        }
        customerView.setSourceModel(&customers);
        customerView.setFilterRole(DataObjectModel::CustomerNameRole);
        orderView.setSourceModel(&orders);
        orderView.setFilterRole(DataObjectModel::DataObjectStringRole);
        for (int row = 0; row < customers.count(); ++row)
            texts << customers.data(customers.index(row), DataObjectModel::CustomerNameRole).toString();
        for (int row = 0; row < orders.count(); ++row)
            texts << orders.data(orders.index(row), DataObjectModel::DataObjectStringRole).toString();
    }

    std::vector<std::unique_ptr<QObject>> records;
    DataObjectModel customers;
    TamvorinUi::OrderDataModel orders;
    FilterProxyModel customerView;
    FilterProxyModel orderView;
    QStringList texts;
};

struct RoomList
{
    RoomList()
    {
        for (int r = 1; r <= Rooms; ++r) {
            for (int p = 0; p < PointsPerRoom; ++p) {
                auto point = std::make_unique<InspectionType>();
                point->setObjectType(QStringLiteral("Messstelle %1").arg(p));
                point->setMeasLocKey(r);
                points.append(keep(records, std::move(point)));
            }
        }
        for (int r = 1; r <= Rooms; ++r) {
            auto room = std::make_unique<MeasLocationType>();
            room->setRoom(QStringLiteral("Raum %1").arg(r));
            room->setMeaslocKey(r);
            // The room's own view of the points, as the project interface makes it.
            FilterProxyModel *view = room->filteredInspections();
            view->setSourceModel(&points);
            view->setFilterRole(DataObjectModel::DataObjectKeyRole);
            view->setFilterRegex(QString::number(r));
            rooms.append(keep(records, std::move(room)));
        }
        roomView.setSourceModel(&rooms);
    }

    std::vector<std::unique_ptr<QObject>> records;
    TamvorinUi::InspectionDataModel points;
    TamvorinUi::RoomDataModel rooms;
    FilterProxyModel roomView;
};

// Project lists in an offscreen window.
class ListPage
{
public:
    explicit ListPage(const QByteArray &lists)
    {
        static const bool softwareRenderer = [] {
            QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
            return true;
        }();
        Q_UNUSED(softwareRenderer)
        m_engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&m_engine);
        component.setData("import QtQuick\nimport TamvorinUi\nimport TamvorinUi.Components.ProjectManagement\n"
                          "Item {\n    width: 1200; height: 800\n" + lists + "}\n",
                          QUrl(QStringLiteral("qrc:/bench/ProjectListPage.qml")));
        m_root.reset(qobject_cast<QQuickItem *>(component.create()));
        if (!m_root) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            return;
        }
        m_window.resize(1200, 800);
        m_root->setParentItem(m_window.contentItem());
        m_window.show();
    }

    QQuickItem *list(const QString &name) const
    {
        return m_root ? m_root->findChild<QQuickItem *>(name) : nullptr;
    }
    QObject *searchField(const QString &listName) const
    {
        QQuickItem *view = list(listName);
        QQuickItem *header = view ? view->property("headerItem").value<QQuickItem *>() : nullptr;
        return header ? header->findChild<QObject *>(QStringLiteral("projectSearchField")) : nullptr;
    }
    void render() { benchmark::DoNotOptimize(m_window.grabWindow()); }

private:
    QQmlEngine m_engine;
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_root;
};

// Customers with the search proxy the customer list is given.
struct CustomerList
{
    explicit CustomerList(int count)
    {
        addCustomers(records, customers, count);
        view.setSourceModel(&customers);
        view.setFilterRole(DataObjectModel::CustomerNameRole);
    }

    std::vector<std::unique_ptr<QObject>> records;
    DataObjectModel customers;
    FilterProxyModel view;
};

// The customer list made anew on a model and shown.
class ShowRounds : public TamvorinBench::ShownListRounds
{
public:
    ShowRounds()
        : ShownListRounds("import QtQuick\nimport TamvorinUi.Components.ProjectManagement\n"
                          "Item {\n    width: 600; height: 800\n"
                          "    property alias model: list.model\n"
                          "    ProjectManagementListView { id: list; content: \"customer\";"
                          " searchFieldVisible: true }\n}\n",
                          "qrc:/bench/ShownList.qml", "model")
    {
    }
};

const QStringList &typedTexts()
{
    static const QStringList texts{ "K", "Ku", "Kun", "Kund", "Kunde", "Kunde ", "Kunde 4", "Kunde 47",
                                    "Kunde 471", "A-4", "A-47", "A-471", "" };
    return texts;
}

} // namespace

// One keystroke in both search fields, up to the rendered frame.
static void BM_ProjectListSearchKeystroke(benchmark::State &state)
{
    SearchLists lists;
    ListPage page("    Item { width: 600; height: 800\n"
                  "        ProjectManagementListView { objectName: \"customers\";"
                  " content: \"customer\"; searchFieldVisible: true } }\n"
                  "    Item { x: 600; width: 600; height: 800\n"
                  "        ProjectManagementListView { objectName: \"orders\";"
                  " content: \"order\"; searchFieldVisible: true } }\n");
    QQuickItem *customerList = page.list(QStringLiteral("customers"));
    QQuickItem *orderList = page.list(QStringLiteral("orders"));
    if (!customerList || !orderList) {
        state.SkipWithError("the project lists did not load");
        return;
    }
    customerList->setProperty("model", QVariant::fromValue<QObject *>(&lists.customerView));
    orderList->setProperty("model", QVariant::fromValue<QObject *>(&lists.orderView));
    page.render();
    QObject *customerSearch = page.searchField(QStringLiteral("customers"));
    QObject *orderSearch = page.searchField(QStringLiteral("orders"));
    if (!customerSearch || !orderSearch) {
        state.SkipWithError("the search fields are missing");
        return;
    }
    // The two proxies alone, without the lists, for the share of the filtering.
    FilterProxyModel customerProxy, orderProxy;
    customerProxy.setSourceModel(&lists.customers);
    customerProxy.setFilterRole(DataObjectModel::CustomerNameRole);
    orderProxy.setSourceModel(&lists.orders);
    orderProxy.setFilterRole(DataObjectModel::DataObjectStringRole);
    int key = 0;
    double listMs = 0, plainMs = 0, proxyMs = 0, customerProxyMs = 0;
    for (auto _ : state) {
        const QString text = typedTexts().at(key++ % typedTexts().size());
        QElapsedTimer timer;
        timer.start();
        customerProxy.setFilterString(text);
        customerProxyMs += timer.nsecsElapsed() / 1e6;
        timer.restart();
        orderProxy.setFilterString(text);
        proxyMs += timer.nsecsElapsed() / 1e6;
        timer.restart();
        customerSearch->setProperty("text", text);
        orderSearch->setProperty("text", text);
        page.render();
        const double listTime = timer.nsecsElapsed() / 1e6;
        timer.restart();
        int matches = 0;
        for (const QString &row : std::as_const(lists.texts))
            matches += row.contains(text, Qt::CaseInsensitive) ? 1 : 0;
        benchmark::DoNotOptimize(matches);
        const double plainTime = timer.nsecsElapsed() / 1e6;
        state.SetIterationTime(listTime / 1000.0);
        listMs += listTime;
        plainMs += plainTime;
    }
    const double n = double(state.iterations());
    state.counters["keystroke_ms"] = listMs / n;
    state.counters["customer_proxy_ms"] = customerProxyMs / n;
    state.counters["order_proxy_ms"] = proxyMs / n;
    state.counters["plain_contains_ms"] = plainMs / n;
    state.counters["ratio"] = plainMs > 0 ? listMs / plainMs : 0;
    state.counters["goal_ms"] = GoalMs;
}
BENCHMARK(BM_ProjectListSearchKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(TamvorinBench::iterations(26));

// Marking 500 rooms with 20 points each, up to the rendered frame; the
// plain loop unmarks them again, so each round changes every record.
static void BM_ProjectListMarkAllRooms(benchmark::State &state)
{
    RoomList rooms;
    ListPage page("    Item { width: 1200; height: 800\n"
                  "        ProjectManagementListView { objectName: \"rooms\";"
                  " content: \"room\"; itemsSelectable: true } }\n");
    QQuickItem *roomList = page.list(QStringLiteral("rooms"));
    if (!roomList) {
        state.SkipWithError("the room list did not load");
        return;
    }
    roomList->setProperty("model", QVariant::fromValue<QObject *>(&rooms.roomView));
    page.render();
    const bool marked = true;
    double listMs = 0, plainMs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        QMetaObject::invokeMethod(roomList, "markAllItems", Q_ARG(QVariant, marked),
                                  Q_ARG(QVariant, QVariant::fromValue<QObject *>(&rooms.roomView)));
        page.render();
        const double listTime = timer.nsecsElapsed() / 1e6;
        timer.restart();
        for (int row = 0; row < rooms.rooms.count(); ++row) {
            MeasLocationType *room = rooms.rooms.get(row);
            room->setItemChecked(!marked);
            FilterProxyModel *view = room->filteredInspections();
            for (int point = 0; point < view->rowCount(); ++point)
                static_cast<InspectionType *>(view->objectAt(point))->setItemChecked(!marked);
        }
        const double plainTime = timer.nsecsElapsed() / 1e6;
        state.SetIterationTime(listTime / 1000.0);
        listMs += listTime;
        plainMs += plainTime;
    }
    const double n = double(state.iterations());
    state.counters["mark_all_ms"] = listMs / n;
    state.counters["plain_loop_ms"] = plainMs / n;
    state.counters["ratio"] = plainMs > 0 ? listMs / plainMs : 0;
    state.counters["goal_ms"] = GoalMs;
    state.counters["records"] = Rooms * (PointsPerRoom + 1);
}
BENCHMARK(BM_ProjectListMarkAllRooms)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(TamvorinBench::iterations(10));

// The customer list over 50,000 customers against the same list over 10, in
// alternating rounds: time from making the list to its first frame (the
// median of the rounds), and the heap the shown list holds (the largest of
// the rounds). A view that made a delegate for every row took seconds and
// gigabytes here; one that reuses its delegates shows both lists alike.
static void showLists(benchmark::State &state, bool memory)
{
    CustomerList longList(LongList);
    CustomerList shortList(ShortList);
    ShowRounds rounds;
    if (!rounds.isValid()) {
        state.SkipWithError("the customer list did not load");
        return;
    }
    const auto figures = rounds.alternate(state, &longList.view, &shortList.view, LongList);
    if (memory)
        TamvorinBench::tableRow(state, "customer list shown, heap (50,000 rows vs 10)", figures.longHeapMb,
                                figures.shortHeapMb, "MB", TamvorinBench::Goal::DifferenceAtMost, 50.0);
    else
        TamvorinBench::tableRow(state, "customer list shown, CPU (50,000 rows vs 10)", figures.longMs,
                                figures.shortMs, "ms", TamvorinBench::Goal::RatioAtMost, 1.5);
}

static void BM_ProjectListShownTime(benchmark::State &state) { showLists(state, false); }
static void BM_ProjectListShownHeap(benchmark::State &state) { showLists(state, true); }
BENCHMARK(BM_ProjectListShownTime)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(TamvorinBench::iterations(15));
BENCHMARK(BM_ProjectListShownHeap)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(TamvorinBench::iterations(5));
