import QtQuick
import TamvorinTypes 1.0
import TamvorinUi

// Leakage-rate test of a gas line: zero the pressure module, choose medium
// and operating pressure, type in the line volume or determine it with a
// syringe of known volume, let the pressure settle (stabilization), measure
// its drop and share leakage, leakage rate and the usability class.
TvAppletLoader {
    id: leakageRateLoader

    title: qsTranslate("Applet::LeakageRate", "Leakage Rate Test")
    appletIconSource: "qrc:/libraries/TamvorinUi/images/Leakage_Rate_Icon.png"
    appletController: LeakageRateAppletController {}
    contentUrl: Qt.resolvedUrl("LeakageRateAppletContent.qml")
}
