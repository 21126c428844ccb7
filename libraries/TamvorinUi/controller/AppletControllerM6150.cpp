/*
 * Lets the application selected on an instrument steer the recording and the workflow, and adds
 * two XML formats to the exports of the base. A change reported by the instrument arrives in
 * setCurrentQorbsIdChanged, which asks it whether it has header data only;
 * setHasOnlyM6150HeaderData then advances the workflow or empties the series. Both XML formats
 * need the one converter, which comes from a factory set before construction or is handed over
 * later. The converter also follows the hold state, so that it describes the recording as of its
 * stop.
 */
#include "AppletControllerM6150.h"

#include "ApplicationControllerInterface.h"
#include "FileShareService.h"
#include "MeasurementXmlConverter.h"

#include "libraries/TamvorinUi/charts/ChartConfigurationType.h"

#include "core/applet/DataProvider.h"
#include "core/database/FileHelper.h"
#include "core/device/DeviceM6150Extended.h"
#include "core/logger/DataLogger.h"

namespace TamvorinUi {

using Tamvorin::WorkflowState;

namespace {
// The static is created at first use, so the factory can be set at any point of the program's
// start. Until then it is empty.
AppletControllerM6150::RirConverterFactory &rirConverterFactory()
{
    static AppletControllerM6150::RirConverterFactory factory;
    return factory;
}
} // namespace

// Applies to controllers constructed afterwards; existing ones keep the converter they have.
void AppletControllerM6150::setRirConverterFactory(RirConverterFactory factory)
{
    rirConverterFactory() = std::move(factory);
}

AppletControllerM6150::AppletControllerM6150(bool useLocalDeviceProvider, QObject *parent)
    : AppletControllerBase(useLocalDeviceProvider, parent)
{
    // Without a factory the converter stays null, and both XML formats count as unavailable until
    // setRirConverter supplies one.
    if (const RirConverterFactory &factory = rirConverterFactory())
        m_rirConverter = factory(deviceProvider());
    // The XML exports describe the recording as of its stop, as the report does.
    connect(this, &AppletControllerBase::isHoldChanged, this, [this](bool hold) {
        // Checked at each change, because setRirConverter can replace or remove the converter
        // after this link is made.
        if (m_rirConverter)
            m_rirConverter->setHeld(hold);
    });
    setCompatibleDeviceNames(compatibleModelNames());
    connect(this, &AppletControllerBase::isVisibleChanged, this, &AppletControllerM6150::onVisibleChanged);
    setCompatibleSelectableDevice(Tamvorin::SelectableDevice::DeviceType_Skarveth);
    // An instrument that is current already reports its application changes too.
    connectInstrumentApplication();
}

// Defined here, where the converter's full type is included, because deleting it through the
// unique_ptr needs that type.
AppletControllerM6150::~AppletControllerM6150() = default;

QStringList AppletControllerM6150::compatibleModelNames()
{
    return {QStringLiteral("PELVANTIX R2x/R2e/N5"), QStringLiteral("KORVANTIX R2/N5/N5 Plus"),
            QStringLiteral("DORVANTIX V1/R2x/R2/R2e"), QStringLiteral("AZUVANTIX K1/R2"), QStringLiteral("KS 250"),
            tr("M4150 R2 series"), QStringLiteral("PXR4"), QStringLiteral("Cirravo R2")};
}

// Added to the compatible names in admin mode only. The first entry also serves onVisibleChanged
// as the sign that they are already in the list.
QStringList AppletControllerM6150::adminModelNames()
{
    return {QStringLiteral("TarnFeld"), QStringLiteral("HRT 7"), QStringLiteral("Cisternax")};
}

// Accepts null, which withdraws both XML formats.
void AppletControllerM6150::setRirConverter(std::unique_ptr<MeasurementXmlConverter> converter)
{
    m_rirConverter = std::move(converter);
    // A new converter has missed the earlier change of the hold state, so a hold that is already
    // on is passed on here.
    if (m_rirConverter && isHold())
        m_rirConverter->setHeld(true);
    // Availability of the XML formats depends on the converter, so the offer has to be read again.
    emit exportOfferChanged();
}

// Runs on showing and on hiding, and reads the admin mode each time, so a mode switched on later
// takes effect at the next change. Names once added are not removed here.
void AppletControllerM6150::onVisibleChanged(bool visible)
{
    Q_UNUSED(visible)
    ApplicationControllerInterface *application = applicationController();
    if (!application || !application->adminMode())
        return;
    QStringList names = compatibleDeviceNames();
    // Keeps the admin names from being added again at each change of visibility.
    if (names.contains(adminModelNames().first()))
        return;
    names += adminModelNames();
    setCompatibleDeviceNames(names);
}

void AppletControllerM6150::connectInstrumentApplication()
{
    // Called from the constructor and after each device change, possibly for the same instrument.
    // UniqueConnection prevents a second link, which works because the slot is a member function
    // and not a lambda.
    if (Tamvorin::DeviceM6150Extended *instrument = currentDeviceM6150()) {
        connect(instrument, &Tamvorin::DeviceM6150Base::currentQorbsIdChanged, this,
                &AppletControllerM6150::setCurrentQorbsIdChanged, Qt::UniqueConnection);
    }
}

void AppletControllerM6150::onDeviceChanged()
{
    AppletControllerBase::onDeviceChanged();
    // The provider always has an analyser device (a placeholder at least), and
    // links to replaced ones end with them.
    connectInstrumentApplication();
}

bool AppletControllerM6150::isCompatibleDevice()
{
    Tamvorin::DeviceM6150Extended *instrument = currentDeviceM6150();
    if (!instrument)
        return false;
    switch (instrument->devicePlatform()) {
    case Tamvorin::SelectableDevice::DeviceType_Skarveth:
    case Tamvorin::SelectableDevice::DeviceType_QorbsDevice_USB:
    case Tamvorin::SelectableDevice::DeviceType_QorbsDevice_BT:
    // A device without a specified platform is accepted too, so it is not turned away for lack of
    // that information.
    case Tamvorin::SelectableDevice::DeviceType_Unspecified:
        return true;
    default:
        return false;
    }
}

// Empties the recorded rows and the chart settings together, so the charts do not keep settings
// for a recording that is gone.
void AppletControllerM6150::resetSeries()
{
    dataProvider()->dataLogger()->reset();
    if (ChartConfigurationType *configuration = chartConfigurationType())
        configuration->clearChartSettingsCollection();
}

// Switching to header data moves PreMeasurement, Measurement and Error one step on and keeps the
// recorded rows; in Settings it empties the series instead. Switching back moves on from
// PostMeasurement and empties the series in every state.
void AppletControllerM6150::setHasOnlyM6150HeaderData(bool hasOnlyM6150HeaderData)
{
    if (hasOnlyM6150HeaderData == m_hasOnlyM6150HeaderData)
        return;
    const WorkflowStateType state = workflowState();
    if (hasOnlyM6150HeaderData) {
        switch (state) {
        case WorkflowState::PreMeasurement:
        case WorkflowState::Measurement:
        case WorkflowState::Error:
            incrementWorkflowState(state, true);
            break;
        case WorkflowState::Settings:
            resetSeries();
            break;
        default:
            break;
        }
    } else {
        if (state == WorkflowState::PostMeasurement)
            incrementWorkflowState(state, true);
        resetSeries();
    }
    // Set after the workflow steps, so whatever they trigger directly still reads the previous
    // value.
    m_hasOnlyM6150HeaderData = hasOnlyM6150HeaderData;
    emit hasOnlyM6150HeaderDataChanged(hasOnlyM6150HeaderData);
}

// Announces the new id first and then asks the instrument for its header state. That state is read
// only when the id changes, so a repeated id has no effect.
void AppletControllerM6150::setCurrentQorbsIdChanged(Tamvorin::QorbsIdType currentQorbsId)
{
    if (currentQorbsId == m_currentQorbsId)
        return;
    m_currentQorbsId = currentQorbsId;
    emit currentQorbsIdChanged(currentQorbsId);
    if (Tamvorin::DeviceM6150Extended *instrument = currentDeviceM6150())
        setHasOnlyM6150HeaderData(instrument->hasOnlyHeaderData());
}

bool AppletControllerM6150::isExportFormatAvailable(const QString &exportFormatName) const
{
    // Both formats are written from the same converter, so they are available or missing together.
    if (exportFormatName == QLatin1String("RIR") || exportFormatName == QLatin1String("WinChim"))
        return m_rirConverter != nullptr;
    return AppletControllerBase::isExportFormatAvailable(exportFormatName);
}

// Handles the two XML formats and leaves the others to the base. Both have the same content and
// the same working file; they differ only in the name given to the share service.
int AppletControllerM6150::shareMeasurement(QString exportFormatName, QString measurementName, QString pdfFileName,
                                            bool standardReportTitle, QString currentCsvContent, bool extendedReport)
{
    const bool rir = exportFormatName == QLatin1String("RIR");
    const bool winChim = exportFormatName == QLatin1String("WinChim");
    setLastExportPath(QString());
    if (!rir && !winChim)
        return AppletControllerBase::shareMeasurement(exportFormatName, measurementName, pdfFileName,
                                                      standardReportTitle, currentCsvContent, extendedReport);

    ApplicationControllerInterface *application = applicationController();
    if (!application) {
        reportExportProblem(tr("The measurement cannot be exported before the applet is ready."));
        return ShareFormatNotImplemented;
    }
    // A caller can ask for a format that is not offered, so the converter is checked here as well.
    if (!m_rirConverter) {
        reportExportProblem(tr("Export format %1 is not available in this version of the program.")
                                .arg(QLatin1Char('"') + exportFormatName + QLatin1Char('"')));
        return ShareFormatNotImplemented;
    }

    // Converted before anything is written; the result code and error text read at the end belong
    // to this conversion.
    const QString xml = m_rirConverter->convertedData();
    const QString path = application->getApplicationDataPath() + QLatin1Char('/') + QLatin1String(XmlExportFileName);
    // UTF-8 whatever the system's codec: the document declares no encoding, and
    // fuel names such as "Heizöl" must reach the chimney-sweep programs intact.
    if (!Tamvorin::FileHelper::writeTextFile(path, xml, QByteArrayLiteral("UTF-8"), false, false)) {
        reportExportProblem(tr("The XML file could not be written to %1.").arg(path));
        return ShareFileNotWritten;
    }

    if (FileShareService *share = application->fileShareService()) {
        const QDateTime timeStamp = dataProvider()->firstEntityDateTime();
        // One name gets its extension from the MIME type. The other states it, because "text/xml"
        // would not lead to "appchim".
        const QString target = rir
            ? share->generateTargetFilenameByMimeType(tr("measurement"), QStringLiteral("text/xml"), timeStamp)
            : share->generateTargetFilenameByExtension(tr("measurement"), QStringLiteral("appchim"), timeStamp);
        share->setTargetFilename(target);
        const QString title = tr("Measurement %1").arg(now().toString(Qt::ISODate));
        // Both formats are XML, whatever the extension.
        share->sendFile(path, title, QStringLiteral("text/xml"), FileShareService::NoResponseText, false);
        if (!noteSharedFile(share))
            return ShareFileNotWritten;
    }

    // From here the converter's code is returned. It is judged only after the sharing, so an
    // incomplete document still reaches the user.
    const int result = m_rirConverter->resultCode();
    if (result == MeasurementXmlConverter::NoError) {
        setExportErrorText(QString());
    } else {
        // Also a document without fuel or measurement (2) is shared, but the
        // user has to learn what it lacks.
        reportExportProblem(m_rirConverter->errorText());
    }
    return result;
}

} // namespace TamvorinUi
