// The report side of the measurement data controller: the live report data
// template follows the measurement page, and every stored measurement gets
// its own copy of the report body and data file in its folder, from which
// the collection report puts all stored measurements into one document.
#include "MeasurementDataController.h"

#include "MasterDataValueLists.h"
#include "MeasurementFiles.h"
#include "ProjectManagementInterface.h"

#include "core/database/FileHelper.h"
#include "core/device/DeviceData.h"
#include "core/device/DeviceDataProvider.h"
#include "core/reporting/converters/DataConverterCBOR.h"
#include "core/reporting/reportdata/ReportXmlDataController.h"

#include <QFileInfo>
#include <QLoggingCategory>

namespace TamvorinUi {

namespace {

Q_LOGGING_CATEGORY(lcMeasurementReport, "tamvorin.masterdata.report")

const QString BodyTemplate = QStringLiteral("TamvorinExtendedReportBody.xml");
const QString DataFile = QStringLiteral("TamvorinReportDataTemplate.xml");
const QString DataTemplateSource = QStringLiteral("DataTemplate");
const QString ChartDataSource = QStringLiteral("ChartData");
const QString TechnicianSignatureId = QStringLiteral("INSP_SIGNAGETECHN_FIELD");
const QString SymbolId = QStringLiteral("MEAS_SYMBOL_FIELD");
const QString PhotoId = QStringLiteral("INSP_IMAGE_FIELD");
const QString LocationPhotoId = QStringLiteral("MEASLOC_IMAGE_FIELD");
// Same minimum that fillMeasurement asks for, so a list that passes the check in
// setMeasurementData does not come back as a null record.
constexpr int ReportMeasurementValueCount = 5;
constexpr int PhotoCells = 3;

QString technicianSignature()
{
    return Tamvorin::FileHelper::imagesPath() + QStringLiteral("/Signature1.png");
}

} // namespace

// Makes a new current record from the page values, then writes the record, signature, symbol,
// graph rows and photos into the live template. prepareReportFolder later copies that template, so
// what is written here reaches the data file of a stored measurement.
void MeasurementDataController::setMeasurementData(const QVariant &measurementData, const QVariant &diagramData,
                                                   const QVariant &inspectionImages, const QString &symbolFileName)
{
    const QStringList values = MasterDataValueLists::toStringList(measurementData);
    // Refused before anything is touched: with four values, the current record and the template
    // both stay as they were.
    if (values.size() < ReportMeasurementValueCount) {
        qCWarning(lcMeasurementReport) << "measurement values of" << values.size() << "entries are not taken";
        return;
    }
    QList<QStringList> chartRows;
    for (const MeasurementFiles::Graph &graph : MeasurementFiles::graphsOf(diagramData))
        chartRows.append({ graph.title, graph.path });

    // The null target asks for a new record, so the page values do not overwrite the one that was
    // current. This must come before the template updates, which read m_currentMeasurement.
    setCurrentMeasurement(fillMeasurement(values, currentDataAsCbor(), diagramData, inspectionImages, nullptr));
    // Without a report controller the page still gets its current record; just the template is
    // left alone.
    if (!m_reportData)
        return;

    const QString file = MasterDataValueLists::dataTemplateFile();
    m_reportData->updateParameters(file, m_currentMeasurement, Tamvorin::DataKind_Measurement,
                                   m_applicationDataPath);
    m_reportData->updateParameters(file, nullptr, Tamvorin::DataKind_Measurement, technicianSignature());
    m_reportData->setDataSourceValue(file, DataTemplateSource, TechnicianSignatureId, technicianSignature());
    // The path is built from imagesPath() and the name that fileName() returns, not from the
    // caller's text as given. When no name is left, the symbol field is not written here.
    const QString symbol = Tamvorin::FileHelper::fileName(symbolFileName.trimmed());
    if (!symbol.isEmpty())
        m_reportData->setDataSourceValue(file, DataTemplateSource, SymbolId,
                                         Tamvorin::FileHelper::imagesPath() + QLatin1Char('/') + symbol);
    m_reportData->writeDataSourceRows(chartRows, ChartDataSource, file);

    // Photos of a project measurement are the project's; they are not shown here.
    const QStringList photos = MasterDataValueLists::toStringList(inspectionImages);
    // Order key 0 means that no project order is selected; with any other key, or with no photos,
    // this method writes neither photo field.
    if (photos.isEmpty() || projects()->currentOrder()->orderKey() != 0)
        return;
    for (int i = 0; i < photos.size() && i < PhotoCells; ++i)
        m_reportData->setDataSourceValue(file, DataTemplateSource, i == 0 ? PhotoId : LocationPhotoId,
                                         MasterDataValueLists::localFileOf(photos.at(i)));
}

// Copies first, then links the body to its data file, then writes the measured values. The values
// have to come last, because copying the data file replaces it and would wipe them. The converter
// is used without a null check, so the caller must pass one.
bool MeasurementDataController::prepareReportFolder(Tamvorin::MeasurementType *measurement, int measKey,
                                                    Tamvorin::DataConverterCBOR *converter)
{
    if (!measurement || !m_reportData)
        return false;
    const QString folder = measurementFolder(measKey);
    const QString templates = Tamvorin::FileHelper::templatesPath();
    QString error;
    // The report body comes with the report templates; without them there
    // is no collection report to make, and the data file is prepared alone.
    const bool withBody = QFileInfo::exists(templates + QLatin1Char('/') + BodyTemplate);
    // A missing body template skips the copy and is no error, while a failed copy of an existing
    // one ends the preparation.
    if (withBody
        && !MeasurementFiles::copyReplacing(templates + QLatin1Char('/') + BodyTemplate,
                                            folder + QLatin1Char('/') + BodyTemplate, &error)) {
        fail(tr("The measurement could not be saved: its report could not be prepared (%1).").arg(error));
        return false;
    }
    if (!withBody)
        qCDebug(lcMeasurementReport) << "no report body template installed; measurement" << measKey
                                    << "gets its data file only";
    // A snapshot of the live template: customer, location, service company,
    // texts, signature, symbol, graphs and photos as they stand now.
    if (!MeasurementFiles::copyReplacing(templates + QLatin1Char('/') + DataFile, folder + QLatin1Char('/') + DataFile,
                                         &error)) {
        fail(tr("The measurement could not be saved: its report could not be prepared (%1).").arg(error));
        return false;
    }
    if (withBody)
        m_reportData->setTemplateDataSource(folder, BodyTemplate, DataFile);

    // The values are read back from the CBOR held in the record, not from the applet on screen, so
    // the report matches the record even if the provider's values have changed since.
    converter->deserializeFromCbor(measurement->measBinaryData());
    // Used as the header when no device data provider is set. It lives on the stack, so the
    // pointer to it is good just until this method returns.
    const Tamvorin::DeviceData noDevice;
    const Tamvorin::DeviceData *header = m_deviceDataProvider ? m_deviceDataProvider->deviceData() : &noDevice;
    m_reportData->writeMeasurementReportData(converter->measurementData(), header,
                                             folder + QLatin1Char('/') + DataFile, measurement->measType());
    return true;
}

void MeasurementDataController::setTempReportImagePaths(Tamvorin::MeasurementType *measurement,
                                                        const QString &dataFile)
{
    if (!measurement || !m_reportData)
        return;
    QList<QStringList> rows;
    for (const QByteArray &image : { measurement->graphImg1(), measurement->graphImg2(), measurement->graphImg3() }) {
        if (image.isEmpty())
            continue;
        // The number counts the rows taken so far, not the image slots: with graphImg1 empty and
        // the other two set, the titles end in 1 and 2. The graph paths in the record lack the
        // application data path, which is put in front here.
        rows.append({ measurement->measType() + QLatin1Char(' ') + QString::number(rows.size() + 1),
                      Tamvorin::FileHelper::appDataPath() + QString::fromUtf8(image) });
    }
    m_reportData->writeDataSourceRows(rows, ChartDataSource, dataFile);
    m_reportData->setDataSourceValue(dataFile, DataTemplateSource, PhotoId,
                                     QString::fromUtf8(measurement->inspectionImg()));
}

} // namespace TamvorinUi
