import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.impl
import TamvorinUi
import TamvorinUi.Pages.Project
import TamvorinUi.Pages.Share

// The project pages in the project-management collection dialog of a
// measurement applet: the applet's finished measurement is attached to the
// order's measuring point here, and the order's report is shared (with the
// customer's signature once the order is in progress). The embedded
// project-management page supplies the stack pages; this page shows one at a
// time with a back button, the page's title, "Autostart" and the accept and
// reject buttons. All project data comes from "projectInterface".
Page {
    id: root
    objectName: "projectManagementCollection"

    readonly property var appletStackView: stackLoader.item
    property alias stackBackButton: backButton
    property alias appletFABsVisible: fabRow.visible
    property alias appletFABsEnabled: fabRow.enabled
    property alias rejectActionButton: rejectButton
    property alias acceptActionButton: acceptButton
    readonly property var projectManagement: projectManagementPage
    property var sharePage
    property var appletController
    // The applet shown behind the dialog (its share page and stack mode).
    property var currentApplet: null
    readonly property var stackSelectionPages: projectManagementPage.projectManagementPages
    property int stackStepBackIndex: 0
    property int currentStackSelectionPageIndex: 0
    property bool storeProjectManagement: false
    property bool measurementStored: false
    property string pendingSignatureOrderId: ""
    property string lastSignatureFileName: ""

    // The states of an order, written untranslated into its result.
    readonly property string orderPending: "processing pending"
    readonly property string orderInProgress: "in progress"
    readonly property string orderFinished: "processing finished"
    readonly property var _orderStateWords: [QT_TRANSLATE_NOOP("TamvorinUi::ProjectManagement", "processing pending"),
                                             QT_TRANSLATE_NOOP("TamvorinUi::ProjectManagement", "in progress"),
                                             QT_TRANSLATE_NOOP("TamvorinUi::ProjectManagement", "processing finished")]

    readonly property var _projects: typeof projectInterface !== "undefined" ? projectInterface : null
    readonly property var _currentOrder: _projects ? _projects.currentOrder : null
    readonly property var _currentCustomer: _projects ? _projects.currentCustomer : null
    readonly property var _currentPage: stackSelectionPages[currentStackSelectionPageIndex] !== undefined
                                        ? stackSelectionPages[currentStackSelectionPageIndex] : null

    signal inspectionSelected()
    signal rejectActionButtonClicked()
    signal acceptActionButtonClicked()

    function _orderValues(order, state) {
        return [order.orderId, order.description, state, order.date]
    }

    // Saves the order with a new state in its row of the order list.
    function _saveOrderState(state) {
        const projects = _projects
        const order = _currentOrder
        if (!projects || !order)
            return
        const view = projects.filteredOrders
        if (!view)
            return
        let shown = view.currentIndex
        // An order chosen elsewhere than in the list: its row by its key.
        for (let i = 0; shown < 0 && i < view.count; ++i) {
            const listed = view.objectAt(i)
            if (listed && listed.orderKey === order.orderKey)
                shown = i
        }
        if (shown >= 0)
            projects.replaceOrder(view.getSourceModelIndex(shown), _orderValues(order, state))
    }

    // Stores the applet's measurement at the chosen measuring point of the
    // order; the first one puts a pending order in progress.
    function saveCurrentProjectMeasurement() {
        if (_currentOrder && _currentOrder.result === orderPending)
            _saveOrderState(orderInProgress)
        if (sharePage)
            sharePage.measurementInput.saveCurrentMeasurement(true)
        if (typeof showInfo === "function")
            showInfo(qsTranslate("TamvorinUi::ProjectManagement", "Measurement added to order!"))
        measurementStored = true
        _later(0, function() {
            if (root._projects)
                root._projects.updateMeasurements()
        })
        _later(100, function() { root.setCurrentStackSelectionPageIndex(ProjectManagementPage.StackPage.Measurement) })
    }

    // Shares the order's report: an order in progress is finished with the
    // customer's signature through the share page; any other is exported as
    // PDF at once.
    function shareProjectManagement() {
        if (sharePage && ExportService.sharePage !== sharePage)
            ExportService.sharePage = sharePage
        const order = _currentOrder
        if (order && order.result === orderInProgress) {
            if (!sharePage) {
                if (typeof showMessage === "function")
                    showMessage(qsTranslate("TamvorinUi::ProjectManagement", "Error"),
                                qsTranslate("TamvorinUi::ProjectManagement", "Signature required but SharePage is not available"))
                return
            }
            sharePage.customerSignatureFileName = ""
            pendingSignatureOrderId = order.orderId
            sharePage.measurementInput.customerSignatureRequested = true
            _saveOrderState(orderFinished)
            sharePage.onShareMeasurement(true)
            return
        }
        ExportService.exportProjectData("PDF", currentApplet)
    }

    function setCurrentStackSelectionPageIndex(index) {
        _later(100, function() {
            const view = root.appletStackView
            const page = root.stackSelectionPages[index]
            if (!view || !page || view.currentItem === page)
                return
            if (view.depth === 0)
                view.push(page, {}, StackView.Immediate)
            else
                view.replace(page, {}, StackView.ReplaceTransition)
        })
        _later(350, function() { root.currentStackSelectionPageIndex = index })
    }

    // Where the page opens and where back leads, from the current customer
    // and order and whether a measurement is to be stored.
    function _prepare() {
        if (!visible)
            return
        const page = projectManagementPage
        const orderKey = _currentOrder ? _currentOrder.orderKey : 0
        const customerKey = _currentCustomer ? _currentCustomer.customerKey : 0
        page.orderNavigationMode = orderKey > 0
        page.orderSelectionEnabled = orderKey > 0 && !storeProjectManagement
        const orderNavigation = page.orderNavigationMode
        if (customerKey === 0)
            currentStackSelectionPageIndex = ProjectManagementPage.StackPage.Customer
        else if (orderNavigation && !storeProjectManagement)
            currentStackSelectionPageIndex = ProjectManagementPage.StackPage.Room
        else if (orderNavigation)
            currentStackSelectionPageIndex = ProjectManagementPage.StackPage.MeasurementDetailsForm
        else
            currentStackSelectionPageIndex = ProjectManagementPage.StackPage.Order
        let back
        if (page.appletMode)
            back = 0
        else if (orderNavigation && !storeProjectManagement)
            back = ProjectManagementPage.StackPage.EntryFormOrder
        else if (orderNavigation)
            back = ProjectManagementPage.StackPage.Measurement
        else
            back = ProjectManagementPage.StackPage.Customer
        stackStepBackIndex = back
        page.lastStackPage = back
        if (appletStackView)
            setCurrentStackSelectionPageIndex(currentStackSelectionPageIndex)
    }

    function callDelayedTask(interval, callback, args) {
        _later(interval, function() { callback(args) })
    }

    function _later(interval, callback) {
        const task = function() {
            if (root)
                callback()
        }
        const window = root.Window.window
        if (window && typeof window.callDelayedTask === "function")
            window.callDelayedTask(interval, task)
        else
            timerComponent.createObject(root, { interval: Math.max(1, interval), task: task })
    }

    padding: 0

    onVisibleChanged: Qt.callLater(_prepare)
    onStoreProjectManagementChanged: Qt.callLater(_prepare)
    Component.onCompleted: {
        _prepare()
        _later(500, function() {
            const applet = root.currentApplet
            if (!applet)
                return
            root.sharePage = applet.sharePage
            if (!ExportService.projectManagementEnabled || !ExportService.sharePage)
                ExportService.initialize(root.sharePage, applet)
            if (root.appletController) {
                ExportService.appletController = root.appletController
                ExportService.projectManagementEnabled = true
            }
        })
    }

    Component {
        id: timerComponent
        Timer {
            property var task
            running: true
            onTriggered: {
                task()
                destroy()
            }
        }
    }

    ProjectManagementPage {
        id: projectManagementPage
        appletItem: root
        appletMode: false
        visible: false
    }

    Connections {
        target: root._projects
        ignoreUnknownSignals: true
        function onCurrentInspectionChanged() {
            const inspection = root._projects.currentInspection
            const page = root.currentStackSelectionPageIndex
            if (!projectManagementPage.appletMode
                    && (page === ProjectManagementPage.StackPage.Room || page === ProjectManagementPage.StackPage.EntryFormPoint)
                    && inspection && inspection.inspectionKey > 0)
                root.inspectionSelected()
        }
    }

    Loader {
        id: stackLoader
        objectName: "projectCollectionStackLoader"
        anchors.fill: parent
        active: root.visible
        sourceComponent: StackView {
            objectName: "projectCollectionStackView"
        }
        onLoaded: {
            const pages = root.stackSelectionPages
            for (let i = 0; i < pages.length; ++i)
                pages[i].currentPageIndex = i
            if (root.currentStackSelectionPageIndex === ProjectManagementPage.StackPage.Room) {
                projectManagementPage.lastStackPage = ProjectManagementPage.StackPage.EntryFormOrder
                Qt.callLater(function() {
                    if (root._projects)
                        root._projects.updateMeasurements()
                })
            }
            root.setCurrentStackSelectionPageIndex(root.currentStackSelectionPageIndex)
        }
    }

    // Accept and reject after a measurement, on every stack page but the last.
    Row {
        id: fabRow
        objectName: "collectionActionButtons"
        z: 100
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: GlobalVars.space3
        spacing: GlobalVars.appMediumSpacing
        visible: !!root.appletController && root.appletController.workflowState === TvEnums.workflowPostMeasurement
                 && root.currentStackSelectionPageIndex < root.stackSelectionPages.length - 1
                 && !!root.currentApplet && root.currentApplet.useStackSelection === true
                 && footerBar.visible

        TvFloatingActionButton {
            id: rejectButton
            objectName: "rejectActionButton"
            toolTipText: qsTranslate("TamvorinUi::ButtonTips", "Discard")
            mini: true
            highlighted: true
            customHighlightColor: "#b3b3b3"
            customForegroundColor: "white"
            icon.source: TvIcons.close
            onClicked: root.rejectActionButtonClicked()
        }
        TvFloatingActionButton {
            id: acceptButton
            objectName: "acceptActionButton"
            toolTipText: qsTranslate("TamvorinUi::ButtonTips", "Confirm")
            mini: true
            highlighted: true
            customHighlightColor: GlobalVars.colorSignalViolet
            customForegroundColor: "white"
            icon.source: TvIcons.check
            onClicked: root.acceptActionButtonClicked()
        }
    }

    footer: ToolBar {
        id: footerBar
        objectName: "projectCollectionFooter"
        visible: root.stackSelectionPages.length > 0
        Material.background: TvStyle.primaryColor
        padding: 0

        Row {
            anchors.fill: parent
            spacing: GlobalVars.space4

            ToolButton {
                id: backButton
                objectName: "projectCollectionBackButton"
                ToolTip.visible: (hovered || visualFocus) && ToolTip.text.length > 0 && Window.window !== null
                ToolTip.delay: 600
                ToolTip.text: qsTranslate("TamvorinUi::ButtonTips", "Back")
                anchors.verticalCenter: parent.verticalCenter
                icon.source: TvIcons.chevronLeft
                enabled: root.currentStackSelectionPageIndex > ProjectManagementPage.StackPage.Customer
                onClicked: root.setCurrentStackSelectionPageIndex(root.stackStepBackIndex)
            }
            Row {
                objectName: "projectCollectionTitle"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - backButton.width - autostartBox.width - 2 * parent.spacing
                spacing: GlobalVars.space6
                leftPadding: Math.max(0, (width - pageIcon.width - titleLabel.implicitWidth - spacing) / 2)

                IconImage {
                    id: pageIcon
                    anchors.verticalCenter: parent.verticalCenter
                    visible: source.toString().length > 0
                    width: visible ? GlobalVars.space24 : 0
                    height: width
                    sourceSize.width: width
                    sourceSize.height: height
                    color: TvStyle.primaryTextColor()
                    source: root._currentPage && root._currentPage.iconSource ? root._currentPage.iconSource : ""
                }
                TvLabel {
                    id: titleLabel
                    objectName: "projectCollectionTitleLabel"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, parent.width - pageIcon.width - parent.spacing)
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                    font: TvStyle.textTheme.subtitle2
                    color: TvStyle.primaryTextColor()
                    text: root._currentPage ? root._currentPage.title : ""
                }
            }
            TvCheckBox {
                id: autostartBox
                objectName: "autostartCheckBox"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTranslate("TamvorinUi::ProjectManagement", "Autostart")
                visible: root.currentStackSelectionPageIndex === ProjectManagementPage.StackPage.Selection
                         || root.currentStackSelectionPageIndex === ProjectManagementPage.StackPage.Customer
                width: visible ? implicitWidth : 0
                checked: !!root._projects && root._projects.pmAutoStart
                onClicked: {
                    if (root._projects)
                        root._projects.pmAutoStart = checked
                }
            }
        }
    }
}
