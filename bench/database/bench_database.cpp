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
#include <vector>

#include <sys/resource.h>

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

// CPU seconds (user and system, page faults included) of the ended children
// of this process, all their threads. On a shared machine they are steadier
// than wall time; the wall times are printed beside them.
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

// The whole shell process: start, open the file, run the SELECTs of the
// script, print every row (to the null device), end. Negative when the shell
// failed.
Cost shellCost(const QString &shell, const QString &file, const QString &script)
{
    QProcess process;
    process.setStandardInputFile(script);
    process.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    const double cpu = childrenCpuSeconds();
    timer.start();
    process.start(shell, { QStringLiteral("-batch"), QStringLiteral("-readonly"), file });
    process.waitForFinished(-1);
    Cost cost{ childrenCpuSeconds() - cpu, double(timer.nsecsElapsed()) / 1e9 };
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        cost.cpu = -1;
    return cost;
}

// The program's first load as a whole process (database_first_load.cpp):
// start, open the file, build the list models, end once they are ready. Its
// line of row counts goes to `counts`; negative when it failed. With a trace
// file, the process writes the SELECTs it ran there.
Cost programCost(const QString &file, QByteArray *counts, const QString &trace = QString())
{
    QProcess process;
    QStringList arguments{ file };
    if (!trace.isEmpty())
        arguments << QStringLiteral("--trace") << trace;
    QElapsedTimer timer;
    const double cpu = childrenCpuSeconds();
    timer.start();
    process.start(QStringLiteral(TAMVORIN_FIRST_LOAD), arguments);
    process.waitForFinished(-1);
    Cost cost{ childrenCpuSeconds() - cpu, double(timer.nsecsElapsed()) / 1e9 };
    if (counts)
        *counts = process.readAllStandardOutput().trimmed();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        cost.cpu = -1;
    return cost;
}

// The SELECTs of the program's first load, in its order, recorded by a
// traced run of it (expanded: with their bound values), as a script for the
// sqlite3 shell; built once per process. Empty when the run failed.
const QString &firstLoadScript()
{
    static QTemporaryDir dir;
    static const QString script = [] {
        const QString path = dir.path() + QStringLiteral("/first_load.sql");
        if (qEnvironmentVariableIsSet("TAMVORIN_BENCH_KEEP_DATABASE")) {
            dir.setAutoRemove(false);
            qInfo("first load script: %s", qPrintable(path));
        }
        return programCost(projectDatabase(), nullptr, path).cpu < 0 ? QString() : path;
    }();
    return script;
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

// The program's first load against the shell on the same file, both as whole
// processes from start to end, turn about, in one run. The shell runs the
// very SELECTs the program ran (recorded by a traced run of it) and prints
// every row. The medians of the iterations go into the table (CPU time of the
// process, all threads, user and system).
static void BM_FirstLoadAgainstShell(benchmark::State &state)
{
    const QString shell = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (shell.isEmpty()) {
        state.SkipWithError("the sqlite3 shell is not installed");
        return;
    }
    const QString &file = projectDatabase();
    const QString &script = firstLoadScript();
    if (script.isEmpty()) {
        state.SkipWithError("the traced first load failed");
        return;
    }
    std::vector<double> program, programWall, reference, referenceWall;
    QByteArray counts;
    for (auto _ : state) {
        const Cost load = programCost(file, &counts);
        program.push_back(load.cpu);
        programWall.push_back(load.wall);
        state.PauseTiming();
        const Cost shellRun = shellCost(shell, file, script);
        reference.push_back(shellRun.cpu);
        referenceWall.push_back(shellRun.wall);
        state.ResumeTiming();
    }
    if (*std::min_element(program.begin(), program.end()) < 0) {
        state.SkipWithError("the first load failed");
        return;
    }
    // Every customer in the list and its ordered view, every measurement,
    // location, order and inspection, and the contacts of locations and inspections.
    const QByteArray expected = QStringLiteral("customers %1 ordered %1 measurements %2 locations %3 contacts %4 "
                                               "orders %5 inspections %6")
                                    .arg(customerCount)
                                    .arg(measurementCount)
                                    .arg(locationCount)
                                    .arg(locationCount + inspectionCount)
                                    .arg(orderCount)
                                    .arg(inspectionCount)
                                    .toUtf8();
    if (counts != expected) {
        state.SkipWithError(("the models are incomplete: " + counts).constData());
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
    TamvorinBench::tableRow(state,
                            "database first load, process CPU (" + std::to_string(customerCount / 1000)
                                + "k customers, " + std::to_string(measurementCount / 1000) + "k measurements)",
                            median(program) * 1e3, median(reference) * 1e3, "ms", TamvorinBench::Goal::RatioAtMost,
                            2.0);
}
BENCHMARK(BM_FirstLoadAgainstShell)->Unit(benchmark::kMillisecond)->Iterations(TamvorinBench::iterations(9))->UseRealTime();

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
