import QtQuick
import QtQuick.Controls.Material
import TamvorinUi

// The program may not use the media gallery: OK leads to the system's
// settings of the program, Cancel leaves it as it is. Only the buttons close
// it.
TvDialogFlickableText {
    objectName: "permissionsChangedDialog"
    title: qsTranslate("TamvorinUi::Application", "Missing media permissions")
    text: [qsTranslate("TamvorinUi::Application", "The app is not allowed to use the media gallery."),
           qsTranslate("TamvorinUi::Application", "The media gallery is used to choose custom logos or images."),
           qsTranslate("TamvorinUi::Application", "Do you want to change media permissions in app settings?")]
          .join("\n")
    standardButtons: okCancelButtons
    closePolicy: Popup.NoAutoClose
}
