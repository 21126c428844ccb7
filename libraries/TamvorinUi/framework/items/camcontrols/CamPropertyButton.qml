import QtQuick
import TamvorinUi

// A settings button that opens a CamPropertyPopup to its left; choosing an
// entry fades the popup out again.
Item {
    id: root

    property alias value: popup.currentValue
    property alias model: popup.model
    readonly property alias popup: popup
    readonly property alias button: button

    width: button.width
    height: button.height

    TvElevatedButton {
        id: button
        objectName: "camPropertyButton"
        toolTipText: qsTranslate("TamvorinUi::ButtonTips", "Camera settings")
        width: GlobalVars.iconButtonWidth
        outlined: true
        icon.source: TvIcons.source("cogs")
        down: popup.state === "visible"
        onClicked: popup.toggle()
    }

    CamPropertyPopup {
        id: popup
        anchors.right: button.left
        anchors.rightMargin: 16
        anchors.top: button.top
        visible: opacity > 0
        onSelected: popup.toggle()
    }
}
