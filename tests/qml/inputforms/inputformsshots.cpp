// The master-data forms in a real window on the program's data interfaces
// (a temporary data folder, a copy of the shipped database): the service
// company filled in with a logo and a maintainer signature from test
// pictures, the current measuring location and a location picked from a
// customer's stored ones, and a measurement with date, type, comment,
// result, two graphs and a photo. Each form is saved, opened anew and shown
// again; the program checks that the values came back and what the files
// and the database hold, and writes a screenshot after each step. Exit code
// 1 when a check fails.
//
//   tamvorin_inputforms_shots <output folder>

#include "InputFormsTestTools.h"
#include "MasterDataTestRig.h"
#include "QuickWindowDriver.h"
#include "TestEnvironment.h"

#include "app/QmlEngineHolder.h"
#include "core/database/FileHelper.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QUrl>

#include <cstdio>

using Tamvorin::FileHelper;
using TamvorinTest::check;
using TamvorinTest::grab;
using TamvorinTest::waitFor;

namespace {

// QML warnings (TypeError, binding loop, ...) fail the run.
int warningCount = 0;

// Installed as the message handler for the whole process, so warnings from C++ code count as well
// as those from QML. Each message is still printed to stderr.
void countWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        ++warningCount;
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

// Calls a function of the showcase with as many arguments as given.
QVariant call(QObject *root, const char *function, const QVariantList &arguments = {})
{
    QVariant result;
    bool ok = false;
    // value() gives an invalid variant for an argument that wasn't passed. The copies have names
    // because Q_ARG only refers to its value, which must live until the call returns.
    const QVariant a = arguments.value(0), b = arguments.value(1), c = arguments.value(2), d = arguments.value(3);
    // The meta object finds a function by its number of parameters too, so each count needs its
    // own call. Four is the most that can be passed; the default branch would drop a fifth.
    switch (arguments.size()) {
    case 0:
        ok = QMetaObject::invokeMethod(root, function, Q_RETURN_ARG(QVariant, result));
        break;
    case 1:
        ok = QMetaObject::invokeMethod(root, function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, a));
        break;
    case 2:
        ok = QMetaObject::invokeMethod(root, function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, a),
                                       Q_ARG(QVariant, b));
        break;
    case 3:
        ok = QMetaObject::invokeMethod(root, function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, a),
                                       Q_ARG(QVariant, b), Q_ARG(QVariant, c));
        break;
    default:
        ok = QMetaObject::invokeMethod(root, function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, a),
                                       Q_ARG(QVariant, b), Q_ARG(QVariant, c), Q_ARG(QVariant, d));
        break;
    }
    // A call that fails leaves the result invalid. The callers turn that into an empty list or
    // false, so the run goes on and the checks that follow fail as well.
    if (!ok)
        check(false, QStringLiteral("calling %1").arg(QLatin1String(function)));
    return result;
}

// Creates the folder if needed and returns the path, so a picture can be drawn, stored and named
// in one expression. The suffix of the path decides the image format.
QString save(const QImage &image, const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    check(image.save(path), QStringLiteral("test picture ") + path);
    return path;
}

// The firm's logo: a wide picture as the report prints it.
QImage logoPicture()
{
    QImage image(450, 110, QImage::Format_RGB32);
    image.fill(QColor("#0b3d6e"));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor("#f28c28"));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRect(18, 15, 80, 80));
    painter.setPen(Qt::white);
    QFont font;
    font.setPixelSize(40);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(115, 0, 330, 110), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("WÄRME & CO"));
    return image;
}

QImage signaturePicture()
{
    QImage image(600, 150, QImage::Format_RGB32);
    // The memory of a new QImage is not initialised, so the background has to be filled before
    // drawing.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Four curves, each starting where the one before ended, make one stroke from (40, 110) to
    // (560, 90).
    QPainterPath path(QPointF(40, 110));
    path.cubicTo(80, 10, 120, 140, 170, 60);
    path.cubicTo(200, 20, 230, 120, 270, 80);
    path.cubicTo(310, 40, 350, 130, 400, 70);
    path.cubicTo(440, 30, 480, 100, 560, 90);
    painter.drawPath(path);
    return image;
}

// Draws two axes and a rising zigzag line. "wave" shifts the zigzag, so the two graphs differ in
// shape as well as colour and a mix-up of the stored files would show in the byte comparison.
QImage graphPicture(const QColor &color, int wave)
{
    QImage image(640, 360, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor("#9e9e9e"), 2));
    painter.drawLine(50, 320, 620, 320);
    painter.drawLine(50, 20, 50, 320);
    painter.setPen(QPen(color, 3));
    QPainterPath line(QPointF(50, 300));
    // The y value goes up the picture by 200 pixels over the width, with steps of -20, 0 or 20
    // added. With wave 0, x = 0 gives 300 - 0 - 20 = 280 and x = 570 gives 300 - 200 - 20 = 80;
    // wave 1 gives 300 and 100 there.
    for (int x = 0; x <= 570; x += 10)
        line.lineTo(50 + x, 300 - 200.0 * x / 570 + 20 * ((x / 10 + wave) % 3 - 1));
    painter.drawPath(line);
    return image;
}

QImage photoPicture()
{
    QImage image(480, 320, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, 320);
    sky.setColorAt(0, QColor("#87b5e0"));
    sky.setColorAt(1, QColor("#e8eef3"));
    // The gradient covers the whole picture, so no separate fill is needed before it.
    painter.fillRect(image.rect(), sky);
    painter.fillRect(QRect(150, 90, 180, 200), QColor("#c0392b"));
    painter.fillRect(QRect(190, 130, 100, 60), QColor("#ecf0f1"));
    return image;
}

QStringList texts(const QVariant &value)
{
    return value.toStringList();
}

} // namespace

// Runs the three forms one after the other in the same window. The scenes share the rig, the
// report data files and the application controller, so what one stores is still there for the
// next.
int main(int argc, char *argv[])
{
    // Comes first so that warnings during the setup are counted too.
    qInstallMessageHandler(countWarnings);
    // Settings and data of a throw-away home, never the user's.
    TamvorinTest::isolate("InputFormsShots");
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Tamvorin link"));
    // Without an argument the screenshots go to the current folder.
    const QString outDir = application.arguments().value(1, QStringLiteral("."));
    QDir().mkpath(outDir);

    MasterDataTest::Rig rig;
    check(rig.isValid(), "a temporary data folder with a copy of the shipped database");
    InputFormsTestTools tools(&rig);
    // Has to run before the signature is saved below, because it leaves the images folder empty.
    tools.resetFiles();
    FormsApplicationController applicationController;

    const QString pictures = TamvorinTest::homePath() + QStringLiteral("/Pictures");
    const QString logo = save(logoPicture(), pictures + QStringLiteral("/firmenlogo.png"));
    // The maintainer signed before: the form shows the signature file.
    save(signaturePicture(), FileHelper::imagesPath() + QStringLiteral("/Signature1.png"));
    const QString graph1 = save(graphPicture(QColor("#c0392b"), 0), pictures + QStringLiteral("/druck_1.png"));
    const QString graph2 = save(graphPicture(QColor("#2471a3"), 1), pictures + QStringLiteral("/druck_2.png"));
    const QString photo = save(photoPicture(), pictures + QStringLiteral("/anlage.jpg"));

    // Declared after the rig, the tools and the controller, so it is destroyed before them. Its
    // context properties point to these objects without owning them.
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    // Types and context properties have to be known before the showcase is loaded; otherwise its
    // imports and names could not be resolved.
    TamvorinApplication::QmlEngineHolder::instance()->registerQmlTypes(&engine);
    engine.rootContext()->setContextProperty(QStringLiteral("ApplicationController"), &applicationController);
    engine.rootContext()->setContextProperty(QStringLiteral("FormTools"), &tools);
    engine.load(QUrl::fromLocalFile(QStringLiteral(TAMVORIN_INPUTFORMS_SHOWCASE)));
    // Exit code 2 means that the window never came up, as opposed to 1 for failed checks.
    if (engine.rootObjects().isEmpty())
        return 2;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    if (!window || !QTest::qWaitForWindowExposed(window))
        return 2;
    // The window is itself the root object of the showcase; its properties and functions are
    // reached through this pointer.
    QObject *root = window;

    // --- Service company: fields, logo and signature; stored, shown again ---
    const QStringList company = { "Wärme & Co", "Huber", "Anna", "Lindenweg", "12a", "8010", "Graz",
                                  "+43 316 1234", "+43 316 1235", "info@waerme.example", "www.waerme.example" };
    // Same order as the company texts, since the checks pair them by index: position 5 expects
    // "8010" in TEST_POSTCODE_FIELD.
    const QStringList companyIds = { "TEST_COMPANY_FIELD", "TEST_NAME_FIELD", "TEST_FIRSTNAME_FIELD",
                                     "TEST_STREET_FIELD", "TEST_STREETNR_FIELD", "TEST_POSTCODE_FIELD",
                                     "TEST_CITY_FIELD", "TEST_PHONE_FIELD", "TEST_FAX_FIELD", "TEST_EMAIL_FIELD",
                                     "TEST_WEB_FIELD" };
    root->setProperty("scene", QStringLiteral("servicecompany"));
    QTest::qWait(500);
    call(root, "fillServiceCompany", { company, QUrl::fromLocalFile(logo).toString() });
    grab(window, outDir + "/inputforms_servicecompany_1_filled.png");
    call(root, "scrollTo", { 2000 });
    grab(window, outDir + "/inputforms_servicecompany_2_logo_signature.png");
    // Every text has to arrive in both files, the service values and the report data template.
    for (int i = 0; i < companyIds.size(); ++i) {
        check(tools.parameter("service", companyIds.at(i)) == company.at(i),
              "ServiceValues.xml holds " + companyIds.at(i) + " = " + company.at(i));
        check(tools.parameter("template", companyIds.at(i)) == company.at(i),
              "the report data template holds " + companyIds.at(i));
    }
    const QString storedLogo = tools.parameter("service", "TEST_LOGO_FIELD");
    // The stored logo is a copy under its own path, so the contents are compared and not the
    // names.
    check(tools.sameBytes(storedLogo, logo), "the logo copy " + storedLogo + " equals the picked picture");
    // The cell is compared with a local path, so a file URL in the parameter is converted first.
    check(tools.templateCell("TEST_LOGO_FIELD") == tools.fileOf(storedLogo), "the template's logo cell");
    // The company name contains "&", which makes the file malformed unless it is escaped on
    // writing.
    check(tools.xmlProblems("service").isEmpty(), "ServiceValues.xml passes xmllint");
    check(tools.xmlProblems("template").isEmpty(), "the report data template passes xmllint");
    call(root, "reopen");
    call(root, "scrollTo", { 0 });
    QTest::qWait(500);
    // Compares the whole list, so a text that came back in the wrong field fails too.
    check(texts(call(root, "serviceTexts")) == company, "the reopened form shows the stored company");
    grab(window, outDir + "/inputforms_servicecompany_3_reopened.png");

    // --- Location, single mode: the one current location ---
    const QStringList place = { "Haus B", "2. OG", "Whg 7", "Heizraum", "Brennwerttherme", "Zugang über Hof" };
    const QStringList person = { "Kraus", "Ida", "Am Bach", "2", "93047", "Regensburg" };
    // The switch sends no signal, so it is set before the scene is shown and the form can find the
    // right state from the start.
    applicationController.setDbControlsVisible(false);
    root->setProperty("scene", QStringLiteral("location"));
    QTest::qWait(600);
    call(root, "fillLocation", { place, person, QStringLiteral("Schlüssel beim Hausmeister") });
    grab(window, outDir + "/inputforms_location_1_current_filled.png");
    check(tools.parameter("service", "MEASLOC_BUILDING_FIELD") == place.at(0), "the current location is stored");
    check(tools.parameter("service", "MEASLOC_CITY_FIELD") == person.at(5), "its contact is stored");
    call(root, "reopen");
    QTest::qWait(600);
    // The answer holds two lists, the location texts at 0 and the contact texts at 1. With value()
    // a missing list reads as empty and fails the check instead of stopping the program.
    const QVariantList current = call(root, "locationTexts").toList();
    check(texts(current.value(0)) == place && texts(current.value(1)) == person,
          "the reopened form shows the current location 200 ms after it was shown");
    grab(window, outDir + "/inputforms_location_2_current_reopened.png");

    // --- Location, database mode: a contact picked from stored ones ---
    applicationController.setDbControlsVisible(true);
    check(rig.prepareModels(), "the database lists are ready");
    rig.customers->appendCustomerToList(QStringList{ "Lindner Bau", "Lindner", "Max", "Hofweg", "1", "80331",
                                                      "München", "", "", "", "" });
    // The key of the new customer is set on the location list before the two locations are
    // appended, so that they belong to this customer.
    const int customer = rig.customers->customerKey();
    rig.locations->setCustomerId(customer);
    rig.locations->appendLocationToList(
        QStringList{ "Verwaltung", "EG", "1", "Technik", "Gaskessel", "", " ", "Zähler links", "Abgas" },
        QStringList{ "Lindner", "Max", "Hofweg", "1", "80331", "München" }, QVariant());
    // Appended second but first by building name, so picking index 0 also shows that the list is
    // sorted. Its contact "Schulz" differs from the customer "Lindner", which tells the contact of
    // the location from that of the customer.
    rig.locations->appendLocationToList(
        QStringList{ "Halle 3", "1. OG", "Büro", "Küche", "Durchlauferhitzer", "", " ", " ", "Abgas" },
        QStringList{ "Schulz", "Eva", "Werkstr.", "9", "80335", "München" }, QVariant());
    // Takes back the customer chosen for the two appends, so the form does not start with it.
    rig.locations->setCustomerId(0);
    // The form is opened anew because the controls were switched on without a signal.
    call(root, "reopen");
    QTest::qWait(600);
    call(root, "openLocationList");
    grab(window, outDir + "/inputforms_location_3_stored_list.png");
    // The list is sorted by building: "Halle 3" comes first.
    call(root, "pickLocation", { 0 });
    QTest::qWait(300);
    const QVariantList picked = call(root, "locationTexts").toList();
    check(texts(picked.value(0)).value(0) == QLatin1String("Halle 3")
              && texts(picked.value(1)).value(0) == QLatin1String("Schulz"),
          "the picked stored location and its contact fill the form: " + texts(picked.value(0)).join('|'));
    // Picking alone has to update the template; nothing is typed or saved in between.
    check(tools.parameter("template", "MEASLOC_BUILDING_FIELD") == QLatin1String("Halle 3"),
          "the picked location reaches the report data template");
    grab(window, outDir + "/inputforms_location_4_stored_picked.png");
    // Back to the state without database controls before the measurement form is shown.
    applicationController.setDbControlsVisible(false);

    // --- Measurement: date, type, comment, result, graphs and a photo; saved ---
    root->setProperty("scene", QStringLiteral("measurement"));
    QTest::qWait(600);
    // Each graph is a pair of picture path and title.
    const QVariantList graphs = { QVariantList{ graph1, QStringLiteral("Druck 1") },
                                  QVariantList{ graph2, QStringLiteral("Druck 2") } };
    // The graphs are passed as local paths, the photo as a file URL.
    call(root, "fillMeasurement", { QStringLiteral("Brenner gereinigt, Abgaswege frei"), 0, graphs,
         QUrl::fromLocalFile(photo).toString() });
    QTest::qWait(800);
    grab(window, outDir + "/inputforms_measurement_1_filled.png");
    call(root, "scrollTo", { 900 });
    grab(window, outDir + "/inputforms_measurement_2_graphs_photo.png");
    check(call(root, "saveMeasurement").toBool(), "the measurement is saved");
    // A subquery for the highest key, that is the measurement just saved. It is evaluated anew in
    // each statement below, so no other measurement may be added until the last of them has run.
    const QString row = QStringLiteral("(SELECT max(measKey) FROM measurements)");
    // In SQL, joining with NULL gives NULL, so one missing column makes the whole comparison fail.
    check(rig.sqlValue("SELECT measType || '|' || measComment || '|' || measResult "
                       "FROM measurements WHERE measKey = " + row)
              == QLatin1String("Abgasmessung|Brenner gereinigt, Abgaswege frei|pass"),
          "the database row holds type, comment and result");
    check(tools.parameter("template", "INSP_RESULT_COLOR_FIELD") == QLatin1String("green"),
          "the report data template holds the result colour");
    // The cast gives readable text even if the column holds the path as a blob.
    const QString storedGraph1 = rig.sqlValue("SELECT CAST(measGraphImg1 AS TEXT) FROM measurements WHERE measKey = " + row);
    const QString storedGraph2 = rig.sqlValue("SELECT CAST(measGraphImg2 AS TEXT) FROM measurements WHERE measKey = " + row);
    const QString storedPhoto = rig.sqlValue("SELECT CAST(inspectionImage AS TEXT) FROM measurements WHERE measKey = " + row);
    // The graph columns hold paths relative to the application data folder, so that folder is put
    // in front. The photo below is used as stored.
    check(tools.sameBytes(FileHelper::appDataPath() + storedGraph1, graph1), "graph 1 in the measurement folder");
    check(tools.sameBytes(FileHelper::appDataPath() + storedGraph2, graph2), "graph 2 in the measurement folder");
    check(tools.sameBytes(storedPhoto, photo), "the photo in the measurement folder");
    check(tools.parameter("template", "DEF_NOTES_FIELD") == QLatin1String("Brenner gereinigt, Abgaswege frei"),
          "the report data template holds the comment");
    check(tools.xmlProblems("template").isEmpty(), "the report data template passes xmllint");
    // Position 0 is the type, 3 the result and 4 the number of graphs.
    const QVariantList shown = call(root, "measurementTexts").toList();
    check(shown.value(0).toString() == QLatin1String("Abgasmessung") && shown.value(3).toString() == QLatin1String("pass")
              && shown.value(4).toInt() == 2,
          "the form shows type, result and both graphs after saving");
    grab(window, outDir + "/inputforms_measurement_3_saved.png");

    // The showcase collects the messages the forms wanted to show; a run in which everything was
    // stored leaves the list empty.
    const QStringList messages = root->property("messages").toStringList();
    check(messages.isEmpty(), "no message was shown: " + messages.join(" / "));
    // Stands after the last screenshot so that warnings from all scenes are included; those that
    // come while the engine is torn down no longer count.
    check(warningCount == 0, QStringLiteral("%1 warning(s) while the forms were shown").arg(warningCount));
    // The run does not stop at a failed check, so the later screenshots are still written; the
    // failures decide the exit code here.
    return TamvorinTest::showcaseFailures == 0 ? 0 : 1;
}
