// A technician's first hour with the program, in its real window on a
// virtual display, on the Demo transport: each step checks what used to go
// wrong and saves a screenshot of it (the drawer at start, the transport
// choice, the search's hints and failures, the device information, the
// start page, the live-data applet's graph rows, axis choice, charts and
// exports, the leave and quit questions, keyboard focus and tool tips), and
// the three roads that used to crash (resizing with the applet open, the
// graph settings dialog, cancelling a data-field edit) are run again and
// again.
//
//   tamvorin_program_tour <output folder> [--prefix de_] [--check-german <TamvorinProject.de.ts>]
//
// With --check-german (and a German locale) every text shown on the pages
// is compared with the program's English texts: a text that the German
// catalogue translates must not show in English.
// Exits non-zero when a check fails or the QML engine warns.

#include "QuickWindowDriver.h"
#include "SoakItems.h"
#include "ViewerStandIn.h"

#include "app/Startup.h"
#include "app/TamvorinLinkController.h"
#include "app/TamvorinLinkViewQml.h"
#include "libraries/TamvorinUi/controller/FolderShareService.h"
#include "libraries/TamvorinUi/controller/SavePathAsker.h"

#include "core/device/Device.h"
#include "core/device/DeviceProvider.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QQmlListReference>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTest>
#include <QThread>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace TamvorinSoak;

namespace {

// Number of failed checks, raised by check() and once more by main() when warnings were recorded.
// The exit code depends on whether it is zero.
int failures = 0;
// Messages that recordMessages() counted, from before the application object exists until the view
// is gone; main() prints them once more at the end.
QStringList warnings;

void recordMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QByteArray category = context.category ? QByteArray(context.category) : QByteArray();
    // These messages come from the machine the tour runs on, such as its Bluetooth service, its
    // display platform or its network, and say nothing about the pages. They are printed but do
    // not fail the run.
    const bool environment = category.startsWith("qt.bluetooth") || category.startsWith("qt.qpa")
            || message.contains(QLatin1String("Bluez")) || message.startsWith(QLatin1String("Update check failed:"));
    // Warnings, critical and fatal messages count; debug and info do not. A warning in a "qt.qpa"
    // category, for example, is printed without the "WARNING: " mark and leaves the list as it is.
    const bool counted = type != QtDebugMsg && type != QtInfoMsg && !environment;
    if (counted)
        warnings.append(message);
    // This handler replaces Qt's own output, so a message not printed here would be lost.
    std::fprintf(stderr, "%s%s [%s]\n", counted ? "WARNING: " : "", qPrintable(message), category.constData());
}

// Notes the result and goes on. A failed check does not end a step, so a step whose later lines
// depend on the result has to return by itself.
void check(bool ok, const QString &what)
{
    std::fprintf(stderr, "%s: %s\n", ok ? "ok" : "FAILED", qPrintable(what));
    if (!ok)
        ++failures;
}

// The condition is never true, so waitFor() runs for its full time. A plain pause thus goes
// through the same waiting routine as a wait for a condition.
void settle(int ms)
{
    waitFor([]() { return false; }, ms);
}

// English texts that the German catalogue translates differently in every
// context ("Export" stays "Export" on the share page: no text to find).
QSet<QString> englishTextsOf(const QString &catalogue)
{
    // Stays empty when the catalogue cannot be read, and germanTextsOnly() makes no comparison
    // with an empty set.
    QSet<QString> texts;
    // The same source text can occur in several contexts of the catalogue. One context that leaves
    // it unchanged is enough to put it here, and the subtraction at the end takes it out again,
    // whichever context came first.
    QSet<QString> kept;
    QFile file(catalogue);
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    QXmlStreamReader xml(&file);
    QString source;
    // In a catalogue message the source element stands before its translation, so the variable
    // source still holds the matching text when the translation is reached.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // Translations with plural forms contain child elements. The default mode of
            // readElementText() would raise an error on them, and the loop would end there.
            const QString translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            // Short symbols ("OK", "CO2", "%1") read the same in both languages.
            if (translation == source)
                kept.insert(source);
            else if (!translation.isEmpty() && source.size() > 3 && !source.contains(QLatin1Char('%')))
                texts.insert(source);
        }
    }
    return texts - kept;
}

// Plays the user with mouse and keys and reads the outcome from QML properties. It keeps a
// reference to the view and bare pointers to the window and the viewer, all owned by main(), which
// must outlive it. An empty set of English texts switches the language check off; without a viewer
// the check of the PDF hand-over fails.
class Tour
{
public:
    Tour(TamvorinApplication::TamvorinLinkViewQml &view, QQuickWindow *window, const QDir &output,
         const QString &prefix, const QSet<QString> &englishTexts, TamvorinTest::ViewerStandIn *viewer)
        : m_view(view), m_window(window), m_output(output), m_prefix(prefix), m_englishTexts(englishTexts),
          m_viewer(viewer)
    {
    }

    void run();

private:
    // Popups are searched from here as well: Qt Quick Controls shows their items in an overlay
    // below the window's content item.
    QQuickItem *root() const { return m_window->contentItem(); }
    QQuickItem *find(const QString &name, const std::function<bool(QQuickItem *)> &accept = {}) const;
    QObject *currentApplet() const { return m_window->property("currentApplet").value<QObject *>(); }
    // Null when no applet is shown or the shown one has no controller. The pointer is good for the
    // applet that is open now; after leaving and reopening an applet it has to be fetched again,
    // as liveDataApplet() does.
    QObject *controllerOfApplet() const
    {
        QObject *applet = currentApplet();
        return applet ? applet->property("appletController").value<QObject *>() : nullptr;
    }
    // Asks for the controller too, so that a caller may use controllerOfApplet() directly behind
    // this test in the same expression.
    bool liveDataShown() const
    {
        QObject *applet = currentApplet();
        return applet && applet->objectName() == QLatin1String("skarvethApplet") && applet->property("visible").toBool()
               && controllerOfApplet();
    }
    QQuickItem *dialogNamed(const QString &name) const;
    void click(QQuickItem *item);
    void hover(QQuickItem *item);
    void shot(const QString &name);
    void germanTextsOnly(const QString &where);
    bool connectAnalyser();
    bool showApplet(const char *function, const QVariant &index = QVariant());
    void answer(const QString &dialogName, bool accept);
    void page(int index);

    void drawerAtStart();
    void transportChoice();
    void deviceInformationAndStartPage();
    void liveDataApplet();
    void keyboardAndToolTips();
    void windowHabits();
    void crashRoads();
    // What the window says of itself: why a drawer row is greyed, why the
    // axis choice is greyed while recording, which values an axis shows,
    // where a PDF report went, and the edit dialog of a data field.
    void drawerSaysWhy();
    void graphSettingsSay();
    void pdfReportIsNamed();
    void editDialogSays();
    QString toastText() const;
    bool toWorkflowState(QObject *controller, int state);
    bool toolTipShown() const;
    void dismissMessage(const QString &containing);

    TamvorinApplication::TamvorinLinkViewQml &m_view;
    QQuickWindow *m_window;
    QDir m_output;
    QString m_prefix;
    QSet<QString> m_englishTexts;
    TamvorinTest::ViewerStandIn *m_viewer;
};

QQuickItem *Tour::find(const QString &name, const std::function<bool(QQuickItem *)> &accept) const
{
    // The optional condition picks one of several items with the same object name, for example the
    // transport box whose text is "Demo".
    return findReachable(root(), name, accept);
}

QQuickItem *Tour::dialogNamed(const QString &name) const
{
    // A popup is no item itself. What it draws is an item whose parent object is the popup, and
    // the object name set in QML belongs to the popup. So the name is compared on the parent and
    // the item is returned; answer() goes back to the parent to call accept or reject.
    for (QQuickItem *popupItem : openPopupItems(m_window)) {
        if (popupItem->parent() && popupItem->parent()->objectName() == name)
            return popupItem;
    }
    return nullptr;
}

void Tour::click(QQuickItem *item)
{
    // A missing item is passed over in silence, so steps can hand in the result of find()
    // untested; the check after the click then misses the reaction.
    if (!item)
        return;
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centreOf(item));
}

void Tour::hover(QQuickItem *item)
{
    if (!item)
        return;
    QTest::mouseMove(m_window, centreOf(item));
}

void Tour::shot(const QString &name)
{
    // Gives running transitions time to finish before the window is grabbed.
    settle(700);
    const QString path = m_output.filePath(m_prefix + name + QStringLiteral(".png"));
    // save() returns false when the file cannot be written, so an unusable output folder fails the
    // run.
    check(m_window->grabWindow().save(path), QStringLiteral("screenshot ") + path);
    // The path goes to stdout while all notes and check results go to stderr, so the list of
    // pictures can be collected on its own.
    std::printf("%s\n", qPrintable(path));
}

// In the German run: no text on the window is one of the program's English
// texts that German translates.
void Tour::germanTextsOnly(const QString &where)
{
    if (m_englishTexts.isEmpty())
        return;
    QStringList english;
    // Walks the item tree with a stack of its own. The children are added after the visibility
    // test, so a hidden or nearly transparent item takes everything below it out of the search.
    QList<QQuickItem *> stack{root()};
    while (!stack.isEmpty()) {
        QQuickItem *item = stack.takeLast();
        if (!item->isVisible() || item->opacity() <= 0.01)
            continue;
        // An item without this property gives an empty string. That is not in the set, which takes
        // in texts longer than three characters.
        const QString text = item->property("text").toString();
        if (m_englishTexts.contains(text) || m_englishTexts.contains(item->property("title").toString()))
            english << (text.isEmpty() ? item->property("title").toString() : text);
        stack.append(item->childItems());
    }
    // A text repeated in the rows of a list is reported once.
    english.removeDuplicates();
    check(english.isEmpty(), QStringLiteral("no English text on %1%2").arg(where,
          english.isEmpty() ? QString() : QStringLiteral(": ") + english.join(QStringLiteral(" | "))));
}

bool Tour::showApplet(const char *function, const QVariant &index)
{
    const QString before = currentApplet() ? currentApplet()->property("title").toString() : QString();
    // invokeMethod() looks for a function that fits the number of arguments, so a call without an
    // index has to be made without one. The default QVariant is invalid and stands for "no index";
    // QVariant(0) is valid and is passed on.
    if (index.isValid())
        QMetaObject::invokeMethod(m_window, function, Q_ARG(QVariant, index));
    else
        QMetaObject::invokeMethod(m_window, function);
    // Right after the call the applet shown before still meets the condition below, being current,
    // visible and opaque. The pause lets the change begin first.
    settle(300);
    return waitFor([&]() {
        QObject *applet = currentApplet();
        return applet && applet->property("visible").toBool() && applet->property("opacity").toDouble() > 0.99;
    }, 5000) && !before.isNull();
}

void Tour::answer(const QString &dialogName, bool accept)
{
    QQuickItem *dialog = dialogNamed(dialogName);
    // A dialog that is not open is no failure, which lets steps answer questions that may or may
    // not have been asked.
    if (!dialog)
        return;
    QMetaObject::invokeMethod(dialog->parent(), accept ? "accept" : "reject");
    // Waits until the dialog is gone, so that the next click does not meet it.
    waitFor([&]() { return !dialogNamed(dialogName); }, 3000);
}

// In the live-data applet page 0 holds the data, page 1 the graph and page 2 the share page. The
// pause is a fixed one; where it may be too short for a control, the callers add
// waitUntilSteady().
void Tour::page(int index)
{
    if (QObject *applet = currentApplet())
        QMetaObject::invokeMethod(applet, "setCurrentAppletPageIndex", Q_ARG(QVariant, QVariant(index)),
                                  Q_ARG(QVariant, QVariant(0)));
    settle(800);
}

bool Tour::connectAnalyser()
{
    Tamvorin::DeviceProvider *devices = m_view.controller()->deviceProvider();
    // The provider is asked for its device at each poll, because that pointer changes when a
    // connection is made. Comparing the serial number keeps another instrument from being taken
    // for the wanted one.
    const auto connected = [devices]() {
        return devices->device() && devices->device()->isConnected()
               && devices->device()->serialNumber() == QLatin1String("06-46-00003");
    };
    if (connected())
        return true;
    const auto analyser = [this]() {
        return find(QStringLiteral("deviceButton"),
                    [](QQuickItem *b) { return b->property("text").toString().contains(QLatin1String("06-46-00003")); });
    };
    // Each round searches if the instrument is not listed yet, waits for its button, lets the list
    // settle and clicks. If the button is missing the click does nothing and the next round
    // searches again. Three rounds without success take at most about 95 s (three times 15 + 1.5 +
    // 15).
    for (int attempt = 0; attempt < 3 && !connected(); ++attempt) {
        if (!analyser())
            click(find(QStringLiteral("searchButton")));
        waitFor([&]() { return analyser() != nullptr; }, 15000);
        settle(1500);
        click(analyser());
        waitFor(connected, 15000);
    }
    return connected();
}

// --- the steps ---------------------------------------------------------------------------

void Tour::drawerAtStart()
{
    // A fresh profile: disclaimer and privacy policy first.
    waitFor([this]() { return dialogNamed(QStringLiteral("aboutDialog")) != nullptr; }, 10000);
    shot(QStringLiteral("tour_01_disclaimer"));
    germanTextsOnly(QStringLiteral("the disclaimer"));
    // answer() skips a dialog that is not open, so three passes over both names accept the two
    // dialogs in whichever order they come up.
    for (int i = 0; i < 3; ++i) {
        answer(QStringLiteral("privacyDialog"), true);
        answer(QStringLiteral("aboutDialog"), true);
    }
    QObject *drawer = m_window->property("applicationDrawer").value<QObject *>();
    // The position runs from 0 (closed) to 1 (fully out), while "opened" is false during the slide
    // as well. Only both together show that the drawer is shut and not on its way.
    check(drawer && !drawer->property("opened").toBool() && drawer->property("position").toDouble() < 0.01,
          QStringLiteral("on a 960 px window the drawer does not cover the page at start"));
    waitFor([this]() { return find(QStringLiteral("searchButton")) != nullptr; }, 10000);
    shot(QStringLiteral("tour_02_start_960"));

    click(find(QStringLiteral("applicationDrawerButton")));
    waitFor([drawer]() { return drawer->property("position").toDouble() > 0.99; }, 3000);
    waitFor([drawer]() { return drawer->property("opened").toBool(); }, 3000);
    settle(300);
    QQuickItem *connections = find(QStringLiteral("drawerStartEntry1"));
    check(connections && connections->property("highlighted").toBool(),
          QStringLiteral("the drawer highlights the page shown at start (Connections): %1")
                  .arg(connections ? connections->property("highlighted").toString() : QStringLiteral("no entry")));
    shot(QStringLiteral("tour_03_drawer_highlight"));
    germanTextsOnly(QStringLiteral("the drawer"));
    // A click beside the drawer closes it where it covers the page.
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, QPoint(m_window->width() - 60, m_window->height() / 2));
    check(waitFor([drawer]() { return drawer->property("position").toDouble() < 0.01; }, 3000),
          QStringLiteral("a click beside the covering drawer closes it"));
    shot(QStringLiteral("tour_04_drawer_closed_by_click"));

    // A choice in the covering drawer closes it; opened again, the chosen
    // row carries no ripple of the click and is the highlighted one.
    click(find(QStringLiteral("applicationDrawerButton")));
    waitFor([drawer]() { return drawer->property("opened").toBool(); }, 3000);
    settle(300);
    click(find(QStringLiteral("drawerStartEntry2")));
    waitFor([drawer]() { return drawer->property("position").toDouble() < 0.01; }, 3000);
    settle(800);
    // After a click the pointer stays on the row, which would then rightly count as hovered. It is
    // moved off before the row is judged.
    QTest::mouseMove(m_window, QPoint(m_window->width() - 40, m_window->height() - 40));
    click(find(QStringLiteral("applicationDrawerButton")));
    waitFor([drawer]() { return drawer->property("opened").toBool(); }, 3000);
    settle(500);
    QQuickItem *applets = find(QStringLiteral("drawerStartEntry2"));
    check(applets && !applets->property("hovered").toBool() && !applets->property("down").toBool()
              && applets->property("highlighted").toBool(),
          QStringLiteral("the chosen drawer row keeps no ripple and is highlighted"));
    // The button's click answered its tool tip: the tip does not cover the
    // drawer it opened, nor stay once the button closed it again.
    settle(400);
    check(!toolTipShown(), QStringLiteral("no tool tip of the list button over the drawer it opened"));
    shot(QStringLiteral("tour_04b_drawer_after_choice"));
    // The same button opens and closes the drawer, so this second click shuts it.
    click(find(QStringLiteral("applicationDrawerButton")));
    waitFor([drawer]() { return drawer->property("position").toDouble() < 0.01; }, 3000);
    settle(900);
    check(!toolTipShown(), QStringLiteral("no tool tip left after the list button closed the drawer"));
    shot(QStringLiteral("tour_04c_drawer_closed_by_its_button"));
    // The choice of the second drawer row led to another page; transportChoice() starts on the
    // Connections page.
    showApplet("activateConnectionPage");
}

void Tour::transportChoice()
{
    m_window->resize(1400, 900);
    settle(800);
    // The box is looked up again after each change instead of being kept, since the list may have
    // built a new item for it in the meantime.
    const auto demoBox = [this]() {
        return find(QStringLiteral("connectionCheckBox"),
                    [](QQuickItem *b) { return b->property("text").toString() == QLatin1String("Demo"); });
    };
    QQuickItem *demo = demoBox();
    check(demo != nullptr, QStringLiteral("the Connections page lists the Demo transport"));
    if (!demo)
        return;
    const bool wasChecked = demo->property("checked").toBool();
    // The corner is taken in window coordinates, which do not depend on the parents of the box.
    // The x values before and after the click must be equal; the y value is printed but not
    // judged.
    const QPointF before = demo->mapToScene(QPointF(0, 0));
    click(demo);
    settle(600);
    demo = demoBox();
    const QPointF after = demo ? demo->mapToScene(QPointF(0, 0)) : QPointF(-1, -1);
    // Rows above may change (the list of found instruments); the box keeps its column.
    check(demo && demo->property("checked").toBool() != wasChecked && after.x() == before.x()
              && after.x() + demo->width() <= m_window->width(),
          QStringLiteral("the unticked Demo box stays in its place on a 1400 px window (%1,%2 -> %3,%4)")
                  .arg(before.x()).arg(before.y()).arg(after.x()).arg(after.y()));
    // Without the demo transport nothing is found: the hint and the help stand centred.
    click(find(QStringLiteral("searchButton")));
    waitFor([this]() { return find(QStringLiteral("hintLabel")) != nullptr; }, 20000);
    settle(1500);
    QQuickItem *hint = find(QStringLiteral("hintLabel"));
    QQuickItem *help = find(QStringLiteral("helpRow"));
    QQuickItem *section = find(QStringLiteral("devicesSection"));
    // The three items need not share a parent, so their centres are compared in scene coordinates.
    // The tolerance of less than 2 px covers centres that fall on half a pixel, as those of items
    // with an odd width do.
    const auto centreX = [](QQuickItem *item) { return item->mapToScene(QPointF(item->width() / 2, 0)).x(); };
    check(hint && help && section && qAbs(centreX(help) - centreX(section)) < 2
              && qAbs(centreX(hint) - centreX(section)) < 2,
          QStringLiteral("\"No devices\" and \"Show help\" stand centred below the list"));
    shot(QStringLiteral("tour_05_demo_unticked_no_devices"));
    germanTextsOnly(QStringLiteral("the Connections page"));

    // A red transport icon tells why, as a tool tip.
    QQuickItem *failed = find(QStringLiteral("connectionStatusIcon"),
                              [](QQuickItem *icon) { return icon->state() == QLatin1String("error"); });
    // Whether a transport fails depends on the machine's hardware and services, so its absence is
    // written down as a note and not as a failure.
    if (failed) {
        hover(failed);
        const bool shown = waitFor([&]() {
            return !itemsOfClass(root(), "QQuickToolTip").isEmpty() || failed->property("ToolTip").isValid()
                   || [&]() {
                          for (QQuickItem *p : itemsOfClass(root(), "QQuickPopupItem"))
                              if (p->isVisible() && inherits(p->parent(), "QQuickToolTip"))
                                  return true;
                          return false;
                      }();
        }, 3000);
        check(shown, QStringLiteral("the red icon of a failed transport shows its reason"));
        shot(QStringLiteral("tour_06_transport_error_tooltip"));
        // Takes the pointer off the icon, so that its tool tip does not stay over the following
        // pictures.
        QTest::mouseMove(m_window, QPoint(5, m_window->height() - 5));
    } else {
        std::fprintf(stderr, "note: no transport failed on this machine; no tool tip to show\n");
    }

    click(find(QStringLiteral("statusLogButton")));
    check(waitFor([this]() { return dialogNamed(QStringLiteral("statusLogDialog")) != nullptr; }, 3000),
          QStringLiteral("the status log opens from the Connections page"));
    shot(QStringLiteral("tour_07_status_log"));
    answer(QStringLiteral("statusLogDialog"), true);

    // The next step connects a demo instrument and needs this transport. A click toggles the box,
    // so it is made only while the box is unticked.
    demo = demoBox();
    if (demo && !demo->property("checked").toBool())
        click(demo);
    settle(500);
    check(demoBox() && demoBox()->property("checked").toBool(), QStringLiteral("the Demo box can be ticked again"));
}

void Tour::deviceInformationAndStartPage()
{
    showApplet("activateConnectionPage");
    check(connectAnalyser(), QStringLiteral("the demo analyser connects"));
    // The start page follows the connected instrument by itself.
    waitFor([this]() { return find(QStringLiteral("appletButton0")) != nullptr; }, 10000);
    // The program moved to the start page by itself after connecting; the device information is on
    // the Connections page.
    showApplet("activateConnectionPage");
    waitFor([this]() { return find(QStringLiteral("deviceDataView")) != nullptr; }, 5000);
    settle(1500);
    QStringList groupTitles;
    if (QQuickItem *info = find(QStringLiteral("deviceDataView"))) {
        for (QQuickItem *group : itemsOfClass(info, "QQuickItem")) {
            if (group->objectName() == QLatin1String("dataViewGroup") && group->isVisible())
                groupTitles << group->property("title").toString();
        }
    }
    // The title for unknown groups is looked for in both languages, as the tour may run in German.
    // An empty list fails too, so a page that shows no group at all does not pass.
    check(!groupTitles.isEmpty() && !groupTitles.contains(QLatin1String("Unknown"))
              && !groupTitles.contains(QLatin1String("Unbekannt")),
          QStringLiteral("device information groups: %1").arg(groupTitles.join(QStringLiteral(", "))));
    shot(QStringLiteral("tour_08_device_information"));
    germanTextsOnly(QStringLiteral("the device information"));

    showApplet("activateStartPage");
    waitFor([this]() { return find(QStringLiteral("appletButton0")) != nullptr; }, 5000);
    settle(600);
    // The row of shown applet buttons, however many the program offers, stands
    // in the middle of the page.
    QQuickItem *page = find(QStringLiteral("homeAppletColumn"));
    QQuickItem *grid = find(QStringLiteral("appletButtonGrid"));
    qreal left = 0;
    qreal right = 0;
    int shown = 0;
    // Measures from the left edge of the first visible button to the right edge of the last, in
    // scene coordinates. The first button sets both edges and the others widen them: buttons from
    // 100 to 300 and from 320 to 520 give the centre 310. Hidden buttons are skipped, as they
    // would shift it.
    if (grid) {
        for (QQuickItem *button : grid->childItems()) {
            if (!button->objectName().startsWith(QLatin1String("appletButton")) || !button->isVisible())
                continue;
            const QRectF box = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
            left = shown == 0 ? box.left() : qMin(left, box.left());
            right = shown == 0 ? box.right() : qMax(right, box.right());
            ++shown;
        }
    }
    const qreal pageCentre = page ? page->mapToScene(QPointF(page->width() / 2, 0)).x() : -1;
    check(page && shown > 0 && qAbs((left + right) / 2 - pageCentre) < 2,
          QStringLiteral("the applet grid of the start page is centred (%1 buttons from %2 to %3, page centre %4)")
                  .arg(shown)
                  .arg(left)
                  .arg(right)
                  .arg(pageCentre));
    shot(QStringLiteral("tour_09_start_page"));
    germanTextsOnly(QStringLiteral("the start page"));
}

void Tour::liveDataApplet()
{
    click(find(QStringLiteral("appletButton0")));
    waitFor([this]() { return liveDataShown() && controllerOfApplet()->property("hasMeasurementData").toBool(); },
            15000);
    QObject *controller = liveDataShown() ? controllerOfApplet() : nullptr;
    check(controller != nullptr, QStringLiteral("the live-data applet opens"));
    if (!controller)
        return;
    settle(3000);
    shot(QStringLiteral("tour_10_data_page"));
    germanTextsOnly(QStringLiteral("the data page"));

    // Share page before a measurement: only what can be made is offered.
    page(2);
    // Kept for the whole method: the format box is told a row number, and this list gives the row
    // of "CSV" both here and for the export after the measurement.
    const QStringList offered = controller->property("availableExportFormatNames").toStringList();
    check(offered.contains(QLatin1String("CSV")) && offered.contains(QLatin1String("PDF")),
          QStringLiteral("formats offered: %1 (CSV and PDF among them)").arg(offered.join(QLatin1Char(' '))));
    // CSV says why it holds nothing yet (a PDF reports the values on show).
    // The format box takes input only once the page has come to rest in view;
    // on a loaded machine that is later than the page switch's settling time,
    // and a choice made before it would leave PDF chosen.
    QQuickItem *box = nullptr;
    waitFor([this, &box]() { return (box = find(QStringLiteral("exportFormatBox"))) != nullptr; }, 10000);
    if (box) {
        TamvorinTest::waitUntilSteady(box, 5000);
        // Emits the box's "activated" signal, which a ComboBox sends when the user picks an entry.
        // Setting its current index from code would not send it.
        QMetaObject::invokeMethod(box, "activated", Q_ARG(int, int(offered.indexOf(QStringLiteral("CSV")))));
    }
    check(waitFor([controller]() { return controller->property("currentExportFormatName").toString() == QLatin1String("CSV"); },
                  5000),
          QStringLiteral("CSV is chosen on the share page"));
    settle(300);
    QQuickItem *share = find(QStringLiteral("shareButton"));
    TamvorinTest::waitUntilSteady(share, 5000);
    click(share);
    check(waitFor([controller]() { return !controller->property("exportErrorText").toString().isEmpty(); }, 10000),
          QStringLiteral("an export before any measurement says why it holds no values"));
    shot(QStringLiteral("tour_11_share_before_measurement"));
    germanTextsOnly(QStringLiteral("the share page"));
    // The warning about the empty file is read and put away.
    const QString emptyFileWarning = controller->property("exportErrorText").toString();
    // The message has no object name to go by here, so it is recognised by carrying the same text
    // as the controller. Other open popups are left alone.
    for (QQuickItem *popupItem : openPopupItems(m_window)) {
        QObject *popup = popupItem->parent();
        if (popup && popup->property("text").toString() == emptyFileWarning)
            QMetaObject::invokeMethod(popup, "accept");
    }
    settle(800);

    // Graph page before Start, and its settings dialog with the axis choice.
    page(1);
    settle(1500);
    shot(QStringLiteral("tour_12_graph_before_start"));
    germanTextsOnly(QStringLiteral("the graph page"));
    click(find(QStringLiteral("graphSettingsButton")));
    check(waitFor([this]() { return dialogNamed(QStringLiteral("chartViewConfigurationDialog")) != nullptr; }, 3000),
          QStringLiteral("the graph settings open"));
    settle(500);
    click(find(QStringLiteral("channelChooserY1")));
    // The axis choice opens on top of the graph settings, which stay open below it and are
    // answered after it.
    const bool chooserOpen = waitFor([this]() { return dialogNamed(QStringLiteral("channelChooserDialogY1")) != nullptr; },
                                     3000);
    check(chooserOpen, QStringLiteral("the axis choice opens"));
    if (chooserOpen) {
        QQuickItem *chooser = dialogNamed(QStringLiteral("channelChooserDialogY1"));
        const QList<QQuickItem *> radios = itemsOfClass(chooser, "QQuickRadioButton");
        // Stays true when there are no radio buttons at all, which is why the check below also
        // asks that the list is not empty.
        bool noEmptyUnit = true;
        for (QQuickItem *radio : radios)
            noEmptyUnit = noEmptyUnit && !radio->property("text").toString().contains(QLatin1String("[]"));
        check(!radios.isEmpty() && noEmptyUnit, QStringLiteral("the axis choice lists radio buttons, no \"[]\""));
        check(chooser->height() <= m_window->height(), QStringLiteral("the axis choice fits the window"));
        shot(QStringLiteral("tour_13_axis_choice"));
        germanTextsOnly(QStringLiteral("the axis choice"));
        // The times are printed as notes without a limit, because they vary with the load of the
        // machine.
        QElapsedTimer timer;
        timer.start();
        QObject *configuration = controller->property("chartConfiguration").value<QObject *>();
        if (configuration) {
            QMetaObject::invokeMethod(configuration, "reloadChartAxisSelection");
            std::fprintf(stderr, "note: applying an axis choice takes %lld ms\n", static_cast<long long>(timer.elapsed()));
        }
        // Starts from zero again, so the second note covers the closing of the dialog and not the
        // reload before it.
        timer.restart();
        click(find(QStringLiteral("chooserAcceptY1")));
        waitFor([this]() { return !dialogNamed(QStringLiteral("channelChooserDialogY1")); }, 5000);
        std::fprintf(stderr, "note: the axis choice closed %lld ms after OK\n", static_cast<long long>(timer.elapsed()));
    }
    shot(QStringLiteral("tour_14_graph_settings"));
    answer(QStringLiteral("chartViewConfigurationDialog"), true);
    settle(1000);

    // Leaving without a recorded measurement asks nothing.
    showApplet("activateStartPage");
    // The absence of a dialog can be judged only after it has had time to appear.
    settle(400);
    check(!dialogNamed(QStringLiteral("confirmAppletChangeDialog")),
          QStringLiteral("leaving the applet without unstored data asks nothing"));
    waitFor([this]() { return find(QStringLiteral("appletButton0")) != nullptr; }, 5000);
    click(find(QStringLiteral("appletButton0")));
    waitFor([this]() { return liveDataShown() && controllerOfApplet()->property("hasMeasurementData").toBool(); },
            15000);
    // The applet was left and opened again, so the earlier pointer is replaced. The lambdas from
    // here on capture this new value.
    controller = controllerOfApplet();
    settle(1500);

    // A measurement: the charted channels come first as graph data, each
    // with minimum, maximum and average.
    page(1);
    QQuickItem *start = find(QStringLiteral("startGraphButton"));
    // The button can be shown before it is enabled, and a click on a disabled button would start
    // nothing.
    waitFor([start]() { return start && start->isEnabled(); }, 10000);
    std::fprintf(stderr, "note: start %s, workflow %d\n", start && start->isEnabled() ? "enabled" : "disabled",
                 controller->property("workflowState").toInt());
    click(start);
    // State 3 is measuring; the numbers are listed at toWorkflowState().
    check(waitFor([controller]() { return controller->property("workflowState").toInt() == 3; }, 5000),
          QStringLiteral("the measurement starts"));
    // Lets values come in, so that the graph has something to draw and the rows checked below have
    // a minimum, a maximum and an average.
    settle(6000);
    shot(QStringLiteral("tour_15_graph_running"));
    QList<QQuickItem *> charts;
    // The charts are recognised by having both properties, "graphHeight" and "chart", not by an
    // object name.
    for (QQuickItem *item : itemsOfClass(root(), "QQuickItem")) {
        if (item->property("graphHeight").isValid() && item->property("chart").isValid() && item->isVisible())
            charts << item;
    }
    bool equal = true;
    for (QQuickItem *chart : charts)
        equal = equal && chart->height() == charts.first()->height();
    // With no chart the comparison of heights stays true, so the number is tested as well.
    check(charts.size() >= 1 && equal, QStringLiteral("%1 charts, all of one height").arg(charts.size()));

    page(0);
    settle(1500);
    QStringList graphRows;
    bool statistics = true;
    for (QQuickItem *field : itemsOfClass(root(), "QQuickItem")) {
        if (field->objectName() != QLatin1String("editableDataViewField") && field->objectName() != QLatin1String("dataViewField"))
            continue;
        if (!field->isVisible())
            continue;
        QObject *row = field->property("dataInput").value<QObject *>();
        // Starts two levels above the field and climbs until an object name contains "Group". A
        // field outside any group ends with a null pointer, gets an empty title and is skipped by
        // the test below.
        QQuickItem *group = field->parentItem() ? field->parentItem()->parentItem() : nullptr;
        while (group && !group->objectName().contains(QLatin1String("Group")))
            group = group->parentItem();
        const QString groupTitle = group ? group->property("title").toString() : QString();
        // The ending is translated in the applet's own context, so the groups are found in a
        // German run as well.
        if (!groupTitle.endsWith(QCoreApplication::translate("Applet::Skarveth", "graph data")))
            continue;
        graphRows << row->property("title").toString();
        statistics = statistics && !row->property("mintext").toString().isEmpty()
                     && !row->property("maxtext").toString().isEmpty() && !row->property("avgtext").toString().isEmpty();
    }
    check(!graphRows.isEmpty() && statistics,
          QStringLiteral("graph-data rows with minimum, maximum and average: %1").arg(graphRows.join(QStringLiteral(", "))));
    shot(QStringLiteral("tour_16_graph_data_rows"));
    germanTextsOnly(QStringLiteral("the data page while measuring"));

    // Closing the window while measuring asks.
    m_window->close();
    check(waitFor([this]() { return dialogNamed(QStringLiteral("confirmCloseDialog")) != nullptr; }, 3000),
          QStringLiteral("closing the window while measuring asks"));
    shot(QStringLiteral("tour_17_close_while_measuring"));
    germanTextsOnly(QStringLiteral("the quit question"));
    answer(QStringLiteral("confirmCloseDialog"), false);
    check(m_window->isVisible(), QStringLiteral("saying no keeps the window"));
    // Without a window neither the rest of this step nor the later ones can work; the keyboard,
    // window and resize steps begin with the same test.
    if (!m_window->isVisible())
        return;
    // Ctrl+Q is the window's close button: the same question.
    QTest::keyClick(m_window, Qt::Key_Q, Qt::ControlModifier);
    check(waitFor([this]() { return dialogNamed(QStringLiteral("confirmCloseDialog")) != nullptr; }, 3000),
          QStringLiteral("Ctrl+Q while measuring asks"));
    shot(QStringLiteral("tour_17b_ctrl_q_while_measuring"));
    answer(QStringLiteral("confirmCloseDialog"), false);
    check(m_window->isVisible(), QStringLiteral("saying no to Ctrl+Q keeps the window"));
    if (!m_window->isVisible())
        return;

    // Stop: the recorded data is not stored yet, so leaving asks.
    page(1);
    // One button serves as Start, Stop and Reset in turn. Pressed while measuring it stops, and
    // the workflow goes from state 3 to 4.
    click(find(QStringLiteral("startGraphButton")));
    waitFor([controller]() { return controller->property("workflowState").toInt() == 4; }, 5000);
    QMetaObject::invokeMethod(m_window, "activateStartPage");
    check(waitFor([this]() { return dialogNamed(QStringLiteral("confirmAppletChangeDialog")) != nullptr; }, 3000),
          QStringLiteral("leaving with an unstored measurement asks"));
    shot(QStringLiteral("tour_18_leave_question"));
    // Declining keeps the applet open with its recorded data, which the export below needs.
    answer(QStringLiteral("confirmAppletChangeDialog"), false);

    // The export names its file and opens its folder; then nothing is at risk.
    page(2);
    QQuickItem *format = find(QStringLiteral("exportFormatBox"));
    if (format)
        QMetaObject::invokeMethod(format, "activated", Q_ARG(int, int(offered.indexOf(QStringLiteral("CSV")))));
    settle(300);
    share = find(QStringLiteral("shareButton"));
    TamvorinTest::waitUntilSteady(share, 5000);
    click(share);
    check(waitFor([controller]() { return !controller->property("lastExportPath").toString().isEmpty(); }, 5000),
          QStringLiteral("the export names its file"));
    const QString path = controller->property("lastExportPath").toString();
    check(QFileInfo::exists(path), QStringLiteral("the exported file exists: %1").arg(path));
    shot(QStringLiteral("tour_19_share_saved"));
    germanTextsOnly(QStringLiteral("the share page after the export"));
    click(find(QStringLiteral("openFolderButton")));
    // The script that main() sets up as file manager writes this file, so its existence shows that
    // the program started it.
    const QString opened = QDir::home().filePath(QStringLiteral("opened-folder.txt"));
    check(waitFor([&]() { return QFileInfo::exists(opened); }, 5000),
          QStringLiteral("\"Open folder\" starts the file manager on the folder"));
    QFile openedFile(opened);
    // The script ends the path with a line break, which trimmed() takes off before the comparison.
    if (openedFile.open(QIODevice::ReadOnly))
        check(QString::fromLocal8Bit(openedFile.readAll()).trimmed() == QFileInfo(path).absolutePath(),
              QStringLiteral("the file manager gets the export folder"));
    check(!controller->property("willLooseData").toBool(), QStringLiteral("an exported measurement is no longer at risk"));
    page(1);
    click(find(QStringLiteral("startGraphButton"))); // Reset
    settle(500);
}

void Tour::keyboardAndToolTips()
{
    if (!m_window->isVisible())
        return;
    // The focus is moved with real Tab presses, as the step is about what a keyboard user sees.
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(m_window, Qt::Key_Tab);
        settle(100);
    }
    settle(300);
    const bool framed = find(QStringLiteral("focusFrame")) != nullptr;
    check(framed, QStringLiteral("the control with the keyboard focus is framed"));
    shot(QStringLiteral("tour_20_keyboard_focus"));

    QQuickItem *menu = find(QStringLiteral("applicationDrawerButton"));
    hover(menu);
    bool tip = waitFor([this]() {
        for (QQuickItem *p : itemsOfClass(root(), "QQuickPopupItem"))
            if (p->isVisible() && inherits(p->parent(), "QQuickToolTip"))
                return true;
        return false;
    }, 3000);
    check(tip, QStringLiteral("an icon-only button explains itself as a tool tip"));
    shot(QStringLiteral("tour_21_icon_tooltip"));
    // Leaves the button, so that its tool tip closes before the next step.
    QTest::mouseMove(m_window, QPoint(m_window->width() / 2, m_window->height() / 2));
}

// Desktop habits: the window is never below its own minimum, Enter presses
// the focused button, and an applet where nothing was entered is left without
// a question, for the applet chosen.
void Tour::windowHabits()
{
    if (!m_window->isVisible())
        return;
    check(m_window->width() >= m_window->minimumWidth() && m_window->height() >= m_window->minimumHeight(),
          QStringLiteral("the window (%1x%2) is at least at its minimum (%3x%4)")
                  .arg(m_window->width()).arg(m_window->height())
                  .arg(m_window->minimumWidth()).arg(m_window->minimumHeight()));

    QObject *drawer = m_window->property("applicationDrawer").value<QObject *>();
    QQuickItem *menu = find(QStringLiteral("applicationDrawerButton"));
    // Enter toggles the drawer, so the test makes sense only from the closed state; where the
    // drawer already stands open this part is left out.
    if (menu && drawer && !drawer->property("opened").toBool()) {
        // The Tab reason tells the button that the focus came from the keyboard.
        menu->forceActiveFocus(Qt::TabFocusReason);
        settle(200);
        QTest::keyClick(m_window, Qt::Key_Return);
        check(waitFor([drawer]() { return drawer->property("opened").toBool(); }, 3000),
              QStringLiteral("Enter presses the focused button (the drawer opens)"));
        shot(QStringLiteral("tour_21b_enter_opens_drawer"));
        click(menu);
        // "opened" turns false as soon as the closing begins, so "visible" is awaited, which stays
        // true until the drawer is gone.
        waitFor([drawer]() { return !drawer->property("visible").toBool(); }, 3000);
        settle(300);
    }

    // The firmware update at its first step holds nothing of the user's.
    showApplet("activateSettingsPage", QVariant(0));
    waitFor([this]() {
        QObject *applet = currentApplet();
        return applet && applet->objectName() == QLatin1String("fwUpdateDorvantixV1Applet");
    }, 5000);
    shot(QStringLiteral("tour_21c_firmware_step_1"));
    QMetaObject::invokeMethod(m_window, "activateSettingsPage", Q_ARG(QVariant, QVariant(3)));
    settle(400);
    check(!dialogNamed(QStringLiteral("confirmAppletChangeDialog")),
          QStringLiteral("leaving the firmware update at step 1 asks nothing"));
    // Does nothing when no question was asked. If one was, the check above has noted the failure
    // and accepting it lets the tour go on.
    answer(QStringLiteral("confirmAppletChangeDialog"), true);
    check(waitFor([this]() {
        QObject *applet = currentApplet();
        return applet && applet->objectName() == QLatin1String("contactDataApplet")
               && applet->property("visible").toBool();
    }, 5000), QStringLiteral("the chosen applet (contact data) shows"));
    shot(QStringLiteral("tour_21d_left_firmware_for_contact_data"));
    // Returns to the live-data applet, because crashRoads() takes its controller from the applet
    // shown when it begins.
    showApplet("activateApplicationPage", QVariant(0));
    waitFor([this]() { return liveDataShown(); }, 5000);
    settle(500);
}

void Tour::crashRoads()
{
    if (!m_window->isVisible())
        return;
    QObject *controller = controllerOfApplet();
    // 1. Resizing with the live-data applet open, also with a dialog open.
    for (int i = 0; i < 20; ++i) {
        // Odd passes make the window small and even ones make it large, ten of each, so every
        // resize after the first is a jump between the two sizes.
        m_window->resize(i % 2 ? 960 : 1600, i % 2 ? 540 : 1000);
        // Each third pass, beginning with pass 0, does not pause, so the next resize comes before
        // the layout has had time to settle.
        settle(i % 3 == 0 ? 0 : 120);
    }
    // There is no value to compare. A crash would end the program before this line, so reaching it
    // is the result.
    check(true, QStringLiteral("20 resizes between 960x540 and 1600x1000 with the live-data applet open"));
    // 2. The graph settings, during a measurement, after Stop and after Reset.
    page(1);
    for (int i = 0; i < 20; ++i) {
        // Passes 0, 7 and 14 press the button. Beginning from the settings state, the dialog is
        // thus opened while measuring, after Stop and after Reset.
        if (i % 7 == 0 && controller) {
            QQuickItem *start = find(QStringLiteral("startGraphButton"));
            if (start && start->isEnabled())
                click(start);
            settle(300);
        }
        QQuickItem *settings = find(QStringLiteral("graphSettingsButton"));
        if (!settings || !settings->isEnabled()) {
            settle(300);
            continue;
        }
        click(settings);
        waitFor([this]() { return dialogNamed(QStringLiteral("chartViewConfigurationDialog")) != nullptr; }, 3000);
        // The size changes while the dialog is open, so the dialog has to be laid out again
        // together with the page behind it.
        m_window->resize(i % 2 ? 1600 : 960, i % 2 ? 1000 : 540);
        settle(150);
        // Even passes accept the dialog and odd ones reject it, so both ways of closing it are
        // used.
        answer(QStringLiteral("chartViewConfigurationDialog"), i % 2 == 0);
    }
    check(true, QStringLiteral("the graph settings opened 20 times while measuring, stopped and reset"));
    // 3. "Edit data field", wait 2 s, Cancel.
    if (controller && controller->property("workflowState").toInt() != 1) {
        QQuickItem *start = find(QStringLiteral("startGraphButton"));
        // Each press leads one step on: from measuring it takes two, Stop and then Reset. The
        // limit of three ends the loop if the button does not react.
        for (int i = 0; i < 3 && controller->property("workflowState").toInt() != 1; ++i) {
            click(start);
            settle(600);
        }
    }
    page(0);
    m_window->resize(1400, 900);
    settle(1500);
    int edits = 0;
    for (int i = 0; i < 20; ++i) {
        // Each press starts from a finished edit: the window has left the
        // editable mode of the last Cancel and the pencil is back. A press into
        // that switch hits a pencil on its way out; on a loaded machine the
        // switch and the dialog's opening take seconds.
        QQuickItem *pencil = nullptr;
        // Gives false as long as the dialog is open or the editable mode is on, without looking
        // for the pencil, so a pencil from the old mode is not picked up.
        waitFor([&]() {
            if (dialogNamed(QStringLiteral("editDialog"))
                || (controller && controller->property("useEditableDataMode").toBool()))
                return false;
            pencil = find(QStringLiteral("pencilButton"));
            return pencil && pencil->isVisible() && pencil->isEnabled();
        }, 10000);
        // Leaving the loop here, or skipping a pass below when the dialog does not open, keeps the
        // count under 20, so the check after the loop fails.
        if (!pencil)
            break;
        settle(200);
        // Looked up once more after the pause, since the item found during the wait may have been
        // replaced by then.
        pencil = find(QStringLiteral("pencilButton"));
        click(pencil);
        if (!waitFor([this]() { return dialogNamed(QStringLiteral("editDialog")) != nullptr; }, 10000))
            continue;
        if (i == 0)
            shot(QStringLiteral("tour_22_edit_data_field"));
        settle(2000);
        answer(QStringLiteral("editDialog"), false);
        settle(300);
        ++edits;
    }
    check(edits == 20, QStringLiteral("\"Edit data field\", wait, Cancel: %1 of 20 times").arg(edits));
}

QString Tour::toastText() const
{
    // The toast object can exist while nothing is shown, so its text counts only while it is
    // visible; an earlier message is then not mistaken for a new one.
    QObject *toast = m_window->findChild<QObject *>(QStringLiteral("applicationToast"));
    return toast && toast->property("visible").toBool() ? toast->property("text").toString() : QString();
}

bool Tour::toolTipShown() const
{
    // A tool tip is a popup and therefore not in the item tree itself. Its drawn part is a popup
    // item whose parent object is the tool tip, and that parent tells it from menus and dialogs.
    for (QQuickItem *p : itemsOfClass(root(), "QQuickPopupItem"))
        if (p->isVisible() && inherits(p->parent(), "QQuickToolTip"))
            return true;
    return false;
}

// Start, Stop and Reset on the graph page until the measurement is in that
// step (1 settings, 3 measuring, 4 finished).
bool Tour::toWorkflowState(QObject *controller, int state)
{
    // The graph page must be the current one, as the button is searched there. Presses lead round
    // the circle 1, 3, 4 and back to 1, so from 3 to 1 takes two. Nothing is pressed if the state
    // is already reached, and after four presses the method gives up and returns false.
    const auto reached = [controller, state]() { return controller->property("workflowState").toInt() == state; };
    for (int i = 0; i < 4 && !reached(); ++i) {
        QQuickItem *button = nullptr;
        waitFor([&]() { return (button = find(QStringLiteral("startGraphButton"))) && button->isEnabled(); }, 10000);
        const int before = controller->property("workflowState").toInt();
        click(button);
        // Waits for any change and not for the wanted state, which may be more than one press
        // away. Pressing again before the change could step past it.
        waitFor([&]() { return controller->property("workflowState").toInt() != before; }, 5000);
        settle(300);
    }
    return reached();
}

void Tour::dismissMessage(const QString &containing)
{
    // Accepts each open popup whose text contains the given part. A fragment that does not depend
    // on the language, such as a file name, works in every run.
    for (QQuickItem *popupItem : openPopupItems(m_window)) {
        QObject *popup = popupItem->parent();
        if (popup && popup->property("text").toString().contains(containing))
            QMetaObject::invokeMethod(popup, "accept");
    }
    settle(600);
}

// With the analyser connected for live data, the applets that read it over a
// connection of their own are greyed in the drawer: a tool tip and a click
// say why.
void Tour::drawerSaysWhy()
{
    // Needs the analyser connected by deviceInformationAndStartPage(); without the connection
    // there would be no row greyed for this reason.
    QObject *drawer = m_window->property("applicationDrawer").value<QObject *>();
    if (!drawer)
        return;
    click(find(QStringLiteral("applicationDrawerButton")));
    waitFor([drawer]() { return drawer->property("opened").toBool(); }, 3000);
    settle(500);
    QQuickItem *greyed = nullptr;
    // Takes the first entry that can be reached and is not available. Rows that cannot be reached
    // are left out, as the pointer is to hover over the row and click it.
    for (QQuickItem *item : itemsOfClass(root(), "QQuickItem")) {
        if (item->objectName().startsWith(QLatin1String("drawerMeasurementEntry")) && isReachable(item)
            && !item->property("available").toBool()) {
            greyed = item;
            break;
        }
    }
    // Translated in the program's own context, so the comparison also holds in German. The English
    // text has to match the program's letter for letter; otherwise translate() returns it
    // unchanged and the German run would fail.
    const QString reason = QCoreApplication::translate("TamvorinUi::Application",
                                                       "Disconnect the analyser on the Connections page first");
    check(greyed && greyed->property("unavailableReason").toString() == reason,
          QStringLiteral("a greyed drawer row has its reason: %1")
                  .arg(greyed ? greyed->property("unavailableReason").toString() : QStringLiteral("no greyed row")));
    if (!greyed)
        return;
    hover(greyed);
    check(waitFor([this]() { return toolTipShown(); }, 3000), QStringLiteral("the greyed row's tool tip shows"));
    shot(QStringLiteral("tour_23_greyed_applet_tooltip"));
    germanTextsOnly(QStringLiteral("the greyed row's tool tip"));
    click(greyed);
    check(waitFor([&]() { return toastText() == reason; }, 3000),
          QStringLiteral("a click on the greyed row says why: \"%1\"").arg(toastText()));
    shot(QStringLiteral("tour_24_greyed_applet_clicked"));
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, QPoint(m_window->width() - 60, m_window->height() / 2));
    waitFor([drawer]() { return drawer->property("position").toDouble() < 0.01; }, 3000);
    settle(300);
    // Shown again (or still, where it stands beside the page) with the
    // pointer elsewhere: no row keeps the press or the hover of the clicks
    // before, and no tool tip is left over it.
    if (!drawer->property("opened").toBool()) {
        click(find(QStringLiteral("applicationDrawerButton")));
        waitFor([drawer]() { return drawer->property("opened").toBool(); }, 3000);
    }
    // A row under the pointer is hovered for good reason, so the pointer is moved to the far
    // corner before the rows are examined.
    QTest::mouseMove(m_window, QPoint(m_window->width() - 60, m_window->height() - 60));
    settle(900);
    QStringList marked;
    for (QQuickItem *item : itemsOfClass(root(), "QQuickItem")) {
        if (item->objectName().startsWith(QLatin1String("drawer")) && item->objectName().contains(QLatin1String("Entry"))
            && isReachable(item) && (item->property("hovered").toBool() || item->property("down").toBool()))
            marked << item->objectName();
    }
    check(marked.isEmpty(), QStringLiteral("the drawer keeps no ripple of earlier clicks: %1")
                                    .arg(marked.join(QStringLiteral(", "))));
    check(!toolTipShown(), QStringLiteral("no tool tip is left over the drawer"));
    shot(QStringLiteral("tour_24b_drawer_after_clicks"));
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, QPoint(m_window->width() - 60, m_window->height() / 2));
    waitFor([drawer]() { return drawer->property("position").toDouble() < 0.01; }, 3000);
    settle(300);
}

// The graph settings: the icon-only button names itself, the axis dialog
// switches on what the chart draws, and the greyed axis choice of a
// recording says why.
void Tour::graphSettingsSay()
{
    QObject *controller = controllerOfApplet();
    if (!controller)
        return;
    page(1);
    // The axis choice is greyed during a recording, as the second half of this method shows, so
    // the first half begins in the settings state.
    toWorkflowState(controller, 1);
    // Switched on for this step and off again at its end, so the following steps run without the
    // advanced mode.
    controller->setProperty("isGraphAdvancedModeActive", true);
    const auto openSettings = [this]() {
        click(find(QStringLiteral("graphSettingsButton")));
        return waitFor([this]() { return dialogNamed(QStringLiteral("chartViewConfigurationDialog")) != nullptr; },
                       3000);
    };
    check(openSettings(), QStringLiteral("the graph settings open"));
    settle(600);
    QQuickItem *tune = find(QStringLiteral("axisSettingsButtonY1"));
    // The pointer comes from beside the button, as a user's would.
    if (tune)
        QTest::mouseMove(m_window, centreOf(tune) - QPoint(int(tune->width()), 0));
    settle(200);
    hover(tune);
    check(tune && waitFor([this]() { return toolTipShown(); }, 3000),
          QStringLiteral("the icon-only button beside \"Autoscaling\" shows a tool tip"));
    shot(QStringLiteral("tour_25_axis_settings_tooltip"));
    germanTextsOnly(QStringLiteral("the graph settings"));

    // The first chart's y-axis: its switches are the chart's values.
    QList<QQuickItem *> charts;
    for (QQuickItem *item : itemsOfClass(root(), "QQuickItem")) {
        if (item->property("graphHeight").isValid() && item->property("chart").isValid() && item->isVisible())
            charts << item;
    }
    // The search returns the charts in the order of the item tree, which need not be their order
    // on the page. Sorted by height on the page, the first is the topmost, the one the message
    // below calls graph 1.
    std::sort(charts.begin(), charts.end(), [](QQuickItem *a, QQuickItem *b) {
        return a->mapToScene(QPointF(0, 0)).y() < b->mapToScene(QPointF(0, 0)).y();
    });
    click(tune);
    const bool axisDialog = waitFor([this]() { return dialogNamed(QStringLiteral("axisSettingsDialog")) != nullptr; },
                                    3000);
    check(axisDialog, QStringLiteral("the axis settings open"));
    if (axisDialog && !charts.isEmpty()) {
        settle(500);
        QObject *chart = charts.first()->property("chart").value<QObject *>();
        // One name for each switch, in the order of the switches; an empty name stands for a value
        // that is not drawn.
        const QStringList drawn = chart ? chart->property("selectedConfigurationNamesY1").toStringList() : QStringList();
        QQuickItem *dialog = dialogNamed(QStringLiteral("axisSettingsDialog"));
        QStringList on;
        QStringList mismatched;
        for (QQuickItem *item : itemsOfClass(dialog, "QQuickItem")) {
            if (!item->objectName().startsWith(QLatin1String("valueSwitchY1_")) || !item->isVisible())
                continue;
            // The prefix "valueSwitchY1_" has 14 characters, so "valueSwitchY1_3" gives 3.
            const int index = item->objectName().mid(14).toInt();
            // An index beyond the list counts as not drawn, like an empty name. With the names
            // "A", "" and "B", switches 0 and 2 have to be on, and 1, 3 and any later one off.
            const bool shownOnChart = index < drawn.size() && !drawn.at(index).isEmpty();
            if (item->property("checked").toBool())
                on << item->property("text").toString();
            if (item->property("checked").toBool() != shownOnChart)
                mismatched << item->property("text").toString();
        }
        check(mismatched.isEmpty(), QStringLiteral("\"Configuration y-axis 1\" switches on what graph 1 draws "
                                                   "(on: %1; drawn: %2; differing: %3)")
                                        .arg(on.join(QStringLiteral(", ")), drawn.join(QStringLiteral(", ")),
                                             mismatched.join(QStringLiteral(", "))));
        shot(QStringLiteral("tour_26_axis_settings_match_graph"));
        germanTextsOnly(QStringLiteral("the axis settings"));
    }
    // The axis settings lie on top of the graph settings, so they are closed first.
    answer(QStringLiteral("axisSettingsDialog"), true);
    answer(QStringLiteral("chartViewConfigurationDialog"), true);
    settle(800);

    // Recording: the choice is greyed and says why.
    check(toWorkflowState(controller, 3), QStringLiteral("the measurement starts"));
    settle(2000);
    check(openSettings(), QStringLiteral("the graph settings open while recording"));
    settle(600);
    QQuickItem *chooser = find(QStringLiteral("channelChooserY1"));
    QQuickItem *reason = find(QStringLiteral("channelChooserReasonY1"));
    QQuickItem *interval = find(QStringLiteral("intervalDisabledReason"));
    // The wording of the two reasons is not compared, only that there is one, so the check is the
    // same in both languages.
    check(chooser && !chooser->isEnabled() && reason && !reason->property("text").toString().isEmpty()
              && interval && !interval->property("text").toString().isEmpty(),
          QStringLiteral("the greyed axis choice and interval say why: %1 / %2")
                  .arg(reason ? reason->property("text").toString() : QStringLiteral("no reason"),
                       interval ? interval->property("text").toString() : QStringLiteral("no reason")));
    shot(QStringLiteral("tour_27_greyed_choice_says_why"));
    germanTextsOnly(QStringLiteral("the graph settings while recording"));
    answer(QStringLiteral("chartViewConfigurationDialog"), true);
    settle(500);
    // Stops the recording but does not reset it, so that the PDF report of the next step has
    // measured values.
    toWorkflowState(controller, 4);
    controller->setProperty("isGraphAdvancedModeActive", false);
}

// A PDF report is named on the share page with the way to its folder, as a
// CSV file is; a folder the desktop cannot show is said so.
void Tour::pdfReportIsNamed()
{
    QObject *controller = controllerOfApplet();
    if (!controller)
        return;
    page(1);
    // Returns at once when the measurement is already finished, as graphSettingsSay() leaves it.
    toWorkflowState(controller, 4);
    page(2);
    const QStringList offered = controller->property("availableExportFormatNames").toStringList();
    QQuickItem *format = find(QStringLiteral("exportFormatBox"));
    if (format) {
        TamvorinTest::waitUntilSteady(format, 5000);
        // The open list with the pointer on "PDF": its entry reads clearly.
        click(format);
        QQuickItem *pdfEntry = nullptr;
        // The entries appear after the list has opened, so the search is repeated; the assignment
        // keeps the entry for the hover, the pixel test and the click below.
        waitFor([&]() {
            pdfEntry = find(QStringLiteral("comboEntry"),
                            [](QQuickItem *entry) { return entry->property("text").toString() == QLatin1String("PDF"); });
            return pdfEntry != nullptr;
        }, 3000);
        hover(pdfEntry);
        check(pdfEntry && waitFor([pdfEntry]() { return pdfEntry->property("highlighted").toBool(); }, 3000),
              QStringLiteral("the pointer highlights \"PDF\" in the open format list"));
        // Nothing is drawn across the highlighted entry: no row of its
        // pixels, above, through or below its text, is a line over most of
        // its width.
        if (pdfEntry) {
            settle(700);
            const QImage image = m_window->grabWindow();
            // The grabbed image is in device pixels and item positions are not, so they are
            // multiplied by the ratio: at a ratio of 2 an entry at x = 100 starts at pixel 200.
            const qreal ratio = image.devicePixelRatio();
            const QRectF area = pdfEntry->mapRectToScene(QRectF(0, 0, pdfEntry->width(), pdfEntry->height()));
            // Two pixels are left out on every side, so that the border of the entry and its
            // neighbours do not count.
            const QRect pixels(qRound(area.x() * ratio) + 2, qRound(area.y() * ratio) + 2,
                               qRound(area.width() * ratio) - 4, qRound(area.height() * ratio) - 4);
            // The background colour is sampled close to the right edge at half height, away from
            // the short text.
            const QRgb fill = image.pixel(pixels.right() - 2, pixels.center().y());
            int lines = 0;
            for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
                int marked = 0;
                // A pixel counts when its grey value is more than 24 of 255 steps from the
                // background, so slight shading is ignored. The comparison adds 0 or 1.
                for (int x = pixels.left(); x <= pixels.right(); ++x)
                    marked += qAbs(qGray(image.pixel(x, y)) - qGray(fill)) > 24;
                // A row is taken for a line when more than half of it differs: in an entry 200
                // pixels wide, 101 or more. The letters of "PDF" cover far less than that.
                lines += marked > pixels.width() / 2;
            }
            check(lines == 0, QStringLiteral("no line across the highlighted \"PDF\" entry (%1 rows)").arg(lines));
        }
        shot(QStringLiteral("tour_27b_format_list_pdf_highlighted"));
        if (pdfEntry)
            click(pdfEntry);
        settle(400);
        // Should the click not have chosen the entry, the signal is emitted directly, so that the
        // report itself can still be tested.
        if (controller->property("currentExportFormatName").toString() != QLatin1String("PDF"))
            QMetaObject::invokeMethod(format, "activated", Q_ARG(int, int(offered.indexOf(QStringLiteral("PDF")))));
    }
    waitFor([controller]() { return controller->property("currentExportFormatName").toString() == QLatin1String("PDF"); },
            5000);
    settle(300);
    // The check below wants exactly one more report than before, whatever the viewer had already
    // been given.
    const int openedBefore = m_viewer ? m_viewer->opened.size() : 0;
    QQuickItem *share = find(QStringLiteral("shareButton"));
    TamvorinTest::waitUntilSteady(share, 5000);
    click(share);
    // A PDF-name question, where the applet asks one, takes the proposed name.
    if (waitFor([this]() { return dialogNamed(QStringLiteral("pdfNameDialog")) != nullptr; }, 1500))
        answer(QStringLiteral("pdfNameDialog"), true);
    // The path may still be that of the CSV file exported in liveDataApplet(), so waiting for any
    // path would end too early; the ending tells the two apart.
    check(waitFor([controller]() { return controller->property("lastExportPath").toString().endsWith(QLatin1String(".pdf")); },
                  30000),
          QStringLiteral("the PDF report is named: %1").arg(controller->property("lastExportPath").toString()));
    const QString path = controller->property("lastExportPath").toString();
    check(QFileInfo::exists(path), QStringLiteral("the named PDF report exists"));
    // The size is compared first, which also makes sure that the list is not empty when last() is
    // called.
    check(m_viewer && m_viewer->opened.size() == openedBefore + 1
              && m_viewer->opened.last() == QUrl::fromLocalFile(path),
          QStringLiteral("the report is handed to the desktop's viewer"));
    QQuickItem *label = find(QStringLiteral("exportPathLabel"));
    check(label && label->property("text").toString().contains(path) && find(QStringLiteral("openFolderButton")),
          QStringLiteral("the share page shows the report's path and \"Open folder\""));
    shot(QStringLiteral("tour_28_pdf_saved"));
    germanTextsOnly(QStringLiteral("the share page after the PDF report"));

    // A file manager that cannot be started is said so.
    QSettings settings;
    const QVariant fileManager = settings.value(QStringLiteral("FileManager/Program"));
    settings.setValue(QStringLiteral("FileManager/Program"), QDir::home().filePath(QStringLiteral("no-file-manager")));
    click(find(QStringLiteral("openFolderButton")));
    // The file name is part of the message in any language, so the popup can be found by it in a
    // German run too.
    const QString failure = QStringLiteral("no-file-manager");
    check(waitFor([&]() {
              for (QQuickItem *popupItem : openPopupItems(m_window))
                  if (popupItem->parent() && popupItem->parent()->property("text").toString().contains(failure))
                      return true;
              return false;
          }, 3000),
          QStringLiteral("a folder that cannot be shown is said so"));
    shot(QStringLiteral("tour_29_folder_not_opened"));
    germanTextsOnly(QStringLiteral("the message of the folder not shown"));
    dismissMessage(failure);
    settings.setValue(QStringLiteral("FileManager/Program"), fileManager);
    page(1);
    // Resets the measurement, so that the following steps begin in the settings state.
    toWorkflowState(controller, 1);
    settle(500);
}

// "Edit data field": the text that cannot be changed looks so, the fields
// behind keep their colours and Escape closes the dialog as Cancel does.
void Tour::editDialogSays()
{
    QObject *controller = controllerOfApplet();
    if (!controller)
        return;
    page(0);
    settle(1000);
    QQuickItem *pencil = nullptr;
    waitFor([&]() {
        pencil = find(QStringLiteral("pencilButton"));
        return pencil && pencil->isEnabled();
    }, 10000);
    click(pencil);
    const bool open = waitFor([this]() { return dialogNamed(QStringLiteral("editDialog")) != nullptr; }, 10000);
    check(open, QStringLiteral("\"Edit data field\" opens"));
    if (!open)
        return;
    settle(800);
    QQuickItem *dialog = dialogNamed(QStringLiteral("editDialog"));
    bool readOnlyLooksSo = true;
    for (const char *name : {"titleField", "valueField"}) {
        // Searched below the dialog, so that an item with the same name on the page behind it is
        // not taken. The loop keeps the last match.
        QQuickItem *field = nullptr;
        for (QQuickItem *item : itemsOfClass(dialog, "QQuickItem"))
            if (item->objectName() == QLatin1String(name))
                field = item;
        // A field that can be edited is left out. A read-only one has to be disabled and to show a
        // helper text.
        if (field && field->property("readOnly").toBool())
            readOnlyLooksSo = readOnlyLooksSo && !field->isEnabled()
                              && !field->property("shownHelperText").toString().isEmpty();
    }
    check(readOnlyLooksSo, QStringLiteral("the text that cannot be changed is greyed and says so"));
    QStringList blue;
    // Goes through the whole window, so the fields on the page behind the dialog are included. A
    // visible field in the "hold" colour state is reported by its title.
    for (QQuickItem *field : itemsOfClass(root(), "QQuickItem")) {
        const QString name = field->objectName();
        if ((name == QLatin1String("editableDataViewField") || name == QLatin1String("dataViewField")) && field->isVisible()
            && field->property("colorState").toString() == QLatin1String("hold"))
            blue << field->property("title").toString();
    }
    check(blue.isEmpty(), QStringLiteral("the fields behind the edit dialog keep their colours%1")
                                  .arg(blue.isEmpty() ? QString() : QStringLiteral(": ") + blue.join(QStringLiteral(", "))));
    shot(QStringLiteral("tour_30_edit_dialog"));
    germanTextsOnly(QStringLiteral("the edit dialog"));
    QTest::keyClick(m_window, Qt::Key_Escape);
    check(waitFor([this]() { return !dialogNamed(QStringLiteral("editDialog")); }, 3000),
          QStringLiteral("Escape closes \"Edit data field\""));
    // The dialog being gone does not prove that the edit has ended. The editable mode must be off
    // as well, since crashRoads() waits for that before it presses a pencil.
    check(waitFor([controller]() { return !controller->property("useEditableDataMode").toBool(); }, 3000),
          QStringLiteral("Escape ends the edit as Cancel does"));
    settle(500);
}

void Tour::run()
{
    // The order matters. The first step needs the fresh profile; the second leaves the Demo
    // transport ticked for the connection made in the third, and drawerSaysWhy() needs that
    // connection. liveDataApplet() leaves its applet open for graphSettingsSay(), which leaves a
    // finished measurement for pdfReportIsNamed(). windowHabits() goes to other applets and
    // returns to the live data before crashRoads().
    drawerAtStart();
    transportChoice();
    deviceInformationAndStartPage();
    drawerSaysWhy();
    liveDataApplet();
    graphSettingsSay();
    pdfReportIsNamed();
    keyboardAndToolTips();
    editDialogSays();
    windowHabits();
    crashRoads();
}

} // namespace

int main(int argc, char *argv[])
{
    // Installed before the application object is created, so that messages from its start are
    // recorded too.
    qInstallMessageHandler(recordMessages);
    QApplication application(argc, argv);
    // The QSettings objects below are made without arguments and take their place from the
    // application's identity, so it has to be set before them.
    TamvorinApplication::setApplicationIdentity();
    const QStringList args = application.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: tamvorin_program_tour <output folder> [--prefix <p>] [--check-german <ts>]\n");
        return 2;
    }
    const QDir output(args.at(1));
    // Creates missing parent folders as well and is content with a folder that already exists. If
    // it fails, the screenshots cannot be saved and their checks fail.
    QDir().mkpath(output.path());
    QString prefix;
    QSet<QString> englishTexts;
    // Options are read in pairs of name and value from the third argument on; a last name without
    // a value is ignored. For "out --prefix de_" the loop runs once, with i = 2, and the prefix
    // becomes "de_".
    for (int i = 2; i + 1 < args.size(); i += 2) {
        if (args.at(i) == QLatin1String("--prefix"))
            prefix = args.at(i + 1);
        else if (args.at(i) == QLatin1String("--check-german"))
            englishTexts = englishTextsOf(args.at(i + 1));
    }

    // A fresh profile at a small window; the demo instruments are offered;
    // "Open folder" starts a stand-in that notes the folder it was given (in
    // a file of its own first, renamed when written: the tour reads the note
    // as soon as it exists).
    const QString standIn = QDir::home().filePath(QStringLiteral("file-manager.sh"));
    {
        QFile script(standIn);
        script.open(QIODevice::WriteOnly);
        script.write("#!/bin/sh\nprintf '%s\\n' \"$1\" > \"$HOME/opened-folder.part\"\n"
                     "mv \"$HOME/opened-folder.part\" \"$HOME/opened-folder.txt\"\n");
        script.close();
        // A file written by QFile is not executable by default, and the program could not start
        // the script without this permission.
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
        QSettings settings;
        // Removes what an earlier run stored, so it has to come before the two values are set. The
        // settings object ends with this block and writes them out before the view is created.
        settings.clear();
        settings.setValue(QStringLiteral("FileManager/Program"), standIn);
        // This is the start size that drawerAtStart() counts on: at 960 px the drawer lies over
        // the page instead of beside it.
        settings.setValue(QStringLiteral("TamvorinLink/size"), QSize(960, 700));
    }
    TamvorinApplication::chooseDemoTransport();

    {
        // The view, the answer for save paths and the viewer live in this block. They are
        // destroyed before the warnings are counted below, so a warning raised while the window is
        // being taken down fails the run too.
        TamvorinApplication::TamvorinLinkViewQml view(&application);
        // Exports go into the program's "exports" folder without a modal dialog.
        Tamvorin::FolderSavePathAsker saveAnswer(TamvorinUi::FolderShareService::defaultFolder());
        view.controller()->setSavePathAsker(&saveAnswer);
        view.show();
        auto *window = qobject_cast<QQuickWindow *>(view.rootObject());
        if (!window) {
            std::fprintf(stderr, "FAILED: the root view is no window\n");
            return 1;
        }
        // Clicks and screenshots need a window that is on the display, so the tour begins after it
        // is exposed.
        waitFor([window]() { return window->isExposed(); }, 10000);
        // The desktop's viewer: reports are noted, no program is started.
        TamvorinTest::ViewerStandIn viewer;
        Tour tour(view, window, output, prefix, englishTexts, &viewer);
        tour.run();
        QMetaObject::invokeMethod(window, "close");
        settle(300);
    }
    for (const QString &warning : std::as_const(warnings))
        std::fprintf(stderr, "tour warning: %s\n", qPrintable(warning));
    // Any number of warnings adds one failure; the single messages are listed just before.
    if (!warnings.isEmpty())
        ++failures;
    std::fprintf(stderr, "tour: %s\n", failures == 0 ? "passed" : "FAILED");
    return failures == 0 ? 0 : 1;
}
