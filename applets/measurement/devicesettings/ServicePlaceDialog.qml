import QtQuick
import QtQuick.Controls.Material
import TamvorinUi

// The service place, the technician's initials and, for the calibration
// beacon, the monthly service password. The password field opens empty every
// time, hides what is typed and forgets it when the dialog closes.
TvDialogFlickable {
    id: dialog
    objectName: "servicePlaceDialog"

    property var page
    // With input forced the dialog comes back after a refused OK.
    property bool forceInput: true
    property bool pwVisible: false
    readonly property alias placeField: placeField
    readonly property alias userIdField: userIdField
    readonly property alias passwordField: passwordField
    readonly property var _controller: page ? page.controller : null

    function openWith(passwordVisible, force) {
        pwVisible = passwordVisible
        forceInput = force
        placeField.text = page ? page.servicePlaceText : ""
        userIdField.text = _controller ? _controller.userId : ""
        passwordField.clear()
        open()
    }

    title: qsTranslate("Applet::DeviceSettingsSkarvethApplet", "Warning")
    standardButtons: okCancelButtons
    closePolicy: Popup.NoAutoClose
    implicitWidth: Math.min(480, _parentWidth - GlobalVars.space48)

    onOpened: placeField.forceActiveFocus()
    onClosed: passwordField.clear()

    onAccepted: {
        if (page && page.inputCheck(placeField.text, userIdField.text, passwordField.text, true)) {
            _controller.userId = userIdField.text
            if (pwVisible)
                _controller.userPw = passwordField.text
            if (page.servicePlace)
                page.servicePlace.dataValue = placeField.text
            _controller.storeServiceSetup()
            pwVisible = false
        }
        passwordField.clear()
    }
    // Cancel always closes: a technician who cannot give valid numbers now is not held in the dialog.
    onRejected: {
        if (page && page.isServicePlaceValid(placeField.text) && userIdField.text.length > 0)
            pwVisible = false
        passwordField.clear()
    }

    Column {
        width: parent ? parent.width : 0
        spacing: GlobalVars.appSmallSpacing

        TvLabel {
            objectName: "servicePlaceDialogText"
            width: parent.width
            wrapMode: Text.WordWrap
            text: dialog.pwVisible
                  ? qsTranslate("Applet::DeviceSettingsSkarvethApplet", "Enter your service identification numbers and user password.\nService place number has 5 digits.\nUser id consists of your initial letters.")
                  : qsTranslate("Applet::DeviceSettingsSkarvethApplet", "Enter valid service identification numbers") + "."
        }
        TvTextField {
            id: placeField
            objectName: "servicePlaceInput"
            width: parent.width
            title: dialog.page && dialog.page.servicePlace
                   ? qsTranslate("Applet::DeviceSettingsSkarvethApplet", dialog.page.servicePlace.valueName) : ""
            maximumLength: 5
            inputMethodHints: Qt.ImhDigitsOnly
            validator: RegularExpressionValidator { regularExpression: /^[0-9]{0,5}$/ }
        }
        TvTextField {
            id: userIdField
            objectName: "userIdInput"
            width: parent.width
            title: qsTranslate("Applet::DeviceSettingsSkarvethApplet", "User ID (initials)")
            maximumLength: 2
            inputMethodHints: Qt.ImhUppercaseOnly | Qt.ImhNoPredictiveText
        }
        TvTextField {
            id: passwordField
            objectName: "passwordInput"
            visible: dialog.pwVisible
            width: parent.width
            title: qsTranslate("Applet::DeviceSettingsSkarvethApplet", "PW (10 signs)")
            maximumLength: 10
            echoMode: TextInput.Password
            inputMethodHints: Qt.ImhHiddenText | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
            onAccepted: dialog.accept()
        }
        TvLabel {
            objectName: "passwordKeyMissing"
            width: parent.width
            wrapMode: Text.WordWrap
            color: TvStyle.errorColor
            visible: dialog.pwVisible && !!dialog._controller && !dialog._controller.servicePasswordConfigured
            text: qsTranslate("Applet::DeviceSettingsSkarvethApplet", "The service password key is not configured on this computer.")
        }
        TvLabel {
            objectName: "passwordWait"
            width: parent.width
            wrapMode: Text.WordWrap
            color: TvStyle.errorColor
            visible: dialog.pwVisible && !!dialog._controller && dialog._controller.passwordWaitSeconds > 0
            text: dialog._controller
                  ? qsTranslate("Applet::DeviceSettingsSkarvethApplet", "Please wait %1 seconds before the next try.").arg(dialog._controller.passwordWaitSeconds)
                  : ""
        }
    }
}
