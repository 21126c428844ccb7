import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material

// The window's header until an edition gives its own: the button of the
// applet drawer, the title of the shown applet, the applet's share and
// context menus and the button of the connection drawer.
ToolBar {
    id: toolBar

    property var applicationDrawer: null
    property var connectionDrawer: null
    property bool connectionDrawerEnabled: false
    property var showProjectManagementDialog: null
    property var defaultKeyEventHandler: null
    // The shown applet's menus (Menu items with open() or popup()).
    property var shareMenu: null
    property var contextMenu: null
    readonly property alias titleLabel: titleLabel

    function _toggle(drawer) {
        if (!drawer)
            return
        if (drawer.opened || drawer.position > 0)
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

    Material.background: TvStyle.primaryColor
    implicitHeight: GlobalVars.toolBarHeight
    focusPolicy: Qt.StrongFocus

    Keys.onReleased: event => {
        if (typeof toolBar.defaultKeyEventHandler === "function")
            toolBar.defaultKeyEventHandler(event)
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        ToolButton {
            objectName: "applicationDrawerButton"
            icon.source: TvIcons.source("menu")
            onClicked: toolBar._toggle(toolBar.applicationDrawer)
        }

        TvLabel {
            id: titleLabel
            objectName: "applicationTitle"
            Layout.fillWidth: true
            Layout.leftMargin: GlobalVars.appLargeSpacing
            font: TvStyle.textTheme.headline6
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }

        ToolButton {
            id: shareButton
            objectName: "shareMenuButton"
            visible: !!toolBar.shareMenu
            icon.source: TvIcons.source("share-variant")
            onClicked: toolBar._openMenu(toolBar.shareMenu, shareButton)
        }

        ToolButton {
            id: contextButton
            objectName: "contextMenuButton"
            visible: !!toolBar.contextMenu
            icon.source: TvIcons.source("dots-vertical")
            onClicked: toolBar._openMenu(toolBar.contextMenu, contextButton)
        }

        ToolButton {
            objectName: "connectionDrawerButton"
            visible: toolBar.connectionDrawerEnabled
            icon.source: TvIcons.source("bluetooth")
            onClicked: toolBar._toggle(toolBar.connectionDrawer)
        }
    }
}
