/*
 * Holds the measuring locations of one customer in a list with a sorted, filtered view, and moves
 * edits between value lists, the database and the report files. A list read through
 * reloadMeasLocations goes through useList, which rescues the selection from the outgoing list and
 * points the view at the new one. New and changed records are built apart, saved, and enter the
 * list when the database answers with a positive key. The selection is kept in m_location,
 * m_contact and m_locationId, while m_customerId is stamped on saved records, so it has to be
 * right before a save.
 */
#include "LocationInputInterface.h"

#include "CustomerInputInterface.h"

#include "MasterDataValueLists.h"

#include "core/database/DataBaseController.h"
#include "core/database/FileHelper.h"
#include "core/measurement/DefinedTranslations.h"
#include "core/reporting/reportdata/ReportXmlDataController.h"

#include <QLoggingCategory>

#include <memory>

namespace TamvorinUi {

namespace {

// What getInstance answers. It may be an object that someone else created and passed to
// setInstance.
LocationInputInterface *s_locationInput = nullptr;

Q_LOGGING_CATEGORY(lcLocations, "tamvorin.masterdata.locations")

const QString LocationDataTemplateSource = QStringLiteral("DataTemplate");
const QString LocationImageId = QStringLiteral("MEASLOC_IMAGE_FIELD");

// The order is the order of the fields in a location value list. readRemembered returns values by
// position, so moving an entry here puts its text into another field.
const QStringList RememberedLocationIds = {
    QStringLiteral("MEASLOC_BUILDING_FIELD"), QStringLiteral("MEASLOC_FLOOR_FIELD"),
    QStringLiteral("MEASLOC_APARTMENT_FIELD"), QStringLiteral("MEASLOC_ROOM_FIELD"),
    QStringLiteral("BOILER_TYPE_FIELD"),      QStringLiteral("MEASLOC_COMMENT_FIELD"),
};
// These line up with the entries contactFromValues reads, starting at the first one. Unlike the
// location list, no empty entry is put in front.
const QStringList RememberedContactIds = {
    QStringLiteral("MEASLOC_LASTNAME_FIELD"), QStringLiteral("MEASLOC_FIRSTNAME_FIELD"),
    QStringLiteral("MEASLOC_STREET_FIELD"),   QStringLiteral("MEASLOC_STREETNO_FIELD"),
    QStringLiteral("MEASLOC_POSTCODE_FIELD"), QStringLiteral("MEASLOC_CITY_FIELD"),
};

// An empty list or an empty path still counts as given. What is refused is an invalid or null
// variant, the form in which QML's undefined and null arrive.
bool isGiven(const QVariant &value)
{
    return value.isValid() && !value.isNull();
}

// The bytes of a picture file; none for no file.
QByteArray readPicture(const QString &file)
{
    return file.isEmpty() ? QByteArray() : Tamvorin::FileHelper::readFile(file);
}

// A record whose parent is a list is deleted along with that list, which is why keepSelection has
// to know about it. Null gives false.
bool isListRow(const QObject *object)
{
    return object && qobject_cast<const Tamvorin::DataObjectModel *>(object->parent());
}

} // namespace

LocationInputInterface::LocationInputInterface(QObject *parent)
    : QObject(parent)
{
}

LocationInputInterface::~LocationInputInterface()
{
    // Destroying an instance that is not the current one must leave the current one in place,
    // hence the comparison.
    if (s_locationInput == this)
        s_locationInput = nullptr;
}

LocationInputInterface *LocationInputInterface::getInstance()
{
    // Also reached after setInstance(nullptr) or after the current instance was destroyed; the new
    // object has no parent.
    if (!s_locationInput)
        s_locationInput = new LocationInputInterface();
    return s_locationInput;
}

void LocationInputInterface::setInstance(LocationInputInterface *instance)
{
    // The instance answered so far is neither deleted nor disconnected; it just stops being
    // returned here.
    s_locationInput = instance;
}

void LocationInputInterface::setDataBaseController(Tamvorin::DataBaseController *controller, int customerKey)
{
    // Without this a replaced controller would still trigger onDatabaseModelsChanged.
    if (m_database)
        disconnect(m_database, nullptr, this, nullptr);
    m_database = controller;
    // Made even without a controller, so that the list and the view exist and can be bound to.
    // With a controller it is the list handed in for loading, and it is dropped when another one
    // comes back.
    auto *list = new Tamvorin::DataObjectModel(this);
    Tamvorin::DataObjectModel *loaded = list;
    if (controller) {
        connect(controller, &Tamvorin::DataBaseController::objectModelsChanged, this,
                &LocationInputInterface::onDatabaseModelsChanged);
        // Reading can make the controller announce changed models. The flag keeps
        // onDatabaseModelsChanged from starting a second read inside this one.
        m_reloading = true;
        loaded = controller->reloadMeasLocations(list, customerKey);
        m_reloading = false;
        if (loaded != list)
            list->deleteLater();
    }
    useList(loaded);
    m_customerId = customerKey;
}

void LocationInputInterface::setApplicationDataPath(const QString &path)
{
    m_applicationDataPath = path;
}

void LocationInputInterface::setReportXmlDataController(Tamvorin::ReportXmlDataController *controller)
{
    m_reportData = controller;
}

// Stores and announces the list but leaves the view on its old source; useList is the way to
// change both together.
void LocationInputInterface::setLocationObjectModel(Tamvorin::DataObjectModel *model)
{
    m_locationObjectModel = model;
    emit locationObjectModelChanged();
}

void LocationInputInterface::setLocationFilterModel(Tamvorin::FilterProxyModel *model)
{
    m_locationFilterModel = model;
    emit locationFilterModelChanged();
}

// The new record is stored and announced before the old one is released, and the release is
// deferred, so listeners still holding the old pointer can let go of it first. Rows owned by a
// list are left to that list. The blank records set after a removal are children of this object
// and are released here at the next selection.
void LocationInputInterface::setLocation(Tamvorin::MeasLocationType *location)
{
    Tamvorin::MeasLocationType *previous = m_location;
    m_location = location;
    emit locationChanged();
    // A record of ours that no list shows is released.
    if (previous && previous != location && previous->parent() == this && !isShown(previous))
        previous->deleteLater();
}

// Two lists are asked because the controller may already hold a new list while the old one is
// still shown here. A record in either of them must not be deleted.
bool LocationInputInterface::isShown(QObject *record) const
{
    const Tamvorin::DataObjectModel *databaseList = m_database ? m_database->locationsModel() : nullptr;
    return (m_locationObjectModel && m_locationObjectModel->exists(record))
           || (databaseList && databaseList->exists(record));
}

// Gives a saved record its owner again after the unique_ptr let go of it. Call it once the record
// is in the list and before setLocation, which looks at the parent to decide about a release.
void LocationInputInterface::adopt(Tamvorin::MeasLocationType *saved)
{
    // The database controller's list owns its rows, as it owns those it
    // loaded; a list of our own does not, so the record stays ours then.
    if (m_locationObjectModel && m_database && m_locationObjectModel->parent() == m_database)
        saved->setParent(m_locationObjectModel);
    else
        saved->setParent(this);
}

void LocationInputInterface::setContact(Tamvorin::ContactType *contact)
{
    m_contact = contact;
    emit contactChanged();
}

void LocationInputInterface::setLocationId(int locationId)
{
    m_locationId = locationId;
    emit locationIdChanged();
}

// Moves the selected records out of a list that is about to go, so m_location and m_contact
// outlive it. They become children of this object.
void LocationInputInterface::keepSelection()
{
    if (isListRow(m_location))
        m_location->setParent(this);
    // A contact that is a child of the selected location moves along with it. This handles a
    // contact belonging to some other row, which would be deleted with that row.
    if (m_contact && m_contact->parent() != m_location && isListRow(m_contact->parent()))
        m_contact->setParent(this);
}

void LocationInputInterface::useList(Tamvorin::DataObjectModel *list)
{
    // Remembered before setLocationObjectModel overwrites the member. When the same list comes
    // back refilled, nothing is rescued or released.
    Tamvorin::DataObjectModel *previous = m_locationObjectModel;
    if (previous && previous != list) {
        // The database controller deletes its replaced list with its rows.
        keepSelection();
        // A list that belongs to the controller is left for the controller to delete; deleting it
        // here as well would interfere with its ownership.
        if (previous->parent() == this)
            previous->deleteLater();
    }
    // Created once and then given new sources, so whoever holds the view keeps a valid object
    // across reloads.
    if (!m_locationFilterModel)
        m_locationFilterModel = new Tamvorin::FilterProxyModel(this);
    m_locationFilterModel->setSourceModel(list);
    m_locationFilterModel->setFilterRole(LocationRole);
    m_locationFilterModel->setSortRole(LocationRole);
    setLocationObjectModel(list);
    // The view is the same object, but its rows now come from another list, so users of the
    // property are told to read it again.
    emit locationFilterModelChanged();
}

void LocationInputInterface::onDatabaseModelsChanged()
{
    // The controller replaced its location list (a new preparation, a
    // restored database): the list shown here was that one, so it is read
    // again for the same customer before the old one goes.
    if (m_reloading || !m_database || !m_locationObjectModel)
        return;
    // The first test leaves a list of our own alone; the second skips announcements after which
    // the controller still has the list shown here.
    if (m_locationObjectModel->parent() == m_database && m_database->locationsModel() != m_locationObjectModel)
        getLocationObjectModel(m_customerId);
}

// Reads from the database at each call, even for the customer already shown. Row pointers fetched
// earlier may be gone afterwards, so take them again with rowAt. Without a list or a database the
// present list, possibly null, is returned and the customer key stays as it was.
Tamvorin::DataObjectModel *LocationInputInterface::getLocationObjectModel(int customerKey)
{
    if (!m_locationObjectModel || !m_database)
        return m_locationObjectModel;
    m_reloading = true;
    Tamvorin::DataObjectModel *loaded = m_database->reloadMeasLocations(m_locationObjectModel, customerKey);
    m_reloading = false;
    useList(loaded);
    m_customerId = customerKey;
    return m_locationObjectModel;
}

Tamvorin::FilterProxyModel *LocationInputInterface::getLocationFilterModel()
{
    return m_locationFilterModel;
}

// Changes just the key used for later saves and reloads; the rows shown stay until the list is
// read again.
void LocationInputInterface::setCustomerId(int customerId)
{
    m_customerId = customerId;
}

int LocationInputInterface::getCustomerId()
{
    return m_customerId;
}

// Fills the selected location and contact in place, so when a list row is selected, that row's
// object changes too. The database is not written here. With remember set, the service values file
// is written in addition to the data template.
void LocationInputInterface::writeLocation(bool remember, const QVariant &locationValues,
                                           const QVariant &contactValues)
{
    const QStringList locationList =
        MasterDataValueLists::blankedWhenAllEmpty(MasterDataValueLists::toStringList(locationValues));
    const QStringList contactList =
        MasterDataValueLists::blankedWhenAllEmpty(MasterDataValueLists::toStringList(contactValues));
    // Both lists are checked before either record is touched, so a short list cannot leave a new
    // location paired with an old contact.
    if (locationList.size() < MasterDataValueLists::LocationFieldCount
        || contactList.size() < MasterDataValueLists::ContactFieldCount) {
        qCWarning(lcLocations) << "location values of" << locationList.size() << "and" << contactList.size()
                               << "entries are not written";
        return;
    }
    if (!m_location)
        m_location = new Tamvorin::MeasLocationType(this);
    // As a child of the location, the contact made here is deleted together with it.
    if (!m_contact)
        m_contact = new Tamvorin::ContactType(m_location.data());
    MasterDataValueLists::locationFromValues(locationList, m_location);
    MasterDataValueLists::contactFromValues(contactList, m_contact);
    // The selected contact can be a different object from the one the location points to, so they
    // are linked before anyone is notified and before the report is written.
    m_location->setMeasContact(m_contact);
    // The pointers may be unchanged, but their contents are not, so both signals are sent
    // regardless.
    emit locationChanged();
    emit contactChanged();
    if (!m_reportData)
        return;
    if (remember)
        m_reportData->updateParameters(MasterDataValueLists::serviceValuesFile(), m_location,
                                       Tamvorin::DataKind_Location, m_applicationDataPath);
    m_reportData->updateParameters(MasterDataValueLists::dataTemplateFile(), m_location, Tamvorin::DataKind_Location,
                                   m_applicationDataPath);
    m_reportData->writeContactAndLocationTables(nullptr, nullptr, m_location, m_contact, QString());
}

void LocationInputInterface::updateLocationInReport(QVariant locationValues, QVariant locationContactValues)
{
    writeLocation(false, locationValues, locationContactValues);
}

void LocationInputInterface::updateCurrentLocationValues(QVariant locationValues, QVariant locationContactValues)
{
    writeLocation(true, locationValues, locationContactValues);
}

QStringList LocationInputInterface::readRemembered(const QStringList &ids)
{
    QStringList values;
    if (m_reportData) {
        const QString file = MasterDataValueLists::serviceValuesFile();
        // Reads all parameters in one go. If, say, five values come back for six ids, nothing
        // tells which one is absent, so each id is then read alone and a missing one becomes an
        // empty string in its own place.
        values = m_reportData->readParameterValues(file, ids);
        // A file that lacks a parameter must not shift the others.
        if (values.size() != ids.size()) {
            values.clear();
            for (const QString &id : ids)
                values.append(m_reportData->readParameterValues(file, { id }).value(0));
        }
    }
    // Without a report controller this fills the whole list, so callers can rely on positions in
    // either case.
    while (values.size() < ids.size())
        values.append(QString());
    return MasterDataValueLists::withoutBlankMarkers(values);
}

Tamvorin::MeasLocationType *LocationInputInterface::getCurrentLocation(Tamvorin::MeasLocationType *location)
{
    // The value list starts with an empty entry that is not a location field; mid(1, ...) skips
    // it, so the building comes first.
    const QStringList values = getCurrentLocationValues().toStringList();
    return MasterDataValueLists::locationFromValues(values.mid(1, MasterDataValueLists::LocationFieldCount), location);
}

Tamvorin::MeasLocationType *LocationInputInterface::getCurrentLocation()
{
    return getCurrentLocation(nullptr);
}

// Searches the loaded list and returns the first match, or null. A location of a customer whose
// list is not loaded is not found. The pointer stays the list's record, not a copy.
Tamvorin::MeasLocationType *LocationInputInterface::getLocationFromKey(int locKey)
{
    for (int row = 0; m_locationObjectModel && row < m_locationObjectModel->rowCount(); ++row) {
        auto *location = rowAt(row);
        if (location && location->measlocKey() == locKey)
            return location;
    }
    return nullptr;
}

// Gives eight entries: an empty one, building, floor, apartment, room, boiler type, comment, and
// another empty one. getCurrentLocation depends on the building being at position 1.
QVariant LocationInputInterface::getCurrentLocationValues()
{
    QStringList values = readRemembered(RememberedLocationIds);
    values.prepend(QString());
    values.append(QString());
    return values;
}

Tamvorin::ContactType *LocationInputInterface::getCurrentLocationContact()
{
    return MasterDataValueLists::contactFromValues(getCurrentContactValues().toStringList(), nullptr);
}

QVariant LocationInputInterface::getCurrentContactValues()
{
    return readRemembered(RememberedContactIds);
}

// Null when there is no list or the entry is not a location. Callers test the result instead of
// checking the index themselves.
Tamvorin::MeasLocationType *LocationInputInterface::rowAt(int index) const
{
    return m_locationObjectModel ? qobject_cast<Tamvorin::MeasLocationType *>(m_locationObjectModel->get(index))
                                 : nullptr;
}

// An index without a row leaves selection and report as they are.
void LocationInputInterface::selectLocation(int index)
{
    Tamvorin::MeasLocationType *row = rowAt(index);
    if (!row)
        return;
    // The previous location may own the contact still held in m_contact. Its deletion is deferred,
    // so that contact remains valid until setContact replaces it on the next line.
    setLocation(row);
    setContact(row->measContact());
    setLocationId(row->measlocKey());
    if (!m_reportData)
        return;
    m_reportData->updateParameters(MasterDataValueLists::dataTemplateFile(), row, Tamvorin::DataKind_Location,
                                   m_applicationDataPath);
    m_reportData->writeContactAndLocationTables(nullptr, nullptr, row, row->measContact(), QString());
}

bool LocationInputInterface::selectLocationByKey(int measlocKey)
{
    // The key is tested in the loop condition, so 0 or a negative key visits no row and ends in
    // false. A match goes through selectLocation and therefore also updates the report.
    for (int row = 0; measlocKey > 0 && m_locationObjectModel && row < m_locationObjectModel->rowCount(); ++row) {
        const Tamvorin::MeasLocationType *location = rowAt(row);
        if (location && location->measlocKey() == measlocKey) {
            selectLocation(row);
            return true;
        }
    }
    return false;
}

int LocationInputInterface::getObjectModelIndexFromSortModelIndex(int sortModelIndex)
{
    return m_locationFilterModel ? m_locationFilterModel->getSourceModelIndex(sortModelIndex) : -1;
}

int LocationInputInterface::getFilterModelIndexFromObjectModelIndex(int objectModelIndex)
{
    // A negative index, the usual sign for "nothing selected", is answered with -1 without asking
    // the view.
    return m_locationFilterModel && objectModelIndex >= 0 ? m_locationFilterModel->getProxyModelIndex(objectModelIndex)
                                                          : -1;
}

// Compares with the one row at the index, not with the whole list. The match is exact, including
// upper and lower case, and the floor plays no part in it.
bool LocationInputInterface::isLocationExisting(QVariant locationBuilding, QVariant locationApartment,
                                                QVariant locationRoom, int index)
{
    const Tamvorin::MeasLocationType *row = rowAt(index);
    return row && row->building() == locationBuilding.toString() && row->apartment() == locationApartment.toString()
           && row->room() == locationRoom.toString();
}

// Adds the database's reason in brackets, as in "The location could not be saved. (reason)". With
// no database or an empty reason the sentence stands alone.
void LocationInputInterface::reportDatabaseError(const QString &what)
{
    const QString reason = m_database ? m_database->lastError().text().trimmed() : QString();
    const QString message = reason.isEmpty() ? what : QStringLiteral("%1 (%2)").arg(what, reason);
    qCWarning(lcLocations).noquote() << message;
    emit errorOccurred(message);
}

// Shared by append and insert; a negative index means at the end. Until the save succeeds the
// unique_ptr owns the location, so every early return frees it.
void LocationInputInterface::createLocation(const QVariant &locationValues, const QVariant &contactValues,
                                            const QVariant &img1Path, int index, bool pictureRequired)
{
    if (!isGiven(locationValues) || !isGiven(contactValues) || !m_database || !m_locationObjectModel)
        return;
    std::unique_ptr<Tamvorin::MeasLocationType> location(
        MasterDataValueLists::locationFromValues(MasterDataValueLists::toStringList(locationValues), nullptr));
    Tamvorin::ContactType *contact =
        location ? MasterDataValueLists::contactFromValues(MasterDataValueLists::toStringList(contactValues), nullptr)
                 : nullptr;
    if (!contact)
        return;
    // Makes the contact go with the location if the save is refused; otherwise it would be left
    // without an owner.
    contact->setParent(location.get());
    location->setMeasContact(contact);
    location->setCustomerKey(m_customerId);
    QByteArray picture;
    if (pictureRequired || isGiven(img1Path))
        picture = readPicture(MasterDataValueLists::localFileOf(img1Path.toString()));

    const int key = m_database->saveMeasObject(location.get(), picture);
    // A key of 0 or below means refused. List and selection have not been touched at this point.
    if (key <= 0) {
        reportDatabaseError(tr("The location could not be saved."));
        return;
    }
    Tamvorin::MeasLocationType *saved = location.release();
    // Guards against a second row for the same record in case saving has already put it into the
    // list.
    if (!m_locationObjectModel->exists(saved)) {
        if (index < 0)
            m_locationObjectModel->append(saved);
        else
            m_locationObjectModel->insert(saved, index);
    }
    adopt(saved);
    // Set before the location, so handlers of locationChanged already see the new key.
    setLocationId(key);
    setLocation(saved);
}

void LocationInputInterface::appendLocationToList(QVariant locationValues, QVariant locationContactValues,
                                                  QVariant img1Path)
{
    createLocation(locationValues, locationContactValues, img1Path, -1, false);
}

void LocationInputInterface::insertLocationInList(QVariant locationValues, QVariant locationContactValues,
                                                  QVariant img1Path, int index)
{
    // Raises a negative index to 0, because createLocation would take it as "append": -1 inserts
    // at the top here.
    createLocation(locationValues, locationContactValues, img1Path, qMax(0, index), true);
}

// Builds a second record instead of editing the row, so a refused save leaves the row as it was.
// Keys and kept values are read from the row before it is replaced.
void LocationInputInterface::replaceLocationInList(QVariant locationValues, QVariant locationContactValues,
                                                   QVariant img1Path, int index)
{
    Tamvorin::MeasLocationType *row = rowAt(index);
    if (!isGiven(locationValues) || !isGiven(locationContactValues) || !row || !m_database)
        return;
    auto location = std::make_unique<Tamvorin::MeasLocationType>(nullptr);
    // A list without type and comment keeps the stored ones.
    location->setMeasType(row->measType());
    location->setMeasComment3(row->measComment3());
    if (!MasterDataValueLists::locationFromValues(MasterDataValueLists::toStringList(locationValues),
                                                  location.get()))
        return;
    Tamvorin::ContactType *contact =
        MasterDataValueLists::contactFromValues(MasterDataValueLists::toStringList(locationContactValues), nullptr);
    if (!contact)
        return;
    contact->setParent(location.get());
    // Carries over the key of the stored contact, so the save refers to that contact; 0 stands for
    // a row that had none.
    contact->setContactKey(row->measContact() ? row->measContact()->contactKey() : 0);
    location->setMeasContact(contact);
    location->setCustomerKey(m_customerId);
    location->setMeaslocKey(row->measlocKey());

    // Without a picture given the stored one stays: the row is written whole.
    const QString pictureFile = MasterDataValueLists::localFileOf(img1Path.toString());
    // The stored picture is exported to a file and read back from there, because the save takes
    // the bytes.
    const QByteArray picture = readPicture(pictureFile.isEmpty() ? m_database->exportMeasLocationImage(row->measlocKey())
                                                                 : pictureFile);

    const int key = m_database->saveMeasObject(location.get(), picture);
    if (key <= 0) {
        reportDatabaseError(tr("The changes to the location could not be saved."));
        return;
    }
    Tamvorin::MeasLocationType *saved = location.release();
    // The old row may end with this call, so row is not used after it.
    m_locationObjectModel->replace(saved, index);
    adopt(saved);
    setLocationId(key);
    setLocation(saved);
}

// Deletes the location and then its contact, each by its own key. A location key of 0 or below
// means nothing is stored and ends quietly; a contact key of 0 skips just the contact.
void LocationInputInterface::deleteStoredLocation(int measlocKey, int contactKey)
{
    if (!m_database || measlocKey <= 0)
        return;
    bool deleted = m_database->deleteEntry(QStringLiteral("measlocation"), QStringLiteral("measlocKey"),
                                           uint(measlocKey));
    // The call stands left of && on purpose: the contact is deleted even when deleting the
    // location failed, and one failure of the two is enough for the message.
    if (contactKey > 0)
        deleted = m_database->deleteEntry(QStringLiteral("contacts"), QStringLiteral("contactKey"), uint(contactKey))
                  && deleted;
    if (!deleted)
        reportDatabaseError(tr("The location could not be deleted."));
}

void LocationInputInterface::followCustomers(CustomerInputInterface *customers)
{
    // Dropping the old connection first means that following the same object twice still handles a
    // removal once. Null ends the following.
    if (m_followedCustomers)
        disconnect(m_followedCustomers, nullptr, this, nullptr);
    m_followedCustomers = customers;
    if (customers)
        connect(customers, &CustomerInputInterface::customerRemove, this,
                &LocationInputInterface::removeLocationsFromCustomerRequested);
}

void LocationInputInterface::removeLocationFromList(int index)
{
    Tamvorin::MeasLocationType *row = rowAt(index);
    if (!row)
        return;
    // Both keys are read while the row still exists, before it is taken out of the list.
    deleteStoredLocation(row->measlocKey(), row->measContact() ? row->measContact()->contactKey() : 0);
    m_locationObjectModel->remove(index);
}

void LocationInputInterface::removeLocationsFromCustomerRequested(int customerId)
{
    // Key 0 is "no customer": those locations belong to stored measurements.
    if (customerId <= 0)
        return;
    // The list may hold another customer's locations (or none, while no page
    // showed it): the removed customer's are read first, so none is left behind.
    if (m_locationObjectModel && m_customerId != customerId)
        getLocationObjectModel(customerId);
    // Runs from the last row up, since removing a row shifts those behind it: going forward,
    // removing row 0 would move row 1 to 0 and skip it. Without a list it starts at -1 and does
    // nothing.
    for (int row = m_locationObjectModel ? m_locationObjectModel->rowCount() - 1 : -1; row >= 0; --row) {
        Tamvorin::MeasLocationType *location = rowAt(row);
        if (location && location->customerKey() == customerId)
            removeLocationFromList(row);
    }
    // Leaves the list on customer key 0, which also makes 0 the key given to later saves until
    // another customer is set or loaded.
    if (m_locationObjectModel)
        getLocationObjectModel(0);
    // A blank record takes the place of the selection, which may have been one of the removed
    // rows; it is a child of this object, so setLocation can release it later.
    setLocation(new Tamvorin::MeasLocationType(this));
}

// Deletes a stored location that no measurement refers to and that belongs to no customer. False
// means a condition was not met and nothing was changed.
bool LocationInputInterface::removeUnusedLocation(int measlocKey)
{
    if (!m_database || measlocKey <= 0
        || m_database->entryExists(QStringLiteral("measurements"), QStringLiteral("measlocKey"), measlocKey))
        return false;
    // Read with the customer filter 0: only a location without a customer is found.
    std::unique_ptr<Tamvorin::MeasLocationType> stored(m_database->readMeasLocation(measlocKey, 0));
    if (!stored || stored->customerKey() != 0)
        return false;
    deleteStoredLocation(measlocKey, stored->measContact() ? stored->measContact()->contactKey() : 0);
    // The list may show the same location, so its row goes too, again from the end because of the
    // shifting rows.
    for (int row = m_locationObjectModel ? m_locationObjectModel->rowCount() - 1 : -1; row >= 0; --row) {
        const Tamvorin::MeasLocationType *location = rowAt(row);
        if (location && location->measlocKey() == measlocKey)
            m_locationObjectModel->remove(row);
    }
    // Either the id or the record can point to the deleted location, so one match resets both.
    if (m_locationId == measlocKey || (m_location && m_location->measlocKey() == measlocKey)) {
        setLocation(new Tamvorin::MeasLocationType(this));
        setLocationId(0);
    }
    return true;
}

// Reads a row of the list, while the version without an index reads the selected location. Both
// return an invalid variant when there is none.
QVariant LocationInputInterface::getLocationValues(int index)
{
    const Tamvorin::MeasLocationType *row = rowAt(index);
    return row ? QVariant(MasterDataValueLists::locationValues(row)) : QVariant();
}

QVariant LocationInputInterface::getLocationValues()
{
    return m_location ? QVariant(MasterDataValueLists::locationValues(m_location)) : QVariant();
}

QVariant LocationInputInterface::getContactValues(int index)
{
    const Tamvorin::MeasLocationType *row = rowAt(index);
    return row ? QVariant(MasterDataValueLists::contactValues(row->measContact())) : QVariant();
}

// Asking for the picture has effects: it is exported from the database to a file, and the file's
// path is entered in the data template. Without a row or a database the answer is "file:" with no
// path.
QVariant LocationInputInterface::getLocationImages(int index)
{
    const Tamvorin::MeasLocationType *row = rowAt(index);
    if (!row || !m_database)
        return QStringLiteral("file:");
    const QString path = m_database->exportMeasLocationImage(row->measlocKey());
    if (m_reportData) {
        const QString file = MasterDataValueLists::dataTemplateFile();
        m_reportData->updateParameters(file, nullptr, Tamvorin::DataKind_Location, path);
        m_reportData->setDataSourceValue(file, LocationDataTemplateSource, LocationImageId, path);
    }
    return QStringLiteral("file:") + path;
}

QVariant LocationInputInterface::getMeasureType()
{
    return m_measureType;
}

void LocationInputInterface::setMeasureType(QVariant value)
{
    m_measureType = value.toString();
}

QVariant LocationInputInterface::getLocationTitleTranslation()
{
    return Tamvorin::DefinedTranslations::titleLocation();
}

QVariant LocationInputInterface::getContactTitleTranslation()
{
    return Tamvorin::DefinedTranslations::titleAddress();
}

QVariant LocationInputInterface::getPhotoTitleTranslations()
{
    return Tamvorin::DefinedTranslations::genericPhoto();
}

QVariant LocationInputInterface::getCommentTitleTranslation()
{
    return Tamvorin::DefinedTranslations::genericComment();
}

QVariant LocationInputInterface::getLocationTranslations()
{
    // Skips the first contact label, so the labels begin with the field that opens a contact value
    // list. The location labels follow, and pages that pick labels by position depend on that
    // order.
    QStringList labels = Tamvorin::DefinedTranslations::contactLabels().mid(1, MasterDataValueLists::ContactFieldCount);
    labels.append(Tamvorin::DefinedTranslations::locationLabels());
    return labels;
}

} // namespace TamvorinUi
