// The record list as the user meets it: a keystroke in the search field of
// TvObjectListView over 10,000 customers filters the proxy model, re-lays out
// the list, makes the delegates of the rows that now show and renders the
// frame (software renderer, offscreen). Also: marking all records.
// The proxy filtering alone is measured in bench/measurement/bench_listmodels.
#include <benchmark/benchmark.h>

#include "BenchSmoke.h"

#include "core/measurement/ContactType.h"
#include "core/measurement/DataObjectModel.h"
#include "core/measurement/FilterProxyModel.h"

#include <QByteArray>
#include <QImage>
#include <QJSEngine>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <cstdio>
#include <memory>
#include <vector>

using Tamvorin::ContactType;
using Tamvorin::DataObjectModel;
using Tamvorin::FilterProxyModel;

namespace {

const int listRows = TamvorinBench::sized(10000, 100);

// A customer list with its search proxy, as the customer pages have it.
struct CustomerList
{
    CustomerList()
    {
        for (int i = 1; i <= listRows; ++i) {
            auto contact = std::make_unique<ContactType>();
            contact->setContactName(QStringLiteral("Customer %1").arg(i));
            contact->setLastName(QStringLiteral("Last%1").arg(i));
            contact->setFirstName(QStringLiteral("First%1").arg(i));
            contact->setStreet(QStringLiteral("Main Street"));
            contact->setStreetNo(QString::number(i % 200 + 1));
            contact->setPostCode(QString::number(10000 + i % 50));
            contact->setCity(QStringLiteral("City %1").arg(i % 50));
            // Owned here, not by the script engine that receives them from get().
            QJSEngine::setObjectOwnership(contact.get(), QJSEngine::CppOwnership);
            model.append(contact.get());
            records.push_back(std::move(contact));
        }
        proxy.setSourceModel(&model);
        proxy.setFilterRole(DataObjectModel::CustomerNameRole);
    }

    std::vector<std::unique_ptr<ContactType>> records;
    DataObjectModel model;
    FilterProxyModel proxy;
};

// TvObjectListView in list-control mode in an offscreen window.
class ListPage
{
public:
    explicit ListPage(QObject *model)
    {
        // Chosen once, before the first window exists.
        static const bool softwareRenderer = [] {
            QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
            return true;
        }();
        Q_UNUSED(softwareRenderer)
        m_engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&m_engine);
        component.setData(QByteArrayLiteral(
                              "import QtQuick\n"
                              "import TamvorinUi\n"
                              "Item {\n"
                              "    width: 600; height: 800\n"
                              "    TvObjectListView {\n"
                              "        objectName: \"list\"\n"
                              "        listControlsEnabled: true\n"
                              "        item1DescrText: \"Company\"\n"
                              "        item2DescrText: \"Contact\"\n"
                              "        item3DescrText: \"Address\"\n"
                              "    }\n"
                              "}\n"),
                          QUrl(QStringLiteral("qrc:/bench/ListPage.qml")));
        m_root.reset(qobject_cast<QQuickItem *>(component.create()));
        if (!m_root) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            return;
        }
        m_list = m_root->findChild<QQuickItem *>(QStringLiteral("list"));
        if (!m_list) {
            std::fprintf(stderr, "no list in the page\n");
            return;
        }
        m_list->setProperty("model", QVariant::fromValue(model));
        m_window.resize(600, 800);
        m_root->setParentItem(m_window.contentItem());
        m_window.show();
        render();
        m_searchField = m_root->findChild<QObject *>(QStringLiteral("searchField"));
    }

    bool isValid() const { return m_list && m_searchField; }
    QQuickItem *list() const { return m_list; }

    void type(const QString &text) { m_searchField->setProperty("text", text); }

    // Polish (layout and delegates), sync and render of one frame.
    void render() { benchmark::DoNotOptimize(m_window.grabWindow()); }

private:
    QQmlEngine m_engine;
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_root;
    QQuickItem *m_list = nullptr;
    QObject *m_searchField = nullptr;
};

const QStringList &typedTexts()
{
    // Typing "Customer 4711" one key at a time, then clearing the field.
    static const QStringList texts{ "C", "Cu", "Cus", "Cust", "Custo", "Custom", "Custome",
                                    "Customer", "Customer ", "Customer 4", "Customer 47",
                                    "Customer 471", "Customer 4711", "" };
    return texts;
}

} // namespace

// One keystroke in the search field up to the rendered frame.
static void BM_ObjectListViewKeystrokeToFrame(benchmark::State &state)
{
    CustomerList customers;
    ListPage page(&customers.proxy);
    if (!page.isValid()) {
        state.SkipWithError("the list page did not load");
        return;
    }
    int key = 0;
    qint64 shown = 0;
    for (auto _ : state) {
        page.type(typedTexts().at(key++ % typedTexts().size()));
        page.render();
        shown += customers.proxy.count();
    }
    benchmark::DoNotOptimize(shown);
    state.counters["keystrokes_per_second"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["rows"] = listRows;
}
BENCHMARK(BM_ObjectListViewKeystrokeToFrame)->Unit(benchmark::kMillisecond);

// Marking (and unmarking) every record from the list, up to the rendered frame.
static void BM_ObjectListViewMarkAllToFrame(benchmark::State &state)
{
    CustomerList customers;
    ListPage page(&customers.proxy);
    if (!page.isValid()) {
        state.SkipWithError("the list page did not load");
        return;
    }
    bool marked = false;
    for (auto _ : state) {
        marked = !marked;
        QMetaObject::invokeMethod(page.list(), "markAllItems", Q_ARG(QVariant, marked));
        page.render();
    }
    state.counters["rows"] = listRows;
}
BENCHMARK(BM_ObjectListViewMarkAllToFrame)->Unit(benchmark::kMillisecond);
