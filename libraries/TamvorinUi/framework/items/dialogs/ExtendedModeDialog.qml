import QtQuick
import QtQuick.Controls.Material
import TamvorinUi

// The access code of the extended mode. The window reads adminPasswordText
// when OK (or Enter) accepts; Cancel rejects. The field hides what is typed,
// opens empty and focused every time, and forgets the code once the dialog
// has closed.
TvDialogFlickable {
    id: dialog
    objectName: "extendedModeDialog"

    property alias adminPasswordText: passwordField.text

    // The width of the program's window as the controller knows it; the
    // dialog's parent where there is no controller.
    readonly property real _windowWidth: typeof ApplicationController !== "undefined" && ApplicationController
                                         && ApplicationController.width > 0 ? ApplicationController.width
                                                                            : _parentWidth

    title: qsTranslate("Applet::About", "Unlock extended mode")
    standardButtons: okCancelButtons
    closePolicy: Popup.NoAutoClose
    implicitWidth: Math.min(480, _windowWidth - GlobalVars.space48)
    // The width above holds on narrow windows as well.
    leftMargin: safeLeft
    rightMargin: safeRight

    onAboutToShow: passwordField.clear()
    onOpened: passwordField.forceActiveFocus()
    onClosed: passwordField.clear()

    TvTextField {
        id: passwordField
        objectName: "adminPasswordField"
        width: parent ? parent.width : 0
        title: qsTranslate("Applet::About", "Enter password") + ":"
        echoMode: TextInput.Password
        inputMethodHints: Qt.ImhHiddenText | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
        onAccepted: dialog.accept()
    }
}
