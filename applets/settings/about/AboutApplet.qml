import TamvorinTypes 1.0
import TamvorinUi

// About the program: name, version, maker, imprint, support, the status log
// of the connections, and the legal texts (disclaimer, privacy policy,
// third-party licences). A click on the maker's logo asks for the extended
// mode in the editions that have one.
TvAppletLoader {
    id: loader

    //: Applet title
    title: qsTranslate("Applet::About", "About")
    appletIconSource: "qrc:/libraries/TamvorinUi/images/About_Icon.png"
    appletIconSourceHighlighted: "qrc:/libraries/TamvorinUi/images/About_Icon_highlight.png"
    appletController: AppletControllerBase {}
    // The about page has no instrument rule: it is always offered.
    currentVisible: true
    contentUrl: Qt.resolvedUrl("AboutAppletContent.qml")
}
