import QtQuick
import QtQuick.Controls.Material
import TamvorinUi

// Asked before the user leaves an applet that wants it: OK leaves, Cancel
// and Escape stay (a click outside does nothing).
TvDialogFlickableText {
    objectName: "confirmAppletChangeDialog"
    title: qsTranslate("TamvorinUi::Application", "Leaving Applet")
    text: qsTranslate("TamvorinUi::Application", "Do you really want to leave the current applet?") + "\n"
          + qsTranslate("TamvorinUi::Application", "All unsaved data will be lost.")
    standardButtons: okCancelButtons
    closePolicy: Popup.CloseOnEscape
}
