import TamvorinTypes 1.0
import TamvorinUi

// Settings of the program: the service company printed on the reports and,
// with the database controls, the import and export of the database. The
// service company is stored when the user leaves the applet or goes on to
// the next page.
TvAppletLoader {
    id: loader

    // Whether the service-company page is part of the applet.
    property bool loadServiceCompanyInputPage: true

    //: Applet title
    title: qsTranslate("Applet::Settings", "Settings")
    appletController: AppletControllerBase {}
    contentUrl: Qt.resolvedUrl("SettingsAppletContent.qml")
}
