#include "ApplicationController.h"

#include "ExtendedModeAccessCodes.h"

#include "libraries/TamvorinUi/controller/FolderShareService.h"
#include "libraries/TamvorinUi/project/MeasurementInputInterface.h"

#include "core/connection/ConnectionProvider.h"
#include "core/database/FileHelper.h"
#include "core/device/Device.h"
#include "core/device/DeviceDataProvider.h"
#include "core/device/DeviceProvider.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QQmlEngine>
#include <QSettings>
#include <QStandardPaths>

namespace TamvorinUi {

namespace {
// Stores the value and emits the change signal only when the value changes.
template <typename T, typename Emit>
void assign(T &member, const T &value, Emit emitChanged)
{
    if (member == value)
        return;
    member = value;
    emitChanged();
}
} // namespace

ApplicationController::ApplicationController(QObject *application, QObject *view, const QString &productFileName)
    : QObject(nullptr)
    , m_application(application)
    , m_view(view)
    , m_translators(QLocale::system())
    , m_legalTexts(productFileName)
    , m_selectableDeviceTypes(Tamvorin::defaultSelectableDeviceTypes())
    , m_connectionProvider(new Tamvorin::ConnectionProvider(m_excludedConnectionTypes))
    , m_deviceProvider(new Tamvorin::DeviceProvider())
    , m_deviceDataProvider(new Tamvorin::DeviceDataProvider(m_deviceProvider))
    , m_deviceInfo(QStringLiteral("standard"))
{
    const QStringList pictures = QStandardPaths::standardLocations(QStandardPaths::PicturesLocation);
    if (!pictures.isEmpty())
        m_picturesPath = QUrl::fromLocalFile(pictures.last());
}

ApplicationController::~ApplicationController()
{
    // Devices and connections may still be referenced by queued signals.
    m_deviceDataProvider->deleteLater();
    m_deviceProvider->deleteLater();
    m_connectionProvider->deleteLater();
}

// --- Paths and files -----------------------------------------------------------

QString ApplicationController::getStandardPicturesPath() const
{
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}

QString ApplicationController::getApplicationImagePath() const
{
    return Tamvorin::FileHelper::imagesPath();
}

QStringList ApplicationController::readAppVersionFromFile(const QString &fileName) const
{
    return Tamvorin::FileHelper::readTextFile(fileName, QByteArrayLiteral("UTF-8"))
        .split(QStringLiteral("\r\n"), Qt::KeepEmptyParts, Qt::CaseSensitive);
}

QString ApplicationController::readStringFromFile(const QString &fileName) const
{
    return Tamvorin::FileHelper::readTextFile(fileName, QByteArrayLiteral("UTF-8"));
}

void ApplicationController::prepareApplicationData(bool withDatabase)
{
    // The report data code compares the FILE_VERSION of the shipped files and
    // carries the service company over into a newer "ServiceValues.xml".
    Tamvorin::FileHelper::initApplicationData(&m_reportXmlDataController,
                                              withDatabase ? &m_dataBaseController : nullptr);
    Tamvorin::FileHelper::installReportTemplates(&m_reportXmlDataController);
    m_applicationDataPath = Tamvorin::FileHelper::appDataPath();
    m_reportsPath = Tamvorin::FileHelper::reportsPath();
    m_shareService = std::make_unique<FolderShareService>(FolderShareService::defaultFolder(), nullptr);
}

FileShareService *ApplicationController::fileShareService()
{
    return m_shareService.get();
}

void ApplicationController::openPdfReport(QString pdfFileName, QString subject)
{
    Q_UNUSED(pdfFileName)
    Q_UNUSED(subject)
}

bool ApplicationController::createPdfReport(QVariant appletControllerVariant, QString reportTitle,
                                            QString pdfFileName, bool enableTableLayout, bool standartReportTitle,
                                            bool extendedReport)
{
    Q_UNUSED(appletControllerVariant)
    Q_UNUSED(reportTitle)
    Q_UNUSED(pdfFileName)
    Q_UNUSED(enableTableLayout)
    Q_UNUSED(standartReportTitle)
    Q_UNUSED(extendedReport)
    return false;
}

void ApplicationController::applyMediaPermissions()
{
    emit requestNewMediaPermissions(false);
}

// --- Window and selection ------------------------------------------------------

void ApplicationController::show()
{
    setVisible(true);
}

bool ApplicationController::visible() const
{
    return m_visible;
}

void ApplicationController::setVisible(bool visible)
{
    assign(m_visible, visible, [&] { emit visibleChanged(visible); });
}

int ApplicationController::width() const
{
    return m_width;
}

void ApplicationController::setWidth(int width)
{
    assign(m_width, width, [&] { emit widthChanged(width); });
}

int ApplicationController::height() const
{
    return m_height;
}

void ApplicationController::setHeight(int height)
{
    assign(m_height, height, [&] { emit heightChanged(height); });
}

int ApplicationController::posX() const
{
    return m_posX;
}

void ApplicationController::setPosX(int posX)
{
    assign(m_posX, posX, [&] { emit posXChanged(posX); });
}

int ApplicationController::posY() const
{
    return m_posY;
}

void ApplicationController::setPosY(int posY)
{
    assign(m_posY, posY, [&] { emit posYChanged(posY); });
}

bool ApplicationController::isHomeAppletUsed() const
{
    return m_isHomeAppletUsed;
}

void ApplicationController::setIsHomeAppletUsed(bool isHomeAppletUsed)
{
    assign(m_isHomeAppletUsed, isHomeAppletUsed, [&] { emit isHomeAppletUsedChanged(isHomeAppletUsed); });
}

Tamvorin::SelectableDevice::SelectableDeviceType ApplicationController::selectedDevice() const
{
    return m_selectedDevice;
}

void ApplicationController::setSelectedDevice(Tamvorin::SelectableDevice::SelectableDeviceType selectedDevice)
{
    assign(m_selectedDevice, selectedDevice, [&] { emit selectedDeviceChanged(selectedDevice); });
}

bool ApplicationController::areDbControlsVisible() const
{
    return m_dbControlsVisible;
}

void ApplicationController::changeKeyboardVisibility(bool visible)
{
    if (QInputMethod *inputMethod = QGuiApplication::inputMethod())
        inputMethod->setVisible(visible);
}

int ApplicationController::getAndroidVersion() const
{
    return 100;
}

void ApplicationController::writeDataToMultiMemory()
{
    MeasurementInputInterface *measurements = MeasurementInputInterface::getInstance();
    measurements->serializeMeasurementDataToJson();
    measurements->serializeMeasurementDataToCBOR();
    measurements->deserializeMeasurementDataFromCBOR();
}

void ApplicationController::openAppSettings()
{
}

// --- Extended mode and modes ---------------------------------------------------

bool ApplicationController::checkExtendedModePassword(const QString &password)
{
    int type = -1;
    if (!password.isEmpty()) {
        QSettings settings;
        type = ExtendedModeAccessCodes::fromSettings(settings).adminModeTypeFor(password);
    }
    if (type >= 0) {
        setAdminMode(true);
        setAdminModeType(type);
    } else {
        setAdminMode(false);
        setAdminModeType(0);
    }
    return adminMode();
}

void ApplicationController::setAdminMode(bool adminMode)
{
    assign(m_adminMode, adminMode, [&] { emit adminModeChanged(adminMode); });
}

void ApplicationController::setAdminModeType(int adminModeType)
{
    assign(m_adminModeType, adminModeType, [&] { emit adminModeTypeChanged(); });
}

void ApplicationController::setDbUsageMode(int dbUsageMode)
{
    assign(m_dbUsageMode, dbUsageMode, [&] { emit dbUsageModeChanged(); });
}

bool ApplicationController::adminMode() const
{
    return m_adminMode;
}

int ApplicationController::adminModeType() const
{
    return m_adminModeType;
}

int ApplicationController::dbUsageMode() const
{
    return m_dbUsageMode;
}

// --- About and legal texts -----------------------------------------------------

void ApplicationController::setAppTitle(const QString &appTitle)
{
    assign(m_appTitle, appTitle, [&] { emit appTitleChanged(appTitle); });
}

void ApplicationController::setDescription(const QString &description)
{
    assign(m_description, description, [&] { emit descriptionChanged(description); });
}

void ApplicationController::setImprint(const QString &imprint)
{
    assign(m_imprint, imprint, [&] { emit imprintChanged(imprint); });
}

void ApplicationController::setCopyright(const QString &copyright)
{
    assign(m_copyright, copyright, [&] { emit copyrightChanged(copyright); });
}

void ApplicationController::setSupport(const QString &support)
{
    assign(m_support, support, [&] { emit supportChanged(support); });
}

void ApplicationController::setSupportMail(const QString &supportMail)
{
    assign(m_supportMail, supportMail, [&] { emit supportMailChanged(supportMail); });
}

void ApplicationController::setDisclaimer(const QString &disclaimer)
{
    assign(m_disclaimer, disclaimer, [&] { emit disclaimerChanged(disclaimer); });
}

void ApplicationController::setPrivacyPolicy(const QString &privacyPolicy)
{
    assign(m_privacyPolicy, privacyPolicy, [&] { emit privacyPolicyChanged(privacyPolicy); });
}

void ApplicationController::setAcknowledgements(const QString &acknowledgements)
{
    assign(m_acknowledgements, acknowledgements, [&] { emit acknowledgementsChanged(acknowledgements); });
}

QString ApplicationController::appTitle() const
{
    return m_appTitle;
}

QString ApplicationController::getDescription() const
{
    return m_description;
}

QString ApplicationController::getCopyright() const
{
    return m_copyright;
}

QString ApplicationController::getImprint() const
{
    return m_legalTexts.imprint();
}

QString ApplicationController::getSupport() const
{
    return supportAddress();
}

QString ApplicationController::getSupportMail() const
{
    return supportMailAddress();
}

QString ApplicationController::getDisclaimer() const
{
    return m_legalTexts.disclaimer();
}

QString ApplicationController::getPrivacyPolicy() const
{
    return m_legalTexts.privacyPolicy();
}

QString ApplicationController::getAcknowledgements() const
{
    return m_legalTexts.acknowledgements();
}

QString ApplicationController::supportAddress()
{
    return QStringLiteral("https://www.quelvaris.com/support");
}

QString ApplicationController::supportMailAddress()
{
    return QStringLiteral("support@quelvaris.com");
}

// --- Services ------------------------------------------------------------------

void ApplicationController::setSelectableDeviceTypes(const QList<Tamvorin::SelectableDevice::SelectableDeviceType> &types)
{
    m_selectableDeviceTypes = types;
}

void ApplicationController::setExcludedConnectionTypes(const QList<Tamvorin::ConnectionType> &types)
{
    // The transports of a provider outlive it, so building a second provider
    // on the same list would only open every adapter twice.
    if (types == m_excludedConnectionTypes)
        return;
    m_excludedConnectionTypes = types;
    m_connectionProvider->deleteLater();
    m_connectionProvider = new Tamvorin::ConnectionProvider(m_excludedConnectionTypes);
}

void ApplicationController::onMemoryWarning()
{
    if (!m_qmlEngine)
        return;
    m_qmlEngine->trimComponentCache();
    m_qmlEngine->collectGarbage();
}

} // namespace TamvorinUi
