#include "TamvorinLinkController.h"

#include "QmlEngineHolder.h"
#include "RirExportConverter.h"

#include "libraries/TamvorinUi/application/ApplicationViewQml.h"
#include "libraries/TamvorinUi/application/WindowPlacement.h"
#include "libraries/TamvorinUi/project/CustomerInputInterface.h"
#include "libraries/TamvorinUi/project/LocationInputInterface.h"
#include "libraries/TamvorinUi/project/MeasurementDataController.h"
#include "libraries/TamvorinUi/project/ProjectManagementInterface.h"

#include "core/connection/ConnectionProvider.h"
#include "core/database/FileHelper.h"
#include "core/settings/Settings.h"
#include "core/settings/SettingsValue.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>
#include <QSettings>
#include <QTemporaryFile>
#include <QTimer>

#include <utility>

namespace TamvorinApplication {

const QString TamvorinLinkController::SettingsGroup = QStringLiteral("TamvorinLink");
const QString TamvorinLinkController::ProductFileName = QStringLiteral("Tamvorin_link");
const QString TamvorinLinkController::DatabaseFileName = QStringLiteral("/Tamvorin.db");
const QString TamvorinLinkController::ServiceMarkerFile = QStringLiteral("SERVICE.BIN");
const QString TamvorinLinkController::AdminMarkerFile = QStringLiteral("ADMIN.BIN");

namespace {
const QString SizeKey = QStringLiteral("size");
const QString AvailableSizeKey = QStringLiteral("availableSize");
const QString PositionKey = QStringLiteral("position");
const QString DisclaimerKey = QStringLiteral("disclaimerAccepted");
const QString MediaPermissionsKey = QStringLiteral("mediaPermissions");
const QSize DefaultSize(640, 480);
// The window's own minimum on the desktop (GlobalVars.minApplicationWidth and
// minApplicationHeight); smaller screens get a smaller one.
const QSize DesktopMinimumSize(960, 540);
const QPoint DefaultPosition(200, 200);

bool markerFileExists(const QString &name)
{
    // Only the file's presence counts; its content is never read.
    return QFileInfo::exists(QCoreApplication::applicationDirPath() + QLatin1Char('/') + name);
}

// Only a true value counts: QVariant takes any text but "", "0" and "false" as
// true, so a damaged entry ("maybe") would pass for an accepted disclaimer.
bool isTrueSetting(const QVariant &value)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    if (value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QByteArray)
        return value.toString().trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    return false;
}

QSize primaryAvailableVirtualSize()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    return screens.isEmpty() ? QSize() : screens.constFirst()->availableVirtualSize();
}

// Why no file can be made in the folder (a read-only medium or mount); empty
// when one can. Asked at start, so that the user learns it before a save fails.
QString folderWriteProblem(const QString &folder)
{
    QTemporaryFile probe(folder + QStringLiteral("/.write-check-XXXXXX"));
    if (probe.open())
        return QString();
    return probe.errorString();
}

QList<QRect> availableScreenGeometries()
{
    QList<QRect> geometries;
    for (const QScreen *screen : QGuiApplication::screens())
        geometries.append(screen->availableGeometry());
    return geometries;
}
} // namespace

TamvorinLinkController::TamvorinLinkController(QObject *application, QObject *view)
    : TamvorinUi::ApplicationController(application, view, ProductFileName)
{
    setExcludedConnectionTypes({});
    setSelectableDeviceTypes({ Tamvorin::SelectableDevice::DeviceType_QorbsDevice_BT,
                               Tamvorin::SelectableDevice::DeviceType_QorbsDevice_USB,
                               Tamvorin::SelectableDevice::DeviceType_Skarveth,
                               Tamvorin::SelectableDevice::DeviceType_Unspecified });
    setSelectedDevice(Tamvorin::SelectableDevice::DeviceType_Skarveth);
    setIsHomeAppletUsed(true);
    prepareApplicationData(false);
    setSavePathAsker(&m_saveDialog);

    if (markerFileExists(ServiceMarkerFile)) {
        m_serviceMode = true;
        emit serviceModeChanged();
    }
    setAdminMode(markerFileExists(AdminMarkerFile));

    // Opening installs the shipped database when there is none yet (first
    // start) and upgrades an older one; a failure is reported once the user
    // interface is ready.
    m_databaseOpened = dataBaseController()->openDatabase(Tamvorin::FileHelper::databasePath() + DatabaseFileName);

    // The device-line applets, created by the root view, export RIR and WinChim through it.
    RirExportConverter::registerWithAppletControllers();

    QmlEngineHolder *holder = QmlEngineHolder::instance();
    holder->initServiceCompanyInputInterface(getApplicationDataPath(), reportXmlDataController());
    holder->initCustomerInputInterface(getApplicationDataPath(), dataBaseController(), reportXmlDataController());
    holder->initLocationInputInterface(getApplicationDataPath(), dataBaseController(), reportXmlDataController());
    holder->initDataBaseActionsInterface(dataBaseController(), reportXmlDataController());
    holder->initMeasurementInterfaces(getApplicationDataPath(), dataBaseController(), reportXmlDataController(),
                                      deviceProvider(), deviceDataProvider());
    holder->initProjectManagementInterface(dataBaseController());
    // What the master-data objects could not store or delete is shown,
    // whichever page asked for it.
    auto showDataError = [this](const QString &message) {
        emit showMessage(tr("Database"), message, QString(), QString(), true);
    };
    connect(TamvorinUi::CustomerInputInterface::getInstance(), &TamvorinUi::CustomerInputInterface::errorOccurred, this,
            showDataError);
    connect(TamvorinUi::LocationInputInterface::getInstance(), &TamvorinUi::LocationInputInterface::errorOccurred, this,
            showDataError);
    connect(TamvorinUi::MeasurementDataController::getInstance(),
            &TamvorinUi::MeasurementDataController::errorOccurred, this, showDataError);
    connect(TamvorinUi::ProjectManagementInterface::getInstance(),
            &TamvorinUi::ProjectManagementInterface::errorOccurred, this, showDataError);

    // The object models (customers, locations, orders, ...) are prepared on
    // a thread of their own; taking them in costs the application's thread a
    // query and the rebuilding of the sorted customer list. The window's first
    // frame shows none of them, so with a window to come they are prepared
    // once it has shown that frame (onUiReady).
    if (m_databaseOpened) {
        if (qobject_cast<TamvorinUi::ApplicationViewQml *>(view))
            m_objectModelsAfterFirstFrame = true;
        else
            dataBaseController()->prepareApplicationObjectModels(true);
    }

    if (auto *applicationView = qobject_cast<TamvorinUi::ApplicationViewQml *>(view)) {
        connect(applicationView, &TamvorinUi::ApplicationViewQml::uiReady, this, &TamvorinLinkController::onUiReady);
        connect(applicationView, &TamvorinUi::ApplicationViewQml::userInteraction, this,
                &TamvorinLinkController::onUserInteraction);
    }
    if (auto *coreApplication = qobject_cast<QCoreApplication *>(application))
        connect(coreApplication, &QCoreApplication::aboutToQuit, this, &TamvorinLinkController::onAboutToQuit);
}

TamvorinLinkController::~TamvorinLinkController() = default;

void TamvorinLinkController::setServiceMode(bool serviceMode)
{
    if (m_serviceMode == serviceMode)
        return;
    m_serviceMode = serviceMode;
    emit serviceModeChanged();
}

void TamvorinLinkController::prepareObjectModelsAfterFirstFrame()
{
    if (!m_objectModelsAfterFirstFrame)
        return;
    m_objectModelsAfterFirstFrame = false;
    afterFirstFrame([this]() { dataBaseController()->prepareApplicationObjectModels(true); });
}

QQuickWindow *TamvorinLinkController::rootWindow() const
{
    auto *applicationView = qobject_cast<TamvorinUi::ApplicationViewQml *>(view());
    return applicationView ? qobject_cast<QQuickWindow *>(applicationView->rootObject()) : nullptr;
}

void TamvorinLinkController::afterFirstFrame(const std::function<void()> &work)
{
    QQuickWindow *window = rootWindow();
    if (window && !window->isExposed()) {
        connect(window, &QQuickWindow::frameSwapped, this, work,
                static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
        return;
    }
    work();
}

void TamvorinLinkController::onUiReady()
{
    prepareObjectModelsAfterFirstFrame();
    restoreWindowGeometry();
    {
        Tamvorin::Settings settings;
        settings.beginGroup(SettingsGroup);
        setDisclaimerAccepted(isTrueSetting(settings.value(DisclaimerKey, false)));
        settings.endGroup();
    }
    fillAboutTexts();

    if (getDisclaimerAccepted()) {
        applyMediaPermissions();
        reportDatabaseState();
        reportFileState();
        return;
    }
    // The legal dialogs do not show in the window's first frame (their enter
    // transition only begins there), so they are opened right after it: their
    // creation and the layout of their long texts stay off the way to that
    // frame, and the next frame shows them whole. The database message still
    // follows them. Without a window that is still to draw, they open at once.
    afterFirstFrame([this]() {
        askForTheDisclaimer();
        reportDatabaseState();
        reportFileState();
    });
}

void TamvorinLinkController::askForTheDisclaimer()
{
    emit showDisclaimer();
    emit showPrivacyPolicy();
}

void TamvorinLinkController::restoreWindowGeometry()
{
    Tamvorin::Settings settings;
    settings.beginGroup(SettingsGroup);
    const QList<QRect> screens = availableScreenGeometries();
    const QSize minimum = TamvorinUi::fittingMinimumSize(DesktopMinimumSize, screens);
    setMinimumWindowSize(minimum);
    const QSize size = TamvorinUi::clampWindowSize(settings.value(SizeKey, DefaultSize).toSize(), DefaultSize,
                                                   screens, minimum);
    setWidth(size.width());
    setHeight(size.height());
    // The window was made before the settings were read: it takes the
    // restored size (its minimum follows the controller's at once).
    if (QQuickWindow *window = rootWindow())
        window->resize(size);
    const QSize storedAvailable = settings.value(AvailableSizeKey, QSize(0, 0)).toSize();
    // Fewer or smaller screens than when the position was saved: start at the default place.
    QPoint position = primaryAvailableVirtualSize().width() < storedAvailable.width()
                          ? DefaultPosition
                          : settings.value(PositionKey, DefaultPosition).toPoint();
    position = TamvorinUi::clampWindowPosition(position, size, screens);
    setPosX(position.x());
    setPosY(position.y());
    settings.endGroup();
}

void TamvorinLinkController::fillAboutTexts()
{
    setAppTitle(QStringLiteral("Tamvorin link"));
    setDescription(tr("Companion program for the portable measuring instruments of Quelvaris: live values, "
                      "data logger, instrument memory, instrument settings and firmware updates."));
    setCopyright(QStringLiteral("Copyright \u00A9 Quelvaris GmbH"));
    // The legal texts are read from the resources by their getters.
    setImprint(getImprint());
    setSupport(getSupport());
    setSupportMail(getSupportMail());
    setDisclaimer(getDisclaimer());
    setPrivacyPolicy(getPrivacyPolicy());
    setAcknowledgements(getAcknowledgements());
}

void TamvorinLinkController::reportDatabaseState()
{
    Tamvorin::DataBaseController *database = dataBaseController();
    QString title;
    QString text;
    QString informative;
    QString details;
    const QString dataFolder = getApplicationDataPath();
    const QString writeProblem = dataFolder.isEmpty() ? QString() : folderWriteProblem(dataFolder);
    if (!writeProblem.isEmpty()) {
        title = tr("Data folder");
        text = tr("The data folder of the program cannot be written.");
        informative = tr("Measurements, customers, settings and exports cannot be saved until it can be written.");
        details = dataFolder + QLatin1Char('\n') + writeProblem;
    } else if (!m_databaseOpened) {
        title = tr("Database");
        text = tr("The database could not be opened.");
        informative = tr("Customers, locations and measurements can neither be shown nor stored until the "
                         "problem is solved. If it persists, contact support by e-mail.");
        details = Tamvorin::FileHelper::databasePath() + DatabaseFileName;
        const QString error = database->lastError().text();
        if (!error.trimmed().isEmpty())
            details += QLatin1Char('\n') + error;
    } else if (!database->setAsideDatabasePath().isEmpty()) {
        title = tr("Database");
        text = tr("The database file could not be read completely and was replaced.");
        informative = tr("The previous file was kept at %1.").arg(database->setAsideDatabasePath());
    } else {
        return;
    }
    postMessage(title, text, informative, details);
}

void TamvorinLinkController::postMessage(const QString &title, const QString &text, const QString &informative,
                                         const QString &details)
{
    // Posted, so that the window is shown when the message dialog opens.
    QTimer::singleShot(0, this, [this, title, text, informative, details]() {
        emit showMessage(title, text, informative, details, true);
    });
}

void TamvorinLinkController::reportFileState()
{
    const QStringList kept = Tamvorin::FileHelper::takeKeptDamagedFiles();
    if (!kept.isEmpty()) {
        postMessage(tr("Files"),
                    tr("Files of the program could not be read and were replaced by the files supplied with it."),
                    tr("The unreadable files were kept:"),
                    QDir::toNativeSeparators(kept.join(QLatin1Char('\n'))));
    }
    // Settings that could not be written or read before the window was
    // ready, and the first such problem from now on.
    Tamvorin::SettingsNotice *notice = Tamvorin::SettingsNotice::instance();
    connect(notice, &Tamvorin::SettingsNotice::writeFailed, this,
            &TamvorinLinkController::reportSettingsWriteFailure, Qt::QueuedConnection);
    connect(notice, &Tamvorin::SettingsNotice::damagedFileKept, this,
            [this](const QString &, const QString &keptAt) { reportDamagedSettings(keptAt); }, Qt::QueuedConnection);
    const QString failed = Tamvorin::SettingsNotice::failedWritePath();
    if (!failed.isEmpty())
        reportSettingsWriteFailure(failed);
    const QString damaged = Tamvorin::SettingsNotice::damagedFileKeptAt();
    if (!damaged.isEmpty())
        reportDamagedSettings(damaged);
}

void TamvorinLinkController::reportSettingsWriteFailure(const QString &path)
{
    if (std::exchange(m_settingsWriteFailureShown, true))
        return;
    postMessage(tr("Settings"), tr("The settings could not be saved."),
                tr("The previous settings were kept. Make room on the drive and change the setting again."),
                QDir::toNativeSeparators(path));
}

void TamvorinLinkController::reportDamagedSettings(const QString &keptAt)
{
    if (std::exchange(m_damagedSettingsShown, true))
        return;
    postMessage(tr("Settings"), tr("The settings file could not be read and was written anew."),
                tr("The unreadable file was kept at %1.").arg(QDir::toNativeSeparators(keptAt)));
}

void TamvorinLinkController::onDisclaimerAccepted()
{
    setDisclaimerAccepted(true);
    Tamvorin::Settings settings;
    settings.beginGroup(SettingsGroup);
    Tamvorin::setSettingsValue(settings, DisclaimerKey, true);
    settings.endGroup();
}

void TamvorinLinkController::applyMediaPermissions()
{
    Tamvorin::Settings settings;
    settings.beginGroup(SettingsGroup);
    permissions().setState(settings.value(MediaPermissionsKey, 0).toInt());
    Tamvorin::setSettingsValue(settings, MediaPermissionsKey, permissions().permissionState());
    settings.endGroup();
    emit requestNewMediaPermissions(false);
}

void TamvorinLinkController::onUserInteraction(bool userInteraction)
{
    if (auto *applicationView = qobject_cast<TamvorinUi::ApplicationViewQml *>(view()))
        applicationView->handleUserInteraction(userInteraction);
}

void TamvorinLinkController::onAboutToQuit()
{
    connectionProvider()->disconnectAll();
    Tamvorin::Settings settings;
    settings.beginGroup(SettingsGroup);
    Tamvorin::setSettingsValue(settings, AvailableSizeKey, primaryAvailableVirtualSize());
    Tamvorin::setSettingsValue(settings, SizeKey, QSize(width(), height()));
    Tamvorin::setSettingsValue(settings, PositionKey, QPoint(posX(), posY()));
    settings.endGroup();
}

} // namespace TamvorinApplication
