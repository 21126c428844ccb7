// Stored measurements: what a save puts into the measurement's folder, the
// report files and the measurements row; re-saves, failed copies, project
// keys, selection, reloading and the live report data template.
#include "MeasurementTestData.h"

#include "xml/XmlLint.h"

#include "FullDiskFolder.h"

#include "core/device/DeviceProvider.h"

#include <QFileInfo>
#include <QPointer>
#include <QSignalSpy>

#include <memory>

using namespace MasterDataTest;
using Tamvorin::FileHelper;
using Tamvorin::MeasurementType;
using TamvorinTest::XmlLint;
using TamvorinUi::MeasurementDataController;
using TamvorinUi::MeasurementDataModel;

namespace {

// Only the first entry varies between tests. The rest stay fixed and mix empty strings with a
// single space, so both kinds of blank pass through the location code.
QStringList location(const QString &building)
{
    return { building, "OG", "", "Bad", "Therme", "", " ", "", "Abgas" };
}

const QStringList Person = { "Kraus", "Ida", "Am Bach", "2", "93047", "Regensburg" };

// The record hands out its image paths as byte arrays. Decoding them as UTF-8 lets them be
// compared in one QStringList with the expected texts.
QString textOf(const QByteArray &bytes)
{
    return QString::fromUtf8(bytes);
}

} // namespace

// Qt Test runs each private slot on its own, and a slot with a partner ending in _data once per
// row of that partner. Apart from the model role test, every test builds its own Rig, so row
// counts such as 1 or 2 can be stated outright. Records reach the database through
// appendMeasurementToList, and the results are read back by plain SQL and from the files on disk
// rather than from the controller alone.
class tst_MeasurementDataController : public QObject
{
    Q_OBJECT

private:
    // Page images in the test's folder: two graphs and a photo.
    struct Images
    {
        QString graph1, graph2, photo;
    };
    // The images lie in charts and camera below the rig's folder, outside the measurement's own
    // folder. A file found under /temp/<key> can therefore only be a copy made by a save. The
    // content of graph 1 can be chosen so that a later save can be told from an earlier one.
    static Images writeImages(const Rig &rig, const QByteArray &graphContent = "graph A")
    {
        Images images{ rig.folder() + "/charts/g1.png", rig.folder() + "/charts/g2.png",
                       rig.folder() + "/camera/photo.jpg" };
        writeFile(images.graph1, graphContent);
        writeFile(images.graph2, "graph B");
        writeFile(images.photo, "photo");
        return images;
    }

private slots:
    // The target record starts with old1, old2, old3 and old.jpg. An expected image that begins
    // with "old" therefore means that filling left that field alone.
    void fillingTakesThePageValues_data()
    {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QVariantList>("diagram");
        QTest::addColumn<QStringList>("photoList");
        QTest::addColumn<QStringList>("fields"); // type, date, comment, result, colour
        QTest::addColumn<QStringList>("images"); // graph 1 to 3, photo
        // An empty type or comment becomes "----", while a result of one space is kept as it is. A
        // blank colour falls back to black. With neither graphs nor photos given, all four image
        // fields keep their old values.
        QTest::newRow("empty texts and a blank colour")
            << QStringList{ "", "12.01.25 10:15", "", " ", " " } << QVariantList() << QStringList()
            << QStringList{ "----", "12.01.25 10:15", "----", " ", "black" }
            << QStringList{ "old1", "old2", "old3", "old.jpg" };
        // Filling replaces the graph fields from the first one on and doesn't clear the rest: p1
        // and p2 overwrite old1 and old2, and old3 stays.
        QTest::newRow("two graphs keep the third")
            << pageValues() << diagram({ "A", "B" }, { "p1", "p2" }) << QStringList()
            << QStringList{ "Abgasmessung", "12.01.25 10:15", "Brenner eingestellt", "passed", "green" }
            << QStringList{ "p1", "p2", "old3", "old.jpg" };
        // The record has three graph fields, so p4 is dropped without the fill failing. The page
        // values serve as the expected fields too, because complete values are taken over
        // unchanged.
        QTest::newRow("four graphs give three")
            << pageValues() << diagram({ "A", "B", "C", "D" }, { "p1", "p2", "p3", "p4" }) << QStringList()
            << pageValues() << QStringList{ "p1", "p2", "p3", "old.jpg" };
        // The number of paths decides, not the number of titles. B and C have no path, so only the
        // first graph changes and old2 and old3 stay.
        QTest::newRow("titles without paths are left out")
            << pageValues() << diagram({ "A", "B", "C" }, { "p1" }) << QStringList() << pageValues()
            << QStringList{ "p1", "old2", "old3", "old.jpg" };
        // Only the first photo of the list is used, and its file URL is stored as a plain local
        // path.
        QTest::newRow("first photo as a local file")
            << pageValues() << QVariantList()
            << QStringList{ "file:///tmp/data/photo.jpg", "file:///tmp/data/second.jpg" } << pageValues()
            << QStringList{ "old1", "old2", "old3", "/tmp/data/photo.jpg" };
        // An address that isn't a local file yields an empty path, and that empty path replaces
        // old.jpg. This differs from an empty photo list, which keeps the old image.
        QTest::newRow("a photo that is no file") << pageValues() << QVariantList()
                                                 << QStringList{ "http://example.org/p.jpg" } << pageValues()
                                                 << QStringList{ "old1", "old2", "old3", "" };
    }

    void fillingTakesThePageValues()
    {
        QFETCH(QStringList, values);
        QFETCH(QVariantList, diagram);
        QFETCH(QStringList, photoList);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, images);
        Rig rig;
        // The location key isn't part of the page values. The controller takes it from the
        // location controller, which is why 31 is expected in the record below.
        rig.locations->setLocationId(31);
        MeasurementType target;
        target.setGraphImg1("old1");
        target.setGraphImg2("old2");
        target.setGraphImg3("old3");
        target.setInspectionImg("old.jpg");
        // A row without graphs is passed as an invalid QVariant, not as an empty list, so the fill
        // sees that no diagram was given at all.
        QVariant diagramData = diagram.isEmpty() ? QVariant() : QVariant(diagram);
        // The given target is filled in place and returned, so the pointers must be equal.
        QCOMPARE(rig.measurements->fillMeasurement(values, "cbor", diagramData, photoList, &target), &target);
        QCOMPARE((QStringList{ target.measType(), target.measDate(), target.measComment(), target.measResult(),
                               target.measResultColor() }),
                 fields);
        QCOMPARE((QStringList{ textOf(target.graphImg1()), textOf(target.graphImg2()), textOf(target.graphImg3()),
                               textOf(target.inspectionImg()) }),
                 images);
        QCOMPARE(target.measLocKey(), 31);
        QCOMPARE(target.measBinaryData(), QByteArray("cbor"));
    }

    // A page delivers five values: type, date, comment, result and colour. Shorter lists have to
    // be refused before a record is created or a row is written.
    void shortValueListsAreRefused()
    {
        Rig rig;
        // Four values are one too few. The null target shows that the refusal doesn't hand out a
        // newly created record instead.
        QCOMPARE(rig.measurements->fillMeasurement({ "a", "b", "c", "d" }, {}, {}, {}, nullptr), nullptr);
        QVERIFY(!rig.measurements->appendMeasurementToList(QStringList{ "a", "b" }));
        // setMeasurementData reports nothing back, so its refusal can only be seen by the current
        // measurement staying null.
        rig.measurements->setMeasurementData(QStringList{ "a" }, {}, {}, {});
        QCOMPARE(rig.measurements->currentMeasurement(), nullptr);
        // With no record current, an invalid QVariant has nothing to store and is refused like a
        // short list.
        QVERIFY(!rig.measurements->appendMeasurementToList(QVariant()));
        QCOMPARE(rig.sqlValue("SELECT count(*) FROM measurements"), QStringLiteral("0"));
    }

    // setMeasurementData alone writes into the live report data template. No save takes place
    // here, so everything read from the file comes from that call.
    void pageValuesReachTheLiveTemplate()
    {
        Rig rig;
        const Images images = writeImages(rig);
        // Three photos are given: the first ends up as the inspection image and the third,
        // /x/l2.jpg, as the location image. The symbol is passed as a bare file name and is
        // expected in the file with the images path in front.
        rig.measurements->setMeasurementData(pageValues(), diagram({ "Druck", "Temperatur" }, { images.graph1, images.graph2 }),
                                             QStringList{ QUrl::fromLocalFile(images.photo).toString(),
                                                          QUrl::fromLocalFile("/x/l1.jpg").toString(),
                                                          QUrl::fromLocalFile("/x/l2.jpg").toString() },
                                             QStringLiteral("water_drop_red.png"));
        const QString file = dataTemplate();
        // An empty string from the XML check means that it found no problems, so the file is still
        // well formed after being edited in place.
        QCOMPARE(XmlLint::problems(file), QString());
        const QString images_ = FileHelper::imagesPath();
        QCOMPARE(parameter(file, "DEF_NOTES_FIELD"), QStringLiteral("Brenner eingestellt"));
        QCOMPARE(parameter(file, "INSP_RESULT_COLOR_FIELD"), QStringLiteral("green"));
        QCOMPARE(parameter(file, "INSP_SIGNAGETECHN_FIELD"), images_ + "/Signature1.png");
        QCOMPARE(dataTemplateCell(file, "INSP_SIGNAGETECHN_FIELD"), images_ + "/Signature1.png");
        QCOMPARE(dataTemplateCell(file, "MEAS_SYMBOL_FIELD"), images_ + "/water_drop_red.png");
        QCOMPARE(dataTemplateCell(file, "INSP_IMAGE_FIELD"), images.photo);
        QCOMPARE(dataTemplateCell(file, "MEASLOC_IMAGE_FIELD"), QStringLiteral("/x/l2.jpg"));
        // Each title is paired with the path at the same position, giving one row per graph.
        QCOMPARE(XmlLint::rows(file, "//datasource[@id='ChartData']/row"),
                 (QList<QStringList>{ { "Druck", images.graph1 }, { "Temperatur", images.graph2 } }));

        // No graphs empty the chart table; no symbol keeps the symbol; while an
        // order is current the photos belong to the project.
        Tamvorin::OrderType order;
        // Key 4 makes this a stored order. From here on the new photo /y/other.jpg must not
        // replace the inspection image written above.
        order.setOrderKey(4);
        rig.projects->setCurrentOrder(&order);
        rig.measurements->setMeasurementData(pageValues(), diagram({}, {}), photos("/y/other.jpg"), QString());
        QCOMPARE(XmlLint::select(file, "//datasource[@id='ChartData']/row").size(), 0);
        QCOMPARE(dataTemplateCell(file, "MEAS_SYMBOL_FIELD"), images_ + "/water_drop_red.png");
        QCOMPARE(dataTemplateCell(file, "INSP_IMAGE_FIELD"), images.photo);
        // The order lives on the stack and was declared after the rig, so it is destroyed first.
        // Clearing it keeps the project controller from holding the address of a dead object.
        rig.projects->setCurrentOrder(nullptr);
    }

    void savedMeasurementHoldsCopiesReportFilesAndItsValues()
    {
        Rig rig;
        QVERIFY(rig.isValid());
        QVERIFY(installBodyTemplate());
        // The location is stored before the measurement so that its key exists when the record is
        // filled. The row below must carry exactly this key.
        rig.locations->appendLocationToList(location("Haus 1"), Person, QVariant());
        const int locationKey = rig.locations->locationId();
        Tamvorin::DeviceProvider devices;
        Tamvorin::DataProvider provider;
        showValues(provider);
        rig.measurements->setDeviceProviders(&devices, nullptr);
        rig.measurements->setDataProvider(&provider);
        const Images images = writeImages(rig);
        const QVariantList graphs = diagram({ "Druck", "Temperatur" }, { images.graph1, images.graph2 });

        // The page is filled first and saved afterwards, both through the QML interface, while the
        // checks look at the controller behind it.
        rig.measurementInput->setMeasurementData(pageValues(), graphs, photos(images.photo));
        // The spy starts after the page was filled, so the count of one belongs to the save alone.
        QSignalSpy current(rig.measurements.get(), &MeasurementDataController::currentMeasurementChanged);
        QVERIFY(rig.measurementInput->saveCurrentMeasurement(pageValues(), false, graphs, photos(images.photo)));
        QCOMPARE(current.count(), 1);
        MeasurementType *saved = rig.measurements->currentMeasurement();
        const int key = saved->measKey();
        QVERIFY(key > 0);

        // The measurement's folder: copies of the images and both report files.
        const QString folder = FileHelper::appDataPath() + "/temp/" + QString::number(key);
        for (const char *name : { "g1.png", "g2.png", "photo.jpg" })
            QVERIFY2(QFile::exists(folder + "/" + QLatin1String(name)), name);
        QCOMPARE(FileHelper::readFile(folder + "/g1.png"), QByteArray("graph A"));
        const QString body = folder + "/TamvorinExtendedReportBody.xml";
        const QString data = folder + "/TamvorinReportDataTemplate.xml";
        QCOMPARE(XmlLint::problems(body), QString());
        QCOMPARE(XmlLint::problems(data), QString());
        // The body file has three data sources, and each must name the data file in this same
        // folder. If one still named the live template, the stored report would change with the
        // next measurement.
        QCOMPARE(XmlLint::texts(body, "/NCReport/datasources/datasource"), QStringList(3, data));

        // The row: keys, texts, images in the folder, the compressed values.
        QCOMPARE(rig.sqlValue(QStringLiteral("SELECT measlocKey, IFNULL(customerKey, 0), IFNULL(orderKey, 0), IFNULL(inspectionKey, 0), measType, "
                                             "measDate, measComment, measResult, CAST(measGraphImg1 AS TEXT), "
                                             "CAST(measGraphImg2 AS TEXT), IFNULL(measGraphImg3, ''), "
                                             "CAST(inspectionImage AS TEXT) FROM measurements WHERE measKey = %1")
                                  .arg(key)),
                 QStringLiteral("%1|0|0|0|Abgasmessung|12.01.25 10:15|Brenner eingestellt|passed|/temp/%2/g1.png|"
                                "/temp/%2/g2.png||%3/photo.jpg")
                     .arg(locationKey)
                     .arg(key)
                     .arg(folder));
        // SQLite's hex() returns capital letters and toHex() small ones, hence toUpper().
        // Comparing in hex checks the blob byte by byte without any text conversion.
        QCOMPARE(rig.sqlValue(QStringLiteral("SELECT hex(measDATA1) FROM measurements WHERE measKey = %1").arg(key)),
                 QString::fromLatin1(saved->measBinaryData().toHex().toUpper()));

        // The stored values, decoded by an independent reader, are the
        // measurement table of the measurement's data file.
        const QString cbor = rig.folder() + "/row.cbor";
        // The bytes go into a file of their own so that a decoder outside the application can read
        // them. An error made the same way in writing and reading would otherwise go unnoticed.
        QVERIFY(writeFile(cbor, saved->measBinaryData()));
        const QList<QPair<QString, QString>> values = namesAndValues(decodedByPython(cbor));
        QCOMPARE(values.size(), 2);
        QCOMPARE(values.first(), (QPair<QString, QString>{ "Abgastemperatur", "187.3" }));
        const QList<QStringList> table = XmlLint::rows(data, "//datasource[@id='MeasurementData']/row");
        QCOMPARE(table.size(), values.size());
        // Each decoded pair must match the table row at the same position. The table adds a colon
        // to the name and text after the number: Abgastemperatur with 187.3 becomes
        // "Abgastemperatur:" and a cell starting with "187.3 ". The trailing space in the
        // comparison keeps 187.3 from matching 187.35.
        for (int i = 0; i < values.size(); ++i) {
            QCOMPARE(table.at(i).at(0), QStringLiteral("Abgasmessung"));
            QCOMPARE(table.at(i).at(3), values.at(i).first + ":");
            QVERIFY2(table.at(i).at(4).startsWith(values.at(i).second + " "), qPrintable(table.at(i).at(4)));
        }
        // The data file is a snapshot of the live template with the page texts.
        QCOMPARE(parameter(data, "DEF_NOTES_FIELD"), QStringLiteral("Brenner eingestellt"));
    }

    void savingAgainReplacesRowCopiesAndReportFiles()
    {
        Rig rig;
        QVERIFY(installBodyTemplate());
        Images images = writeImages(rig, "first chart");
        const QVariantList graphs = diagram({ "Druck" }, { images.graph1 });
        // This makes a record current. The save that follows stores that record and gives it a
        // key, and later saves find it current and update its row instead of inserting another.
        rig.measurements->setMeasurementData(pageValues(), graphs, {}, {});
        QVERIFY(rig.measurements->appendMeasurementToList(pageValues(), graphs));
        const int key = rig.measurements->currentMeasurement()->measKey();
        const QString folder = FileHelper::appDataPath() + "/temp/" + QString::number(key);

        // The chart is drawn anew and the customer changes before the second save.
        writeFile(images.graph1, "second chart");
        // The customer is changed only in the live template. It can reach the measurement's data
        // file only if the second save takes a new snapshot.
        rig.reportData.setParameterValues({ "CUST_COMPANY_FIELD" }, { "Neuer Kunde" }, dataTemplate());
        QVERIFY(rig.measurements->appendMeasurementToList(pageValues("zweiter Stand"), graphs));
        QCOMPARE(rig.measurements->currentMeasurement()->measKey(), key);
        // The columns of a result row are joined by a bar, so this checks in one go that there is
        // still one row and that it holds the second comment.
        QCOMPARE(rig.sqlValue("SELECT count(*), max(measComment) FROM measurements"), QStringLiteral("1|zweiter Stand"));
        QCOMPARE(FileHelper::readFile(folder + "/g1.png"), QByteArray("second chart"));
        QCOMPARE(parameter(folder + "/TamvorinReportDataTemplate.xml", "CUST_COMPANY_FIELD"),
                 QStringLiteral("Neuer Kunde"));
        QCOMPARE(XmlLint::texts(folder + "/TamvorinExtendedReportBody.xml", "/NCReport/datasources/datasource"),
                 QStringList(3, folder + "/TamvorinReportDataTemplate.xml"));

        // Saved once more without new graphs, the record names its own copies.
        QVERIFY(rig.measurements->appendMeasurementToList(pageValues("dritter Stand")));
        QCOMPARE(textOf(rig.measurements->currentMeasurement()->graphImg1()), "/temp/" + QString::number(key) + "/g1.png");
        QCOMPARE(FileHelper::readFile(folder + "/g1.png"), QByteArray("second chart"));
        // No partly written copy may remain beside the finished one.
        QVERIFY(!QFile::exists(folder + "/g1.png.part"));
    }

    // A save that can't copy an image must leave no trace: no row, no current record and no change
    // signal, only one error message.
    void failedCopyStopsTheSaveAndSaysWhy()
    {
        Rig rig;
        QSignalSpy errors(rig.measurements.get(), &MeasurementDataController::errorOccurred);
        QSignalSpy current(rig.measurements.get(), &MeasurementDataController::currentMeasurementChanged);
        // gone.jpg is never written, so copying it has to fail. The graphs are left out, which
        // makes the photo the only possible cause.
        QVERIFY(!rig.measurements->appendMeasurementToList(pageValues(), {}, photos(rig.folder() + "/gone.jpg")));
        QCOMPARE(errors.count(), 1);
        // The first argument of the signal is the message, and it must name the file that couldn't
        // be copied.
        QVERIFY(errors.first().first().toString().contains(QStringLiteral("gone.jpg")));
        QCOMPARE(current.count(), 0);
        QCOMPARE(rig.measurements->currentMeasurement(), nullptr);
        QCOMPARE(rig.sqlValue("SELECT count(*) FROM measurements"), QStringLiteral("0"));

        // Without a database nothing is stored either, and that is told.
        rig.database.closeDatabase();
        QVERIFY(!rig.measurements->appendMeasurementToList(pageValues()));
        // The spy still holds the error of the failed copy, so two in total means one new error
        // for the closed database.
        QCOMPARE(errors.count(), 2);
    }

    // SQLite's "database or disk is full" reached only the log.
    void fullDiskOfTheDatabaseIsNamed()
    {
        // Declared before the rig, the small file system is destroyed after it, when the rig's
        // database is gone.
        FullDiskFolder disk;
        if (!disk.isMounted())
            QSKIP("A small file system of its own needs the right to mount one.");
        Rig rig;
        QVERIFY(rig.isValid());
        // The database is closed before its file is copied, so no open connection can be writing
        // to it meanwhile.
        rig.database.closeDatabase();
        const QString file = disk.filePath(QStringLiteral("Tamvorin.db"));
        QVERIFY(QFile::copy(rig.databaseFile(), file));
        QVERIFY(rig.database.openDatabase(file));
        // The disk is filled only after the copy has been made and opened, since both need the
        // space. The next write is then the one that fails.
        QVERIFY(disk.fill());
        QSignalSpy errors(rig.measurements.get(), &MeasurementDataController::errorOccurred);
        QVERIFY(!rig.measurements->appendMeasurementToList(pageValues()));
        QCOMPARE(errors.count(), 1);
        QVERIFY2(errors.first().first().toString().contains(QStringLiteral("the disk of the database is full")),
                 qPrintable(errors.first().first().toString()));
        rig.database.closeDatabase();
    }

    // The keys are compared as one text in the order location, customer, order, inspection. L
    // stands for the key of the stored location, which is known only at run time.
    void projectMeasurementTakesTheProjectKeys_data()
    {
        QTest::addColumn<int>("roomKey");
        QTest::addColumn<bool>("project");
        QTest::addColumn<QString>("keys"); // measlocKey|customerKey|orderKey|inspectionKey
        // All four keys come from the project: room 7, customer 4, order 12 and inspection 3 give
        // "7|4|12|3".
        QTest::newRow("order, room and measuring point") << 7 << true << "7|4|12|3";
        // A room key of 0 means that the room isn't stored. The save then drops the customer,
        // order and inspection as well, although all three are current, and uses only the
        // location.
        QTest::newRow("room without key: the location") << 0 << true << "L|0|0|0";
        QTest::newRow("not a project measurement") << 7 << false << "L|0|0|0";
    }

    void projectMeasurementTakesTheProjectKeys()
    {
        QFETCH(int, roomKey);
        QFETCH(bool, project);
        QFETCH(QString, keys);
        Rig rig;
        rig.locations->appendLocationToList(location("Haus"), Person, QVariant());
        // The four keys all differ, so two swapped columns would show in the result.
        Tamvorin::ContactType customer;
        customer.setCustomerKey(4);
        rig.customers->setCurrentCustomer(&customer);
        Tamvorin::OrderType order;
        order.setOrderKey(12);
        Tamvorin::MeasLocationType room;
        room.setMeaslocKey(roomKey);
        Tamvorin::InspectionType inspection;
        inspection.setInspectionKey(3);
        rig.projects->setCurrentOrder(&order);
        rig.projects->setCurrentRoom(&room);
        rig.projects->setCurrentInspection(&inspection);

        QVERIFY(rig.measurements->appendMeasurementToList(pageValues(), {}, {}, project));
        // The row with project keys contains no L and passes through unchanged.
        keys.replace(QLatin1Char('L'), QString::number(rig.locations->locationId()));
        QCOMPARE(rig.sqlValue("SELECT measlocKey, IFNULL(customerKey, 0), IFNULL(orderKey, 0), IFNULL(inspectionKey, 0) "
                                 "FROM measurements"), keys);
        // These objects are on the stack and end before the rig does, so the controllers must let
        // go of them first.
        rig.projects->setCurrentOrder(nullptr);
        rig.projects->setCurrentRoom(nullptr);
        rig.projects->setCurrentInspection(nullptr);
        rig.customers->setCurrentCustomer(nullptr);
    }

    void refilledRecordKeepsItsLocation()
    {
        Rig rig;
        rig.locations->appendLocationToList(location("Erster Ort"), Person, QVariant());
        const int first = rig.locations->locationId();
        QVERIFY(rig.measurements->appendMeasurementToList(pageValues()));
        // Storing the second location makes it the current one. A refill that took the current
        // location would now move the record there, which is what the comparison with the first
        // key rules out.
        rig.locations->appendLocationToList(location("Zweiter Ort"), Person, QVariant());
        // The record is addressed by its position in the list, so the list has to be loaded first.
        // Order key 0 selects the records without an order.
        rig.measurements->reloadMeasurementModel(0);
        QCOMPARE(rig.measurements->measurementObjectModel()->rowCount(), 1);

        QVERIFY(rig.measurements->replaceMeasurementInList(pageValues("berichtigt"), QVariant(), 0));
        QCOMPARE(rig.sqlValue("SELECT measlocKey, measComment FROM measurements"),
                 QStringLiteral("%1|berichtigt").arg(first));

        // Without values the record is moved into the current order.
        Tamvorin::OrderType order;
        order.setOrderKey(6);
        rig.projects->setCurrentOrder(&order);
        // An invalid QVariant means something else here than in appendMeasurementToList: the
        // stored values stay, only the order key is taken over, and the call succeeds.
        QVERIFY(rig.measurements->replaceMeasurementInList(QVariant(), QVariant(), 0));
        QCOMPARE(rig.sqlValue("SELECT orderKey FROM measurements"), QStringLiteral("6"));
        rig.projects->setCurrentOrder(nullptr);
        // The list was loaded with a single record, so position 1 names none and the call is
        // refused.
        QVERIFY(!rig.measurements->replaceMeasurementInList(QVariant(), QVariant(), 1));
    }

    void storedMeasurementsAreListedSelectedAndShown()
    {
        Rig rig;
        Tamvorin::DataProvider provider;
        showValues(provider);
        rig.measurements->setDataProvider(&provider);
        rig.measurements->setMeasurementData(pageValues("eins"), {}, {}, {});
        QVERIFY(rig.measurements->appendMeasurementToList(pageValues("eins")));
        // Filling the page again starts a new record. Without this call the second save would
        // overwrite "eins", because that record would still be current.
        rig.measurements->setMeasurementData(pageValues("zwei"), {}, {}, {});
        QVERIFY(rig.measurements->appendMeasurementToList(pageValues("zwei")));
        rig.sql("INSERT INTO measurements (measKey, orderKey, measType) VALUES (50, 9, 'Auftrag')");
        // Without a provider there are no values on screen, so the two rows shown after the
        // selection can only come from the stored data.
        rig.measurements->setDataProvider(nullptr);

        // The database has not built its lists (no preparation found rows): the
        // records without order are listed all the same.
        QVERIFY(!rig.database.objectModelsPrepared());
        rig.measurements->reloadMeasurementModel(0);
        MeasurementDataModel *model = rig.measurements->measurementObjectModel();
        QCOMPARE(model->rowCount(), 2);
        // Now the database does build its lists, and the reload must give the same two records as
        // it did without them.
        QVERIFY(rig.prepareModels());
        rig.measurements->reloadMeasurementModel(0);
        // The controller may replace its model on a reload, so the pointer is fetched anew instead
        // of being reused.
        model = rig.measurements->measurementObjectModel();
        QCOMPARE(model->rowCount(), 2);
        rig.measurements->reloadMeasurementModel(9);
        QCOMPARE(rig.measurements->measurementObjectModel()->rowCount(), 1);
        rig.measurements->reloadMeasurementModel(0);
        model = rig.measurements->measurementObjectModel();

        QSignalSpy shown(rig.measurements.get(), &MeasurementDataController::dataViewInterfaceChanged);
        rig.measurements->selectMeasurement(1);
        QCOMPARE(rig.measurements->currentMeasurement()->measComment(), QStringLiteral("zwei"));
        QCOMPARE(shown.count(), 1);
        QCOMPARE(rig.measurements->dataViewInterface()->rowCount(), 2);
        // Upper and lower case matter in the type, and the last argument has to fit as well: 1
        // finds the record and 2 does not.
        QVERIFY(rig.measurements->isMeasurementExisting("Abgasmessung", "12.01.25 10:15", 1));
        QVERIFY(!rig.measurements->isMeasurementExisting("abgasmessung", "12.01.25 10:15", 1));
        QVERIFY(!rig.measurements->isMeasurementExisting("Abgasmessung", "12.01.25 10:15", 2));

        // The selected record outlives the model a reload replaces.
        QPointer<MeasurementType> selected = rig.measurements->currentMeasurement();
        rig.measurements->reloadMeasurementModel(0);
        // Objects given to deleteLater() go only when their event is delivered, and no event loop
        // runs here. Sending these events by hand makes a wrong deletion visible at once.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(selected);
        QCOMPARE(rig.measurements->currentMeasurement(), selected.data());

        QSignalSpy changed(rig.measurements.get(), &MeasurementDataController::currentMeasurementChanged);
        // Two records are listed, so position 2 is out of range and is ignored: the selection
        // stays and no signal is sent. Position -1, in contrast, clears the selection.
        rig.measurements->selectMeasurement(2);
        QCOMPARE(changed.count(), 0);
        rig.measurements->selectMeasurement(-1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(rig.measurements->currentMeasurement(), nullptr);
    }

    void removingDeletesRowAndFolder()
    {
        Rig rig;
        QVERIFY(rig.measurements->appendMeasurementToList(pageValues("bleibt")));
        // With no current record the next save inserts a new row. Otherwise it would overwrite
        // "bleibt", and there would be only one record to remove.
        rig.measurements->setCurrentMeasurement(nullptr);
        const Images images = writeImages(rig);
        QVERIFY(rig.measurements->appendMeasurementToList(pageValues("geht"), diagram({ "A" }, { images.graph1 })));
        const int key = rig.measurements->currentMeasurement()->measKey();
        const QString folder = FileHelper::appDataPath() + "/temp/" + QString::number(key);
        // The folder must be shown to exist first, or its absence after the removal would prove
        // nothing.
        QVERIFY(QFile::exists(folder + "/g1.png"));
        rig.measurements->reloadMeasurementModel(0);
        rig.measurements->removeMeasurementFromList(1);
        QCOMPARE(rig.sqlValue("SELECT group_concat(measComment) FROM measurements"), QStringLiteral("bleibt"));
        QVERIFY(!QFileInfo::exists(folder));
        QCOMPARE(rig.measurements->measurementObjectModel()->rowCount(), 1);
        // A position past the end removes nothing and leaves the list as it was.
        rig.measurements->removeMeasurementFromList(5);
        QCOMPARE(rig.measurements->measurementObjectModel()->rowCount(), 1);
    }

    // The controller owns an unsaved page record and must free it when the next one replaces it.
    // Once saved, a record is shared with the database's list and must not be freed that way.
    void recordsReplacedOnThePageAreReleased()
    {
        Rig rig;
        rig.measurements->setMeasurementData(pageValues("erste"), {}, {}, {});
        QPointer<MeasurementType> first = rig.measurements->currentMeasurement();
        rig.measurements->setMeasurementData(pageValues("zweite"), {}, {}, {});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());

        // A stored record stays: the database's list shows it.
        QVERIFY(rig.measurements->appendMeasurementToList(pageValues("zweite")));
        QPointer<MeasurementType> stored = rig.measurements->currentMeasurement();
        rig.measurements->setMeasurementData(pageValues("dritte"), {}, {}, {});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!stored.isNull());
    }

    void collectionReportTakesTheStoredImages()
    {
        Rig rig;
        const QString file = rig.folder() + "/data.xml";
        // The live template is copied into a file of the test's own, so the image paths are
        // written there and the template stays as it is.
        QVERIFY(writeFile(file, FileHelper::readFile(dataTemplate())));
        MeasurementType measurement;
        measurement.setMeasType(QStringLiteral("Pressure"));
        // Only the second graph is set. Its row is still titled "Pressure 1", so the graphs are
        // numbered by how many are present and not by their field. The relative path gets the app
        // data folder put in front.
        measurement.setGraphImg2("/temp/5/g.png");
        rig.measurements->setTempReportImagePaths(&measurement, file);
        QCOMPARE(XmlLint::rows(file, "//datasource[@id='ChartData']/row"),
                 (QList<QStringList>{ { "Pressure 1", FileHelper::appDataPath() + "/temp/5/g.png" } }));
        QCOMPARE(dataTemplateCell(file, "INSP_IMAGE_FIELD"), QString());
        // A full path is taken over unchanged, unlike the relative graph path above.
        measurement.setInspectionImg("/data/temp/5/p.jpg");
        rig.measurements->setTempReportImagePaths(&measurement, file);
        QCOMPARE(dataTemplateCell(file, "INSP_IMAGE_FIELD"), QStringLiteral("/data/temp/5/p.jpg"));
    }

    void modelRolesNameTheMeasurement_data()
    {
        QTest::addColumn<int>("orderKey");
        QTest::addColumn<int>("inspectionKey");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("measurement");
        QTest::addColumn<QString>("key");
        // The key joins order and inspection, each padded to five digits, with type and date text:
        // 12 and 3 give 00012 and 00003. The other name uses the date in ISO form, and the
        // two-digit year 25 must become 2025, not 1925.
        QTest::newRow("short German date") << 12 << 3 << "12.01.25 10:15" << "Pressure2025-01-12T10:15:00"
                                           << "0001200003Pressure12.01.25 10:15";
        // A date that can't be read is left out of the measurement name, but its text still goes
        // into the key unchanged.
        QTest::newRow("unreadable date") << 0 << 0 << "gestern" << "Pressure" << "0000000000Pressuregestern";
    }

    void modelRolesNameTheMeasurement()
    {
        QFETCH(int, orderKey);
        QFETCH(int, inspectionKey);
        QFETCH(QString, date);
        QFETCH(QString, measurement);
        QFETCH(QString, key);
        // A default constructed QLocale holds the current default. It is kept so that the German
        // locale, needed to read the short date, can be undone at the end.
        const QLocale previous;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        MeasurementDataModel model;
        MeasurementType record;
        record.setOrderKey(orderKey);
        record.setInspectionKey(inspectionKey);
        record.setMeasType(QStringLiteral("Pressure"));
        record.setMeasDate(date);
        model.append(&record);
        const QModelIndex index = model.index(0, 0);
        QCOMPARE(model.data(index, Tamvorin::DataObjectModel::MeasurementRole).toString(), measurement);
        QCOMPARE(model.data(index, Tamvorin::DataObjectModel::DataObjectKeyRole).toString(), key);
        QCOMPARE(model.data(index, Tamvorin::DataObjectModel::DataObjectRole).value<QObject *>(), &record);
        // The model hands out the appended object itself, not a copy, and a position past the end
        // gives null.
        QCOMPARE(model.get(0), &record);
        QCOMPARE(model.get(1), nullptr);
        QLocale::setDefault(previous);
    }
};

// The .moc file is included below because the Q_OBJECT class is defined in this source file and
// not in a header. Its code needs the complete class, so it has to come after it.
TAMVORIN_TEST_GUI_MAIN(tst_MeasurementDataController)
#include "tst_measurementdatacontroller.moc"
