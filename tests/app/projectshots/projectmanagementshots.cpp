// Project management in the library view's real window under Xvfb, on a
// database of two customers with their orders, a project location with two
// rooms and three measuring points: the feature description, the selection
// page, the customers, the customer's orders, the order's location (taken
// with the accept button), its rooms unfolded into their measuring points,
// all of them marked and stored with the save button and "Store"; the
// order's selection read back with sqlite3; the measuring points of a room;
// leaving the applet and opening it again shows the selection page with
// nothing selected. A screenshot after each step; exit code 1 when a step
// does not show what it should or the run printed a warning.
//
//   tamvorin_project_management_shots <output folder>
//
// The customer and order forms come with the next stage of project
// management; where the user would press their buttons, the program calls
// the page's setStackPage as those buttons do.

#include "app/Startup.h"
#include "app/TamvorinLinkViewQml.h"

#include "core/database/DataBaseController.h"
#include "core/measurement/ContactType.h"
#include "core/measurement/FilterProxyModel.h"
#include "core/measurement/InspectionType.h"
#include "core/measurement/MeasLocationType.h"
#include "core/measurement/OrderType.h"
#include "libraries/TamvorinUi/project/CustomerInputInterface.h"
#include "libraries/TamvorinUi/project/ProjectManagementInterface.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <cstdio>

#include "tests/support/ProgramWindowDriver.h"

namespace {

using namespace Tamvorin;
using TamvorinTest::anyItem;
using TamvorinTest::check;
using TamvorinTest::click;
using TamvorinTest::findObject;
using TamvorinTest::grab;
using TamvorinTest::runFor;
using TamvorinTest::waitFor;

struct Keys
{
    int customerA = 0, customerB = 0, location = 0, roomA = 0, roomB = 0;
    QList<int> points;
    int orderA = 0;
};

Keys fill(DataBaseController &db)
{
    Keys k;
    ContactType a;
    a.setContactName(QStringLiteral("Anton Berger GmbH"));
    a.setStreet(QStringLiteral("Hauptstraße"));
    a.setStreetNo(QStringLiteral("12"));
    a.setPostCode(QStringLiteral("80331"));
    a.setCity(QStringLiteral("München"));
    k.customerA = db.saveCustomer(&a, false);
    ContactType b;
    b.setContactName(QStringLiteral("Berta Kaiser"));
    b.setStreet(QStringLiteral("Ringweg"));
    b.setStreetNo(QStringLiteral("3"));
    b.setPostCode(QStringLiteral("50667"));
    b.setCity(QStringLiteral("Köln"));
    k.customerB = db.saveCustomer(&b, false);

    ContactType location;
    location.setContactName(QStringLiteral("Rathaus"));
    location.setPostCode(QStringLiteral("80331"));
    location.setCity(QStringLiteral("München"));
    location.setContactNo(QStringLiteral("proj_location"));
    location.setCustomerKey(k.customerA);
    k.location = db.saveContact(&location, false);

    auto room = [&](const QString &name, const QString &floor) {
        MeasLocationType r;
        r.setRoom(name);
        r.setFloor(floor);
        r.setBuilding(QStringLiteral("Haus A"));
        r.setLocationObject(QStringLiteral("proj_room"));
        r.setCustomerKey(k.customerA);
        r.setContactKey(k.location);
        return db.saveMeasLocation(&r, QByteArray());
    };
    k.roomA = room(QStringLiteral("Heizraum"), QStringLiteral("UG"));
    k.roomB = room(QStringLiteral("Küche"), QStringLiteral("EG"));
    auto point = [&](int roomKey, const QString &type, const QString &description) {
        InspectionType p;
        p.setObjectType(type);
        p.setObjectDescr(description);
        p.setInspectionType(QStringLiteral("proj_meas_point"));
        p.setCustomerKey(k.customerA);
        p.setContactKey(k.location);
        p.setMeasLocKey(roomKey);
        k.points << db.saveInspection(&p, true);
    };
    point(k.roomA, QStringLiteral("Gaskessel"), QStringLiteral("24 kW"));
    point(k.roomA, QStringLiteral("Abgasleitung"), QString());
    point(k.roomB, QStringLiteral("Gastherme"), QStringLiteral("Wandgerät"));

    auto order = [&](int customer, const QString &id, const QString &description) {
        OrderType o;
        o.setOrderId(id);
        o.setDescription(description);
        o.setDate(QStringLiteral("14.12.2026"));
        o.setResult(QStringLiteral("processing pending"));
        o.setCustomerKey(customer);
        return db.saveOrder(&o, false);
    };
    k.orderA = order(k.customerA, QStringLiteral("2026-041"), QStringLiteral("Jahreswartung"));
    order(k.customerA, QStringLiteral("2026-042"), QString());
    order(k.customerB, QStringLiteral("2026-050"), QStringLiteral("Abgasmessung"));
    return k;
}

// A key list of an order as sqlite3 reads it (a big-endian count, then the keys).
QList<int> storedKeys(const QString &database, const QString &column, int orderKey)
{
    QProcess sqlite;
    sqlite.start(QStringLiteral("sqlite3"),
                 { database, QStringLiteral("SELECT hex(%1) FROM orders WHERE orderKey = %2").arg(column).arg(orderKey) });
    if (!sqlite.waitForFinished(10000))
        return { -1 };
    const QByteArray hex = sqlite.readAllStandardOutput().trimmed();
    QList<int> keys;
    for (qsizetype i = 8; i + 8 <= hex.size(); i += 8)
        keys << hex.mid(i, 8).toInt(nullptr, 16);
    std::sort(keys.begin(), keys.end());
    return keys;
}

QQuickItem *shownList(QQuickWindow *window, const char *name)
{
    QQuickItem *list = anyItem(window->contentItem(), QLatin1String(name));
    return list && list->isVisible() ? list : nullptr;
}

// The row of a list whose first line reads `text`.
QQuickItem *rowWithText(QQuickItem *list, const QString &text)
{
    if (!list)
        return nullptr;
    for (QQuickItem *line : TamvorinTest::visibleItems(list, QStringLiteral("projectRowLine"))) {
        if (line->property("text").toString() == text)
            return line;
    }
    return nullptr;
}

// A click once the item stands still: a stack page that slides in on a
// busy machine would take the click somewhere else.
void clickSteady(QQuickWindow *window, QQuickItem *item)
{
    TamvorinTest::waitUntilSteady(item, 5000);
    click(window, item);
}

// The row of the list whose first line reads `text`, once it is shown.
QQuickItem *waitForRow(QQuickItem *list, const QString &text)
{
    QQuickItem *row = nullptr;
    waitFor([&]() { return (row = rowWithText(list, text)) != nullptr; }, 5000);
    return row;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    TamvorinApplication::setApplicationIdentity();
    TamvorinApplication::selectGraphicsBackend();
    const QString outDir = application.arguments().value(1, QStringLiteral("."));
    QDir().mkpath(outDir);
    TamvorinTest::settleAsReturningUser(true);
    // A fresh data folder (the test's own home): the database holds only
    // what this run puts in, however often it runs.
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    {
        // The feature description is due: it was switched off 40 days ago.
        QSettings settings;
        settings.beginGroup(QStringLiteral("ProjectManagement"));
        settings.setValue(QStringLiteral("ShowFeatureDisclaimer"), false);
        settings.setValue(QStringLiteral("ShowFeatureDisclaimerTimeout"),
                          QDateTime::currentDateTime().addDays(-40).toSecsSinceEpoch());
    }
    qInstallMessageHandler(TamvorinTest::countProgramWarnings);

    using View = TamvorinApplication::TamvorinLinkViewQml;
    View view(&application, View::LibraryRootUrl);
    auto *window = TamvorinTest::showRootWindow(view, QSize(1280, 900));
    if (!window || !QTest::qWaitForWindowExposed(window))
        return 2;

    TamvorinUi::ProjectManagementInterface *projects = TamvorinUi::ProjectManagementInterface::getInstance();
    DataBaseController *database = projects->dataBaseController();
    check(database != nullptr, "the program's database is open");
    if (!database)
        return 1;
    const Keys keys = fill(*database);
    TamvorinUi::CustomerInputInterface::getInstance()->updateCustomerObjectModel(true);
    const QString databaseFile = database->databaseFilePath();

    const int index = TamvorinTest::appletIndex(window, "settingsApplets", "projectManagementAppletLoader");
    check(index >= 0, "the library view offers project management");
    QQuickItem *applet = nullptr;
    check(TamvorinTest::openApplet(window, "activateSettingsPage", index, "projectManagementApplet", &applet),
          "the project-management applet opens");
    if (!applet)
        return 1;
    QObject *page = findObject(applet, "projectManagementPage");
    check(page != nullptr, "the applet holds the project-management page");
    auto stackPage = [&]() { return applet->property("currentStackSelectionPageIndex").toInt(); };
    auto go = [&](int target) {
        QMetaObject::invokeMethod(page, "setStackPage", Q_ARG(QVariant, QVariant(target)));
        return waitFor([&]() { return stackPage() == target; }, 5000);
    };
    enum { Selection, Customer, Order, Location, Room, Point, Measurement, EntryFormCustomer, EntryFormOrder,
           EntryFormLocation, EntryFormRoom, EntryFormPoint };

    // The feature description, due again after 30 days, a second after the applet shows.
    auto featureDialog = [&]() { return findObject(window, "projectFeatureDialog"); };
    check(waitFor([&]() { return featureDialog() && featureDialog()->property("opened").toBool(); }, 5000),
          "the feature description opens when it is due");
    runFor(500);
    grab(window, outDir + "/project_0_feature.png");
    if (QObject *dialog = featureDialog())
        QMetaObject::invokeMethod(dialog, "accept");
    check(waitFor([&]() { return !featureDialog(); }, 5000), "OK closes the feature description");
    check(!projects->showFeatureDisclaimer(), "OK switches the feature description off");
    grab(window, outDir + "/project_1_selection.png");

    // Customers.
    clickSteady(window, anyItem(applet, QStringLiteral("projectSelectionEntry_customer")));
    check(waitFor([&]() { return stackPage() == Customer && shownList(window, "customerListView"); }, 5000),
          "\"Customers\" shows the customer list");
    QQuickItem *customers = shownList(window, "customerListView");
    check(waitFor([&]() { return customers && customers->property("count").toInt() == 2; }, 3000),
          "two customers are listed");
    runFor(400);
    grab(window, outDir + "/project_2_customers.png");

    // The customer, then its orders (as the customer form's button does).
    clickSteady(window, waitForRow(customers, QStringLiteral("Anton Berger GmbH")));
    check(waitFor([&]() { return stackPage() == EntryFormCustomer; }, 5000), "a customer tap opens the customer form");
    check(projects->currentCustomer()->customerKey() == keys.customerA, "the customer is current");
    check(go(Order), "the customer's orders");
    QQuickItem *orders = nullptr;
    check(waitFor([&]() {
              orders = shownList(window, "orderListView");
              return orders && orders->property("count").toInt() == 2;
          }, 5000),
          "the customer's two orders are listed");
    runFor(400);
    grab(window, outDir + "/project_3_orders.png");

    // The order, then its location (as the order form's button does).
    clickSteady(window, waitForRow(orders, QStringLiteral("2026-041, Jahreswartung")));
    check(waitFor([&]() { return stackPage() == EntryFormOrder; }, 5000), "an order tap opens the order form");
    check(projects->currentOrder()->orderKey() == keys.orderA, "the order is current");
    check(go(Location), "the order's location");
    QQuickItem *locations = nullptr;
    check(waitFor([&]() {
              locations = shownList(window, "locationListView");
              return locations && locations->property("count").toInt() == 1;
          }, 5000),
          "the customer's location is listed");
    QObject *accept = applet->property("acceptActionButton").value<QObject *>();
    QObject *reject = applet->property("rejectActionButton").value<QObject *>();
    clickSteady(window, waitForRow(locations, QStringLiteral("Rathaus")));
    check(waitFor([&]() { return accept && accept->property("enabled").toBool(); }, 3000),
          "a location tap enables the accept button");
    runFor(400);
    grab(window, outDir + "/project_4_location.png");
    clickSteady(window, qobject_cast<QQuickItem *>(accept));
    check(waitFor([&]() { return stackPage() == EntryFormOrder; }, 5000), "accept returns to the order form");
    check(projects->currentOrder()->locationKey() == keys.location, "the order takes the location");

    // Its rooms: mark everything and store.
    check(go(Room), "the order's rooms");
    QQuickItem *rooms = nullptr;
    check(waitFor([&]() {
              rooms = shownList(window, "roomListView");
              return rooms && rooms->property("count").toInt() == 2
                      && TamvorinTest::visibleItems(rooms, QStringLiteral("projectPointLine_0")).size() == 2;
          }, 5000),
          "two rooms, unfolded into their measuring points");
    runFor(400);
    grab(window, outDir + "/project_5_rooms.png");
    clickSteady(window, qobject_cast<QQuickItem *>(reject));
    check(waitFor([&]() { return rooms->property("allItemsMarked").toBool(); }, 3000),
          "the mark-all button marks every room and point");
    runFor(400);
    grab(window, outDir + "/project_6_rooms_marked.png");
    check(projects->filteredRooms()->currentIndex() == -1, "marking moved no current room");
    clickSteady(window, qobject_cast<QQuickItem *>(accept));
    QObject *question = findObject(window, "mgmtMessageDialog");
    check(waitFor([&]() { return question && question->property("opened").toBool(); }, 3000),
          "the save button asks first");
    check(question && question->property("title").toString() == QLatin1String("Store"), "the question is \"Store\"");
    runFor(400);
    grab(window, outDir + "/project_7_store.png");
    if (question)
        QMetaObject::invokeMethod(question, "accept");
    check(waitFor([&]() { return stackPage() == EntryFormOrder; }, 5000), "Yes stores and returns to the order form");
    QList<int> points = keys.points;
    std::sort(points.begin(), points.end());
    QList<int> roomKeys{ keys.roomA, keys.roomB };
    std::sort(roomKeys.begin(), roomKeys.end());
    check(storedKeys(databaseFile, QStringLiteral("selectedInspections"), keys.orderA) == points,
          "sqlite3 reads the order's three measuring points");
    check(storedKeys(databaseFile, QStringLiteral("selectedRooms"), keys.orderA) == roomKeys,
          "sqlite3 reads the order's two rooms");

    // The measuring points of a room (as the room form's button does).
    projects->updateRooms(true);
    projects->onRoomSelected(0, true);
    check(go(EntryFormRoom) && go(Point), "the room's measuring points");
    QQuickItem *pointList = nullptr;
    check(waitFor([&]() {
              pointList = shownList(window, "pointListView");
              return pointList && pointList->property("count").toInt() > 0;
          }, 5000),
          "the room's measuring points are listed");
    runFor(400);
    grab(window, outDir + "/project_8_points.png");

    // Leaving the applet forgets the selection; it opens again on the selection page.
    // Leaving unloads the applet's item: from here on it is watched through a guard.
    const QPointer<QQuickItem> left = applet;
    applet = nullptr;
    QMetaObject::invokeMethod(window, "activateStartPage");
    QObject *leave = nullptr;
    if (waitFor([&]() { return (leave = findObject(window, "confirmAppletChangeDialog")) != nullptr; }, 3000))
        QMetaObject::invokeMethod(leave, "accept");
    check(waitFor([&]() { return !left || !left->isVisible(); }, 5000), "the applet is left");
    check(projects->currentOrder()->orderKey() == 0 && projects->currentLocation()->contactKey() == 0
                  && projects->currentRoom()->measlocKey() == 0 && projects->currentInspection()->inspectionKey() == 0
                  && projects->currentCustomer()->customerKey() == 0,
          "leaving the applet leaves nothing selected");
    check(TamvorinTest::openApplet(window, "activateSettingsPage", index, "projectManagementApplet", &applet),
          "the applet opens again");
    check(applet && applet->property("currentStackSelectionPageIndex").toInt() == Selection,
          "it opens on the selection page");
    runFor(600);
    grab(window, outDir + "/project_9_reopened.png");

    check(TamvorinTest::programWarnings == 0,
          QStringLiteral("no warnings in the run (%1)").arg(TamvorinTest::programWarnings));
    view.controller()->onAboutToQuit();
    return TamvorinTest::showcaseFailures == 0 ? 0 : 1;
}
