import QtQuick
import QtQuick.Layouts
import TamvorinUi

// Separates groups of inputs: a demi-bold label followed by a line that
// fills the rest of the width.
RowLayout {
    id: control

    property alias labelText: label.text
    property alias labelFont: label.font

    width: parent ? parent.width : implicitWidth
    spacing: GlobalVars.appLargeSpacing

    TvLabel {
        id: label
        objectName: "separatorLabel"
        font.pixelSize: TvStyle.textTheme.body2.pixelSize
        font.weight: Font.DemiBold
    }

    Rectangle {
        objectName: "separatorLine"
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignVCenter
        height: 2
        color: "transparent"
        border.width: 1
        border.color: TvStyle.disabledDividersColor()
    }
}
