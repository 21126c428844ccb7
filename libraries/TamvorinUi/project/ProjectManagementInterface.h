#pragma once

#include "libraries/TamvorinUi/controller/AppletControllerServices.h"

#include "core/measurement/ContactType.h"
#include "core/measurement/InspectionType.h"
#include "core/measurement/MeasLocationType.h"
#include "core/measurement/OrderType.h"

#include <QObject>
#include <QPointer>

namespace Tamvorin {
class DataBaseController;
}

namespace TamvorinUi {

class CustomerInputInterface;

// Projects for QML, as "projectInterface". This class holds the project
// selection: one current record per project level (order, project location,
// room, measuring point) and the customer input's current customer. The
// measurement data controller keys project measurements to it, applet
// controllers show its room and measuring point, reports print its order.
// Lists, the selection cascade and editing build on this frame.
//
// A level with nothing selected holds its empty record (all keys 0), never
// null, so that bindings such as currentOrder.orderKey > 0 always work. A
// selected record stays valid when the list it came from is replaced.
//
// One instance for the program (getInstance); tests make their own and hand
// it to setInstance. GUI thread only.
class ProjectManagementInterface : public QObject, public ProjectSelectionInterface
{
    Q_OBJECT
    Q_PROPERTY(Tamvorin::ContactType *currentCustomer READ currentCustomer NOTIFY currentCustomerChanged)
    Q_PROPERTY(Tamvorin::OrderType *currentOrder READ currentOrder WRITE setCurrentOrder NOTIFY currentOrderChanged)
    Q_PROPERTY(Tamvorin::ContactType *currentLocation READ currentLocation WRITE setCurrentLocation NOTIFY
                   currentLocationChanged)
    Q_PROPERTY(Tamvorin::MeasLocationType *currentRoom READ currentRoom WRITE setCurrentRoom NOTIFY currentRoomChanged)
    Q_PROPERTY(Tamvorin::InspectionType *currentInspection READ currentInspection WRITE setCurrentInspection NOTIFY
                   currentInspectionChanged)

public:
    // Follows the current customer of `customers` (the program's customer
    // input when none is given).
    explicit ProjectManagementInterface(CustomerInputInterface *customers = nullptr, QObject *parent = nullptr);
    ~ProjectManagementInterface() override;

    static ProjectManagementInterface *getInstance();
    // The object getInstance answers from now on (not owned; null: a new one
    // on the next call). An instance that is destroyed stops being answered.
    static void setInstance(ProjectManagementInterface *instance);

    void setDataBaseController(Tamvorin::DataBaseController *controller);
    Tamvorin::DataBaseController *dataBaseController() const;

    // The customer input's current customer (its empty record when none).
    Tamvorin::ContactType *currentCustomer() const;
    Tamvorin::OrderType *currentOrder() const;
    Tamvorin::ContactType *currentLocation() const;
    Tamvorin::MeasLocationType *currentRoom() const override;
    Tamvorin::InspectionType *currentInspection() const override;

    // Null selects the level's empty record; writing the current record emits nothing.
    void setCurrentOrder(Tamvorin::OrderType *order);
    void setCurrentLocation(Tamvorin::ContactType *location);
    void setCurrentRoom(Tamvorin::MeasLocationType *room);
    void setCurrentInspection(Tamvorin::InspectionType *inspection);

    Tamvorin::OrderType *emptyOrder() const { return m_emptyOrder; }
    Tamvorin::ContactType *emptyLocation() const { return m_emptyLocation; }
    Tamvorin::MeasLocationType *emptyRoom() const { return m_emptyRoom; }
    Tamvorin::InspectionType *emptyInspection() const { return m_emptyInspection; }

signals:
    void currentCustomerChanged();
    void currentOrderChanged();
    void currentLocationChanged();
    void currentRoomChanged();
    void currentInspectionChanged();

private:
    // Takes the record into our keeping when the list that owns it is deleted.
    void keep(QObject *record);

    QPointer<Tamvorin::DataBaseController> m_database;
    QPointer<CustomerInputInterface> m_customers;
    Tamvorin::OrderType *m_emptyOrder;
    Tamvorin::ContactType *m_emptyLocation;
    Tamvorin::MeasLocationType *m_emptyRoom;
    Tamvorin::InspectionType *m_emptyInspection;
    QPointer<Tamvorin::OrderType> m_currentOrder;
    QPointer<Tamvorin::ContactType> m_currentLocation;
    QPointer<Tamvorin::MeasLocationType> m_currentRoom;
    QPointer<Tamvorin::InspectionType> m_currentInspection;
};

} // namespace TamvorinUi
