import QtQuick
import QtQuick.Controls.Material
import TamvorinUi

// A page of an applet whose content scrolls when it is taller than the page.
// title, iconSource, showMeasurementState and tabBarIconState make its tab.
Page {
    id: page

    default property alias pageContent: pane.contentData
    property int contentPadding: GlobalVars.space9
    property bool showMeasurementState: false
    // "none", "success", "working", "warning" or "error"
    property string tabBarIconState: "none"
    property string iconSource
    // Position of the page in its applet; set by the applet.
    property int currentPageIndex: -1
    property alias scrollBar: flickable.scrollBar
    property alias flickable: flickable
    property alias internalPaneHeight: pane.height

    readonly property real _headerHeight: header && header.visible ? header.height : 0
    readonly property real _footerHeight: footer && footer.visible ? footer.height : 0

    implicitWidth: parent ? parent.implicitWidth : 0
    implicitHeight: parent ? parent.implicitHeight : 0
    padding: 0

    background: Rectangle {
        color: TvStyle.backgroundColor
    }

    TvFlickable {
        id: flickable
        objectName: "appletPageFlickable"
        anchors.fill: parent
        pageHeight: page.height
        contentWidth: width
        contentHeight: pane.height
        scrollBar.policy: contentHeight > height ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff

        Pane {
            id: pane
            objectName: "appletPagePane"
            focusPolicy: Qt.ClickFocus
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.rightMargin: GlobalVars.isDesktopMode && flickable.scrollBar.policy !== ScrollBar.AlwaysOff
                                 ? flickable.scrollBar.width : 0
            padding: page.contentPadding
            background: null
            height: Math.max(contentHeight + topPadding + bottomPadding,
                             page.height - page._headerHeight - page._footerHeight)
        }
    }
}
