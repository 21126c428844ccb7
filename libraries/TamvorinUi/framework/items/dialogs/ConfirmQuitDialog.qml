import QtQuick
import QtQuick.Controls.Material
import TamvorinUi

// Asked before the program quits on the Back key of a mobile device: OK
// quits, Cancel and Escape stay.
TvDialogFlickableText {
    objectName: "confirmQuitDialog"
    title: qsTranslate("TamvorinUi::Application", "Quit")
    text: qsTranslate("TamvorinUi::Application", "Do you really want to quit the application?")
    standardButtons: okCancelButtons
    closePolicy: Popup.CloseOnEscape
}
