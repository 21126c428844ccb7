// The application database at the size of a busy technician's records:
// building the list models from 10,000 customers and 50,000 measurements,
// the program's first load of a filled file against the sqlite3 shell running
// the same SELECTs, and saves per second inside one transaction and one by one.
#include <benchmark/benchmark.h>

#include "BenchSmoke.h"

#include "BenchTable.h"

#include "core/database/DataBaseController.h"
#include "core/measurement/ContactType.h"
#include "core/measurement/DataObjectModel.h"
#include "core/measurement/InspectionType.h"
#include "core/measurement/MeasLocationType.h"
#include "core/measurement/MeasurementType.h"
#include "core/measurement/OrderType.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <vector>

#include <sys/resource.h>
#include <time.h>

using namespace Tamvorin;

namespace {

const int customerCount = TamvorinBench::sized(10000, 100);
const int measurementCount = TamvorinBench::sized(50000, 200);
const int locationCount = TamvorinBench::sized(2000, 20);
const int orderCount = TamvorinBench::sized(1000, 10);
const int inspectionCount = TamvorinBench::sized(1000, 10);

void saveCustomers(DataBaseController &db, int count, int offset)
{
    for (int i = 0; i < count; ++i) {
        ContactType customer;
        customer.setContactName(QStringLiteral("Heizungsbau %1 GmbH").arg(offset + i));
        customer.setLastName(QStringLiteral("Name%1").arg(offset + i));
        customer.setFirstName(QStringLiteral("Vorname"));
        customer.setStreet(QStringLiteral("Lindenstraße"));
        customer.setStreetNo(QString::number(i % 120));
        customer.setPostCode(QStringLiteral("0%1").arg(1000 + i % 9000));
        customer.setCity(QStringLiteral("Dresden"));
        customer.setPhone(QStringLiteral("0351 %1").arg(i));
        db.saveCustomer(&customer, false);
    }
}

void saveMeasurements(DataBaseController &db, int count, int offset)
{
    const QByteArray data(512, 'm'); // a DATA1 record of one analyser measurement
    for (int i = 0; i < count; ++i) {
        MeasurementType measurement;
        measurement.setCustomerKey(1 + (offset + i) % customerCount);
        measurement.setMeasType(i % 3 ? QStringLiteral("flue gas") : QStringLiteral("pressure"));
        measurement.setMeasDate(QStringLiteral("12.05.2024 09:%1").arg(i % 60));
        measurement.setMeasComment(QStringLiteral("Measurement %1").arg(offset + i));
        measurement.setMeasResult(QStringLiteral("ok"));
        measurement.setMeasBinaryData(data);
        if (i % 10 == 0)
            measurement.setGraphImg1(QStringLiteral("/temp/%1/graph1.png").arg(offset + i).toUtf8());
        int key = -1;
        int position = -1;
        db.resolveMeasurementKey(&measurement, key, position);
        db.saveMeasurement(&measurement, QByteArray(), key, position);
    }
}

// A database file with the full record set, built once per process.
const QString &fullDatabase()
{
    static QTemporaryDir dir;
    static const QString file = [] {
        const QString path = dir.path() + QStringLiteral("/Tamvorin.db");
        DataBaseController db;
        db.openDatabase(path);
        db.beginTransaction();
        saveCustomers(db, customerCount, 0);
        saveMeasurements(db, measurementCount, 0);
        db.commitTransaction();
        return path;
    }();
    return file;
}

// Measuring locations without a customer (the ones the program lists at
// start), each with its contact; orders; inspections with a contact each.
void saveProjectRecords(DataBaseController &db)
{
    for (int i = 0; i < locationCount; ++i) {
        MeasLocationType location;
        ContactType contact;
        contact.setLastName(QStringLiteral("Hausmeister%1").arg(i));
        contact.setFirstName(QStringLiteral("Jan"));
        contact.setStreet(QStringLiteral("Am Markt"));
        contact.setStreetNo(QString::number(i % 80));
        contact.setPostCode(QStringLiteral("01067"));
        contact.setCity(QStringLiteral("Dresden"));
        location.setMeasContact(&contact);
        location.setBuilding(QStringLiteral("Haus %1").arg(i % 40));
        location.setFloor(QStringLiteral("EG"));
        location.setRoom(QStringLiteral("Heizraum %1").arg(i));
        location.setMeasType(QStringLiteral("flue gas"));
        db.saveMeasObject(&location, QByteArray());
    }
    for (int i = 0; i < orderCount; ++i) {
        OrderType order;
        order.setCustomerKey(1 + i % customerCount);
        order.setOrderId(QStringLiteral("A-%1").arg(i));
        order.setDescription(QStringLiteral("Wartung Heizung"));
        order.setDate(QStringLiteral("03.06.2024"));
        order.setSelectedRooms({ 1 + i % locationCount });
        db.saveOrder(&order, false);
    }
    for (int i = 0; i < inspectionCount; ++i) {
        InspectionType inspection;
        ContactType contact;
        contact.setLastName(QStringLiteral("Prüfer%1").arg(i));
        inspection.setCustomerKey(1 + i % customerCount);
        inspection.setInspectionType(QStringLiteral("gas line"));
        inspection.setInspectionDate(QStringLiteral("04.06.2024"));
        inspection.setObjectSerial1(QStringLiteral("S%1").arg(i));
        inspection.setObjectSerial2(QStringLiteral("T%1").arg(i));
        inspection.setInspectionValues(QByteArray(64, 'v'));
        const int key = db.saveInspection(&inspection, true);
        db.saveInspectionContact(&contact, key);
    }
}

// A database file with the project records as well, built once per process
// (kept for a profiler when TAMVORIN_BENCH_KEEP_DATABASE is set; its path is printed).
const QString &projectDatabase()
{
    static QTemporaryDir dir;
    static const QString file = [] {
        const QString path = dir.path() + QStringLiteral("/Tamvorin.db");
        if (qEnvironmentVariableIsSet("TAMVORIN_BENCH_KEEP_DATABASE")) {
            dir.setAutoRemove(false);
            qInfo("database file: %s", qPrintable(path));
        }
        DataBaseController db;
        db.openDatabase(path);
        db.beginTransaction();
        saveCustomers(db, customerCount, 0);
        saveMeasurements(db, measurementCount, 0);
        saveProjectRecords(db);
        db.commitTransaction();
        return path;
    }();
    return file;
}

// The SELECTs the program runs for its first load of the list models, in its
// order: customers, then the worker's orders, contacts, inspections with
// their contacts, measuring locations with their contacts and key list, and
// measurements (their data and graphs are read when a record is opened).
QString firstLoadSelects()
{
    return QStringLiteral(
        "SELECT customerKey, customerName, lastName, firstName, street, streetNo, postCode, city, phone, mobile, "
        "fax, eMail, homepage, customerNo, contactNo FROM customers ORDER BY customerKey;\n"
        "SELECT * FROM orders ORDER BY orderKey;\n"
        "SELECT * FROM contacts ORDER BY contactKey;\n"
        "SELECT * FROM contacts WHERE IFNULL(inspectionKey, 0) <> 0 ORDER BY contactKey;\n"
        "SELECT * FROM inspection ORDER BY inspectionKey;\n"
        "SELECT * FROM contacts WHERE IFNULL(measlocKey, 0) <> 0 ORDER BY contactKey;\n"
        "SELECT measlocKey, customerKey, contactKey, orderKey, locationObject, measType, building, floor, room, "
        "apartment, measComment1, measComment2, measComment3 FROM measlocation WHERE (IFNULL(customerKey, 0) = 0 "
        "OR IFNULL(customerKey, 0) = 0) AND IFNULL(locationObject, '') IN ('', 'meas_object') "
        "ORDER BY measlocKey;\n"
        "SELECT measlocKey FROM measlocation ORDER BY measlocKey;\n"
        "SELECT measKey, measlocKey, customerKey, orderKey, inspectionKey, measType, measDate, measComment, "
        "measResult FROM measurements ORDER BY measKey;\n");
}

// CPU seconds (user and system, page faults included) of this process, all
// threads, and of its ended children. On a shared machine they are steadier
// than wall time; the wall times are printed beside them.
double processCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

double childrenCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    auto seconds = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

struct Cost
{
    double cpu = 0;
    double wall = 0;
};

// The whole shell process: start, open the file, run the SELECTs, print every
// row (to the null device), end. Negative when the shell failed.
Cost shellCost(const QString &shell, const QString &file)
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    const double cpu = childrenCpuSeconds();
    timer.start();
    process.start(shell, { QStringLiteral("-batch"), QStringLiteral("-readonly"), file });
    process.write(firstLoadSelects().toUtf8());
    process.closeWriteChannel();
    process.waitForFinished(-1);
    Cost cost{ childrenCpuSeconds() - cpu, double(timer.nsecsElapsed()) / 1e9 };
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        cost.cpu = -1;
    return cost;
}

struct FirstLoad
{
    double seconds = 0; // wall
    double cpuSeconds = 0;
    double openSeconds = 0; // opening with the file's quick check, not a SELECT
    int customers = 0;
    int measurements = 0;
    int locations = 0;
    int contacts = 0;
    int orders = 0;
    int inspections = 0;
};

// The program's start after the file was opened (and checked, see
// openSeconds): the customer list, then the worker's models until they are
// taken over and usable in this thread. The models go after the clock stopped.
FirstLoad programFirstLoad(const QString &file)
{
    FirstLoad result;
    QElapsedTimer timer;
    timer.start();
    auto db = std::make_unique<DataBaseController>();
    db->openDatabase(file);
    result.openSeconds = double(timer.nsecsElapsed()) / 1e9;
    timer.restart();
    const double cpu = processCpuSeconds();
    auto customers = std::make_unique<DataObjectModel>();
    db->loadCustomers(customers.get(), true);
    QEventLoop loop;
    QObject::connect(db.get(), &DataBaseController::prepareApplicationObjectModelsFinished, &loop, &QEventLoop::quit);
    db->prepareApplicationObjectModels(true);
    loop.exec();
    result.seconds = double(timer.nsecsElapsed()) / 1e9;
    result.cpuSeconds = processCpuSeconds() - cpu;
    result.customers = customers->rowCount();
    result.measurements = db->measurementsModel() ? db->measurementsModel()->rowCount() : 0;
    result.locations = db->locationsModel() ? db->locationsModel()->rowCount() : 0;
    result.contacts = db->contactsModel() ? db->contactsModel()->rowCount() : 0;
    result.orders = db->ordersModel() ? db->ordersModel()->rowCount() : 0;
    result.inspections = db->inspectionsModel() ? db->inspectionsModel()->rowCount() : 0;
    DataBaseController::clearModel(customers.get());
    customers.reset();
    db.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return result;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values.at(values.size() / 2);
}

void dropDeletedModels()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

static void BM_BuildListModels(benchmark::State &state)
{
    DataBaseController db;
    db.openDatabase(fullDatabase());
    for (auto _ : state) {
        QEventLoop loop;
        QObject::connect(&db, &DataBaseController::prepareApplicationObjectModelsFinished, &loop, &QEventLoop::quit);
        DataObjectModel customers;
        db.loadCustomers(&customers, true);
        db.prepareApplicationObjectModels(true);
        loop.exec();
        if (customers.rowCount() != customerCount || db.measurementsModel()->rowCount() != measurementCount)
            state.SkipWithError("the models are incomplete");
        state.PauseTiming();
        DataBaseController::clearModel(&customers);
        dropDeletedModels();
        state.ResumeTiming();
    }
    state.counters["customers"] = customerCount;
    state.counters["measurements"] = measurementCount;
}
BENCHMARK(BM_BuildListModels)->Unit(benchmark::kMillisecond)->Iterations(TamvorinBench::iterations(5))->UseRealTime();

// The program's first load against the shell on the same file, turn about, in
// one run; the medians of the iterations go into the table (CPU time).
static void BM_FirstLoadAgainstShell(benchmark::State &state)
{
    const QString shell = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (shell.isEmpty()) {
        state.SkipWithError("the sqlite3 shell is not installed");
        return;
    }
    const QString &file = projectDatabase();
    std::vector<double> program, programWall, opening, reference, referenceWall;
    FirstLoad last;
    for (auto _ : state) {
        last = programFirstLoad(file);
        program.push_back(last.cpuSeconds);
        programWall.push_back(last.seconds);
        opening.push_back(last.openSeconds);
        state.PauseTiming();
        const Cost shellRun = shellCost(shell, file);
        reference.push_back(shellRun.cpu);
        referenceWall.push_back(shellRun.wall);
        state.ResumeTiming();
    }
    if (last.customers != customerCount || last.measurements != measurementCount || last.locations != locationCount
        || last.orders != orderCount || last.inspections != inspectionCount) {
        state.SkipWithError("the models are incomplete");
        return;
    }
    if (*std::min_element(reference.begin(), reference.end()) < 0) {
        state.SkipWithError("the sqlite3 shell failed");
        return;
    }
    state.counters["program_cpu_ms"] = median(program) * 1e3;
    state.counters["shell_cpu_ms"] = median(reference) * 1e3;
    state.counters["program_wall_ms"] = median(programWall) * 1e3;
    state.counters["shell_wall_ms"] = median(referenceWall) * 1e3;
    state.counters["open_wall_ms"] = median(opening) * 1e3;
    TamvorinBench::tableRow(state,
                            "database first load, CPU (" + std::to_string(customerCount / 1000) + "k customers, "
                                + std::to_string(measurementCount / 1000) + "k measurements)",
                            median(program) * 1e3, median(reference) * 1e3, "ms", TamvorinBench::Goal::RatioAtMost,
                            2.0);
}
BENCHMARK(BM_FirstLoadAgainstShell)->Unit(benchmark::kMillisecond)->Iterations(TamvorinBench::iterations(7))->UseRealTime();

static void BM_SaveInOneTransaction(benchmark::State &state)
{
    QTemporaryDir dir;
    DataBaseController db;
    db.openDatabase(dir.path() + QStringLiteral("/Tamvorin.db"));
    const int batch = 1000;
    int offset = 0;
    for (auto _ : state) {
        db.beginTransaction();
        if (state.range(0) == 0)
            saveCustomers(db, batch, offset);
        else
            saveMeasurements(db, batch, offset);
        db.commitTransaction();
        offset += batch;
    }
    state.counters["inserts"] = benchmark::Counter(double(offset), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SaveInOneTransaction)->Arg(0)->Arg(1)->ArgNames({ "measurements" })->Unit(benchmark::kMillisecond)
    ->UseRealTime();

static void BM_SaveOneByOne(benchmark::State &state)
{
    QTemporaryDir dir;
    DataBaseController db;
    db.openDatabase(dir.path() + QStringLiteral("/Tamvorin.db"));
    int offset = 0;
    for (auto _ : state)
        saveCustomers(db, 1, offset++);
    state.counters["inserts"] = benchmark::Counter(double(offset), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SaveOneByOne)->Unit(benchmark::kMicrosecond)->UseRealTime();
