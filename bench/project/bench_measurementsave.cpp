// Storing a finished measurement as the share page does it: the page values
// go into the live report data template, then the save keys the record,
// copies two chart images (150 kB each) and a camera photo (2 MB) into the
// measurement's folder, makes its report body and data file (with the table
// of 60 values) and writes its row with the compressed values.
// Reference: the same five files copied with QFile::copy and one INSERT of
// the row through a plain SQLite connection.
#include <benchmark/benchmark.h>

#include "BenchSmoke.h"

#include "libraries/TamvorinUi/project/CustomerInputInterface.h"
#include "libraries/TamvorinUi/project/LocationInputInterface.h"
#include "libraries/TamvorinUi/project/MeasurementDataController.h"
#include "libraries/TamvorinUi/project/MeasurementInputInterface.h"
#include "libraries/TamvorinUi/project/ProjectManagementInterface.h"

#include "core/applet/DataProvider.h"
#include "core/database/DataBaseController.h"
#include "core/database/FileHelper.h"
#include "core/device/DeviceProvider.h"
#include "core/reporting/reportdata/ReportXmlDataController.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUrl>

namespace {

using namespace Tamvorin;
using namespace TamvorinUi;

constexpr int ValueCount = 60;
// Reported beside the times as goal_ms; nothing here compares against it.
constexpr double GoalMs = 100.0;

// A minimal report body with three XML file sources, each with a bare x as its text. The benchmark
// writes it into the templates folder under the name of the extended report body.
const QByteArray BodyTemplate =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<NCReport name=\"body\">\n <datasources>\n"
    "  <datasource id=\"DataTemplate\" type=\"xml\" source=\"file\">x</datasource>\n"
    "  <datasource id=\"ChartData\" type=\"xml\" source=\"file\">x</datasource>\n"
    "  <datasource id=\"MeasurementData\" type=\"xml\" source=\"file\">x</datasource>\n"
    " </datasources>\n <pageHeader/>\n</NCReport>\n";

// Creates the folder of the path and a file of pseudo-random bytes in it; returns false if the
// file cannot be opened or not all bytes are written. The size seeds the generator, so equal sizes
// give equal contents: both chart images hold the same 153600 bytes.
bool writeBytes(const QString &path, qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(size);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(generator.bounded(256));
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == size;
}

// Entities under the keys 0 to 59 with ids 10 to 69 and values from 20.00 up to 34.75 in steps of
// 0.25. The position is just the key in the map; the entity's own position field is not set.
MeasurementEntityMultiMap values()
{
    MeasurementEntityMultiMap map;
    for (int position = 0; position < ValueCount; ++position) {
        MeasurementEntity entity;
        entity.description.id = 10 + position;
        entity.description.measurementCategory = MeasurementValueDescription::MeasurementCategory_Measured;
        entity.description.name = QStringLiteral("Value %1").arg(position);
        entity.description.unit = 10;
        entity.value = QString::number(20.0 + position * 0.25, 'f', 2);
        map.insert(position, entity);
    }
    return map;
}

void BM_StoreMeasurement(benchmark::State &state)
{
    // Declared first and therefore destroyed last, so the folder outlives the database and the
    // controllers that work with files in it.
    QTemporaryDir dir;
    ReportXmlDataController reportData;
    FileHelper::initApplicationData(&reportData, nullptr);
    FileHelper::installReportTemplates(&reportData);
    // Written after the templates are installed, so this body is the one in place when the save
    // runs.
    QFile body(FileHelper::templatesPath() + QStringLiteral("/TamvorinExtendedReportBody.xml"));
    body.open(QIODevice::WriteOnly | QIODevice::Truncate);
    body.write(BodyTemplate);
    body.close();

    const QString databaseFile = dir.filePath(QStringLiteral("Tamvorin.db"));
    DataBaseController database;
    if (!database.openDatabase(databaseFile)) {
        state.SkipWithError("the database cannot be opened");
        return;
    }
    CustomerInputInterface customers;
    LocationInputInterface locations;
    ProjectManagementInterface projects(&customers);
    MeasurementDataController controller;
    controller.setLocationInterface(&locations);
    controller.setProjectInterface(&projects);
    controller.setApplicationDataPath(FileHelper::appDataPath());
    controller.setDataBaseController(&database);
    controller.setReportXmlDataController(&reportData);
    DeviceProvider devices;
    DataProvider provider;
    provider.onLocalMeasurementDataChanged(values());
    controller.setDeviceProviders(&devices, nullptr);
    controller.setDataProvider(&provider);

    const QString graph1 = dir.filePath(QStringLiteral("charts/graph1.png"));
    const QString graph2 = dir.filePath(QStringLiteral("charts/graph2.png"));
    const QString photo = dir.filePath(QStringLiteral("camera/photo.jpg"));
    if (!writeBytes(graph1, 150 * 1024) || !writeBytes(graph2, 150 * 1024) || !writeBytes(photo, 2 * 1024 * 1024)) {
        state.SkipWithError("the page's images cannot be written");
        return;
    }
    // The first four entries are type, date, comment and result, as the reference INSERT below
    // stores them.
    const QStringList page{ "Abgasmessung", "12.01.25 10:15", "Brenner eingestellt", "passed", "green" };
    const QVariantList diagram{ QStringList{ "Temperatur", "Druck" }, QStringList{ graph1, graph2 } };
    // The photo goes in as a file URL, the charts above as plain paths.
    const QStringList photos{ QUrl::fromLocalFile(photo).toString() };

    // The reference's own database file and connection.
    const QString referenceFile = dir.filePath(QStringLiteral("reference.db"));
    // The copy brings along the measurements table that the INSERT needs, and a file of its own
    // keeps the reference rows out of the database being measured.
    QFile::copy(databaseFile, referenceFile);
    QSqlDatabase reference = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("reference"));
    reference.setDatabaseName(referenceFile);
    reference.open();
    const QString referenceFolder = dir.filePath(QStringLiteral("reference"));

    double pageMs = 0;
    double saveMs = 0;
    double plainMs = 0;
    int referenceKey = 0;
    for (auto _ : state) {
        // Each round begins without a current measurement; the reset comes before the clock
        // starts.
        controller.setCurrentMeasurement(nullptr);
        QElapsedTimer timer;
        timer.start();
        controller.setMeasurementData(page, diagram, photos, QStringLiteral("water_drop_red.png"));
        const double pageTime = timer.nsecsElapsed() / 1e6;
        timer.restart();
        if (!controller.appendMeasurementToList(page, diagram, photos)) {
            state.SkipWithError("the measurement was not stored");
            return;
        }
        const double saveTime = timer.nsecsElapsed() / 1e6;
        // Read between two timed stretches, so it counts for neither side. The reference row then
        // stores the values in the same compressed form.
        const QByteArray cbor = controller.currentMeasurement()->measBinaryData();

        // Keys 1, 2, 3 and so on give each round its own row and folder. QFile::copy does not
        // overwrite, so in a folder used before it would copy nothing.
        ++referenceKey;
        const QString folder = referenceFolder + QLatin1Char('/') + QString::number(referenceKey);
        timer.restart();
        QDir().mkpath(folder);
        for (const QString &file : { graph1, graph2, photo, body.fileName(),
                                     FileHelper::templatesPath() + QStringLiteral("/TamvorinReportDataTemplate.xml") })
            QFile::copy(file, folder + QLatin1Char('/') + QFileInfo(file).fileName());
        // Lives for one round, so no query is left on the connection when it is removed below.
        QSqlQuery insert(reference);
        insert.prepare(QStringLiteral("INSERT INTO measurements (measKey, measType, measDate, measComment, measResult, "
                                      "measDATA1, measGraphImg1, measGraphImg2, inspectionImage) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        // The order must match the column list of the INSERT, as the placeholders have no names.
        for (const QVariant &value : QVariantList{ referenceKey, page.at(0), page.at(1), page.at(2), page.at(3), cbor,
                                                   graph1.toUtf8(), graph2.toUtf8(), photo.toUtf8() })
            insert.addBindValue(value);
        insert.exec();
        const double plainTime = timer.nsecsElapsed() / 1e6;

        // Page and save together make the reported time, in seconds: 12 ms and 30 ms give 0.042.
        // The reference is left out.
        state.SetIterationTime((pageTime + saveTime) / 1000.0);
        pageMs += pageTime;
        saveMs += saveTime;
        plainMs += plainTime;
    }
    reference.close();
    // The handle must be let go first, as Qt warns about a connection still in use if
    // removeDatabase finds one.
    reference = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("reference"));
    const double iterations = double(state.iterations());
    state.counters["page_ms"] = pageMs / iterations;
    state.counters["save_ms"] = saveMs / iterations;
    state.counters["plain_ms"] = plainMs / iterations;
    // Compares the save alone with the plain work, without the page time: 30 ms against 10 ms
    // gives 3.
    state.counters["ratio"] = plainMs > 0 ? saveMs / plainMs : 0;
    state.counters["goal_ms"] = GoalMs;
}
BENCHMARK(BM_StoreMeasurement)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(TamvorinBench::iterations(30));

} // namespace
