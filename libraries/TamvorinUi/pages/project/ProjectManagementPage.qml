import QtQuick
import QtQuick.Controls.Material
import TamvorinUi
import TamvorinUi.Pages.Share
import TamvorinUi.Components.ProjectManagement

// The project master data: customers, their orders, locations, rooms and
// measuring points, and the measurements stored for an order. The page owns
// thirteen stack pages and hands them to a host (the project-management
// applet, or the collection of a measurement applet), which shows one at a
// time with a back button and two floating action buttons. All records live
// in projectInterface, customerInterface and measurementInterface; the page
// keeps only where the user is and where "back" leads.
Item {
    id: root
    objectName: "projectManagementPage"

    enum StackPage {
        Selection,
        Customer,
        Order,
        Location,
        Room,
        Point,
        Measurement,
        EntryFormCustomer,
        EntryFormOrder,
        EntryFormLocation,
        EntryFormRoom,
        EntryFormPoint,
        MeasurementDetailsForm
    }

    // The host: a TvApplet or the collection of a measurement applet.
    property var appletItem: null
    property bool appletMode: true
    // The user walks below an order instead of below a customer.
    property bool orderNavigationMode: false
    // The room list offers the order's measuring points for the next measurement.
    property bool orderSelectionEnabled: false
    // Content kind of the list shown.
    property string purpose: "customer"
    property int currentStackPage: appletItem ? appletItem.currentStackSelectionPageIndex : 0
    property int lastStackPage: 0
    property int stackBackPageIndex: appletItem ? appletItem.stackStepBackIndex : 0

    // The stack pages by name, for the forms (their module cannot name this
    // page's enumeration).
    readonly property var stackPageIndexes: ({
        Selection: ProjectManagementPage.StackPage.Selection,
        Customer: ProjectManagementPage.StackPage.Customer,
        Order: ProjectManagementPage.StackPage.Order,
        Location: ProjectManagementPage.StackPage.Location,
        Room: ProjectManagementPage.StackPage.Room,
        Point: ProjectManagementPage.StackPage.Point,
        Measurement: ProjectManagementPage.StackPage.Measurement,
        EntryFormCustomer: ProjectManagementPage.StackPage.EntryFormCustomer,
        EntryFormOrder: ProjectManagementPage.StackPage.EntryFormOrder,
        EntryFormLocation: ProjectManagementPage.StackPage.EntryFormLocation,
        EntryFormRoom: ProjectManagementPage.StackPage.EntryFormRoom,
        EntryFormPoint: ProjectManagementPage.StackPage.EntryFormPoint,
        MeasurementDetailsForm: ProjectManagementPage.StackPage.MeasurementDetailsForm
    })
    // The order form page shows "Export to PDF" (applet mode, a stored
    // order with measurements).
    property bool exportBarVisible: false

    readonly property alias mgmtMessageDialog: mgmtMessageDialog
    // The feature description while it is open (null otherwise).
    property var featureDialog: null

    property Component projectWorkflowDialog: Component {
        TvDialogFlickablePage {
            objectName: "projectWorkflowDialog"
            title: qsTranslate("TamvorinUi::ProjectManagement", "Projectmanagement description")
            standardButtons: okButton
            scrollBarPolicy: ScrollBar.AsNeeded
            onAccepted: {
                console.log("Project workflow dialog accepted.")
                close()
            }

            Column {
                spacing: GlobalVars.appMediumSpacing
                Repeater {
                    model: root.workflowLines
                    TvLabel {
                        required property string modelData
                        readonly property bool isStep: /^\d+\./.test(modelData)
                        width: parent ? parent.width : 0
                        wrapMode: Text.WordWrap
                        text: isStep ? modelData : "• " + modelData
                        font.weight: isStep ? Font.DemiBold : Font.Normal
                    }
                }
            }
        }
    }

    property Component featureDialogComponent: Component {
        TvDialogFlickablePage {
            id: featureDialog
            objectName: "projectFeatureDialog"
            title: qsTranslate("TamvorinUi::ProjectManagement", "Project management description")
            standardButtons: okButton
            onAccepted: {
                if (root._projects)
                    root._projects.showFeatureDisclaimer = false
                close()
            }

            Grid {
                readonly property int columnCount: root._appletColumns()
                columns: columnCount
                columnSpacing: GlobalVars.space24
                rowSpacing: GlobalVars.space12

                Image {
                    objectName: "projectFeatureImage"
                    width: (featureDialog.availableWidth - (parent.columnCount - 1) * parent.columnSpacing)
                           / parent.columnCount - GlobalVars.space12
                    height: width * 0.6
                    fillMode: Image.PreserveAspectFit
                    horizontalAlignment: Image.AlignHCenter
                    verticalAlignment: Image.AlignVCenter
                    source: "qrc:/libraries/TamvorinUi/pages/project/images/project_management_feature.svg"
                    sourceSize.width: 640
                }
                Column {
                    width: (featureDialog.availableWidth - (parent.columnCount - 1) * parent.columnSpacing)
                           / parent.columnCount - GlobalVars.space12
                    spacing: GlobalVars.appMediumSpacing
                    Repeater {
                        model: root.featureLines
                        TvLabel {
                            required property string modelData
                            width: parent ? parent.width : 0
                            wrapMode: Text.WordWrap
                            text: "• " + modelData + "."
                        }
                    }
                }
            }
        }
    }

    readonly property var workflowLines: [
        qsTranslate("TamvorinUi::ProjectManagement", "1. Create a new customer") + ":",
        qsTranslate("TamvorinUi::ProjectManagement", "Add a new customer"),
        qsTranslate("TamvorinUi::ProjectManagement", "2. Add locations/buildings to the customer") + ":",
        qsTranslate("TamvorinUi::ProjectManagement", "Add rooms and measurement points to the location"),
        qsTranslate("TamvorinUi::ProjectManagement", "3. Create an order for the selected customer") + ":",
        qsTranslate("TamvorinUi::ProjectManagement",
                    "Select measurement points (all points can be selected using the 'Checkbox' button"),
        qsTranslate("TamvorinUi::ProjectManagement", "Save the selection of measurement points using the 'Save' button"),
        qsTranslate("TamvorinUi::ProjectManagement", "Create the order") + ":",
        qsTranslate("TamvorinUi::ProjectManagement", "4. Start a Pyrovane R2/R2x measurement applet"),
        qsTranslate("TamvorinUi::ProjectManagement", "5. Perform measurements") + ":",
        qsTranslate("TamvorinUi::ProjectManagement", "Select the customer in the pop-up"),
        qsTranslate("TamvorinUi::ProjectManagement", "Click on 'Orders' and select the order just created"),
        qsTranslate("TamvorinUi::ProjectManagement", "Select a measurement point and perform the measurement"),
        qsTranslate("TamvorinUi::ProjectManagement", "6. Save and finalize the measurement") + ":",
        qsTranslate("TamvorinUi::ProjectManagement", "Select the test result, add a comment or photo"),
        qsTranslate("TamvorinUi::ProjectManagement", "Add the measurement to the project using 'Add'"),
        qsTranslate("TamvorinUi::ProjectManagement", "Save the measurement using 'Save'"),
        qsTranslate("TamvorinUi::ProjectManagement",
                    "Use 'Next' to proceed to the next measurement at the next measurement point"),
        qsTranslate("TamvorinUi::ProjectManagement",
                    "Finalize the order using 'Sign & Share' and share the measurements in a complete PDF measurement report")
    ]

    readonly property var featureLines: [
        qsTranslate("TamvorinUi::ProjectManagement", "Add and edit customers, locations, rooms and measurement points"),
        qsTranslate("TamvorinUi::ProjectManagement",
                    "Generate orders and then assign locations, rooms and the corresponding measuring points to an order"),
        qsTranslate("TamvorinUi::ProjectManagement", "Start the desired measurement applet"),
        qsTranslate("TamvorinUi::ProjectManagement",
                    "Select the measurement point for the measurement in the upcoming popup after applet start")
    ]


    // One of the forms is in edit mode: what was typed is not stored yet.
    readonly property bool editingEntry: customerFormPage.editing || orderFormPage.editing || locationFormPage.editing
                                         || roomFormPage.editing || pointFormPage.editing || measurementDetailsPage.editing
    readonly property alias customerFormPage: customerFormPage
    readonly property alias orderFormPage: orderFormPage
    readonly property alias locationFormPage: locationFormPage
    readonly property alias roomFormPage: roomFormPage
    readonly property alias pointFormPage: pointFormPage
    readonly property alias measurementDetailsPage: measurementDetailsPage
    readonly property alias measurementPage: measurementPage

    readonly property var _projects: typeof projectInterface !== "undefined" ? projectInterface : null
    readonly property var _customers: typeof customerInterface !== "undefined" ? customerInterface : null
    readonly property var _currentOrder: _projects ? _projects.currentOrder : null
    readonly property var _currentCustomer: _projects ? _projects.currentCustomer : null

    // The only way the page and its forms change pages.
    function setStackPage(index) {
        console.log("switch to stack: " + index)
        lastStackPage = currentStackPage
        if (appletItem && typeof appletItem.setCurrentStackSelectionPageIndex === "function")
            appletItem.setCurrentStackSelectionPageIndex(index)
        if (orderSelectionEnabled && index !== ProjectManagementPage.StackPage.Room)
            orderSelectionEnabled = false
    }

    function _setBackTarget(index) {
        if (appletItem)
            appletItem.stackStepBackIndex = index
    }

    // Work later: through the host's or the window's delayed tasks, else a
    // timer of our own.
    function callLater(interval, callback) {
        const task = function() {
            if (root)
                callback()
        }
        if (appletItem && typeof appletItem.callDelayedTask === "function") {
            appletItem.callDelayedTask(interval, task)
            return
        }
        const window = root.Window.window
        if (window && typeof window.callDelayedTask === "function") {
            window.callDelayedTask(interval, task)
            return
        }
        timerComponent.createObject(root, { interval: Math.max(1, interval), task: task })
    }

    // Opens a dialog over the window (destroyed once closed).
    function openDialog(component, properties) {
        const window = root.Window.window
        if (window && typeof window.openDialogFromComponent === "function")
            return window.openDialogFromComponent(component, properties)
        const dialog = component.createObject(root, properties ? properties : {})
        if (!dialog)
            return null
        dialog.closed.connect(function() { dialog.destroy() })
        dialog.open()
        return dialog
    }

    function _appletColumns() {
        const window = root.Window.window
        if (window && window.appletColumns !== undefined)
            return window.appletColumns
        return root.width < GlobalVars.maxPhoneWidth ? 1 : 2
    }

    function showFeatureDescription() {
        if (featureDialog)
            return
        featureDialog = openDialog(featureDialogComponent)
        if (featureDialog)
            featureDialog.closed.connect(function() { root.featureDialog = null })
    }

    // Reaction to a new page: the list's content kind, the order navigation
    // and where the back button leads.
    function _applyPageChange() {
        const page = currentStackPage
        const fromSelection = lastStackPage === ProjectManagementPage.StackPage.Selection
        const customerKey = _currentCustomer ? _currentCustomer.customerKey : 0
        switch (page) {
        case ProjectManagementPage.StackPage.Selection:
            purpose = "customer"
            _setBackTarget(ProjectManagementPage.StackPage.Selection)
            return
        case ProjectManagementPage.StackPage.Customer:
            purpose = "customer"
            orderNavigationMode = false
            _setBackTarget(ProjectManagementPage.StackPage.Selection)
            break
        case ProjectManagementPage.StackPage.Order:
            purpose = "order"
            // Entered from anywhere but the customer form, the applet lists
            // all orders of all customers: the customer is deselected first.
            if (appletMode && lastStackPage !== ProjectManagementPage.StackPage.EntryFormCustomer) {
                if (_customers)
                    _customers.onCustomerSelected(-1)
                if (_projects)
                    _projects.updateOrders()
            }
            if (fromSelection) {
                _setBackTarget(ProjectManagementPage.StackPage.Selection)
                return
            }
            if ((_currentCustomer ? _currentCustomer.customerKey : 0) > 0) {
                orderNavigationMode = true
                _setBackTarget(ProjectManagementPage.StackPage.EntryFormCustomer)
            } else {
                _setBackTarget(ProjectManagementPage.StackPage.Customer)
            }
            break
        case ProjectManagementPage.StackPage.Location:
            purpose = "location"
            if (fromSelection) {
                _setBackTarget(ProjectManagementPage.StackPage.Selection)
                return
            }
            _setBackTarget(orderNavigationMode ? ProjectManagementPage.StackPage.EntryFormOrder
                                               : ProjectManagementPage.StackPage.EntryFormCustomer)
            break
        case ProjectManagementPage.StackPage.Room:
            purpose = "room"
            if (fromSelection) {
                _setBackTarget(ProjectManagementPage.StackPage.Selection)
                return
            }
            _setBackTarget(orderNavigationMode ? ProjectManagementPage.StackPage.EntryFormOrder
                                               : ProjectManagementPage.StackPage.EntryFormLocation)
            break
        case ProjectManagementPage.StackPage.Point:
            purpose = "point"
            if (fromSelection) {
                _setBackTarget(ProjectManagementPage.StackPage.Selection)
                return
            }
            _setBackTarget(ProjectManagementPage.StackPage.EntryFormRoom)
            break
        case ProjectManagementPage.StackPage.Measurement:
            purpose = "measurement"
            if (fromSelection) {
                _setBackTarget(ProjectManagementPage.StackPage.Selection)
                return
            }
            _setBackTarget(orderNavigationMode ? ProjectManagementPage.StackPage.EntryFormOrder
                                               : ProjectManagementPage.StackPage.EntryFormRoom)
            break
        case ProjectManagementPage.StackPage.EntryFormCustomer:
            purpose = "customer"
            orderNavigationMode = false
            _setBackTarget(ProjectManagementPage.StackPage.Customer)
            break
        case ProjectManagementPage.StackPage.EntryFormOrder:
            if (lastStackPage === ProjectManagementPage.StackPage.EntryFormCustomer
                    && (!_currentOrder || _currentOrder.orderKey === 0))
                orderFormPage.newEntry = true
            purpose = "order"
            orderNavigationMode = true
            _setBackTarget(ProjectManagementPage.StackPage.Order)
            break
        case ProjectManagementPage.StackPage.EntryFormLocation:
            purpose = "location"
            _setBackTarget(ProjectManagementPage.StackPage.Location)
            break
        case ProjectManagementPage.StackPage.EntryFormRoom:
            purpose = "room"
            _setBackTarget(ProjectManagementPage.StackPage.Room)
            break
        case ProjectManagementPage.StackPage.EntryFormPoint:
            purpose = "point"
            _setBackTarget(ProjectManagementPage.StackPage.Point)
            break
        case ProjectManagementPage.StackPage.MeasurementDetailsForm:
            purpose = "measurement"
            _setBackTarget(ProjectManagementPage.StackPage.Measurement)
            break
        default:
            return
        }
        console.log("order key: " + (_currentOrder ? _currentOrder.orderKey : 0) + ", purpose: " + purpose
                    + ", back: " + (appletItem ? appletItem.stackStepBackIndex : -1)
                    + ", last page: " + lastStackPage)
    }

    function _info(text) {
        const window = root.Window.window
        if (window && typeof window.showInfo === "function")
            window.showInfo(text)
        else if (typeof showInfo === "function")
            showInfo(text)
        else
            console.log("info: " + text)
    }

    function _message(title, text) {
        const window = root.Window.window
        if (window && typeof window.showMessage === "function")
            window.showMessage(title, text)
        else if (typeof showMessage === "function")
            showMessage(title, text)
        else
            console.warn(title + ": " + text)
    }

    // "Export to PDF" is offered in the applet for a stored order with
    // measurements.
    function _evaluateExportBar() {
        const order = _currentOrder
        const measurements = _projects ? _projects.filteredMeasurements : null
        const count = measurements ? measurements.count : 0
        const shown = appletMode && !!order && order.orderKey > 0 && count > 0
        exportBarVisible = shown
        console.log(shown ? "export bar: order " + order.orderKey + ", " + count + " measurements"
                          : "export bar hidden")
    }

    function _exportFinished(success, message) {
        const text = message === undefined || message === null ? "" : String(message)
        if (!success) {
            // A failure without a text still says that it failed.
            _message(qsTranslate("TamvorinUi::ProjectManagement", "Error"),
                     text.length > 0 ? qsTranslate("TamvorinUi::ProjectManagement", "Export failed: ") + text
                                     : qsTranslate("TamvorinUi::ProjectManagement", "Export failed"))
        } else if (text.length > 0) {
            _message(qsTranslate("TamvorinUi::ProjectManagement", "Warning"), text)
        }
    }

    // The order of that key as a row of the orders list, -1 when none.
    function _orderRow(orderKey) {
        const orders = _projects ? _projects.orders : null
        if (!orders || orderKey <= 0)
            return -1
        for (let row = 0; row < orders.count; ++row) {
            const order = orders.get(row)
            if (order && order.orderKey === orderKey)
                return row
        }
        return -1
    }

    // A report of an order in progress finishes the order. The order is
    // found by its key: the list's current row may be gone by now.
    function _projectExportSucceeded() {
        _info(qsTranslate("TamvorinUi::ProjectManagement", "Export completed successfully"))
        const projects = _projects
        const order = _currentOrder
        if (projects && order && order.orderKey > 0 && order.result === "in progress") {
            const row = _orderRow(order.orderKey)
            if (row >= 0)
                projects.replaceOrder(row, [order.orderId, order.description, "processing finished", order.date])
            else
                console.warn("Could not find current order index to update status after export.")
        }
        if (appletMode && projects) {
            orderSelectionEnabled = false
            projects.onOrderSelected(-1)
            setStackPage(ProjectManagementPage.StackPage.Order)
        }
    }

    // Yes of the confirmation dialog, by purpose and page.
    function _confirmed(dialogPurpose, index) {
        const projects = _projects
        if (!projects)
            return
        const page = currentStackPage
        if (dialogPurpose === "delete") {
            switch (page) {
            case ProjectManagementPage.StackPage.Customer: {
                const view = projects.filteredCustomers
                const sourceRow = view.getSourceModelIndex(index)
                view.currentIndex = -1
                if (_customers)
                    _customers.onCustomerSelected(-1)
                projects.removeCustomerRecursive(sourceRow)
                break
            }
            case ProjectManagementPage.StackPage.Order: {
                const sourceRow = projects.filteredOrders.getSourceModelIndex(index)
                projects.filteredOrders.currentIndex = -1
                projects.onOrderSelected(-1)
                projects.removeOrdersRecursive(sourceRow)
                break
            }
            case ProjectManagementPage.StackPage.Location: {
                const sourceRow = projects.filteredLocations.getSourceModelIndex(index)
                projects.filteredLocations.currentIndex = -1
                projects.onLocationSelected(-1)
                projects.removeLocationRecursive(sourceRow)
                break
            }
            case ProjectManagementPage.StackPage.Room: {
                const sourceRow = projects.filteredRooms.getSourceModelIndex(index)
                projects.filteredRooms.currentIndex = -1
                projects.onRoomSelected(-1)
                projects.removeRoomRecursive(sourceRow)
                break
            }
            case ProjectManagementPage.StackPage.Point: {
                const sourceRow = projects.filteredInspections.getSourceModelIndex(index)
                projects.removeInspection(sourceRow)
                projects.filteredInspections.currentIndex = -1
                projects.onInspectionSelected(-1)
                break
            }
            }
        } else if (dialogPurpose === "storeRoom" && page === ProjectManagementPage.StackPage.Room) {
            projects.storeRoomsChecked()
            setStackPage(ProjectManagementPage.StackPage.EntryFormOrder)
        }
    }

    onCurrentStackPageChanged: {
        _applyPageChange()
        if (currentStackPage === ProjectManagementPage.StackPage.EntryFormOrder) {
            exportBarVisible = false
            Qt.callLater(root._evaluateExportBar)
        }
    }

    // The report export of the applet runs through the export service with
    // the host's applet controller; in the collection the host sets it up.
    Component.onCompleted: {
        if (!appletMode || !appletItem)
            return
        callLater(500, function() {
            ExportService.initialize(null, root.appletItem)
            if (root.appletItem.appletController) {
                ExportService.appletController = root.appletItem.appletController
                ExportService.projectManagementEnabled = true
            }
            console.log("ExportService initialized in ProjectManagementPage")
        })
    }

    Connections {
        target: ExportService
        function onExportStarted(formatName) {
            root._info(qsTranslate("TamvorinUi::ProjectManagement", "Exporting project data..."))
        }
        function onExportFinished(success, message) {
            root._exportFinished(success, message)
        }
        function onProjectExportSucceeded() {
            root._projectExportSucceeded()
        }
    }

    Connections {
        target: root._projects
        ignoreUnknownSignals: true
        enabled: root.currentStackPage === ProjectManagementPage.StackPage.EntryFormOrder
        function onFilteredMeasurementsChanged() {
            root._evaluateExportBar()
        }
        function onCurrentOrderChanged() {
            root._evaluateExportBar()
        }
    }

    // A reload into the same list changes only its rows.
    Connections {
        target: root._projects ? root._projects.filteredMeasurements : null
        ignoreUnknownSignals: true
        enabled: root.currentStackPage === ProjectManagementPage.StackPage.EntryFormOrder
        function onCountChanged() {
            root._evaluateExportBar()
        }
    }

    onVisibleChanged: {
        if (!visible || !appletMode || !_projects || !_projects.showFeatureDisclaimer)
            return
        callLater(1000, function() {
            if (root.visible && root.appletMode && root._projects && root._projects.showFeatureDisclaimer)
                root.showFeatureDescription()
        })
    }

    // Diagnostics only: a current order that does not belong to the current
    // customer is worth a line in the log.
    Connections {
        target: root._projects
        ignoreUnknownSignals: true
        function onCurrentOrderChanged() {
            const order = root._currentOrder
            console.log("current order: " + (order ? order.orderKey : 0) + ", customer "
                        + (order ? order.customerKey : 0))
        }
        function onCurrentCustomerChanged() {
            const order = root._currentOrder
            const customer = root._currentCustomer
            if (order && customer && order.orderKey > 0 && customer.customerKey > 0
                    && order.customerKey !== customer.customerKey)
                console.log("WARNING: Order and customer are not in sync! order customer " + order.customerKey
                            + ", current customer " + customer.customerKey)
        }
    }

    Component {
        id: timerComponent
        Timer {
            id: timer
            property var task
            running: true
            onTriggered: {
                const task = timer.task
                timer.destroy()
                task()
            }
        }
    }

    TvDialogFlickableText {
        id: mgmtMessageDialog
        objectName: "mgmtMessageDialog"

        property string dialogPurpose
        property int index: -1

        function showDialog(title, text, purpose, index) {
            mgmtMessageDialog.title = title
            mgmtMessageDialog.text = text
            mgmtMessageDialog.dialogPurpose = purpose
            mgmtMessageDialog.index = index
            open()
        }

        visible: false
        width: Math.min(implicitWidth, GlobalVars.maxPhoneWidth / 2)
        standardButtons: yesNoButtons
        onAccepted: root._confirmed(dialogPurpose, index)
    }

    // The thirteen stack pages in the order of StackPage; the host shows them.
    property list<Item> projectManagementPages: [
        // The selection page: the entry to the lists.
        TvAppletPage {
            id: selectionPage
            objectName: "projectSelectionPage"
            title: qsTranslate("TamvorinUi::ProjectManagement", "Selection")
            iconSource: TvIcons.source("form-select")

            TvSectionClean {
                title: qsTranslate("TamvorinUi::ProjectManagement", "Selection")

                footer: Item {
                    implicitHeight: helpButton.implicitHeight + 2 * GlobalVars.appMediumSpacing
                    TvElevatedButton {
                        id: helpButton
                        objectName: "projectHelpButton"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTranslate("TamvorinUi::ProjectManagement", "Help")
                        icon.source: TvIcons.source("help-circle")
                        onClicked: root.openDialog(root.projectWorkflowDialog)
                    }
                }

                Column {
                    width: parent ? parent.width : 0
                    spacing: GlobalVars.appSmallSpacing

                    Repeater {
                        model: [
                            { text: qsTranslate("TamvorinUi::ProjectManagement", "Customers"), icon: "account-box",
                              purpose: "customer", page: ProjectManagementPage.StackPage.Customer, shown: true },
                            { text: qsTranslate("TamvorinUi::ProjectManagement", "Orders"), icon: "file-document",
                              purpose: "order", page: ProjectManagementPage.StackPage.Order, shown: true },
                            { text: qsTranslate("TamvorinUi::ProjectManagement", "Locations"), icon: "office-building-marker",
                              purpose: "location", page: ProjectManagementPage.StackPage.Location, shown: false },
                            { text: qsTranslate("TamvorinUi::ProjectManagement", "Rooms"), icon: "home-map-marker",
                              purpose: "room", page: ProjectManagementPage.StackPage.Room, shown: false },
                            { text: qsTranslate("TamvorinUi::ProjectManagement", "Measuring points"), icon: "marker-check",
                              purpose: "point", page: ProjectManagementPage.StackPage.Point, shown: false },
                            { text: qsTranslate("TamvorinUi::ProjectManagement", "Measurements"), icon: "chart-line",
                              purpose: "measurement", page: ProjectManagementPage.StackPage.Measurement, shown: false }
                        ]

                        TvItemDelegate {
                            required property var modelData
                            objectName: "projectSelectionEntry_" + modelData.purpose
                            width: parent ? parent.width : 0
                            visible: modelData.shown
                            height: visible ? implicitHeight : 0
                            text: modelData.text
                            icon.source: TvIcons.source(modelData.icon)
                            roundColor: GlobalVars.colorAltMediumLow
                            drawSeparator: true
                            textFont: TvStyle.textTheme.subtitle1
                            onClicked: {
                                root.purpose = modelData.purpose
                                root.setStackPage(modelData.page)
                            }
                        }
                    }
                }
            }
        },

        CustomerListPage {
            id: customerPage
            parentItem: root
            stackIndex: ProjectManagementPage.StackPage.Customer
        },
        OrderListPage {
            id: orderPage
            parentItem: root
            stackIndex: ProjectManagementPage.StackPage.Order
        },
        LocationListPage {
            id: locationPage
            parentItem: root
            stackIndex: ProjectManagementPage.StackPage.Location
        },
        RoomListPage {
            id: roomPage
            parentItem: root
            stackIndex: ProjectManagementPage.StackPage.Room
        },
        PointListPage {
            id: pointPage
            parentItem: root
            stackIndex: ProjectManagementPage.StackPage.Point
        },
        MeasurementListPage {
            id: measurementPage
            parentItem: root
            stackIndex: ProjectManagementPage.StackPage.Measurement
        },
        ProjectFormPage {
            id: customerFormPage
            objectName: "projectCustomerFormPage"
            parentItem: root
            stackIndex: ProjectManagementPage.StackPage.EntryFormCustomer
            title: qsTranslate("TamvorinUi::ProjectManagement", "Edit customer")
            iconSource: newEntry ? TvIcons.source("database-plus") : TvIcons.source("database-edit")
            formComponent: Component { CustomerEntryForm { } }
        },
        ProjectFormPage {
            id: orderFormPage
            objectName: "projectOrderFormPage"
            parentItem: root
            stackIndex: ProjectManagementPage.StackPage.EntryFormOrder
            title: qsTranslate("TamvorinUi::ProjectManagement", "Edit order")
            iconSource: newEntry ? TvIcons.source("database-plus") : TvIcons.source("database-edit")
            fillWhileEditing: false
            formComponent: Component { OrderEntryForm { } }
            // The stored measurements of the order's measuring points, for
            // the form's count and the report.
            onFormReady: Qt.callLater(function() {
                console.log("Updating measurements for current order...")
                if (root._projects)
                    root._projects.updateMeasurements()
            })

            footer: Pane {
                objectName: "orderReportBar"
                visible: root.exportBarVisible
                Material.elevation: GlobalVars.elevation2
                padding: GlobalVars.appMediumSpacing
                rightPadding: 2 * GlobalVars.appLargeSpacing

                TvSectionToolBar {
                    width: parent ? parent.width : 0
                    toolbarAlignment: Qt.AlignRight
                    useInFooter: true

                    Item {
                        implicitWidth: exportButton.implicitWidth
                        implicitHeight: exportButton.implicitHeight

                        BusyIndicator {
                            objectName: "exportBusyIndicator"
                            anchors.right: exportButton.left
                            anchors.verticalCenter: exportButton.verticalCenter
                            height: exportButton.height * 0.8
                            width: height
                            running: ExportService.exportInProgress
                            visible: running
                        }
                        TvElevatedButton {
                            id: exportButton
                            objectName: "exportPdfButton"
                            width: parent.width
                            highlighted: true
                            text: qsTranslate("TamvorinUi::ProjectManagement", "Export to PDF")
                            enabled: !ExportService.exportInProgress
                            onClicked: ExportService.exportProjectData("PDF", root.appletItem)
                        }
                    }
                }
            }
        },
        ProjectFormPage {
            id: locationFormPage
            objectName: "projectLocationFormPage"
            parentItem: root
            stackIndex: ProjectManagementPage.StackPage.EntryFormLocation
            title: qsTranslate("TamvorinUi::ProjectManagement", "Edit location")
            iconSource: newEntry ? TvIcons.source("database-plus") : TvIcons.source("database-edit")
            formComponent: Component { LocationEntryForm { } }
        },
        ProjectFormPage {
            id: roomFormPage
            objectName: "projectRoomFormPage"
            parentItem: root
            stackIndex: ProjectManagementPage.StackPage.EntryFormRoom
            title: qsTranslate("TamvorinUi::ProjectManagement", "Edit room")
            iconSource: newEntry ? TvIcons.source("database-plus") : TvIcons.source("database-edit")
            formComponent: Component { RoomEntryForm { } }
        },
        ProjectFormPage {
            id: pointFormPage
            objectName: "projectPointFormPage"
            parentItem: root
            stackIndex: ProjectManagementPage.StackPage.EntryFormPoint
            title: qsTranslate("TamvorinUi::ProjectManagement", "Edit measuring point")
            iconSource: newEntry ? TvIcons.source("database-plus") : TvIcons.source("database-edit")
            formComponent: Component { MeasPointEntryForm { } }
        },
        ProjectFormPage {
            id: measurementDetailsPage
            objectName: "projectMeasurementDetailsPage"
            parentItem: root
            stackIndex: ProjectManagementPage.StackPage.MeasurementDetailsForm
            title: qsTranslate("TamvorinUi::ProjectManagement", "Measurement details")
            iconSource: TvIcons.source("chart-box")
            fillWhileEditing: false
            formComponent: Component { MeasurementDetailsForm { } }
            // Keeps the current measurement and loads its stored values
            // into the data view the form shows.
            onFormReady: {
                if (typeof measurementInterface !== "undefined" && measurementInterface)
                    measurementInterface.selectMeasurement(-1, false)
            }
        }
    ]
}
