#pragma once

#include "LegalTexts.h"
#include "Permissions.h"
#include "TranslatorSet.h"

#include "libraries/TamvorinUi/controller/ApplicationControllerInterface.h"

#include "core/connection/ConnectionTypes.h"
#include "core/database/DataBaseController.h"
#include "core/reporting/reportdata/ReportXmlDataController.h"
#include "core/measurement/SelectableDevice.h"

#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>

class QQmlEngine;

namespace Tamvorin {
class ConnectionProvider;
class DeviceDataProvider;
class DeviceProvider;
} // namespace Tamvorin

namespace Tamvorin {
class ReportRenderer;
class SavePathAsker;
class ShareUtils;
} // namespace Tamvorin

namespace TamvorinUi {

class AppletControllerBase;

// The application-wide controller that QML sees as "ApplicationController".
// It owns the long-lived services of the program (connection and device
// providers, database controller), holds the window geometry, the about and
// legal texts, the extended (admin) mode and the database usage mode, and
// answers the path and file queries of the pages. An edition derives its own
// controller from it, which reads the settings and wires the start-up.
//
// Every setter stores and emits its change signal only when the value
// changes. Everything runs in the GUI thread.
class ApplicationController : public QObject, public ApplicationControllerInterface
{
    Q_OBJECT
    Q_INTERFACES(TamvorinUi::ApplicationControllerInterface)
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged)
    Q_PROPERTY(int width READ width WRITE setWidth NOTIFY widthChanged)
    Q_PROPERTY(int height READ height WRITE setHeight NOTIFY heightChanged)
    Q_PROPERTY(int posX READ posX WRITE setPosX NOTIFY posXChanged)
    // The window's smallest size on the screens at hand; empty: the window's own.
    Q_PROPERTY(QSize minimumWindowSize READ minimumWindowSize WRITE setMinimumWindowSize NOTIFY
                   minimumWindowSizeChanged)
    Q_PROPERTY(int posY READ posY WRITE setPosY NOTIFY posYChanged)
    Q_PROPERTY(bool isHomeAppletUsed READ isHomeAppletUsed WRITE setIsHomeAppletUsed NOTIFY isHomeAppletUsedChanged)
    Q_PROPERTY(Tamvorin::SelectableDevice::SelectableDeviceType selectedDevice READ selectedDevice WRITE
                   setSelectedDevice NOTIFY selectedDeviceChanged)
    Q_PROPERTY(QString appTitle READ appTitle WRITE setAppTitle NOTIFY appTitleChanged)
    Q_PROPERTY(QString description READ getDescription WRITE setDescription NOTIFY descriptionChanged)
    Q_PROPERTY(QString imprint READ getImprint WRITE setImprint NOTIFY imprintChanged)
    Q_PROPERTY(QString copyright READ getCopyright WRITE setCopyright NOTIFY copyrightChanged)
    Q_PROPERTY(QString support READ getSupport WRITE setSupport NOTIFY supportChanged)
    Q_PROPERTY(QString supportMail READ getSupportMail WRITE setSupportMail NOTIFY supportMailChanged)
    Q_PROPERTY(QString disclaimer READ getDisclaimer WRITE setDisclaimer NOTIFY disclaimerChanged)
    Q_PROPERTY(QString privacyPolicy READ getPrivacyPolicy WRITE setPrivacyPolicy NOTIFY privacyPolicyChanged)
    Q_PROPERTY(QString acknowledgements READ getAcknowledgements WRITE setAcknowledgements NOTIFY
                   acknowledgementsChanged)
    Q_PROPERTY(bool adminMode READ adminMode WRITE setAdminMode NOTIFY adminModeChanged)
    Q_PROPERTY(int adminModeType READ adminModeType WRITE setAdminModeType NOTIFY adminModeTypeChanged)
    Q_PROPERTY(int dbUsageMode READ dbUsageMode WRITE setDbUsageMode NOTIFY dbUsageModeChanged)
    Q_PROPERTY(int maximumTempMeasurements READ maximumTempMeasurements CONSTANT)
    Q_PROPERTY(QUrl picturesPath READ picturesPath CONSTANT)
    Q_PROPERTY(QString deviceInfo READ deviceInfo CONSTANT)

public:
    static constexpr int MaximumTempMeasurements = 10;

    // application: the application object (its aboutToQuit is connected by
    // the edition); view: the ApplicationViewQml that creates the controller;
    // productFileName: base name of the edition's legal-text files.
    ApplicationController(QObject *application, QObject *view, const QString &productFileName);
    ~ApplicationController() override;

    // --- Invokable, not virtual -------------------------------------------------
    Q_INVOKABLE QString getStandardPicturesPath() const;
    Q_INVOKABLE QString getApplicationDataPath() const override { return m_applicationDataPath; }
    // The folder where PDF reports are written.
    Q_INVOKABLE QString getApplicationPdfPath() const { return m_reportsPath; }
    Q_INVOKABLE QString getApplicationImagePath() const;
    Q_INVOKABLE bool getDisclaimerAccepted() const { return m_disclaimerAccepted; }
    Q_INVOKABLE bool getDbControlsVisible() const { return m_dbControlsVisible; }

    // --- Virtual, invokable ---------------------------------------------------
    Q_INVOKABLE virtual void show();
    Q_INVOKABLE virtual bool visible() const;
    Q_INVOKABLE virtual void setVisible(bool visible);
    Q_INVOKABLE virtual int width() const;
    Q_INVOKABLE virtual void setWidth(int width);
    Q_INVOKABLE virtual int height() const;
    Q_INVOKABLE virtual void setHeight(int height);
    QSize minimumWindowSize() const { return m_minimumWindowSize; }
    void setMinimumWindowSize(const QSize &size);
    Q_INVOKABLE virtual int posX() const;
    Q_INVOKABLE virtual void setPosX(int posX);
    Q_INVOKABLE virtual int posY() const;
    Q_INVOKABLE virtual void setPosY(int posY);
    Q_INVOKABLE virtual bool isHomeAppletUsed() const;
    Q_INVOKABLE virtual void setIsHomeAppletUsed(bool isHomeAppletUsed);
    Q_INVOKABLE virtual Tamvorin::SelectableDevice::SelectableDeviceType selectedDevice() const;
    Q_INVOKABLE virtual void setSelectedDevice(Tamvorin::SelectableDevice::SelectableDeviceType selectedDevice);
    // Whether the database import and export pages are offered (never, so far).
    Q_INVOKABLE virtual bool areDbControlsVisible() const;
    // Shows or hides the on-screen keyboard.
    Q_INVOKABLE virtual void changeKeyboardVisibility(bool visible);
    // 100 on the desktop (the pickers offer the camera only above 12 on phones).
    Q_INVOKABLE virtual int getAndroidVersion() const;
    // The file as UTF-8 text split at "\r\n" (empty parts kept); one empty
    // text when it cannot be read.
    Q_INVOKABLE virtual QStringList readAppVersionFromFile(const QString &fileName) const;
    // The file as UTF-8 text; empty when it cannot be read.
    Q_INVOKABLE virtual QString readStringFromFile(const QString &fileName) const;
    // Opens the report in the reports folder with the desktop's viewer: the
    // subject when one is given, else the file name, else "report"; always as
    // a file name inside that folder, ".pdf" appended when it lacks it. A file
    // that is not there is not handed to the viewer.
    Q_INVOKABLE virtual bool openPdfReport(QString pdfFileName = QString(), QString subject = QString()) override;
    QString pdfReportPath(const QString &pdfFileName) const override;
    // Writes the report data of the applet's measurement (and, for the
    // extended report, of every collected measurement) and renders the
    // generic report, or the header and one body per collected measurement,
    // into the reports folder under pdfFileName. False with the reason in
    // lastPdfReportError when no PDF was produced; an older PDF of that name
    // is then left as it was.
    Q_INVOKABLE virtual bool createPdfReport(QVariant appletControllerVariant, QString reportTitle = QString(),
                                             QString pdfFileName = QString(), bool enableTableLayout = false,
                                             bool standartReportTitle = true, bool extendedReport = false) override;
    // Why the last createPdfReport produced no PDF; empty after a success.
    Q_INVOKABLE QString lastPdfReportError() const override { return m_pdfReportError; }
    bool pdfReportExists(const QString &pdfFileName) const override;
    // Writes the values of the applet on screen as "temp.json" and "temp.dat"
    // into the application data folder's "temp" folder and reads the CBOR
    // back (the measurement input interface does the work); nothing while no
    // applet is on screen.
    Q_INVOKABLE virtual void writeDataToMultiMemory();
    // Opens the platform's settings of the program; nothing to open on the desktop.
    Q_INVOKABLE virtual void openAppSettings();
    // Switches the extended mode by access code: a code of the extended-mode
    // settings switches it on with that code's admin mode type; any other
    // text, the empty one included, switches it off (also one that came from
    // a marker file). Returns adminMode afterwards.
    Q_INVOKABLE virtual bool checkExtendedModePassword(const QString &password);
    Q_INVOKABLE virtual void setAppTitle(const QString &appTitle);
    Q_INVOKABLE virtual void setDescription(const QString &description);
    Q_INVOKABLE virtual void setImprint(const QString &imprint);
    Q_INVOKABLE virtual void setCopyright(const QString &copyright);
    Q_INVOKABLE virtual void setSupport(const QString &support);
    Q_INVOKABLE virtual void setSupportMail(const QString &supportMail);
    Q_INVOKABLE virtual void setDisclaimer(const QString &disclaimer);
    Q_INVOKABLE virtual void setPrivacyPolicy(const QString &privacyPolicy);
    Q_INVOKABLE virtual void setAcknowledgements(const QString &acknowledgements);
    Q_INVOKABLE virtual void setAdminMode(bool adminMode);
    Q_INVOKABLE virtual void setAdminModeType(int adminModeType);
    Q_INVOKABLE virtual void setDbUsageMode(int dbUsageMode);
    Q_INVOKABLE virtual QString appTitle() const;
    Q_INVOKABLE virtual QString getDescription() const;
    Q_INVOKABLE virtual QString getCopyright() const;
    // The legal texts are read afresh from the resources on every call.
    Q_INVOKABLE virtual QString getImprint() const;
    Q_INVOKABLE virtual QString getSupport() const;
    Q_INVOKABLE virtual QString getSupportMail() const;
    Q_INVOKABLE virtual QString getDisclaimer() const;
    Q_INVOKABLE virtual QString getPrivacyPolicy() const;
    Q_INVOKABLE virtual QString getAcknowledgements() const;
    Q_INVOKABLE virtual bool adminMode() const override;
    Q_INVOKABLE virtual int adminModeType() const override;
    Q_INVOKABLE virtual int dbUsageMode() const;

    // Lays out the application data folder and places the shipped files and
    // report templates; with `withDatabase` the database file is installed or
    // upgraded as well. Caches the data and reports folders.
    virtual void prepareApplicationData(bool withDatabase);
    // Applies the stored media permissions; the base only reports that no
    // new permissions are needed.
    virtual void applyMediaPermissions();

    int maximumTempMeasurements() const { return MaximumTempMeasurements; }
    QUrl picturesPath() const { return m_picturesPath; }
    QString deviceInfo() const { return m_deviceInfo; }

    // --- For the edition and the view --------------------------------------
    Tamvorin::ConnectionProvider *connectionProvider() const { return m_connectionProvider; }
    Tamvorin::DeviceProvider *deviceProvider() const { return m_deviceProvider; }
    Tamvorin::DeviceDataProvider *deviceDataProvider() const { return m_deviceDataProvider; }
    // The applets' share service: the program's share utility (save-file
    // dialog, remembered folder, clipboard).
    FileShareService *fileShareService() override;
    Tamvorin::ShareUtils *shareUtils() const { return m_shareUtils.get(); }
    // Who answers the share utility's "where to save" (not owned): the
    // program's save-file dialog, or an unattended run's own answer.
    void setSavePathAsker(Tamvorin::SavePathAsker *asker);
    // The report renderer and its templates are built in.
    bool pdfReportsAvailable() const override { return true; }
    // The program's one reader and writer of report data files; it lives as
    // long as the controller.
    Tamvorin::ReportXmlDataController *reportXmlDataController() { return &m_reportXmlDataController; }
    Tamvorin::DataBaseController *dataBaseController() { return &m_dataBaseController; }
    // The program's report renderer, made on the first report and kept
    // until the controller ends; every run resets it first.
    Tamvorin::ReportRenderer *reportRenderer();
    Tamvorin::Permissions &permissions() { return m_permissions; }
    QList<Tamvorin::SelectableDevice::SelectableDeviceType> selectableDeviceTypes() const
    {
        return m_selectableDeviceTypes;
    }
    void setSelectableDeviceTypes(const QList<Tamvorin::SelectableDevice::SelectableDeviceType> &types);
    QList<Tamvorin::ConnectionType> excludedConnectionTypes() const { return m_excludedConnectionTypes; }
    // A different list replaces the connection provider by one built on it
    // (the old one is released when the event loop runs); the same list keeps
    // the provider and its transports.
    void setExcludedConnectionTypes(const QList<Tamvorin::ConnectionType> &types);
    void setDisclaimerAccepted(bool accepted) { m_disclaimerAccepted = accepted; }
    QQmlEngine *qmlEngine() const { return m_qmlEngine; }
    void setQmlEngine(QQmlEngine *engine) { m_qmlEngine = engine; }
    const TranslatorSet &translators() const { return m_translators; }
    const LegalTexts &legalTexts() const { return m_legalTexts; }

    // The support web page and e-mail address of the maker.
    static QString supportAddress();
    static QString supportMailAddress();

public slots:
    // Frees what the QML engine can give back.
    void onMemoryWarning();

signals:
    void requestNewMediaPermissions(bool requestMediaPermissions);
    void selectedDeviceChanged(Tamvorin::SelectableDevice::SelectableDeviceType selectedDevice);
    void isHomeAppletUsedChanged(bool isHomeAppletUsed);
    void appTitleChanged(const QString &appTitle);
    void descriptionChanged(const QString &description);
    void imprintChanged(const QString &imprint);
    void copyrightChanged(const QString &copyright);
    void supportChanged(const QString &support);
    void supportMailChanged(const QString &supportMail);
    void disclaimerChanged(const QString &disclaimer);
    void privacyPolicyChanged(const QString &privacyPolicy);
    void acknowledgementsChanged(const QString &acknowledgements);
    void visibleChanged(bool visible);
    void widthChanged(int width);
    void heightChanged(int height);
    void posXChanged(int posX);
    void minimumWindowSizeChanged();
    void posYChanged(int posY);
    // A message for the QML message dialog.
    void showMessage(const QString &title, const QString &text, const QString &informativeText = QString(),
                     const QString &detailedText = QString(), bool warning = false);
    void showDisclaimer();
    void showPrivacyPolicy();
    void setBusy(bool busy);
    void adminModeChanged(bool adminMode);
    void adminModeTypeChanged();
    void dbUsageModeChanged();

protected:
    QObject *application() const { return m_application; }
    QObject *view() const { return m_view; }

private:
    // Report data of createPdfReport: contact and location tables (or the
    // order block of a project report), device header, measured values,
    // title, and per data file the page title, footer text and layout switch.
    void prepareReportData(AppletControllerBase *applet, const QString &reportTitle, const QString &pdfFileName,
                           bool enableTableLayout, bool standardReportTitle, bool extended,
                           const QStringList &dataFiles, const QStringList &measurementTypes);
    void writeOrderBlock(bool withOrder, const QString &dataFile);
    bool failPdfReport(const QString &reason);

    QObject *m_application;
    QObject *m_view;
    QQmlEngine *m_qmlEngine = nullptr;
    // Installed before anything else can ask for a translation, removed last.
    TranslatorSet m_translators;
    LegalTexts m_legalTexts;
    std::unique_ptr<Tamvorin::ShareUtils> m_shareUtils;
    Tamvorin::Permissions m_permissions;
    QString m_applicationDataPath;
    QString m_reportsPath;
    QList<Tamvorin::ConnectionType> m_excludedConnectionTypes;
    QList<Tamvorin::SelectableDevice::SelectableDeviceType> m_selectableDeviceTypes;
    Tamvorin::ConnectionProvider *m_connectionProvider = nullptr;
    Tamvorin::DeviceProvider *m_deviceProvider = nullptr;
    Tamvorin::DeviceDataProvider *m_deviceDataProvider = nullptr;
    Tamvorin::ReportXmlDataController m_reportXmlDataController;
    Tamvorin::DataBaseController m_dataBaseController;
    std::unique_ptr<Tamvorin::ReportRenderer> m_reportRenderer;
    QString m_pdfReportError;
    bool m_disclaimerAccepted = false;
    bool m_dbControlsVisible = false;
    bool m_isHomeAppletUsed = false;
    Tamvorin::SelectableDevice::SelectableDeviceType m_selectedDevice = Tamvorin::SelectableDevice::DeviceType_None;
    QString m_appTitle;
    QString m_description;
    QString m_imprint;
    QString m_copyright;
    QString m_support;
    QString m_supportMail;
    QString m_disclaimer;
    QString m_privacyPolicy;
    QString m_acknowledgements;
    bool m_adminMode = false;
    int m_adminModeType = 0;
    int m_dbUsageMode = -1;
    bool m_visible = false;
    int m_width = 0;
    int m_height = 0;
    int m_posX = 0;
    QSize m_minimumWindowSize;
    int m_posY = 0;
    QUrl m_picturesPath;
    QString m_deviceInfo;
};

} // namespace TamvorinUi
