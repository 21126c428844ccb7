#pragma once

#include "libraries/TamvorinUi/controller/AppletControllerServices.h"

#include "ProjectDataModels.h"

#include "core/measurement/ContactType.h"
#include "core/measurement/FilterProxyModel.h"
#include "core/measurement/MeasurementType.h"
#include "core/measurement/InspectionType.h"
#include "core/measurement/MeasLocationType.h"
#include "core/measurement/OrderType.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariant>

namespace Tamvorin {
class Clock;
class DataBaseController;
} // namespace Tamvorin

namespace TamvorinUi {

class CustomerInputInterface;
class LocationInputInterface;
class MeasurementInputInterface;

// Projects for QML, as "projectInterface". This class holds the project
// selection: one current record per project level (order, project location,
// room, measuring point) and the customer input's current customer. The
// measurement data controller keys project measurements to it, applet
// controllers show its room and measuring point, reports print its order.
//
// Besides the selection it keeps one list and one filtering, sorting view per
// level. Choosing a record at one level reloads and narrows the levels below
// it (the selection cascade); the editing operations write every change to
// the database at once and mirror it in the level's list. A save that the
// database refuses changes neither the list nor the selection and is
// reported through errorOccurred.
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
    Q_PROPERTY(Tamvorin::DataObjectModel *customers READ customers NOTIFY customersChanged)
    Q_PROPERTY(TamvorinUi::OrderDataModel *orders READ orders WRITE setOrders NOTIFY ordersChanged)
    Q_PROPERTY(TamvorinUi::LocationDataModel *locations READ locations WRITE setLocations NOTIFY locationsChanged)
    Q_PROPERTY(TamvorinUi::RoomDataModel *rooms READ rooms WRITE setRooms NOTIFY roomsChanged)
    Q_PROPERTY(TamvorinUi::InspectionDataModel *inspections READ inspections WRITE setInspections NOTIFY
                   inspectionsChanged)
    Q_PROPERTY(Tamvorin::DataObjectModel *measurements READ measurements NOTIFY measurementsChanged)
    Q_PROPERTY(Tamvorin::FilterProxyModel *filteredCustomers READ filteredCustomers NOTIFY filteredCustomersChanged)
    Q_PROPERTY(Tamvorin::FilterProxyModel *filteredOrders READ filteredOrders WRITE setFilteredOrders NOTIFY
                   filteredOrdersChanged)
    Q_PROPERTY(Tamvorin::FilterProxyModel *filteredLocations READ filteredLocations WRITE setFilteredLocations NOTIFY
                   filteredLocationsChanged)
    Q_PROPERTY(Tamvorin::FilterProxyModel *filteredRooms READ filteredRooms WRITE setFilteredRooms NOTIFY
                   filteredRoomsChanged)
    Q_PROPERTY(Tamvorin::FilterProxyModel *filteredInspections READ filteredInspections WRITE setFilteredInspections
                   NOTIFY filteredInspectionsChanged)
    Q_PROPERTY(Tamvorin::FilterProxyModel *filteredMeasurements READ filteredMeasurements NOTIFY
                   filteredMeasurementsChanged)
    Q_PROPERTY(bool showFeatureDisclaimer READ showFeatureDisclaimer WRITE setShowFeatureDisclaimer NOTIFY
                   showFeatureDisclaimerChanged)
    Q_PROPERTY(QDateTime showFeatureDisclaimerTimeout READ showFeatureDisclaimerTimeout WRITE
                   setShowFeatureDisclaimerTimeout NOTIFY showFeatureDisclaimerTimeoutChanged)
    Q_PROPERTY(bool pmAutoStart READ pmAutoStart WRITE setPmAutoStart NOTIFY pmAutoStartChanged)

public:
    // Follows the current customer of `customers` (the program's customer
    // input when none is given). Reads the settings group "ProjectManagement";
    // `clock` (the wall clock when null) dates the feature description.
    explicit ProjectManagementInterface(CustomerInputInterface *customers = nullptr, QObject *parent = nullptr,
                                        const Tamvorin::Clock *clock = nullptr);
    ~ProjectManagementInterface() override;

    static ProjectManagementInterface *getInstance();
    // The object getInstance answers from now on (not owned; null: a new one
    // on the next call). An instance that is destroyed stops being answered.
    static void setInstance(ProjectManagementInterface *instance);

    void setDataBaseController(Tamvorin::DataBaseController *controller);
    Tamvorin::DataBaseController *dataBaseController() const;
    // The location input that receives the selected room and project
    // location, and the measurement input whose stored measurements the
    // project pages show (the program's when not set).
    void setLocationInput(LocationInputInterface *locations);
    void setMeasurementInput(MeasurementInputInterface *measurements);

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

    Tamvorin::DataObjectModel *customers() const;
    OrderDataModel *orders() const { return m_orders; }
    LocationDataModel *locations() const { return m_locations; }
    RoomDataModel *rooms() const { return m_rooms; }
    InspectionDataModel *inspections() const { return m_inspections; }
    Tamvorin::DataObjectModel *measurements() const;
    Tamvorin::FilterProxyModel *filteredCustomers() const;
    Tamvorin::FilterProxyModel *filteredOrders() const { return m_filteredOrders; }
    Tamvorin::FilterProxyModel *filteredLocations() const { return m_filteredLocations; }
    Tamvorin::FilterProxyModel *filteredRooms() const { return m_filteredRooms; }
    Tamvorin::FilterProxyModel *filteredInspections() const { return m_filteredInspections; }
    Tamvorin::FilterProxyModel *filteredMeasurements() const;
    bool showFeatureDisclaimer() const { return m_showFeatureDisclaimer; }
    QDateTime showFeatureDisclaimerTimeout() const { return m_showFeatureDisclaimerTimeout; }
    bool pmAutoStart() const { return m_pmAutoStart; }

    void setOrders(OrderDataModel *orders);
    void setLocations(LocationDataModel *locations);
    void setRooms(RoomDataModel *rooms);
    void setInspections(InspectionDataModel *inspections);
    void setFilteredOrders(Tamvorin::FilterProxyModel *view);
    void setFilteredLocations(Tamvorin::FilterProxyModel *view);
    void setFilteredRooms(Tamvorin::FilterProxyModel *view);
    void setFilteredInspections(Tamvorin::FilterProxyModel *view);
    // Switching the description on dates it now; it comes back on its own 30
    // days after that, at the next start.
    void setShowFeatureDisclaimer(bool show);
    void setShowFeatureDisclaimerTimeout(const QDateTime &timeout);
    void setPmAutoStart(bool autoStart);

    // The first loaded measuring point with that key; null when there is none.
    Q_INVOKABLE Tamvorin::InspectionType *inspectionFromMeasurement(int inspectionKey) const;
    // The latest stored measurement of the measuring point (dates read in the
    // system locale's short format; on equal dates the earlier row wins).
    Q_INVOKABLE Tamvorin::MeasurementType *measurementFromInspection(int inspectionKey) const;

    // Editing. Indexes are rows of the level's list (not of its view);
    // values are the text lists of the pages.
    Q_INVOKABLE void appendOrder(const QVariant &values);
    Q_INVOKABLE void appendLocation(const QVariant &values);
    Q_INVOKABLE void appendRoom(const QVariant &values);
    Q_INVOKABLE void appendInspection(const QVariant &values);
    Q_INVOKABLE void insertOrder(int index, const QVariant &values);
    Q_INVOKABLE void insertLocation(int index, const QVariant &values);
    Q_INVOKABLE void insertRoom(int index, const QVariant &values);
    Q_INVOKABLE void insertInspection(int index, const QVariant &values);
    Q_INVOKABLE void replaceOrder(int index, const QVariant &values, const QList<int> &selectedRooms = {},
                                  const QList<int> &selectedInspections = {}, bool applyLocationToOrder = false);
    Q_INVOKABLE void replaceLocation(int index, const QVariant &values);
    Q_INVOKABLE void replaceRoom(int index, const QVariant &values);
    Q_INVOKABLE void replaceInspection(int index, const QVariant &values);
    Q_INVOKABLE void removeOrder(int index);
    Q_INVOKABLE void removeLocation(int index);
    Q_INVOKABLE void removeRoom(int index);
    Q_INVOKABLE void removeInspection(int index);
    // Remove the record with everything below it, found by key in the
    // database (not only what the lists hold), in one transaction: a room
    // with its measuring points; a project location with its rooms and
    // their points; an order with its measurements; a customer with its
    // orders, their measurements, its project locations, rooms and points.
    // Orders that chose a removed room or point forget it. Nothing is
    // removed when one deletion fails.
    Q_INVOKABLE void removeOrdersRecursive(int index);
    Q_INVOKABLE void removeLocationRecursive(int index);
    Q_INVOKABLE void removeRoomRecursive(int index);
    // `index` is a row of the customer input's customer list.
    Q_INVOKABLE void removeCustomerRecursive(int index);

public slots:
    // The selection cascade; a filtered index is a row of the level's view,
    // -1 clears the level and the levels below it.
    void onCustomerKeyChanged(int customerKey);
    void onOrderSelected(int filteredIndex, bool cascading = false);
    void onLocationSelected(int filteredIndex, bool cascading = false, bool applyToOrder = false);
    void onRoomSelected(int filteredIndex, bool cascading = false);
    void onInspectionSelected(int filteredIndex, bool cascading = false);
    // A measuring point chosen inside the room list of an order; (-1, -1) drops it.
    void onInspectionSelectedFromRoom(int filteredRootIndex, int filteredIndex);
    void onMeasurementSelected(int filteredIndex);
    void updateOrders();
    void updateLocations();
    void updateRooms(bool cascading = false);
    void updateInspections(bool cascading = false);
    void updateMeasurements(bool fromInspection = false);
    void prepareFilteredInspectionsInRooms();
    // Check marks of a room (and of one of its measuring points, or all of
    // them with -1) become the current order's two selection lists.
    void onRoomItemChecked(int filteredRootIndex, int filteredSubIndex = -1);
    void storeRoomsChecked();
    void resetSelectedRooms();

signals:
    void currentCustomerChanged();
    void currentOrderChanged();
    void currentLocationChanged();
    void currentRoomChanged();
    void currentInspectionChanged();
    void customersChanged();
    void ordersChanged();
    void locationsChanged();
    void roomsChanged();
    void inspectionsChanged();
    void measurementsChanged();
    void filteredCustomersChanged();
    void filteredOrdersChanged();
    void filteredLocationsChanged();
    void filteredRoomsChanged();
    void filteredInspectionsChanged();
    void filteredMeasurementsChanged();
    void showFeatureDisclaimerChanged();
    void showFeatureDisclaimerTimeoutChanged();
    void pmAutoStartChanged();
    // A record the database did not take (the list and selection are unchanged).
    void errorOccurred(const QString &message);

private:
    void readSettings();
    LocationInputInterface *locationInput() const;
    MeasurementInputInterface *measurementInput() const;
    int customerKey() const;
    void reportDatabaseError(const QString &what);

    // Clearing: the view's index -1 and the empty record, and the levels below.
    void clearOrderLevel();
    void clearLocationLevel();
    void clearRoomLevel();
    void clearInspectionLevel();
    // A fresh empty list of the level (the old one goes with its unselected records).
    template <typename Model>
    Model *replaceList(Model *&member);
    void attachCustomersToOrders();
    void attachLocationsToOrders();
    void setRoomInspectionView(Tamvorin::MeasLocationType *room);
    void followInspections();
    void followSelection();
    void reportValues();
    struct Removal;
    // Deletes the records of `removal` and rewrites the orders that chose
    // them, in one transaction; then takes them out of the lists and the
    // selection. False (nothing changed) when the database refused.
    bool removeFromDatabase(Removal &removal);
    void collectRoom(Removal &removal, int roomKey);
    void collectLocation(Removal &removal, int contactKey);
    void collectOrder(Removal &removal, int orderKey);
    void applyRemoval(const Removal &removal);
    void roomChecked(int filteredRootIndex, int filteredSubIndex);

    // Takes the record into our keeping when the list that owns it is deleted.
    void keep(QObject *record);

    QPointer<Tamvorin::DataBaseController> m_database;
    QPointer<CustomerInputInterface> m_customers;
    QPointer<LocationInputInterface> m_locationInput;
    QPointer<MeasurementInputInterface> m_measurementInput;
    const Tamvorin::Clock *m_clock;
    Tamvorin::OrderType *m_emptyOrder;
    Tamvorin::ContactType *m_emptyLocation;
    Tamvorin::MeasLocationType *m_emptyRoom;
    Tamvorin::InspectionType *m_emptyInspection;
    QPointer<Tamvorin::OrderType> m_currentOrder;
    QPointer<Tamvorin::ContactType> m_currentLocation;
    QPointer<Tamvorin::MeasLocationType> m_currentRoom;
    QPointer<Tamvorin::InspectionType> m_currentInspection;

    OrderDataModel *m_orders = nullptr;
    LocationDataModel *m_locations = nullptr;
    RoomDataModel *m_rooms = nullptr;
    InspectionDataModel *m_inspections = nullptr;
    Tamvorin::FilterProxyModel *m_filteredOrders = nullptr;
    Tamvorin::FilterProxyModel *m_filteredLocations = nullptr;
    Tamvorin::FilterProxyModel *m_filteredRooms = nullptr;
    Tamvorin::FilterProxyModel *m_filteredInspections = nullptr;
    bool m_showFeatureDisclaimer = false;
    QDateTime m_showFeatureDisclaimerTimeout;
    bool m_pmAutoStart = false;
};

} // namespace TamvorinUi
