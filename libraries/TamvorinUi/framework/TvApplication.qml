import QtQuick
import QtQuick.Window
import QtQuick.Controls.Material
import TamvorinUi.Services
import TamvorinUi

// The main window of every edition: tool bar, applet drawer on the left,
// connection drawer on the right, the stack view with the shown applet,
// messages, dialogs, delayed tasks and the update-availability check.
// Everything inside the window is created in its context, so the whole user
// interface reaches these properties and functions by their plain names
// (showInfo, showMessage, callDelayedTask, appletColumns, currentApplet, the
// activate... functions of the navigation).
//
// An edition's root file declares one TvApplication, fills startApplets (the
// device selection, the connection page and the start page, in this order),
// measurementApplets and settingsApplets with TvAppletLoaders, and may
// replace the default tool bar, drawer contents and dialogs through the
// ...Component properties.
ApplicationWindow {
    id: application

    readonly property var _applicationController: typeof ApplicationController !== "undefined"
                                                  ? ApplicationController : null
    readonly property bool _homeAppletUsed: !!_applicationController && _applicationController.isHomeAppletUsed

    // Applet collections
    property list<Loader> startApplets
    property list<Loader> measurementApplets
    property list<Loader> settingsApplets
    // The device selection start applet is replaced by the connection applet.
    property bool skipDeviceSelectionStartApplet: false
    // Set only by the navigation.
    property Loader currentAppletLoader: null
    property var currentApplet: null

    // Working state of the navigation
    property string targetAppletType
    property int targetAppletIndex: -1
    property Loader targetAppletLoader: null

    // Drawers cover the applet instead of pushing it aside.
    readonly property bool overlapMode: GlobalVars.isPhoneMode ? width < GlobalVars.maxPhoneWidth
                                      : GlobalVars.isTabletMode ? width < GlobalVars.maxTabletWidth
                                      : width - (applicationDrawer.visible ? applicationDrawer.width : 0)
                                        - (connectionDrawer.visible ? connectionDrawer.width : 0)
                                        < GlobalVars.maxPhoneWidth
    // On the desktop the drawer opens at start only where it fits beside the
    // applet; on a narrower window it would cover the page the user came for.
    readonly property bool isApplicationDrawerOpenedOnStartup: GlobalVars.isDesktopMode
                                                               && width - applicationDrawer.width >= GlobalVars.maxPhoneWidth
    readonly property bool isConnectionHandlingOpenedOnStartup: {
        if (GlobalVars.isDesktopMode || _homeAppletUsed)
            return false
        const name = Qt.application.displayName
        return name.includes("Tamvorin link") || name === "Tamvorin pulse" || name === "Tamvorin proof"
    }
    property bool connectionDrawerEnabled: !(_homeAppletUsed || GlobalVars.isDesktopMode)
    readonly property int applicationColumns: width < GlobalVars.maxPhoneWidth ? 1 : 2
    readonly property int appletColumns: stackView.width < GlobalVars.maxPhoneWidth ? 1 : 2

    // Set by the dialogs while a modal one is shown.
    property bool isModalDialogVisible: false
    property bool showQuitApplicationDialog: false
    property bool startAutoAppletActive: false
    property bool storeProjectMeasurement: false
    property bool measurementStored: false
    property bool storeMeasurementCollection: false
    // Set once the user agreed to quit although a measurement would be lost.
    property bool quitConfirmed: false

    // Texts of the about pages
    property string description: _applicationController ? _applicationController.description : ""
    property string imprint: _applicationController ? _applicationController.imprint : ""
    property string copyright: _applicationController ? _applicationController.copyright : ""
    property string support: _applicationController ? _applicationController.support : ""
    property string supportMail: _applicationController ? _applicationController.supportMail : ""
    property string disclaimer: _applicationController ? _applicationController.disclaimer : ""
    property string privacyPolicy: _applicationController ? _applicationController.privacyPolicy : ""
    property string acknowledgments: _applicationController ? _applicationController.acknowledgements : ""

    // The update check and the toast are not in the first frame, and many
    // runs never use them: each is made the first time it is asked for
    // (through these properties, showInfo, the root view's start of the
    // check), from its document compiled after the first frame.
    readonly property alias updateAvailableCheck: updateCheckHolder.object
    readonly property var titleLabel: headerLoader.item ? headerLoader.item.titleLabel : null
    // Menus of the tool bar: those of the shown applet.
    property var shareMenu: null
    property var contextMenu: null
    property alias applicationDrawer: applicationDrawer
    property alias connectionDrawer: connectionDrawer
    readonly property var applicationDrawerContent: drawerContentLoader.item
    readonly property alias stackView: stackView
    readonly property alias toast: toastHolder.object
    readonly property alias busyIndicator: busyIndicator
    readonly property alias delayedTaskManager: delayedTaskManager
    // The project-management dialog while it exists (between
    // showProjectManagementDialog() and its closing).
    readonly property var projectManagementDialog: projectManagementLoader.item

    // Safe areas: the insets that keep content clear of a mobile system's
    // bars. The desktop has none.
    property int safeTop: 0
    property int safeBottom: 0
    property int safeLeft: 0
    property int safeRight: 0
    readonly property int screenOrientation: Screen.primaryOrientation
    readonly property int screenOrientationFull: Screen.orientation
    property int screenPaddingStatusbar: 0
    property int screenPaddingNavbar: 0
    property int screenPaddingTop: 0
    property int screenPaddingLeft: 0
    property int screenPaddingRight: 0
    property int screenPaddingBottom: 0

    // Replaceable parts: the edition's own tool bar, drawer contents and
    // dialogs take the place of the defaults.
    property Component toolBarComponent: Component { ApplicationToolBar { } }
    // The applet drawer's defaults are compiled like the dialogs below: after
    // the first frame, or at once when the drawer begins to open before that.
    property Component applicationDrawerContentComponent: _dialogComponent("items/application/ApplicationDrawerContent.qml")
    property Component applicationDrawerFooterComponent: _dialogComponent("items/application/ApplicationDrawerFooter.qml")
    property Component connectionDrawerContentComponent: null
    // Or the address of its file: then the content is compiled and made
    // when the drawer first opens, not with the window (the component wins
    // when both are given).
    property url connectionDrawerContentSource
    // The window's own dialogs, used until an edition gives its own: their
    // documents are compiled on the QML loader thread once the window has
    // shown its first frame (none of them is in it), and at once when one is
    // opened before that (openDialogFromComponent, showProjectManagementDialog;
    // who creates from one of these components directly makes it ready with
    // DeferredComponents.ready first). Each dialog is created when it is
    // opened and destroyed when it closes.
    function _dialogComponent(file) {
        return DeferredComponents.create(Qt.resolvedUrl(file), application)
    }
    property Component messageDialog: _dialogComponent("TvDialogFlickableText.qml")
    // Asks before the shown applet is left.
    property Component confirmAppletChangeDialogComponent: _dialogComponent("items/dialogs/ConfirmAppletChangeDialog.qml")
    // The disclaimer; accepting it is remembered by the application controller.
    property Component aboutDialogComponent: _dialogComponent("items/dialogs/AboutDialog.qml")
    property Component privacyDialogComponent: _dialogComponent("items/dialogs/PrivacyDialog.qml")
    // The access code of the extended mode.
    property Component extendedModeDialogComponent: _dialogComponent("items/dialogs/ExtendedModeDialog.qml")
    property Component confirmQuitDialogComponent: _dialogComponent("items/dialogs/ConfirmQuitDialog.qml")
    property Component permissionsChangedDialogComponent: _dialogComponent("items/dialogs/PermissionsChangedDialog.qml")
    // Closing the window while a measurement runs or is not stored.
    readonly property Component _confirmCloseDialogComponent: _dialogComponent("items/dialogs/ConfirmCloseDialog.qml")
    // The collections behind the tool bar's buttons and the share pages.
    // Their content (module TamvorinUi.Components.Collection, which builds
    // on this one) is set by the root views.
    property Component measurementDataCollectionComponent: null
    property Component projectManagementCollectionComponent: null
    // Or the addresses of their files: then the content is loaded the first
    // time its dialog opens, not with the window (the component wins when
    // both are given).
    property url measurementDataCollectionSource
    property url projectManagementCollectionSource
    // The given component, else the one of the file at `source` (none
    // without an address), compiled in `mode` (Component.PreferSynchronous
    // when not given).
    function _componentOrFile(component, source, mode) {
        if (component)
            return component
        const address = String(source)
        return address.length > 0 ? Qt.createComponent(address, mode === undefined ? Component.PreferSynchronous : mode)
                                  : null
    }
    // The window's own collection dialogs take that content and the
    // window's state (_collectionDialogState).
    property Component projectManagementDialogComponent: _projectManagementDialogDefault
    property Component measurementCollectionDialog: _measurementCollectionDialogDefault
    readonly property Component _projectManagementDialogDefault:
        _dialogComponent("items/dialogs/ProjectManagementCollectionDialog.qml")
    readonly property Component _measurementCollectionDialogDefault:
        _dialogComponent("items/dialogs/MeasurementCollectionDialog.qml")

    // The window's state for a dialog made from one of the window's own
    // collection dialog components, as functions of its properties (the
    // first values, then their bindings), without those given by the caller
    // (`given`); none for other components. The collection content is made
    // once for the dialog, and again only when the window's content changes.
    function _collectionDialogState(component, given) {
        let values = null
        if (component === _projectManagementDialogDefault) {
            values = {
                collectionComponent: _collectionContent(() => application.projectManagementCollectionComponent,
                                                        () => application.projectManagementCollectionSource),
                currentApplet: () => application.currentApplet,
                storeProjectMeasurement: () => application.storeProjectMeasurement
            }
        } else if (component === _measurementCollectionDialogDefault) {
            values = {
                collectionComponent: _collectionContent(() => application.measurementDataCollectionComponent,
                                                        () => application.measurementDataCollectionSource),
                currentApplet: () => application.currentApplet,
                storeMeasurementCollection: () => application.storeMeasurementCollection
            }
        }
        const state = {}
        for (const name in values) {
            if (!given || !(name in given))
                state[name] = values[name]
        }
        return state
    }
    function _collectionContent(component, source) {
        let made = null
        let madeFrom = null
        return function() {
            const from = [component(), String(source())]
            if (!madeFrom || from[0] !== madeFrom[0] || from[1] !== madeFrom[1]) {
                made = application._componentOrFile(from[0], from[1])
                madeFrom = from
            }
            return made
        }
    }
    function _firstValues(state) {
        const values = {}
        for (const name in state)
            values[name] = state[name]()
        return values
    }
    function _bindState(item, state) {
        for (const name in state)
            _bind(item, name, state[name])
    }

    signal disclaimerAccepted()
    // Every dialog the window opens (messages, confirmations, the
    // disclaimer), right after it was opened.
    signal dialogOpened(var dialog)

    // Messages and dialogs

    function showInfo(text) {
        // Over the disclaimer or the privacy policy a message would hide
        // their text: the last one waits until both are closed.
        if (_legalDialogsOpen > 0) {
            _infoAfterLegalDialogs = text
            return
        }
        application.toast.show(text)
    }

    property int _legalDialogsOpen: 0
    property string _infoAfterLegalDialogs: ""

    function _countLegalDialog(dialog) {
        if (!dialog)
            return
        ++_legalDialogsOpen
        dialog.closed.connect(function() {
            // A dialog closed by the window's own destruction finds no window.
            const app = application
            if (!app)
                return
            app._legalDialogsOpen = Math.max(0, app._legalDialogsOpen - 1)
            if (app._legalDialogsOpen > 0 || app._infoAfterLegalDialogs.length === 0)
                return
            const text = app._infoAfterLegalDialogs
            app._infoAfterLegalDialogs = ""
            app.showInfo(text)
        })
    }

    // The text is shown as plain text; `richText` (true) marks it as the
    // program's own rich text, which is rendered.
    function showMessage(title, text, richText) {
        return openDialogFromComponent(messageDialog, {
            title: title !== undefined ? title : "",
            text: text !== undefined ? text : "",
            richText: richText === true
        })
    }

    // Creates a dialog over the window, opens it and destroys it once closed.
    function openDialogFromComponent(component, properties) {
        if (!component)
            return null
        DeferredComponents.ready(component)
        const state = _collectionDialogState(component, properties)
        const initial = _firstValues(state)
        if (properties) {
            for (const name in properties)
                initial[name] = properties[name]
        }
        const dialog = component.createObject(application, initial)
        if (!dialog) {
            console.warn("Cannot create dialog:", component.errorString())
            return null
        }
        _bindState(dialog, state)
        if (component === _measurementCollectionDialogDefault)
            dialog.measurementCollectionDialogClosed.connect(function() { application.storeMeasurementCollection = false })
        dialog.closed.connect(function() {
            // A dialog closed by the window's own destruction is gone already.
            try {
                // Items of the dialog still being made are finished before it goes.
                PendingCreations.finish()
                dialog.destroy()
            } catch (error) {
            }
        })
        dialog.open()
        dialogOpened(dialog)
        return dialog
    }

    function showDisclaimer() {
        const dialog = openDialogFromComponent(aboutDialogComponent, { dialogText: disclaimer })
        if (!dialog)
            return
        _countLegalDialog(dialog)
        dialog.accepted.connect(function() {
            if (application._applicationController)
                application._applicationController.onDisclaimerAccepted()
            application.disclaimerAccepted()
        })
    }

    function showPrivacyPolicy() {
        _countLegalDialog(openDialogFromComponent(privacyDialogComponent, { dialogText: privacyPolicy }))
    }

    function setBusy(value) {
        busyIndicator.running = value
    }

    function extendedModeRequest() {
        const dialog = openDialogFromComponent(extendedModeDialogComponent)
        const controller = _applicationController
        if (!dialog || !controller)
            return
        dialog.accepted.connect(function() {
            if (controller.checkExtendedModePassword(dialog.adminPasswordText)) {
                if (controller.adminMode)
                    application.showInfo(qsTranslate("Applet::About", "Extended mode enabled!"))
                if (controller.dbUsageMode === 1)
                    application.showInfo(qsTranslate("Applet::About", "Project management mode enabled!"))
            } else {
                application.showInfo(qsTranslate("Applet::About", "Extended mode disabled!\nWrong password!"))
            }
        })
        dialog.rejected.connect(function() {
            controller.checkExtendedModePassword("")
            application.showInfo(qsTranslate("Applet::About", "Extended mode disabled!"))
        })
    }

    function showProjectManagementDialog() {
        const component = projectManagementDialogComponent
        if (!component || projectManagementLoader.active)
            return
        DeferredComponents.ready(component)
        projectManagementLoader.sourceComponent = null
        projectManagementLoader.source = ""
        projectManagementLoader.windowState = _collectionDialogState(component)
        if (component === _projectManagementDialogDefault) {
            // From its file, with the window's state from the start.
            projectManagementLoader.setSource(component.url, _firstValues(projectManagementLoader.windowState))
        } else {
            projectManagementLoader.sourceComponent = component
        }
        projectManagementLoader.active = true
    }

    // The measurement collection over the window; the share page's "Add"
    // sets storeMeasurementCollection first.
    function showMeasurementCollectionDialog() {
        return openDialogFromComponent(measurementCollectionDialog)
    }

    function closeProjectManagementDialog() {
        if (projectManagementLoader.active && projectManagementLoader.item)
            projectManagementLoader.item.close()
    }

    function callDelayedTask(interval, callback, args) {
        delayedTaskManager.callDelayedTask(interval, callback, args)
    }

    // The back key: the previous page of the applet, else the start page
    // (device selection on the desktop); on a mobile start page it quits.
    function defaultKeyEventHandler(event) {
        if (event.key !== Qt.Key_Back)
            return
        event.accepted = true
        const startPage = startApplets.length > 2 ? startApplets[2] : null
        if (!GlobalVars.isDesktopMode && currentApplet && startPage && currentApplet.title === startPage.title) {
            if (showQuitApplicationDialog) {
                const dialog = openDialogFromComponent(confirmQuitDialogComponent)
                if (dialog)
                    dialog.accepted.connect(function() { Qt.quit() })
            } else {
                Qt.quit()
            }
            return
        }
        if (currentApplet && currentApplet.currentAppletPageIndex > 0)
            currentApplet.setCurrentAppletPageIndex(currentApplet.currentAppletPageIndex - 1)
        else if (GlobalVars.isDesktopMode)
            activateDeviceSelectionPage()
        else
            activateStartPage()
    }

    // Navigation between applets (TvAppletNavigation)

    function activateDeviceSelectionPage() { navigation.confirmAppletChange("deviceSelection", 0) }
    function activateConnectionPage() { navigation.confirmAppletChange("connection", 1) }
    function activateStartPage() { navigation.confirmAppletChange("start", 2) }
    function activateApplicationPage(index) { navigation.confirmAppletChange("application", index) }
    function activateSettingsPage(index) { navigation.confirmAppletChange("settings", index) }
    function setSelectedDeviceType(deviceType) { navigation.setSelectedDeviceType(deviceType) }
    function getCompatibleApplets() { return navigation.getCompatibleApplets() }

    // Window

    visible: _applicationController ? _applicationController.visible : true
    title: _applicationController ? _applicationController.appTitle : Qt.application.displayName
    x: _applicationController ? _applicationController.posX : 0
    y: _applicationController ? _applicationController.posY : 0
    width: 800
    height: 600
    // The controller may give a smaller minimum that fits the screens at hand
    // (a large scale factor leaves little room).
    readonly property size _controllerMinimum: _applicationController && _applicationController.minimumWindowSize
                                               ? _applicationController.minimumWindowSize : Qt.size(0, 0)
    minimumWidth: _controllerMinimum.width > 0 ? _controllerMinimum.width : GlobalVars.minApplicationWidth
    minimumHeight: _controllerMinimum.height > 0 ? _controllerMinimum.height : GlobalVars.minApplicationHeight
    flags: Qt.Window
    visibility: Window.AutomaticVisibility
    color: TvStyle.primaryColor

    Material.theme: TvStyle.darkTheme ? Material.Dark : Material.Light
    Material.primary: TvStyle.primaryColor
    Material.accent: TvStyle.accentColor
    Material.background: TvStyle.backgroundColor
    Material.foreground: TvStyle.foregroundColor

    // Whether closing the window now loses a measurement: one is running, or
    // its recorded data has not been stored.
    function _measurementAtRisk() {
        const controller = currentApplet ? currentApplet.appletController : null
        if (!controller)
            return false
        const state = Number(controller.workflowState)
        return state === TvEnums.workflowPreMeasurement || state === TvEnums.workflowMeasurement
               || controller.willLooseData === true
    }

    onClosing: close => {
        if (quitConfirmed || !_measurementAtRisk())
            return
        close.accepted = false
        const dialog = openDialogFromComponent(_confirmCloseDialogComponent)
        if (dialog) {
            dialog.accepted.connect(function() {
                application.quitConfirmed = true
                application.close()
            })
        }
    }

    // Ctrl+Q closes the window as its close button does, with the question
    // while a measurement is at risk (every platform: Windows has no quit key
    // of its own). The program has this one window; its dialogs are in it.
    Shortcut {
        objectName: "quitShortcut"
        sequences: ["Ctrl+Q"]
        context: Qt.ApplicationShortcut
        enabled: GlobalVars.isDesktopMode
        onActivated: application.close()
    }

    onXChanged: if (_applicationController) _applicationController.posX = x
    onYChanged: if (_applicationController) _applicationController.posY = y
    onWidthChanged: if (_applicationController) _applicationController.width = width
    onHeightChanged: if (_applicationController) _applicationController.height = height

    Component.onCompleted: {
        TvStyle.darkTheme = false
        TvStyle.primaryColorLight = GlobalVars.colorChromeMedium
        TvStyle.accentColorLight = GlobalVars.colorCobalt
        TvStyle.accentColorDark = GlobalVars.colorSkyBlue
        if (!GlobalVars.isDesktopMode && _applicationController && _applicationController.isHomeAppletUsed)
            _applicationController.isHomeAppletUsed = false
        if (GlobalVars.isDesktopMode)
            activateDeviceSelectionPage()
        else
            activateStartPage()
        if (isConnectionHandlingOpenedOnStartup && !connectionDrawerEnabled)
            activateConnectionPage()
        DeferredComponents.compileAfterFirstFrame(application, [
            messageDialog, confirmAppletChangeDialogComponent, aboutDialogComponent, privacyDialogComponent,
            extendedModeDialogComponent, confirmQuitDialogComponent, permissionsChangedDialogComponent,
            _confirmCloseDialogComponent, projectManagementDialogComponent, measurementCollectionDialog,
            updateCheckHolder.component, toastHolder.component,
            applicationDrawerContentComponent, applicationDrawerFooterComponent
        ])
    }

    Connections {
        target: application._applicationController
        ignoreUnknownSignals: true

        function onSelectedDeviceChanged() {
            navigation.onSelectedDeviceChanged(application._applicationController.selectedDevice)
        }
        function onRequestNewMediaPermissions(requestMediaPermissions) {
            if (!requestMediaPermissions)
                return
            const dialog = application.openDialogFromComponent(application.permissionsChangedDialogComponent)
            if (dialog)
                dialog.accepted.connect(function() { application._applicationController.openAppSettings() })
        }
        function onWidthChanged(width) {
            if (width > 0)
                application.width = width
        }
        function onHeightChanged(height) {
            if (height > 0)
                application.height = height
        }
        function onShowDisclaimer() {
            if (!application._applicationController.getDisclaimerAccepted())
                application.showDisclaimer()
        }
        function onShowPrivacyPolicy() {
            if (!application._applicationController.getDisclaimerAccepted())
                application.showPrivacyPolicy()
        }
        function onSetBusy(busy) {
            application.setBusy(busy)
        }
    }

    TvAppletNavigation {
        id: navigation
        application: application
    }

    DelayedTaskManager {
        id: delayedTaskManager
    }

    DeferredObject {
        id: updateCheckHolder
        component: application._dialogComponent("TvUpdateAvailableCheck.qml")
        owner: application.contentItem
        properties: ({ application: application })
    }

    Page {
        id: page
        objectName: "applicationPage"
        anchors.fill: parent
        anchors.topMargin: application.safeTop
        anchors.bottomMargin: application.safeBottom
        anchors.leftMargin: application.safeLeft
        anchors.rightMargin: application.safeRight
        clip: true
        background: Rectangle { color: TvStyle.primaryColor }

        header: Loader {
            id: headerLoader
            objectName: "applicationToolBarLoader"
            sourceComponent: application.toolBarComponent
            onLoaded: {
                application._bind(item, "applicationDrawer", () => applicationDrawer)
                application._bind(item, "connectionDrawer", () => connectionDrawer)
                application._bind(item, "connectionDrawerEnabled", () => application.connectionDrawerEnabled)
                application._bind(item, "showProjectManagementDialog",
                                  () => function() { application.showProjectManagementDialog() })
                application._bind(item, "defaultKeyEventHandler",
                                  () => function(event) { application.defaultKeyEventHandler(event) })
                application._bind(item, "shareMenu", () => application.shareMenu)
                application._bind(item, "contextMenu", () => application.contextMenu)
            }
        }

        StackView {
            id: stackView
            objectName: "applicationStackView"
            anchors.fill: parent
            anchors.leftMargin: !GlobalVars.isPhoneMode && !application.overlapMode && applicationDrawer.visible
                                ? (applicationDrawer.minify ? applicationDrawer.minifiedWidth : applicationDrawer.width)
                                : 0
            anchors.rightMargin: !GlobalVars.isPhoneMode && !application.overlapMode && connectionDrawer.visible
                                 ? connectionDrawer.width : 0
            focus: true
            clip: true
            Keys.onReleased: event => application.defaultKeyEventHandler(event)

            Behavior on anchors.leftMargin {
                NumberAnimation { duration: 150; easing.type: Easing.InOutQuad }
            }
            Behavior on anchors.rightMargin {
                NumberAnimation { duration: 150; easing.type: Easing.InOutQuad }
            }

            // A new applet slides in from the right and fades in.
            replaceEnter: Transition {
                ParallelAnimation {
                    NumberAnimation { property: "x"; from: stackView.width; to: 0; duration: 200; easing.type: Easing.OutCubic }
                    NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 200; easing.type: Easing.OutCubic }
                }
            }
            replaceExit: Transition {
                NumberAnimation { property: "opacity"; to: 0; duration: 200; easing.type: Easing.OutCubic }
            }
            // Whatever ends a transition early, the shown applet is opaque.
            onBusyChanged: {
                if (!busy && currentItem)
                    currentItem.opacity = 1
            }
        }

        BusyIndicator {
            id: busyIndicator
            objectName: "applicationBusyIndicator"
            anchors.centerIn: parent
            scale: 4
            running: false
            visible: running
            z: 10
        }
    }

    Drawer {
        id: applicationDrawer
        objectName: "applicationDrawer"

        property bool minify: false
        property bool contentLoaded: false
        // The content and the footer are made when the drawer first begins to
        // open (a window too narrow for the drawer at start may never need
        // them); the content shows once the drawer has opened, as before.
        // Their documents are compiled at once then if the compilation after
        // the first frame has not finished them yet; only where the drawer
        // opens by itself at start, the content's documents are compiled in
        // the background and the content is made once they are, still long
        // before it shows (the footer shows at once: it is made at once).
        property bool contentWanted: false
        property bool _contentInBackground: false
        readonly property int minifiedWidth: GlobalVars.iconButtonWidthSmall + 2 * GlobalVars.appLargeSpacing

        edge: Qt.LeftEdge
        y: application.safeTop + page.header.height
        height: page.height - page.header.height
        width: GlobalVars.isDesktopMode ? GlobalVars.drawerWidth
                                        : Math.max(0.3 * page.width, GlobalVars.minApplicationWidth)
        leftMargin: application.safeLeft
        leftPadding: application.safeLeft
        leftInset: application.safeLeft
        rightMargin: 0
        interactive: GlobalVars.isDesktopMode || GlobalVars.isTabletMode
        modal: GlobalVars.isDesktopMode || GlobalVars.isTabletMode ? application.overlapMode : true
        // A drawer that covers the applet goes away with a click beside it or
        // Escape. (The policies are named through Drawer, whose document is
        // compiled with the window: through Popup, the first frame would wait
        // for the style's Popup document, which nothing else in it uses.)
        closePolicy: modal ? Drawer.CloseOnEscape | Drawer.CloseOnPressOutside : Drawer.NoAutoClose
        onAboutToShow: contentWanted = true
        onOpened: contentLoaded = true
        onMinifyChanged: {
            if (opened)
                position = minify ? minifiedWidth / width : 1.0
        }

        background: Rectangle {
            color: TvStyle.backgroundColor
            TvElevationEffect {
                z: -1
                anchors.fill: parent
                source: parent
                elevation: GlobalVars.elevation3
                visible: applicationDrawer.position > 0 && applicationDrawer.visible
            }
        }

        Loader {
            id: drawerFooterLoader
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            active: applicationDrawer.contentWanted
            sourceComponent: applicationDrawer.contentWanted ? application._readyComponent(application.applicationDrawerFooterComponent)
                                                             : null
            onLoaded: {
                application._bind(item, "isHomeAppletUsed", () => application._homeAppletUsed)
                application._bind(item, "minify", () => applicationDrawer.minify)
                application._bind(item, "drawer", () => applicationDrawer)
                if (item.minifyToggled)
                    item.minifyToggled.connect(function() { applicationDrawer.minify = !applicationDrawer.minify })
            }
        }

        Loader {
            id: drawerContentLoader
            objectName: "applicationDrawerContentLoader"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: drawerFooterLoader.item && drawerFooterLoader.item.visible ? drawerFooterLoader.top
                                                                                     : parent.bottom
            visible: applicationDrawer.contentLoaded
            active: applicationDrawer.contentWanted
            sourceComponent: !applicationDrawer.contentWanted ? null
                             : applicationDrawer._contentInBackground ? application.applicationDrawerContentComponent
                             : application._readyComponent(application.applicationDrawerContentComponent)
            onLoaded: {
                application._bind(item, "pageHeight", () => drawerContentLoader.height)
                application._bind(item, "minifyDrawer", () => applicationDrawer.minify)
                application._bind(item, "drawerWidth", () => applicationDrawer.width)
                application._bind(item, "startApplets", () => application.startApplets)
                application._bind(item, "measurementApplets", () => application.measurementApplets)
                application._bind(item, "settingsApplets", () => application.settingsApplets)
                navigation.markShownApplet()
            }
        }

        // Decided once the window has its restored size, which the controller
        // sets after the root view was created.
        Component.onCompleted: Qt.callLater(function() {
            if (application.isApplicationDrawerOpenedOnStartup && !application.overlapMode) {
                if (!applicationDrawer.contentWanted) {
                    // No window given: the loader thread starts on it now.
                    DeferredComponents.compileAfterFirstFrame(null, [application.applicationDrawerContentComponent])
                    applicationDrawer._contentInBackground = true
                }
                applicationDrawer.open()
            } else
                applicationDrawer.close()
        })
    }

    Drawer {
        id: connectionDrawer
        objectName: "connectionDrawer"

        property bool contentLoaded: false

        edge: Qt.RightEdge
        y: application.safeTop + page.header.height
        height: page.height - page.header.height
        width: !application.connectionDrawerEnabled ? 0
               : GlobalVars.isDesktopMode ? GlobalVars.drawerWidth
               : Math.max(0.3 * application.width, GlobalVars.minApplicationWidth)
        rightMargin: application.safeRight
        rightPadding: application.safeRight
        rightInset: application.safeRight
        leftMargin: 0
        interactive: application.connectionDrawerEnabled
        onOpened: contentLoaded = true
        // Keys keep reaching the window's handler through the tool bar.
        onActiveFocusChanged: {
            if (activeFocus && headerLoader.item)
                headerLoader.item.forceActiveFocus()
        }

        background: Rectangle {
            color: TvStyle.backgroundColor
            TvElevationEffect {
                z: -1
                anchors.fill: parent
                source: parent
                elevation: GlobalVars.elevation3
                visible: connectionDrawer.position > 0 && connectionDrawer.visible
            }
        }

        TvAsyncLoader {
            objectName: "connectionDrawerContentLoader"
            anchors.fill: parent
            wanted: application.connectionDrawerEnabled && connectionDrawer.contentLoaded
                    && (!!application.connectionDrawerContentComponent
                        || String(application.connectionDrawerContentSource).length > 0)
            // Made from the file's address once, when the drawer first opened.
            sourceComponent: application.connectionDrawerContentComponent || connectionDrawer.contentLoaded
                             ? application._componentOrFile(application.connectionDrawerContentComponent,
                                                            application.connectionDrawerContentSource,
                                                            Component.Asynchronous)
                             : null
        }

        Component.onCompleted: {
            if (application.isConnectionHandlingOpenedOnStartup && application.connectionDrawerEnabled)
                open()
            else
                close()
        }
    }

    Loader {
        id: projectManagementLoader
        // The window's state for the dialog (showProjectManagementDialog).
        property var windowState: ({})

        active: false
        asynchronous: true
        onLoaded: {
            application._bindState(item, windowState)
            application._bind(item, "currentApplet", () => application.currentApplet)
            application._bind(item, "storeProjectMeasurement", () => application.storeProjectMeasurement)
            // A dialog made asynchronously may not know its window yet: it
            // opens over the applet, or over the window's content when there
            // is none or it is not in the window (yet, or any more).
            const applet = application.currentApplet
            item.parent = applet && applet.Window && applet.Window.window ? applet : application.contentItem
            if (item.projectManagementDialogClosed) {
                item.projectManagementDialogClosed.connect(function() {
                    application.storeProjectMeasurement = false
                    application.measurementStored = !!item.measurementStored
                    projectManagementLoader.active = false
                })
            }
            item.open()
        }
    }

    DeferredObject {
        id: toastHolder
        component: application._dialogComponent("TvToast.qml")
        owner: application.contentItem
        properties: ({ objectName: "applicationToast" })
    }

    // The component, compiled first when it is a deferred one not compiled
    // yet (or still compiling).
    function _readyComponent(component) {
        DeferredComponents.ready(component)
        return component
    }

    // Binds a property of a replaceable part when the part has it.
    function _bind(item, name, value) {
        if (item && name in item)
            item[name] = Qt.binding(value)
    }
}
