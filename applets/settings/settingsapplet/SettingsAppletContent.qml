import QtQuick
import QtQuick.Controls.Material
import TamvorinTypes 1.0
import TamvorinUi
import TamvorinUi.Components.Input
import TamvorinUi.Components.DbActions

// The applet of SettingsApplet.qml, made from this file the first time it is
// opened, in that file's context: `loader` is its TvAppletLoader (title,
// icons, controller and the file's own settings).
TvApplet {
    id: applet
    objectName: "settingsApplet"

    readonly property bool dbControlsVisible: typeof ApplicationController !== "undefined" && !!ApplicationController
                                              && ApplicationController.areDbControlsVisible() === true
    readonly property bool servicePageLoaded: loader.loadServiceCompanyInputPage
    readonly property alias serviceCompanyInput: serviceInput

    function storeServiceCompany() {
        if (!servicePageLoaded || !serviceInput.serviceChanged)
            return false
        serviceInput.setServiceCompany()
        serviceInput.serviceChanged = false
        if (typeof showInfo === "function")
            showInfo(qsTranslate("Applet::Settings", "Service company values saved"))
        return true
    }

    title: loader.title
    appletIconSource: loader.appletIconSource
    appletController: loader.appletController

    onVisibleChanged: {
        if (!visible)
            storeServiceCompany()
    }
    onCurrentAppletPageIndexChanged: {
        if (currentAppletPageIndex === 1)
            storeServiceCompany()
    }

    pages: {
        const shown = []
        if (servicePageLoaded)
            shown.push(_allPages[0])
        if (dbControlsVisible)
            shown.push(_allPages[1])
        return shown
    }

    property list<Item> _allPages: [
        TvAppletPage {
            objectName: "settingsServiceCompanyPage"
            title: qsTranslate("Applet::Settings", "Service Company")
            iconSource: TvIcons.source("account-hard-hat")

            ServiceCompanyInput {
                id: serviceInput
                objectName: "settingsServiceCompanyInput"
                width: parent ? parent.width : 0
            }
        },
        TvAppletPage {
            objectName: "settingsDatabasePage"
            title: qsTranslate("Applet::Settings", "Import/Export database")
            iconSource: TvIcons.source("database-cog")

            Loader {
                width: parent ? parent.width : 0
                active: applet.dbControlsVisible
                sourceComponent: DbActionsPage { }
            }
        }
    ]
}
