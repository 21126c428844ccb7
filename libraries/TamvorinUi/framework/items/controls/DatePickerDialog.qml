import QtQuick
import QtQuick.Controls
import TamvorinUi

// The date picker in a modal dialog. Users preset the date with
// setNewSelectedDate() and read selectedDateObject when dialogClosed() comes:
// it comes only when the date was confirmed (OK, or Today) in this opening.
TvDialogFixedSize {
    id: dialog

    // The item's date as text in the locale's short date format, written at every close.
    property string selectedDate
    property alias selectedDateObject: picker.selectedDate
    readonly property alias datePicker: picker

    signal dialogClosed()

    function setNewSelectedDate(newDate) {
        picker.selectedDate = newDate
    }

    visible: false
    header: null
    footer: null
    padding: 0
    topPadding: 0
    bottomPadding: 0
    leftPadding: 0
    rightPadding: 0
    topMargin: 0
    bottomMargin: 0
    leftMargin: 0
    rightMargin: 0
    spacing: 0
    standardButtons: Dialog.NoButton
    width: Math.min(1.5 * 320 - GlobalVars.space48, _parentWidth - 48)
    height: Math.min(1.5 * 480 - GlobalVars.space96, _parentHeight - 96)

    // A confirmation counts for the opening it was given in.
    onAboutToShow: picker.isOK = false

    DatePickerItem {
        id: picker
        objectName: "datePicker"
        anchors.fill: parent
        visible: dialog.visible

        onCloseDatePicker: {
            dialog.selectedDate = picker.selectedDate.toLocaleDateString(Qt.locale(), Locale.ShortFormat)
            const confirmed = picker.isOK
            dialog.close()
            if (confirmed)
                dialog.dialogClosed()
        }
    }
}
