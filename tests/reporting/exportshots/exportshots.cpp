// The exports of a flue-gas measurement, in the program's real root view on a
// virtual display: connect the demo analyser "33445566", open the live-data
// applet, record the series for a while and stop, then share the measurement
// from the share page as "RIR", "WinChim" and "CSV", with a screenshot after
// each export. Every shared file is checked as a program that receives it
// would read it: the XML against the format's schema (xmllint), the CSV with
// Python's csv module (";", UTF-8 with byte-order mark): same number of fields
// in every line, no sample twice, one number of decimals per column.
//
//   tamvorin_export_shots <output folder>
//
// Writes export_rir.png, export_winchim.png, export_csv.png and copies of
// the shared files. Exit code 1 when a step or a check fails or QML warns.

#include "app/Startup.h"
#include "app/TamvorinLinkViewQml.h"

#include "core/applet/DataProvider.h"
#include "core/logger/DataLogger.h"
#include "libraries/TamvorinUi/controller/AppletControllerBase.h"
#include "libraries/TamvorinUi/controller/FolderShareService.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <cstdio>

#include "tests/support/ProgramWindowDriver.h"
#include "tests/support/SystemPython.h"

namespace {

using TamvorinTest::anyItem;
using TamvorinTest::check;
using TamvorinTest::click;
using TamvorinTest::grab;
using TamvorinTest::programWarnings;
using TamvorinTest::visibleItems;
using TamvorinTest::waitFor;

QString sourceFile(const QString &relative)
{
    return qEnvironmentVariable("TAMVORIN_SOURCE_DIR") + QLatin1Char('/') + relative;
}

bool run(const QString &program, const QStringList &arguments, QString *output)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool finished = process.waitForFinished(60000);
    *output = QString::fromUtf8(process.readAll()).trimmed();
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

void checkXml(const QString &path)
{
    QString output;
    const bool valid = run(QStringLiteral("xmllint"),
                           {QStringLiteral("--noout"), QStringLiteral("--schema"),
                            sourceFile(QStringLiteral("tests/fixtures/reporting/RirSingleResult.xsd")), path},
                           &output);
    check(valid, QStringLiteral("%1 passes the schema: %2").arg(QFileInfo(path).fileName(), output));
    QFile file(path);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    check(bytes.contains("<Name>Heizöl</Name>") && bytes.contains("<OilGasMeasurement>"),
          QStringLiteral("%1 holds the light oil and the flue-gas values in UTF-8").arg(QFileInfo(path).fileName()));
}

void checkCsv(const QString &path)
{
    // Header, samples with strictly rising times, summary lines; equal field counts.
    const QString script = QStringLiteral(
        "import csv, sys\n"
        "raw = open(sys.argv[1], 'rb').read()\n"
        "assert raw.startswith(b'\\xef\\xbb\\xbf'), 'no byte-order mark'\n"
        "rows = list(csv.reader(open(sys.argv[1], newline='', encoding='utf-8-sig'), delimiter=';'))\n"
        "width = len(rows[0])\n"
        "assert all(len(r) == width for r in rows), [len(r) for r in rows]\n"
        "samples = [r for r in rows[1:] if r[0]]\n"
        "assert len(samples) >= 2, 'too few samples'\n"
        "times = [r[0] + ' ' + r[1] for r in samples]\n"
        "assert times == sorted(times), 'samples out of order'\n"
        "assert all(a != b for a, b in zip(samples, samples[1:])), 'a sample is written twice'\n"
        "for c in range(2, width - 1):\n"
        "    decimals = {len(r[c].split(',')[1]) if ',' in r[c] else 0 for r in rows[1:] if r[c] not in ('', 'nan')}\n"
        "    assert len(decimals) <= 1, (rows[0][c], decimals)\n"
        "print(len(samples), 'samples of', width - 3, 'channels')\n");
    QString output;
    // The distribution's Python: another one on the path may lack the locale of the run.
    const bool valid = run(TamvorinTest::systemPython(), {QStringLiteral("-c"), script, path}, &output);
    check(valid, QStringLiteral("%1 reads back with Python's csv module: %2").arg(QFileInfo(path).fileName(), output));
}

} // namespace

int main(int argc, char *argv[])
{
    qInstallMessageHandler(TamvorinTest::countProgramWarnings);
    QApplication application(argc, argv);
    TamvorinApplication::setApplicationIdentity();
    QDir output(application.arguments().value(1, QStringLiteral(".")));
    QDir().mkpath(output.path());
    // Copies of an earlier run's files would be checked by nobody.
    for (const QString &old : output.entryList({QStringLiteral("export_*.csv"), QStringLiteral("export_*.xml"),
                                                QStringLiteral("export_*.appchim")}, QDir::Files))
        output.remove(old);
    TamvorinTest::settleAsReturningUser();

    TamvorinApplication::TamvorinLinkViewQml view(&application);
    auto *window = TamvorinTest::showRootWindow(view, QSize(1400, 900));
    if (!window) {
        check(false, QStringLiteral("the root view is a window"));
        return 1;
    }
    QQuickItem *root = window->contentItem();

    // Connections page: demo transport on, search, the analyser's button.
    const TamvorinTest::DemoSearch search = TamvorinTest::pressDemoInstrument(window, QStringLiteral("Demo DORVANTIX R2x"));
    check(search != TamvorinTest::DemoSearch::NoDemoTransport, QStringLiteral("the demo transport is listed"));
    Tamvorin::DeviceProvider *devices = view.controller()->deviceProvider();
    check(search == TamvorinTest::DemoSearch::Pressed
              && waitFor([devices]() { return TamvorinTest::isConnectedTo(devices); }, 15000),
          QStringLiteral("the demo analyser is connected"));

    // The start page follows; its first button opens the live-data applet.
    check(waitFor([&]() { return !visibleItems(root, QStringLiteral("appletButton0")).isEmpty(); }, 10000),
          QStringLiteral("the start page offers the live-data applet"));
    QTest::qWait(1000);
    click(window, visibleItems(root, QStringLiteral("appletButton0")).value(0));
    QObject *applet = nullptr;
    check(waitFor([&]() {
              applet = anyItem(root, QStringLiteral("skarvethApplet"));
              return applet && applet->property("visible").toBool();
          }, 10000),
          QStringLiteral("the live-data applet is open"));
    auto *controller = applet ? applet->property("appletController").value<QObject *>() : nullptr;
    if (!controller) {
        check(false, QStringLiteral("the applet has a controller"));
        return 1;
    }
    check(waitFor([controller]() { return controller->property("hasMeasurementData").toBool(); }, 15000),
          QStringLiteral("values reach the applet"));

    // Record the series on the graph page for a while, then stop.
    QMetaObject::invokeMethod(applet, "setCurrentAppletPageIndex", Q_ARG(QVariant, QVariant(1)),
                              Q_ARG(QVariant, QVariant(0)));
    QTest::qWait(2000);
    QObject *graphPage = anyItem(root, QStringLiteral("skarvethGraphPage"));
    QObject *startButton = graphPage ? graphPage->property("startGraphButton").value<QObject *>() : nullptr;
    if (!startButton) {
        check(false, QStringLiteral("the graph page has a start button"));
        return 1;
    }
    QMetaObject::invokeMethod(startButton, "clicked");
    check(waitFor([controller]() { return controller->property("workflowState").toInt() == 3; }, 5000),
          QStringLiteral("the measurement runs"));
    // Recording begins only once the graph has started, which on a loaded
    // machine takes seconds: record until the series holds a few samples.
    auto *appletController = qobject_cast<TamvorinUi::AppletControllerBase *>(controller);
    auto loggedSamples = [appletController]() {
        return appletController ? appletController->dataProvider()->dataLogger()->loggedData().rowCount() : 0;
    };
    QTest::qWait(6000);
    const bool recorded = waitFor([&]() { return loggedSamples() >= 3; }, 60000);
    check(recorded, QStringLiteral("the series holds %1 samples").arg(loggedSamples()));
    QMetaObject::invokeMethod(startButton, "clicked");
    check(waitFor([controller]() { return controller->property("workflowState").toInt() == 4; }, 5000),
          QStringLiteral("the measurement is stopped"));

    QMetaObject::invokeMethod(applet, "setCurrentAppletPageIndex", Q_ARG(QVariant, QVariant(2)),
                              Q_ARG(QVariant, QVariant(0)));
    QTest::qWait(1500);

    // The save dialog is answered by the run (showRootWindow): into the exports folder.
    TamvorinUi::FileShareService *share = view.controller()->fileShareService();
    if (!share) {
        check(false, QStringLiteral("the program has a share service"));
        return 1;
    }
    struct Export
    {
        QString format;
        QStringList offer; // the formats the applet offers, as a system of that country does
        QString screenshot;
    };
    const QList<Export> exports{
        {QStringLiteral("RIR"), {"PDF", "CSV", "RIR"}, QStringLiteral("export_rir.png")},
        {QStringLiteral("WinChim"), {"PDF", "CSV", "WinChim"}, QStringLiteral("export_winchim.png")},
        {QStringLiteral("CSV"), {"PDF", "CSV", "RIR"}, QStringLiteral("export_csv.png")},
    };
    for (const Export &e : exports) {
        controller->setProperty("exportFormatNames", e.offer);
        QMetaObject::invokeMethod(controller, "setCurrentExportFormatName", Q_ARG(QString, e.format));
        QTest::qWait(300);
        const QString before = share->lastSavedPath();
        QQuickItem *shareButton = visibleItems(root, QStringLiteral("shareButton")).value(0);
        check(shareButton && shareButton->isEnabled(), QStringLiteral("%1: the share button can be pressed").arg(e.format));
        click(window, shareButton);
        const bool saved = waitFor([&]() { return share->lastSavedPath() != before; }, 5000);
        check(saved, QStringLiteral("%1: a file was shared (%2)").arg(e.format, share->lastSavedPath()));
        check(controller->property("exportErrorText").toString().isEmpty(),
              QStringLiteral("%1: no export problem: %2").arg(e.format, controller->property("exportErrorText").toString()));
        grab(window, output.filePath(e.screenshot));
        if (!saved)
            continue;
        const QString copy = output.filePath(QStringLiteral("export_") + QFileInfo(share->lastSavedPath()).fileName());
        QFile::remove(copy);
        QFile::copy(share->lastSavedPath(), copy);
        if (e.format == QLatin1String("CSV"))
            checkCsv(copy);
        else
            checkXml(copy);
    }

    devices->device()->disconnectDevice();
    QTest::qWait(1000);
    check(programWarnings == 0, QStringLiteral("no warnings (%1)").arg(programWarnings));
    return TamvorinTest::showcaseFailures > 0 ? 1 : 0;
}
