import QtQuick
import QtQuick.Controls.Material

// The application window's own dialogs, used until an edition gives its own
// (TvApplication's ...DialogComponent properties). Each is created when it is
// opened and destroyed when it closes.
QtObject {
    // Asks before the shown applet is left.
    property Component confirmAppletChange: Component {
        TvDialogFlickableText {
            objectName: "confirmAppletChangeDialog"
            title: qsTranslate("TamvorinUi::Application", "Leaving Applet")
            text: qsTranslate("TamvorinUi::Application",
                              "Do you really want to leave this applet? Data that has not been stored will be lost.")
            standardButtons: okCancelButtons
            closePolicy: Popup.CloseOnEscape
        }
    }

    // The disclaimer; accepting it is remembered by the application controller.
    property Component about: Component {
        TvDialogFlickableText {
            objectName: "disclaimerDialog"
            property string dialogText
            title: qsTranslate("TamvorinUi::Application", "Disclaimer")
            text: dialogText
        }
    }

    property Component privacy: Component {
        TvDialogFlickableText {
            objectName: "privacyDialog"
            property string dialogText
            title: qsTranslate("TamvorinUi::Application", "Privacy policy")
            text: dialogText
        }
    }

    // The access code of the extended mode.
    property Component extendedMode: Component {
        TvDialogFlickable {
            id: dialog
            objectName: "extendedModeDialog"
            property alias adminPasswordText: passwordField.text
            title: qsTranslate("Applet::About", "Extended mode")
            standardButtons: okCancelButtons
            onOpened: passwordField.forceActiveFocus()

            TvTextField {
                id: passwordField
                objectName: "adminPasswordField"
                width: parent ? parent.width : 0
                title: qsTranslate("Applet::About", "Access code")
                echoMode: TextInput.Password
                onAccepted: dialog.accept()
            }
        }
    }

    property Component confirmQuit: Component {
        TvDialogFlickableText {
            objectName: "confirmQuitDialog"
            title: qsTranslate("TamvorinUi::Application", "Quit")
            text: qsTranslate("TamvorinUi::Application", "Do you want to quit the application?")
            standardButtons: yesNoButtons
        }
    }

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

    property Component permissionsChanged: Component {
        TvDialogFlickableText {
            objectName: "permissionsChangedDialog"
            title: qsTranslate("TamvorinUi::Application", "Missing media permissions")
            text: qsTranslate("TamvorinUi::Application",
                              "The camera or the storage may not be used. Open the settings of the application to allow it.")
            standardButtons: okCancelButtons
        }
    }
}
