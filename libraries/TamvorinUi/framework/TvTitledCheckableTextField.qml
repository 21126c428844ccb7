import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import TamvorinUi

// A text field under a check box that carries the title, with a hidden button
// at its right that callers show to offer a date picker.
TvTitledItem {
    id: control

    property alias checked: checkBox.checked
    property alias checkBox: checkBox
    property alias text: textField.text
    property alias textField: textField
    property alias button: button

    label: TvCheckBox {
        id: checkBox
        objectName: "titleCheckBox"
        x: control.leftPadding
        width: control.availableWidth
        leftPadding: 0
        text: control.title
    }

    RowLayout {
        width: control.availableWidth
        spacing: GlobalVars.appMediumSpacing

        TvTextField {
            id: textField
            Layout.fillWidth: true
        }

        TvElevatedButton {
            id: button
            objectName: "dateButton"
            toolTipText: qsTranslate("TamvorinUi::ButtonTips", "Choose the date")
            visible: false
            outlined: true
            flat: true
            display: AbstractButton.IconOnly
            icon.source: TvIcons.calendar
            Layout.preferredWidth: GlobalVars.iconButtonWidth
            Layout.alignment: Qt.AlignBottom
        }
    }
}
