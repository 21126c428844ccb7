import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.impl
import QtQuick.Controls.Material
import TamvorinUi.Services
import TamvorinUi

// The window's header: the applet drawer button, the title of the shown
// applet, and the buttons of the shown applet (context and share menus,
// project management, stored measurements) and of the connection drawer.
// The window hands in the drawers and its functions; the applet-dependent
// values come from the window's current applet.
ToolBar {
    id: toolBar

    property var applicationDrawer: null
    property var connectionDrawer: null
    property bool connectionDrawerEnabled: false
    property var showProjectManagementDialog: null
    property var defaultKeyEventHandler: null
    // The shown applet's menus (Menu items with open() or popup()).
    property var contextMenu: null
    property var shareMenu: null

    readonly property alias appDrawerButton: appDrawerButton
    // The applet's buttons exist once the window has shown the bar's first
    // frame, or earlier when one of them is shown (see appletButtons below);
    // null until then.
    readonly property Item toolButtonContextMenu: appletButtons.item ? appletButtons.item.contextButton : null
    readonly property Item toolButtonShareMenu: appletButtons.item ? appletButtons.item.shareButton : null
    readonly property Item toolButtonProjectManagement: appletButtons.item ? appletButtons.item.projectButton : null
    readonly property Item toolButtonCollections: appletButtons.item ? appletButtons.item.collectionsButton : null
    readonly property alias titleLabel: title
    readonly property alias toolButtonsRow: buttonsRow

    // The window (a TvApplication) and what it offers; absent values count
    // as "no applet", "no measurements".
    readonly property var _window: ApplicationWindow.window
    readonly property var _currentApplet: _window && _window.currentApplet ? _window.currentApplet : null
    readonly property var _applicationController: typeof ApplicationController !== "undefined"
                                                  ? ApplicationController : null
    // The program's stored-measurement and project interfaces (context
    // properties); set by hand where the bar is used without them.
    property var measurementData: typeof measurementInterface !== "undefined" ? measurementInterface : null
    property var projectData: typeof projectInterface !== "undefined" ? projectInterface : null
    readonly property int _dbUsageMode: _applicationController ? _applicationController.dbUsageMode : -1
    readonly property int _storedCount: measurementData ? measurementData.measurementModelCount : 0
    readonly property int _collectionCount: measurementData && measurementData.measurementModel
                                            ? measurementData.measurementModel.count : 0
    // Project work is offered for the sensor modules everywhere, for the
    // rest only away from the desktop.
    readonly property bool _deviceAllowsProjects: {
        const selected = _applicationController ? _applicationController.selectedDevice : TvEnums.deviceTypeNone
        return TvEnums.isSensorModuleFamily(selected) || !GlobalVars.isDesktopMode
    }
    readonly property bool showProjectManagement: _dbUsageMode === 1 && !!_currentApplet
                                                  && _currentApplet.projectManagementEnabled === true
                                                  && _deviceAllowsProjects
    readonly property bool showCollections: _storedCount > 0 && _dbUsageMode >= 0 && !!_currentApplet
                                            && _currentApplet.toolButtonCollectionsEnabled === true
                                            && _deviceAllowsProjects && !showProjectManagement
    readonly property bool showContextMenu: !!contextMenu
    readonly property bool showShareMenu: !!shareMenu
    // Width of the button row: one app-bar button per offered button.
    readonly property int buttonsRowWidth: ((showContextMenu ? 1 : 0) + (showShareMenu ? 1 : 0)
                                            + (showProjectManagement ? 1 : 0) + (showCollections ? 1 : 0)
                                            + (connectionDrawerEnabled ? 1 : 0)) * GlobalVars.toolBarButtonWidth
    readonly property int buttonsRowMinimumWidth: connectionDrawerEnabled ? GlobalVars.toolBarButtonWidth : 0
    readonly property string collectionCountIcon: _collectionCount < 10
                                                  ? TvIcons.source("numeric-" + _collectionCount)
                                                  : TvIcons.source("numeric-9-plus")

    // Set once the window has shown the bar's first frame.
    property bool _appletButtonsWanted: false
    Component.onCompleted: DeferredComponents.callAfterNextFrame(Window.window, toolBar,
                                                                 () => { toolBar._appletButtonsWanted = true })

    function _toggle(drawer) {
        if (!drawer)
            return
        if (drawer.visible)
            drawer.close()
        else
            drawer.open()
    }

    function _openMenu(menu, button) {
        if (!menu)
            return
        if (typeof menu.popup === "function")
            menu.popup(button, 0, button.height)
        else if (typeof menu.open === "function")
            menu.open()
    }

    function _openCollections() {
        if (projectData && typeof projectData.onOrderSelected === "function")
            projectData.onOrderSelected(-1)
        const dialog = _window ? _window.measurementCollectionDialog : null
        if (dialog && typeof _window.openDialogFromComponent === "function")
            _window.openDialogFromComponent(dialog)
    }

    Material.background: TvStyle.primaryColor
    implicitHeight: GlobalVars.toolBarHeight

    // The style's shadow of level 4, drawn under the bar instead of a layer
    // of the bar and its shadow (same pixels, no image of the window's width).
    Material.elevation: 0
    background: Rectangle {
        implicitHeight: 48
        color: toolBar.Material.toolBarColor

        TvElevationEffect {
            z: -1
            anchors.fill: parent
            source: parent
            elevation: 4
            fullWidth: true
        }
    }
    focus: true
    focusPolicy: Qt.StrongFocus

    Keys.onReleased: event => {
        if (typeof toolBar.defaultKeyEventHandler === "function")
            toolBar.defaultKeyEventHandler(event)
    }

    // A button that opens or closes a drawer. Its click answers what its tool
    // tip says: the tip stays away, also over the drawer it opened and after
    // the drawer closed, until the pointer (or the keyboard focus) has left it.
    component DrawerButton: ToolButton {
        property bool _toolTipAnswered: false

        ToolTip.visible: (hovered || visualFocus) && !_toolTipAnswered && ToolTip.text.length > 0
                         && Window.window !== null
        ToolTip.delay: 600
        onPressed: _toolTipAnswered = true
        onHoveredChanged: _forgetAnswer()
        onVisualFocusChanged: _forgetAnswer()
        function _forgetAnswer() {
            if (!hovered && !visualFocus)
                _toolTipAnswered = false
        }
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        DrawerButton {
            id: appDrawerButton
            objectName: "applicationDrawerButton"
            ToolTip.text: qsTranslate("TamvorinUi::Application", "Show or hide the applet list")
            icon.source: TvIcons.source("menu")
            onClicked: toolBar._toggle(toolBar.applicationDrawer)
        }

        ApplicationToolBarTitle {
            id: title
            objectName: "applicationToolBarTitle"
            Layout.fillWidth: true
            Layout.preferredHeight: GlobalVars.toolBarHeight
            Layout.maximumHeight: GlobalVars.toolBarHeight
        }

        // Each button reads its picture only while the condition that shows it
        // holds: most are hidden at start, and every picture costs a read.
        Row {
            id: buttonsRow
            objectName: "toolButtonsRow"
            spacing: 0
            visible: toolBar.buttonsRowWidth > 0
            Layout.preferredWidth: toolBar.buttonsRowWidth
            Layout.minimumWidth: toolBar.buttonsRowMinimumWidth

            // The applet's buttons, hidden in the first frame of most windows
            // (no applet is shown yet): made once that frame is shown, or at
            // once when one of them is to be shown earlier; kept from then on.
            Loader {
                id: appletButtons
                objectName: "appletToolButtonsLoader"
                active: toolBar._appletButtonsWanted || toolBar.showContextMenu || toolBar.showShareMenu
                        || toolBar.showProjectManagement || toolBar.showCollections
                onLoaded: toolBar._appletButtonsWanted = true

                sourceComponent: Row {
                    readonly property alias contextButton: contextButton
                    readonly property alias shareButton: shareButton
                    readonly property alias projectButton: projectButton
                    readonly property alias collectionsButton: collectionsButton

                    spacing: 0

                    ToolButton {
                        id: contextButton
                        objectName: "contextMenuButton"
                        ToolTip.visible: (hovered || visualFocus) && ToolTip.text.length > 0 && Window.window !== null
                        ToolTip.delay: 600
                        ToolTip.text: qsTranslate("TamvorinUi::Application", "More actions")
                        width: GlobalVars.toolBarButtonWidth
                        visible: toolBar.showContextMenu
                        icon.source: toolBar.showContextMenu ? TvIcons.source("dots-vertical") : ""
                        onClicked: toolBar._openMenu(toolBar.contextMenu, contextButton)
                    }

                    ToolButton {
                        id: shareButton
                        objectName: "shareMenuButton"
                        ToolTip.visible: (hovered || visualFocus) && ToolTip.text.length > 0 && Window.window !== null
                        ToolTip.delay: 600
                        ToolTip.text: qsTranslate("TamvorinUi::Application", "Share")
                        width: GlobalVars.toolBarButtonWidth
                        visible: toolBar.showShareMenu
                        icon.source: toolBar.showShareMenu ? TvIcons.source("share-variant") : ""
                        onClicked: toolBar._openMenu(toolBar.shareMenu, shareButton)
                    }

                    ToolButton {
                        id: projectButton
                        objectName: "projectManagementButton"
                        ToolTip.visible: (hovered || visualFocus) && ToolTip.text.length > 0 && Window.window !== null
                        ToolTip.delay: 600
                        ToolTip.text: qsTranslate("TamvorinUi::Application", "Project management")
                        width: GlobalVars.toolBarButtonWidth
                        visible: toolBar.showProjectManagement
                        highlighted: true
                        icon.source: toolBar.showProjectManagement ? TvIcons.source("office-building-marker") : ""
                        onClicked: {
                            if (typeof toolBar.showProjectManagementDialog === "function")
                                toolBar.showProjectManagementDialog()
                        }
                    }

                    ToolButton {
                        id: collectionsButton
                        objectName: "collectionsButton"
                        ToolTip.visible: (hovered || visualFocus) && ToolTip.text.length > 0 && Window.window !== null
                        ToolTip.delay: 600
                        ToolTip.text: qsTranslate("TamvorinUi::Application", "Stored measurements")
                        width: GlobalVars.toolBarButtonWidth
                        visible: toolBar.showCollections
                        icon.source: toolBar.showCollections ? TvIcons.source("share-all") : ""
                        onClicked: toolBar._openCollections()

                        // Number of stored measurements, nine and more as "9+".
                        Rectangle {
                            objectName: "collectionsBadge"
                            z: 1
                            width: GlobalVars.width20
                            height: width
                            radius: width / 2
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            anchors.rightMargin: width / 4
                            anchors.bottomMargin: width / 4
                            color: Qt.rgba(TvStyle.accentColor.r, TvStyle.accentColor.g, TvStyle.accentColor.b, 0.66)
                            visible: collectionsButton.visible

                            IconImage {
                                objectName: "collectionsBadgeIcon"
                                anchors.centerIn: parent
                                width: GlobalVars.width20
                                height: width
                                sourceSize.width: width
                                sourceSize.height: height
                                source: toolBar.showCollections ? toolBar.collectionCountIcon : ""
                                color: "white"
                            }
                        }
                    }
                }
            }

            DrawerButton {
                id: connectionButton
                objectName: "connectionDrawerButton"
                ToolTip.text: qsTranslate("TamvorinUi::Application", "Connections")
                width: GlobalVars.toolBarButtonWidth
                visible: toolBar.connectionDrawerEnabled
                icon.source: toolBar.connectionDrawerEnabled ? TvIcons.source("link-variant") : ""
                onClicked: toolBar._toggle(toolBar.connectionDrawer)
            }
        }
    }
}
