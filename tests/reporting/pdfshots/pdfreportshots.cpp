// The PDF report of a flue-gas measurement in the program's real root view on
// a virtual display: connect the demo analyser, open the live-data applet,
// then share the measurement as "PDF" from the share page. A URL handler of
// this program stands in for the desktop's PDF viewer and records what it is
// asked to open. Checked: a time-stamped PDF in the reports folder, opened
// once, with the instrument's values (pdftotext); its pages are saved as PNG
// (pdftoppm) beside the screenshots. Then the generic report template is
// taken away: sharing again shows the message that names it, opens nothing
// and leaves no new PDF.
//
//   tamvorin_pdf_report_shots <output folder>
//
// Writes pdf_1_shared.png, pdf_report-<n>.png and pdf_2_missing_template.png.
// Exit code 1 when a step or a check fails or QML warns.

#include "app/Startup.h"
#include "app/TamvorinLinkController.h"
#include "app/TamvorinLinkViewQml.h"
#include "libraries/TamvorinUi/controller/FolderShareService.h"
#include "libraries/TamvorinUi/controller/SavePathAsker.h"

#include "core/database/FileHelper.h"
#include "core/device/Device.h"
#include "core/device/DeviceProvider.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>
#include <QUrl>

#include <cstdio>

#include "tests/support/ProgramWindowDriver.h"
#include "tests/support/ViewerStandIn.h"

namespace {

using TamvorinTest::check;
using TamvorinTest::click;
using TamvorinTest::grab;
using TamvorinTest::visibleItems;
using TamvorinTest::waitFor;

QObject *findByName(QQuickWindow *window, const char *name)
{
    return TamvorinTest::anyItem(window->contentItem(), QLatin1String(name));
}

// A visible item whose text holds `text` (the message dialog's label).
bool showsText(QQuickItem *item, const QString &text)
{
    if (!item->isVisible())
        return false;
    if (item->property("text").toString().contains(text))
        return true;
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children) {
        if (showsText(child, text))
            return true;
    }
    return false;
}

bool run(const QString &program, const QStringList &arguments, QString *output)
{
    QProcess process;
    process.start(program, arguments);
    const bool finished = process.waitForFinished(60000);
    *output = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QStringList pdfsIn(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
}

} // namespace

int main(int argc, char *argv[])
{
    // The missing template is this run's own doing, and the program logs it.
    TamvorinTest::expectedMessagePrefixes << QStringLiteral("No PDF report:");
    qInstallMessageHandler(TamvorinTest::countProgramWarnings);
    QApplication application(argc, argv);
    TamvorinApplication::setApplicationIdentity();
    QDir output(application.arguments().value(1, QStringLiteral(".")));
    QDir().mkpath(output.path());
    // Pages of an earlier run would be taken for this run's.
    for (const QString &old : output.entryList({QStringLiteral("pdf_*")}, QDir::Files))
        output.remove(old);
    {
        QSettings settings;
        settings.clear();
        settings.setValue(QStringLiteral("TamvorinLink/disclaimerAccepted"), true);
    }
    TamvorinTest::ViewerStandIn viewer;

    TamvorinApplication::TamvorinLinkViewQml view(&application);
    Tamvorin::FolderSavePathAsker saveAnswer(TamvorinUi::FolderShareService::defaultFolder());
    view.controller()->setSavePathAsker(&saveAnswer);
    view.show();
    auto *window = qobject_cast<QQuickWindow *>(view.rootObject());
    if (!window) {
        check(false, QStringLiteral("the root view is a window"));
        return 1;
    }
    window->resize(1400, 900);
    QQuickItem *root = window->contentItem();
    const QString reports = view.controller()->getApplicationPdfPath();
    QDir(reports).removeRecursively();

    // Connections page: demo transport on, search, the analyser's button.
    auto demoBox = [&]() -> QQuickItem * {
        for (QQuickItem *box : visibleItems(root, QStringLiteral("connectionCheckBox"))) {
            if (box->property("text").toString() == QLatin1String("Demo"))
                return box;
        }
        return nullptr;
    };
    check(waitFor([&]() { return demoBox() != nullptr; }, 15000), QStringLiteral("the demo transport is listed"));
    QTest::qWait(1500); // the transports' first reset
    if (demoBox() && !demoBox()->property("checked").toBool())
        click(window, demoBox());
    click(window, visibleItems(root, QStringLiteral("searchButton")).value(0));
    auto analyserButton = [&]() -> QQuickItem * {
        for (QQuickItem *button : visibleItems(root, QStringLiteral("deviceButton"))) {
            if (button->property("text").toString().startsWith(QLatin1String("Demo DORVANTIX R2x")))
                return button;
        }
        return nullptr;
    };
    waitFor([&]() { return visibleItems(root, QStringLiteral("deviceButton")).size() >= 3; }, 15000);
    QQuickItem *button = nullptr;
    for (int attempt = 0; attempt < 10 && !button; ++attempt) {
        QTest::qWait(1000); // the list is sorted anew while results come in
        button = analyserButton();
    }
    click(window, button);
    Tamvorin::DeviceProvider *devices = view.controller()->deviceProvider();
    check(waitFor([devices]() { return devices->device() && devices->device()->isConnected(); }, 15000),
          QStringLiteral("the demo analyser is connected"));

    // The start page follows; its first button opens the live-data applet.
    check(waitFor([&]() { return !visibleItems(root, QStringLiteral("appletButton0")).isEmpty(); }, 10000),
          QStringLiteral("the start page offers the live-data applet"));
    QTest::qWait(1000);
    click(window, visibleItems(root, QStringLiteral("appletButton0")).value(0));
    QObject *applet = nullptr;
    check(waitFor([&]() {
              applet = findByName(window, "skarvethApplet");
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
    QTest::qWait(2000); // a few more value updates

    // Share page, format "PDF".
    QMetaObject::invokeMethod(applet, "setCurrentAppletPageIndex", Q_ARG(QVariant, QVariant(2)),
                              Q_ARG(QVariant, QVariant(0)));
    QTest::qWait(1500);
    controller->setProperty("exportFormatNames", QStringList{"PDF", "CSV"});
    QMetaObject::invokeMethod(controller, "setCurrentExportFormatName", Q_ARG(QString, QStringLiteral("PDF")));
    QTest::qWait(300);
    // A customer and a comment typed on the share page, and a PDF name asked for.
    QObject *sharePage = findByName(window, "skarvethSharePage");
    QObject *customerSection = sharePage ? sharePage->property("customerInput").value<QObject *>() : nullptr;
    if (customerSection)
        customerSection->setProperty("collapsed", false);
    QTest::qWait(500);
    auto typeInto = [&](const char *name, const QString &text) {
        auto *field = qobject_cast<QQuickItem *>(findByName(window, name));
        check(field != nullptr, QStringLiteral("the field %1 is on the share page").arg(QLatin1String(name)));
        if (!field)
            return;
        field->forceActiveFocus();
        field->setProperty("text", text);
    };
    typeInto("customerField0Text", QStringLiteral("Bäckerei Kraus"));
    typeInto("customerField1Text", QStringLiteral("Kraus"));
    typeInto("commentFieldText", QStringLiteral("Brenner gereinigt"));
    QTest::qWait(500);
    grab(window, output.filePath(QStringLiteral("pdf_0_share_page.png")));
    if (sharePage)
        sharePage->setProperty("showUserDefinedPdfNameDialog", true);
    QQuickItem *shareButton = visibleItems(root, QStringLiteral("shareButton")).value(0);
    check(shareButton && shareButton->isEnabled(), QStringLiteral("the share button can be pressed"));
    click(window, shareButton);
    // A dialog is no item of the window: the page names it.
    QObject *nameDialog = sharePage ? sharePage->property("pdfNameDialog").value<QObject *>() : nullptr;
    check(waitFor([&]() { return nameDialog && nameDialog->property("opened").toBool(); }, 5000),
          QStringLiteral("the PDF-name dialog asks for a name"));
    typeInto("pdfNameField", QStringLiteral("Kraus_Abgas"));
    QTest::qWait(500);
    grab(window, output.filePath(QStringLiteral("pdf_0_name_dialog.png")));
    if (nameDialog)
        QMetaObject::invokeMethod(nameDialog, "accept");
    if (sharePage)
        sharePage->setProperty("showUserDefinedPdfNameDialog", false);
    check(waitFor([&]() { return !viewer.opened.isEmpty(); }, 20000), QStringLiteral("the report is opened"));
    check(controller->property("exportErrorText").toString().isEmpty(),
          QStringLiteral("no export problem: %1").arg(controller->property("exportErrorText").toString()));
    const QStringList made = pdfsIn(reports);
    check(made.size() == 1, QStringLiteral("one PDF in the reports folder: %1").arg(made.join(QStringLiteral(", "))));
    const QString name = made.value(0);
    check(QRegularExpression(QStringLiteral("^\\d{8}_\\d{6}_.+\\.pdf$")).match(name).hasMatch(),
          QStringLiteral("its name carries date and time: %1").arg(name));
    const QString pdf = reports + QLatin1Char('/') + name;
    check(viewer.opened == QList<QUrl>{QUrl::fromLocalFile(pdf)},
          QStringLiteral("the viewer was asked once, for that file (%1)").arg(viewer.opened.value(0).toString()));
    QTest::qWait(500);
    grab(window, output.filePath(QStringLiteral("pdf_1_shared.png")));

    QString text;
    check(run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}, &text),
          QStringLiteral("pdftotext reads the report"));
    check(text.contains(QLatin1String("Measurement Protocol")) && text.contains(QLatin1String("1/1")),
          QStringLiteral("the report has its title and page number:\n%1").arg(text));
    check(text.contains(QLatin1String("Demo DORVANTIX R2x")) || text.contains(QLatin1String("DORVANTIX")),
          QStringLiteral("the report names the instrument:\n%1").arg(text));
    check(name.endsWith(QLatin1String("_Kraus_Abgas.pdf")), QStringLiteral("the PDF carries the typed name: %1").arg(name));
    check(text.contains(QStringLiteral("Bäckerei Kraus")) && text.contains(QLatin1String("Brenner gereinigt")),
          QStringLiteral("the typed customer and comment are in the report:\n%1").arg(text));
    QString pages;
    check(run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), pdf,
                                           output.filePath(QStringLiteral("pdf_report"))},
              &pages),
          QStringLiteral("pdftoppm draws the pages"));
    check(!output.entryList({QStringLiteral("pdf_report*.png")}, QDir::Files).isEmpty(),
          QStringLiteral("the report's pages are saved as PNG"));
    QFile::copy(pdf, output.filePath(QStringLiteral("pdf_report.pdf")));

    // Without the generic template: the message names it, nothing is opened
    // and no new PDF appears.
    const QString generic = Tamvorin::FileHelper::templatesPath() + QStringLiteral("/TamvorinGenericReport.xml");
    const QByteArray templateBytes = Tamvorin::FileHelper::readFile(generic);
    check(QFile::remove(generic), QStringLiteral("the generic template is taken away"));
    QTest::qWait(1100); // a new time stamp for the next name
    // The export's short message stands over the footer until it fades; a press on it only dismisses it.
    waitFor([&]() { return visibleItems(root, QStringLiteral("toastText")).isEmpty(); }, 6000);
    click(window, shareButton);
    const bool told = waitFor([&]() { return showsText(root, QStringLiteral("TamvorinGenericReport.xml")); }, 10000);
    check(told, QStringLiteral("the window shows why there is no report: %1")
                    .arg(controller->property("exportErrorText").toString()));
    check(viewer.opened.size() == 1, QStringLiteral("nothing more is opened"));
    check(pdfsIn(reports) == made, QStringLiteral("no new PDF: %1").arg(pdfsIn(reports).join(QStringLiteral(", "))));
    QTest::qWait(500);
    grab(window, output.filePath(QStringLiteral("pdf_2_missing_template.png")));

    // The program's templates as they were.
    QFile restored(generic);
    if (restored.open(QIODevice::WriteOnly))
        restored.write(templateBytes);
    restored.close();
    devices->device()->disconnectDevice();
    QTest::qWait(1000);
    check(TamvorinTest::programWarnings == 0, QStringLiteral("no warnings (%1)").arg(TamvorinTest::programWarnings));
    return TamvorinTest::showcaseFailures > 0 ? 1 : 0;
}

