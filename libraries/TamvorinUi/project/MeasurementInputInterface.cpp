/*
 * Passes the measurement page's requests to a MeasurementDataController and repeats the
 * controller's signals as its own. Operations that change the controller's current record copy it
 * into m_measurement afterwards and emit measurementChanged. Removals go through the controller
 * first; the location input is then asked to drop the locations left unused. The measurement type
 * lives in a member, in a text file and in the controller, and setMeasurementType brings the three
 * in step. The controller sits in a QPointer, so once it is destroyed the model getters answer
 * null and saving answers false.
 */
#include "MeasurementInputInterface.h"

#include "LocationInputInterface.h"
#include "MeasurementDataController.h"
#include "MeasurementFiles.h"

#include "core/database/FileHelper.h"
#include "core/measurement/DefinedTranslations.h"

#include <QDir>

namespace TamvorinUi {

namespace {

MeasurementInputInterface *s_measurementInput = nullptr;

const QString TempCborFile = QStringLiteral("temp.dat");
const QString TempJsonFile = QStringLiteral("temp.json");

bool isGivenInput(const QVariant &value)
{
    return value.isValid() && !value.isNull();
}

} // namespace

MeasurementInputInterface::MeasurementInputInterface(MeasurementDataController *controller,
                                                     LocationInputInterface *locations, QObject *parent)
    : QObject(parent)
    , m_controller(controller ? controller : MeasurementDataController::getInstance())
    , m_locations(locations)
{
    connect(m_controller, &MeasurementDataController::measurementObjectModelChanged, this,
            &MeasurementInputInterface::onMeasurementObjectModelChanged);
    connect(m_controller, &MeasurementDataController::measurementFilterModelChanged, this,
            &MeasurementInputInterface::filteredMeasurementsChanged);
    connect(m_controller, &MeasurementDataController::dataViewInterfaceChanged, this,
            &MeasurementInputInterface::dataViewInterfaceChanged);
    connect(m_controller, &MeasurementDataController::errorOccurred, this, &MeasurementInputInterface::errorOccurred);
    // The controller may have set its model before the connections above were made, so the handler
    // runs once by hand to connect countChanged.
    if (m_controller->measurementObjectModel())
        onMeasurementObjectModelChanged();
}

MeasurementInputInterface::~MeasurementInputInterface()
{
    // An instance made by a test may go while another one is registered; the pointer is cleared
    // just for the registered object.
    if (s_measurementInput == this)
        s_measurementInput = nullptr;
}

MeasurementInputInterface *MeasurementInputInterface::getInstance()
{
    if (!s_measurementInput)
        s_measurementInput = new MeasurementInputInterface();
    return s_measurementInput;
}

void MeasurementInputInterface::setInstance(MeasurementInputInterface *instance)
{
    s_measurementInput = instance;
}

void MeasurementInputInterface::setApplicationDataPath(const QString &path)
{
    m_applicationDataPath = path;
}

MeasurementDataController *MeasurementInputInterface::controller() const
{
    return m_controller;
}

LocationInputInterface *MeasurementInputInterface::locations() const
{
    // A location input that was destroyed reads as null in the QPointer, and the program's own
    // takes its place.
    return m_locations ? m_locations.data() : LocationInputInterface::getInstance();
}

QString MeasurementInputInterface::typeFile()
{
    return Tamvorin::FileHelper::appDataPath() + QStringLiteral("/temp/type.txt");
}

void MeasurementInputInterface::setMeasurement(Tamvorin::MeasurementType *measurement)
{
    // The same record again emits nothing, so a binding that writes back what it has read comes to
    // rest.
    if (m_measurement == measurement)
        return;
    m_measurement = measurement;
    emit measurementChanged();
}

MeasurementDataModel *MeasurementInputInterface::measurementModel() const
{
    return m_controller ? m_controller->measurementObjectModel() : nullptr;
}

Tamvorin::FilterProxyModel *MeasurementInputInterface::filteredMeasurements() const
{
    return m_controller ? m_controller->measurementFilterModel() : nullptr;
}

int MeasurementInputInterface::measurementModelCount() const
{
    const MeasurementDataModel *model = measurementModel();
    return model ? model->rowCount() : 0;
}

QVariant MeasurementInputInterface::dataViewInterface() const
{
    return m_controller ? QVariant::fromValue(m_controller->dataViewInterface()) : QVariant();
}

void MeasurementInputInterface::setMeasurementTypeProperty(const QString &type)
{
    // Writing the property stores the type but leaves the collection alone.
    setMeasurementType(type, false);
}

void MeasurementInputInterface::onMeasurementObjectModelChanged()
{
    // The controller announces its model again after every save; one
    // connection per model is enough.
    if (MeasurementDataModel *model = measurementModel())
        connect(model, &Tamvorin::DataObjectModel::countChanged, this,
                &MeasurementInputInterface::measurementModelCountChanged, Qt::UniqueConnection);
    emit measurementModelChanged();
    // Sent even without a model, with the count 0, because a switch of models does not pass
    // through countChanged.
    emit measurementModelCountChanged(measurementModelCount());
}

bool MeasurementInputInterface::serializeMeasurementDataToJson()
{
    // The folder is the one last given to setApplicationDataPath, empty before that; typeFile uses
    // FileHelper::appDataPath instead.
    return m_controller && m_controller->writeJsonFile(m_applicationDataPath, TempJsonFile);
}

bool MeasurementInputInterface::serializeMeasurementDataToCBOR()
{
    return m_controller && m_controller->writeCborFile(m_applicationDataPath, TempCborFile);
}

bool MeasurementInputInterface::deserializeMeasurementDataFromCBOR()
{
    return m_controller && m_controller->readCborFile(m_applicationDataPath, TempCborFile);
}

bool MeasurementInputInterface::saveCurrentMeasurement(QVariant measurementData, bool isProjectMeasurement,
                                                       QVariant measurementDiagramData, QVariant inspectionImageData)
{
    if (!isGivenInput(measurementData) || !m_controller)
        return false;
    return m_controller->appendMeasurementToList(measurementData, measurementDiagramData, inspectionImageData,
                                                 isProjectMeasurement);
}

void MeasurementInputInterface::selectMeasurement(int index, bool fromList)
{
    if (!m_controller)
        return;
    m_controller->selectMeasurement(index, fromList);
    // The record is read back from the controller rather than looked up here, so an index that
    // selects nothing shows as whatever record the controller then holds.
    m_measurement = m_controller->currentMeasurement();
    emit measurementChanged();
}

void MeasurementInputInterface::selectFilteredMeasurement(int index)
{
    const Tamvorin::FilterProxyModel *view = filteredMeasurements();
    if (!view)
        return;
    // `index` counts the rows of the filtered view, while the controller counts those of the
    // source model.
    selectMeasurement(view->getSourceModelIndex(index), true);
}

void MeasurementInputInterface::announceRemoval()
{
    // The removal may have taken the mirrored record along, so the controller's current one is
    // taken over before the signals make bindings read it again.
    m_measurement = m_controller ? m_controller->currentMeasurement() : nullptr;
    emit measurementChanged();
    emit measurementModelChanged();
    emit measurementModelCountChanged(measurementModelCount());
}

void MeasurementInputInterface::removeMeasurement(int index)
{
    MeasurementDataModel *model = measurementModel();
    const Tamvorin::MeasurementType *measurement = model ? model->get(index) : nullptr;
    if (!measurement)
        return;
    // The key is read before the removal, as the record may be gone afterwards. The location is
    // checked after it, when this measurement no longer counts as one of its users.
    const int locationKey = measurement->measLocKey();
    m_controller->removeMeasurementFromList(index);
    if (locationKey > 0)
        locations()->removeUnusedLocation(locationKey);
    announceRemoval();
}

void MeasurementInputInterface::clearCollection(int locationId)
{
    if (!m_controller)
        return;
    const QList<int> locationKeys = m_controller->removeMeasurementsFromLocationRequested(locationId);
    for (int key : locationKeys)
        locations()->removeUnusedLocation(key);
}

void MeasurementInputInterface::clearSavedMeasurements(int id)
{
    // clearCollection emits no signal of its own, so announceRemoval has to follow it, as in
    // setMeasurementType.
    clearCollection(id);
    announceRemoval();
}

void MeasurementInputInterface::loadStoredMeasurements(QString type, int orderKey, int measlocKey)
{
    // Only orderKey reaches the controller; type and measlocKey do not narrow the reload.
    Q_UNUSED(type)
    Q_UNUSED(measlocKey)
    if (m_controller)
        m_controller->reloadMeasurementModel(orderKey);
}

void MeasurementInputInterface::setMeasurementData(QVariant measurementData, QVariant measurementDiagramData,
                                                   QVariant inspectionImages, QString measurementSymbolFileName)
{
    if (!isGivenInput(measurementData) || !m_controller)
        return;
    m_controller->setMeasurementData(measurementData, measurementDiagramData, inspectionImages,
                                     measurementSymbolFileName);
    m_measurement = m_controller->currentMeasurement();
    emit measurementChanged();
}

void MeasurementInputInterface::setTempReportImagePaths(Tamvorin::MeasurementType *measurement, QString path)
{
    if (m_controller)
        m_controller->setTempReportImagePaths(measurement, path);
}

QStringList MeasurementInputInterface::graphImagePaths(Tamvorin::MeasurementType *measurement) const
{
    if (!measurement || measurement->graphImg1().isEmpty())
        return {};
    return { QString::fromUtf8(measurement->graphImg1()), QString::fromUtf8(measurement->graphImg2()),
             QString::fromUtf8(measurement->graphImg3()) };
}

QVariant MeasurementInputInterface::getMeasurementTranslations()
{
    return Tamvorin::DefinedTranslations::measurementInputLabels();
}

QString MeasurementInputInterface::storedText(const QVariant &value) const
{
    const QString text = value.typeId() == QMetaType::QByteArray ? QString::fromUtf8(value.toByteArray())
                                                                   : value.toString();
    return text == QLatin1String(" ") ? QString() : text;
}

QUrl MeasurementInputInterface::pictureUrl(const QVariant &storedPath, const QString &folder) const
{
    // storedText empties a single blank; trimming covers longer runs of blanks as well.
    const QString path = storedText(storedPath).trimmed();
    if (path.isEmpty())
        return {};
    const QString base = folder.isEmpty() ? m_applicationDataPath : folder;
    // An absolute path as it stands, unless it is a stored record's
    // "/temp/<key>/..." path, which lies in the application data folder.
    if (QDir::isAbsolutePath(path) || base.isEmpty())
        return QUrl::fromLocalFile(QDir::cleanPath(MeasurementFiles::resolvedSource(path)));
    // With the folder "/data" and the path "img//a.png" this is the URL of "/data/img/a.png".
    return QUrl::fromLocalFile(QDir::cleanPath(QDir(base).filePath(path)));
}

QVariant MeasurementInputInterface::getAttachmentTranslation()
{
    return Tamvorin::DefinedTranslations::titleAttachment();
}

void MeasurementInputInterface::setMeasurementType(QString newMeasurementType, bool clearAll)
{
    m_measurementType = newMeasurementType;
    // Read before it is overwritten below: the old text tells whether the type has changed since
    // it was last stored, even across program starts.
    const QString stored = Tamvorin::FileHelper::readTextFile(typeFile(), "UTF-8");
    if (clearAll && stored != newMeasurementType) {
        clearCollection(0);
        announceRemoval();
    }
    // The folder must exist before the type can be written into it.
    QDir().mkpath(Tamvorin::FileHelper::appDataPath() + QStringLiteral("/temp"));
    Tamvorin::FileHelper::writeTextFile(typeFile(), newMeasurementType, "UTF-8", false, false);
    if (m_controller)
        m_controller->setMeasurementType(newMeasurementType);
    // Emitted even when the type is the one already held, unlike measurementChanged in
    // setMeasurement.
    emit measurementTypeChanged();
}

} // namespace TamvorinUi
