// The road of a technician with the QR code an analyser shows, in the
// program's library root view on a virtual display. The camera is a stand-in
// whose frames are pictures of QR codes made with zxing-cpp's writer and
// pushed into the scanner item's video sink, as a camera would deliver them.
//
//   tamvorin_qrcode_screenshots <output folder>
//
// Opens the QR-code applet (scanner page, camera on), shows it a recorded
// "DATA1" reply: the data page follows with the values, a code handed over
// meanwhile is ignored, the second read comes; shares the report (pdftotext:
// the values). Then a limit-switch test ("LSP 04"): the form with its rows;
// the chain answered "Yes" brings the chain's dimensions, "No" takes them
// away; the report carries the form's title and rows. A code of another
// device removes the form. Last a service code: the service dialog with the
// device data; its Share makes the service request (pdftotext: the data lines).
//
// Writes qrcode_scanner.png, qrcode_data.png, qrcode_form.png and
// qrcode_service.png. Exits non-zero when a check fails or the QML engine warns.

#include "app/Startup.h"
#include "app/TamvorinLinkController.h"
#include "app/TamvorinLinkViewQml.h"

#include "applets/measurement/qrcode/CustomInputValue.h"
#include "applets/measurement/qrcode/QrCodeAppletController.h"

#include "libraries/TamvorinUi/media/BarcodeScanner.h"

#include "core/device/DeviceData.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QVideoSink>

#include <cstdio>

#include "tests/support/ProgramWindowDriver.h"
#include "tests/support/media/QrTestCodes.h"
#include "tests/support/ViewerStandIn.h"

namespace {

using TamvorinTest::check;
using TamvorinTest::click;
using TamvorinTest::findObject;
using TamvorinTest::visibleItems;
using TamvorinTest::waitFor;
using TamvorinUi::QrCodeAppletController;

// Prints the reason and gives the exit code, so that main can return it directly. It serves the
// set-up steps, without which nothing after them could run; a failed check only counts and lets
// the run go on.
int fail(const char *what)
{
    std::fprintf(stderr, "qrcode screenshots: %s\n", what);
    return 1;
}

// A recorded "DATA1" reply of a flue-gas analyser (the first lines).
QString recordedReply(const QString &deviceType = QStringLiteral("DORVANTIX R2X"))
{
    return QStringList{ QStringLiteral("240;Quelvaris GmbH"), QStringLiteral("241;") + deviceType,
                        QStringLiteral("248;06-46-00003"), QStringLiteral("242;2.00.8-5"),
                        QStringLiteral("4;0000000000000000"), QStringLiteral("1;05.03.24"),
                        QStringLiteral("2;10:15:30"), QStringLiteral("115;10"), QStringLiteral("26;3.9"),
                        QStringLiteral("27;35"), QStringLiteral("36;12.8"), QStringLiteral("7;21.4"),
                        QStringLiteral("5;187.3") }
        .join(QStringLiteral("\r\n"));
}

// Has the same line format as the analyser's reply, but with "LSP 04" as its device type, for
// which the applet is expected to show the limit-switch form.
QString limitSwitchReply()
{
    return QStringList{ QStringLiteral("240;Quelvaris GmbH"), QStringLiteral("241;LSP 04"),
                        QStringLiteral("248;07-12-00042"), QStringLiteral("242;1.04"),
                        QStringLiteral("4;0000000000000000"), QStringLiteral("1;05.03.24"),
                        QStringLiteral("2;11:20:00"), QStringLiteral("256;Tank farm North"),
                        QStringLiteral("257;Tank 3"), QStringLiteral("296;12"), QStringLiteral("297;45") }
        .join(QStringLiteral("\r\n"));
}

// Five lines, of which the first two are the heading. The service dialog is expected to show
// exactly the other three, from "SN" to "ERR".
const QString ServiceCode = QStringLiteral("Quelvaris GmbH\nService QR-Code\nSN 06-46-00003\nFW 2.00.8-5\nERR 0x41");

// A camera that is on from the start: the scanner decodes what is pushed.
class StandInCamera : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)
public:
    using QObject::QObject;
    bool isActive() const { return m_active; }
    void setActive(bool active)
    {
        // Setting the value it already has sends no signal, so bindings on the property are not
        // run again without a change.
        if (m_active == active)
            return;
        // The member changes before the signal goes out, so a handler that reads the property back
        // gets the new state.
        m_active = active;
        emit activeChanged();
    }
    Q_INVOKABLE void start() { setActive(true); }
    Q_INVOKABLE void stop() { setActive(false); }
signals:
    void activeChanged();

private:
    bool m_active = false;
};

// Runs pdftotext on the file and takes its standard output, which the last argument "-" selects.
// The text is overwritten in any case and is empty when the tool does not start. True needs three
// things: the process finished within a minute, it did not crash, and its exit code was 0, which
// means something only after a normal exit.
bool pdfText(const QString &pdf, QString *text)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), pdf, QStringLiteral("-") });
    const bool finished = process.waitForFinished(60000);
    *text = QString::fromUtf8(process.readAllStandardOutput());
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// A folder that does not exist gives an empty list. This matters at the beginning, when the report
// folder has just been removed.
QStringList pdfsIn(const QString &folder)
{
    return QDir(folder).entryList({ QStringLiteral("*.pdf") }, QDir::Files, QDir::Name);
}

// Keeps the order in which the data delivers its rows; the checks on the last row of the
// limit-switch test depend on it.
QStringList rowNames(const QrCodeAppletController *controller)
{
    QStringList names;
    for (const Tamvorin::MeasurementEntity &entity : controller->dataProvider()->currentData())
        names << entity.description.name;
    return names;
}

} // namespace

int main(int argc, char *argv[])
{
    // Installed before the application object is made, so that warnings raised during its
    // construction count as well.
    qInstallMessageHandler(TamvorinTest::countProgramWarnings);
    QApplication application(argc, argv);
    // Qt derives its standard folders and default settings from the application's names, so they
    // are set before other code asks for either.
    TamvorinApplication::setApplicationIdentity();
    QDir output;
    if (!TamvorinTest::makeScreenshotFolder(application, "qrcode screenshots", &output))
        return 1;
    TamvorinTest::settleAsReturningUser();
    TamvorinTest::ViewerStandIn viewer;
    // The factory has to be in place before the view is built, as scanners ask for their camera
    // when they are made. Each scanner gets a camera of its own with the scanner as parent, so Qt
    // deletes it together with the scanner when the page is left.
    TamvorinUi::BarcodeScanner::setCameraFactory([](TamvorinUi::BarcodeScanner *scanner) {
        auto *camera = new StandInCamera(scanner);
        camera->start();
        return camera;
    });

    using View = TamvorinApplication::TamvorinLinkViewQml;
    View view(&application, View::LibraryRootUrl);
    auto *window = TamvorinTest::showRootWindow(view, QSize(1400, 900));
    if (!window)
        return fail("the root view is no window");
    if (!waitFor([window]() { return window->isExposed(); }, 10000))
        return fail("the window was not shown");
    const QString reports = view.controller()->getApplicationPdfPath();
    // Reports of an earlier run are removed, since the run recognises new reports by comparing the
    // folder's contents before and after each share.
    QDir(reports).removeRecursively();

    auto *controller = qobject_cast<QrCodeAppletController *>(
        TamvorinTest::appletController(view.rootObject(), "measurementApplets", "qrCodeAppletLoader"));
    if (!controller)
        return fail("the library root view lists no QR-code applet");
    const int index = TamvorinTest::appletIndex(view.rootObject(), "measurementApplets", "qrCodeAppletLoader");
    QQuickItem *appletItem = nullptr;
    if (!TamvorinTest::openApplet(window, "activateApplicationPage", index, "qrCodeApplet", &appletItem))
        return fail("the QR-code applet did not open");
    QObject *applet = appletItem;
    QQuickItem *root = window->contentItem();

    auto pageIndex = [&]() { return applet->property("currentAppletPageIndex").toInt(); };
    // The scanner is looked up at each call and not kept: the scanner page loads a new one each
    // time it is opened, and a stored pointer would be left dangling. Null means that the item is
    // not loaded at the moment.
    auto scanner = [&]() -> QObject * {
        QObject *item = applet->property("scannerItem").value<QObject *>();
        return item ? item->property("scanner").value<QObject *>() : nullptr;
    };
    // Shows the code to the camera until the scanner item has taken it (its
    // gate lets one text a second through; a frame read while it is closed
    // is dropped, so the code is shown again).
    auto showCode = [&](const QString &text) {
        // Up to 30 tries: each takes at most 3 seconds while the code is shown, or 300 ms while
        // there is no scanner yet, so a code that is not read gives up after about 90 seconds.
        for (int attempt = 0; attempt < 30; ++attempt) {
            QObject *item = applet->property("scannerItem").value<QObject *>();
            QObject *reader = scanner();
            auto *sink = reader ? reader->property("videoSink").value<QVideoSink *>() : nullptr;
            if (!item || !sink) {
                TamvorinTest::runFor(300);
                continue;
            }
            // The counter is read before the frame is pushed. A rise shows that a new code was
            // taken even if its text equals the last one, and the comparison of the text shows
            // that it was this code.
            const int before = item->property("detectedTags").toInt();
            sink->setVideoFrame(TamvorinTest::videoFrameFromImage(
                TamvorinTest::frameWithCode(text, QSize(1280, 720), 0.5, 0.5, 340)));
            if (waitFor([&]() {
                    return item->property("detectedTags").toInt() > before
                        && item->property("lastTag").toString() == text;
                }, 3000))
                return true;
        }
        return false;
    };
    // Shares from the share page and appends the paths of the new PDF files to the list, so a
    // caller that uses the list again must clear it first. New files are found by name, as those
    // missing from the listing taken before the click.
    auto shareReport = [&](QStringList *made) {
        QObject *sharePage = findObject(applet, "qrCodeSharePage");
        // With the dialog for the file name switched off, the Share button makes the report
        // without waiting for an answer.
        if (sharePage)
            sharePage->setProperty("showUserDefinedPdfNameDialog", false);
        QMetaObject::invokeMethod(applet, "setCurrentAppletPageIndex", Q_ARG(QVariant, 2), Q_ARG(QVariant, 0));
        QQuickItem *button = nullptr;
        // The button is looked up until it is visible and enabled and the page index is 2.
        waitFor([&]() {
            button = visibleItems(root, QStringLiteral("shareButton")).value(0);
            return button && button->isEnabled() && pageIndex() == 2;
        }, 10000);
        const QStringList before = pdfsIn(reports);
        // Leaves the page time to come to rest, because the click goes to the button's place in
        // the window.
        QTest::qWait(600);
        click(window, button);
        waitFor([&]() { return pdfsIn(reports).size() > before.size(); }, 20000);
        for (const QString &name : pdfsIn(reports))
            if (!before.contains(name))
                *made << QDir(reports).filePath(name);
    };

    // The scanner page: camera on, the overlay over the picture.
    check(waitFor([&]() { return scanner() && scanner()->property("scanning").toBool(); }, 10000),
          QStringLiteral("the scanner page loads the scanner item with the camera on"));
    {
        // This code lies near a corner and holds a plain web address, so that the screenshot shows
        // a camera picture. No check waits for it to be read.
        QObject *reader = scanner();
        auto *sink = reader ? reader->property("videoSink").value<QVideoSink *>() : nullptr;
        if (sink)
            sink->setVideoFrame(TamvorinTest::videoFrameFromImage(
                TamvorinTest::frameWithCode(QStringLiteral("https://example.com"), QSize(1280, 720), 0.15, 0.2, 200)));
    }
    QTest::qWait(800);
    TamvorinTest::shoot(window, output, QStringLiteral("qrcode_scanner.png"));

    // A recorded reply: the data page with its values, then the second read.
    QSignalSpy passes(controller->dataProvider(), &Tamvorin::DataProvider::currentDataChanged);
    const QString reply = recordedReply();
    check(showCode(reply), QStringLiteral("the scanner reads the recorded reply"));
    check(controller->qrCodeData() == reply, QStringLiteral("the controller takes the reply as it was read"));
    // Handed over while a code is being taken (the latch is on from the
    // read, or from this call of the same text): ignored.
    QMetaObject::invokeMethod(applet, "qrCodeFound", Q_ARG(QVariant, reply), Q_ARG(QVariant, QStringLiteral("UTF-8")));
    // This text differs from the reply in its device type, so the comparison below would show it
    // if a second code had been taken.
    QMetaObject::invokeMethod(applet, "qrCodeFound", Q_ARG(QVariant, recordedReply(QStringLiteral("KS 250"))),
                              Q_ARG(QVariant, QStringLiteral("UTF-8")));
    check(controller->qrCodeData() == reply, QStringLiteral("a code handed over meanwhile is ignored"));
    // The count is taken before the wait for the data page, because the second read may already
    // arrive during that wait and would then be missed.
    const int firstPasses = int(passes.count());
    check(waitFor([&]() { return pageIndex() == 1; }, 5000), QStringLiteral("the data page follows the code"));
    check(waitFor([&]() { return passes.count() > firstPasses; }, 5000), QStringLiteral("the second read comes"));
    check(controller->deviceData()->deviceType().startsWith(QLatin1String("DORVANTIX")),
          QStringLiteral("the device type is the recorded one: %1").arg(controller->deviceData()->deviceType()));
    check(rowNames(controller).contains(QStringLiteral("O2")) && rowNames(controller).contains(QStringLiteral("CO")),
          QStringLiteral("the values reach the data view: %1").arg(rowNames(controller).join(QStringLiteral(", "))));
    // The form object exists for every device; whether it applies is seen from its visibility and
    // not from its presence.
    check(!findObject(applet, "qrCodeLspForm")->property("visible").toBool(),
          QStringLiteral("no limit-switch form for a flue-gas analyser"));
    QTest::qWait(1200);
    TamvorinTest::shoot(window, output, QStringLiteral("qrcode_data.png"));

    QStringList made;
    shareReport(&made);
    QString text;
    // The file is opened only if exactly one was made; otherwise the text stays empty and the
    // check on the values fails too.
    check(made.size() == 1 && pdfText(made.value(0), &text), QStringLiteral("the report is a PDF: %1").arg(made.join(QStringLiteral(", "))));
    check(text.contains(QStringLiteral("187.3")) && text.contains(QStringLiteral("3.9"))
              && text.contains(QStringLiteral("06-46-00003")),
          QStringLiteral("the report holds the values and the serial number"));

    // Back to the scanner: the limit-switch test.
    QMetaObject::invokeMethod(applet, "setCurrentAppletPageIndex", Q_ARG(QVariant, 0), Q_ARG(QVariant, 0));
    check(waitFor([&]() { return pageIndex() == 0 && scanner() && scanner()->property("scanning").toBool(); }, 10000),
          QStringLiteral("the scanner page loads the scanner again"));
    TamvorinTest::runFor(1200); // the item's gate is a new one
    check(showCode(limitSwitchReply()), QStringLiteral("the scanner reads the limit-switch code"));
    check(waitFor([&]() { return pageIndex() == 1; }, 5000), QStringLiteral("the data page follows"));
    QObject *form = findObject(applet, "qrCodeLspForm");
    // All six rows exist from the start, even those that depend on the chain. What the data view
    // shows of them is a separate matter, tested next: there the list ends at the chain until it
    // is answered.
    check(controller->isCustomInputVisible() && form->property("visible").toBool()
              && controller->customInputValues().size() == 6,
          QStringLiteral("the form shows with its six rows"));
    // The form's rows join the data with the second read.
    check(waitFor([&]() { return rowNames(controller).endsWith(QStringLiteral("Limit switch chain")); }, 5000)
              && !rowNames(controller).contains(QStringLiteral("Setting dimension E")),
          QStringLiteral("the unanswered chain ends the data: %1").arg(rowNames(controller).join(QStringLiteral(", "))));
    // The technician fills the form: its fields hand every change to the controller.
    check(TamvorinTest::waitUntilSteady(qobject_cast<QQuickItem *>(form), 5000), QStringLiteral("the form stands still"));
    // Sets the text of a form field found by its object name, without the keyboard. A missing
    // field is reported as a failed check and skipped, so the other fields are still filled.
    auto field = [&](const char *name, const QString &text) {
        QObject *item = findObject(form, name);
        check(item != nullptr, QStringLiteral("the form has the field %1").arg(QLatin1String(name)));
        if (item)
            item->setProperty("text", text);
    };
    // Manufacturer and type share the first row, joined by a space: "ODALIS" and "LSK 31" must
    // arrive there as "ODALIS LSK 31".
    field("manufacturerField", QStringLiteral("ODALIS"));
    field("typeField", QStringLiteral("LSK 31"));
    field("dimensionXField", QStringLiteral("250"));
    field("dimensionYField", QStringLiteral("310"));
    QQuickItem *yes = visibleItems(root, QStringLiteral("chainYesButton")).value(0);
    check(yes != nullptr, QStringLiteral("the chain's Yes button is shown"));
    if (yes)
        click(window, yes);
    // Row 3 holds the answer about the chain.
    check(waitFor([&]() { return controller->customInputValues().value(3)->value() == QLatin1String("Yes"); }, 5000),
          QStringLiteral("the chain is answered Yes"));
    // The fields of the two chain dimensions appear only after Yes, so they are awaited before
    // they are filled. The result needs no check here, as a missing field is reported when it is
    // set.
    waitFor([&]() { return !visibleItems(root, QStringLiteral("dimensionEField")).isEmpty(); }, 5000);
    field("dimensionEField", QStringLiteral("120"));
    field("dimensionYeField", QStringLiteral("180"));
    check(controller->customInputValues().value(0)->value() == QLatin1String("ODALIS LSK 31")
              && controller->customInputValues().value(1)->value() == QLatin1String("250"),
          QStringLiteral("the form's fields reach the rows"));
    // The dimensions stand after the chain row, with Ye as the last one. The data therefore ends
    // with another row than before the answer.
    check(rowNames(controller).endsWith(QStringLiteral("Control dimension Ye"))
              && rowNames(controller).contains(QStringLiteral("Setting dimension E")),
          QStringLiteral("an answered chain brings its dimensions"));
    QTest::qWait(1200);
    TamvorinTest::shoot(window, output, QStringLiteral("qrcode_form.png"));

    // The list still holds the first report; without clearing it, the check for exactly one new
    // file would fail.
    made.clear();
    shareReport(&made);
    check(made.size() == 1 && pdfText(made.value(0), &text), QStringLiteral("the form's report is a PDF"));
    check(text.contains(QStringLiteral("Functional test of limit switch")) && text.contains(QStringLiteral("ODALIS LSK 31"))
              && text.contains(QStringLiteral("Control dimension Ye")) && text.contains(QStringLiteral("180")),
          QStringLiteral("the report carries the form's title and rows:\n%1").arg(text));

    // Sharing left the share page in front, while the form is on the data page. It has to stand
    // still again before the No button is clicked at its place.
    QMetaObject::invokeMethod(applet, "setCurrentAppletPageIndex", Q_ARG(QVariant, 1), Q_ARG(QVariant, 0));
    waitFor([&]() { return pageIndex() == 1; }, 5000);
    TamvorinTest::waitUntilSteady(qobject_cast<QQuickItem *>(form), 5000);
    QQuickItem *no = visibleItems(root, QStringLiteral("chainNoButton")).value(0);
    if (no)
        click(window, no);
    // Both dimensions come after the chain row, so the chain being last again means that both are
    // gone.
    check(waitFor([&]() { return rowNames(controller).endsWith(QStringLiteral("Limit switch chain")); }, 5000),
          QStringLiteral("the chain answered No takes its dimensions away"));

    // A code of another device removes the form.
    QMetaObject::invokeMethod(applet, "setCurrentAppletPageIndex", Q_ARG(QVariant, 0), Q_ARG(QVariant, 0));
    check(waitFor([&]() { return pageIndex() == 0 && scanner() && scanner()->property("scanning").toBool(); }, 10000),
          QStringLiteral("the scanner page loads the scanner a third time"));
    TamvorinTest::runFor(1200);
    check(showCode(recordedReply(QStringLiteral("KS 250"))), QStringLiteral("the scanner reads another device's code"));
    // The form must be gone in all three places: the controller's flag, its list of rows and the
    // visible item.
    check(waitFor([&]() { return pageIndex() == 1; }, 5000)
              && !controller->isCustomInputVisible() && controller->customInputValues().isEmpty()
              && !form->property("visible").toBool(),
          QStringLiteral("another device's code removes the form"));

    // A service code: the service dialog with the device data, shared.
    QMetaObject::invokeMethod(applet, "setCurrentAppletPageIndex", Q_ARG(QVariant, 0), Q_ARG(QVariant, 0));
    check(waitFor([&]() { return pageIndex() == 0 && scanner() && scanner()->property("scanning").toBool(); }, 10000),
          QStringLiteral("the scanner page loads the scanner for the service code"));
    TamvorinTest::runFor(1200);
    check(showCode(ServiceCode), QStringLiteral("the scanner reads the service code"));
    QObject *dialog = findObject(applet, "qrCodeServiceDialog");
    check(waitFor([&]() { return dialog && dialog->property("opened").toBool(); }, 5000),
          QStringLiteral("the service code opens the service dialog"));
    QObject *servicePage = findObject(applet, "qrCodeServiceSharePage");
    // Compared as a whole, so a heading line left in or a data line lost would both fail.
    check(servicePage && servicePage->property("serviceDataText").toString()
                             == QLatin1String("SN 06-46-00003\nFW 2.00.8-5\nERR 0x41"),
          QStringLiteral("the dialog holds the device data lines"));
    // If the field is missing nothing is entered, and the search for this sentence in the finished
    // PDF fails later.
    QObject *reason = findObject(servicePage, "serviceReasonArea");
    if (reason)
        reason->setProperty("text", QStringLiteral("Display stays dark"));
    QTest::qWait(1000);
    TamvorinTest::shoot(window, output, QStringLiteral("qrcode_service.png"));
    // The folder is listed here directly because this share starts from the dialog's own button
    // and not from the share page that the report helper opens.
    const QStringList before = pdfsIn(reports);
    QQuickItem *share = visibleItems(root, QStringLiteral("qrCodeServiceShareButton")).value(0);
    check(share != nullptr, QStringLiteral("the dialog has its Share button"));
    if (share)
        click(window, share);
    check(waitFor([&]() { return pdfsIn(reports).size() > before.size(); }, 20000),
          QStringLiteral("Share makes the service request"));
    QString servicePdf;
    // Without a new file the path stays empty and reading the PDF fails, which the next check
    // reports.
    for (const QString &name : pdfsIn(reports))
        if (!before.contains(name))
            servicePdf = QDir(reports).filePath(name);
    check(pdfText(servicePdf, &text) && text.contains(QStringLiteral("SN 06-46-00003"))
              && text.contains(QStringLiteral("ERR 0x41")) && text.contains(QStringLiteral("Display stays dark")),
          QStringLiteral("the service request holds the device data and the reason: %1").arg(servicePdf));
    // Two things must happen after the share: the dialog disappears and the applet's mark for a
    // found code is cleared. While that mark is set, further codes are ignored.
    check(waitFor([&]() { return !dialog->property("visible").toBool() && !applet->property("tagFound").toBool(); },
                  5000),
          QStringLiteral("the dialog closes and the scanner takes codes again"));
    // Events still waiting are handled first, so that warnings they raise are part of the count
    // read next.
    TamvorinTest::runFor(500);

    const int failures = TamvorinTest::showcaseFailures;
    std::fprintf(stderr, "qrcode screenshots: %d failed checks, %d warnings\n", failures,
                 TamvorinTest::programWarnings);
    // Both counts must be zero: a run whose checks all hold still fails if a single warning was
    // raised.
    return failures == 0 && TamvorinTest::programWarnings == 0 ? 0 : 1;
}

#include "qrcode_screenshots.moc"
