/*
 * Holds the selection of customer, order, project location, room and measuring point, and keeps
 * lists, filtered views and database in step with it. A selection runs downwards: choosing a
 * record may reload the levels below it, and the index -1 clears a level with those under it.
 * Reloads replace a list as a whole, while selected records are taken over by this object and
 * outlive their list. Edits are saved before a list takes in the record. Recursive removal
 * collects keys, deletes in one transaction, then adjusts selection and lists.
 */
#include "ProjectManagementInterface.h"

#include "CustomerInputInterface.h"
#include "LocationInputInterface.h"
#include "MasterDataValueLists.h"
#include "MeasurementFiles.h"
#include "MeasurementInputInterface.h"

#include "core/database/DataBaseController.h"
#include "core/database/FileHelper.h"
#include "core/settings/SettingsValue.h"
#include "core/device/Clock.h"
#include "core/measurement/DataObjectModel.h"

#include <QHash>
#include <QLocale>
#include <QLoggingCategory>
#include <QSet>
#include <QSettings>
#include <QSqlQuery>

#include <algorithm>

#include <cstdlib>
#include "core/settings/Settings.h"

namespace TamvorinUi {

namespace {

Q_LOGGING_CATEGORY(lcProjects, "tamvorin.masterdata.projects")

ProjectManagementInterface *s_projectManagement = nullptr;

// Written into contactNo, locationObject and inspectionType of new records and compared by
// keysWhere, which tells project records from other rows of the same tables. With a changed text
// the recursive removal would no longer find the records already stored.
const QString LocationMarker = QStringLiteral("proj_location");
const QString RoomMarker = QStringLiteral("proj_room");
const QString PointMarker = QStringLiteral("proj_meas_point");

// Keys inside the settings group named after objectName. The timeout key holds a point in time, as
// seconds since 1970, and not a length of time.
const QString DisclaimerKey = QStringLiteral("ShowFeatureDisclaimer");
const QString DisclaimerTimeoutKey = QStringLiteral("ShowFeatureDisclaimerTimeout");
const QString AutoStartKey = QStringLiteral("pmAutoStart");

// The description of project management comes back after this many days.
constexpr int DisclaimerDays = 30;

// Stores a new current record of one level: null means the empty record;
// the same record again changes nothing. True when the record changed.
template <typename Record>
bool assign(QPointer<Record> &current, Record *record, Record *empty)
{
    // The comparison comes after null has become the empty record, so clearing a level twice
    // counts as one change. A record destroyed in the meantime reads as null in the QPointer and
    // differs from the empty record, so clearing it still counts.
    Record *next = record ? record : empty;
    if (current.data() == next)
        return false;
    current = next;
    return true;
}

// A list that is too short yields empty texts, so the functions below accept a page that sends
// fewer fields. `i` must not be negative.
QString entry(const QStringList &values, int i)
{
    return i < values.size() ? values.at(i) : QString();
}

// The positions are the contract with whoever sends the values: order id, description, result,
// date. Keys, links and check lists keep the defaults of the new object, so the callers have to
// set them before they save.
Tamvorin::OrderType *orderFromValues(const QStringList &values, QObject *parent)
{
    auto *order = new Tamvorin::OrderType(parent);
    order->setOrderId(entry(values, 0));
    order->setDescription(entry(values, 1));
    order->setResult(entry(values, 2));
    order->setDate(entry(values, 3));
    return order;
}

// Takes name, street, street number, post code, city, phone and e-mail in this order. The marker
// in contactNo is what removeCustomerRecursive looks for among the contacts of a customer.
Tamvorin::ContactType *locationFromValues(const QStringList &values, QObject *parent)
{
    auto *location = new Tamvorin::ContactType(parent);
    location->setContactName(entry(values, 0));
    location->setStreet(entry(values, 1));
    location->setStreetNo(entry(values, 2));
    location->setPostCode(entry(values, 3));
    location->setCity(entry(values, 4));
    location->setPhone(entry(values, 5));
    location->setEMail(entry(values, 6));
    location->setContactNo(LocationMarker);
    return location;
}

// Takes room, floor, apartment, building, two comments and the type in this order. RoomMarker lets
// the recursive removal find the stored room again.
Tamvorin::MeasLocationType *roomFromValues(const QStringList &values, QObject *parent)
{
    auto *room = new Tamvorin::MeasLocationType(parent);
    room->setRoom(entry(values, 0));
    room->setFloor(entry(values, 1));
    room->setApartment(entry(values, 2));
    room->setBuilding(entry(values, 3));
    room->setMeasComment1(entry(values, 4));
    room->setMeasComment2(entry(values, 5));
    room->setMeasType(entry(values, 6));
    room->setLocationObject(RoomMarker);
    return room;
}

// Takes date, object type and description. As with the other three, the new record is a child of
// `parent`; a caller whose save fails deletes it at once, since it would otherwise live as long as
// that parent.
Tamvorin::InspectionType *pointFromValues(const QStringList &values, QObject *parent)
{
    auto *point = new Tamvorin::InspectionType(parent);
    point->setInspectionDate(entry(values, 0));
    point->setObjectType(entry(values, 1));
    point->setObjectDescr(entry(values, 2));
    point->setInspectionType(PointMarker);
    return point;
}

// `list` without every `key`.
QList<int> without(QList<int> list, int key)
{
    list.removeAll(key);
    return list;
}

// One role serves for filtering and sorting, so the rows are ordered by the same text that a
// search looks at. The measuring points do not go through here, because their view filters on a
// room key.
void showList(Tamvorin::FilterProxyModel *view, Tamvorin::DataObjectModel *list, int role)
{
    view->setSourceModel(list);
    view->setFilterRole(role);
    view->setSortRole(role);
}

// The row of the view whose record `matches`, without touching the view's
// current index; -1 when no row matches.
template <typename Record, typename Match>
int findRow(const Tamvorin::FilterProxyModel *view, Match matches)
{
    const QAbstractItemModel *source = view->sourceModel();
    const auto *list = qobject_cast<const Tamvorin::DataObjectModel *>(source);
    if (!list)
        return -1;
    // The rows counted are those of the view, translated to source rows for the lookup. A record
    // that the filter hides is therefore not found and gives -1, even though the list holds it.
    for (int row = 0; row < view->rowCount(); ++row) {
        const auto *record = qobject_cast<const Record *>(list->get(view->getSourceModelIndex(row)));
        if (record && matches(*record))
            return row;
    }
    return -1;
}

} // namespace

// The empty records stand for "nothing selected": the getters can hand out a real object, and code
// can read its keys as 0 without a null check. They are children of this object and live as long
// as it does.
ProjectManagementInterface::ProjectManagementInterface(CustomerInputInterface *customers, QObject *parent,
                                                       const Tamvorin::Clock *clock)
    : QObject(parent)
    , m_customers(customers ? customers : CustomerInputInterface::getInstance())
    , m_clock(clock ? clock : Tamvorin::Clock::system())
    , m_emptyOrder(new Tamvorin::OrderType(this))
    , m_emptyLocation(new Tamvorin::ContactType(this))
    , m_emptyRoom(new Tamvorin::MeasLocationType(this))
    , m_emptyInspection(new Tamvorin::InspectionType(this))
    , m_currentOrder(m_emptyOrder)
    , m_currentLocation(m_emptyLocation)
    , m_currentRoom(m_emptyRoom)
    , m_currentInspection(m_emptyInspection)
{
    setObjectName(QStringLiteral("ProjectManagement"));
    connect(m_customers, &CustomerInputInterface::customerKeyChanged, this,
            &ProjectManagementInterface::onCustomerKeyChanged);
    connect(m_customers, &CustomerInputInterface::currentCustomerChanged, this,
            &ProjectManagementInterface::currentCustomerChanged);
    connect(m_customers, &CustomerInputInterface::customersChanged, this,
            &ProjectManagementInterface::customersChanged);
    connect(m_customers, &CustomerInputInterface::orderedCustomersChanged, this,
            &ProjectManagementInterface::filteredCustomersChanged);

    m_orders = new OrderDataModel(this);
    m_filteredOrders = new Tamvorin::FilterProxyModel(this);
    showList(m_filteredOrders, m_orders, Tamvorin::DataObjectModel::DataObjectStringRole);
    m_locations = new LocationDataModel(this);
    m_filteredLocations = new Tamvorin::FilterProxyModel(this);
    showList(m_filteredLocations, m_locations, Tamvorin::DataObjectModel::DataObjectStringRole);
    m_rooms = new RoomDataModel(this);
    m_filteredRooms = new Tamvorin::FilterProxyModel(this);
    showList(m_filteredRooms, m_rooms, Tamvorin::DataObjectModel::DataObjectStringRole);
    m_inspections = new InspectionDataModel(this);
    m_filteredInspections = new Tamvorin::FilterProxyModel(this);
    // This view filters on the key of the room instead of a text. The pattern with the key follows
    // when a room is selected or the points are reloaded.
    m_filteredInspections->setSourceModel(m_inspections);
    m_filteredInspections->setFilterRole(Tamvorin::DataObjectModel::DataObjectKeyRole);

    // Needs objectName, which names the settings group, and the clock, so it comes after both have
    // been set.
    readSettings();
}

ProjectManagementInterface::~ProjectManagementInterface()
{
    if (s_projectManagement == this)
        s_projectManagement = nullptr;
}

ProjectManagementInterface *ProjectManagementInterface::getInstance()
{
    if (!s_projectManagement)
        s_projectManagement = new ProjectManagementInterface();
    return s_projectManagement;
}

void ProjectManagementInterface::setInstance(ProjectManagementInterface *instance)
{
    s_projectManagement = instance;
}

void ProjectManagementInterface::setDataBaseController(Tamvorin::DataBaseController *controller)
{
    // The controller may be null. Reloads then leave their new lists empty, and the functions that
    // append, insert, replace or remove records return without changing anything.
    m_database = controller;
}

Tamvorin::DataBaseController *ProjectManagementInterface::dataBaseController() const
{
    return m_database;
}

void ProjectManagementInterface::setLocationInput(LocationInputInterface *locations)
{
    m_locationInput = locations;
}

void ProjectManagementInterface::setMeasurementInput(MeasurementInputInterface *measurements)
{
    if (m_measurementInput == measurements)
        return;
    // The old input is cut off first, as its later signals would announce changes of a model that
    // is no longer the one shown here.
    if (m_measurementInput)
        disconnect(m_measurementInput, nullptr, this, nullptr);
    m_measurementInput = measurements;
    if (measurements) {
        connect(measurements, &MeasurementInputInterface::measurementModelChanged, this,
                &ProjectManagementInterface::measurementsChanged);
        connect(measurements, &MeasurementInputInterface::filteredMeasurementsChanged, this,
                &ProjectManagementInterface::filteredMeasurementsChanged);
    }
    // Sent by hand, because a new input brings another model and view without announcing them.
    // This holds for null too, where the getters fall back to the program's own input.
    emit measurementsChanged();
    emit filteredMeasurementsChanged();
}

LocationInputInterface *ProjectManagementInterface::locationInput() const
{
    return m_locationInput ? m_locationInput.data() : LocationInputInterface::getInstance();
}

MeasurementInputInterface *ProjectManagementInterface::measurementInput() const
{
    // getInstance creates the program's input on demand, so even a plain getter such as
    // measurements() can bring it into being.
    return m_measurementInput ? m_measurementInput.data() : MeasurementInputInterface::getInstance();
}

int ProjectManagementInterface::customerKey() const
{
    return m_customers ? m_customers->customerKey() : 0;
}

void ProjectManagementInterface::reportDatabaseError(const QString &what)
{
    // lastError describes the latest failure, so this function has to be called before the
    // database is used again. With the reason "disk full" the message reads "The order could not
    // be saved. (disk full)"; without a reason the text stands alone.
    const QString reason = m_database ? m_database->lastError().text().trimmed() : QString();
    const QString message = reason.isEmpty() ? what : QStringLiteral("%1 (%2)").arg(what, reason);
    qCWarning(lcProjects).noquote() << message;
    emit errorOccurred(message);
}

// --- selection -----------------------------------------------------------

Tamvorin::ContactType *ProjectManagementInterface::currentCustomer() const
{
    return m_customers ? m_customers->currentCustomer() : m_emptyLocation;
}

// A record that the selection's owner deleted after all reads as the empty one.
Tamvorin::OrderType *ProjectManagementInterface::currentOrder() const
{
    return m_currentOrder ? m_currentOrder.data() : m_emptyOrder;
}

Tamvorin::ContactType *ProjectManagementInterface::currentLocation() const
{
    return m_currentLocation ? m_currentLocation.data() : m_emptyLocation;
}

Tamvorin::MeasLocationType *ProjectManagementInterface::currentRoom() const
{
    return m_currentRoom ? m_currentRoom.data() : m_emptyRoom;
}

Tamvorin::InspectionType *ProjectManagementInterface::currentInspection() const
{
    return m_currentInspection ? m_currentInspection.data() : m_emptyInspection;
}

// Null is accepted. A record owned by something other than a list keeps its parent. The thread
// check is needed because Qt does not allow setParent across threads. A record taken over here
// stays until this object is destroyed, unless it is given another owner.
void ProjectManagementInterface::keep(QObject *record)
{
    // A list deletes its rows with it; the selected one must outlive it.
    if (record && record->thread() == thread() && qobject_cast<Tamvorin::DataObjectModel *>(record->parent()))
        record->setParent(this);
}

void ProjectManagementInterface::setCurrentOrder(Tamvorin::OrderType *order)
{
    // The order of the three steps is the same in all four setters. keep receives the argument and
    // not the stored value, so the empty record is left alone, and it runs before the signal, so a
    // handler that replaces the list cannot take the selected record away.
    if (!assign(m_currentOrder, order, m_emptyOrder))
        return;
    keep(order);
    emit currentOrderChanged();
}

void ProjectManagementInterface::setCurrentLocation(Tamvorin::ContactType *location)
{
    if (!assign(m_currentLocation, location, m_emptyLocation))
        return;
    keep(location);
    emit currentLocationChanged();
}

void ProjectManagementInterface::setCurrentRoom(Tamvorin::MeasLocationType *room)
{
    if (!assign(m_currentRoom, room, m_emptyRoom))
        return;
    keep(room);
    emit currentRoomChanged();
}

void ProjectManagementInterface::setCurrentInspection(Tamvorin::InspectionType *inspection)
{
    if (!assign(m_currentInspection, inspection, m_emptyInspection))
        return;
    keep(inspection);
    emit currentInspectionChanged();
}

// --- lists and views -------------------------------------------------------

Tamvorin::DataObjectModel *ProjectManagementInterface::customers() const
{
    return m_customers ? m_customers->customers() : nullptr;
}

Tamvorin::FilterProxyModel *ProjectManagementInterface::filteredCustomers() const
{
    return m_customers ? m_customers->orderedCustomers() : nullptr;
}

Tamvorin::DataObjectModel *ProjectManagementInterface::measurements() const
{
    MeasurementInputInterface *input = measurementInput();
    return input ? input->measurementModel() : nullptr;
}

Tamvorin::FilterProxyModel *ProjectManagementInterface::filteredMeasurements() const
{
    MeasurementInputInterface *input = measurementInput();
    return input ? input->filteredMeasurements() : nullptr;
}

namespace {

// Stores a list or view member; the old one stays with its owner.
template <typename T, typename Signal>
void store(ProjectManagementInterface *self, T *&member, T *value, Signal changed)
{
    // Null is refused, so the list and view members that the constructor has filled do not become
    // null through a setter. The new object is not given a parent here.
    if (member == value || !value)
        return;
    member = value;
    emit(self->*changed)();
}

} // namespace

void ProjectManagementInterface::setOrders(OrderDataModel *orders)
{
    // Changes the pointer alone: the view keeps its old source until a reload or showList connects
    // the two. A list handed in is deleted like one made here when replaceList swaps it out.
    store(this, m_orders, orders, &ProjectManagementInterface::ordersChanged);
}

void ProjectManagementInterface::setLocations(LocationDataModel *locations)
{
    store(this, m_locations, locations, &ProjectManagementInterface::locationsChanged);
}

void ProjectManagementInterface::setRooms(RoomDataModel *rooms)
{
    store(this, m_rooms, rooms, &ProjectManagementInterface::roomsChanged);
}

void ProjectManagementInterface::setInspections(InspectionDataModel *inspections)
{
    store(this, m_inspections, inspections, &ProjectManagementInterface::inspectionsChanged);
}

void ProjectManagementInterface::setFilteredOrders(Tamvorin::FilterProxyModel *view)
{
    // The view is stored as it comes, with the source and roles the caller gave it. The next
    // reload of the orders sets them again through showList.
    store(this, m_filteredOrders, view, &ProjectManagementInterface::filteredOrdersChanged);
}

void ProjectManagementInterface::setFilteredLocations(Tamvorin::FilterProxyModel *view)
{
    store(this, m_filteredLocations, view, &ProjectManagementInterface::filteredLocationsChanged);
}

void ProjectManagementInterface::setFilteredRooms(Tamvorin::FilterProxyModel *view)
{
    store(this, m_filteredRooms, view, &ProjectManagementInterface::filteredRoomsChanged);
}

void ProjectManagementInterface::setFilteredInspections(Tamvorin::FilterProxyModel *view)
{
    store(this, m_filteredInspections, view, &ProjectManagementInterface::filteredInspectionsChanged);
}

// Puts a fresh, empty list into the member and schedules the old one for deletion. The view goes
// on reading the old list until it gets a new source; deleteLater keeps that list alive until
// control is back in the event loop, so the caller must hand the view its new source before it
// returns.
template <typename Model>
Model *ProjectManagementInterface::replaceList(Model *&member)
{
    Model *old = member;
    member = new Model(this);
    // The selected records were taken into our keeping when they were
    // selected; the others go with their list once the views have let go.
    if (old)
        old->deleteLater();
    return member;
}

// --- settings ----------------------------------------------------------------

void ProjectManagementInterface::readSettings()
{
    Tamvorin::Settings settings;
    settings.beginGroup(objectName());
    const bool show = settings.value(DisclaimerKey, true).toBool();
    const QVariant stamp = settings.value(DisclaimerTimeoutKey);
    const bool autoStart = settings.value(AutoStartKey, true).toBool();

    // Seconds since 1970 in 64 bits: a 32-bit read would break in 2038.
    bool valid = false;
    const qint64 seconds = stamp.toLongLong(&valid);
    // A missing or unreadable stamp counts as now, so a hidden notice without a stamp starts its
    // waiting period with this run.
    const QDateTime now = m_clock->now();
    QDateTime timeout = valid ? QDateTime::fromSecsSinceEpoch(seconds) : now;
    // A hidden notice shows again after its days; showing it starts them anew.
    const bool expired = !show && std::llabs(timeout.daysTo(now)) >= DisclaimerDays;
    // A notice hidden with a stamp of 1 March stays hidden on 30 March, 29 days later, and shows
    // again on 31 March, 30 days later. The absolute value makes a stamp in the future count by
    // its distance as well, so a clock once set wrong cannot hide the notice for good.
    if (expired)
        timeout = now;

    // The values are taken in before anything is written, and what the
    // setters would leave in the file is written once, through one settings
    // object, only where it differs: an unchanged start leaves the file
    // untouched. Nothing is connected yet, so no change is signalled.
    m_showFeatureDisclaimer = show || expired;
    m_showFeatureDisclaimerTimeout = timeout;
    m_pmAutoStart = autoStart;
    // For the two flags only true is written here: their default is true, so a false one was read
    // from the file and stands there already.
    if (m_showFeatureDisclaimer)
        Tamvorin::setSettingsValue(settings, DisclaimerKey, true);
    if (m_showFeatureDisclaimer || timeout.isValid())
        Tamvorin::setSettingsValue(settings, DisclaimerTimeoutKey, qint64(timeout.toSecsSinceEpoch()));
    if (autoStart)
        Tamvorin::setSettingsValue(settings, AutoStartKey, true);
    settings.endGroup();
}

void ProjectManagementInterface::setShowFeatureDisclaimer(bool show)
{
    if (show == m_showFeatureDisclaimer)
        return;
    {
        // The block ends this settings object, and its open group with it, before
        // setShowFeatureDisclaimerTimeout opens one of its own.
        Tamvorin::Settings settings;
        settings.beginGroup(objectName());
        Tamvorin::setSettingsValue(settings, DisclaimerKey, show);
    }
    // Showing the notice starts its days anew; hiding it leaves the stamp alone, so the days run
    // from the last start and not from the moment of hiding. A handler of the timeout signal still
    // reads the old flag, which changes afterwards.
    if (show)
        setShowFeatureDisclaimerTimeout(m_clock->now());
    m_showFeatureDisclaimer = show;
    emit showFeatureDisclaimerChanged();
}

void ProjectManagementInterface::setShowFeatureDisclaimerTimeout(const QDateTime &timeout)
{
    if (timeout == m_showFeatureDisclaimerTimeout)
        return;
    m_showFeatureDisclaimerTimeout = timeout;
    Tamvorin::Settings settings;
    settings.beginGroup(objectName());
    // Whole seconds are stored, so the value read at the next start lacks the milliseconds of the
    // one held now.
    Tamvorin::setSettingsValue(settings, DisclaimerTimeoutKey, qint64(timeout.toSecsSinceEpoch()));
    settings.endGroup();
    emit showFeatureDisclaimerTimeoutChanged();
}

void ProjectManagementInterface::setPmAutoStart(bool autoStart)
{
    if (autoStart == m_pmAutoStart)
        return;
    m_pmAutoStart = autoStart;
    Tamvorin::Settings settings;
    settings.beginGroup(objectName());
    Tamvorin::setSettingsValue(settings, AutoStartKey, autoStart);
    settings.endGroup();
    emit pmAutoStartChanged();
}

// --- lookups -------------------------------------------------------------------

Tamvorin::InspectionType *ProjectManagementInterface::inspectionFromMeasurement(int inspectionKey) const
{
    // Looks through the loaded points, whatever the view filters out, and does not ask the
    // database. The first row with the key wins; a key that is not loaded gives null.
    for (int row = 0; row < m_inspections->count(); ++row) {
        Tamvorin::InspectionType *point = m_inspections->get(row);
        if (point && point->inspectionKey() == inspectionKey)
            return point;
    }
    return nullptr;
}

Tamvorin::MeasurementType *ProjectManagementInterface::measurementFromInspection(int inspectionKey) const
{
    const Tamvorin::DataObjectModel *list = measurements();
    if (!list)
        return nullptr;
    const QLocale locale = QLocale::system();
    const QString format = locale.dateTimeFormat(QLocale::ShortFormat);
    Tamvorin::MeasurementType *latest = nullptr;
    // With the rows "?", 1 May, 3 April and again 1 May, the unreadable first row becomes the
    // candidate, the second replaces it, the third is older and the fourth is not later, so the
    // second row is returned.
    QDateTime latestDate;
    for (int row = 0; row < list->count(); ++row) {
        auto *measurement = qobject_cast<Tamvorin::MeasurementType *>(list->get(row));
        if (!measurement || measurement->inspectionKey() != inspectionKey)
            continue;
        const QDateTime date = locale.toDateTime(measurement->measDate(), format);
        // An unreadable date never replaces a candidate, but is one when it is the first.
        if (!latest || (date.isValid() && (!latestDate.isValid() || date > latestDate))) {
            latest = measurement;
            latestDate = date;
        }
    }
    return latest;
}

// --- selection cascade -----------------------------------------------------------

void ProjectManagementInterface::clearOrderLevel()
{
    // Row and record are cleared together: the edits find the row to write through the view, while
    // the getters hand out the record. This clears the one level and leaves its list loaded; the
    // callers see to the levels below. The three functions that follow work in the same way.
    m_filteredOrders->setCurrentIndex(-1);
    setCurrentOrder(nullptr);
}

void ProjectManagementInterface::clearLocationLevel()
{
    m_filteredLocations->setCurrentIndex(-1);
    setCurrentLocation(nullptr);
}

void ProjectManagementInterface::clearRoomLevel()
{
    m_filteredRooms->setCurrentIndex(-1);
    setCurrentRoom(nullptr);
}

void ProjectManagementInterface::clearInspectionLevel()
{
    m_filteredInspections->setCurrentIndex(-1);
    setCurrentInspection(nullptr);
}

void ProjectManagementInterface::reportValues()
{
    // Reads through the getters, so a level with nothing selected sends the values of its empty
    // record instead of passing on null.
    if (LocationInputInterface *input = locationInput())
        input->updateCurrentLocationValues(MasterDataValueLists::locationValues(currentRoom()),
                                           MasterDataValueLists::contactValues(currentLocation()));
}

void ProjectManagementInterface::attachCustomersToOrders()
{
    // A key index: walking the customer list for every order would cost
    // orders x customers.
    QHash<int, Tamvorin::ContactType *> byKey;
    if (const Tamvorin::DataObjectModel *list = customers()) {
        // QHash::insert overwrites, so walking up from the last row leaves the customer of the
        // first row in place when a key occurs twice.
        for (int row = list->count() - 1; row >= 0; --row) {
            if (auto *customer = qobject_cast<Tamvorin::ContactType *>(list->get(row)))
                byKey.insert(customer->customerKey(), customer); // the first row wins
        }
    }
    for (int row = m_orders->count() - 1; row >= 0; --row) {
        Tamvorin::OrderType *order = m_orders->get(row);
        if (!order)
            continue;
        Tamvorin::ContactType *customer = byKey.value(order->customerKey());
        // An order whose customer is not in the list keeps what it has. One that is attached to
        // the right object already is skipped, so its row is not replaced for nothing.
        if (customer && order->customer() != customer) {
            order->setCustomer(customer);
            m_orders->replace(order, row);
        }
    }
}

void ProjectManagementInterface::attachLocationsToOrders()
{
    // Works like the index of customers, with the contact key matched against the order's location
    // key. It reads m_locations as it stands, so the locations must be loaded before the call.
    QHash<int, Tamvorin::ContactType *> byKey;
    for (int row = m_locations->count() - 1; row >= 0; --row) {
        if (Tamvorin::ContactType *location = m_locations->get(row))
            byKey.insert(location->contactKey(), location);
    }
    for (int row = m_orders->count() - 1; row >= 0; --row) {
        Tamvorin::OrderType *order = m_orders->get(row);
        if (!order)
            continue;
        Tamvorin::ContactType *location = byKey.value(order->locationKey());
        if (location && order->location() != location) {
            order->setLocation(location);
            m_orders->replace(order, row);
        }
    }
}

void ProjectManagementInterface::setRoomInspectionView(Tamvorin::MeasLocationType *room)
{
    Tamvorin::FilterProxyModel *view = room ? room->filteredInspections() : nullptr;
    if (!view)
        return;
    // Source, role and pattern are set together, so the room must have its stored key by now. All
    // rooms share the one list of points; their views differ in the key they filter on.
    view->setSourceModel(m_inspections);
    view->setFilterRole(Tamvorin::DataObjectModel::DataObjectKeyRole);
    view->setFilterRegex(QString::number(room->measlocKey()));
}

void ProjectManagementInterface::followInspections()
{
    // Each room's own view shows the current point list, never a replaced one.
    for (int row = 0; row < m_rooms->count(); ++row) {
        Tamvorin::MeasLocationType *room = m_rooms->get(row);
        if (room && room->filteredInspections() && room->filteredInspections()->sourceModel() != m_inspections)
            setRoomInspectionView(room);
    }
    // The selected room is handled on its own, because it may have been kept after its list was
    // replaced, and then the loop over m_rooms does not reach it.
    Tamvorin::MeasLocationType *room = currentRoom();
    if (room != m_emptyRoom && room->filteredInspections()
        && room->filteredInspections()->sourceModel() != m_inspections)
        setRoomInspectionView(room);
}

void ProjectManagementInterface::followSelection()
{
    // A reloaded list holds new records: the views' rows must name the
    // selected records again, or an edit through the view's row would write
    // another record.
    const auto follow = [](Tamvorin::FilterProxyModel *view, int row) {
        // The index is set just when it differs, so a selection that is still in its row causes no
        // needless change.
        if (view->currentIndex() != row)
            view->setCurrentIndex(row);
    };
    // A key of 0 means that nothing stored is selected and gives the row -1. So does a record that
    // the filter hides or the list no longer holds; the selected record itself stays as it is.
    // Rooms and measuring points are not followed here.
    const int order = currentOrder()->orderKey();
    follow(m_filteredOrders, order > 0 ? findRow<Tamvorin::OrderType>(m_filteredOrders, [order](const auto &o) {
        return o.orderKey() == order;
    })
                                       : -1);
    const int location = currentLocation()->contactKey();
    follow(m_filteredLocations,
           location > 0 ? findRow<Tamvorin::ContactType>(m_filteredLocations,
                                                         [location](const auto &l) { return l.contactKey() == location; })
                        : -1);
}

void ProjectManagementInterface::onCustomerKeyChanged(int key)
{
    // Key 0 means that no customer is selected. The selection is cleared from the order down,
    // while the lists stay loaded.
    if (key == 0) {
        onLocationSelected(-1);
        clearOrderLevel();
        return;
    }
    // This handler also runs nested inside onOrderSelected. A caller up there must not rely on
    // list pointers or rows it took before, because both lists are new when this returns.
    OrderDataModel *orders = replaceList(m_orders);
    if (m_customers)
        m_customers->updateCurrentCustomerValues(m_customers->getValuesFromCurrentCustomer());
    if (m_database)
        m_database->loadOrders(orders, key);
    // Customers are attached before the view shows the list: no row changes to announce.
    attachCustomersToOrders();
    showList(m_filteredOrders, orders, Tamvorin::DataObjectModel::DataObjectStringRole);
    emit ordersChanged();
    emit filteredOrdersChanged();

    // A selected order that belongs to the new customer survives, as it does when onOrderSelected
    // caused the change. Any other order is dropped together with the location, room and point
    // under it.
    if (currentOrder()->customerKey() != key) {
        clearOrderLevel();
        onLocationSelected(-1);
    }

    LocationDataModel *locations = replaceList(m_locations);
    if (m_database)
        m_database->loadProjectLocations(locations, key, 0);
    showList(m_filteredLocations, locations, Tamvorin::DataObjectModel::DataObjectStringRole);
    emit locationsChanged();
    emit filteredLocationsChanged();
    // Reads both the new orders and the new locations, so it has to wait until both are loaded.
    attachLocationsToOrders();

    if (currentLocation()->customerKey() != key)
        onLocationSelected(-1);
    // Comes last, because the steps above may have cleared the selection and both views have new
    // sources: what is still selected gets its row back by key.
    followSelection();
}

void ProjectManagementInterface::onOrderSelected(int filteredIndex, bool cascading)
{
    if (filteredIndex == -1) {
        clearOrderLevel();
        onLocationSelected(-1);
        return;
    }
    m_filteredOrders->setCurrentIndex(filteredIndex);
    auto *order = qobject_cast<Tamvorin::OrderType *>(m_filteredOrders->get(filteredIndex));
    // The row holds no order, so the call ends like one with -1. The index set above is taken back
    // by clearOrderLevel.
    if (!order) {
        clearOrderLevel();
        onLocationSelected(-1);
        return;
    }
    setCurrentOrder(order);
    // Without cascading, an order with no chosen measuring points ends here. One that has some
    // goes on to load its locations and customer whatever `cascading` says.
    if (order->selectedInspections().isEmpty() && !cascading)
        return;

    LocationDataModel *locations = replaceList(m_locations);
    if (m_database)
        m_database->loadProjectLocations(locations, order->customerKey(), order->orderKey());
    showList(m_filteredLocations, locations, Tamvorin::DataObjectModel::DataObjectStringRole);
    // Gives the location view its row back before the signals go out, so that a handler reading
    // the view's index finds the selected location.
    followSelection();
    emit locationsChanged();
    emit filteredLocationsChanged();

    if (order->customerKey() != 0 && m_customers) {
        // findRow answers with a row of the customer view, which is what setCurrentIndex takes.
        // onCustomerSelected is given the source row instead, or -1 when no customer has the key.
        Tamvorin::FilterProxyModel *ordered = m_customers->orderedCustomers();
        const int key = order->customerKey();
        const int row = ordered ? findRow<Tamvorin::ContactType>(
                                      ordered, [key](const Tamvorin::ContactType &c) { return c.customerKey() == key; })
                                : -1;
        if (row >= 0)
            ordered->setCurrentIndex(row);
        // The customer input announces its key, and the cascade runs for the
        // order's customer here, nested: it replaces the order and location lists.
        m_customers->onCustomerSelected(row >= 0 ? ordered->getSourceModelIndex(row) : -1);
        // A customer that matches no row cleared the order again.
        if (currentOrder() != order)
            return;
    }

    // An order without a location leaves the location level as the steps for the customer have
    // left it.
    if (order->locationKey() == 0)
        return;
    const int key = order->locationKey();
    // Looked up after the nested cascade, which has put a new list behind the view; a row found
    // earlier would count in the old one.
    const int row = findRow<Tamvorin::ContactType>(m_filteredLocations,
                                                   [key](const Tamvorin::ContactType &l) { return l.contactKey() == key; });
    if (row >= 0) {
        m_filteredLocations->setCurrentIndex(row);
        // Passes true to load the rooms of the location, and false because the order names this
        // location already and need not be written.
        onLocationSelected(row, true, false);
    } else {
        onLocationSelected(-1);
    }
}

void ProjectManagementInterface::onLocationSelected(int filteredIndex, bool cascading, bool applyToOrder)
{
    if (filteredIndex == -1) {
        clearLocationLevel();
        onRoomSelected(-1);
        return;
    }
    // The order is written in two cases: when the location was chosen directly with applyToOrder,
    // or when the order's own location is being left, which sets `apply` further down.
    bool apply = applyToOrder && !cascading;

    // Leaving the order's location: the order's rooms and measuring points
    // belong to the old one.
    const int previous = m_filteredLocations->currentIndex();
    Tamvorin::OrderType *order = currentOrder();
    if (previous != -1 && previous != filteredIndex && order->orderKey() != 0) {
        auto *old = qobject_cast<Tamvorin::ContactType *>(m_filteredLocations->get(previous));
        if (old && old->contactKey() == order->locationKey()) {
            // Say the order names location 3 and another row is chosen: its lists of rooms and
            // points are emptied here, and replaceOrder below saves them. `apply` is set even in a
            // cascading call, as the emptied lists would otherwise exist in memory alone.
            order->setSelectedRooms({});
            order->setSelectedInspections({});
            // Saves the location being left. On success replaceLocation makes it the current one
            // for a moment; setCurrentLocation below then moves on to the new one.
            replaceLocation(m_filteredLocations->getSourceModelIndex(previous), QVariant());
            apply = true;
        }
    }

    m_filteredLocations->setCurrentIndex(filteredIndex);
    setCurrentLocation(qobject_cast<Tamvorin::ContactType *>(m_filteredLocations->get(filteredIndex)));
    reportValues();

    // Row numbers of the list are needed here, hence the translation from the view. The check
    // lists are handed over as they are, and applyToOrder decides whether an order without a
    // location takes the one just selected.
    if (apply)
        replaceOrder(m_filteredOrders->getSourceModelIndex(m_filteredOrders->currentIndex()), QVariant(),
                     currentOrder()->selectedRooms(), currentOrder()->selectedInspections(), applyToOrder);
    // A location stored without a customer is tied to the current customer here: with empty values
    // replaceLocation keeps the record, sets its customer key and saves it.
    if (currentLocation() != m_emptyLocation && currentLocation()->customerKey() == 0)
        replaceLocation(m_filteredLocations->getSourceModelIndex(filteredIndex), QVariant());

    if (cascading) {
        RoomDataModel *rooms = replaceList(m_rooms);
        m_filteredRooms->setSourceModel(rooms);
        if (m_database)
            m_database->loadProjectRooms(rooms, 0, currentLocation()->contactKey());
        emit roomsChanged();
        // filteredRoomsChanged is left to prepareFilteredInspectionsInRooms, so a location without
        // rooms announces roomsChanged alone.
        if (rooms->count() > 0)
            prepareFilteredInspectionsInRooms();
    }
}

void ProjectManagementInterface::onRoomSelected(int filteredIndex, bool cascading)
{
    if (filteredIndex == -1) {
        clearRoomLevel();
        clearInspectionLevel();
        return;
    }
    m_filteredRooms->setCurrentIndex(filteredIndex);
    auto *room = qobject_cast<Tamvorin::MeasLocationType *>(m_filteredRooms->get(filteredIndex));
    // A row that holds no room gives null, and the empty room becomes the current one.
    setCurrentRoom(room);
    reportValues();
    // A room that lacks its customer or location key takes it from the current selection and is
    // saved with it, so both levels have to be selected before the room.
    if (room && (room->customerKey() == 0 || room->contactKey() == 0))
        replaceRoom(m_filteredRooms->getSourceModelIndex(filteredIndex), QVariant());

    if (cascading) {
        // The points are loaded for the location and not for this room alone. The view narrows
        // them to the room by key, and the rooms' own views share the same list.
        InspectionDataModel *points = replaceList(m_inspections);
        m_filteredInspections->setSourceModel(points);
        if (m_database)
            m_database->loadInspectionsOf(points, currentLocation()->customerKey(), currentLocation()->contactKey());
        m_filteredInspections->setFilterRole(Tamvorin::DataObjectModel::DataObjectKeyRole);
        m_filteredInspections->setFilterRegex(QString::number(currentRoom()->measlocKey()));
        // The old list of points will be deleted, so the rooms whose views still show it are moved
        // to the new one before the signals go out.
        followInspections();
        emit inspectionsChanged();
        emit filteredInspectionsChanged();
    }
}

void ProjectManagementInterface::onInspectionSelected(int filteredIndex, bool cascading)
{
    // The measuring point is the lowest level, with nothing under it to reload.
    Q_UNUSED(cascading)
    if (filteredIndex == -1) {
        clearInspectionLevel();
        return;
    }
    m_filteredInspections->setCurrentIndex(filteredIndex);
    auto *point = qobject_cast<Tamvorin::InspectionType *>(m_filteredInspections->get(filteredIndex));
    setCurrentInspection(point);
    // replaceInspection fills the missing keys from the current customer, location and room and
    // saves the point.
    if (point && (point->customerKey() == 0 || point->contactKey() == 0))
        replaceInspection(m_filteredInspections->getSourceModelIndex(filteredIndex), QVariant());
}

void ProjectManagementInterface::onInspectionSelectedFromRoom(int filteredRootIndex, int filteredIndex)
{
    // filteredRootIndex is a row of the room view, and filteredIndex a row of that room's own view
    // of points. A stored order must be selected; without one, or with a row out of range, room
    // and point are both emptied.
    if (currentOrder()->orderKey() <= 0 || filteredRootIndex < 0 || filteredRootIndex >= m_filteredRooms->rowCount()
        || filteredIndex < 0) {
        setCurrentRoom(nullptr);
        setCurrentInspection(nullptr);
        return;
    }
    auto *room = qobject_cast<Tamvorin::MeasLocationType *>(m_filteredRooms->get(filteredRootIndex));
    setCurrentRoom(room);
    Tamvorin::FilterProxyModel *view = room ? room->filteredInspections() : nullptr;
    const int source = view ? view->getSourceModelIndex(filteredIndex) : -1;
    // Selects the records without moving the index of either shared view, unlike onRoomSelected
    // and onInspectionSelected. Without a row to translate the source is -1, and the empty point
    // becomes current.
    setCurrentInspection(m_inspections->get(source));
}

void ProjectManagementInterface::onMeasurementSelected(int filteredIndex)
{
    if (MeasurementInputInterface *input = measurementInput())
        input->selectFilteredMeasurement(filteredIndex);
}

// --- reloads ---------------------------------------------------------------------

void ProjectManagementInterface::updateOrders()
{
    OrderDataModel *orders = replaceList(m_orders);
    if (m_database)
        m_database->loadOrders(orders, 0);
    // Customers are attached while the view still shows the old list. The locations cannot be
    // attached yet, as their list is loaded further down.
    attachCustomersToOrders();
    showList(m_filteredOrders, orders, Tamvorin::DataObjectModel::DataObjectStringRole);
    // Loads the list that attachLocationsToOrders reads, so these two calls cannot trade places.
    updateLocations();
    attachLocationsToOrders();
    followSelection();
    emit ordersChanged();
    emit filteredOrdersChanged();
}

void ProjectManagementInterface::updateLocations()
{
    // Loads with the customer and order keys 0, where the selection cascade passes the keys of
    // what is selected.
    LocationDataModel *locations = replaceList(m_locations);
    if (m_database)
        m_database->loadProjectLocations(locations, 0, 0);
    showList(m_filteredLocations, locations, Tamvorin::DataObjectModel::DataObjectStringRole);
    followSelection();
    emit locationsChanged();
    emit filteredLocationsChanged();
}

void ProjectManagementInterface::updateRooms(bool cascading)
{
    RoomDataModel *rooms = replaceList(m_rooms);
    m_filteredRooms->setSourceModel(rooms);
    // With cascading the rooms of the selected location are loaded and their own views prepared;
    // otherwise the location key passed is 0 and the rooms' views are left alone.
    if (m_database)
        m_database->loadProjectRooms(rooms, 0, cascading ? currentLocation()->contactKey() : 0);
    emit roomsChanged();
    if (cascading && rooms->count() > 0)
        prepareFilteredInspectionsInRooms();
}

void ProjectManagementInterface::updateInspections(bool cascading)
{
    InspectionDataModel *points = replaceList(m_inspections);
    m_filteredInspections->setSourceModel(points);
    if (m_database)
        m_database->loadInspectionsOf(points, cascading ? customerKey() : 0,
                                      cascading ? currentLocation()->contactKey() : 0);
    m_filteredInspections->setFilterRole(Tamvorin::DataObjectModel::DataObjectKeyRole);
    // With cascading the view stays on the selected room. Otherwise an empty filter text takes the
    // place of the room's pattern, so the view is no longer held to one room.
    if (cascading)
        m_filteredInspections->setFilterRegex(QString::number(currentRoom()->measlocKey()));
    else
        m_filteredInspections->setFilterString(QString());
    followInspections();
    emit inspectionsChanged();
    emit filteredInspectionsChanged();
}

void ProjectManagementInterface::updateMeasurements(bool fromInspection)
{
    // The reload comes before the loop, because measurementFromInspection searches the model that
    // it fills.
    if (MeasurementInputInterface *input = measurementInput())
        input->loadStoredMeasurements(QStringLiteral("all"), currentOrder()->orderKey(),
                                      fromInspection ? currentInspection()->inspectionKey() : 0);
    // Points are linked to their latest measurement. One without a measurement gets null, which
    // also drops a link to a record of the earlier model.
    for (int row = 0; row < m_inspections->count(); ++row) {
        if (Tamvorin::InspectionType *point = m_inspections->get(row))
            point->setInspMeasurement(measurementFromInspection(point->inspectionKey()));
    }
}

void ProjectManagementInterface::prepareFilteredInspectionsInRooms()
{
    if (m_rooms->count() == 0)
        return;
    // One list of points is loaded for the whole location, and setRoomInspectionView below gives
    // each room its part of it.
    InspectionDataModel *points = replaceList(m_inspections);
    m_filteredInspections->setSourceModel(points);
    if (m_database)
        m_database->loadInspectionsOf(points, currentLocation()->customerKey(), currentLocation()->contactKey());
    emit inspectionsChanged();

    // The order's two lists are the stored form of the check marks. The records just loaded get
    // their marks from them: with the points {4, 7} chosen, the points 4 and 7 are ticked and the
    // others are not.
    const QList<int> selectedRooms = currentOrder()->selectedRooms();
    const QList<int> selectedPoints = currentOrder()->selectedInspections();
    for (int row = 0; row < m_rooms->count(); ++row) {
        Tamvorin::MeasLocationType *room = m_rooms->get(row);
        if (!room)
            continue;
        setRoomInspectionView(room);
        Tamvorin::FilterProxyModel *view = room->filteredInspections();
        for (int sub = 0; view && sub < view->rowCount(); ++sub) {
            if (Tamvorin::InspectionType *point = m_inspections->get(view->getSourceModelIndex(sub)))
                point->setItemChecked(selectedPoints.contains(point->inspectionKey()));
        }
        room->setItemChecked(selectedRooms.contains(room->measlocKey()));
    }
    // The view is connected again once the marks are set, so what it shows after
    // filteredRoomsChanged is complete.
    showList(m_filteredRooms, m_rooms, Tamvorin::DataObjectModel::DataObjectStringRole);
    emit filteredRoomsChanged();
}

// --- editing ---------------------------------------------------------------------

void ProjectManagementInterface::appendOrder(const QVariant &values)
{
    const QStringList texts = MasterDataValueLists::toStringList(values);
    if (texts.isEmpty() || !m_database)
        return;
    auto *order = orderFromValues(texts, this);
    const bool customer = customerKey() > 0;
    order->setCustomerKey(customer ? customerKey() : 0);
    // Without a customer the order is not linked to a location either, even when one is selected.
    order->setLocationKey(customer ? currentLocation()->contactKey() : 0);
    const int key = m_database->saveOrder(order, false);
    // saveOrder reports a failure with -1, while the saves of locations, rooms and points are
    // taken as failed for 0 as well.
    if (key == -1) {
        delete order;
        reportDatabaseError(tr("The order could not be saved."));
        return;
    }
    order->setOrderKey(key);
    m_orders->append(order);
    // The new record is the last row of the list, but sorting may place it elsewhere in the view,
    // hence the translation. With false and no chosen points yet, onOrderSelected stops after
    // making the order current.
    onOrderSelected(m_filteredOrders->getProxyModelIndex(m_orders->count() - 1), false);
}

void ProjectManagementInterface::appendLocation(const QVariant &values)
{
    const QStringList texts = MasterDataValueLists::toStringList(values);
    if (texts.isEmpty() || !m_database)
        return;
    auto *location = locationFromValues(texts, this);
    location->setCustomerKey(customerKey() > 0 ? customerKey() : 0);
    location->setOrderKey(0);
    const int key = m_database->saveContact(location, false);
    if (key <= 0) {
        delete location;
        reportDatabaseError(tr("The project location could not be saved."));
        return;
    }
    location->setContactKey(key);
    m_locations->append(location);
    // Passes true, so the room list of the previous location is replaced by that of the new one,
    // and false, so the current order is not changed to name it.
    onLocationSelected(m_filteredLocations->getProxyModelIndex(m_locations->count() - 1), true, false);
}

namespace {

void linkNewRoom(Tamvorin::MeasLocationType *room, int customerKey, const Tamvorin::ContactType *location)
{
    // A room hangs on the selected location and carries the customer key along with it. Without a
    // stored location all its links are 0, so it is not tied to a customer while it lacks a
    // location.
    if (location->contactKey() > 0) {
        room->setCustomerKey(customerKey);
        room->setContactKey(location->contactKey());
    } else {
        room->setCustomerKey(0);
        room->setOrderKey(0);
        room->setContactKey(0);
    }
}

void linkNewPoint(Tamvorin::InspectionType *point, int customerKey, const Tamvorin::MeasLocationType *room)
{
    // The contact key comes from the room and not from the selected location, so a point stays
    // with the location of its room. collectLocation searches for points by this key as well.
    if (room->measlocKey() > 0) {
        point->setCustomerKey(customerKey);
        point->setMeasLocKey(room->measlocKey());
        point->setContactKey(room->contactKey());
    } else {
        point->setCustomerKey(0);
        point->setMeasLocKey(0);
    }
}

} // namespace

void ProjectManagementInterface::appendRoom(const QVariant &values)
{
    const QStringList texts = MasterDataValueLists::toStringList(values);
    if (texts.isEmpty() || !m_database)
        return;
    auto *room = roomFromValues(texts, this);
    linkNewRoom(room, customerKey(), currentLocation());
    const int key = m_database->saveMeasLocation(room, QByteArray());
    if (key <= 0) {
        delete room;
        reportDatabaseError(tr("The room could not be saved."));
        return;
    }
    room->setMeaslocKey(key);
    // Filtered by its real key: with the key 0 it would show the measuring
    // points that belong to no room.
    if (currentLocation()->contactKey() > 0)
        setRoomInspectionView(room);
    m_rooms->append(room);
    // With cascading the points of the location are loaded anew and filtered on the key of the new
    // room, which therefore has to be set before this call.
    onRoomSelected(m_filteredRooms->getProxyModelIndex(m_rooms->count() - 1), true);
}

void ProjectManagementInterface::appendInspection(const QVariant &values)
{
    const QStringList texts = MasterDataValueLists::toStringList(values);
    if (texts.isEmpty() || !m_database || !m_inspections)
        return;
    auto *point = pointFromValues(texts, this);
    // The point goes to the room that is current now; without a stored room its room and customer
    // keys are 0.
    linkNewPoint(point, customerKey(), currentRoom());
    const int key = m_database->saveInspection(point, true);
    if (key <= 0) {
        delete point;
        reportDatabaseError(tr("The measuring point could not be saved."));
        return;
    }
    point->setInspectionKey(key);
    m_inspections->append(point);
    onInspectionSelected(m_filteredInspections->getProxyModelIndex(m_inspections->count() - 1));
}

void ProjectManagementInterface::insertOrder(int index, const QVariant &values)
{
    const QStringList texts = MasterDataValueLists::toStringList(values);
    // `index` may equal the number of rows, which inserts behind the last one.
    if (texts.isEmpty() || !m_database || index < 0 || index > m_orders->count())
        return;
    auto *order = orderFromValues(texts, this);
    // Customer and location are taken over independently of each other, together with their
    // records, where appendOrder links the location just along with a customer.
    if (customerKey() > 0) {
        order->setCustomerKey(customerKey());
        order->setCustomer(currentCustomer());
    }
    if (currentLocation()->contactKey() > 0) {
        order->setLocationKey(currentLocation()->contactKey());
        order->setLocation(currentLocation());
    }
    const int key = m_database->saveOrder(order, false);
    if (key == -1) {
        delete order;
        reportDatabaseError(tr("The order could not be saved."));
        return;
    }
    order->setOrderKey(key);
    m_orders->insert(order, index);
    // Makes the record current without moving the view's row and without a cascade, so the lists
    // of the lower levels stay as they are. The other insert functions end in the same way.
    setCurrentOrder(order);
}

void ProjectManagementInterface::insertLocation(int index, const QVariant &values)
{
    const QStringList texts = MasterDataValueLists::toStringList(values);
    if (texts.isEmpty() || !m_database || index < 0 || index > m_locations->count())
        return;
    auto *location = locationFromValues(texts, this);
    location->setCustomerKey(customerKey() > 0 ? customerKey() : 0);
    const int key = m_database->saveContact(location, false);
    if (key <= 0) {
        delete location;
        reportDatabaseError(tr("The project location could not be saved."));
        return;
    }
    location->setContactKey(key);
    m_locations->insert(location, index);
    setCurrentLocation(location);
}

void ProjectManagementInterface::insertRoom(int index, const QVariant &values)
{
    const QStringList texts = MasterDataValueLists::toStringList(values);
    if (texts.isEmpty() || !m_database || index < 0 || index > m_rooms->count())
        return;
    auto *room = roomFromValues(texts, this);
    linkNewRoom(room, customerKey(), currentLocation());
    const int key = m_database->saveMeasLocation(room, QByteArray());
    if (key <= 0) {
        delete room;
        reportDatabaseError(tr("The room could not be saved."));
        return;
    }
    room->setMeaslocKey(key);
    m_rooms->insert(room, index);
    setCurrentRoom(room);
}

void ProjectManagementInterface::insertInspection(int index, const QVariant &values)
{
    const QStringList texts = MasterDataValueLists::toStringList(values);
    // Here the index must name an existing row, so an empty list takes no insertion; a first point
    // comes in through appendInspection.
    if (texts.isEmpty() || !m_database || index < 0 || index >= m_inspections->count())
        return;
    auto *point = pointFromValues(texts, this);
    linkNewPoint(point, customerKey(), currentRoom());
    const int key = m_database->saveInspection(point, true);
    if (key <= 0) {
        delete point;
        reportDatabaseError(tr("The measuring point could not be saved."));
        return;
    }
    point->setInspectionKey(key);
    m_inspections->insert(point, index);
    setCurrentInspection(point);
}

void ProjectManagementInterface::replaceOrder(int index, const QVariant &values, const QList<int> &selectedRooms,
                                              const QList<int> &selectedInspections, bool applyLocationToOrder)
{
    // Works in two ways. With texts in `values` a new record takes over the keys, links and check
    // lists of the old one and replaces it; the remaining arguments are not used then. With empty
    // `values` the record stays and receives the check lists passed in, and also the current
    // location when it has none and applyLocationToOrder is set.
    Tamvorin::OrderType *old = m_orders->get(index);
    if (!old || !m_database)
        return;
    const QStringList texts = MasterDataValueLists::toStringList(values);
    if (!texts.isEmpty()) {
        // Built beside the old record, which is not touched: when the save fails, deleting the new
        // object is all there is to undo.
        auto *order = orderFromValues(texts, this);
        order->setOrderKey(old->orderKey());
        order->setCustomerKey(old->customerKey());
        order->setCustomer(old->customer());
        order->setLocationKey(old->locationKey());
        order->setLocation(old->location());
        order->setSelectedRooms(old->selectedRooms());
        order->setSelectedInspections(old->selectedInspections());
        if (m_database->saveOrder(order, false) == -1) {
            delete order;
            reportDatabaseError(tr("The changes to the order could not be saved."));
            return;
        }
        m_orders->replace(order, index);
        setCurrentOrder(order);
        return;
    }

    // Kept to undo the update when the database refuses it.
    const int orderKey = old->orderKey();
    const int locationKey = old->locationKey();
    Tamvorin::ContactType *location = old->location();
    const QList<int> rooms = old->selectedRooms();
    const QList<int> points = old->selectedInspections();

    if (old->locationKey() == 0 && currentLocation()->contactKey() > 0 && applyLocationToOrder) {
        old->setLocationKey(currentLocation()->contactKey());
        old->setLocation(currentLocation());
    }
    // The chosen rooms and points belong to the order's location. An order without one cannot keep
    // them: with location key 0 and the rooms {4, 7} passed in, both lists are saved empty.
    const bool hasLocation = old->locationKey() != 0;
    old->setSelectedRooms(hasLocation ? selectedRooms : QList<int>());
    old->setSelectedInspections(hasLocation ? selectedInspections : QList<int>());
    if (m_database->saveOrder(old, false) == -1) {
        old->setOrderKey(orderKey);
        old->setLocationKey(locationKey);
        old->setLocation(location);
        old->setSelectedRooms(rooms);
        old->setSelectedInspections(points);
        reportDatabaseError(tr("The changes to the order could not be saved."));
        return;
    }
    m_orders->replace(old, index);
    setCurrentOrder(old);
}

void ProjectManagementInterface::replaceLocation(int index, const QVariant &values)
{
    Tamvorin::ContactType *old = m_locations->get(index);
    if (!old || !m_database)
        return;
    const QStringList texts = MasterDataValueLists::toStringList(values);
    Tamvorin::ContactType *location = old;
    // Kept for the case of empty values, where the record in the list is changed before the
    // database has accepted it.
    const int customer = old->customerKey();
    const int order = old->orderKey();
    const int contactKey = old->contactKey();
    if (!texts.isEmpty()) {
        location = locationFromValues(texts, this);
        location->setContactKey(old->contactKey());
        location->setCustomerKey(old->customerKey());
    } else {
        // Editing in place ties the location to the current customer and frees it from its order.
        // onLocationSelected uses the first effect, removeOrdersRecursive the second.
        location->setCustomerKey(customerKey());
        location->setOrderKey(0);
    }
    if (m_database->saveContact(location, false) <= 0) {
        // A new record is thrown away, while the old one gets its keys back, so that the list goes
        // on showing what the database holds.
        if (location != old) {
            delete location;
        } else {
            old->setCustomerKey(customer);
            old->setOrderKey(order);
            old->setContactKey(contactKey);
        }
        reportDatabaseError(tr("The changes to the project location could not be saved."));
        return;
    }
    m_locations->replace(location, index);
    setCurrentLocation(location);
}

void ProjectManagementInterface::replaceRoom(int index, const QVariant &values)
{
    Tamvorin::MeasLocationType *old = m_rooms->get(index);
    if (!old || !m_database)
        return;
    const QStringList texts = MasterDataValueLists::toStringList(values);
    Tamvorin::MeasLocationType *room = old;
    const int customer = old->customerKey();
    const int contact = old->contactKey();
    const int measlocKey = old->measlocKey();
    // As in replaceLocation, texts lead to a new record with the old keys, and empty values to an
    // edit in place that is undone when the save fails.
    if (!texts.isEmpty()) {
        room = roomFromValues(texts, this);
        room->setCustomerKey(old->customerKey());
        room->setMeaslocKey(old->measlocKey());
        room->setContactKey(old->contactKey());
    } else {
        room->setCustomerKey(customerKey());
        // A location key that is set already wins, and the selected location just fills a gap. The
        // customer key above is overwritten in either case.
        room->setContactKey(old->contactKey() != 0 ? old->contactKey() : currentLocation()->contactKey());
    }
    if (m_database->saveMeasLocation(room, QByteArray()) <= 0) {
        if (room != old) {
            delete room;
        } else {
            old->setCustomerKey(customer);
            old->setContactKey(contact);
            old->setMeaslocKey(measlocKey);
        }
        reportDatabaseError(tr("The changes to the room could not be saved."));
        return;
    }
    // The room's own view is set up before the row is replaced, so whoever reacts to the change
    // finds its points in place.
    setRoomInspectionView(room);
    m_rooms->replace(room, index);
    // An edit in place leaves the selection alone. A new record has to take over, because the old
    // one is no longer in the list.
    if (room != old)
        setCurrentRoom(room);
}

void ProjectManagementInterface::replaceInspection(int index, const QVariant &values)
{
    Tamvorin::InspectionType *old = m_inspections->get(index);
    if (!old || !m_database)
        return;
    const QStringList texts = MasterDataValueLists::toStringList(values);
    Tamvorin::InspectionType *point = old;
    const int customer = old->customerKey();
    const int contact = old->contactKey();
    const int room = old->measLocKey();
    const int inspectionKey = old->inspectionKey();
    if (!texts.isEmpty()) {
        point = pointFromValues(texts, this);
        point->setInspectionKey(old->inspectionKey());
        point->setCustomerKey(old->customerKey());
        point->setContactKey(old->contactKey());
        point->setMeasLocKey(old->measLocKey());
    } else {
        // The customer key comes from the current customer. Location and room keys fill a gap
        // only, so a point of room 4 stays there while room 7 is selected.
        point->setCustomerKey(customerKey());
        point->setContactKey(old->contactKey() != 0 ? old->contactKey() : currentLocation()->contactKey());
        point->setMeasLocKey(old->measLocKey() != 0 ? old->measLocKey() : currentRoom()->measlocKey());
    }
    if (m_database->saveInspection(point, true) <= 0) {
        if (point != old) {
            delete point;
        } else {
            old->setCustomerKey(customer);
            old->setContactKey(contact);
            old->setMeasLocKey(room);
            old->setInspectionKey(inspectionKey);
        }
        reportDatabaseError(tr("The changes to the measuring point could not be saved."));
        return;
    }
    m_inspections->replace(point, index);
    // Saving a point in place, as roomChecked does for the ticked ones, therefore does not change
    // which point is selected.
    if (point != old)
        setCurrentInspection(point);
}

void ProjectManagementInterface::removeOrder(int index)
{
    Tamvorin::OrderType *order = m_orders->get(index);
    if (!order || !m_database)
        return;
    // The database goes first, and when it refuses the row stays in the list. Only the order
    // itself is deleted here; removeOrdersRecursive takes its measurements along.
    if (!m_database->deleteEntry(QStringLiteral("orders"), QStringLiteral("orderKey"), uint(order->orderKey()))) {
        reportDatabaseError(tr("The order could not be deleted."));
        return;
    }
    m_orders->remove(index);
}

void ProjectManagementInterface::removeLocation(int index)
{
    Tamvorin::ContactType *location = m_locations->get(index);
    if (!location || !m_database)
        return;
    // Deletes the contact alone; removeLocationRecursive also collects the rooms and points that
    // hang on it.
    if (!m_database->deleteEntry(QStringLiteral("contacts"), QStringLiteral("contactKey"),
                                 uint(location->contactKey()))) {
        reportDatabaseError(tr("The project location could not be deleted."));
        return;
    }
    m_locations->remove(index);
}

void ProjectManagementInterface::removeInspection(int index)
{
    Tamvorin::InspectionType *point = m_inspections->get(index);
    if (!point || !m_database)
        return;
    const int key = point->inspectionKey();
    // Every order that chose the point forgets it.
    for (int row = 0; row < m_orders->count(); ++row) {
        // Empty values make replaceOrder edit the order in place, and false keeps it from taking
        // over the selected location along the way.
        Tamvorin::OrderType *order = m_orders->get(row);
        if (order && order->selectedInspections().contains(key))
            replaceOrder(row, QVariant(), order->selectedRooms(), without(order->selectedInspections(), key), false);
    }
    if (!m_database->deleteEntry(QStringLiteral("inspection"), QStringLiteral("inspectionKey"), uint(key))) {
        reportDatabaseError(tr("The measuring point could not be deleted."));
        return;
    }
    m_inspections->remove(index);
}

void ProjectManagementInterface::removeRoom(int index)
{
    Tamvorin::MeasLocationType *room = m_rooms->get(index);
    if (!room || !m_database)
        return;
    // The key is read up front, as it is needed for the orders as well as for the deletion.
    const int key = room->measlocKey();
    for (int row = 0; row < m_orders->count(); ++row) {
        Tamvorin::OrderType *order = m_orders->get(row);
        if (order && order->selectedRooms().contains(key))
            replaceOrder(row, QVariant(), without(order->selectedRooms(), key), order->selectedInspections(), false);
    }
    if (!m_database->deleteEntry(QStringLiteral("measlocation"), QStringLiteral("measlocKey"), uint(key))) {
        reportDatabaseError(tr("The room could not be deleted."));
        return;
    }
    m_rooms->remove(index);
    m_filteredRooms->setSourceModel(m_rooms);
}

} // namespace TamvorinUi

// --- recursive removal -------------------------------------------------------------

namespace TamvorinUi {

// Keys gathered before anything is deleted. They are sets because the searches overlap: a point
// can be found through its room, its location and its customer, and still has to be deleted once.
struct ProjectManagementInterface::Removal
{
    QSet<int> orders, locations, rooms, points, measurements;
};

namespace {

// Keys of the rows of `table` whose `column` is `value` (and, when given,
// whose `markerColumn` holds `marker`).
QList<int> keysWhere(Tamvorin::DataBaseController *db, const QString &table, const QString &keyColumn,
                     const QString &column, int value, const QString &markerColumn = QString(),
                     const QString &marker = QString())
{
    QList<int> keys;
    QSqlQuery query = db->selectEntry(table, column, value);
    // A query that failed is not active and gives an empty list, just as one without a match does.
    // The marker is compared after fetching, so rows of the table that serve another purpose are
    // passed over.
    while (query.isActive() && query.next()) {
        if (!markerColumn.isEmpty() && query.value(markerColumn).toString() != marker)
            continue;
        keys << query.value(keyColumn).toInt();
    }
    return keys;
}

} // namespace

void ProjectManagementInterface::collectRoom(Removal &removal, int roomKey)
{
    // The points are searched in the database and not in the loaded list, so those of a room that
    // is not on screen are found too.
    removal.rooms.insert(roomKey);
    for (int point : keysWhere(m_database, QStringLiteral("inspection"), QStringLiteral("inspectionKey"),
                               QStringLiteral("measlocKey"), roomKey, QStringLiteral("inspectionType"), PointMarker))
        removal.points.insert(point);
}

void ProjectManagementInterface::collectLocation(Removal &removal, int contactKey)
{
    removal.locations.insert(contactKey);
    for (int room : keysWhere(m_database, QStringLiteral("measlocation"), QStringLiteral("measlocKey"),
                              QStringLiteral("contactKey"), contactKey, QStringLiteral("locationObject"), RoomMarker))
        collectRoom(removal, room);
    // Finds points that name the location without belonging to one of the rooms above. Those
    // already collected through a room do not count twice, as the keys are in a set.
    for (int point : keysWhere(m_database, QStringLiteral("inspection"), QStringLiteral("inspectionKey"),
                               QStringLiteral("contactKey"), contactKey, QStringLiteral("inspectionType"), PointMarker))
        removal.points.insert(point);
}

void ProjectManagementInterface::collectOrder(Removal &removal, int orderKey)
{
    // Takes the order and its measurements. Rooms and points hang on the location and not on the
    // order, so they are not collected.
    removal.orders.insert(orderKey);
    for (int measurement : keysWhere(m_database, QStringLiteral("measurements"), QStringLiteral("measKey"),
                                     QStringLiteral("orderKey"), orderKey))
        removal.measurements.insert(measurement);
}

bool ProjectManagementInterface::removeFromDatabase(Removal &removal)
{
    // The whole removal is one transaction: the remaining orders are adjusted, the rows deleted
    // and the result committed. Files and lists are touched after the commit, because a rollback
    // could not bring them back.
    if (!m_database || !m_database->beginTransaction()) {
        reportDatabaseError(tr("The project records could not be deleted."));
        return false;
    }
    bool ok = true;
    // Orders that stay forget the removed rooms and measuring points.
    OrderDataModel stored;
    // Loaded afresh, since m_orders may hold the orders of one customer while others name the
    // removed rooms and points too. This list is local and ends with the function.
    m_database->loadOrders(&stored, 0);
    for (int row = 0; ok && row < stored.count(); ++row) {
        Tamvorin::OrderType *order = stored.get(row);
        if (!order || removal.orders.contains(order->orderKey()))
            continue;
        QList<int> rooms = order->selectedRooms();
        QList<int> points = order->selectedInspections();
        rooms.erase(std::remove_if(rooms.begin(), rooms.end(), [&](int k) { return removal.rooms.contains(k); }),
                    rooms.end());
        points.erase(std::remove_if(points.begin(), points.end(), [&](int k) { return removal.points.contains(k); }),
                     points.end());
        // When room 4 is removed, an order with the rooms {4, 7} is saved with {7}, and an order
        // with {7} alone is not written.
        if (rooms == order->selectedRooms() && points == order->selectedInspections())
            continue;
        order->setSelectedRooms(rooms);
        order->setSelectedInspections(points);
        ok = m_database->saveOrder(order, false) != -1;
    }
    // After a failure the remaining calls do nothing, so lastError still holds the reason of the
    // step that failed.
    const auto remove = [&](const QSet<int> &keys, const char *table, const char *keyColumn) {
        for (int key : keys) {
            if (!ok)
                return;
            ok = m_database->deleteEntry(QLatin1String(table), QLatin1String(keyColumn), uint(key));
        }
    };
    // Dependent rows go before the ones they name: points before rooms, rooms before locations,
    // measurements before orders.
    remove(removal.measurements, "measurements", "measKey");
    remove(removal.points, "inspection", "inspectionKey");
    remove(removal.rooms, "measlocation", "measlocKey");
    remove(removal.locations, "contacts", "contactKey");
    remove(removal.orders, "orders", "orderKey");
    if (!ok) {
        // Read before the rollback, which could replace the reason with its own result. The
        // message is therefore put together here instead of by reportDatabaseError.
        const QString reason = m_database->lastError().text().trimmed();
        m_database->rollbackTransaction();
        const QString what = tr("The project records could not be deleted.");
        const QString message = reason.isEmpty() ? what : QStringLiteral("%1 (%2)").arg(what, reason);
        qCWarning(lcProjects).noquote() << message;
        emit errorOccurred(message);
        return false;
    }
    if (!m_database->commitTransaction()) {
        m_database->resetKeyLists();
        reportDatabaseError(tr("The project records could not be deleted."));
        return false;
    }
    // The removed measurements' copied images and report files go with them.
    for (int key : std::as_const(removal.measurements)) {
        // keysWhere reads an unusable key as 0, and no folder is removed for it.
        if (key > 0)
            Tamvorin::FileHelper::removeDirectory(MeasurementFiles::measurementFolder(key));
    }
    applyRemoval(removal);
    return true;
}

// Brings the selection and the loaded lists in line with a removal that the database has already
// committed. Nothing is saved here.
void ProjectManagementInterface::applyRemoval(const Removal &removal)
{
    // The selection first, so that no level keeps a removed record.
    if (removal.points.contains(currentInspection()->inspectionKey()))
        clearInspectionLevel();
    if (removal.rooms.contains(currentRoom()->measlocKey()))
        onRoomSelected(-1);
    if (removal.locations.contains(currentLocation()->contactKey()))
        onLocationSelected(-1);
    // The removed order takes the location, room and point selection with it, as selecting -1 in
    // onOrderSelected does.
    if (removal.orders.contains(currentOrder()->orderKey())) {
        clearOrderLevel();
        onLocationSelected(-1);
    }
    // Goes from the last row up: removing row 3 moves the rows behind it, while those still to be
    // visited lie in front of it. The other loops do the same.
    for (int row = m_inspections->count() - 1; row >= 0; --row) {
        Tamvorin::InspectionType *point = m_inspections->get(row);
        if (point && removal.points.contains(point->inspectionKey()))
            m_inspections->remove(row);
    }
    for (int row = m_rooms->count() - 1; row >= 0; --row) {
        Tamvorin::MeasLocationType *room = m_rooms->get(row);
        if (room && removal.rooms.contains(room->measlocKey()))
            m_rooms->remove(row);
    }
    for (int row = m_locations->count() - 1; row >= 0; --row) {
        Tamvorin::ContactType *location = m_locations->get(row);
        if (location && removal.locations.contains(location->contactKey()))
            m_locations->remove(row);
    }
    for (int row = m_orders->count() - 1; row >= 0; --row) {
        Tamvorin::OrderType *order = m_orders->get(row);
        if (!order)
            continue;
        if (removal.orders.contains(order->orderKey())) {
            m_orders->remove(row);
            continue;
        }
        // The same filtering as for the stored orders, now on the loaded records. Rows whose lists
        // have not changed are not replaced.
        QList<int> rooms = order->selectedRooms();
        QList<int> points = order->selectedInspections();
        rooms.erase(std::remove_if(rooms.begin(), rooms.end(), [&](int k) { return removal.rooms.contains(k); }),
                    rooms.end());
        points.erase(std::remove_if(points.begin(), points.end(), [&](int k) { return removal.points.contains(k); }),
                     points.end());
        if (rooms != order->selectedRooms() || points != order->selectedInspections()) {
            order->setSelectedRooms(rooms);
            order->setSelectedInspections(points);
            m_orders->replace(order, row);
        }
    }
}

void ProjectManagementInterface::removeRoomRecursive(int index)
{
    Tamvorin::MeasLocationType *room = m_rooms->get(index);
    if (!room || !m_database)
        return;
    clearInspectionLevel();
    Removal removal;
    collectRoom(removal, room->measlocKey());
    // removeFromDatabase reports its own errors and updates the lists itself, so its result is not
    // needed here.
    removeFromDatabase(removal);
}

void ProjectManagementInterface::removeLocationRecursive(int index)
{
    Tamvorin::ContactType *location = m_locations->get(index);
    if (!location || !m_database)
        return;
    // Clears room and point. The selected location stays until applyRemoval finds it among the
    // removed ones, so removing another location does not deselect it.
    onRoomSelected(-1);
    Removal removal;
    collectLocation(removal, location->contactKey());
    removeFromDatabase(removal);
}

void ProjectManagementInterface::removeOrdersRecursive(int index)
{
    Tamvorin::OrderType *order = m_orders->get(index);
    if (!order || !m_database)
        return;
    // Copied now, because the order record may be gone once the removal has run.
    const int key = order->orderKey();
    onLocationSelected(-1);
    // Rooms and project locations linked to the order are let go, not removed.
    for (int row = 0; row < m_rooms->count(); ++row) {
        Tamvorin::MeasLocationType *room = m_rooms->get(row);
        if (room && room->orderKey() == key) {
            // replaceRoom does not touch the order key, so it is cleared here and saved by the
            // call. For the locations below, replaceLocation sets it to 0 itself.
            room->setOrderKey(0);
            replaceRoom(row, QVariant());
        }
    }
    for (int row = 0; row < m_locations->count(); ++row) {
        Tamvorin::ContactType *location = m_locations->get(row);
        if (location && location->orderKey() == key)
            replaceLocation(row, QVariant());
    }
    Removal removal;
    collectOrder(removal, key);
    removeFromDatabase(removal);
}

void ProjectManagementInterface::removeCustomerRecursive(int index)
{
    Tamvorin::DataObjectModel *list = customers();
    auto *customer = list ? qobject_cast<Tamvorin::ContactType *>(list->get(index)) : nullptr;
    if (!customer || !m_database)
        return;
    // `index` is a row of the customer list and not of its ordered view.
    const int key = customer->customerKey();
    onRoomSelected(-1);
    Removal removal;
    // Records without a customer carry the key 0, so a search for 0 would collect them all. A
    // customer without a key is just taken off the list.
    if (key > 0) {
        for (int order : keysWhere(m_database, QStringLiteral("orders"), QStringLiteral("orderKey"),
                                   QStringLiteral("customerKey"), key))
            collectOrder(removal, order);
        for (int location : keysWhere(m_database, QStringLiteral("contacts"), QStringLiteral("contactKey"),
                                      QStringLiteral("customerKey"), key, QStringLiteral("contactNo"), LocationMarker))
            collectLocation(removal, location);
        // Rooms and points are searched by customer key too, which finds those that no location or
        // room of the customer leads to.
        for (int room : keysWhere(m_database, QStringLiteral("measlocation"), QStringLiteral("measlocKey"),
                                  QStringLiteral("customerKey"), key, QStringLiteral("locationObject"), RoomMarker))
            collectRoom(removal, room);
        for (int point : keysWhere(m_database, QStringLiteral("inspection"), QStringLiteral("inspectionKey"),
                                   QStringLiteral("customerKey"), key, QStringLiteral("inspectionType"), PointMarker))
            removal.points.insert(point);
        // When the project records could not be deleted the customer stays in the list, so the
        // attempt can be repeated.
        if (!removeFromDatabase(removal))
            return;
    }
    // The customer's own record is left to the customer input, once nothing of its projects is
    // stored any more.
    if (m_customers)
        m_customers->removeCustomerFromList(index);
}

// --- check marks ---------------------------------------------------------------------

namespace {

void recordFlag(QList<int> &list, int key, bool flag)
{
    // The key is not added twice, and clearing removes it wherever it occurs. From {4, 7}, key 7
    // with true leaves the list as it is, and with false gives {4}.
    if (flag && !list.contains(key))
        list.append(key);
    else if (!flag)
        list.removeAll(key);
}

} // namespace

void ProjectManagementInterface::roomChecked(int filteredRootIndex, int filteredSubIndex)
{
    // Turns the marks of a room and its points into the two lists of the current order and saves
    // them. filteredRootIndex is a row of the room view; filteredSubIndex is a row of the room's
    // own view, or -1 when the room itself was ticked. Without a stored order nothing happens.
    if (currentOrder()->orderKey() <= 0 || filteredRootIndex >= m_filteredRooms->rowCount())
        return;
    auto *room = qobject_cast<Tamvorin::MeasLocationType *>(m_filteredRooms->get(filteredRootIndex));
    setCurrentRoom(room);
    if (room) {
        const int orderRow = m_filteredOrders->getSourceModelIndex(m_filteredOrders->currentIndex());
        if (orderRow == -1)
            setCurrentRoom(nullptr);
        // Copies that are changed below and handed to replaceOrder together, so the order is
        // written once with both lists.
        QList<int> points = currentOrder()->selectedInspections();
        QList<int> rooms = currentOrder()->selectedRooms();
        Tamvorin::FilterProxyModel *own = room->filteredInspections();
        if (filteredSubIndex == -1) {
            for (int sub = 0; own && sub < own->rowCount(); ++sub) {
                const int source = own->getSourceModelIndex(sub);
                if (Tamvorin::InspectionType *point = m_inspections->get(source)) {
                    // The point's mark follows the room's, as the list does.
                    point->setItemChecked(room->itemChecked());
                    recordFlag(points, point->inspectionKey(), room->itemChecked());
                    replaceInspection(source, QVariant());
                }
            }
        } else {
            const int source = own ? own->getSourceModelIndex(filteredSubIndex) : -1;
            if (Tamvorin::InspectionType *point = m_inspections->get(source)) {
                // Ticking a point ticks its room as well. The reverse does not hold: a room stays
                // ticked when its last point is unticked.
                if (point->itemChecked() && !room->itemChecked())
                    room->setItemChecked(true);
                recordFlag(points, point->inspectionKey(), point->itemChecked());
                replaceInspection(source, QVariant());
            }
        }
        // Recorded after the branch above, which may have ticked the room. The false for
        // replaceOrder keeps the order's location as it is.
        recordFlag(rooms, room->measlocKey(), room->itemChecked());
        replaceRoom(m_filteredRooms->getSourceModelIndex(filteredRootIndex), QVariant());
        replaceOrder(orderRow, QVariant(), rooms, points, false);
    }
    // The room was made current so that replaceInspection could fill a missing room key from it.
    // Ticking is not selecting, so the level is emptied again.
    setCurrentRoom(nullptr);
}

void ProjectManagementInterface::onRoomItemChecked(int filteredRootIndex, int filteredSubIndex)
{
    roomChecked(filteredRootIndex, filteredSubIndex);
}

void ProjectManagementInterface::storeRoomsChecked()
{
    for (int row = m_filteredRooms->rowCount() - 1; row >= 0; --row) {
        auto *room = qobject_cast<Tamvorin::MeasLocationType *>(
            m_rooms->get(m_filteredRooms->getSourceModelIndex(row)));
        Tamvorin::FilterProxyModel *own = room ? room->filteredInspections() : nullptr;
        // Called once for each point, so the order's lists grow from call to call. A room whose
        // own view has no rows is not stored by this loop.
        for (int sub = own ? own->rowCount() - 1 : -1; sub >= 0; --sub)
            roomChecked(row, sub);
    }
}

void ProjectManagementInterface::resetSelectedRooms()
{
    for (int row = 0; row < m_filteredRooms->rowCount(); ++row) {
        Tamvorin::MeasLocationType *room = m_rooms->get(m_filteredRooms->getSourceModelIndex(row));
        if (!room)
            continue;
        // The mark has to be cleared before roomChecked runs, because that function copies the
        // room's mark to its points and drops their keys from the order when it is off.
        room->setItemChecked(false);
        if (Tamvorin::FilterProxyModel *own = room->filteredInspections()) {
            for (int sub = 0; sub < own->rowCount(); ++sub) {
                if (Tamvorin::InspectionType *point = m_inspections->get(own->getSourceModelIndex(sub)))
                    point->setItemChecked(false);
            }
        }
        // With -1 one call covers the room and the points in its view, and the order is saved once
        // per room.
        roomChecked(row, -1);
    }
}

} // namespace TamvorinUi
