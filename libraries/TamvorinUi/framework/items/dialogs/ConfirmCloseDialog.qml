import QtQuick
import QtQuick.Controls.Material
import TamvorinUi

// Asked when the window is closed while a measurement runs or has not been
// stored: Yes quits, No and Escape stay.
TvDialogFlickableText {
    objectName: "confirmCloseDialog"
    title: qsTranslate("TamvorinUi::Application", "Quit")
    text: qsTranslate("TamvorinUi::Application",
                      "A measurement is running or has not been stored. Quit anyway? Data that has not been stored will be lost.")
    standardButtons: yesNoButtons
    closePolicy: Popup.CloseOnEscape
}
