import QtQuick
import QtQuick.Controls
import QtTest
import TamvorinUi
import TamvorinUi.Components.DeviceMemory
import TamvorinTest 1.0

// The four views of an analyser's memory: blocks expand and pick a
// measurement, a block is removed after confirmation through the applet's
// controller (a stand-in that records the calls), and the customer database
// is listed with "Invalid entry" for an empty name and searched.
Item {
    id: testRoot
    width: 800
    height: 700

    // What the views find as the applet's controller.
    property QtObject appletController: QtObject {
        property int currentSkarvethMemoryPathIndex: 0
        property string skarvethMemoryPath: "/card/MEMORY"
        property var removedBlocks: []
        property int removedMemories: 0
        property bool refuseRemoval: false
        function removeSkarvethMemoryBlock(path) {
            removedBlocks.push(path)
            return !refuseRemoval
        }
        function removeCurrentSkarvethMemory() { ++removedMemories }
    }

    Component {
        id: memoryViewComponent
        DeviceMemoryListView {
            width: 600
            height: 600
            memoryPathList: ["Skarveth device storage", "Serial 4711"]
            // The applet's rule: the clicked block becomes current, or none when it already was.
            onItemClicked: index => listView.currentIndex = listView.currentIndex === index ? -1 : index
        }
    }
    Component {
        id: dbViewComponent
        DeviceCustomerDbListView {
            width: 400
            height: 600
            onItemClicked: index => currentIndex = currentIndex === index ? -1 : index
        }
    }
    Component {
        id: spyComponent
        SignalSpy { }
    }

    function blocks() {
        return MemoryFixture.memoryList([
            { directory: "B0001", mainTag: "Miller", measurements: [ { name: "Tightness", file: "M0001.HTM" },
                                                                     { name: "Flue gas", file: "M0002.HTM" } ] },
            { directory: "B0002", mainTag: "Smith", measurements: [ { name: "Pressure", file: "M0003.HTM" } ] }
        ])
    }

    TestCase {
        name: "DeviceMemoryViews"
        when: windowShown

        function init() {
            testRoot.appletController.currentSkarvethMemoryPathIndex = 0
            testRoot.appletController.removedBlocks = []
            testRoot.appletController.removedMemories = 0
            testRoot.appletController.refuseRemoval = false
        }

        function delegateAt(view, row) {
            view.listView.currentIndex = view.listView.currentIndex // keep
            return view.listView.itemAtIndex(row)
        }
        function child(item, name) {
            return findChild(item, name)
        }

        function test_withoutListOnlyChooserAndBusyIndicatorShow() {
            const view = createTemporaryObject(memoryViewComponent, testRoot)
            const label = child(view, "loadingLabel")
            verify(child(view, "loadingIndicator").visible)
            verify(label.text.indexOf("Waiting for SkarVeth memory") === 0)
            compare(view.listView.count, 0)
            testRoot.appletController.currentSkarvethMemoryPathIndex = 1
            compare(label.text, "Reading contents from \"Serial 4711\"")
        }

        function test_blockExpandsAndMeasurementIsPickedOnce() {
            const view = createTemporaryObject(memoryViewComponent, testRoot, { deviceMemoryList: blocks(),
                                                                                contentLoadingVisible: false })
            const picked = createTemporaryObject(spyComponent, testRoot, { target: view,
                                                                           signalName: "measurementValueItemClicked" })
            tryCompare(view.listView, "count", 2)
            const first = view.listView.itemAtIndex(0)
            verify(!first.expanded)
            mouseClick(child(first, "blockHeader"))
            compare(view.listView.currentIndex, 0)
            verify(first.expanded)
            tryCompare(first.measurementRepeater, "count", 2)
            const measurement = first.measurementRepeater.itemAt(1)
            verify(!measurement.highlighted)
            verify(!first.measurementRepeater.itemAt(0).highlighted)

            mouseClick(measurement)
            compare(picked.count, 1)
            compare(picked.signalArguments[0][0], 1)
            compare(picked.signalArguments[0][1], "B0001/M0002.HTM")
            verify(measurement.highlighted)
            mouseClick(measurement)
            compare(picked.count, 1)
            verify(!measurement.highlighted)

            // Another block: the first closes, nothing picked in the new one.
            mouseClick(child(view.listView.itemAtIndex(1), "blockHeader"))
            verify(!first.expanded)
            verify(view.listView.itemAtIndex(1).expanded)
        }

        function test_removingABlockAsksAndRemovesOnlyOnOk_data() {
            return [
                { tag: "ok", accept: true, refused: false, rows: 1, calls: 1 },
                { tag: "cancel", accept: false, refused: false, rows: 2, calls: 0 },
                { tag: "refused by the controller", accept: true, refused: true, rows: 2, calls: 1 }
            ]
        }
        function test_removingABlockAsksAndRemovesOnlyOnOk(data) {
            testRoot.appletController.refuseRemoval = data.refused
            const view = createTemporaryObject(memoryViewComponent, testRoot, { deviceMemoryList: blocks(),
                                                                                contentLoadingVisible: false })
            const clicked = createTemporaryObject(spyComponent, testRoot, { target: view, signalName: "itemClicked" })
            tryCompare(view.listView, "count", 2)
            // The trash button of a block that is not current makes it current first.
            mouseClick(child(view.listView.itemAtIndex(1), "removeBlockButton"))
            compare(clicked.count, 1)
            compare(view.listView.currentIndex, 1)
            const dialog = view.messageDialog
            tryCompare(dialog, "opened", true)
            compare(dialog.purpose, "removeBlock")
            compare(dialog.measurementBlockPath, "B0002")
            verify(dialog.text.indexOf("Skarveth device storage") >= 0)
            if (data.accept)
                dialog.accept()
            else
                dialog.reject()
            tryCompare(dialog, "opened", false)
            compare(testRoot.appletController.removedBlocks.length, data.calls)
            if (data.calls > 0)
                compare(testRoot.appletController.removedBlocks[0], "B0002")
            compare(view.deviceMemoryList.count, data.rows)
            compare(view.listView.currentIndex, data.rows === 1 ? -1 : 1)
            compare(dialog.purpose, "")
        }

        function test_removeMemoryPurposeCallsTheController() {
            const view = createTemporaryObject(memoryViewComponent, testRoot)
            view.messageDialog.purpose = "removeMemory"
            view.messageDialog.showDialog("Remove SkarVeth memory", "Remove?")
            tryCompare(view.messageDialog, "opened", true)
            view.messageDialog.accept()
            compare(testRoot.appletController.removedMemories, 1)
        }

        function test_emptyEntryNameIsListedAsInvalidEntry() {
            const list = MemoryFixture.entryList(["Miller", "", "alpha"])
            const view = createTemporaryObject(dbViewComponent, testRoot, { contentLoadingVisible: false,
                                                                            deviceCustomerDbList: list,
                                                                            filteredDeviceCustomerDbList: MemoryFixture.filtered(list) })
            tryCompare(view.listView, "count", 3)
            const texts = []
            for (let row = 0; row < 3; ++row)
                texts.push(child(view.listView.itemAtIndex(row), "entryItem").text)
            compare(texts, ["Invalid entry", "alpha", "Miller"])
        }

        function test_searchFiltersAtEveryKeyAndClearsTheSelection() {
            const list = MemoryFixture.entryList(["Miller", "Millet", "Smith"])
            const view = createTemporaryObject(dbViewComponent, testRoot, { contentLoadingVisible: false,
                                                                            deviceCustomerDbList: list,
                                                                            filteredDeviceCustomerDbList: MemoryFixture.filtered(list) })
            tryCompare(view.listView, "count", 3)
            mouseClick(child(view.listView.itemAtIndex(2), "entryItem"))
            compare(view.currentIndex, 2)
            verify(view.listView.itemAtIndex(2).delegateHighlighted)

            view.searchField.forceActiveFocus()
            keyClick(Qt.Key_M)
            compare(view.currentIndex, -1)
            compare(view.listView.count, 3) // "Smith" holds an "m" too
            keyClick(Qt.Key_I)
            compare(view.listView.count, 3) // "Smith" too
            keyClick(Qt.Key_L)
            compare(view.listView.count, 2)
            keyClick(Qt.Key_L)
            keyClick(Qt.Key_E)
            keyClick(Qt.Key_T)
            compare(view.listView.count, 1)
            // The list lays its rows out at its next polish.
            tryVerify(function() {
                const item = view.listView.itemAtIndex(0)
                return !!item && child(item, "entryItem").text === "Millet"
            })
            verify(view.searchField.activeFocus)
        }

        function test_busyIndicatorHidesTheSearchField() {
            const view = createTemporaryObject(dbViewComponent, testRoot)
            verify(child(view, "loadingIndicator").visible)
            verify(!view.searchField.visible)
            view.contentLoadingVisible = false
            verify(view.searchField.visible)
        }
    }
}
