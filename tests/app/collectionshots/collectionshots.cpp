// The measurement collection in the program's real window under Xvfb, as a
// technician uses it: the edition's view with the database in collection
// use (dbUsageMode 0, set here: the edition itself keeps it off), a demo
// analyser connected on the "Connections" page, and in the live-data applet
// two measurements recorded (Start, Stop on the graph page) and each added
// to the collection with the share page's "Add", its location typed on the
// collection's location page and stored with "Save". The list then holds
// both; a row opens its summary with its own location; "Share all" makes
// one PDF that pdftotext shows to hold both measurements. A URL handler of
// this program stands in for the desktop's PDF viewer. Screenshots of the
// location page, the list and the summary.
//
//   tamvorin_collection_shots <output folder>
//
// Exit code 1 when a step does not show what it should or the run warned.

#include "app/TamvorinLinkViewQml.h"

#include "libraries/TamvorinUi/project/MeasurementInputInterface.h"

#include <QApplication>
#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QUrl>

#include <cstdio>

#include "tests/support/ProgramWindowDriver.h"
#include "tests/support/ViewerStandIn.h"

namespace {

using TamvorinTest::anyItem;
using TamvorinTest::check;
using TamvorinTest::click;
using TamvorinTest::runFor;
using TamvorinTest::shoot;
using TamvorinTest::visibleItems;
using TamvorinTest::waitFor;
using TamvorinTest::waitUntilSteady;

class CollectionRoad
{
public:
    CollectionRoad(TamvorinApplication::TamvorinLinkViewQml &view, QQuickWindow *window, const QDir &out)
        : m_view(view), m_window(window), m_out(out)
    {
    }

    bool connectAnalyser();
    bool openLiveData();
    bool recordMeasurement(int number);
    bool addToCollection(const QString &building, const QString &unit, const char *shot);
    void listAndSummary();
    void shareAll(TamvorinTest::ViewerStandIn &viewer);
    bool press(const char *name, int timeoutMs = 5000);
    bool closeCollection()
    {
        return press("closeCollectionButton")
            && waitFor([&]() { return !shown("collectionStackView") && !shown("closeCollectionButton"); }, 5000);
    }

private:
    QQuickItem *root() const { return m_window->contentItem(); }
    QObject *controller() const
    {
        return m_applet ? m_applet->property("appletController").value<QObject *>() : nullptr;
    }
    int workflowState() const { return controller() ? controller()->property("workflowState").toInt() : -1; }
    // The shown item of that name, anywhere in the window (dialogs included).
    QQuickItem *shown(const char *name) const { return visibleItems(root(), QLatin1String(name)).value(0); }
    QQuickItem *collectionPage() const
    {
        QQuickItem *stack = shown("collectionStackView");
        auto *page = stack ? stack->property("currentItem").value<QQuickItem *>() : nullptr;
        return page;
    }
    QString collectionPageName() const
    {
        QQuickItem *page = collectionPage();
        return page ? page->objectName() : QString();
    }
    int listedRows() const
    {
        QQuickItem *page = collectionPage();
        QObject *list = page ? page->property("listView").value<QObject *>() : nullptr;
        return list ? list->property("count").toInt() : -1;
    }
    bool showTab(int index);
    bool typeInto(QQuickItem *field, const QString &text);

    TamvorinApplication::TamvorinLinkViewQml &m_view;
    QQuickWindow *m_window;
    QDir m_out;
    QQuickItem *m_applet = nullptr;
};

// Waits until the shown item of that name stands still, then clicks it.
bool CollectionRoad::press(const char *name, int timeoutMs)
{
    QQuickItem *item = nullptr;
    waitFor([&]() { return (item = shown(name)) != nullptr; }, timeoutMs);
    if (!item || !waitUntilSteady(item, timeoutMs))
        return false;
    click(m_window, item);
    return true;
}

// The applet's tab of that page, pressed in its footer.
bool CollectionRoad::showTab(int index)
{
    QQuickItem *tabBar = m_applet ? m_applet->property("appletTabBar").value<QQuickItem *>() : nullptr;
    QList<QQuickItem *> stack{ tabBar };
    QQuickItem *tab = nullptr;
    while (tabBar && !stack.isEmpty() && !tab) {
        QQuickItem *item = stack.takeLast();
        if (item->isVisible() && item->property("tabIndex").isValid() && item->property("tabIndex").toInt() == index)
            tab = item;
        stack.append(item->childItems());
    }
    if (!tab)
        return false;
    // On a busy machine the first click can come while the applet still
    // settles: the technician clicks again.
    const auto shownPage = [&]() { return m_applet->property("currentAppletPageIndex").toInt() == index; };
    for (int attempt = 0; attempt < 3 && !shownPage(); ++attempt) {
        if (waitUntilSteady(tab, 5000))
            click(m_window, tab);
        waitFor(shownPage, 3000);
    }
    return shownPage();
}

// Types into a text field as the user does: a click into it, all of its
// text selected (the page offers the last location), then the keys.
bool CollectionRoad::typeInto(QQuickItem *field, const QString &text)
{
    if (!field || !waitUntilSteady(field, 3000))
        return false;
    click(m_window, field);
    runFor(100);
    QTest::keyClick(m_window, Qt::Key_A, Qt::ControlModifier);
    for (const QChar character : text)
        QTest::keyClick(m_window, character.toLatin1());
    runFor(100);
    return field->property("text").toString() == text;
}

bool CollectionRoad::connectAnalyser()
{
    const auto pressed = TamvorinTest::pressDemoInstrument(m_window, QStringLiteral("Demo DORVANTIX R2x"));
    check(pressed == TamvorinTest::DemoSearch::Pressed,
          QStringLiteral("the demo analyser is found and pressed (%1)").arg(int(pressed)));
    Tamvorin::DeviceProvider *devices = m_view.controller()->deviceProvider();
    const bool connected = waitFor([&]() { return TamvorinTest::isConnectedTo(devices); }, 20000);
    check(connected, "the demo analyser is connected");
    return connected;
}

bool CollectionRoad::openLiveData()
{
    // A suitable instrument takes the technician on to the start page.
    waitFor([&]() { return TamvorinTest::shownAppletTitle(m_window) == QLatin1String("Applets"); }, 10000);
    const bool opened = press("appletButton0", 10000)
        && waitFor(
            [&]() {
                m_applet = visibleItems(root(), QStringLiteral("skarvethApplet")).value(0);
                return m_applet && m_applet->opacity() > 0.99 && controller()
                    && controller()->property("hasMeasurementData").toBool();
            },
            20000);
    check(opened, "the live-data applet opens with the analyser's values");
    return opened;
}

// Start and Stop on the graph page: a measurement that waits to be stored.
bool CollectionRoad::recordMeasurement(int number)
{
    const bool graphShown = showTab(1);
    check(graphShown, QStringLiteral("measurement %1: the graph page is shown").arg(number));
    if (!graphShown)
        return false;
    // The graph page's own button (the data page's footer has another).
    auto *graphPage = m_applet->property("graphPage").value<QQuickItem *>();
    const auto pressStart = [&]() {
        QQuickItem *start = visibleItems(graphPage, QStringLiteral("startGraphButton")).value(0);
        if (!start || !waitUntilSteady(start, 10000))
            return false;
        click(m_window, start);
        return true;
    };
    // After an earlier measurement the button first resets the graph.
    for (int attempt = 0; attempt < 3 && workflowState() == 4; ++attempt) {
        pressStart();
        waitFor([&]() { return workflowState() != 4; }, 3000);
    }
    std::fprintf(stderr, "note: workflow state %d before Start\n", workflowState());
    pressStart();
    const bool running = waitFor([&]() { return workflowState() == 3; }, 5000);
    check(running, QStringLiteral("measurement %1 starts (%2)").arg(number).arg(workflowState()));
    runFor(3000);
    pressStart();
    const bool stopped = waitFor([&]() { return workflowState() == 4; }, 5000);
    check(stopped, QStringLiteral("measurement %1 stops and waits to be stored").arg(number));
    return running && stopped;
}

// The share page's "Add", the location typed on the collection's first
// page and "Save": the list of stored measurements follows.
bool CollectionRoad::addToCollection(const QString &building, const QString &unit, const char *shot)
{
    check(showTab(2), "the share page is shown");
    const int before = TamvorinUi::MeasurementInputInterface::getInstance()->measurementModelCount();
    check(press("addMeasurementButton"), "the share page offers \"Add\"");
    const bool locationPage =
        waitFor([&]() { return collectionPageName() == QLatin1String("collectionLocationPage"); }, 8000);
    check(locationPage, "\"Add\" opens the collection on its location page");
    if (!locationPage)
        return false;
    QQuickItem *page = collectionPage();
    QQuickItem *title = anyItem(page, QStringLiteral("collectionFooterTitle"));
    check(title && title->property("text").toString().startsWith(QLatin1String("Fill in ")),
          QStringLiteral("the footer says what to do (%1)").arg(title ? title->property("text").toString() : QString()));
    QQuickItem *buildingRow = anyItem(page, QStringLiteral("locationField0"));
    QQuickItem *unitRow = anyItem(page, QStringLiteral("locationField4"));
    check(typeInto(buildingRow ? buildingRow->property("textField").value<QQuickItem *>() : nullptr, building),
          QStringLiteral("the building \"%1\" is typed").arg(building));
    check(typeInto(unitRow ? unitRow->property("textField").value<QQuickItem *>() : nullptr, unit),
          QStringLiteral("the unit \"%1\" is typed").arg(unit));
    if (shot)
        shoot(m_window, m_out, QLatin1String(shot));

    check(press("saveMeasurementButton"), "the location page offers \"Save\"");
    const bool listed = waitFor([&]() { return collectionPageName() == QLatin1String("collectionListPage"); }, 5000);
    check(listed, "\"Save\" shows the list of stored measurements");
    const bool stored = waitFor(
        [&]() {
            return TamvorinUi::MeasurementInputInterface::getInstance()->measurementModelCount() == before + 1
                && listedRows() == before + 1;
        },
        8000);
    check(stored, QStringLiteral("the list holds %1 measurement(s) (%2)").arg(before + 1).arg(listedRows()));
    return listed && stored;
}

void CollectionRoad::listAndSummary()
{
    runFor(500);
    shoot(m_window, m_out, QStringLiteral("collection_2_list.png"));
    QList<QQuickItem *> rows = visibleItems(collectionPage(), QStringLiteral("collectionRow"));
    check(rows.size() == 2, QStringLiteral("two rows are shown (%1)").arg(rows.size()));
    for (QQuickItem *row : rows)
        check(!row->property("text").toString().isEmpty() && !row->property("secondaryText").toString().isEmpty(),
              QStringLiteral("a row names type and date: %1 | %2")
                  .arg(row->property("text").toString(), row->property("secondaryText").toString()));
    if (rows.isEmpty())
        return;

    // The first row: the summary with that measurement's own location.
    waitUntilSteady(rows.first(), 3000);
    click(m_window, rows.first());
    const bool summary = waitFor([&]() { return collectionPageName() == QLatin1String("collectionSummaryPage"); }, 5000);
    check(summary, "a row opens its summary");
    if (!summary)
        return;
    runFor(600);
    QStringList location;
    for (QQuickItem *field : visibleItems(collectionPage(), QStringLiteral("collectionLocationField")))
        location << field->property("text").toString();
    check(location.contains(QLatin1String("Haus Ahorn")) || location.contains(QLatin1String("Haus Birke")),
          QStringLiteral("the summary shows the measurement's location: %1").arg(location.join(QStringLiteral(", "))));
    QQuickItem *type = anyItem(collectionPage(), QStringLiteral("collectionTypeField"));
    check(type && !type->property("text").toString().isEmpty(), "the summary names the measurement's type");
    shoot(m_window, m_out, QStringLiteral("collection_3_summary.png"));

    check(press("collectionBackButton"), "the summary's footer offers the way back");
    check(waitFor([&]() { return collectionPageName() == QLatin1String("collectionListPage"); }, 5000),
          "back leads to the list");
}

void CollectionRoad::shareAll(TamvorinTest::ViewerStandIn &viewer)
{
    const QString reports = m_view.controller()->getApplicationPdfPath();
    const int openedBefore = int(viewer.opened.size());
    check(press("shareAllButton"), "the list offers \"Share all\"");
    const bool opened = waitFor([&]() { return viewer.opened.size() > openedBefore; }, 60000);
    check(opened, "\"Share all\" hands a report to the PDF viewer");
    if (!opened)
        return;
    check(viewer.opened.size() == openedBefore + 1, "one report, not one per measurement");
    const QString path = viewer.opened.last().toLocalFile();
    check(path.endsWith(QLatin1String(".pdf")) && QFileInfo(path).absolutePath() == QDir(reports).absolutePath(),
          QStringLiteral("the report is a PDF in the reports folder: %1").arg(path));
    const QString text = TamvorinTest::programOutput(QStringLiteral("pdftotext"),
                                                     { QStringLiteral("-layout"), path, QStringLiteral("-") });
    QFile textFile(m_out.filePath(QStringLiteral("collection_share_all.txt")));
    if (textFile.open(QIODevice::WriteOnly | QIODevice::Text))
        textFile.write(text.toUtf8());
    check(!text.isEmpty(), "pdftotext reads the report");
    // The report's first page is the current measurement; each stored one
    // follows as a numbered protocol with its own location and graphs.
    const QStringList where = { QStringLiteral("Haus Ahorn"), QStringLiteral("Haus Birke") };
    for (int number = 1; number <= 2; ++number) {
        const QString heading = QStringLiteral("Measurement Protocol %1").arg(number);
        const qsizetype from = text.indexOf(heading);
        const qsizetype to = number == 1 ? text.indexOf(QStringLiteral("Measurement Protocol 2")) : text.size();
        check(from >= 0, QStringLiteral("the report holds \"%1\"").arg(heading));
        const QString part = from >= 0 && to > from ? text.mid(from, to - from) : QString();
        check(part.contains(where.at(number - 1)) && !part.contains(where.at(2 - number)),
              QStringLiteral("protocol %1 names its own location, %2").arg(number).arg(where.at(number - 1)));
    }
    check(!text.contains(QLatin1String("Measurement Protocol 3")), "and no third stored measurement");
    // Three graphs of each stored measurement are drawn as pictures, not
    // named by their paths.
    const QStringList images = TamvorinTest::programOutput(QStringLiteral("pdfimages"), { QStringLiteral("-list"), path })
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    check(images.size() - 2 >= 6, QStringLiteral("the report holds the six graphs as pictures (%1)").arg(images.size() - 2));
    check(!text.contains(QLatin1String(".png")), "no picture is printed as its file name");
    shoot(m_window, m_out, QStringLiteral("collection_4_shared.png"));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QDir out;
    if (!TamvorinTest::prepareProgramRun(application, "tamvorin_collection_shots", &out))
        return 2;
    TamvorinTest::ViewerStandIn viewer;

    TamvorinApplication::TamvorinLinkViewQml view(&application);
    // The measurement collection in use, as on a program started that way.
    view.controller()->setDbUsageMode(0);
    auto *window = TamvorinTest::showRootWindow(view, QSize(1280, 900));
    if (!window || !QTest::qWaitForWindowExposed(window))
        return 2;
    QDir(view.controller()->getApplicationPdfPath()).removeRecursively();
    runFor(800);

    CollectionRoad road(view, window, out);
    if (road.connectAnalyser() && road.openLiveData() && road.recordMeasurement(1)
        && road.addToCollection(QStringLiteral("Haus Ahorn"), QStringLiteral("Kessel Keller"),
                                "collection_1_location.png")) {
        check(road.closeCollection(), "\"Close\" closes the collection");
        if (road.recordMeasurement(2)
            && road.addToCollection(QStringLiteral("Haus Birke"), QStringLiteral("Therme Dach"), nullptr)) {
            road.listAndSummary();
            road.shareAll(viewer);
        }
    }

    check(TamvorinTest::programWarnings == 0,
          QStringLiteral("no warnings in the run (%1)").arg(TamvorinTest::programWarnings));
    view.controller()->onAboutToQuit();
    return TamvorinTest::showcaseFailures == 0 ? 0 : 1;
}

