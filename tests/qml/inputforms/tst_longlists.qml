import QtQuick
import QtQuick.Controls
import QtTest
import TamvorinUi
import TamvorinUi.Components.Collection
import TamvorinUi.Components.DeviceMemory
import TamvorinUi.Components.Logger
import TamvorinUi.Components.ProjectManagement

// The long lists of the program with 50,000 rows each: a list makes the
// delegates of the rows in sight and of its cache only, at its start and at
// its end (a list whose rows take no height, or that is as high as its
// content, would make one for every row). The stored measurements of the
// collection, the record lists of the customer database (customers,
// locations, points), the blocks and the customer database of an analyser's
// memory, the log processes of the data logger and their files.
Item {
    id: host
    width: 800
    height: 800

    // One record for every row: it offers what each list reads of a row.
    QtObject {
        id: record
        property var values: ["Kunde", "Anton", "Berg", "Hauptstraße", "4", "10115", "Berlin"]
        property bool itemChecked: false
        property string contactName: "Kunde"
        property string street: "Hauptstraße"
        property string streetNo: "4"
        property string postCode: "10115"
        property string city: "Berlin"
        property string measType: "Abgas"
        property string measDate: "01.02.2026"
        property string measResult: "pass"
        property string mainTag: "Miller"
        property string directory: "B0001"
        property var measurementValues: null
        property string entryName: "Kunde"
        property string logProcessTitle: "05.03.2025 14:00\nPressure"
        property string caption: "14_00_00.XML"
    }
    ListModel { id: longModel }

    // What the logger lists read of their storage view.
    QtObject {
        id: storage
        property var sortedLogProcessList: longModel
        property var logProcessList: null
        property var logProcessContentDataList: longModel
        property int currentFileIndex: -1
    }

    Component {
        id: objectListComponent
        Item {
            width: 600
            height: 700
            readonly property var listView: list
            TvObjectListView {
                id: list
                listControlsEnabled: true
                item1DescrText: "Customer"
                item2DescrText: "Contact"
                item3DescrText: "Address"
                model: longModel
            }
        }
    }
    Component {
        id: measurementListComponent
        Item {
            width: 600
            height: 700
            readonly property var listView: list
            ProjectManagementListView {
                id: list
                content: "measurement"
                model: longModel
            }
        }
    }
    Component {
        id: collectionComponent
        Item {
            width: 600
            height: 700
            readonly property var listView: collection.stackView.currentItem
                                            ? collection.stackView.currentItem.listView : null
            MeasurementDataCollection { id: collection }
        }
    }
    Component {
        id: memoryComponent
        DeviceMemoryListView {
            width: 600
            height: 700
            contentLoadingVisible: false
            memoryPathList: ["Skarveth device storage"]
            deviceMemoryList: longModel
        }
    }
    Component {
        id: customerDbComponent
        DeviceCustomerDbListView {
            width: 600
            height: 700
            contentLoadingVisible: false
            deviceCustomerDbList: longModel
            filteredDeviceCustomerDbList: longModel
        }
    }
    Component {
        id: processComponent
        LogProcessListView {
            width: 600
            height: 700
            storageView: storage
        }
    }
    Component {
        id: fileComponent
        Item {
            width: 600
            height: 700
            readonly property var listView: list
            LogProcessContentListView {
                id: list
                width: parent.width
                height: parent.height
                storageView: storage
            }
        }
    }

    TestCase {
        name: "LongLists"
        when: windowShown

        readonly property int rows: 50000

        function initTestCase() {
            const all = []
            for (let i = 0; i < rows; ++i)
                all.push({ dataObject: record })
            longModel.append(all)
            compare(longModel.count, rows)
        }

        // Delegates are named by their kind (project rows also by their index).
        function made(list, delegateName) {
            let count = 0
            const children = list.contentItem.children
            for (let i = 0; i < children.length; ++i) {
                if (String(children[i].objectName).startsWith(delegateName))
                    ++count
            }
            return count
        }

        function test_fewDelegatesForManyRows_data() {
            return [
                { tag: "customers, locations, points", component: objectListComponent, delegate: "objectListRow" },
                { tag: "stored measurements of the project", component: measurementListComponent,
                  delegate: "projectListRow" },
                { tag: "stored measurements of the collection", component: collectionComponent,
                  delegate: "collectionRow", collection: true },
                { tag: "blocks of the analyser's memory", component: memoryComponent,
                  delegate: "deviceMemoryValueDelegate" },
                { tag: "customer database of the analyser", component: customerDbComponent,
                  delegate: "deviceCustomerDbEntryDelegate" },
                { tag: "log processes", component: processComponent, delegate: "logProcessDelegate",
                  sizedByItsPlace: "view" },
                { tag: "files of a log process", component: fileComponent, delegate: "logFileDelegate",
                  sizedByItsPlace: "list" }
            ]
        }

        function test_fewDelegatesForManyRows(data) {
            const view = createTemporaryObject(data.component, host)
            verify(view)
            if (data.collection) {
                // The collection lists the program's stored measurements: here
                // the long list, shown as the stored ones are.
                tryVerify(() => view.listView !== null, 3000)
                view.listView.model = longModel
                view.listView.visible = true
            }
            const list = view.listView
            verify(list)
            if (data.sizedByItsPlace) {
                // A loader shows such a view at its implicit height until it
                // sizes it: as high as every row, its list makes them all.
                const placed = data.sizedByItsPlace === "view" ? view : list
                verify(placed.implicitHeight < 2 * host.height,
                       "implicit height " + placed.implicitHeight + " for " + rows + " rows")
            }
            tryCompare(list, "count", rows)
            waitForRendering(list)
            const first = list.itemAtIndex(0)
            verify(first && first.height > 0, "the first row has its height")
            compare(list.height < 2 * host.height, true, "the list is as high as its place, not as its rows")
            verify(String(first.objectName).startsWith(data.delegate), first.objectName)
            const inSight = Math.ceil((list.height + 2 * list.cacheBuffer) / first.height) + 2
            const count = () => made(list, data.delegate)
            verify(count() <= inSight, count() + " delegates for " + inSight + " rows in sight")
            list.positionViewAtEnd()
            waitForRendering(list)
            verify(list.itemAtIndex(rows - 1), "the last row is made at the end")
            verify(count() <= inSight, count() + " delegates at the end for " + inSight + " rows in sight")
        }
    }
}
