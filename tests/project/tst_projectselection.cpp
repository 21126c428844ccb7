// The project selection: one current record per level, never null, the
// customer input's current customer, and selected records that outlive the
// lists they came from.
#include "TestEnvironment.h"

#include "libraries/TamvorinUi/project/CustomerInputInterface.h"
#include "libraries/TamvorinUi/project/ProjectManagementInterface.h"

#include "core/measurement/DataObjectModel.h"

#include <QPointer>
#include <QSignalSpy>

using namespace TamvorinUi;

// Every test builds a CustomerInputInterface first and hands its address to the
// ProjectManagementInterface, so the selection is destroyed before the customer input it was
// given. Records are checked in two ways: by key, where 0 stands for the empty record, and by
// pointer against emptyOrder() and its siblings, which proves it is the very same object.
class tst_ProjectSelection : public QObject
{
    Q_OBJECT

private slots:
    void everyLevelStartsWithItsEmptyRecord()
    {
        CustomerInputInterface customers;
        ProjectManagementInterface projects(&customers);
        QCOMPARE(projects.objectName(), QStringLiteral("ProjectManagement"));
        // The getters are dereferenced without a null check, so a null current record would crash
        // the test here and not just fail a comparison.
        QCOMPARE(projects.currentOrder()->orderKey(), 0);
        QCOMPARE(projects.currentLocation()->contactKey(), 0);
        QCOMPARE(projects.currentRoom()->measlocKey(), 0);
        QCOMPARE(projects.currentInspection()->inspectionKey(), 0);
        // This compares pointers: both interfaces hand out the same customer object, not two
        // records with equal content.
        QCOMPARE(projects.currentCustomer(), customers.currentCustomer());
        QCOMPARE(projects.currentCustomer()->customerKey(), 0);
        // What QML reads through the properties.
        QVERIFY(projects.property("currentOrder").value<Tamvorin::OrderType *>());
        // value() gives null when the property is missing or holds another type, so this checks
        // the property's name and its pointer type together.
        QVERIFY(projects.property("currentRoom").value<Tamvorin::MeasLocationType *>());
    }

    void writingChangesOnlyOnARealChange()
    {
        CustomerInputInterface customers;
        ProjectManagementInterface projects(&customers);
        QSignalSpy orders(&projects, &ProjectManagementInterface::currentOrderChanged);
        QSignalSpy rooms(&projects, &ProjectManagementInterface::currentRoomChanged);
        Tamvorin::OrderType order;
        order.setOrderKey(12);
        projects.setCurrentOrder(&order);
        // The same pointer is written twice on purpose; the second write must stay silent, so the
        // count is 1 and not 2.
        projects.setCurrentOrder(&order);
        QCOMPARE(orders.count(), 1);
        QCOMPARE(projects.currentOrder()->orderKey(), 12);
        // Null selects the empty record, which differs from order 12 and raises the count to 2.
        // Writing emptyOrder() afterwards names the record already current, so the count stays at
        // 2.
        projects.setCurrentOrder(nullptr);
        QCOMPARE(orders.count(), 2);
        QCOMPARE(projects.currentOrder(), projects.emptyOrder());
        projects.setCurrentOrder(projects.emptyOrder());
        QCOMPARE(orders.count(), 2);
        // No room was selected before, so null maps to the empty room that is already current and
        // nothing is signalled.
        projects.setCurrentRoom(nullptr);
        QCOMPARE(rooms.count(), 0);
    }

    void currentCustomerFollowsTheCustomerInput()
    {
        CustomerInputInterface customers;
        ProjectManagementInterface projects(&customers);
        QSignalSpy changed(&projects, &ProjectManagementInterface::currentCustomerChanged);
        Tamvorin::ContactType customer;
        customer.setCustomerKey(4);
        // Only the customer input is written; the signal and the new key must reach the project
        // interface from there.
        customers.setCurrentCustomer(&customer);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(projects.currentCustomer()->customerKey(), 4);
    }

    void selectedRecordOutlivesItsList()
    {
        CustomerInputInterface customers;
        ProjectManagementInterface projects(&customers);
        auto *list = new Tamvorin::DataObjectModel();
        auto *room = new Tamvorin::MeasLocationType(list);
        room->setMeaslocKey(9);
        list->append(room);
        // The inspection is a child of the list but is not appended to it, so it covers ownership
        // by parent alone, while the room is both child and entry. Deleting the list would destroy
        // either one if it were still a child.
        auto *inspection = new Tamvorin::InspectionType(list);
        inspection->setInspectionKey(3);
        projects.setCurrentRoom(room);
        projects.setCurrentInspection(inspection);
        delete list;
        QCOMPARE(projects.currentRoom()->measlocKey(), 9);
        QCOMPARE(projects.currentInspection()->inspectionKey(), 3);

        // A record its owner deletes after all reads as the empty one.
        auto *order = new Tamvorin::OrderType();
        order->setOrderKey(5);
        projects.setCurrentOrder(order);
        // This deletes the selected object itself, so the selection has to notice the destruction
        // and fall back instead of returning a dangling pointer.
        delete order;
        QCOMPARE(projects.currentOrder(), projects.emptyOrder());
    }

    void appletsReadTheSelectionThroughTheirSeam()
    {
        CustomerInputInterface customers;
        ProjectManagementInterface projects(&customers);
        // The assignment compiles only while ProjectManagementInterface derives publicly from
        // ProjectSelectionInterface; the calls below then go through the base class alone.
        ProjectSelectionInterface *seam = &projects;
        QCOMPARE(seam->currentRoom(), projects.emptyRoom());
        QCOMPARE(seam->currentInspection(), projects.emptyInspection());
    }
};

TAMVORIN_TEST_GUILESS_MAIN(tst_ProjectSelection)
#include "tst_projectselection.moc"
