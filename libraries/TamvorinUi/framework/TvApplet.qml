import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import TamvorinUi

// One applet: its pages, shown one at a time with a tab bar in the footer
// (tab mode) or as a sequence in a stack view with arrows (stack mode), the
// accept and reject buttons after a measurement, and the warning about an
// incompatible instrument. Everything inside reaches the applet's controller
// as appletController and the page functions by their plain names.
Page {
    id: applet

    property string appletIconSource: TvIcons.source("apps")
    // The applet's controller (an AppletControllerBase or a subclass); applets
    // bind it to their loader's.
    property var appletController: null

    property list<Item> pages
    property list<Item> stackSelectionPages
    property bool useStackSelection: false
    property int currentAppletPageIndex: 0
    property int currentStackSelectionPageIndex: 0
    property bool useStackStepBackToIndex: false
    property int stackStepBackIndex: 0

    // Menus of the application tool bar while the applet is shown.
    property var shareMenu: null
    property var contextMenu: null
    property bool toolButtonCollectionsEnabled: !!contextMenu
    property bool projectManagementEnabled: false
    property bool selectNextProjectItem: false

    // Ask the user before the application leaves the applet.
    property bool confirmAppletChange: false
    // True while that question is open; applets hold back their own dialogs.
    property bool isAppletChanging: false
    property bool defaultIsCompatibleHandling: true
    property bool defaultVisibleHandling: true
    // Opened again by the application after a refused applet change. The
    // dialog is made the first time it must show and then kept; until then a
    // closed stand-in answers for it and makes it when asked to open.
    property var incompatibleDeviceDialog: incompatibleDialogOnDemand.dialog
    property var sharePage: null

    property var appletSwipeView: null
    property var appletStackView: null
    property alias mainContent: mainContent
    property alias stackBackButton: backButton
    property alias appletFABsVisible: fabRow.visible
    property alias appletFABsEnabled: fabRow.enabled
    property alias rejectActionButton: rejectButton
    property alias acceptActionButton: acceptButton
    readonly property int tabBarHeight: tabBar.height

    // The tab bar, for the application and tests.
    readonly property alias appletTabBar: tabBar

    signal rejectActionButtonClicked()
    signal acceptActionButtonClicked()

    // Shows page currentIndex of pages after timeout milliseconds.
    function setCurrentAppletPageIndex(currentIndex, timeout = 50) {
        _later(timeout, function() {
            const previous = applet.currentAppletPageIndex
            tabBar.currentIndex = currentIndex
            if (currentIndex === 0 && previous > 0)
                tabBar.positionViewAtBeginning()
            else
                tabBar.ensureVisible(currentIndex)
            if (applet.appletSwipeView)
                applet.appletSwipeView.currentIndex = currentIndex
            applet.currentAppletPageIndex = currentIndex
        })
    }

    // Shows page currentIndex of stackSelectionPages in stack mode, sliding
    // forward or back by its position.
    function setCurrentStackSelectionPageIndex(currentIndex) {
        if (!useStackSelection || !appletStackView)
            return
        const page = stackSelectionPages[currentIndex]
        if (!page)
            return
        if (useStackStepBackToIndex) {
            _later(50, function() { applet._showStackPage(page, StackView.ReplaceTransition) })
            _later(250, function() { applet.currentStackSelectionPageIndex = currentIndex })
            return
        }
        const operation = currentIndex > currentStackSelectionPageIndex ? StackView.PushTransition
                        : currentIndex < currentStackSelectionPageIndex ? StackView.PopTransition
                        : StackView.ReplaceTransition
        _showStackPage(page, operation)
        currentStackSelectionPageIndex = currentIndex
    }

    function _showStackPage(page, operation) {
        const view = appletStackView
        if (!view || view.currentItem === page)
            return
        if (view.depth === 0)
            view.push(page, {}, StackView.Immediate)
        else
            view.replace(page, {}, operation)
    }

    // The application window: its snack bar, messages and delayed tasks. Null
    // where the applet is shown alone (tests set a stand-in).
    property var application: ApplicationWindow.window

    // A short note in the window's snack bar.
    function _info(text) {
        if (application && typeof application.showInfo === "function")
            application.showInfo(text)
        else if (typeof showInfo === "function")
            showInfo(text)
    }

    // A message dialog of the window; without a window, the log.
    function _message(title, text) {
        if (application && typeof application.showMessage === "function")
            application.showMessage(title, text)
        else
            console.info(title + ": " + text)
    }

    // Delayed work goes through the window's task runner; without a window
    // (an applet shown alone) through a timer of its own.
    function _later(interval, callback) {
        // A task that comes after this item was destroyed does nothing.
        const task = function() {
            if (applet)
                callback()
        }
        if (application && typeof application.callDelayedTask === "function")
            application.callDelayedTask(interval, task)
        else if (typeof callDelayedTask === "function")
            callDelayedTask(interval, task)
        else
            _timerComponent.createObject(applet, { interval: interval, task: task })
    }

    readonly property bool _desktop: GlobalVars.isDesktopMode
    readonly property bool _hasStackPages: stackSelectionPages.length > 0
    readonly property bool footerShown: _hasStackPages || pages.length > 1
                                        || (pages.length === 1 && !!pages[0].title && pages[0].title.length > 0)

    padding: 0
    width: parent ? parent.width : 0
    implicitWidth: GlobalVars.minApplicationWidth
    // Not visible until the application shows it, so that showing it is a
    // change the controller hears of.
    visible: false

    onVisibleChanged: {
        if (appletController)
            appletController.isVisible = visible
    }

    Component.onCompleted: {
        if (appletController && typeof appletController.setApplicationController === "function"
                && typeof ApplicationController !== "undefined")
            appletController.setApplicationController(ApplicationController)
        if (useStackSelection)
            _switchContent()
    }

    onUseStackSelectionChanged: _switchContent()

    // The content of the other mode is loaded 100 ms after the current one is
    // unloaded.
    function _switchContent() {
        mainContent.sourceComponent = undefined
        _later(100, function() {
            if (applet.useStackSelection) {
                applet.appletSwipeView = null
                mainContent.sourceComponent = stackComponent
            } else {
                applet.appletStackView = null
                mainContent.sourceComponent = swipeComponent
            }
        })
    }

    Loader {
        id: mainContent
        objectName: "appletMainContent"
        anchors.fill: parent
        sourceComponent: swipeComponent

        onLoaded: {
            item.anchors.fill = mainContent
            if (sourceComponent === stackComponent) {
                applet.appletStackView = item
                for (let i = 0; i < applet.stackSelectionPages.length; ++i)
                    applet.stackSelectionPages[i].currentPageIndex = i
                if (applet.stackSelectionPages.length > 0)
                    applet.setCurrentStackSelectionPageIndex(applet.currentStackSelectionPageIndex)
            } else {
                applet.appletSwipeView = item
                for (let j = 0; j < applet.pages.length; ++j) {
                    const page = applet.pages[j]
                    if (page.currentPageIndex !== undefined && page.currentPageIndex !== 0)
                        page.currentPageIndex = j
                }
                if (applet.pages.length > 0)
                    applet.setCurrentAppletPageIndex(0)
            }
        }
    }

    Component {
        id: swipeComponent
        SwipeView {
            objectName: "appletSwipeView"
            interactive: false
            clip: true
            Component.onCompleted: {
                // The view's list keeps an empty highlight item the size of a
                // page, which followed every change of the page width (the
                // window, the drawer) at 400 px/s: seconds of window frames
                // that showed nothing new. It takes the new width at once.
                // Page changes still slide.
                contentItem.highlightResizeDuration = 0
                for (let i = 0; i < applet.pages.length; ++i)
                    addItem(applet.pages[i])
            }
            // The pages belong to the applet: hand them back before this
            // view goes, so that the next view can take them. From the last:
            // taking the first would move every later page and the current
            // index each time.
            Component.onDestruction: {
                while (count > 0)
                    takeItem(count - 1)
            }
        }
    }

    Component {
        id: stackComponent
        StackView {
            objectName: "appletStackView"
            clip: true
        }
    }

    Component {
        id: _timerComponent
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

    footer: ToolBar {
        id: footerBar
        objectName: "appletFooter"
        visible: applet.footerShown
        Material.background: TvStyle.primaryColor
        padding: 0

        // The style's shadow of level 4, drawn under the bar instead of a
        // layer of the bar and its shadow (same pixels, no image of its size).
        Material.elevation: 0
        background: Rectangle {
            implicitHeight: 48
            color: footerBar.Material.toolBarColor

            TvElevationEffect {
                z: -1
                anchors.fill: parent
                source: parent
                elevation: 4
                fullWidth: true
            }
        }

        readonly property bool stackMode: applet.useStackSelection
        readonly property int tabIndex: tabBar.currentIndex

        RowLayout {
            anchors.fill: parent
            spacing: 0

            ToolButton {
                id: backButton
                objectName: "appletBackButton"
                ToolTip.visible: (hovered || visualFocus) && ToolTip.text.length > 0 && Window.window !== null
                ToolTip.delay: 600
                ToolTip.text: qsTranslate("TamvorinUi::Application", "Previous page")
                icon.source: TvIcons.chevronLeft
                checkable: false
                Layout.rightMargin: GlobalVars.space4
                visible: footerBar.stackMode || applet.pages.length > 3
                enabled: footerBar.stackMode ? applet.currentStackSelectionPageIndex > 0
                                             : (footerBar.tabIndex >= 0 && applet._hasStackPages)
                                               || (footerBar.tabIndex > 0 && !applet._hasStackPages)
                onClicked: {
                    if (footerBar.stackMode) {
                        applet.setCurrentStackSelectionPageIndex(applet.useStackStepBackToIndex
                                                                 ? applet.stackStepBackIndex
                                                                 : applet.currentStackSelectionPageIndex - 1)
                    } else if (footerBar.tabIndex === 0 && applet._hasStackPages) {
                        applet.useStackSelection = true
                    } else if (footerBar.tabIndex > 0) {
                        applet.setCurrentAppletPageIndex(footerBar.tabIndex - 1)
                    }
                }
            }

            // The stack display exists only in stack mode.
            Loader {
                objectName: "appletStackSelectionDisplay"
                active: footerBar.stackMode
                visible: active
                Layout.fillWidth: true
                Layout.preferredHeight: footerBar.implicitHeight
                sourceComponent: AppletStackSelectionDisplay {
                    stackSelectionPages: applet.stackSelectionPages
                    currentStackSelectionPageIndex: applet.currentStackSelectionPageIndex
                    appletController: applet.appletController
                }
            }

            AppletTabBar {
                id: tabBar
                objectName: "appletTabBar"
                visible: !footerBar.stackMode
                Layout.fillWidth: true
                Layout.preferredHeight: TvStyle.toolBarHeight
                pages: applet.pages
                appletController: applet.appletController
                onCurrentIndexChanged: {
                    if (currentIndex >= 0)
                        applet.currentAppletPageIndex = currentIndex
                }
                onTabClicked: index => applet.setCurrentAppletPageIndex(index)
            }

            ToolButton {
                id: forwardButton
                objectName: "appletForwardButton"
                ToolTip.visible: (hovered || visualFocus) && ToolTip.text.length > 0 && Window.window !== null
                ToolTip.delay: 600
                ToolTip.text: qsTranslate("TamvorinUi::Application", "Next page")
                icon.source: TvIcons.chevronRight
                checkable: false
                Layout.leftMargin: GlobalVars.space4
                visible: !footerBar.stackMode && applet.pages.length > 3
                enabled: footerBar.tabIndex < applet.pages.length - 1
                onClicked: applet.setCurrentAppletPageIndex(footerBar.tabIndex + 1)
            }
        }
    }

    // Accept and reject after a measurement, on every stack page but the last.
    Row {
        id: fabRow
        objectName: "appletActionButtons"
        z: 100
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: GlobalVars.space3
        spacing: GlobalVars.appMediumSpacing
        visible: applet.useStackSelection && applet.footerShown && !!applet.appletController
                 && applet.appletController.workflowState === TvEnums.workflowPostMeasurement
                 && applet.currentStackSelectionPageIndex < applet.stackSelectionPages.length - 1

        TvFloatingActionButton {
            id: rejectButton
            objectName: "rejectActionButton"
            toolTipText: qsTranslate("TamvorinUi::ButtonTips", "Discard")
            mini: true
            highlighted: true
            customHighlightColor: "#b3b3b3"
            customForegroundColor: "white"
            icon.source: TvIcons.close
            onClicked: applet.rejectActionButtonClicked()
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
            onClicked: applet.acceptActionButtonClicked()
        }
    }

    Connections {
        target: applet.appletController
        ignoreUnknownSignals: true

        function onIsConnectedChanged() {
            const controller = applet.appletController
            if (applet.visible && controller.isConnected && typeof overlapMode !== "undefined" && overlapMode
                    && typeof connectionDrawer !== "undefined" && connectionDrawer)
                connectionDrawer.close()
        }

        // Another edition leaves an applet whose instrument does not suit it;
        // this one keeps it and shows the incompatible-device dialog.
        function onIsCompatibleChanged() {
            if (!applet.defaultIsCompatibleHandling || !Qt.application.displayName.includes("Tamvorin pulse"))
                return
            applet._later(1000, function() {
                const controller = applet.appletController
                if (!controller || controller.isCompatible || !controller.isConnected)
                    return
                if (applet._desktop && typeof activateDeviceSelectionPage === "function")
                    activateDeviceSelectionPage()
                else if (!applet._desktop && typeof activateStartPage === "function")
                    activateStartPage()
            })
        }

        function onIsVisibleChanged() {
            if (!applet.appletController.isVisible || !applet.defaultVisibleHandling)
                return
            if (applet.useStackSelection)
                applet.setCurrentStackSelectionPageIndex(0)
            else
                applet.setCurrentAppletPageIndex(0)
        }
    }

    // Shown while the applet is shown and its instrument does not suit it.
    readonly property bool _incompatibleDialogNeeded: visible && !enabled
    on_IncompatibleDialogNeededChanged: {
        if (_incompatibleDialogNeeded)
            incompatibleDialogOnDemand.make()
    }

    TvDialogOnDemand {
        id: incompatibleDialogOnDemand

        // Inside the dialog its own property `applet` hides this file's id.
        readonly property Item owner: applet

        component: TvIncompatibleDeviceDialog {
            parent: incompatibleDialogOnDemand.owner
            applet: incompatibleDialogOnDemand.owner
            visible: incompatibleDialogOnDemand.owner.visible && !incompatibleDialogOnDemand.owner.enabled
        }
    }
}
