import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import TamvorinTypes 1.0
import TamvorinUi
import TamvorinUi.Components.CustomForms
import TamvorinUi.Components.DeviceMemory

// The applet of CustomerDbSkarvethApplet.qml, made from this file the first time it is
// opened, in that file's context: `loader` is its TvAppletLoader (title,
// icons, controller and the file's own settings).
TvApplet {
    id: applet
    objectName: "customerDbApplet"

    readonly property var controller: appletController
    readonly property bool databaseOpen: !!controller && controller.deviceCustomerDbPath.length > 0
    readonly property var entryList: controller ? controller.deviceDatabaseEntryList : null
    readonly property var filteredList: controller ? controller.filteredDeviceDatabaseEntryList : null
    readonly property var customers: typeof customerInterface !== "undefined" && customerInterface
                                     ? customerInterface : null
    // The drive the database lies on, as the user knows it.
    readonly property string driveText: databaseOpen ? controller.deviceCustomerDbPath : ""
    readonly property alias confirmDialog: confirmDialog
    readonly property alias errorDialog: errorDialog
    readonly property alias entryForm: entryForm
    readonly property alias dbListView: dbListView
    readonly property alias databasePage: databasePage
    readonly property alias exportPage: exportPage

    title: loader.title
    appletIconSource: loader.appletIconSource
    appletController: loader.appletController
    confirmAppletChange: true

    // Shows the entry of the view's row in the form (none for -1 or a row that is gone).
    function showRow(row) {
        const filtered = applet.filteredList
        if (!filtered || row < 0 || row >= filtered.count || !applet.entryList) {
            dbListView.currentIndex = -1
            entryForm.customerDbEntry = null
            return
        }
        dbListView.currentIndex = row
        entryForm.customerDbEntry = applet.entryList.get(filtered.getSourceModelIndex(row))
    }

    function ask(purpose, title, text) {
        confirmDialog.purpose = purpose
        confirmDialog.showDialog(title, text)
    }

    function perform(purpose) {
        const c = applet.controller
        if (!c)
            return
        if (purpose === "new") {
            entryForm.readOnlyMode = false
            entryForm.newEntry = true
        } else if (purpose === "edit") {
            entryForm.readOnlyMode = false
        } else if (purpose === "save") {
            if (!c.addNewCustomerDbEntry(entryForm.inputValues))
                return
            const source = applet.entryList.count - 1
            entryForm.readOnlyMode = true
            entryForm.newEntry = false
            applet.showRow(applet.filteredList.getProxyModelIndex(source))
        } else if (purpose === "overwrite") {
            const source = applet.filteredList.getSourceModelIndex(dbListView.currentIndex)
            if (!c.updateCurrentCustomerDbEntry(dbListView.currentIndex, entryForm.inputValues))
                return
            entryForm.readOnlyMode = true
            applet.showRow(applet.filteredList.getProxyModelIndex(source))
        } else if (purpose === "delete") {
            const row = dbListView.currentIndex
            if (!c.deleteCurrentCustomerDbEntry(row))
                return
            applet.showRow(row)
        } else if (purpose === "newDatabase") {
            applet.showRow(-1)
            entryForm.readOnlyMode = true
            entryForm.newEntry = false
            c.createNewDatabase()
        } else if (purpose === "export") {
            applet.showRow(-1)
            const written = c.exportSelectedCustomerToDeviceDb()
            if (written >= 0 && typeof showInfo === "function")
                showInfo(qsTranslate("Applet::CustomerDbSkarvethApplet", "%1 customers exported").arg(written))
        }
    }

    Connections {
        target: applet.controller
        ignoreUnknownSignals: true
        function onErrorOccured(errorText) {
            errorDialog.showDialog(qsTranslate("Applet::CustomerDbSkarvethApplet", "Customer database"), errorText)
        }
        function onDeviceCustomerDbPathChanged() {
            if (!applet.databaseOpen) {
                applet.showRow(-1)
                entryForm.readOnlyMode = true
                entryForm.newEntry = false
            }
        }
    }

    pages: [
        TvAppletPage {
            id: databasePage
            objectName: "customerDbPage"
            title: qsTranslate("Applet::CustomerDbSkarvethApplet", "Customer database")
            iconSource: TvIcons.source("database-export")

            Row {
                width: parent ? parent.width : 0
                spacing: GlobalVars.appLargeSpacing

                // The list keeps the page's height; its rows scroll inside it.
                Item {
                    objectName: "customerDbListSection"
                    width: Math.min(1.3 * GlobalVars.width254, parent.width / 2)
                    height: Math.max(databasePage.availableHeight - 2 * databasePage.contentPadding,
                                     8 * GlobalVars.pushButtonHeight)

                    TvLabel {
                        id: dbListTitle
                        x: GlobalVars.appMediumSpacing
                        text: qsTranslate("Applet::CustomerDbSkarvethApplet", "Select customer from list") + ":"
                        font: TvStyle.textTheme.subtitle2
                    }
                    DeviceCustomerDbListView {
                        id: dbListView
                        anchors.top: dbListTitle.bottom
                        anchors.bottom: parent.bottom
                        width: parent.width
                        contentLoadingVisible: !applet.databaseOpen
                        deviceCustomerDbList: applet.entryList
                        filteredDeviceCustomerDbList: applet.filteredList
                        waitingNote: applet.databaseOpen && !applet.controller.databaseFolderExists
                                     ? qsTranslate("Applet::CustomerDbSkarvethApplet",
                                                   "The drive %1 has no memory folder. \"New database\" creates it there.")
                                       .arg(applet.driveText.replace(/MEMORY$/, ""))
                                     : ""
                        onItemClicked: index => applet.showRow(dbListView.currentIndex === index ? -1 : index)
                        onCurrentIndexChanged: {
                            entryForm.entrySelected = currentIndex > -1
                            if (currentIndex < 0)
                                entryForm.customerDbEntry = null
                        }
                    }
                }

                DeviceCustomerDbEntryForm {
                    id: entryForm
                    objectName: "customerDbEntryForm"
                    width: parent.width - parent.spacing - Math.min(1.3 * GlobalVars.width254, parent.width / 2)
                    enabled: applet.databaseOpen
                    onNewDbEntryRequest: applet.ask("new", qsTranslate("Applet::CustomerDbSkarvethApplet", "New"),
                                                    qsTranslate("Applet::CustomerDbSkarvethApplet", "Do you want to add new database entry?"))
                    onEditDbEntryRequest: applet.ask("edit", qsTranslate("Applet::CustomerDbSkarvethApplet", "Edit"),
                                                     qsTranslate("Applet::CustomerDbSkarvethApplet", "Do you want to edit current database entry?"))
                    onSaveDbEntryRequest: applet.ask("save", qsTranslate("Applet::CustomerDbSkarvethApplet", "Save"),
                                                     qsTranslate("Applet::CustomerDbSkarvethApplet", "Do you want to save new database entry?"))
                    onOverwriteDbEntryRequest: applet.ask("overwrite", qsTranslate("Applet::CustomerDbSkarvethApplet", "Overwrite"),
                                                          qsTranslate("Applet::CustomerDbSkarvethApplet", "Do you want to overwrite current database entry?"))
                    onDeleteDbEntryRequest: applet.ask("delete", qsTranslate("Applet::CustomerDbSkarvethApplet", "Delete"),
                                                       qsTranslate("Applet::CustomerDbSkarvethApplet", "Do you want to delete current database entry?"))
                    // Undo drops the typed texts: the selected entry's texts come back.
                    onUndoDbEntryRequest: {
                        readOnlyMode = true
                        newEntry = false
                        const entry = customerDbEntry
                        customerDbEntry = null
                        customerDbEntry = entry
                    }
                }
            }

            footer: TvSectionToolBar {
                objectName: "customerDbToolBar"
                useInFooter: true
                TvElevatedButton {
                    objectName: "newDatabaseButton"
                    text: qsTranslate("Applet::CustomerDbSkarvethApplet", "New database")
                    enabled: applet.databaseOpen
                    onClicked: applet.ask("newDatabase", qsTranslate("Applet::CustomerDbSkarvethApplet", "New database"),
                                          qsTranslate("Applet::CustomerDbSkarvethApplet",
                                                      "Du you want to create a new database on devices SD-card? All data will be deleted!")
                                          + "\n" + applet.driveText)
                }
            }
        },
        TvAppletPage {
            id: exportPage
            objectName: "customerExportPage"
            title: qsTranslate("Applet::CustomerDbSkarvethApplet", "Customer export")
            iconSource: TvIcons.source("database")

            readonly property var tagChoices: [
                [ [12, qsTranslate("Applet::CustomerDbSkarvethApplet", "Facility no.")], [13, qsTranslate("Applet::CustomerDbSkarvethApplet", "Customer no.")],
                  [0, qsTranslate("Applet::CustomerDbSkarvethApplet", "Customer")] ],
                [ [1, qsTranslate("Applet::CustomerDbSkarvethApplet", "Name")], [2, qsTranslate("Applet::CustomerDbSkarvethApplet", "Forename")],
                  [3, qsTranslate("Applet::CustomerDbSkarvethApplet", "Street")], [4, qsTranslate("Applet::CustomerDbSkarvethApplet", "Street No")],
                  [5, qsTranslate("Applet::CustomerDbSkarvethApplet", "Postcode")], [6, qsTranslate("Applet::CustomerDbSkarvethApplet", "City")],
                  [7, qsTranslate("Applet::CustomerDbSkarvethApplet", "Phone")], [8, qsTranslate("Applet::CustomerDbSkarvethApplet", "Fax")],
                  [9, qsTranslate("Applet::CustomerDbSkarvethApplet", "E-Mail")], [10, qsTranslate("Applet::CustomerDbSkarvethApplet", "Web")] ]
            ]

            Row {
                width: parent ? parent.width : 0
                spacing: GlobalVars.appLargeSpacing

                Item {
                    objectName: "customerListSection"
                    width: Math.min(1.3 * GlobalVars.width254, parent.width / 2)
                    height: Math.max(exportPage.availableHeight - 2 * exportPage.contentPadding,
                                     8 * GlobalVars.pushButtonHeight)

                    TvLabel {
                        id: customerListTitle
                        x: GlobalVars.appMediumSpacing
                        text: qsTranslate("Applet::CustomerDbSkarvethApplet", "Select customer from list") + ":"
                        font: TvStyle.textTheme.subtitle2
                    }
                    TvObjectListView {
                        id: customerList
                        objectName: "exportCustomerList"
                        anchors.top: customerListTitle.bottom
                        anchors.bottom: parent.bottom
                        width: parent.width
                        listControlsEnabled: true
                        additionalTextEnabled: true
                        model: applet.customers ? applet.customers.orderedCustomers : null
                        item1DescrText: qsTranslate("Applet::CustomerDbSkarvethApplet", "Customer")
                    }
                }

                TvSubSectionClean {
                    objectName: "tagAssignmentSection"
                    width: parent.width - parent.spacing - Math.min(1.3 * GlobalVars.width254, parent.width / 2)
                    title: qsTranslate("Applet::CustomerDbSkarvethApplet", "Select input field assignment for device database")

                    Grid {
                        width: parent ? parent.width : 0
                        columns: width > 4 * GlobalVars.width254 ? 4 : 2
                        columnSpacing: GlobalVars.appLargeSpacing
                        rowSpacing: GlobalVars.appMediumSpacing
                        Repeater {
                            model: 8
                            TvTitledComboBox {
                                required property int index
                                readonly property var choices: exportPage.tagChoices[index === 0 ? 0 : 1]
                                objectName: "tagCombo" + index
                                width: (parent.width - (parent.columns - 1) * parent.columnSpacing) / parent.columns
                                title: entryForm.inputLabels[index]
                                comboBox.model: choices.map(choice => choice[1])
                                comboBox.currentIndex: {
                                    const configuration = applet.controller ? applet.controller.selectedTagConfiguration : []
                                    const value = index < configuration.length ? configuration[index] : -1
                                    return choices.findIndex(choice => choice[0] === value)
                                }
                                comboBox.onActivated: row => {
                                    if (applet.controller && row >= 0)
                                        applet.controller.setTagConfigurationElement(index, choices[row][0])
                                }
                            }
                        }
                    }
                }
            }

            footer: TvSectionToolBar {
                objectName: "customerExportToolBar"
                useInFooter: true
                TvElevatedButton {
                    objectName: "selectAllButton"
                    text: customerList.isItemMarked ? qsTranslate("Applet::CustomerDbSkarvethApplet", "Deselect all")
                                                    : qsTranslate("Applet::CustomerDbSkarvethApplet", "Select all")
                    enabled: !!customerList.model && customerList.model.count > 0
                    onClicked: customerList.markAllItems(!customerList.isItemMarked)
                }
                TvElevatedButton {
                    objectName: "exportButton"
                    text: qsTranslate("Applet::CustomerDbSkarvethApplet", "Export")
                    enabled: applet.databaseOpen && customerList.isItemMarked
                    onClicked: applet.ask("export", qsTranslate("Applet::CustomerDbSkarvethApplet", "Export"),
                                          qsTranslate("Applet::CustomerDbSkarvethApplet",
                                                      "Do you want to replace the customer database on %1 by the marked customers? The previous database is kept as %2.")
                                          .arg(applet.driveText).arg("DATABASE.BAK"))
                }
            }
        }
    ]

    TvDialogFlickableText {
        id: confirmDialog
        objectName: "customerDbConfirmDialog"
        property string purpose: ""
        width: Math.min(560, applet.width - 4 * GlobalVars.appLargeSpacing)
        standardButtons: Dialog.Yes | Dialog.No
        onAccepted: {
            const purpose = confirmDialog.purpose
            confirmDialog.purpose = ""
            applet.perform(purpose)
        }
        onRejected: confirmDialog.purpose = ""
    }

    TvDialogFlickableText {
        id: errorDialog
        objectName: "customerDbErrorDialog"
        width: Math.min(560, applet.width - 4 * GlobalVars.appLargeSpacing)
    }
}
