import QtQuick
import QtQuick.Controls.Material
import TamvorinUi

// Bar at the bottom of the applet drawer with the button that shrinks the
// drawer to its strip of icons and widens it again. The button stays in the
// visible strip while the drawer is shrunk.
Pane {
    id: footer

    property bool minify: false
    property bool isHomeAppletUsed: false
    // The drawer that holds the footer, for its shadow; optional.
    property var drawer: null

    readonly property alias minifyButton: minifyButton

    signal minifyToggled()

    visible: isHomeAppletUsed
    width: parent ? parent.width : implicitWidth
    anchors.bottom: parent ? parent.bottom : undefined
    z: 1
    padding: 0
    leftPadding: minify
                 ? (parent ? parent.width : width)
                   - (GlobalVars.iconButtonWidthSmall + GlobalVars.appLargeSpacing + GlobalVars.appMediumSpacing)
                 : GlobalVars.appMediumSpacing
    implicitHeight: GlobalVars.toolBarHeight

    background: Rectangle {
        implicitHeight: GlobalVars.toolBarHeight
        color: TvStyle.primaryColor

        TvElevationEffect {
            z: -1
            anchors.fill: parent
            source: parent
            elevation: GlobalVars.elevation3
            visible: footer.visible && (!footer.drawer || footer.drawer.position > 0)
        }
    }

    ToolButton {
        id: minifyButton
        objectName: "minifyDrawerButton"
        ToolTip.visible: (hovered || visualFocus) && ToolTip.text.length > 0 && Window.window !== null
        ToolTip.delay: 600
        ToolTip.text: footer.minify ? qsTranslate("TamvorinUi::Application", "Widen the applet list") : qsTranslate("TamvorinUi::Application", "Narrow the applet list")
        anchors.verticalCenter: parent.verticalCenter
        width: GlobalVars.iconButtonWidthSmall
        highlighted: footer.minify
        icon.source: footer.minify ? TvIcons.source("chevron-right-circle") : TvIcons.source("chevron-left-circle")
        onClicked: {
            footer.minify = !footer.minify
            footer.minifyToggled()
        }
    }
}
