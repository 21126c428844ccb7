import QtQuick
import QtQuick.Controls
import QtTest
import TamvorinUi
import TamvorinUi.Components.Collection
import TamvorinUi.Components.Input
import TamvorinUi.Pages.Share

// The measurement collection on the real data interfaces (database usage 0,
// measurement collections): a measurement stored with its location from the
// collection's location page through the applet's share page, the list of
// stored ones, the summary of one with its own location, values, result and
// graph images, "Delete all" behind its question, back and Escape.
Item {
    id: host
    width: 1000
    height: 1400

    property var messages: []
    property var infos: []
    property int appletColumns: 2

    function showMessage(title, text) {
        messages = messages.concat([{ title: title, text: text }])
    }
    function showInfo(text) {
        infos = infos.concat([text])
    }

    property QtObject appletController: QtObject {
        property var exportFormatNames: ["PDF"]
        property string currentExportFormatName: "PDF"
        property string exportErrorText: ""
        property int workflowState: TvEnums.workflowPostMeasurement
        property bool isCustomerSignatureRequested: false
        property bool enableReportTableLayout: false
        signal showMessage(string title, string text, string informativeText, string detailedText, bool warning)
        function setCurrentExportFormatName(name) { currentExportFormatName = name }
        function shareMeasurement() { return 0 }
        function incrementCurrentWorkflowState(success) { }
        function openLastExportFolder() { return true }
    }
    property QtObject currentApplet: QtObject {
        property string title: "Druckprüfung"
        property var appletController: host.appletController
        property bool projectManagementEnabled: false
        property var sharePage: null
        property bool selectNextProjectItem: false
    }

    Component {
        id: shareComponent
        SharePage {
            width: host.width
            height: 2800
            visible: false
            measurementType: "Druckprüfung"
        }
    }
    Component {
        id: collectionComponent
        Item {
            width: host.width
            height: host.height
            property alias collection: collection
            MeasurementDataCollection {
                id: collection
                currentApplet: host.currentApplet
                appletController: host.appletController
            }
        }
    }

    TestCase {
        name: "MeasurementDataCollection"
        when: windowShown

        property var share: null

        function init() {
            FormTools.resetFiles()
            ApplicationController.setDbControlsVisible(true)
            ApplicationController.dbUsageMode = 0
            measurementInterface.clearSavedMeasurements()
            host.messages = []
            host.infos = []
            share = createTemporaryObject(shareComponent, host)
            verify(share)
            host.currentApplet.sharePage = share
        }

        function cleanup() {
            host.currentApplet.sharePage = null
            if (ExportService.sharePage === share)
                ExportService.sharePage = null
            share = null
            ApplicationController.setDbControlsVisible(false)
            ApplicationController.dbUsageMode = -1
        }

        function open(store) {
            const holder = createTemporaryObject(collectionComponent, host, {})
            verify(holder)
            holder.collection.storeMeasurementCollection = store
            holder.collection._open()
            tryCompare(holder.collection, "stackViewDepth", 1)
            waitForRendering(holder)
            return holder.collection
        }

        function graphFile(name, color) {
            return FormTools.fileOf(String(FormTools.writePicture(name, "PNG", 160, 90, color)))
        }

        function page(collection) {
            return collection.stackView.currentItem
        }

        function find(item, name) {
            return item ? findChild(item, name) : null
        }

        function findAll(item, name, found) {
            if (!item)
                return found
            if (item.objectName === name)
                found.push(item)
            const kids = item.children ? item.children : []
            for (let i = 0; i < kids.length; ++i)
                findAll(kids[i], name, found)
            return found
        }

        function listRows(collection) {
            const list = page(collection).listView
            const rows = []
            for (let i = 0; i < list.count; ++i) {
                const row = list.itemAtIndex(i)
                rows.push(row ? row.text + "|" + row.secondaryText : "")
            }
            return rows
        }

        // Stores the applet's measurement from the collection in store mode
        // at a measuring location of that building; graphs are file paths.
        function storeFromCollection(building, comment, resultIndex, graphs) {
            const collection = open(true)
            compare(page(collection).objectName, "collectionLocationPage")
            const form = find(page(collection), "collectionLocationInput")
            verify(form)
            tryVerify(function() { return !!form.locationField(0) })
            form.locationField(0).text = building
            form.locationField(4).text = "Kessel " + building
            const input = share.measurementInput
            input.commentField.text = comment
            input.measurementResultChooserCurrentIndex = resultIndex
            input.removeMeasurementGraph("all")
            for (let i = 0; i < graphs.length; ++i)
                input.addMeasurementGraph(graphs[i], "Druck " + (i + 1))
            const before = measurementInterface.measurementModelCount
            collection.saveCurrentMeasurement()
            compare(page(collection).objectName, "collectionListPage")
            compare(collection.stackViewDepth, 2)
            tryCompare(measurementInterface, "measurementModelCount", before + 1, 3000)
            return collection
        }

        function test_savedMeasurementIsListedWithTypeAndDateAfterTheReload() {
            const collection = storeFromCollection("Haus A", "dicht", 0, [])
            compare(collection.footerTitle(), "Stored measurements")
            // The list is read again half a second after saving.
            tryCompare(page(collection).listView, "count", 1, 3000)
            const rows = listRows(collection)
            compare(rows.length, 1)
            const parts = rows[0].split("|")
            compare(parts[0], "Druckprüfung")
            verify(parts[1].length > 0, "the date is the second line")
        }

        function test_locationPageTellsWhatToFillIn() {
            const collection = open(true)
            compare(collection.footerTitle(), "Fill in %1 and save".arg(page(collection).title))
            verify(page(collection).title.length > 0)
            const back = find(page(collection), "collectionBackButton")
            verify(back && !back.visible, "no way back from the first page")
        }

        function test_viewModeListsEveryStoredMeasurement() {
            storeFromCollection("Haus A", "eins", 0, [])
            storeFromCollection("Haus B", "zwei", 1, [])
            storeFromCollection("Haus C", "drei", -1, [])
            const collection = open(false)
            compare(page(collection).objectName, "collectionListPage")
            tryCompare(page(collection).listView, "count", 3, 3000)
            for (const row of listRows(collection))
                compare(row.split("|")[0], "Druckprüfung")
            compare(collection.footerTitle(), "")
            const back = find(page(collection), "collectionBackButton")
            verify(back && !back.visible)
        }

        function test_summaryShowsResultInItsColour_data() {
            return [
                { tag: "pass in the disabled chooser, green", index: 0, free: "", box: true, colour: "#008000" },
                { tag: "fail in the disabled chooser, red", index: 1, free: "", box: true, colour: "#ff0000" },
                { tag: "free text in the text area, black", index: -1, free: "Nachprüfung nötig", box: false,
                  colour: "#000000" },
            ]
        }

        function test_summaryShowsResultInItsColour(data) {
            if (data.free.length > 0)
                share.measurementResult = data.free
            const collection = storeFromCollection("Haus A", "Bemerkung", data.index, [])
            tryCompare(page(collection).listView, "count", 1, 3000)
            collection.showRecord(0)
            tryCompare(page(collection), "objectName", "collectionSummaryPage")
            const summary = page(collection)
            compare(find(summary, "collectionCommentField").text, "Bemerkung")
            compare(find(summary, "collectionTypeField").text, "Druckprüfung")
            const box = find(summary, "collectionResultBox")
            const area = find(summary, "collectionResultText")
            compare(box.visible, data.box)
            compare(area.visible, !data.box)
            if (data.box) {
                verify(!box.enabled)
                compare(String(box.textColour), data.colour)
            } else {
                compare(area.text, data.free)
                compare(String(area.color), data.colour)
            }
        }

        function test_graphImagesComeFromTheApplicationDataFolder() {
            const first = graphFile("druck1.png", "red")
            const second = graphFile("druck2.png", "blue")
            const collection = storeFromCollection("Haus A", "", 0, [first, second])
            tryCompare(page(collection).listView, "count", 1, 3000)
            collection.showRecord(0)
            tryCompare(page(collection), "objectName", "collectionSummaryPage")
            const summary = page(collection)
            verify(!find(summary, "noGraphsLabel").visible)
            const stored = measurementInterface.graphImagePaths(measurementInterface.measurement)
            compare(stored.length, 3)
            verify(stored[0].indexOf(FormTools.appDataPath()) < 0, "stored relative to the data folder: " + stored[0])
            const images = findAll(summary, "collectionGraphImage", [])
            compare(images.length, 3)
            compare(String(images[0].source), "file://" + FormTools.appDataPath() + stored[0])
            tryCompare(images[0], "status", Image.Ready)
            tryCompare(images[1], "status", Image.Ready)
            // A path that already holds the data folder is taken as it is.
            compare(collection.graphSource(FormTools.appDataPath() + "/x.png"), "file:" + FormTools.appDataPath() + "/x.png")
        }

        function test_noGraphsLabelWhenTheFirstGraphIsMissing() {
            const collection = storeFromCollection("Haus A", "", 0, [])
            tryCompare(page(collection).listView, "count", 1, 3000)
            collection.showRecord(0)
            tryCompare(page(collection), "objectName", "collectionSummaryPage")
            verify(find(page(collection), "noGraphsLabel").visible)
            compare(measurementInterface.graphImagePaths(null).length, 0)
        }

        // The locations are not listed in the order of the records: a
        // location stored without a measurement comes first here.
        function test_summaryShowsTheRecordsOwnLocation() {
            locationInterface.appendLocationToList(["Scheune", "", "", "", "Ofen", "", " ", " ", "Druckprüfung"],
                                                   ["", "", "", "", "", ""], "")
            storeFromCollection("Haus A", "", 0, [])
            const collection = storeFromCollection("Haus B", "", 0, [])
            tryCompare(page(collection).listView, "count", 2, 3000)
            const shown = []
            for (let row = 0; row < 2; ++row) {
                collection.showRecord(row)
                tryCompare(page(collection), "objectName", "collectionSummaryPage")
                const fields = findAll(page(collection), "collectionLocationField", [])
                compare(fields.length, 6)
                shown.push(fields[0].text + "/" + fields[4].text)
                collection.goBack()
                tryCompare(page(collection), "objectName", "collectionListPage")
            }
            shown.sort()
            compare(shown, ["Haus A/Kessel Haus A", "Haus B/Kessel Haus B"])
        }

        function test_deleteAllAsksAndEmptiesTheCollection() {
            storeFromCollection("Haus A", "", 0, [])
            const collection = storeFromCollection("Haus B", "", 0, [])
            tryCompare(page(collection).listView, "count", 2, 3000)
            const button = find(page(collection), "deleteAllButton")
            verify(button)
            mouseClick(button)
            tryVerify(function() { return share.warningDialogLoader.item && share.warningDialogLoader.item.opened })
            compare(share.warningDialogLoader.item.title, "Delete all")
            compare(measurementInterface.measurementModelCount, 2, "nothing is deleted before the answer")
            share.warningDialogLoader.item.accept()
            tryCompare(measurementInterface, "measurementModelCount", 0, 3000)
            tryVerify(function() { return !page(collection).listView.visible })
            verify(find(page(collection), "collectionListSection").visible, "the section and its button stay")
        }

        function test_removeButtonRemovesItsRow() {
            storeFromCollection("Haus A", "erste", 0, [])
            const collection = storeFromCollection("Haus B", "zweite", 0, [])
            tryCompare(page(collection).listView, "count", 2, 3000)
            collection.removeRecord(0)
            tryCompare(measurementInterface, "measurementModelCount", 1, 3000)
            measurementInterface.selectFilteredMeasurement(0)
            verify(measurementInterface.measurement)
        }

        function test_escapeGoesBackOnlyPastTheFirstPageOfTheMode_data() {
            return [
                { tag: "view mode: summary back to the list", store: false, depth: 2, after: 1 },
                { tag: "store mode: the list stays", store: true, depth: 2, after: 2 },
                { tag: "store mode: summary back to the list", store: true, depth: 3, after: 2 },
            ]
        }

        function test_escapeGoesBackOnlyPastTheFirstPageOfTheMode(data) {
            let collection = storeFromCollection("Haus A", "", 0, [])
            if (!data.store)
                collection = open(false)
            tryCompare(page(collection).listView, "count", 1, 3000)
            if (collection.stackViewDepth < data.depth)
                collection.showRecord(0)
            tryCompare(collection, "stackViewDepth", data.depth)
            page(collection).forceActiveFocus()
            keyClick(Qt.Key_Escape)
            tryCompare(collection, "stackViewDepth", data.after)
            if (data.after < data.depth) {
                compare(page(collection).objectName, "collectionListPage")
                tryCompare(page(collection), "listViewCurrentIndex", -1, 1000)
            }
        }
    }
}
