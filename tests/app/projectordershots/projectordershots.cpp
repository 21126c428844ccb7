// An order from its first record to its report, in the library view's real
// window under Xvfb on an empty database: a customer, a project location, a
// room, a measuring point and an order entered in their forms (typed into
// the fields, stored with the save button), the point assigned to the
// order, a first measurement stored into the order through the measurement
// interface, then a real one: the demo module "3" connected, the
// temperature applet's tool-bar button choosing the order's measuring point,
// Start, Stop, and the share page's "Add" with "Save" storing the recording
// into the order. The order opened and "Export to PDF" pressed. Checked: the
// records in the database (sqlite3), the order's measurement list, the PDF's
// text (pdftotext) with the customer, the order, both measurements and the
// temperature's value with the time it was recorded, and the order
// "processing finished" in the order list and in the database. A URL
// handler of this program stands in for the desktop's PDF viewer. A
// screenshot of each form and of the order with its tool bar.
//
//   tamvorin_project_order_shots <output folder>
//
// Exit code 1 when a step does not show what it should or the run warned.

#include "app/Startup.h"
#include "app/TamvorinLinkViewQml.h"

#include "core/database/DataBaseController.h"
#include "core/measurement/ContactType.h"
#include "core/measurement/FilterProxyModel.h"
#include "core/measurement/InspectionType.h"
#include "core/measurement/MeasLocationType.h"
#include "core/measurement/OrderType.h"
#include "libraries/TamvorinUi/project/CustomerInputInterface.h"
#include "libraries/TamvorinUi/project/MeasurementInputInterface.h"
#include "libraries/TamvorinUi/project/ProjectManagementInterface.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QRegularExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QUrl>

#include <cstdio>

#include "tests/support/ProgramWindowDriver.h"
#include "tests/support/ViewerStandIn.h"

namespace {

using TamvorinTest::anyItem;
using TamvorinTest::check;
using TamvorinTest::click;
using TamvorinTest::findObject;
using TamvorinTest::runFor;
using TamvorinTest::waitFor;

// Runs the sqlite3 command-line program on the database file, so the checks read what has reached
// the file and not what the program's models hold in memory. The answer is trimmed text: a count
// of one comes back as "1", and a query that finds no row gives an empty string.
QString sql(const QString &database, const QString &statement)
{
    return TamvorinTest::programOutput(QStringLiteral("sqlite3"), {database, statement}).trimmed();
}

// The field of a form at a position, typed into as the user would.
void type(QQuickWindow *window, QQuickItem *form, int index, const QString &text)
{
    // The fields of a form are named by position, so index 3 looks for "entryField3". A missing
    // field is a failed check, and the typing is skipped.
    QQuickItem *field = anyItem(form, QStringLiteral("entryField%1").arg(index));
    check(field != nullptr, QStringLiteral("the form has field %1").arg(index));
    if (!field)
        return;
    // The click gives the field the focus; the key events go to the window, which hands them to
    // the focused item. The old text is cleared first because typed characters are added to what
    // is there.
    click(window, field);
    field->setProperty("text", QString());
    // toLatin1 yields 0 for a character outside Latin-1, so the texts passed in have to stay
    // within it; the ones used here are plain ASCII, as in "Muenchen".
    for (const QChar character : text)
        QTest::keyClick(window, character.toLatin1());
    runFor(50);
    // Comparing the field with the wanted text catches a field that refuses or reformats a key
    // here, before a wrong value is saved and shows up in a later query.
    check(field->property("text").toString() == text, QStringLiteral("\"%1\" typed into field %2").arg(text).arg(index));
}

} // namespace

// One continuous scenario: each step builds on the records and selections of the steps before it,
// so steps cannot be reordered or dropped on their own. A failed check is counted and the run goes
// on; an early return stands only where the next steps would have no object to work on. 2 means
// that the screenshot folder or the window was not available, 1 that a check failed.
int main(int argc, char *argv[])
{
    // Installed before the application object exists, so that messages from its construction pass
    // through the handler too. The total is compared with zero at the end.
    qInstallMessageHandler(TamvorinTest::countProgramWarnings);
    QApplication application(argc, argv);
    TamvorinApplication::setApplicationIdentity();
    TamvorinApplication::selectGraphicsBackend();
    QDir output;
    if (!TamvorinTest::makeScreenshotFolder(application, "tamvorin_project_order_shots", &output))
        return 2;
    TamvorinTest::settleAsReturningUser(true);
    // The folder's path is built from the application's identity, so this comes after
    // setApplicationIdentity, and it comes before the view is created so that the database starts
    // empty. Later steps rely on that: they pick row 0 and expect exactly one order.
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    {
        // The feature description was seen yesterday.
        QSettings settings;
        settings.beginGroup(QStringLiteral("ProjectManagement"));
        settings.setValue(QStringLiteral("ShowFeatureDisclaimer"), false);
        // Stored as seconds since the epoch, one day back, so the time has passed whenever the run
        // starts. The QSettings object ends with this block, which writes the values out before
        // the view is created.
        settings.setValue(QStringLiteral("ShowFeatureDisclaimerTimeout"),
                          QDateTime::currentDateTime().addDays(-1).toSecsSinceEpoch());
    }
    // Collects the URLs the program asks the desktop to open; the export step waits for the first
    // one. Declared before the view, it is destroyed after it and so is there for as long as the
    // view can open something.
    TamvorinTest::ViewerStandIn viewer;

    using View = TamvorinApplication::TamvorinLinkViewQml;
    View view(&application, View::LibraryRootUrl);
    // The database in project mode, as the program's start option sets it:
    // reports of an order carry the order's block.
    view.controller()->setDbUsageMode(1);
    auto *window = TamvorinTest::showRootWindow(view, QSize(1280, 900));
    if (!window || !QTest::qWaitForWindowExposed(window))
        return 2;
    const QString reports = view.controller()->getApplicationPdfPath();
    // Reports of an earlier run are removed, so a PDF found later can only come from this one.
    QDir(reports).removeRecursively();

    TamvorinUi::ProjectManagementInterface *projects = TamvorinUi::ProjectManagementInterface::getInstance();
    Tamvorin::DataBaseController *database = projects->dataBaseController();
    check(database != nullptr, "the program's database is open");
    if (!database)
        return 1;
    const QString databaseFile = database->databaseFilePath();

    // Looked up by the loader's name, so the test does not depend on the applet's place in the
    // list. The same index opens the applet a second time after the temperature recording.
    const int index = TamvorinTest::appletIndex(window, "settingsApplets", "projectManagementAppletLoader");
    QQuickItem *applet = nullptr;
    check(TamvorinTest::openApplet(window, "activateSettingsPage", index, "projectManagementApplet", &applet),
          "the project-management applet opens");
    if (!applet)
        return 1;
    QObject *page = findObject(applet, "projectManagementPage");
    // This lambda and the ones below capture applet and page by reference. When the applet is
    // opened again later and both variables are set anew, they work on the new objects without
    // being redefined. Between the unloading and that moment they must not be called.
    auto stackPage = [&]() { return applet->property("currentStackSelectionPageIndex").toInt(); };
    // Calls a function of the QML page, which takes its argument as a QVariant, and then waits for
    // the applet's page index to arrive at the target. False means that the page did not change
    // within five seconds.
    auto go = [&](int target) {
        QMetaObject::invokeMethod(page, "setStackPage", Q_ARG(QVariant, QVariant(target)));
        return waitFor([&]() { return stackPage() == target; }, 5000);
    };
    // The values are page indices: they are passed to setStackPage and compared with
    // currentStackSelectionPageIndex. The order therefore has to match the applet's stack, from
    // Selection = 0 over Point = 5 and EntryFormCustomer = 7 to MeasurementDetails = 12. A page
    // inserted in the stack needs its entry at the same place here.
    enum { Selection, Customer, Order, Location, Room, Point, Measurement, EntryFormCustomer, EntryFormOrder,
           EntryFormLocation, EntryFormRoom, EntryFormPoint, MeasurementDetails };
    // The form can appear later than the page that holds it, so its formItem property is read
    // again until it is set. The assignment inside the condition keeps the last value; after five
    // seconds without a form the result is null.
    auto formOf = [&](const char *pageName) -> QQuickItem * {
        QObject *formPage = page->property(pageName).value<QObject *>();
        QQuickItem *form = nullptr;
        waitFor([&]() { return formPage && (form = formPage->property("formItem").value<QQuickItem *>()); }, 5000);
        return form;
    };
    // Waits until the button has stopped moving, so that the click lands on it. Success is read
    // from the form: it leaves its editing state within three seconds. A form that keeps editing
    // gives false.
    auto save = [&](QQuickItem *form) {
        QQuickItem *button = anyItem(form, QStringLiteral("saveButton"));
        TamvorinTest::waitUntilSteady(button, 3000);
        click(window, button);
        return waitFor([&]() { return !form->property("editing").toBool(); }, 3000);
    };
    // A new entry of that form page, as the list's add button opens it.
    auto newEntry = [&](const char *pageName, int target) {
        // The flag is set before the page is shown, so that the form already opens as an empty
        // entry. The pause after the check lets the page settle before the first click into a
        // field.
        page->property(pageName).value<QObject *>()->setProperty("newEntry", true);
        go(target);
        QQuickItem *form = formOf(pageName);
        check(form && form->property("editing").toBool(), QStringLiteral("%1 opens as a new entry").arg(pageName));
        runFor(400);
        return form;
    };

    // The customer.
    go(Customer);
    // Position 0 is the name, as the query on customerName below confirms. Positions 1, 2 and 4
    // stay empty, so this also covers storing a customer with only part of the fields filled.
    QQuickItem *form = newEntry("customerFormPage", EntryFormCustomer);
    type(window, form, 0, QStringLiteral("Anton Berger GmbH"));
    type(window, form, 3, QStringLiteral("Hauptstrasse"));
    type(window, form, 5, QStringLiteral("80331"));
    type(window, form, 6, QStringLiteral("Muenchen"));
    TamvorinTest::shoot(window, output, QStringLiteral("order_1_customer_form.png"));
    check(save(form), "the customer is stored");
    // After saving, the new record is the current one, and a key above 0 shows that the database
    // has given it a row. The query runs only with such a key, because && stops at the first false
    // part.
    const int customerKey = projects->currentCustomer()->customerKey();
    check(customerKey > 0 && sql(databaseFile, QStringLiteral("SELECT customerName FROM customers WHERE customerKey = %1")
                                                    .arg(customerKey)) == QLatin1String("Anton Berger GmbH"),
          "sqlite3 reads the new customer");

    // Its location, room and measuring point.
    go(Location);
    // From here the order of the steps matters: each form is filled while the record stored just
    // before it is the current one, the customer for the location, the location for the room, the
    // room for the measuring point.
    form = newEntry("locationFormPage", EntryFormLocation);
    type(window, form, 0, QStringLiteral("Rathaus"));
    type(window, form, 4, QStringLiteral("Muenchen"));
    TamvorinTest::shoot(window, output, QStringLiteral("order_2_location_form.png"));
    check(save(form), "the location is stored");
    // A location is held as a ContactType, hence contactKey. The key is kept to find the
    // location's row again when the order takes it.
    const int locationKey = projects->currentLocation()->contactKey();
    check(locationKey > 0, "the location is current");

    go(Room);
    form = newEntry("roomFormPage", EntryFormRoom);
    type(window, form, 0, QStringLiteral("Heizraum"));
    type(window, form, 1, QStringLiteral("UG"));
    TamvorinTest::shoot(window, output, QStringLiteral("order_3_room_form.png"));
    check(save(form), "the room is stored");
    const int roomKey = projects->currentRoom()->measlocKey();
    check(roomKey > 0, "the room is current");

    go(Point);
    form = newEntry("pointFormPage", EntryFormPoint);
    type(window, form, 0, QStringLiteral("Gaskessel"));
    type(window, form, 1, QStringLiteral("24 kW"));
    TamvorinTest::shoot(window, output, QStringLiteral("order_4_point_form.png"));
    check(save(form), "the measuring point is stored");
    const int pointKey = projects->currentInspection()->inspectionKey();
    check(pointKey > 0, "the measuring point is current");
    // Saving leads back to the list by itself. Waiting for that keeps a late page change from
    // pulling the applet away from the customer form requested next.
    check(waitFor([&]() { return stackPage() == Point; }, 3000), "the applet returns to the measuring points");

    // The order, from the customer form's "Add order".
    check(go(EntryFormCustomer), "the customer form again");
    QQuickItem *customerForm = formOf("customerFormPage");
    QQuickItem *addOrder = anyItem(customerForm, QStringLiteral("navigationAddOrder"));
    TamvorinTest::waitUntilSteady(addOrder, 3000);
    click(window, addOrder);
    check(waitFor([&]() { return stackPage() == EntryFormOrder; }, 5000), "\"Add order\" opens the order form");
    // The helper newEntry is not used here because the button itself has to put the form into the
    // new-entry state, which is what the check below looks at.
    form = formOf("orderFormPage");
    check(form && form->property("newEntry").toBool(), "a new order");
    runFor(400);
    type(window, form, 0, QStringLiteral("2026-041"));
    type(window, form, 1, QStringLiteral("Jahreswartung"));
    TamvorinTest::shoot(window, output, QStringLiteral("order_5_order_form.png"));
    check(save(form), "the order is stored");
    const int orderKey = projects->currentOrder()->orderKey();
    check(orderKey > 0, "the order is current");
    // The state is stored as plain text in the result column. This order goes from "processing
    // pending" here to "in progress" by replaceOrder below and to "processing finished" after the
    // export.
    check(sql(databaseFile, QStringLiteral("SELECT result FROM orders WHERE orderKey = %1").arg(orderKey))
              == QLatin1String("processing pending"),
          "a new order is pending");

    // The order takes the location (as the location list's accept button
    // does), then the point is assigned, as the room list's marks and save do.
    Tamvorin::FilterProxyModel *locations = projects->filteredLocations();
    // The selection takes a row of the filtered list, not a key, so the rows are searched for the
    // location stored above. Objects of another type come out of the cast as null and are passed
    // over.
    for (int row = 0; locations && row < locations->rowCount(); ++row) {
        auto *location = qobject_cast<Tamvorin::ContactType *>(locations->objectAt(row));
        if (location && location->contactKey() == locationKey)
            projects->onLocationSelected(row, false, true);
    }
    check(projects->currentOrder()->locationKey() == locationKey, "the order takes the location");
    // Row 0 is the room entered above, the only one in a database that began empty. It has to be
    // selected before currentRoom can be marked.
    projects->updateRooms(true);
    projects->onRoomSelected(0, true);
    if (Tamvorin::MeasLocationType *room = projects->currentRoom()) {
        // The marks are only set on the room and point objects here; storeRoomsChecked then takes
        // them over into the order. Called before the marks, it would have nothing to assign.
        room->setItemChecked(true);
        Tamvorin::FilterProxyModel *points = room->filteredInspections();
        for (int row = 0; points && row < points->rowCount(); ++row) {
            if (auto *point = qobject_cast<Tamvorin::InspectionType *>(points->objectAt(row)))
                point->setItemChecked(true);
        }
    }
    projects->storeRoomsChecked();
    check(!projects->currentOrder()->selectedInspections().isEmpty(), "the order holds its measuring point");

    // Two measurements stored into the order through the measurement interface.
    projects->updateRooms(true);
    // Storing the marks is followed by a fresh list and a fresh selection, room first and then its
    // point. The key comparison below proves that row 0 is the point entered in the form.
    projects->onRoomSelected(0, true);
    projects->onInspectionSelected(0);
    check(projects->currentInspection()->inspectionKey() == pointKey, "the measuring point is chosen");
    TamvorinUi::MeasurementInputInterface *measurements = TamvorinUi::MeasurementInputInterface::getInstance();
    // The entries are read by position, with the type first: "Abgasmessung" is what the details
    // page shows as the type later. The list has one row, so the count queried below is 1; the
    // temperature recording raises it to 2.
    const QList<QStringList> values{
        {QStringLiteral("Abgasmessung"), QStringLiteral("14.12.26 10:15"), QStringLiteral("Brenner eingestellt"),
         QStringLiteral("pass"), QStringLiteral("green")}};
    for (const QStringList &measurement : values) {
        measurements->setMeasurementData(measurement);
        check(measurements->saveCurrentMeasurement(measurement, true), "a measurement is stored into the order");
    }
    check(sql(databaseFile, QStringLiteral("SELECT count(*) FROM measurements WHERE orderKey = %1").arg(orderKey))
              == QLatin1String("1"),
          "sqlite3 reads the measurement of the order");
    // The first measurement puts the order in progress (as the collection does).
    {
        Tamvorin::OrderType *order = projects->currentOrder();
        // currentIndex is a row of the filtered list, while replaceOrder works on the source list,
        // so the row is translated first. Without that, a filter or sort order could make it hit
        // another order.
        const int row = projects->filteredOrders()->getSourceModelIndex(projects->filteredOrders()->currentIndex());
        // The whole record is replaced: number, description and date are handed back unchanged,
        // and only the third entry, the state, is new.
        projects->replaceOrder(row, QStringList{order->orderId(), order->description(), QStringLiteral("in progress"),
                                                order->date()});
    }

    // The second measurement is a real one: the demo module "3" connected,
    // the temperature applet's tool bar button choosing the order's measuring
    // point, Start, Stop, and the share page's "Add" with "Save" storing the
    // recording into the order. (Leaving the project applet unloads it.)
    const int projectIndex = index;
    // The applet and its page go away with the change of applet. Clearing the pointers keeps stale
    // addresses out of the lambdas that share them until both are looked up again.
    applet = nullptr;
    page = nullptr;
    Tamvorin::DeviceProvider *devices = view.controller()->deviceProvider();
    QQuickItem *temperatureApplet = nullptr;
    // "Connections" from the navigation.
    QMetaObject::invokeMethod(window, "activateConnectionPage");
    const TamvorinTest::DemoSearch search = TamvorinTest::pressDemoInstrument(window, QStringLiteral("Demo QORBs FY83"));
    check(search == TamvorinTest::DemoSearch::Pressed,
          QStringLiteral("the Connections page offers the demo module \"3\" (%1)").arg(int(search)));
    // Being connected is not enough: the serial number must also contain the given part, so
    // another instrument does not pass. The order of the two tests matters, as device() is
    // followed only once a connection is reported.
    check(waitFor([devices]() { return TamvorinTest::isConnectedTo(devices)
                                       && devices->device()->serialNumber().contains(QLatin1String("_280-")); },
                  30000),
          "the demo module \"3\" connects");
    check(TamvorinTest::openApplet(window, "activateApplicationPage",
                                   TamvorinTest::appletIndex(window, "measurementApplets", "temperatureAppletLoader"),
                                   "temperatureApplet", &temperatureApplet),
          "the temperature applet opens");
    if (!temperatureApplet)
        return 1;
    // A QPointer turns null when the controller is destroyed. The waits below test it first and
    // then report a failed check where a plain pointer would dangle.
    QPointer<QObject> temperature = temperatureApplet->property("appletController").value<QObject *>();
    check(waitFor([&]() { return temperature && temperature->property("hasMeasurementData").toBool(); }, 15000),
          "the module's values reach the applet");
    // Searched anew on each call, since the buttons of the tool bar, the dialog and the share page
    // come and go. value(0) gives null when no visible item has the name.
    auto shownButton = [&](const char *name) -> QQuickItem * {
        return TamvorinTest::visibleItems(window->contentItem(), QLatin1String(name)).value(0);
    };
    // The window's property is null while no dialog is open, so the same lambda serves to wait for
    // the opening and for the closing.
    auto projectDialog = [&]() { return window->property("projectManagementDialog").value<QObject *>(); };
    QQuickItem *projectButton = nullptr;
    check(waitFor([&]() { return (projectButton = shownButton("projectManagementButton")) != nullptr; }, 5000),
          "the tool bar offers project management in project mode");
    if (projectButton)
        click(window, projectButton);
    check(waitFor([&]() { return projectDialog() != nullptr; }, 5000), "the project-management dialog opens");
    runFor(800);
    // The rows the technician taps: the customer, the order, the measuring point.
    TamvorinUi::CustomerInputInterface *customers = TamvorinUi::CustomerInputInterface::getInstance();
    // Each list depends on the choice before it: the customer decides the orders, the order the
    // rooms, the room its points. Every row is 0 because the run has created one record of each
    // kind; the keys are compared afterwards to prove the choice.
    customers->onCustomerSelected(0);
    projects->updateOrders();
    projects->onOrderSelected(0);
    projects->updateRooms(true);
    projects->onInspectionSelectedFromRoom(0, 0);
    check(projects->currentOrder()->orderKey() == orderKey && projects->currentInspection()->inspectionKey() == pointKey,
          "the order and its measuring point are chosen");
    runFor(600);
    TamvorinTest::shoot(window, output, QStringLiteral("order_6a_point_for_measurement.png"));
    if (projectDialog()) {
        if (QQuickItem *close = shownButton("closeProjectManagementButton"))
            click(window, close);
    }
    // Whether the close button was pressed or the dialog had already gone, the applet is used
    // further only once the window reports no dialog.
    check(waitFor([&]() { return projectDialog() == nullptr; }, 5000), "the dialog closes");

    QObject *graphPage = findObject(temperatureApplet, "temperatureGraphPage");
    QObject *startButton = graphPage ? graphPage->property("startGraphButton").value<QObject *>() : nullptr;
    check(startButton && waitFor([&]() { return startButton->property("enabled").toBool(); }, 15000),
          "Start is enabled");
    if (!startButton)
        return 1;
    // Taken before Start and, for its counterpart, after the stop is confirmed, so the two times
    // enclose the whole recording. The time printed in the report is held against this span.
    const QDateTime recordingStarted = QDateTime::currentDateTime();
    // Emits the button's own clicked signal. The same button starts and stops: the first signal
    // has to bring workflowState to 3, the second, five seconds later, to 4.
    QMetaObject::invokeMethod(startButton, "clicked");
    check(waitFor([&]() { return temperature && temperature->property("workflowState").toInt() == 3; }, 5000),
          "the measurement starts");
    runFor(5000);
    TamvorinTest::shoot(window, output, QStringLiteral("order_6b_temperature_recording.png"));
    QMetaObject::invokeMethod(startButton, "clicked");
    check(waitFor([&]() { return temperature && temperature->property("workflowState").toInt() == 4; }, 5000),
          "the measurement stops");
    const QDateTime recordingStopped = QDateTime::currentDateTime();
    // Page 2 is the share page, whose "Add" button is looked for next. The button depends on the
    // measuring point chosen before the recording, so that choice cannot be moved behind it.
    QMetaObject::invokeMethod(temperatureApplet, "setCurrentAppletPageIndex", Q_ARG(QVariant, QVariant(2)),
                              Q_ARG(QVariant, QVariant(0)));
    QQuickItem *addButton = nullptr;
    check(waitFor([&]() { return (addButton = shownButton("addMeasurementButton")) != nullptr; }, 5000),
          "the share page offers \"Add\" for the chosen measuring point");
    TamvorinTest::waitUntilSteady(addButton, 3000);
    runFor(400);
    TamvorinTest::shoot(window, output, QStringLiteral("order_6c_temperature_share.png"));
    if (addButton)
        click(window, addButton);
    QQuickItem *saveButton = nullptr;
    // The dialog is tested before its button, so a button is accepted only while the dialog is
    // open.
    check(waitFor([&]() { return projectDialog() && (saveButton = shownButton("saveProjectMeasurementButton")); }, 10000),
          "\"Add\" opens the order's measurement form with \"Save\"");
    runFor(800);
    TamvorinTest::shoot(window, output, QStringLiteral("order_6d_store_into_order.png"));
    if (saveButton) {
        TamvorinTest::waitUntilSteady(saveButton, 3000);
        click(window, saveButton);
    }
    // The click does not wait for the storing, so the file is queried repeatedly for up to ten
    // seconds until the count has gone from 1 to 2.
    check(waitFor([&]() {
              return sql(databaseFile, QStringLiteral("SELECT count(*) FROM measurements WHERE orderKey = %1").arg(orderKey))
                  == QLatin1String("2");
          }, 10000),
          "sqlite3 reads the temperature measurement in the order");
    // SQLite answers a comparison with 1 or 0, so one row with data gives "1". Empty data gives
    // "0", a NULL column an empty line, and two temperature rows would give two lines; none of
    // these passes.
    check(sql(databaseFile, QStringLiteral("SELECT length(measDATA1) > 0 FROM measurements WHERE orderKey = %1 "
                                           "AND measType = 'Temperature'").arg(orderKey)) == QLatin1String("1"),
          "the stored temperature measurement carries its values");
    runFor(1200);
    // The dialog may have closed by itself during the pause; the button is pressed only if it is
    // still open.
    if (projectDialog()) {
        if (QQuickItem *close = shownButton("closeProjectManagementButton"))
            click(window, close);
    }
    check(waitFor([&]() { return projectDialog() == nullptr; }, 5000), "the dialog closes after storing");
    devices->device()->disconnectDevice();
    runFor(800);

    // Back in project management, the customer chosen again.
    check(TamvorinTest::openApplet(window, "activateSettingsPage", projectIndex, "projectManagementApplet", &applet),
          "the project-management applet opens again");
    if (!applet)
        return 1;
    // With applet and page set again, the lambdas from the beginning can be used once more. The
    // customer is chosen anew so that the order list is filled for it.
    page = findObject(applet, "projectManagementPage");
    customers->onCustomerSelected(0);
    projects->updateOrders();

    // The order opened from the list shows its measurements and the tool bar.
    check(go(Order), "the orders");
    QQuickItem *orders = nullptr;
    // The list is looked up on every pass because it may appear only after the page change. A
    // count of exactly 1 also shows that replaceOrder changed the order in place and added no
    // second one.
    check(waitFor([&]() {
              orders = anyItem(window->contentItem(), QStringLiteral("orderListView"));
              return orders && orders->isVisible() && orders->property("count").toInt() == 1;
          }, 5000),
          "the order is listed");
    QQuickItem *orderRow = nullptr;
    // The list can know its count before its rows are drawn, so the visible row is awaited
    // separately and then has to come to rest before the click.
    waitFor([&]() {
        const QList<QQuickItem *> lines = TamvorinTest::visibleItems(orders, QStringLiteral("projectRowLine"));
        orderRow = lines.value(0);
        return orderRow != nullptr;
    }, 5000);
    TamvorinTest::waitUntilSteady(orderRow, 5000);
    click(window, orderRow);
    check(waitFor([&]() { return stackPage() == EntryFormOrder; }, 5000), "a tap opens the order");
    check(waitFor([&]() { return page->property("exportBarVisible").toBool(); }, 5000),
          "the order with measurements offers \"Export to PDF\"");
    // The pointer is kept while the measurement pages are visited and is pressed much later, so
    // this relies on the button outliving those page changes.
    QQuickItem *exportButton = anyItem(window->contentItem(), QStringLiteral("exportPdfButton"));
    check(exportButton && exportButton->isVisible(), "the button is shown");
    // A stored measurement in its details, then back to the order.
    check(go(Measurement), "the order's measurements");
    QQuickItem *measurementList = nullptr;
    check(waitFor([&]() {
              measurementList = anyItem(window->contentItem(), QStringLiteral("measurementListView"));
              return measurementList && measurementList->isVisible() && measurementList->property("count").toInt() == 2;
          }, 5000),
          "both measurements are listed, the temperature among them");
    QQuickItem *firstMeasurement = nullptr;
    waitFor([&]() {
        // The first visible row has to be the measurement stored through the interface, since the
        // details are compared with "Abgasmessung" and not with the temperature.
        firstMeasurement = TamvorinTest::visibleItems(measurementList, QStringLiteral("projectRowLine")).value(0);
        return firstMeasurement != nullptr;
    }, 5000);
    TamvorinTest::waitUntilSteady(firstMeasurement, 5000);
    click(window, firstMeasurement);
    check(waitFor([&]() { return stackPage() == MeasurementDetails; }, 5000), "a tap shows the measurement's details");
    QQuickItem *details = formOf("measurementDetailsPage");
    check(details && anyItem(details, QStringLiteral("typeField"))
                  && anyItem(details, QStringLiteral("typeField"))->property("text").toString()
                          == QLatin1String("Abgasmessung"),
          "the details show the measurement");
    runFor(600);
    TamvorinTest::shoot(window, output, QStringLiteral("order_6_measurement_details.png"));
    check(go(EntryFormOrder), "the order again");
    check(waitFor([&]() { return page->property("exportBarVisible").toBool(); }, 5000),
          "the order still offers \"Export to PDF\"");
    // The export service has its controller half a second after the page was made.
    runFor(800);
    TamvorinTest::shoot(window, output, QStringLiteral("order_7_order_with_report_bar.png"));

    TamvorinTest::waitUntilSteady(exportButton, 3000);
    click(window, exportButton);
    // Opening the report is the sign that the file is complete, so the PDF is not read before
    // that. The long limit leaves time for writing it.
    check(waitFor([&]() { return !viewer.opened.isEmpty(); }, 60000), "the report is opened once it is written");
    const QString pdf = viewer.opened.value(0).toLocalFile();
    // The URL is turned into a local path for pdftotext; the "-" makes it write the text to its
    // standard output, where it can be caught.
    const QString text = TamvorinTest::programOutput(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).trimmed();
    for (const QString &expected : {QStringLiteral("Anton Berger GmbH"), QStringLiteral("2026-041"),
                                    QStringLiteral("Abgasmessung"), QStringLiteral("Temperature")})
        check(text.contains(expected), QStringLiteral("pdftotext finds \"%1\"").arg(expected));
    // The temperature's page: the module's value and the time it was recorded.
    const QString temperaturePage = text.mid(text.indexOf(QLatin1String("Measurement Protocol 2")));
    check(temperaturePage.contains(QStringLiteral("27.3 °C")), "pdftotext finds the recorded 27.3 °C");
    bool recordedTime = false;
    // Matches stamps such as "4 Mar 2026 09:05:07": one or two digits for the day, a month of
    // three letters, then year and time. They are parsed with the English locale, so the result
    // does not depend on the system's language.
    const QRegularExpression stamp(QStringLiteral("\\d{1,2} \\w{3} \\d{4} \\d{2}:\\d{2}:\\d{2}"));
    for (auto match = stamp.globalMatch(temperaturePage); match.hasNext();) {
        const QDateTime shown = QLocale(QLocale::English)
                                        .toDateTime(match.next().captured(), QStringLiteral("d MMM yyyy HH:mm:ss"));
        // The printed time has no fractions of a second. A recording started at 10:00:05.7 can be
        // printed as 10:00:05, which lies before the start; the two seconds on either side absorb
        // that. One stamp within the span is enough.
        if (shown.isValid() && shown >= recordingStarted.addSecs(-2) && shown <= recordingStopped.addSecs(2))
            recordedTime = true;
    }
    check(recordedTime, "pdftotext finds the time of the recording");
    if (!recordedTime)
        std::printf("%s\n", qPrintable(temperaturePage));
    // The applet goes back to the list by itself after the export. The state is queried once,
    // without polling, so this wait has to come first.
    check(waitFor([&]() { return stackPage() == Order; }, 5000), "the applet returns to the orders");
    check(sql(databaseFile, QStringLiteral("SELECT result FROM orders WHERE orderKey = %1").arg(orderKey))
              == QLatin1String("processing finished"),
          "sqlite3 reads the order as finished");
    bool listed = false;
    waitFor([&]() {
        // List and rows are fetched again on every pass, as the page may have been rebuilt since
        // the order was opened. The state is part of a row's second line of text.
        orders = anyItem(window->contentItem(), QStringLiteral("orderListView"));
        for (QQuickItem *line : TamvorinTest::visibleItems(orders, QStringLiteral("projectRowLine"))) {
            if (line->property("secondaryText").toString().contains(QLatin1String("processing finished")))
                listed = true;
        }
        return listed;
    }, 5000);
    check(listed, "the order list shows the order as finished");
    runFor(600);
    TamvorinTest::shoot(window, output, QStringLiteral("order_8_finished.png"));

    check(TamvorinTest::programWarnings == 0,
          QStringLiteral("no warnings in the run (%1)").arg(TamvorinTest::programWarnings));
    // The application's exec() is never entered here, so Qt does not send aboutToQuit; the
    // controller's handler is called by hand while the view still exists.
    view.controller()->onAboutToQuit();
    return TamvorinTest::showcaseFailures == 0 ? 0 : 1;
}

