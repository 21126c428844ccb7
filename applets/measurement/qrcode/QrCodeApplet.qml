import TamvorinTypes 1.0
import TamvorinUi

// QR-code applet: reads the QR code an analyser shows with the camera and
// treats its text as the analyser's measurement reply (values, data view,
// report). A limit-switch test code adds the test's form; a service code
// opens the service request instead. The scanner item is the file the
// program names in "qrCodeItemFile"; it lives only while the scanner page
// is shown, so the camera is off on the other pages.
TvAppletLoader {
    id: loader

    // "skarveth": instrument codes of the device line only; empty: any code.
    property string tagRestriction: ""
    readonly property string qrCodeTerm: qsTranslate("Applet::QRCode", "QR%1Code").arg("\u00a0")
    readonly property string qorbsDeviceTerm: qsTranslate("Applet::QRCode", "QORBs®%1device").arg("\u00a0")

    title: tagRestriction === "skarveth" ? qrCodeTerm : qrCodeTerm + " " + qorbsDeviceTerm
    appletIconSource: "qrc:/libraries/TamvorinUi/images/QRCode_Icon.png"
    appletIconSourceHighlighted: "qrc:/libraries/TamvorinUi/images/QRCode_Icon_highlight.png"
    appletController: QrCodeAppletController {}
    contentUrl: Qt.resolvedUrl("QrCodeAppletContent.qml")
}
