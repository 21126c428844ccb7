#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QPointer>
#include <QRandomGenerator>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class QObject;
class QQuickItem;
class QQuickWindow;

namespace Tamvorin {
class DeviceProvider;
}

namespace TamvorinSoak {

// Uses the program like an impatient technician for a given time: connects
// the demo analyser, opens every applet, page and dialog it can reach,
// presses their buttons, types into their fields, starts, stops and resets
// measurements, resizes the window again and again, and disconnects and
// reconnects. Every step goes through the real window (mouse and keys). The
// caller watches for crashes, hangs and warnings; the driver reports what it
// could not do.
class SoakDriver
{
public:
    struct Options
    {
        int seconds = 60;
        quint32 seed = 1;
        QString analyserSerial = QStringLiteral("06-46-00003");
        int minWidth = 640;
        int minHeight = 480;
        int maxWidth = 1920;
        int maxHeight = 1080;
        // The extended mode's access code the soak unlocks with (written
        // into the soak's own settings by the caller).
        QString accessCode;
        // The database is in collection use: a measurement is added to the
        // collection with the share page's "Add" and its dialog walked.
        bool collections = false;
    };

    SoakDriver(QQuickWindow *window, Tamvorin::DeviceProvider *devices, const Options &options);

    // Runs the whole soak; returns the number of failed checks.
    int run();

    // Counts of what was done, for the closing summary.
    QStringList summary() const;

    // A demo sensor module and the applets it must open (by the object name
    // of their entry in the root view) in every root view that has them. A
    // module applet adds its entry's name to the rows of its modules.
    struct DemoModule
    {
        QString buttonText; // the start of its button on the Connections page
        QString serial;     // the start of its serial number once connected
        QStringList applets;
    };
    static const QList<DemoModule> &demoModules();

private:
    // --- the steps -------------------------------------------------------------
    bool connectAnalyser();
    // Connects the demo instrument whose button on the Connections page
    // contains buttonText, letting another instrument go first.
    bool connectDemo(const QString &buttonText, const QString &serial);
    // Each demo module whose applets the root view has, connected in turn:
    // the applets of its table row must be offered and are walked, and so is
    // every applet it offers besides; then the analyser comes back.
    void sweepDemoModules();
    // Every applet offered now, or only those not reached before.
    void sweepApplets(bool onlyNew = false);
    // The applets offered only while no instrument is connected.
    void sweepAppletsWithoutInstrument();
    // A measurement recorded and added to the measurement collection with
    // the applet's own buttons, then the collection's dialog walked.
    void sweepCollection();
    void sweepCurrentApplet(const QString &appletTitle);
    void sweepPage(const QString &where, int page, int maxPresses);
    void sweepStackPages(QObject *applet, const QString &appletTitle);
    QQuickItem *pageItem(int page) const;
    void randomStep();
    void resizeBurst();
    void switchToRandomApplet();
    void switchToRandomPage();
    void typeIntoRandomField(QQuickItem *scope);
    void pressRandomButton(QQuickItem *scope);
    void pressKeys();
    void disconnectAndReconnect();
    // The window's own dialogs that no page button opens yet (disclaimer,
    // privacy policy, extended mode), answered in every way; ends with the
    // extended mode switched to `adminMode`, which decides the applets offered.
    void sweepWindowDialogs(bool adminMode);
    // The tool bar's and the drawers' buttons once each.
    void sweepFrame();
    // Types into the open dialog's field and presses its button with that text.
    bool answerWith(const QString &dialogName, const QString &typed, const QString &buttonText);
    // Answers every dialog that is open (a press of one of its buttons, an
    // edit, Escape), until none is left or the tries are spent.
    // Cancels the desktop's own dialogs (a folder chooser) that hold the
    // window; true when there was one.
    bool leaveDesktopDialogs();
    void answerDialogs(int maxTries = 12);

    // --- the applets -----------------------------------------------------------
    struct AppletRef
    {
        QString kind; // "connection", "start", "application", "settings"
        int index = -1;
        QString title;
    };
    QList<AppletRef> reachableApplets() const;
    bool activate(const AppletRef &applet);
    QObject *currentApplet() const;
    int pageCount(QObject *applet) const;

    // --- input -----------------------------------------------------------------
    // Presses the item's centre once it is shown and on top (a drawer over
    // it is closed first, as a user taps beside it); false when it did not
    // come to the top and was not pressed.
    bool press(QQuickItem *item, const QString &why);
    // Closes the drawers that cover the item; true when there was one.
    bool closeDrawersOver(QQuickItem *item);
    void typeText(QQuickItem *input, const QString &text);
    void resize(int width, int height);
    void settle(int ms);
    bool waitFor(const std::function<bool()> &condition, int ms);
    QQuickItem *topDialog() const;
    QQuickItem *findVisible(const QString &objectName, const std::function<bool(QQuickItem *)> &accept = {}) const;

    void log(const QString &line) const;
    void fail(const QString &what);
    bool timeIsUp() const;

    QQuickWindow *m_window;
    QPointer<Tamvorin::DeviceProvider> m_devices;
    Options m_options;
    QRandomGenerator m_random;
    QElapsedTimer m_clock;
    int m_failures = 0;

    // What was reached, for the summary.
    QSet<QString> m_appletsSeen;
    QSet<QString> m_pagesSeen;
    QSet<QString> m_dialogsSeen;
    QHash<QString, int> m_counts;
};

} // namespace TamvorinSoak
