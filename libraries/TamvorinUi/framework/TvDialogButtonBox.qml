import QtQuick
import QtQuick.Controls.Material
import TamvorinUi

// Button row of the dialogs, aligned right, of library buttons; hidden while
// it holds no button. Dialogs with buttons of their own set standardButtons
// to Dialog.NoButton and put TvElevatedButtons into it.
DialogButtonBox {
    id: control

    standardButtons: Dialog.Ok
    visible: count > 0
    alignment: Qt.AlignRight
    spacing: GlobalVars.appLargeSpacing
    padding: GlobalVars.appLargeSpacing
    leftPadding: GlobalVars.space24
    rightPadding: GlobalVars.space24
    bottomPadding: GlobalVars.space16

    delegate: TvElevatedButton {
        implicitWidth: GlobalVars.pushButtonWidth
    }

    background: Rectangle {
        implicitHeight: 52
        radius: TvStyle.card.radius
        color: TvStyle.dialogColor
    }
}
