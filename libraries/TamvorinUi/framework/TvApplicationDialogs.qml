import QtQuick
import QtQuick.Controls.Material

// The application window's own dialogs, used until an edition gives its own
// (TvApplication's ...DialogComponent properties). Each is created when it is
// opened and destroyed when it closes.
QtObject {
    // Asks before the shown applet is left.
    property Component confirmAppletChange: Component { ConfirmAppletChangeDialog { } }

    // The disclaimer; accepting it is remembered by the application controller.
    property Component about: Component { AboutDialog { } }

    property Component privacy: Component { PrivacyDialog { } }

    // The access code of the extended mode.
    property Component extendedMode: Component { ExtendedModeDialog { } }

    property Component confirmQuit: Component { ConfirmQuitDialog { } }

    // Closing the window while a measurement runs or is not stored.
    property Component confirmCloseWhileMeasuring: Component {
        TvDialogFlickableText {
            objectName: "confirmCloseDialog"
            title: qsTranslate("TamvorinUi::Application", "Quit")
            text: qsTranslate("TamvorinUi::Application",
                              "A measurement is running or has not been stored. Quit anyway? Data that has not been stored will be lost.")
            standardButtons: yesNoButtons
            closePolicy: Popup.CloseOnEscape
        }
    }

    property Component permissionsChanged: Component { PermissionsChangedDialog { } }
}
