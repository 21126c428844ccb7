import TamvorinTypes 1.0
import TamvorinUi

// Hydraulic balancing: the differential pressure across a balancing valve,
// measured with a differential-pressure module, and the flow through the
// valve from the valve catalogue's Kvs value or presetting table.
TvAppletLoader {
    id: loader

    //: Applet title
    title: qsTranslate("Applet::HydraulicBalancing", "Hydraulic Balancing")
    appletIconSource: "qrc:/libraries/TamvorinUi/images/HydraulicBalancing_Icon.png"
    appletIconSourceHighlighted: "qrc:/libraries/TamvorinUi/images/HydraulicBalancing_Icon_highlight.png"
    appletController: HydraulicBalancingAppletController {}
    contentUrl: Qt.resolvedUrl("HydraulicBalancingAppletContent.qml")
}
