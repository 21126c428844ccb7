import QtQuick
import QtTest
import TamvorinUi
import TamvorinUi.Pages.Project
import TamvorinUi.Pages.Share
import applets.settings

// The measurements of an order in the project-management applet: two
// measurements stored into order A1 through the measurement interface, the
// measurement list and the details of a measurement (result, graphs,
// photo), the "Export to PDF" tool bar and the page's reactions to the
// export service with a controller that answers as told.
Item {
    id: window
    width: 1000
    height: 760

    property var infos: []
    property var messages: []
    function showInfo(text) {
        infos.push(text)
    }
    function showMessage(title, text) {
        messages.push({ title: title, text: text })
    }

    ProjectManagementApplet {
        id: loader
        anchors.fill: parent
        active: false
    }

    // Answers shareMeasurement with `code` and `exportErrorText`.
    QtObject {
        id: fakeController
        property int code: 0
        property string exportErrorText
        property bool isCustomerSignatureRequested: false
        property int calls: 0
        function shareMeasurement(format, title, name, standardTitle, csv, extended) {
            ++calls
            return code
        }
    }

    TestCase {
        name: "ProjectOrderReport"
        when: windowShown

        property var applet: null
        property var page: null
        readonly property var keys: ProjectTools.keys()
        property bool stored: false

        function initTestCase() {
            projectInterface.showFeatureDisclaimer = false
        }

        function init() {
            window.infos = []
            window.messages = []
            loader.active = true
            applet = loader.item
            applet.visible = true
            page = applet.projectManagement
            tryVerify(() => !!applet.appletStackView && applet.appletStackView.currentItem === page.projectManagementPages[0])
            selectOrder(keys.orderA1)
            if (!stored) {
                storeMeasurement(["Abgasmessung", "12.01.25 10:15", "Brenner eingestellt", "pass", "green"])
                storeMeasurement(["Druckprüfung", "12.01.25 10:40", "dicht", "fail", "red"])
                stored = true
            }
            // The page hands the export service its applet controller half a second after it was made.
            tryVerify(() => ExportService.appletController === applet.appletController
                      && ExportService.projectManagementEnabled, 3000)
        }

        function cleanup() {
            applet.visible = false
            loader.active = false
            applet = null
            page = null
        }

        // A page change, waited for until the page has slid in.
        function go(stackPage) {
            page.setStackPage(stackPage)
            tryCompare(applet, "currentStackSelectionPageIndex", stackPage, 3000)
            tryVerify(() => !applet.appletStackView.busy, 3000)
        }

        function rowOf(view, keyName, key) {
            for (let row = 0; row < view.count; ++row) {
                if (view.objectAt(row)[keyName] === key)
                    return row
            }
            return -1
        }

        function selectOrder(orderKey) {
            customerInterface.onCustomerSelected(ProjectTools.customerSourceRow(keys.customerA))
            projectInterface.updateOrders()
            projectInterface.onOrderSelected(rowOf(projectInterface.filteredOrders, "orderKey", orderKey), true)
            compare(projectInterface.currentOrder.orderKey, orderKey)
        }

        // A measurement at point A1 of room A1, stored into the current order.
        function storeMeasurement(values) {
            projectInterface.onLocationSelected(rowOf(projectInterface.filteredLocations, "contactKey", keys.locationA1), true)
            projectInterface.updateRooms(true)
            projectInterface.onRoomSelected(rowOf(projectInterface.filteredRooms, "measlocKey", keys.roomA1), true)
            projectInterface.onInspectionSelected(rowOf(projectInterface.filteredInspections, "inspectionKey", keys.pointA1))
            compare(projectInterface.currentInspection.inspectionKey, keys.pointA1)
            measurementInterface.setMeasurementData(values)
            verify(measurementInterface.saveCurrentMeasurement(values, true))
        }

        function setStatus(result) {
            const order = projectInterface.currentOrder
            const row = projectInterface.filteredOrders.getSourceModelIndex(projectInterface.filteredOrders.currentIndex)
            projectInterface.replaceOrder(row, [order.orderId, order.description, result, order.date])
            compare(projectInterface.currentOrder.result, result)
        }

        function status(orderKey) {
            return ProjectTools.sqlValue("SELECT result FROM orders WHERE orderKey = " + orderKey)
        }

        function openOrderForm() {
            go(ProjectManagementPage.StackPage.EntryFormOrder)
            const formPage = page.projectManagementPages[ProjectManagementPage.StackPage.EntryFormOrder]
            tryVerify(() => !!formPage.formItem)
            return formPage.formItem
        }

        function test_measurementListShowsTheOrdersMeasurements_data() {
            return [
                { tag: "no measuring point current", point: false },
                { tag: "a measuring point current", point: true }
            ]
        }

        function test_measurementListShowsTheOrdersMeasurements(data) {
            const form = openOrderForm()
            tryCompare(findChild(form, "navigationMeasurements"), "secondaryText", "Available measurements: 2")
            verify(findChild(form, "navigationMeasurements").enabled)
            if (!data.point)
                projectInterface.onInspectionSelected(-1)
            mouseClick(findChild(form, "navigationMeasurements"))
            tryCompare(applet, "currentStackSelectionPageIndex", ProjectManagementPage.StackPage.Measurement)
            tryVerify(() => !applet.appletStackView.busy, 3000)
            const stack = page.projectManagementPages[ProjectManagementPage.StackPage.Measurement]
            tryVerify(() => !!stack.pageItem)
            const list = stack.pageItem
            tryCompare(list, "count", 2)
            compare(stack.sectionTitle, projectInterface.currentOrder.orderId + " - Measurements")
            verify(!list.deleteButtonVisible, "nothing would delete a stored measurement here")

            list.itemSelected(1)
            tryCompare(applet, "currentStackSelectionPageIndex", ProjectManagementPage.StackPage.MeasurementDetailsForm)
            tryVerify(() => !applet.appletStackView.busy, 3000)
            const details = page.projectManagementPages[ProjectManagementPage.StackPage.MeasurementDetailsForm]
            tryVerify(() => !!details.formItem)
            const shown = projectInterface.filteredMeasurements.objectAt(1)
            compare(findChild(details.formItem, "dateField").text, shown.measDate)
            compare(findChild(details.formItem, "typeField").text, shown.measType)
            compare(details.formItem.result, shown.measResult)
            verify(findChild(details.formItem, "testResultItem").visible)
        }

        // Result, graphs and photo of the measurement shown, set on the
        // current record (the form binds to it).
        function test_detailsShowResultGraphsAndPhoto_data() {
            const folder = typeof appPath !== "undefined" ? String(appPath) : ProjectTools.folder()
            return [
                { tag: "pass", result: "pass", chooser: true, colour: "#008000", text: false,
                  graphs: ["", "", ""], shownGraphs: [], photo: "" },
                { tag: "fail, absolute graph", result: "fail", chooser: true, colour: "#ff0000", text: false,
                  graphs: [folder + "/graphs/abs1.png", "", ""], shownGraphs: [0], photo: "" },
                { tag: "applet result text, relative graphs", result: "Dicht", chooser: false, text: true,
                  graphs: ["graphs/rel1.png", "graphs/rel2.png", ""], shownGraphs: [0, 1], photo: "" },
                { tag: "graph stored by the program in the data folder", result: "pass", chooser: true,
                  colour: "#008000", text: false, graphs: ["/temp/9001/stored1.png", "", ""], shownGraphs: [0],
                  photo: "" },
                { tag: "blank result, empty first graph hides the others", result: " ", chooser: false, text: false,
                  graphs: ["", "graphs/rel2.png", "graphs/rel3.png"], shownGraphs: [], photo: "" },
                { tag: "photo in a folder with # and %", result: "pass", chooser: true, colour: "#008000", text: false,
                  graphs: ["", "", ""], shownGraphs: [], photo: "odd #1 %20/photo.png" }
            ]
        }

        function test_detailsShowResultGraphsAndPhoto(data) {
            const folder = typeof appPath !== "undefined" ? String(appPath) : ProjectTools.folder()
            for (const path of ["graphs/abs1.png", "graphs/rel1.png", "graphs/rel2.png", "graphs/rel3.png",
                                "odd #1 %20/photo.png"])
                verify(ProjectTools.writePicture(folder + "/" + path).length > 0)
            // How a stored record names the copies of its graphs: "/temp/<key>/<name>".
            verify(ProjectTools.writePicture(ProjectTools.appDataPath() + "/temp/9001/stored1.png").length > 0)
            projectInterface.updateMeasurements()
            projectInterface.onMeasurementSelected(0)
            go(ProjectManagementPage.StackPage.MeasurementDetailsForm)
            const details = page.projectManagementPages[ProjectManagementPage.StackPage.MeasurementDetailsForm]
            tryVerify(() => !!details.formItem)
            const form = details.formItem
            const measurement = measurementInterface.measurement
            verify(measurement)
            measurement.measResult = data.result
            measurement.graphImg1 = data.graphs[0]
            measurement.graphImg2 = data.graphs[1]
            measurement.graphImg3 = data.graphs[2]
            measurement.inspectionImg = data.photo.length > 0 ? folder + "/" + data.photo : ""

            compare(findChild(form, "testResultItem").visible, data.chooser)
            if (data.chooser) {
                const chooser = findChild(form, "testResultChooser")
                verify(!chooser.enabled)
                compare(chooser.currentIndex, ["pass", "fail"].indexOf(data.result))
                compare(String(chooser.contentItem.color), data.colour)
            }
            const text = findChild(form, "resultTextField")
            compare(text.visible, data.text)
            if (data.text) {
                compare(text.text, data.result)
                verify(text.readOnly)
                compare(String(text.color), "#000000")
            }
            compare(findChild(form, "noGraphsLabel").visible, data.shownGraphs.length === 0)
            for (let i = 0; i < 3; ++i) {
                const frame = findChild(form, "graphFrame" + i)
                const shown = data.shownGraphs.indexOf(i) >= 0
                compare(frame.visible, shown, "graph " + i)
                if (shown) {
                    const image = findChild(frame, "graphImage")
                    const path = data.graphs[i].indexOf("/") === 0 ? data.graphs[i] : folder + "/" + data.graphs[i]
                    compare(String(image.source), String(measurementInterface.pictureUrl(path, "")))
                    tryCompare(image, "status", Image.Ready)
                }
            }
            if (data.photo.length > 0) {
                const photo = findChild(form, "photoImage")
                tryCompare(photo, "status", Image.Ready)
                verify(findChild(form, "photoSection").visible)
                verify(String(photo.source).indexOf("%2523") < 0, "no double encoding")
            } else {
                verify(!findChild(form, "photoSection").visible)
            }
        }

        function test_pictureUrlsKeepTheirPaths_data() {
            return [
                { tag: "absolute path stays", path: "/data/a b/graph.png", folder: "/app", file: "/data/a b/graph.png" },
                { tag: "relative path in the folder", path: "graphs/g1.png", folder: "/app/data", file: "/app/data/graphs/g1.png" },
                { tag: "# and % in the folder", path: "g.png", folder: "/app/odd #1 %20", file: "/app/odd #1 %20/g.png" },
                { tag: "blank is none", path: " ", folder: "/app", file: "" },
                { tag: "empty is none", path: "", folder: "/app", file: "" }
            ]
        }

        function test_pictureUrlsKeepTheirPaths(data) {
            const url = measurementInterface.pictureUrl(data.path, data.folder)
            if (data.file.length === 0) {
                compare(String(url), "")
                return
            }
            compare(String(url).indexOf("file://"), 0)
            compare(decodeURIComponent(String(url).substring(7)), data.file)
        }

        function test_exportBarNeedsAStoredOrderWithMeasurements_data() {
            return [
                { tag: "order with measurements", order: "orderA1", collection: false, shown: true },
                { tag: "order without measurements", order: "orderA2", collection: false, shown: false },
                { tag: "never in the collection", order: "orderA1", collection: true, shown: false }
            ]
        }

        function test_exportBarNeedsAStoredOrderWithMeasurements(data) {
            page.appletMode = !data.collection
            selectOrder(keys[data.order])
            const form = openOrderForm()
            tryCompare(findChild(form, "navigationMeasurements"), "enabled", data.order === "orderA1")
            const bar = findChild(page.orderFormPage.footer, "exportPdfButton")
            tryCompare(page, "exportBarVisible", data.shown)
            compare(page.orderFormPage.footer.visible, data.shown)
            if (data.shown)
                verify(bar.enabled)
            // Deselecting the order hides it.
            projectInterface.onOrderSelected(-1)
            compare(page.exportBarVisible, false)
        }

        function test_exportResults_data() {
            return [
                { tag: "failure with a text", code: 1, text: "Kein Drucker", title: "Error",
                  message: "Export failed: Kein Drucker", finished: false },
                { tag: "failure without a text", code: 1, text: "", title: "Error", message: "Export failed",
                  finished: false },
                { tag: "warning", code: 2, text: "Logo fehlt", title: "Warning", message: "Logo fehlt", finished: true },
                { tag: "success", code: 0, text: "", title: "", message: "", finished: true }
            ]
        }

        function test_exportResults(data) {
            setStatus("in progress")
            openOrderForm()
            tryCompare(page, "exportBarVisible", true)
            fakeController.code = data.code
            fakeController.exportErrorText = data.text
            fakeController.calls = 0
            ExportService.appletController = fakeController
            window.infos = []
            mouseClick(findChild(page.orderFormPage.footer, "exportPdfButton"))
            compare(fakeController.calls, 1)
            compare(window.infos.filter(text => text === "Exporting project data...").length, 1)
            if (data.title.length > 0) {
                compare(window.messages.length, 1)
                compare(window.messages[0].title, data.title)
                compare(window.messages[0].text, data.message)
            } else {
                compare(window.messages.length, 0)
            }
            compare(status(keys.orderA1), data.finished ? "processing finished" : "in progress")
            compare(window.infos.indexOf("Export completed successfully") >= 0, data.finished)
            if (data.finished) {
                compare(projectInterface.currentOrder.orderKey, 0)
                tryCompare(applet, "currentStackSelectionPageIndex", ProjectManagementPage.StackPage.Order)
                let listed = ""
                for (let row = 0; row < projectInterface.orders.count; ++row) {
                    if (projectInterface.orders.get(row).orderKey === keys.orderA1)
                        listed = projectInterface.orders.get(row).result
                }
                compare(listed, "processing finished", "the list shows the finished order")
                selectOrder(keys.orderA1)
            } else {
                compare(projectInterface.currentOrder.orderKey, keys.orderA1)
            }
            setStatus("in progress")
        }

        // Only an order in progress is finished by its report; the status
        // goes to the order found by its key, also without a current row.
        function test_exportFinishesOnlyAnOrderInProgress_data() {
            return [
                { tag: "pending stays", result: "processing pending", after: "processing pending", row: true },
                { tag: "failure stays", result: "failure", after: "failure", row: true },
                { tag: "in progress without a current row", result: "in progress", after: "processing finished",
                  row: false }
            ]
        }

        function test_exportFinishesOnlyAnOrderInProgress(data) {
            setStatus(data.result)
            openOrderForm()
            tryCompare(page, "exportBarVisible", true)
            fakeController.code = 0
            fakeController.exportErrorText = ""
            ExportService.appletController = fakeController
            if (!data.row)
                projectInterface.filteredOrders.currentIndex = -1
            mouseClick(findChild(page.orderFormPage.footer, "exportPdfButton"))
            compare(status(keys.orderA1), data.after)
            selectOrder(keys.orderA1)
            setStatus("in progress")
        }
    }
}
