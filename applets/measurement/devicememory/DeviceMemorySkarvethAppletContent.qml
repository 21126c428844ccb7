import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import TamvorinTypes 1.0
import TamvorinUi
import TamvorinUi.Components.Charts
import TamvorinUi.Components.DeviceMemory
import TamvorinUi.Pages.Share

// The applet of DeviceMemorySkarvethApplet.qml, made from this file the first time it is
// opened, in that file's context: `loader` is its TvAppletLoader (title,
// icons, controller and the file's own settings).
TvApplet {
    id: applet
    objectName: "deviceMemoryApplet"

    readonly property var controller: appletController
    readonly property bool memoryShown: !!controller && controller.skarvethMemoryPath.length > 0
    readonly property alias graphPage: graphPage
    readonly property alias importDialog: importDialog
    readonly property alias errorDialog: errorDialog
    // The list view of the graph page's side panel, while it exists.
    readonly property var memoryListView: graphPage.dataSelectionItem

    title: loader.title
    appletIconSource: loader.appletIconSource
    appletController: loader.appletController
    confirmAppletChange: true
    sharePage: sharePageItem

    // The title a chart image is kept under in the report.
    function graphImageTitle(index) {
        const configuration = controller ? controller.chartConfiguration : null
        return configuration && configuration.chartCount > 1 ? applet.title + " " + (index + 1) : applet.title
    }

    onCurrentAppletPageIndexChanged: sharePageItem.deleteFocusOnItems()

    Connections {
        target: applet.controller
        ignoreUnknownSignals: true
        function onIsGraphVisibleChanged() {
            const views = graphPage.chartViewList
            for (let i = 0; views && i < views.length; ++i) {
                if (views[i])
                    views[i].visible = applet.controller.isGraphVisible
            }
        }
        function onErrorOccured(errorText) {
            errorDialog.showDialog(qsTranslate("Applet::DeviceMemorySkarvethApplet", "Device memory"), errorText)
        }
        function onCopyFinished(success, message) {
            if (success) {
                if (typeof showInfo === "function")
                    showInfo(message)
            } else {
                errorDialog.showDialog(qsTranslate("Applet::DeviceMemorySkarvethApplet", "Import SkarVeth memory content"),
                                       message)
            }
        }
    }

    pages: [
        GraphViewPage {
            id: graphPage
            objectName: "deviceMemoryGraphPage"
            title: qsTranslate("Applet::DeviceMemorySkarvethApplet", "Device memory content")
            iconSource: TvIcons.source("database-import")
            isSelectionPossible: false
            showDataSelectionComponent: true
            settingsButtonEnabled: !!applet.controller && applet.controller.isGraphVisible
            chartVisible: !!applet.controller && applet.controller.isGraphVisible

            startGraphButtonComponent: Component {
                TvElevatedButton {
                    objectName: "importButton"
                    text: qsTranslate("Applet::DeviceMemorySkarvethApplet", "Import")
                    enabled: !!applet.controller && applet.controller.currentSkarvethMemoryPathIndex === 0
                             && applet.memoryShown && !applet.controller.copyRunning
                    onClicked: importDialog.open()
                }
            }
            specialButtonComponent: Component {
                TvElevatedButton {
                    objectName: "removeMemoryButton"
                    text: qsTranslate("Applet::DeviceMemorySkarvethApplet", "Remove")
                    enabled: !!applet.controller && applet.controller.currentSkarvethMemoryPathIndex > 0
                             && applet.memoryShown
                    onClicked: {
                        const view = applet.memoryListView
                        if (!view)
                            return
                        view.messageDialog.purpose = "removeMemory"
                        view.messageDialog.showDialog(
                            qsTranslate("Applet::DeviceMemorySkarvethApplet", "Remove SkarVeth memory"),
                            qsTranslate("Applet::DeviceMemorySkarvethApplet",
                                        "Do you want to remove current selected SkarVeth memory from local hard disk?"))
                    }
                }
            }
            graphSettingsButtonComponent: Component {
                TvElevatedButton {
                    objectName: "graphSettingsButton"
                    text: qsTranslate("TamvorinUi::ChartView", "Settings")
                    enabled: !!applet.controller && applet.controller.isGraphVisible
                    onClicked: {
                        if (graphPage.chartViewConfigurationDialog)
                            graphPage.chartViewConfigurationDialog.open()
                    }
                }
            }
            dataSelectionComponent: Component {
                DeviceMemoryListView {
                    objectName: "deviceMemoryListView"
                    memoryPathList: applet.controller ? applet.controller.skarvethMemoryPathList : []
                    deviceMemoryList: applet.controller ? applet.controller.deviceMemoryDataValueList : null
                    contentLoadingVisible: !deviceMemoryList
                    onMemoryPathListIndexChanged: listIndex => {
                        if (applet.controller)
                            applet.controller.currentSkarvethMemoryPathIndex = listIndex
                    }
                    onItemClicked: index => {
                        listView.currentIndex = listView.currentIndex === index ? -1 : index
                    }
                    onMeasurementValueItemClicked: (measurementValueIndex, measurementContentFilePath) => {
                        if (measurementValueIndex >= 0 && applet.controller)
                            applet.controller.getMeasurementFromDeviceMemory(
                                applet.controller.skarvethMemoryPath + "/" + measurementContentFilePath)
                    }
                    Component.onCompleted: memoryComboBox.currentIndex = applet.controller
                                           ? applet.controller.currentSkarvethMemoryPathIndex : 0
                }
            }

            onChartViewCreated: chartIndex => {
                const view = graphPage.chartViewList[chartIndex]
                if (view) {
                    view.enableStateHandling = false
                    view.visible = !!applet.controller && applet.controller.isGraphVisible
                }
            }
            onGraphImageChanged: (graphImage, graphIndex) => {
                sharePageItem.measurementInput.addMeasurementGraph(graphImage, applet.graphImageTitle(graphIndex),
                                                                   graphIndex)
            }
            onGraphImagesReset: graphIndex => {
                sharePageItem.measurementInput.removeMeasurementGraph(applet.graphImageTitle(graphIndex))
            }
            Component.onCompleted: {
                const controller = applet.controller
                if (controller && controller.chartSettings)
                    controller.chartSettings.autoScaleY1 = true
                if (controller && !controller.isGraphAdvancedModeActive)
                    controller.isGraphAdvancedModeActive = true
            }
        },
        SharePage {
            id: sharePageItem
            objectName: "deviceMemorySharePage"
            reportTitle: applet.title
            measurementType: applet.title
        }
    ]

    TvDialogFlickable {
        id: importDialog
        objectName: "importDialog"
        title: qsTranslate("Applet::DeviceMemorySkarvethApplet", "Import SkarVeth memory content")
        standardButtons: Dialog.Ok | Dialog.Cancel
        width: Math.min(560, applet.width - 4 * GlobalVars.appLargeSpacing)

        readonly property var existingNames: applet.controller ? applet.controller.skarvethMemoryPathList.slice(1) : []
        readonly property string nameProblem: nameField.text.length > 0 && /[\/\\:*?"<>|.]/.test(nameField.text)
                                              ? qsTranslate("Applet::DeviceMemorySkarvethApplet",
                                                            "Please use a plain folder name without %1.")
                                                .arg("/ \\ : * ? \" < > | .")
                                              : ""

        onAboutToShow: {
            existingCombo.comboBox.currentIndex = -1
            nameField.text = ""
        }
        onAccepted: {
            const name = nameField.text
            if (name.length > 0 && applet.controller)
                applet.controller.importSkarvethMemoryFromDeviceStorage(name)
        }

        Column {
            width: parent ? parent.width : 0
            spacing: GlobalVars.appLargeSpacing
            TvLabel {
                width: parent.width
                wrapMode: Text.WordWrap
                text: qsTranslate("Applet::DeviceMemorySkarvethApplet",
                                  "To import SkarVeth memory content from your device storage to local hard drive enter a name for a new local entry or choose existing name to overwrite local SkarVeth content") + "."
            }
            TvTextField {
                id: nameField
                objectName: "copyNameField"
                width: parent.width
                title: qsTranslate("Applet::DeviceMemorySkarvethApplet", "SkarVeth memory name") + ":"
                placeholderText: qsTranslate("Applet::HydraulicBalancing", "Enter name of local SkarVeth memory (e.g. device serial)")
                ownErrorCheck: true
                inputError: importDialog.nameProblem.length > 0
                errorText: importDialog.nameProblem
                onTextChanged: {
                    const combo = existingCombo.comboBox
                    if (combo.currentIndex >= 0 && combo.currentText !== text)
                        combo.currentIndex = -1
                }
            }
            TvTitledComboBox {
                id: existingCombo
                objectName: "existingNamesCombo"
                width: parent.width
                visible: importDialog.existingNames.length > 0
                title: qsTranslate("Applet::DeviceMemorySkarvethApplet", "Select existing names") + ":"
                comboBox.model: importDialog.existingNames
                comboBox.onActivated: index => {
                    if (index >= 0)
                        nameField.text = importDialog.existingNames[index]
                }
            }
        }
    }

    TvDialogFlickableText {
        id: errorDialog
        objectName: "deviceMemoryErrorDialog"
        width: Math.min(560, applet.width - 4 * GlobalVars.appLargeSpacing)
    }
}
