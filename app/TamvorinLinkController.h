#pragma once

#include "DialogSavePathAsker.h"
#include "libraries/TamvorinUi/application/ApplicationController.h"

#include <functional>

class QQuickWindow;

namespace TamvorinApplication {

// The application controller of the edition "Tamvorin link" (QML:
// "ApplicationController"). On construction it chooses the edition's device
// families, prepares the application data folder, reads the marker files
// "SERVICE.BIN" (service mode) and "ADMIN.BIN" (admin mode) beside the
// executable, opens "Tamvorin.db" (a first start installs the shipped
// database) and starts building the database lists. Window geometry, the
// accepted disclaimer and the media permissions live in the settings group
// "TamvorinLink": restored when the user interface is ready, the geometry
// saved when the application quits.
class TamvorinLinkController : public TamvorinUi::ApplicationController
{
    Q_OBJECT
    Q_PROPERTY(bool serviceMode READ serviceMode WRITE setServiceMode NOTIFY serviceModeChanged)

public:
    static const QString SettingsGroup;
    static const QString ProductFileName;
    static const QString DatabaseFileName;
    static const QString ServiceMarkerFile;
    static const QString AdminMarkerFile;

    // application: its aboutToQuit saves the geometry; view: the
    // ApplicationViewQml whose uiReady and userInteraction reach this object.
    TamvorinLinkController(QObject *application, QObject *view);
    ~TamvorinLinkController() override;

    bool serviceMode() const { return m_serviceMode; }
    void setServiceMode(bool serviceMode);

    void applyMediaPermissions() override;

    // Whether the database file could be opened at start-up.
    bool isDatabaseOpen() const { return m_databaseOpened; }

public slots:
    // Restores the window geometry and the disclaimer state, fills the about
    // texts and asks for the disclaimer (and shows the privacy policy) until
    // it has been accepted: right after the first frame of the view's window
    // when that window has not drawn yet, else at once. Reports a database
    // that could not be opened or had to be replaced, after those dialogs.
    // With a view, the database's object models are prepared from here too,
    // after the window's first frame.
    virtual void onUiReady();
    virtual void onDisclaimerAccepted();
    virtual void onUserInteraction(bool userInteraction);
    // Disconnects the instruments, then saves the window geometry.
    virtual void onAboutToQuit();

signals:
    void serviceModeChanged();

private:
    void restoreWindowGeometry();
    void fillAboutTexts();
    void askForTheDisclaimer();
    void reportDatabaseState();
    // Files of the program that could not be read or written: the shipped
    // files kept aside at start-up and the settings, now and later.
    void reportFileState();
    void reportSettingsWriteFailure(const QString &path);
    void reportDamagedSettings(const QString &keptAt);
    // Shows a message in the window's message dialog once the window is shown.
    void postMessage(const QString &title, const QString &text, const QString &informative,
                     const QString &details = QString());
    void prepareObjectModelsAfterFirstFrame();
    // Runs `work` right after the window's first frame, or at once without a
    // window that is still to draw.
    void afterFirstFrame(const std::function<void()> &work);
    // The window of the root view, if there is one yet.
    QQuickWindow *rootWindow() const;

    DialogSavePathAsker m_saveDialog;
    bool m_serviceMode = false;
    bool m_databaseOpened = false;
    bool m_settingsWriteFailureShown = false;
    bool m_damagedSettingsShown = false;
    // The object models wait for the window's first frame (set with a view).
    bool m_objectModelsAfterFirstFrame = false;
};

} // namespace TamvorinApplication
