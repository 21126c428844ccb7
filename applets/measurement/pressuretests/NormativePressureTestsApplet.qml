import QtQuick
import TamvorinTypes 1.0
import TamvorinUi

// Pressure tests by the standards of Germany, Austria and Switzerland: field
// of usage, test, preparations with the pressurizing gauge, stabilization,
// measurement and the share page with the pass or fail mark.
TvAppletLoader {
    id: normativeLoader

    title: qsTranslate("Applet::NormativePressureTests", "Normative pressure tests")
    appletIconSource: "qrc:/libraries/TamvorinUi/images/NormativePressureTests_Icon.png"
    appletController: PressureTestsAppletController {}
    contentUrl: Qt.resolvedUrl("NormativePressureTestsAppletContent.qml")
}
