// Choosing a customer, an order, a project location and a room in project
// management with 1,000 customers and 2,000 orders (each customer with one
// project location, two rooms and two measuring points per room): each
// selection reloads and narrows the levels below it.
// Reference: the plain SELECTs of the same rows through an SQLite connection
// of its own.
#include <benchmark/benchmark.h>

#include "BenchSmoke.h"

#include "libraries/TamvorinUi/project/CustomerInputInterface.h"
#include "libraries/TamvorinUi/project/LocationInputInterface.h"
#include "libraries/TamvorinUi/project/MeasurementInputInterface.h"
#include "libraries/TamvorinUi/project/ProjectManagementInterface.h"

#include "core/database/DataBaseController.h"
#include "core/database/FileHelper.h"
#include "core/reporting/reportdata/ReportXmlDataController.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

namespace {

using namespace Tamvorin;
using namespace TamvorinUi;

const int Customers = TamvorinBench::sized(1000, 20);
constexpr int OrdersPerCustomer = 2;
constexpr double GoalMs = 50.0;

// Fills the database within one transaction. Each level stores the keys of the levels above it:
// the location has the customer's key, the room also the location's, the point also the room's.
// With 1000 customers that makes 1000 locations, 2000 rooms, 4000 measuring points and 2000
// orders. Returns false if the transaction cannot be started or committed or an order is not
// saved.
bool fill(DataBaseController &db)
{
    if (!db.beginTransaction())
        return false;
    for (int c = 0; c < Customers; ++c) {
        ContactType customer;
        // Padded to four digits, so customer 7 is Kunde 0007 and the names sort as text in the
        // order of their numbers.
        customer.setContactName(QStringLiteral("Kunde %1").arg(c, 4, 10, QLatin1Char('0')));
        const int customerKey = db.saveCustomer(&customer, false);
        ContactType location;
        location.setContactName(QStringLiteral("Standort %1").arg(c));
        // The reference SELECTs look for proj_location and proj_room, so a change of these marks
        // must be made there as well.
        location.setContactNo(QStringLiteral("proj_location"));
        location.setCustomerKey(customerKey);
        const int locationKey = db.saveContact(&location, false);
        // Collects the keys of this customer's two rooms and four points; both orders below get
        // all of them.
        QList<int> rooms, points;
        for (int r = 0; r < 2; ++r) {
            MeasLocationType room;
            room.setRoom(QStringLiteral("Raum %1").arg(r));
            room.setLocationObject(QStringLiteral("proj_room"));
            room.setCustomerKey(customerKey);
            room.setContactKey(locationKey);
            const int roomKey = db.saveMeasLocation(&room, QByteArray());
            rooms << roomKey;
            for (int i = 0; i < 2; ++i) {
                InspectionType point;
                point.setObjectType(QStringLiteral("Kessel %1").arg(i));
                point.setInspectionType(QStringLiteral("proj_meas_point"));
                point.setCustomerKey(customerKey);
                point.setContactKey(locationKey);
                point.setMeasLocKey(roomKey);
                points << db.saveInspection(&point, true);
            }
        }
        for (int o = 0; o < OrdersPerCustomer; ++o) {
            OrderType order;
            order.setOrderId(QStringLiteral("%1-%2").arg(c).arg(o));
            order.setCustomerKey(customerKey);
            order.setLocationKey(locationKey);
            order.setSelectedRooms(rooms);
            order.setSelectedInspections(points);
            if (db.saveOrder(&order, false) == -1)
                return false;
        }
    }
    return db.commitTransaction();
}

// Runs one SELECT with its values bound in order and reads each column of each row, so that
// fetching the data is part of the reference time. Returns the number of rows, which is 0 if the
// query fails.
int rowsOf(QSqlDatabase &db, const QString &sql, const QVariantList &values)
{
    QSqlQuery query(db);
    query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    query.exec();
    int rows = 0;
    while (query.next()) {
        for (int i = 0; i < query.record().count(); ++i)
            query.value(i);
        ++rows;
    }
    return rows;
}

void BM_ProjectSelection(benchmark::State &state)
{
    QTemporaryDir dir;
    ReportXmlDataController reportData;
    FileHelper::initApplicationData(&reportData, nullptr);
    const QString file = dir.filePath(QStringLiteral("Tamvorin.db"));
    DataBaseController database;
    // The filling comes before the interfaces are set up, so they find the finished data.
    if (!database.openDatabase(file) || !fill(database)) {
        state.SkipWithError("the database cannot be filled");
        return;
    }
    CustomerInputInterface customers;
    // Registers an object on the stack, so it has to be withdrawn before this function ends; the
    // same holds for the location interface.
    CustomerInputInterface::setInstance(&customers);
    customers.setDataBaseController(&database);
    customers.setApplicationDataPath(FileHelper::appDataPath());
    customers.setReportXmlDataController(&reportData);
    LocationInputInterface locations;
    LocationInputInterface::setInstance(&locations);
    locations.setDataBaseController(&database, 0);
    locations.setApplicationDataPath(FileHelper::appDataPath());
    locations.setReportXmlDataController(&reportData);
    ProjectManagementInterface projects(&customers);
    projects.setDataBaseController(&database);
    projects.setLocationInput(&locations);
    customers.updateCustomerObjectModel(true);

    // A second connection to the same file, which is enough here because the reference just reads.
    QSqlDatabase reference = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("reference"));
    reference.setDatabaseName(file);
    reference.open();

    double customerMs = 0, orderMs = 0, locationMs = 0, roomMs = 0, plainMs = 0;
    int round = 0;
    for (auto _ : state) {
        // Steps of 37 visit 0, 37, 74 and so on; after 999 the next is 36. As 37 and 1000 share no
        // factor, no customer comes twice within 1000 rounds.
        const int row = (round++ * 37) % Customers;
        QElapsedTimer timer;
        timer.start();
        customers.onCustomerSelected(row);
        const double customerTime = timer.nsecsElapsed() / 1e6;
        timer.restart();
        projects.onOrderSelected(0, true);
        const double orderTime = timer.nsecsElapsed() / 1e6;
        timer.restart();
        projects.onLocationSelected(0, true, false);
        const double locationTime = timer.nsecsElapsed() / 1e6;
        timer.restart();
        projects.onRoomSelected(0, true);
        const double roomTime = timer.nsecsElapsed() / 1e6;

        // Relies on the selections above having set a customer and a location, and runs before the
        // clock is started again.
        const int customerKey = projects.currentCustomer()->customerKey();
        const int contactKey = projects.currentLocation()->contactKey();
        timer.restart();
        // With the data of fill these four read 2 orders, 1 location, 2 rooms and 4 measuring
        // points. The last one takes the points of both rooms, not just of the one selected.
        rowsOf(reference, QStringLiteral("SELECT * FROM orders WHERE customerKey = ?"), { customerKey });
        rowsOf(reference, QStringLiteral("SELECT * FROM contacts WHERE contactNo = 'proj_location' AND customerKey = ?"),
               { customerKey });
        rowsOf(reference, QStringLiteral("SELECT * FROM measlocation WHERE locationObject = 'proj_room' AND contactKey = ?"),
               { contactKey });
        rowsOf(reference, QStringLiteral("SELECT * FROM inspection WHERE customerKey = ? AND contactKey = ?"),
               { customerKey, contactKey });
        const double plainTime = timer.nsecsElapsed() / 1e6;

        state.SetIterationTime((customerTime + orderTime + locationTime + roomTime) / 1000.0);
        customerMs += customerTime;
        orderMs += orderTime;
        locationMs += locationTime;
        roomMs += roomTime;
        plainMs += plainTime;
    }
    reference.close();
    // This handle must go before the connection can be removed without a warning from Qt.
    reference = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("reference"));
    const double n = double(state.iterations());
    state.counters["customer_ms"] = customerMs / n;
    state.counters["order_ms"] = orderMs / n;
    state.counters["location_ms"] = locationMs / n;
    state.counters["room_ms"] = roomMs / n;
    state.counters["plain_ms"] = plainMs / n;
    // The four steps together against the four SELECTs. Totals will do, since the number of rounds
    // cancels out.
    state.counters["ratio"] = plainMs > 0 ? (customerMs + orderMs + locationMs + roomMs) / plainMs : 0;
    state.counters["goal_ms"] = GoalMs;
    // Both interfaces are still alive here; they are destroyed when the function returns, and the
    // registered pointers must not outlast them.
    CustomerInputInterface::setInstance(nullptr);
    LocationInputInterface::setInstance(nullptr);
}
BENCHMARK(BM_ProjectSelection)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(TamvorinBench::iterations(20));

} // namespace
