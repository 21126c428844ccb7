/*
 * Keeps the list of measurements the pages show and the current one, and carries a measurement
 * from page values to its files and its database row. Appending and replacing set up a record and
 * hand it to store, which resolves the key, copies the pictures, prepares the report folder where
 * asked and writes the row last. Selecting decodes the record's CBOR bytes for the data view.
 * Records parented to this object are freed through release once neither the selection nor a list
 * holds them. The database controller has to be set before anything can be stored.
 */
#include "MeasurementDataController.h"

#include "LocationInputInterface.h"
#include "MasterDataValueLists.h"
#include "MeasurementFiles.h"
#include "ProjectManagementInterface.h"

#include "core/database/DataBaseController.h"
#include "core/database/DatabaseConnection.h"
#include "core/database/FileHelper.h"
#include "core/device/DeviceDataProvider.h"
#include "core/device/DeviceProvider.h"
#include "core/reporting/reportdata/ReportXmlDataController.h"
#include "core/reporting/converters/DataConverterCBOR.h"

#include <QLoggingCategory>

namespace TamvorinUi {

namespace {

// Set by getInstance or setInstance and cleared by the destructor of the instance it points to.
MeasurementDataController *s_measurementDataController = nullptr;

Q_LOGGING_CATEGORY(lcMeasurements, "tamvorin.masterdata.measurements")

constexpr int MeasurementValueCount = 5;
// Stored in place of an empty text; MasterDataValueLists::withoutBlankMarkers reads the same text
// as empty.
const QString EmptyValueMarker = QStringLiteral("----");

// An empty list counts as given; it is the length check in fillMeasurement that refuses it.
bool isMeasurementDataGiven(const QVariant &value)
{
    return value.isValid() && !value.isNull();
}

} // namespace

MeasurementDataController::MeasurementDataController(QObject *parent)
    : QObject(parent)
{
}

MeasurementDataController::~MeasurementDataController()
{
    // Without this getInstance would hand out a dangling pointer. The comparison leaves the entry
    // alone when some other instance is destroyed.
    if (s_measurementDataController == this)
        s_measurementDataController = nullptr;
}

MeasurementDataController *MeasurementDataController::getInstance()
{
    if (!s_measurementDataController)
        s_measurementDataController = new MeasurementDataController();
    return s_measurementDataController;
}

// The instance answered so far is not deleted; null makes the next getInstance call create a new
// one.
void MeasurementDataController::setInstance(MeasurementDataController *instance)
{
    s_measurementDataController = instance;
}

void MeasurementDataController::setApplicationDataPath(const QString &path)
{
    m_applicationDataPath = path;
}

void MeasurementDataController::setDataBaseController(Tamvorin::DataBaseController *controller)
{
    m_database = controller;
    // The models are built once. A later call exchanges the controller alone and keeps the rows
    // already loaded; reloadMeasurementModel fetches new ones.
    if (m_measurementObjectModel)
        return;
    setMeasurementObjectModel(new MeasurementDataModel(this));
    m_measurementFilterModel = new Tamvorin::FilterProxyModel(this);
    m_measurementFilterModel->setFilterRole(KeyRole);
    m_measurementFilterModel->setSourceModel(m_measurementObjectModel);
}

void MeasurementDataController::setReportXmlDataController(Tamvorin::ReportXmlDataController *controller)
{
    m_reportData = controller;
}

void MeasurementDataController::setDeviceProviders(Tamvorin::DeviceProvider *deviceProvider,
                                                   Tamvorin::DeviceDataProvider *deviceDataProvider)
{
    m_deviceProvider = deviceProvider;
    m_deviceDataProvider = deviceDataProvider;
}

void MeasurementDataController::setDataProvider(Tamvorin::DataProvider *dataProvider)
{
    m_dataProvider = dataProvider;
}

void MeasurementDataController::setLocationInterface(LocationInputInterface *locations)
{
    m_locations = locations;
}

void MeasurementDataController::setProjectInterface(ProjectManagementInterface *projects)
{
    m_projects = projects;
}

// An interface that was set explicitly goes first; the program-wide instance is the fallback, and
// asking for it may create it.
LocationInputInterface *MeasurementDataController::locations() const
{
    return m_locations ? m_locations.data() : LocationInputInterface::getInstance();
}

ProjectManagementInterface *MeasurementDataController::projects() const
{
    return m_projects ? m_projects.data() : ProjectManagementInterface::getInstance();
}

// Neither deletes the former model nor tells the filter model about the new one;
// reloadMeasurementModel does both around this call.
void MeasurementDataController::setMeasurementObjectModel(MeasurementDataModel *model)
{
    m_measurementObjectModel = model;
    emit measurementObjectModelChanged();
}

void MeasurementDataController::setMeasurementFilterModel(Tamvorin::FilterProxyModel *model)
{
    m_measurementFilterModel = model;
    emit measurementFilterModelChanged();
}

void MeasurementDataController::setCurrentMeasurement(Tamvorin::MeasurementType *measurement)
{
    // The old record is kept aside because release spares whatever is current: the member must
    // already name the new record, and the change signal must be out, before the old one may go.
    // Setting the same record again emits the signal but frees nothing.
    Tamvorin::MeasurementType *previous = m_currentMeasurement;
    m_currentMeasurement = measurement;
    emit currentMeasurementChanged();
    if (previous != measurement)
        release(previous);
}

void MeasurementDataController::release(Tamvorin::MeasurementType *measurement)
{
    // Records with another parent, such as a list model, are left to that owner.
    if (!measurement || measurement->parent() != this || measurement == m_currentMeasurement)
        return;
    // Being parented here is not enough to delete a record: the shown list and the database
    // controller's own list may both still point to it.
    const Tamvorin::DataObjectModel *stored = m_database ? m_database->measurementsModel() : nullptr;
    if ((m_measurementObjectModel && m_measurementObjectModel->exists(measurement))
        || (stored && stored->exists(measurement)))
        return;
    // Later, so that bindings to it let go first.
    measurement->deleteLater();
}

QString MeasurementDataController::measurementFolder(int measKey)
{
    return MeasurementFiles::measurementFolder(measKey);
}

void MeasurementDataController::fail(const QString &message)
{
    qCWarning(lcMeasurements).noquote() << message;
    emit errorOccurred(message);
}

// --- filling and keying ---------------------------------------------------------------

Tamvorin::MeasurementType *MeasurementDataController::fillMeasurement(const QStringList &values,
                                                                      const QByteArray &encodedData,
                                                                      const QVariant &diagramData,
                                                                      const QVariant &imageData,
                                                                      Tamvorin::MeasurementType *target)
{
    // The five entries are type, date, comment, result and result colour; further ones are
    // ignored. The check comes before a record is created or the target changed, so a refused list
    // leaves both as they were.
    if (values.size() < MeasurementValueCount) {
        qCWarning(lcMeasurements) << "measurement values of" << values.size() << "entries are not taken";
        return nullptr;
    }
    // The parent matters beyond ownership: release frees a record only when this object is its
    // parent.
    Tamvorin::MeasurementType *measurement = target ? target : new Tamvorin::MeasurementType(this);
    QStringList texts = values;
    for (QString &text : texts) {
        if (text.isEmpty())
            text = EmptyValueMarker;
    }
    // These are still the source paths; storeGraphImages replaces them with the paths of the
    // copies. Picture fields beyond the number of graphs are not touched: two graphs set the first
    // and second, and the third keeps its value.
    if (isMeasurementDataGiven(diagramData)) {
        const QList<MeasurementFiles::Graph> graphs = MeasurementFiles::graphsOf(diagramData);
        if (graphs.size() >= 1)
            measurement->setGraphImg1(graphs.at(0).path.toUtf8());
        if (graphs.size() >= 2)
            measurement->setGraphImg2(graphs.at(1).path.toUtf8());
        if (graphs.size() >= 3)
            measurement->setGraphImg3(graphs.at(2).path.toUtf8());
    }
    // A provisional key: appendMeasurementToList sets it again, and replaceMeasurementInList puts
    // the record's former key back.
    measurement->setMeasLocKey(locations()->locationId());
    measurement->setMeasType(texts.at(0));
    measurement->setMeasDate(texts.at(1));
    measurement->setMeasComment(texts.at(2));
    measurement->setMeasResult(texts.at(3));
    measurement->setMeasResultColor(texts.at(4) == QLatin1String(" ") ? QStringLiteral("black") : texts.at(4));
    measurement->setMeasBinaryData(encodedData);
    // The first photo is taken and the rest ignored. An empty list leaves the picture as it is,
    // which is what replaceMeasurementInList relies on when it passes an empty QVariant. A photo
    // that is no local file gives an empty path, which storeInspectionImage treats as no picture.
    const QStringList photos = MasterDataValueLists::toStringList(imageData);
    if (!photos.isEmpty())
        measurement->setInspectionImg(MasterDataValueLists::localFileOf(photos.first()).toUtf8());
    return measurement;
}

// Zero stands for no selected location.
int MeasurementDataController::currentLocationKey() const
{
    const LocationInputInterface *interface = locations();
    const Tamvorin::MeasLocationType *location = interface ? interface->location() : nullptr;
    return location ? location->measlocKey() : 0;
}

bool MeasurementDataController::appendMeasurementToList(QVariant measurementData, QVariant diagramData,
                                                        QVariant inspectionImageData, bool isProjectMeasurement)
{
    if (!isMeasurementDataGiven(measurementData))
        return false;
    // The current record is the target, so appending refills it when there is one, for instance
    // the empty record left by removeMeasurementsFromLocationRequested. A new record is made when
    // nothing is current.
    Tamvorin::MeasurementType *measurement =
        fillMeasurement(MasterDataValueLists::toStringList(measurementData), currentDataAsCbor(), diagramData,
                        inspectionImageData, m_currentMeasurement);
    if (!measurement)
        return false;

    const ProjectManagementInterface *project = projects();
    // The record is tied to the project only when order, room and inspection all have a key. With
    // order 12, room 5 and inspection 0 the other branch runs, although isProjectMeasurement is
    // true, and sets just the key of the selected location.
    if (isProjectMeasurement && project->currentOrder()->orderKey() > 0 && project->currentRoom()->measlocKey() > 0
        && project->currentInspection()->inspectionKey() > 0) {
        measurement->setMeasLocKey(project->currentRoom()->measlocKey());
        measurement->setCustomerKey(project->currentCustomer()->customerKey());
        measurement->setOrderKey(project->currentOrder()->orderKey());
        measurement->setInspectionKey(project->currentInspection()->inspectionKey());
    } else {
        measurement->setMeasLocKey(currentLocationKey());
    }

    // On failure release may be called without a check: it does nothing for a record that is still
    // the current one, so a refilled current record survives and can be saved again.
    const bool stored = store(measurement, true);
    if (!stored)
        release(measurement); // a new record that never became the current one
    return stored;
}

bool MeasurementDataController::replaceMeasurementInList(QVariant measurementData, QVariant diagramData, int index)
{
    Tamvorin::MeasurementType *measurement = m_measurementObjectModel ? m_measurementObjectModel->get(index) : nullptr;
    if (!measurement)
        return false;
    // Two uses in one method. Without values the record keeps its content and is merely attached
    // to the current order, room, customer and inspection, provided an order is open; with values
    // it is refilled from the page and the current device data.
    if (!isMeasurementDataGiven(measurementData)) {
        const ProjectManagementInterface *project = projects();
        if (project->currentOrder()->orderKey() > 0) {
            measurement->setMeasLocKey(project->currentRoom()->measlocKey());
            measurement->setCustomerKey(project->currentCustomer()->customerKey());
            measurement->setOrderKey(project->currentOrder()->orderKey());
            measurement->setInspectionKey(project->currentInspection()->inspectionKey());
        }
    } else {
        // A refilled record stays at its own location.
        const int locationKey = measurement->measLocKey();
        if (!fillMeasurement(MasterDataValueLists::toStringList(measurementData), currentDataAsCbor(), diagramData,
                             QVariant(), measurement))
            return false;
        measurement->setMeasLocKey(locationKey);
    }
    // A report folder is prepared just for a measurement that belongs to an order.
    return store(measurement, measurement->orderKey() > 0);
}

bool MeasurementDataController::store(Tamvorin::MeasurementType *measurement, bool withReportFolder)
{
    // The order of the steps matters. The key comes first because the measurement's folder is
    // found by it, and the database row comes last because it holds the paths of the copied files.
    // The record becomes the current one only after every step has succeeded.
    if (!m_database) {
        fail(tr("The measurement could not be saved: there is no database."));
        return false;
    }
    // Both are filled in by resolveMeasurementKey and passed on to saveMeasurement, so files and
    // row use the same key. A key of 0 or less ends the save before a file is touched.
    int key = -1;
    int position = -1;
    m_database->resolveMeasurementKey(measurement, key, position);
    if (key <= 0) {
        fail(tr("The measurement could not be saved: the database is not open."));
        return false;
    }
    // Nothing is written into the database before every file is in place.
    if (!storeGraphImages(measurement, key) || !storeInspectionImage(measurement, key))
        return false;
    if (withReportFolder) {
        Tamvorin::DataConverterCBOR converter(m_deviceProvider, nullptr, m_dataProvider);
        if (!prepareReportFolder(measurement, key, &converter))
            return false;
    }
    if (m_database->saveMeasurement(measurement, QByteArray(), key, position) <= 0) {
        // Fetched directly after the failed write, before another database call could replace it.
        // A full disk gets its own message; otherwise the error's text is appended, or left out
        // when it is blank.
        const QSqlError error = m_database->lastError();
        const QString reason = error.text().trimmed();
        if (Tamvorin::DatabaseConnection::isDiskFullError(error))
            fail(tr("The measurement could not be saved in the database: the disk of the database is full."));
        else
            fail(reason.isEmpty() ? tr("The measurement could not be saved in the database.")
                                  : tr("The measurement could not be saved in the database: %1").arg(reason));
        return false;
    }
    // Also releases the record that was current before, unless a list still holds it.
    setCurrentMeasurement(measurement);
    emit measurementObjectModelChanged();
    emit measurementFilterModelChanged();
    return true;
}

// --- copies -------------------------------------------------------------------------------

bool MeasurementDataController::copyIntoFolder(const QString &source, int measKey, QString *destination)
{
    // Resolved first, so that the message can name the file actually looked for; when nothing was
    // found it names the source as it was given.
    const QString file = MeasurementFiles::resolvedSource(source);
    QString error;
    if (!MeasurementFiles::copyIntoMeasurementFolder(file, measKey, destination, &error)) {
        fail(tr("The measurement could not be saved: the file %1 could not be copied into its folder (%2).")
                 .arg(file.isEmpty() ? source : file, error));
        return false;
    }
    return true;
}

bool MeasurementDataController::storeGraphImages(Tamvorin::MeasurementType *measurement, int measKey)
{
    if (!measurement)
        return false;
    // Works on copies of the three paths and gathers the results in stored. An empty path is
    // skipped and is no failure: with the first and third set, stored[1] stays empty and the
    // second field is not written.
    const QByteArray images[3] = { measurement->graphImg1(), measurement->graphImg2(), measurement->graphImg3() };
    QByteArray stored[3];
    for (int k = 0; k < 3; ++k) {
        if (images[k].isEmpty())
            continue;
        QString destination;
        if (!copyIntoFolder(QString::fromUtf8(images[k]), measKey, &destination))
            return false;
        // Kept relative to the application data, so the entry does not depend on where that folder
        // lies.
        stored[k] = MeasurementFiles::relativeToAppData(destination).toUtf8();
    }
    // The record names the copies only once all of them are there.
    if (!stored[0].isEmpty())
        measurement->setGraphImg1(stored[0]);
    if (!stored[1].isEmpty())
        measurement->setGraphImg2(stored[1]);
    if (!stored[2].isEmpty())
        measurement->setGraphImg3(stored[2]);
    return true;
}

bool MeasurementDataController::storeInspectionImage(Tamvorin::MeasurementType *measurement, int measKey)
{
    if (!measurement)
        return false;
    // A measurement without a photo is a normal case and counts as success, so store goes on.
    if (measurement->inspectionImg().isEmpty())
        return true;
    QString destination;
    if (!copyIntoFolder(QString::fromUtf8(measurement->inspectionImg()), measKey, &destination))
        return false;
    // The path is entered as copyIntoFolder returned it, without the relativeToAppData step used
    // for the graph pictures.
    measurement->setInspectionImg(destination.toUtf8());
    return true;
}

// --- selection, removal and reloading -------------------------------------------------------

void MeasurementDataController::selectMeasurement(int index, bool fromList)
{
    if (!m_measurementObjectModel)
        return;
    Tamvorin::MeasurementType *measurement = m_currentMeasurement;
    // With fromList off the index is ignored and the current record is shown again. With it on, -1
    // clears the selection, and any other index outside the list changes nothing.
    if (fromList) {
        if (index < 0 || index >= m_measurementObjectModel->rowCount()) {
            if (index == -1)
                setCurrentMeasurement(nullptr);
            return;
        }
        measurement = m_measurementObjectModel->get(index);
        setCurrentMeasurement(measurement);
    }
    if (!measurement)
        return;
    // Needs no data provider, unlike the converter in currentDataAsCbor: the content comes from
    // the bytes stored in the record, not from the running measurement.
    Tamvorin::DataConverterCBOR converter(m_deviceProvider, nullptr, nullptr);
    converter.deserializeFromCbor(measurement->measBinaryData());
    m_dataViewInterface.updateFromData(converter.measurementData());
    emit dataViewInterfaceChanged();
}

// Looks at the one row given, not at the whole list; type and date must both match as exact text.
bool MeasurementDataController::isMeasurementExisting(QVariant measType, QVariant measDate, int index)
{
    const Tamvorin::MeasurementType *measurement =
        m_measurementObjectModel ? m_measurementObjectModel->get(index) : nullptr;
    return measurement && measurement->measType() == measType.toString()
           && measurement->measDate() == measDate.toString();
}

// Callers make sure that the list exists. The key is read before the row is taken out, since both
// the database entry and the folder are found by it.
void MeasurementDataController::removeRow(int index)
{
    const Tamvorin::MeasurementType *measurement = m_measurementObjectModel->get(index);
    const int key = measurement ? measurement->measKey() : 0;
    // A record without a key has neither a database entry nor a folder of its own, so just its
    // list row goes.
    if (key > 0) {
        if (m_database && !m_database->deleteEntry(QStringLiteral("measurements"), QStringLiteral("measKey"), uint(key)))
            fail(tr("The measurement could not be deleted from the database."));
        Tamvorin::FileHelper::removeDirectory(measurementFolder(key));
    }
    m_measurementObjectModel->remove(index);
}

void MeasurementDataController::removeMeasurementFromList(int index)
{
    if (!m_measurementObjectModel || !m_measurementObjectModel->get(index))
        return;
    removeRow(index);
}

// Removes the measurements of one location together with those attached to no customer, order or
// inspection, and returns the location keys they named, each once and without zeros. For location
// 5, a row at location 7 with all three keys 0 goes as well and 7 is returned; a row at location 7
// with order 3 stays.
QList<int> MeasurementDataController::removeMeasurementsFromLocationRequested(int locationId)
{
    QList<int> locationKeys;
    if (!m_measurementObjectModel)
        return locationKeys;
    // Backwards, because removing a row moves the later ones up; going forwards would skip the row
    // after each removed one.
    for (int row = m_measurementObjectModel->rowCount() - 1; row >= 0; --row) {
        const Tamvorin::MeasurementType *measurement = m_measurementObjectModel->get(row);
        if (!measurement)
            continue;
        const bool unattached =
            measurement->customerKey() == 0 && measurement->orderKey() == 0 && measurement->inspectionKey() == 0;
        if (measurement->measLocKey() != locationId && !unattached)
            continue;
        // Has to happen before removeRow, after which the record should no longer be relied on.
        if (measurement->measLocKey() > 0 && !locationKeys.contains(measurement->measLocKey()))
            locationKeys.append(measurement->measLocKey());
        removeRow(row);
    }
    // An empty record becomes current, so that the next append fills this one and not a
    // measurement that was just removed.
    setCurrentMeasurement(new Tamvorin::MeasurementType(this));
    return locationKeys;
}

// Key 0 loads the measurements without an order; any other key loads those of that order.
void MeasurementDataController::reloadMeasurementModel(int orderKey)
{
    // A QObject deletes its children, so without a new parent the current record would go down
    // with the old model at the end of this method. Parented here, it can later be freed by
    // release.
    MeasurementDataModel *previous = m_measurementObjectModel;
    // The current record outlives the model it was selected from.
    if (previous && m_currentMeasurement && m_currentMeasurement->parent() == previous)
        m_currentMeasurement->setParent(this);
    // Filled completely before it replaces the shown model, so the pages do not see a half-loaded
    // list.
    auto *model = new MeasurementDataModel(this);
    if (orderKey == 0) {
        locations()->getLocationObjectModel(0);
        if (m_database) {
            if (m_database->objectModelsPrepared()) {
                m_database->loadLocationMeasurements(model, 0, QStringLiteral("all"));
            } else {
                // The database refuses that load until its lists were built,
                // which a database without rows never gets: read them all and
                // keep those without order.
                m_database->loadMeasurements(model, true);
                // From the last row up, so that a removal does not shift rows still to be checked.
                for (int row = model->rowCount() - 1; row >= 0; --row) {
                    Tamvorin::MeasurementType *measurement = model->get(row);
                    if (measurement && measurement->orderKey() != 0) {
                        model->remove(row);
                        delete measurement;
                    }
                }
            }
        }
    } else if (m_database) {
        m_database->loadInspectionMeasurements(model, orderKey, 0);
    }
    setMeasurementObjectModel(model);
    // The filter model gets its new source before the old one is given up for deletion.
    if (m_measurementFilterModel) {
        m_measurementFilterModel->setSourceModel(model);
        m_measurementFilterModel->setFilterRole(KeyRole);
    }
    emit measurementFilterModelChanged();
    // Deferred to the event loop, so that views still bound to the old model can switch over
    // first.
    if (previous)
        previous->deleteLater();
}

// Also changes what the list shows: the reload with key 0 replaces an order's measurements with
// those that have no order.
void MeasurementDataController::setMeasurementType(const QString &type)
{
    reloadMeasurementModel(0);
    m_measurementType = type;
}

// --- temporary exchange files ------------------------------------------------------------

QByteArray MeasurementDataController::currentDataAsCbor()
{
    // Without a data provider the result is empty, and append and replace then store a record with
    // empty binary data.
    if (!m_dataProvider)
        return QByteArray();
    Tamvorin::DataConverterCBOR converter(m_deviceProvider, nullptr, m_dataProvider);
    return converter.serializeToCbor();
}

bool MeasurementDataController::writeCborFile(const QString &path, const QString &fileName)
{
    if (!m_dataProvider)
        return false;
    // Goes into the "temp" folder below the path. readCborFile builds its name in the same way, so
    // equal arguments lead to the same file.
    return Tamvorin::FileHelper::writeFile(path + QStringLiteral("/temp"), Tamvorin::FileHelper::fileName(fileName),
                                           currentDataAsCbor());
}

bool MeasurementDataController::writeJsonFile(const QString &path, const QString &fileName)
{
    if (!m_dataProvider)
        return false;
    Tamvorin::DataConverterCBOR converter(m_deviceProvider, nullptr, m_dataProvider);
    return Tamvorin::FileHelper::writeFile(path + QStringLiteral("/temp"), Tamvorin::FileHelper::fileName(fileName),
                                           converter.convertedData().toUtf8());
}

bool MeasurementDataController::readCborFile(const QString &path, const QString &fileName)
{
    if (!m_dataProvider)
        return false;
    // A local converter: the decoded values are dropped on return, and the caller learns just
    // whether the file gave a measurement that is not empty.
    Tamvorin::DataConverterCBOR converter(m_deviceProvider, nullptr, nullptr);
    converter.deserializeFromCbor(Tamvorin::FileHelper::readFile(path + QStringLiteral("/temp/")
                                                                  + Tamvorin::FileHelper::fileName(fileName)));
    return !converter.measurementData().isEmpty();
}

} // namespace TamvorinUi
