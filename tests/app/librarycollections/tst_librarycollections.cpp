/*
 * Drives the library's root view through its two collection dialogs with clicks, key presses and
 * calls to the window's own functions, then compares what is shown with the counts and keys of the
 * input interfaces. Each test builds its own LibraryWindow, which brings the QR-code applet to its
 * share page and finishes a measurement before a dialog is opened. The input interfaces are
 * singletons that outlive these windows, so stored counts are read beforehand and the project test
 * clears its selection before and after. A message handler installed once gathers QML warnings,
 * and cleanup() fails the test during which they came.
 */
#include "TestEnvironment.h"

#include "app/Startup.h"
#include "app/TamvorinLinkViewQml.h"

#include "core/database/DataBaseController.h"
#include "core/measurement/ContactType.h"
#include "core/measurement/FilterProxyModel.h"
#include "core/measurement/OrderType.h"
#include "libraries/TamvorinUi/project/CustomerInputInterface.h"
#include "libraries/TamvorinUi/project/MeasurementInputInterface.h"
#include "libraries/TamvorinUi/project/ProjectManagementInterface.h"

#include <QApplication>
#include <QQmlListReference>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>

#include <memory>

#include "tests/support/ProgramWindowDriver.h"

using TamvorinApplication::TamvorinLinkViewQml;
using TamvorinTest::anyItem;
using TamvorinTest::visibleItems;
using TamvorinTest::waitFor;
using TamvorinTest::waitUntilSteady;

namespace {

// Warnings of the QML engine (they name a .qml file or come from its
// categories) while a test runs.
QStringList qmlWarnings;
// Null until initTestCase() swaps the handlers; recordQmlWarnings() hands every message on to it.
QtMessageHandler previousHandler = nullptr;

// Both the type and the origin must match for a message to be kept. A C++ warning in the category
// "default" that names no .qml file and no qrc:/ path is passed on but does not fail a test.
void recordQmlWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The category can be null; the empty array then matches neither prefix, and the message text
    // alone decides.
    const QByteArray category(context.category ? context.category : "");
    const bool qml = category.startsWith("qt.qml") || category.startsWith("qt.quick")
        || message.contains(QLatin1String("qrc:/")) || message.contains(QLatin1String(".qml:"));
    if ((type == QtWarningMsg || type == QtCriticalMsg) && qml)
        qmlWarnings.append(message);
    // Recorded messages are forwarded too, so they also appear in the log at the moment they
    // occur.
    if (previousHandler)
        previousHandler(type, context, message);
}

// Pages of the project collection's stack (ProjectManagementPage.StackPage).
enum StackPage { Customer = 1, Order = 2, Room = 4, MeasurementDetailsForm = 12 };

// The library's root view in a window of its own, with the database used
// in that mode, the QR-code applet (which has a share page) open on its
// share page, and a finished measurement waiting there.
class LibraryWindow
{
public:
    // A constructor cannot report failure, so a root object that is no window leaves `window`
    // null. Tests must check it before calling anything else, since the other methods use it
    // unchecked.
    explicit LibraryWindow(int dbUsageMode) : view(qApp, TamvorinLinkViewQml::LibraryRootUrl)
    {
        // Set before the window is first shown, so no page is seen under another mode.
        view.controller()->setDbUsageMode(dbUsageMode);
        window = qobject_cast<QQuickWindow *>(view.rootObject());
        if (!window)
            return;
        window->resize(1280, 900);
        view.show();
    }

    // The QR-code applet open on its share page, its measurement finished;
    // what went wrong otherwise.
    QString openShareAfterMeasurement()
    {
        // The applet is found by object name, so its place in the list may change. If the window
        // has no such property, the reference is invalid, its count is 0 and the index stays -1.
        QQmlListReference applets(window, "measurementApplets");
        int index = -1;
        for (qsizetype i = 0; i < applets.count(); ++i) {
            if (applets.at(i)->objectName() == QLatin1String("qrCodeAppletLoader"))
                index = int(i);
        }
        if (index < 0)
            return QStringLiteral("the library view lists no QR-code applet");
        // The search button's existence is the sign that the window's first page has been built;
        // only then is another page activated.
        if (!waitFor([&]() { return !!anyItem(window->contentItem(), QStringLiteral("searchButton")); }, 10000))
            return QStringLiteral("the Connections page does not show");
        QMetaObject::invokeMethod(window, "activateApplicationPage", Q_ARG(QVariant, QVariant(index)));
        // The condition also stores the item it finds in `applet`, which the following steps and
        // lambdas rely on. Waiting for nearly full opacity lets the fade-in finish.
        if (!waitFor([&]() { return (applet = shownItem("qrCodeApplet")) && applet->opacity() > 0.99; }, 10000))
            return QStringLiteral("the QR-code applet does not open");
        // The frame shows an opened applet's first page once it has settled:
        // the share page is asked for until it stays.
        const auto onShare = [&]() { return applet->property("currentAppletPageIndex").toInt() == 2; };
        // Each attempt sets the page, waits up to a second for it, then looks again half a second
        // later. A page that appears and is replaced in that time counts as not shown, and the
        // next attempt asks for it again.
        bool shown = false;
        for (int attempt = 0; attempt < 10 && !shown; ++attempt) {
            QMetaObject::invokeMethod(applet, "setCurrentAppletPageIndex", Q_ARG(QVariant, QVariant(2)),
                                      Q_ARG(QVariant, QVariant(0)));
            shown = waitFor(onShare, 1000);
            QTest::qWait(500);
            shown = shown && onShare();
        }
        if (!shown)
            return QStringLiteral("the share page does not show");
        QObject *controller = applet->property("appletController").value<QObject *>();
        const auto state = [&]() { return controller->property("workflowState").toInt(); };
        // The loop is steered by the state reached, not by the number of calls: a controller
        // already in state 4 gets none, and one that gets stuck is reported with its state after
        // four.
        for (int step = 0; step < 4 && state() != 4; ++step) {
            QMetaObject::invokeMethod(controller, "incrementCurrentWorkflowState", Q_ARG(bool, true));
            QTest::qWait(50);
        }
        // Empty means success. Callers compare the result with QString(), so a failure prints its
        // reason in the test log.
        return state() == 4 ? QString() : QStringLiteral("the measurement ends in state %1").arg(state());
    }

    // Null when nothing visible has that name, because value(0) on an empty list gives a default
    // pointer.
    QQuickItem *shownItem(const char *name) const
    {
        return visibleItems(window->contentItem(), QLatin1String(name)).value(0);
    }

    // Presses the shown item of that name, below `scope` when one is given.
    bool press(const char *name, QQuickItem *scope = nullptr)
    {
        QQuickItem *item = nullptr;
        // Looked up afresh on each poll, so an item that is created or becomes visible late is
        // still found.
        const auto find = [&]() {
            item = scope ? visibleItems(scope, QLatin1String(name)).value(0) : shownItem(name);
            return item != nullptr;
        };
        // Waiting until the item is steady keeps the click from landing where it was during a page
        // transition.
        if (!waitFor(find, 5000) || !waitUntilSteady(item, 5000))
            return false;
        TamvorinTest::click(window, item);
        // True only means that the click was sent; callers check its effect themselves.
        return true;
    }

    // The page on top of the collection's stack, or null while no collection is shown. The page
    // name, the row count and the back button are all read from it, so pages further down the
    // stack do not interfere.
    QQuickItem *collectionPage() const
    {
        QQuickItem *stack = shownItem("collectionStackView");
        return stack ? stack->property("currentItem").value<QQuickItem *>() : nullptr;
    }

    QString pageName() const
    {
        QQuickItem *page = collectionPage();
        return page ? page->objectName() : QString();
    }

    // Polls because the page changes some time after the click; the name is read anew each time.
    bool showsPage(const QString &name) const
    {
        return waitFor([&]() { return pageName() == name; }, 5000);
    }

    // Gives -1 when there is no page or no list, which keeps that case apart from an empty list
    // with 0 rows.
    int rows() const
    {
        QQuickItem *page = collectionPage();
        QObject *list = page ? page->property("listView").value<QObject *>() : nullptr;
        return list ? list->property("count").toInt() : -1;
    }

    bool backButtonShown() const
    {
        // The button may exist on a page and be hidden there, so its visibility is tested
        // separately.
        QQuickItem *back = anyItem(collectionPage(), QStringLiteral("collectionBackButton"));
        return back && back->isVisible();
    }

    void escape() const
    {
        QTest::keyClick(window, Qt::Key_Escape);
        // A fixed wait, since some callers expect Escape to change nothing and there is then no
        // condition to wait for.
        QTest::qWait(400);
    }

    // Opens the first row's summary; Escape returns to the list, and a second
    // Escape stays there.
    bool escapeFromSummaryStaysOnList()
    {
        const QString list = QStringLiteral("collectionListPage");
        if (!openFirstRow())
            return false;
        escape();
        if (pageName() != list)
            return false;
        escape();
        return pageName() == list;
    }

    // Opens the first row's summary with a click.
    bool openFirstRow()
    {
        QQuickItem *row = nullptr;
        // Only rows of the current page count, and `row` keeps the one found for the click below.
        if (!waitFor([&]() { return (row = visibleItems(collectionPage(), QStringLiteral("collectionRow")).value(0)); },
                     5000)
            || !waitUntilSteady(row, 3000))
            return false;
        TamvorinTest::click(window, row);
        return showsPage(QStringLiteral("collectionSummaryPage"));
    }

    // The share page's "Add", then "Save" on the collection's location page.
    QString addMeasurement()
    {
        // Read before anything is stored, so measurements of earlier tests do not matter: with 2
        // stored already, the list must show 3.
        const int before = TamvorinUi::MeasurementInputInterface::getInstance()->measurementModelCount();
        if (!press("addMeasurementButton") || !showsPage(QStringLiteral("collectionLocationPage")))
            return QStringLiteral("\"Add\" shows no location page");
        if (!press("saveMeasurementButton") || !showsPage(QStringLiteral("collectionListPage")))
            return QStringLiteral("\"Save\" shows no list");
        if (!waitFor([&]() { return rows() == before + 1; }, 5000))
            return QStringLiteral("the list shows %1 rows, not %2").arg(rows()).arg(before + 1);
        return QString();
    }

    bool closeCollection()
    {
        // Both the loader and the stack must be out of sight, so the next opening cannot mistake
        // the old dialog for a new one.
        return press("closeCollectionButton")
            && waitFor([&]() { return !shownItem("measurementCollectionLoader") && !shownItem("collectionStackView"); },
                       5000);
    }

    // Declared first, so it is constructed before the two pointers below, which refer to objects
    // of this view and are valid only while it lives.
    TamvorinLinkViewQml view;
    QQuickWindow *window = nullptr;
    QQuickItem *applet = nullptr;
};

// Returns the result of the save, which the project test takes as the new customer's key and
// requires to be above 0.
int saveCustomer(Tamvorin::DataBaseController *db, const QString &name)
{
    Tamvorin::ContactType customer;
    customer.setContactName(name);
    return db->saveCustomer(&customer, false);
}

// The order carries its customer's key, so the customer has to be saved first.
int saveOrder(Tamvorin::DataBaseController *db, int customer, const QString &id)
{
    Tamvorin::OrderType order;
    order.setOrderId(id);
    order.setCustomerKey(customer);
    return db->saveOrder(&order, false);
}

} // namespace

// The collection dialogs opened in the library's root view, on the
// program's own database (a temporary one here): the measurement collection
// with database use 0, the project collection with database use 1. The
// details of their pages are tested on their own; this shows the wiring.
class tst_LibraryCollections : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test runs init() and cleanup() around every test function, and for a data-driven one
    // around each of its rows.
    void init();
    void cleanup();

    void addOpensTheLocationPageAndSaveListsTheMeasurement();
    void viewingOpensTheListAndBackOrEscapeReturnsToIt();
    void projectCollectionOpensOnThePageOfTheSelection_data();
    void projectCollectionOpensOnThePageOfTheSelection();
};

void tst_LibraryCollections::initTestCase()
{
    // The identity comes first because a default-constructed QSettings, used below, takes its
    // storage place from the organization and application names.
    TamvorinApplication::setApplicationIdentity();
    TamvorinTest::settleAsReturningUser();
    // The update check asks a port on this machine that nobody serves.
    QSettings().setValue(QStringLiteral("UpdateCheck/VersionFileUrl"), QStringLiteral("https://127.0.0.1:9/version.txt"));
    // Installed last, so messages from the setup above are not recorded.
    previousHandler = qInstallMessageHandler(recordQmlWarnings);
}

void tst_LibraryCollections::init()
{
    // The measurements stored by an earlier test stay (the collection is
    // the program's, in one temporary database): counts are relative.
    qmlWarnings.clear();
}

void tst_LibraryCollections::cleanup()
{
    // The test's LibraryWindow is a local object and already destroyed here, so warnings raised
    // while the view is torn down count as well.
    QVERIFY2(qmlWarnings.isEmpty(), qPrintable(qmlWarnings.join(QLatin1Char('\n'))));
}

// Follows one measurement from "Add" to the stored list, checking the window's storing flag at
// both ends: set while the location page is open, cleared once the collection is closed.
void tst_LibraryCollections::addOpensTheLocationPageAndSaveListsTheMeasurement()
{
    LibraryWindow library(0);
    QVERIFY(library.window);
    QCOMPARE(library.openShareAfterMeasurement(), QString());
    QVERIFY(library.press("addMeasurementButton"));
    QVERIFY(library.showsPage(QStringLiteral("collectionLocationPage")));
    QVERIFY(library.window->property("storeMeasurementCollection").toBool());
    QVERIFY(!library.backButtonShown());
    // The first page of storing stays under Escape.
    library.escape();
    QCOMPARE(library.pageName(), QStringLiteral("collectionLocationPage"));

    // Taken after the location page has opened, so the increase checked below belongs to "Save"
    // and not to "Add".
    const int before = TamvorinUi::MeasurementInputInterface::getInstance()->measurementModelCount();
    QVERIFY(library.press("saveMeasurementButton"));
    QVERIFY(library.showsPage(QStringLiteral("collectionListPage")));
    QTRY_COMPARE_WITH_TIMEOUT(library.rows(), before + 1, 5000);
    // The list and the interface are compared separately: the first shows that the view follows,
    // the second that the measurement was stored.
    QCOMPARE(TamvorinUi::MeasurementInputInterface::getInstance()->measurementModelCount(), before + 1);
    QVERIFY(library.shownItem("shareAllButton"));
    QVERIFY(!library.shownItem("saveMeasurementButton"));

    // The summary and back to the list, by Escape; the list stays.
    QVERIFY(library.escapeFromSummaryStaysOnList());

    QVERIFY(library.closeCollection());
    QTRY_VERIFY(!library.window->property("storeMeasurementCollection").toBool());
}

void tst_LibraryCollections::viewingOpensTheListAndBackOrEscapeReturnsToIt()
{
    LibraryWindow library(0);
    QVERIFY(library.window);
    QCOMPARE(library.openShareAfterMeasurement(), QString());
    // Stores a measurement of its own, so the list has a row to open even when this test runs
    // alone.
    QCOMPARE(library.addMeasurement(), QString());
    QVERIFY(library.closeCollection());

    // Opened to look, as the tool bar's button does: the list first.
    QMetaObject::invokeMethod(library.window, "showMeasurementCollectionDialog");
    // Unlike the way through "Add", this one starts on the list, which therefore has neither a
    // back button nor a save button.
    QVERIFY(library.showsPage(QStringLiteral("collectionListPage")));
    const int stored = TamvorinUi::MeasurementInputInterface::getInstance()->measurementModelCount();
    QVERIFY(stored >= 1);
    QTRY_COMPARE_WITH_TIMEOUT(library.rows(), stored, 5000);
    QVERIFY(!library.backButtonShown());
    QVERIFY(!library.shownItem("saveMeasurementButton"));

    QVERIFY(library.openFirstRow());
    QVERIFY(library.backButtonShown());
    // The search is limited to the current page, so a button of the same name elsewhere in the
    // window cannot be pressed instead.
    QVERIFY(library.press("collectionBackButton", library.collectionPage()));
    QVERIFY(library.showsPage(QStringLiteral("collectionListPage")));
    QVERIFY(library.escapeFromSummaryStaysOnList());
    QVERIFY(library.closeCollection());
}

// The `order` column has an effect only together with `customer`, as an order is chosen among a
// customer's orders. The last two rows differ only in `store`: the same selection leads to page 4
// when looking and to page 12 when storing.
void tst_LibraryCollections::projectCollectionOpensOnThePageOfTheSelection_data()
{
    QTest::addColumn<bool>("customer");
    QTest::addColumn<bool>("order");
    QTest::addColumn<bool>("store");
    QTest::addColumn<int>("page");
    QTest::newRow("no customer: the customers") << false << false << false << int(Customer);
    QTest::newRow("a customer: its orders") << true << false << false << int(Order);
    QTest::newRow("an order: its rooms") << true << true << false << int(Room);
    QTest::newRow("an order while storing: the measurement form") << true << true << true
                                                                  << int(MeasurementDetailsForm);
}

void tst_LibraryCollections::projectCollectionOpensOnThePageOfTheSelection()
{
    QFETCH(bool, customer);
    QFETCH(bool, order);
    QFETCH(bool, store);
    QFETCH(int, page);

    LibraryWindow library(1);
    QVERIFY(library.window);
    QCOMPARE(library.openShareAfterMeasurement(), QString());
    auto *projects = TamvorinUi::ProjectManagementInterface::getInstance();
    auto *customers = TamvorinUi::CustomerInputInterface::getInstance();
    projects->setShowFeatureDisclaimer(false);
    // Index -1 clears a selection. The interfaces are shared by all rows, so one left over would
    // change the page the dialog opens on.
    projects->onOrderSelected(-1);
    customers->onCustomerSelected(-1);
    if (customer) {
        Tamvorin::DataBaseController *db = projects->dataBaseController();
        QVERIFY(db);
        const QString name = QStringLiteral("Kunde %1").arg(QTest::currentDataTag());
        const int customerKey = saveCustomer(db, name);
        // The order is saved even in the row that selects only a customer. Its id is built from
        // the key: customer 3 gets "A-3".
        const int orderKey = saveOrder(db, customerKey, QStringLiteral("A-%1").arg(customerKey));
        QVERIFY(customerKey > 0 && orderKey > 0);
        // The customer was written straight to the database, so the model is refreshed before it
        // is searched.
        customers->updateCustomerObjectModel(true);
        int row = -1;
        // Selection works by row number, while the test knows only the key. Customers of earlier
        // data rows may be in the list too, so the row is looked up instead of assumed.
        for (int i = 0; i < customers->customers()->rowCount(); ++i) {
            auto *record = qobject_cast<Tamvorin::ContactType *>(customers->customers()->get(i));
            if (record && record->customerKey() == customerKey)
                row = i;
        }
        QVERIFY(row >= 0);
        customers->onCustomerSelected(row);
        QCOMPARE(projects->currentCustomer()->customerKey(), customerKey);
        if (order) {
            // Done after the customer is selected, so that the new order can be found among the
            // filtered ones.
            projects->updateOrders();
            Tamvorin::FilterProxyModel *orders = projects->filteredOrders();
            // The index passed on is a row of the filtered list, the same list that is searched
            // here.
            for (int i = 0; i < orders->rowCount(); ++i) {
                auto *record = qobject_cast<Tamvorin::OrderType *>(orders->objectAt(i));
                if (record && record->orderKey() == orderKey)
                    projects->onOrderSelected(i);
            }
            // Comparing keys also catches the case where the loop found no match and selected
            // nothing.
            QCOMPARE(projects->currentOrder()->orderKey(), orderKey);
        }
    }

    // Set before the dialog opens, because the opening page depends on it.
    library.window->setProperty("storeProjectMeasurement", store);
    QMetaObject::invokeMethod(library.window, "showProjectManagementDialog");
    QObject *collection = nullptr;
    // The dialog and the collection inside it may appear at different times, so both are looked up
    // on each poll until the inner one exists.
    QVERIFY(waitFor(
        [&]() {
            QObject *dialog = library.window->property("projectManagementDialog").value<QObject *>();
            collection = dialog ? dialog->property("projectManagementCollection").value<QObject *>() : nullptr;
            return collection != nullptr;
        },
        5000));
    QTRY_COMPARE_WITH_TIMEOUT(collection->property("currentStackSelectionPageIndex").toInt(), page, 5000);
    QObject *dialog = library.window->property("projectManagementDialog").value<QObject *>();
    QMetaObject::invokeMethod(dialog, "reject");
    // The window gives up its reference once the dialog has closed; waiting for that keeps the
    // closing inside this test.
    QTRY_VERIFY_WITH_TIMEOUT(!library.window->property("projectManagementDialog").value<QObject *>(), 5000);
    // Leaves the shared interfaces without a selection for whatever runs next.
    projects->onOrderSelected(-1);
    customers->onCustomerSelected(-1);
}

TAMVORIN_TEST_WIDGETS_MAIN(tst_LibraryCollections)
#include "tst_librarycollections.moc"
