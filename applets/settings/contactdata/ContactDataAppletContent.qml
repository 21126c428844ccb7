import QtQuick
import QtQuick.Controls.Material
import TamvorinTypes 1.0
import TamvorinUi
import TamvorinUi.Components.Input
import TamvorinUi.Components.DbActions

// The applet of ContactDataApplet.qml, made from this file the first time it is
// opened, in that file's context: `loader` is its TvAppletLoader (title,
// icons, controller and the file's own settings).
TvApplet {
    id: applet
    objectName: "contactDataApplet"

    // Decided once: the database page exists only with the database controls.
    readonly property bool dbControlsVisible: typeof ApplicationController !== "undefined" && !!ApplicationController
                                              && ApplicationController.areDbControlsVisible() === true
    readonly property alias serviceCompanyInput: serviceInput
    readonly property alias customerSection: customerSection
    readonly property alias locationInput: locationInput
    property string _questionPurpose: ""

    function askUndo(purpose) {
        _questionPurpose = purpose
        questionLoader.active = true
    }

    function clearCustomer() {
        customerSection.deselectCustomer()
        if (!dbControlsVisible)
            customerInterface.updateCurrentCustomerValues(customerSection.customerValues)
        customerInterface.updateCustomerInReport(customerSection.customerValues, "", "")
    }

    function clearLocation() {
        locationInput.deselectLocation()
        const values = locationInput.measLocationValues
        if (!values || values.length < 2)
            return
        if (!dbControlsVisible)
            locationInterface.updateCurrentLocationValues(values[0], values[1])
        locationInterface.updateLocationInReport(values[0], values[1])
    }

    // Stores what was changed since the applet was shown.
    function storeChanges() {
        if (!serviceInput.serviceChanged && !customerSection.customerValuesChanged && !locationInput.measLocChanged)
            return false
        _info(qsTranslate("Applet::ContactData", "Contact data saved"))
        serviceInput.setServiceCompany()
        serviceInput.serviceChanged = false
        customerSection.fillCustomerValues()
        customerInterface.updateCustomerInReport(customerSection.customerValues, "", "")
        if (!dbControlsVisible)
            customerInterface.updateCurrentCustomerValues(customerSection.customerValues)
        customerSection.customerValuesChanged = false
        locationInput.fillLocationValues()
        const values = locationInput.measLocationValues
        if (values && values.length >= 2) {
            locationInterface.updateLocationInReport(values[0], values[1])
            if (!dbControlsVisible)
                locationInterface.updateCurrentLocationValues(values[0], values[1])
        }
        locationInput.measLocChanged = false
        return true
    }

    title: loader.title
    appletIconSource: loader.appletIconSource
    appletController: loader.appletController

    onVisibleChanged: {
        if (!visible)
            storeChanges()
    }

    pages: dbControlsVisible ? _allPages : [servicePage, customerPage]

    // Every page the applet can have; the database page only joins the
    // pages with the database controls.
    property list<Item> _allPages: [
        TvAppletPage {
            id: servicePage
            objectName: "contactServiceCompanyPage"
            title: qsTranslate("Applet::ContactData", "Service Company")
            iconSource: TvIcons.source("account-hard-hat")

            ServiceCompanyInput {
                id: serviceInput
                objectName: "contactServiceCompanyInput"
                width: parent ? parent.width : 0
            }
        },
        TvAppletPage {
            id: customerPage
            objectName: "contactCustomerPage"
            title: qsTranslate("Applet::ContactData", "Customer data")
            iconSource: TvIcons.source("account-edit")

            Column {
                width: parent ? parent.width : 0
                spacing: GlobalVars.appLargeSpacing

                CustomerInputSection {
                    id: customerSection
                    objectName: "contactCustomerSection"
                    width: parent.width
                    collapsible: false
                    collapsed: false
                    onUndoClicked: {
                        if (customerSection.customerValuesChanged || locationInput.measLocChanged)
                            applet.askUndo("undo_cust")
                    }
                }
                LocationInput {
                    id: locationInput
                    objectName: "contactLocationInput"
                    width: parent.width
                    collapsible: false
                    collapsed: false
                    onUndoClicked: {
                        if (locationInput.measLocChanged)
                            applet.askUndo("undo_loc")
                    }
                }
            }
        },
        TvAppletPage {
            id: databasePage
            objectName: "contactDatabasePage"
            title: qsTranslate("Applet::ContactData", "Import/Export database")
            iconSource: TvIcons.source("database-cog")

            Loader {
                width: parent ? parent.width : 0
                active: applet.dbControlsVisible
                sourceComponent: DbActionsPage { }
            }
        }
    ]

    Loader {
        id: questionLoader
        active: false
        sourceComponent: TvDialogFixedSize {
            objectName: "contactUndoDialog"
            parent: applet
            title: qsTranslate("TamvorinUi::CustomerInputSection", "Undo")
            standardButtons: Dialog.Yes | Dialog.No

            Component.onCompleted: open()
            onAccepted: {
                if (applet._questionPurpose === "undo_cust")
                    applet.clearCustomer()
                applet.clearLocation()
            }
            onClosed: Qt.callLater(function() { questionLoader.active = false })

            TvLabel {
                width: parent ? parent.width : 0
                wrapMode: Text.WordWrap
                text: qsTranslate("TamvorinUi::CustomerInputSection", "Do you want to undo current changes?")
            }
        }
    }
}
