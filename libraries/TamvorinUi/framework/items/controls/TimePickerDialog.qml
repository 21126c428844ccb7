import QtQuick
import QtQuick.Controls
import TamvorinUi

// The time picker in a small modal dialog with an OK button. Users read
// hours and minutes in their accepted handler; Escape or a press outside
// closes it without accepted.
TvDialogFixedSize {
    id: dialog

    property alias maxHours: picker.maxHours
    property alias maxMinutes: picker.maxMinutes
    property alias hours: picker.hours
    property alias minutes: picker.minutes
    readonly property alias time: picker.time
    readonly property alias timePicker: picker

    visible: false
    title: qsTranslate("TamvorinUi::TimePickerDialog", "Set Time")
    width: Math.min(225, _parentWidth - 96)
    height: Math.min(300, _parentHeight - 48)
    topMargin: 24
    bottomMargin: 24
    leftMargin: 48
    rightMargin: 48
    padding: 0
    topPadding: 0
    bottomPadding: 0
    leftPadding: 0
    rightPadding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    standardButtons: Dialog.Ok

    // Title and button row kept compact: the wheels need most of the 300 pixels.
    header: TvLabel {
        objectName: "dialogTitle"
        text: dialog.title
        elide: Label.ElideRight
        padding: GlobalVars.space12
        bottomPadding: GlobalVars.space4
        font: TvStyle.textTheme.headline6
    }
    footer: TvDialogButtonBox {
        standardButtons: dialog.standardButtons
        padding: GlobalVars.space6
        leftPadding: GlobalVars.space12
        rightPadding: GlobalVars.space12
        bottomPadding: GlobalVars.space6
    }

    TimePickerItem {
        id: picker
        objectName: "timePicker"
        anchors.centerIn: parent
        width: parent.width - 12
        height: parent.height - 12
        visible: dialog.visible
    }
}
