import QtQuick
import TamvorinUi

// The disclaimer, shown at start-up until it has been accepted: OK accepts
// it (the window remembers that through the application controller).
LegalTextDialog {
    objectName: "aboutDialog"
    title: qsTranslate("TamvorinUi::Application", "Disclaimer")
}
