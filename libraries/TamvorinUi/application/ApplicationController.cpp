/*
 * Holds the application-wide state of the user interface (window geometry, admin mode, database
 * mode, about texts) and creates and opens PDF reports. Property setters go through the assign
 * helper, which stores a value and signals a real change. For a report, the order of work is
 * fixed: prepareReportData fills the XML data files in the templates and measurement folders, and
 * then PdfReportRun renders them into the reports folder with one shared renderer. These data
 * files outlast a report, so fields without a value are overwritten with a blank. The connection
 * and device providers are created in the constructor and given up through deleteLater.
 */
#include "ApplicationController.h"

#include "ExtendedModeAccessCodes.h"

#include "libraries/TamvorinUi/controller/AppletControllerBase.h"
#include "libraries/TamvorinUi/controller/ShareUtils.h"
#include "libraries/TamvorinUi/project/CustomerInputInterface.h"
#include "libraries/TamvorinUi/project/LocationInputInterface.h"
#include "libraries/TamvorinUi/project/MeasurementDataController.h"
#include "libraries/TamvorinUi/project/MeasurementInputInterface.h"
#include "libraries/TamvorinUi/project/ProjectManagementInterface.h"
#include "libraries/TamvorinUi/project/ServiceCompanyInputInterface.h"

#include "core/connection/ConnectionProvider.h"
#include "core/database/FileHelper.h"
#include "core/device/Device.h"
#include "core/device/DeviceData.h"
#include "core/device/DeviceDataProvider.h"
#include "core/device/DeviceProvider.h"
#include "core/measurement/ContactType.h"
#include "core/measurement/MeasLocationType.h"
#include "core/measurement/OrderType.h"
#include "core/reporting/report/PdfReportRun.h"
#include "core/reporting/report/ReportRenderer.h"

#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputMethod>
#include <QQmlEngine>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>
#include "core/settings/Settings.h"

namespace TamvorinUi {

namespace {
// Stores the value and emits the change signal only when the value changes.
template <typename T, typename Emit>
void assign(T &member, const T &value, Emit emitChanged)
{
    // This check stops a setter from signalling twice: setWidth(800) on a width of 800 returns
    // here. It also ends a loop in which a change handler writes the same value back.
    if (member == value)
        return;
    // The value is stored before the signal goes out, so a directly connected handler that calls
    // the getter already sees the new value.
    member = value;
    emitChanged();
}

const QString GenericReportTemplate = QStringLiteral("TamvorinGenericReport.xml");
const QString ExtendedHeaderTemplate = QStringLiteral("TamvorinExtendedReportHeader.xml");
const QString ExtendedBodyTemplate = QStringLiteral("TamvorinExtendedReportBody.xml");
// This name occurs in two places: in the templates folder for the single report and the header
// page, and in the folder of a measurement for its page of an extended report.
const QString ReportDataFile = QStringLiteral("TamvorinReportDataTemplate.xml");

// A function and not a constant, because translate() looks the text up in the translators
// installed at the time of the call; a constant would be fixed before a language is loaded.
QString measurementProtocol()
{
    return QCoreApplication::translate("Tamvorin::TitleLabels", "Measurement Protocol");
}

// The report data files mark an emptied field with one blank, since an empty
// value never overwrites a parameter: without it an earlier report's order
// or location would stay in the file.
QString orBlank(const QString &value)
{
    return value.isEmpty() ? QStringLiteral(" ") : value;
}
} // namespace

// C++ initialises members in the order of their declaration in the class, not in the order of this
// list. The excluded connection types must therefore be declared before the connection provider,
// and the device provider before the device data provider that receives its pointer.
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
    // Reads the remembered folder of the save dialog now, with the controller.
    m_shareUtils = std::make_unique<Tamvorin::ShareUtils>();
    // Qt lists the writable folder first, so the last entry can be a different folder from the one
    // getStandardPicturesPath returns. With an empty list m_picturesPath keeps its initial value.
    const QStringList pictures = QStandardPaths::standardLocations(QStandardPaths::PicturesLocation);
    if (!pictures.isEmpty())
        m_picturesPath = QUrl::fromLocalFile(pictures.last());
}

// deleteLater leaves the deletion to the event loop, so the three providers can outlive this
// object for a short time.
ApplicationController::~ApplicationController()
{
    // Devices and connections may still be referenced by queued signals.
    m_deviceDataProvider->deleteLater();
    // Posted after the data provider, which was built on this device provider, so that the
    // dependent object is deleted first.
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

// Splits at "\r\n" alone: lines that end in a bare "\n" stay together in one entry. Empty parts
// are kept, so "1.0\r\n" gives the two entries "1.0" and "", and an empty text gives one empty
// entry. A caller that picks lines by index can rely on blank lines being counted.
QStringList ApplicationController::readAppVersionFromFile(const QString &fileName) const
{
    return Tamvorin::FileHelper::readTextFile(fileName, QByteArrayLiteral("UTF-8"))
        .split(QStringLiteral("\r\n"), Qt::KeepEmptyParts, Qt::CaseSensitive);
}

QString ApplicationController::readStringFromFile(const QString &fileName) const
{
    return Tamvorin::FileHelper::readTextFile(fileName, QByteArrayLiteral("UTF-8"));
}

// Sets up the application data first, then installs the report templates, and finally remembers
// the folders. Without a database a null pointer is passed in place of the database controller.
void ApplicationController::prepareApplicationData(bool withDatabase)
{
    // The report data code compares the FILE_VERSION of the shipped files and
    // carries the service company over into a newer "ServiceValues.xml".
    Tamvorin::FileHelper::initApplicationData(&m_reportXmlDataController,
                                              withDatabase ? &m_dataBaseController : nullptr);
    Tamvorin::FileHelper::installReportTemplates(&m_reportXmlDataController);
    m_applicationDataPath = Tamvorin::FileHelper::appDataPath();
    // From here on the report methods use this remembered folder; before this call they ask
    // FileHelper for it each time.
    m_reportsPath = Tamvorin::FileHelper::reportsPath();
}

FileShareService *ApplicationController::fileShareService()
{
    // The service stays owned by this controller, so the caller must not delete it or use it after
    // the controller is gone.
    return m_shareUtils.get();
}

void ApplicationController::setSavePathAsker(Tamvorin::SavePathAsker *asker)
{
    m_shareUtils->setSavePathAsker(asker);
}

// Creates the renderer at the first report and keeps it for later ones, single and extended alike.
// The returned pointer stays owned by this controller.
Tamvorin::ReportRenderer *ApplicationController::reportRenderer()
{
    if (!m_reportRenderer)
        m_reportRenderer = std::make_unique<Tamvorin::ReportRenderer>();
    return m_reportRenderer.get();
}

QString ApplicationController::pdfReportPath(const QString &pdfFileName) const
{
    // A name inside the reports folder, never a path of the caller's.
    const QString reports = m_reportsPath.isEmpty() ? Tamvorin::FileHelper::reportsPath() : m_reportsPath;
    return reports + QLatin1Char('/') + Tamvorin::PdfReportRun::fileName(pdfFileName);
}

// A non-empty subject takes precedence over pdfFileName: with "A" as file name and "B" as subject,
// the report named "B" is opened. On failure the reason is left in m_pdfReportError, which is
// cleared at the start of the next attempt to open or create a report.
bool ApplicationController::openPdfReport(QString pdfFileName, QString subject)
{
    m_pdfReportError.clear();
    const QString path = pdfReportPath(subject.isEmpty() ? pdfFileName : subject);
    if (!QFileInfo::exists(path))
        m_pdfReportError = tr("There is no report %1.").arg(QDir::toNativeSeparators(path));
    // The desktop's viewer (tests put a handler of the "file" scheme in its place).
    else if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        m_pdfReportError = tr("the desktop has no program for PDF files.");
    // The error text doubles as the result: it was cleared above, so it is still empty if the file
    // exists and the desktop accepted it.
    if (m_pdfReportError.isEmpty())
        return true;
    // The caller tells the user; the log keeps it too.
    qInfo().noquote() << "The report was not opened:" << m_pdfReportError;
    return false;
}

// Builds the path in the same way as pdfReportPath, so a name found here is the one openPdfReport
// opens when its subject is empty. The two must be changed together.
bool ApplicationController::pdfReportExists(const QString &pdfFileName) const
{
    const QString reports = m_reportsPath.isEmpty() ? Tamvorin::FileHelper::reportsPath() : m_reportsPath;
    return QFileInfo::exists(reports + QLatin1Char('/') + Tamvorin::PdfReportRun::fileName(pdfFileName));
}

// Keeps and logs the reason and returns false, so that createPdfReport can leave with a single
// return statement.
bool ApplicationController::failPdfReport(const QString &reason)
{
    m_pdfReportError = reason;
    qWarning().noquote() << "No PDF report:" << reason;
    return false;
}

// Both kinds of report write their data files before the rendering starts, since the renderer
// works from those files. The single report uses one template and one data file; the extended one
// first collects a template and a data file per measurement and renders them as a batch. False
// means that the reason is in m_pdfReportError.
bool ApplicationController::createPdfReport(QVariant appletControllerVariant, QString reportTitle,
                                            QString pdfFileName, bool enableTableLayout, bool standartReportTitle,
                                            bool extendedReport)
{
    m_pdfReportError.clear();
    // The cast gives null for a variant without an object as well as for an object of another
    // class, and both end in the message below.
    auto *applet = qobject_cast<AppletControllerBase *>(appletControllerVariant.value<QObject *>());
    if (!applet)
        return failPdfReport(tr("No report was created: reports are made from a measurement applet."));

    const QString templates = Tamvorin::FileHelper::templatesPath();
    const QString reports = m_reportsPath.isEmpty() ? Tamvorin::FileHelper::reportsPath() : m_reportsPath;
    QString error;
    if (!extendedReport) {
        prepareReportData(applet, reportTitle, pdfFileName, enableTableLayout, standartReportTitle, false, {}, {});
        // This run gets the templates folder and a bare template name, unlike the batch run below,
        // whose list already holds full paths.
        if (!Tamvorin::PdfReportRun::runSingle(reportRenderer(), templates, reports, GenericReportTemplate,
                                               pdfFileName, nullptr, &error))
            return failPdfReport(error);
        return true;
    }

    // The header page, then one page (or more) per collected measurement, in
    // the order of the collection.
    QStringList batch{templates + QLatin1Char('/') + ExtendedHeaderTemplate};
    // The lists run in step: batch and dataFiles have the header page at index 0, while types has
    // no entry for it. With two measurements they hold 3, 3 and 2 entries, and the page at index i
    // belongs to types entry i - 1.
    QStringList dataFiles{templates + QLatin1Char('/') + ReportDataFile};
    QStringList types;
    MeasurementInputInterface *input = MeasurementInputInterface::getInstance();
    const MeasurementDataModel *model = input->measurementModel();
    // Without a model, or with an empty one, the loop adds nothing and the report consists of the
    // header page.
    for (int row = 0; model && row < model->rowCount(); ++row) {
        Tamvorin::MeasurementType *measurement = model->get(row);
        // A missing measurement is skipped before any of the three lists grows, so they stay in
        // step and the page numbers have no gap.
        if (!measurement)
            continue;
        const QString folder = MeasurementDataController::measurementFolder(measurement->measKey());
        batch.append(folder + QLatin1Char('/') + ExtendedBodyTemplate);
        dataFiles.append(folder + QLatin1Char('/') + ReportDataFile);
        types.append(measurement->measType());
        // Must come after the append above, because the last entry is then this measurement's own
        // data file.
        input->setTempReportImagePaths(measurement, dataFiles.last());
    }
    // Called after the loop, since titles and footers are written into the data files of the
    // complete list.
    prepareReportData(applet, reportTitle, pdfFileName, enableTableLayout, standartReportTitle, true, dataFiles, types);
    // The folder argument is empty because the batch entries are full paths, in the templates
    // folder and in the measurement folders.
    if (!Tamvorin::PdfReportRun::runBatch(reportRenderer(), QString(), reports, batch, pdfFileName, nullptr, &error))
        return failPdfReport(error);
    return true;
}

// Fills the data files for createPdfReport in layers: contact tables, order block, measurement
// data with its title, and then the page settings. In an extended report the first entry of
// dataFiles is the same file as dataFile, so the header page's title and footer are written after
// the measurement data. A single report passes both lists empty.
void ApplicationController::prepareReportData(AppletControllerBase *applet, const QString &reportTitle,
                                              const QString &pdfFileName, bool enableTableLayout,
                                              bool standardReportTitle, bool extended, const QStringList &dataFiles,
                                              const QStringList &measurementTypes)
{
    const QString dataFile = Tamvorin::FileHelper::templatesPath() + QLatin1Char('/') + ReportDataFile;
    ProjectManagementInterface *projects = ProjectManagementInterface::getInstance();
    // Both conditions count: a single report takes customer and location from the input interfaces
    // even when m_dbUsageMode is 1.
    const bool projectReport = m_dbUsageMode == 1 && extended;
    if (enableTableLayout) {
        // The interfaces hand out new records; none of them is kept.
        std::unique_ptr<Tamvorin::ContactType> service(
            ServiceCompanyInputInterface::getInstance()->getServiceContact().value<Tamvorin::ContactType *>());
        if (projectReport) {
            // The project interface keeps its current customer and location, so they are passed on
            // as plain pointers and not deleted here. Its location is a contact record, which is
            // why it goes in as the fourth argument and the measuring location stays null.
            m_reportXmlDataController.writeContactAndLocationTables(service.get(), projects->currentCustomer(),
                                                                    nullptr, projects->currentLocation());
        } else {
            LocationInputInterface *locations = LocationInputInterface::getInstance();
            std::unique_ptr<Tamvorin::ContactType> customer(CustomerInputInterface::getInstance()->getCurrentCustomer());
            std::unique_ptr<Tamvorin::MeasLocationType> location(locations->getCurrentLocation());
            std::unique_ptr<Tamvorin::ContactType> contact(locations->getCurrentLocationContact());
            m_reportXmlDataController.writeContactAndLocationTables(service.get(), customer.get(), location.get(),
                                                                    contact.get());
        }
    }
    // Only the project report carries the order block.
    writeOrderBlock(enableTableLayout && projectReport, dataFile);

    // An applet with its own instrument (or an external logger) reports that one's header.
    const Tamvorin::DeviceData noDevice;
    // The header comes from the shared instrument unless the applet has its own. If such an applet
    // has no device data, the empty record is used, so that the shared instrument does not appear
    // on a report it had no part in. That record must live until the write below.
    const Tamvorin::DeviceData *header = m_deviceDataProvider->deviceData();
    if (applet->useLocalDeviceProvider() || applet->isExternalLoggerUsed())
        header = applet->deviceData() ? applet->deviceData() : &noDevice;

    const Tamvorin::MeasurementType *current = MeasurementInputInterface::getInstance()->measurement();
    // Used for the standard title of an extended report: with a current measurement of type "Leak
    // test" the English title is "Leak test Measurement Protocol". Without a current measurement
    // the passed title takes its place.
    const QString baseName = current ? current->measType() : reportTitle;
    QString title = reportTitle;
    // Without the standard title the caller's text is used unchanged, in both kinds of report.
    if (standardReportTitle)
        title = (extended ? baseName : reportTitle) + QLatin1Char(' ') + measurementProtocol();
    m_reportXmlDataController.writeProviderMeasurementReportData(applet->dataProvider(), header, dataFile, title);

    // A single report has one data file and is finished once its table layout is set; the page
    // loop below is for extended reports.
    if (!extended) {
        m_reportXmlDataController.setTableLayoutEnabled(enableTableLayout, dataFile);
        return;
    }
    const QString footer = Tamvorin::PdfReportRun::extendedFooter(pdfFileName);
    QString pageTitle = measurementProtocol();
    // Index 0 is the header page and keeps the plain title. The page at index 2 gets "Measurement
    // Protocol 2", a line break and the second measurement type. The value() lookup gives an empty
    // text instead of failing if the type list is shorter.
    for (int i = 0; i < dataFiles.size(); ++i) {
        if (i > 0)
            pageTitle = measurementProtocol() + QLatin1Char(' ') + QString::number(i) + QLatin1Char('\n')
                + measurementTypes.value(i - 1);
        // The footer goes through orBlank because an empty text would leave the footer of an
        // earlier report in the file.
        m_reportXmlDataController.setParameterValues({QStringLiteral("HEADER_TITLE_FIELD"),
                                                      QStringLiteral("FOOTER_DESCRIPTION")},
                                                     {pageTitle, orBlank(footer)}, dataFiles.at(i));
        // The header page gets the table layout switched off and the measurement pages get it
        // switched on, whatever enableTableLayout says.
        m_reportXmlDataController.setTableLayoutEnabled(i > 0, dataFiles.at(i));
    }
}

// Writes the order and location block of the report, or blanks its fields when there is no order
// to show.
void ApplicationController::writeOrderBlock(bool withOrder, const QString &dataFile)
{
    // The position in this list ties an id to its text in the values below: both have 22 entries
    // in the same order. An id added, removed or moved here needs the same change there. The
    // ending "_FIELD" matters too, since it marks the entries that are blanked without an order.
    static const QStringList ids{
        QStringLiteral("ORDER_TITLE"),          QStringLiteral("ORDER_ID"),
        QStringLiteral("ORDER_ID_FIELD"),       QStringLiteral("ORDER_DESCRIPTION"),
        QStringLiteral("ORDER_DESCRIPTION_FIELD"), QStringLiteral("ORDER_DATE"),
        QStringLiteral("ORDER_DATE_FIELD"),     QStringLiteral("ORDER_RESULT"),
        QStringLiteral("ORDER_RESULT_FIELD"),   QStringLiteral("LOCATION_TITLE"),
        QStringLiteral("LOCATION_NAME"),        QStringLiteral("LOCATION_NAME_FIELD"),
        QStringLiteral("LOCATION_STREET"),      QStringLiteral("LOCATION_STREET_FIELD"),
        QStringLiteral("LOCATION_STREETNO_FIELD"), QStringLiteral("LOCATION_CITY"),
        QStringLiteral("LOCATION_POSTCODE_FIELD"), QStringLiteral("LOCATION_CITY_FIELD"),
        QStringLiteral("LOCATION_PHONE"),       QStringLiteral("LOCATION_PHONE_FIELD"),
        QStringLiteral("LOCATION_EMAIL"),       QStringLiteral("LOCATION_EMAIL_FIELD")};
    QStringList values;
    if (withOrder) {
        ProjectManagementInterface *projects = ProjectManagementInterface::getInstance();
        const Tamvorin::OrderType *order = projects->currentOrder();
        const Tamvorin::ContactType *location = projects->currentLocation();
        const QString colon = QStringLiteral(":");
        const QString orderCaption = QCoreApplication::translate("TamvorinUi::ProjectManagement", "Order");
        // The order's result is used as the source text of a translation, so a stored word appears
        // in the user's language, and one without a translation appears as stored. An empty result
        // is not looked up and becomes a blank.
        values = {orderCaption,
                  orderCaption + colon,
                  orBlank(order->orderId()),
                  QCoreApplication::translate("TamvorinUi::LocationLabels", "Description") + colon,
                  orBlank(order->description()),
                  QCoreApplication::translate("TamvorinUi::MeasurementInput", "Date") + colon,
                  orBlank(order->date()),
                  QCoreApplication::translate("TamvorinUi::LocationLabels", "Result") + colon,
                  orBlank(order->result().isEmpty()
                              ? QString()
                              : QCoreApplication::translate("TamvorinUi::ProjectManagement",
                                                            order->result().toUtf8().constData())),
                  QCoreApplication::translate("Tamvorin::TitleLabels", "Location"),
                  QCoreApplication::translate("TamvorinUi::ProjectManagement", "Location name") + colon,
                  orBlank(location->contactName()),
                  QCoreApplication::translate("Tamvorin::ContactLabels", "Street") + colon,
                  orBlank(location->street()),
                  orBlank(location->streetNo()),
                  QCoreApplication::translate("Tamvorin::ContactLabels", "City") + colon,
                  orBlank(location->postCode()),
                  orBlank(location->city()),
                  QCoreApplication::translate("Tamvorin::ContactLabels", "Phone") + colon,
                  orBlank(location->phone()),
                  QCoreApplication::translate("Tamvorin::ContactLabels", "E-Mail") + colon,
                  orBlank(location->eMail())};
    } else {
        // Without an order the block's fields are emptied (captions stay), so
        // that no earlier project report's order shows on this one.
        for (const QString &id : ids)
            values.append(id.endsWith(QLatin1String("_FIELD")) ? QStringLiteral(" ") : QString());
    }
    // Also runs without an order, because the blanks must reach the file to replace what an
    // earlier project report wrote.
    m_reportXmlDataController.setParameterValues(ids, values, dataFile);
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

void ApplicationController::setMinimumWindowSize(const QSize &size)
{
    assign(m_minimumWindowSize, size, [&] { emit minimumWindowSizeChanged(); });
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
    // Stays -1 if no code matches. Type 0 is a valid match, which is why the test below is for 0
    // and above. An empty password is rejected without reading the settings.
    int type = -1;
    if (!password.isEmpty()) {
        Tamvorin::Settings settings;
        type = ExtendedModeAccessCodes::fromSettings(settings).adminModeTypeFor(password);
    }
    if (type >= 0) {
        // If both values change, adminModeChanged goes out before the new type is stored. A
        // handler that needs the type should listen to adminModeTypeChanged.
        setAdminMode(true);
        setAdminModeType(type);
    } else {
        // A wrong or empty password also ends an extended mode that is already active. The type
        // returns to 0, which is a valid type as well, so adminMode() has to be asked to tell the
        // two cases apart.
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

// The value 1 makes an extended report take its customer, location and order from the project
// interface.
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
    // No signal is sent here, so code that has already read the list is not told of the new one.
    m_selectableDeviceTypes = types;
}

void ApplicationController::setExcludedConnectionTypes(const QList<Tamvorin::ConnectionType> &types)
{
    // The transports of a provider outlive it, so building a second provider
    // on the same list would only open every adapter twice.
    if (types == m_excludedConnectionTypes)
        return;
    // Stored before the new provider is built from it, and kept for the comparison above at the
    // next call. That comparison respects the order, so the same types in another sequence lead to
    // a new provider.
    m_excludedConnectionTypes = types;
    // The old provider is deleted later by the event loop, while m_connectionProvider changes at
    // once. Pointers to the old one must not be kept beyond that.
    m_connectionProvider->deleteLater();
    m_connectionProvider = new Tamvorin::ConnectionProvider(m_excludedConnectionTypes);
}

void ApplicationController::onMemoryWarning()
{
    // Without an engine there is nothing to release.
    if (!m_qmlEngine)
        return;
    // Unused components are dropped from the engine's cache first; the garbage collection then
    // frees script objects that are no longer reachable.
    m_qmlEngine->trimComponentCache();
    m_qmlEngine->collectGarbage();
}

} // namespace TamvorinUi
