import TamvorinTypes 1.0
import TamvorinUi

// The contact data printed on every report, edited once for all applets:
// the service company, the customer and the measuring location. What was
// changed is stored when the user leaves the applet, never while typing.
TvAppletLoader {
    id: loader

    //: Applet title
    title: qsTranslate("Applet::ContactData", "Contact data")
    appletIconSource: "qrc:/libraries/TamvorinUi/images/ContactData_Icon.png"
    appletIconSourceHighlighted: "qrc:/libraries/TamvorinUi/images/ContactData_Icon_highlight.png"
    appletController: AppletControllerBase {}
    contentUrl: Qt.resolvedUrl("ContactDataAppletContent.qml")
}
