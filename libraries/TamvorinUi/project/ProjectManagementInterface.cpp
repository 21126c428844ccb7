#include "ProjectManagementInterface.h"

#include "CustomerInputInterface.h"

#include "core/database/DataBaseController.h"
#include "core/measurement/DataObjectModel.h"

namespace TamvorinUi {

namespace {

ProjectManagementInterface *s_instance = nullptr;

// Stores a new current record of one level: null means the empty record;
// the same record again changes nothing. True when the record changed.
template <typename Record>
bool assign(QPointer<Record> &current, Record *record, Record *empty)
{
    Record *next = record ? record : empty;
    if (current.data() == next)
        return false;
    current = next;
    return true;
}

} // namespace

ProjectManagementInterface::ProjectManagementInterface(CustomerInputInterface *customers, QObject *parent)
    : QObject(parent)
    , m_customers(customers ? customers : CustomerInputInterface::getInstance())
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
    connect(m_customers, &CustomerInputInterface::currentCustomerChanged, this,
            &ProjectManagementInterface::currentCustomerChanged);
}

ProjectManagementInterface::~ProjectManagementInterface()
{
    if (s_instance == this)
        s_instance = nullptr;
}

ProjectManagementInterface *ProjectManagementInterface::getInstance()
{
    if (!s_instance)
        s_instance = new ProjectManagementInterface();
    return s_instance;
}

void ProjectManagementInterface::setInstance(ProjectManagementInterface *instance)
{
    s_instance = instance;
}

void ProjectManagementInterface::setDataBaseController(Tamvorin::DataBaseController *controller)
{
    m_database = controller;
}

Tamvorin::DataBaseController *ProjectManagementInterface::dataBaseController() const
{
    return m_database;
}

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

void ProjectManagementInterface::keep(QObject *record)
{
    // A list deletes its rows with it; the selected one must outlive it.
    if (record && record->thread() == thread() && qobject_cast<Tamvorin::DataObjectModel *>(record->parent()))
        record->setParent(this);
}

void ProjectManagementInterface::setCurrentOrder(Tamvorin::OrderType *order)
{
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

} // namespace TamvorinUi
