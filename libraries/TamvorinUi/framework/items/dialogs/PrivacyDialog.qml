import QtQuick
import TamvorinUi

// The privacy policy (rich text), shown at start-up with the disclaimer.
LegalTextDialog {
    objectName: "privacyDialog"
    title: qsTranslate("TamvorinUi::Application", "Privacy Policy")
}
