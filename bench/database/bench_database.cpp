// The application database at the size of a busy technician's records:
// building the list models from 10,000 customers and 50,000 measurements,
// and saves per second inside one transaction and one by one.
#include <benchmark/benchmark.h>

#include "core/database/DataBaseController.h"
#include "core/measurement/ContactType.h"
#include "core/measurement/DataObjectModel.h"
#include "core/measurement/MeasurementType.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>

#include <memory>

using namespace Tamvorin;

namespace {

constexpr int customerCount = 10000;
constexpr int measurementCount = 50000;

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
BENCHMARK(BM_BuildListModels)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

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
