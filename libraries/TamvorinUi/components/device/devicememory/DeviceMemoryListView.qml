import QtQuick
import QtQuick.Controls.Material
import TamvorinUi

// The stored measurements of an analyser's memory (the card or a local copy),
// in blocks: the memory chooser, a busy indicator while no list is there, and
// one expandable row per block. Removing a block asks first; the surrounding
// applet's controller (appletController) removes it.
Item {
    id: root
    objectName: "deviceMemoryListView"

    // The blocks (Tamvorin::DeviceMemoryDataValueList) or null.
    property var deviceMemoryList: null
    // The texts of the memory chooser: the instrument storage, then the local copies.
    property var memoryPathList: null
    property bool contentLoadingVisible: true
    property bool inlineDataSelectionUsed: true
    readonly property alias messageDialog: messageDialog
    readonly property alias listView: list
    readonly property alias memoryComboBox: memoryChooser.comboBox
    readonly property var controller: typeof appletController !== "undefined" ? appletController : null
    readonly property int memoryIndex: controller && controller.currentSkarvethMemoryPathIndex !== undefined
                                       ? controller.currentSkarvethMemoryPathIndex : 0
    readonly property string memoryName: memoryPathList && memoryIndex >= 0 && memoryIndex < memoryPathList.length
                                         ? memoryPathList[memoryIndex] : ""

    signal memoryPathListIndexChanged(var listIndex)
    signal itemClicked(var index)
    signal measurementValueItemClicked(var measurementValueIndex, var measurementContentFilePath)

    Column {
        id: headerColumn
        width: parent.width
        spacing: GlobalVars.appMediumSpacing
        padding: GlobalVars.appMediumSpacing

        TvTitledComboBox {
            id: memoryChooser
            objectName: "memoryChooser"
            width: parent.width - 2 * parent.padding
            title: qsTranslate("Applet::DeviceMemorySkarvethApplet", "Choose skarveth memory storage")
            comboBox.model: root.memoryPathList
            comboBox.onCurrentIndexChanged: {
                if (comboBox.currentIndex >= 0)
                    root.memoryPathListIndexChanged(comboBox.currentIndex)
            }
        }
        Column {
            objectName: "loadingIndicator"
            width: parent.width - 2 * parent.padding
            visible: root.contentLoadingVisible
            spacing: GlobalVars.appMediumSpacing
            BusyIndicator {
                anchors.horizontalCenter: parent.horizontalCenter
                // Never drawn at size 0: its arcs would have no radius.
                visible: root.width > 0
                running: visible && parent.visible && !(typeof isAppletChanging !== "undefined" && isAppletChanging)
                width: Math.max(GlobalVars.pushButtonHeight, Math.min(GlobalVars.width254, 0.66 * root.width) / 3)
                height: width
            }
            TvLabel {
                objectName: "loadingLabel"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: root.memoryIndex === 0
                      ? qsTranslate("TamvorinUi::DeviceMemory", "Waiting for SkarVeth memory") + ".\n"
                        + qsTranslate("TamvorinUi::DeviceMemory", "On DORVANTIX V1 export the datatabase in the memory menu first")
                      : qsTranslate("Applet::DeviceMemorySkarvethApplet", "Reading contents from ") + "\"" + root.memoryName + "\""
            }
        }
        TvLabel {
            objectName: "emptyMemoryLabel"
            width: parent.width - 2 * parent.padding
            wrapMode: Text.WordWrap
            visible: !root.contentLoadingVisible && !!root.deviceMemoryList && root.deviceMemoryList.count === 0
            text: qsTranslate("Applet::DeviceMemorySkarvethApplet", "No stored measurements in %1.")
                  .arg(root.controller && root.controller.skarvethMemoryPath ? root.controller.skarvethMemoryPath : root.memoryName)
        }
    }

    TvVerticalListView {
        id: list
        objectName: "deviceMemoryBlockList"
        anchors.top: headerColumn.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        spacing: GlobalVars.appSmallSpacing
        keyNavigationEnabled: true
        highlightFollowsCurrentItem: true
        currentIndex: -1
        model: root.deviceMemoryList
        onModelChanged: currentIndex = -1

        delegate: DeviceMemoryValueDelegate {
            required property int index
            required property var model
            readonly property var block: model.dataObject
            width: ListView.view ? ListView.view.width : 0
            deviceMemoryValueList: block ? block.measurementValues : null
            deviceMemoryValueTitle: block ? block.mainTag : ""
            deviceMemoryValueDirectory: block ? block.directory : ""
            showInlineDataSelection: root.inlineDataSelectionUsed
            listViewCurrentIndex: list.currentIndex
            delegateIndex: index
            delegateHighlighted: list.currentIndex === index
            onDelegateClicked: root.itemClicked(index)
            onMeasurementValueDelegateClicked: (measurementValueIndex, measurementContentFilePath) => {
                root.measurementValueItemClicked(measurementValueIndex, measurementContentFilePath)
            }
            onRemoveBlockClicked: measurementBlockPath => {
                messageDialog.purpose = "removeBlock"
                messageDialog.measurementBlockPath = measurementBlockPath
                messageDialog.showDialog(qsTranslate("Applet::DeviceMemorySkarvethApplet", "Remove SkarVeth memory block"),
                                         qsTranslate("Applet::DeviceMemorySkarvethApplet",
                                                     "Do you want to remove selected SkarVeth memory block from %1?")
                                         .arg(root.memoryName))
            }
        }
    }

    TvDialogFlickableText {
        id: messageDialog
        objectName: "deviceMemoryMessageDialog"
        property string purpose: ""
        property string measurementBlockPath: ""
        width: Math.min(2 * GlobalVars.width254 + 3 * GlobalVars.appLargeSpacing,
                        parent ? parent.width - 2 * GlobalVars.appLargeSpacing : 0)
        standardButtons: Dialog.Ok | Dialog.Cancel
        onAccepted: {
            const purpose = messageDialog.purpose
            const blockPath = messageDialog.measurementBlockPath
            messageDialog.purpose = ""
            messageDialog.measurementBlockPath = ""
            if (purpose === "removeBlock") {
                const row = list.currentIndex
                // The row leaves the list only when the folder is gone.
                if (root.controller && root.controller.removeSkarvethMemoryBlock(blockPath)) {
                    list.currentIndex = -1
                    if (root.deviceMemoryList && row >= 0)
                        root.deviceMemoryList.remove(row)
                }
            } else if (purpose === "removeMemory") {
                if (root.controller)
                    root.controller.removeCurrentSkarvethMemory()
            }
        }
        onRejected: {
            messageDialog.purpose = ""
            messageDialog.measurementBlockPath = ""
        }
    }

    // The chooser follows the controller's index (a removed copy selects the entry before it).
    Connections {
        target: root.controller
        ignoreUnknownSignals: true
        function onCurrentSkarvethMemoryPathIndexChanged() {
            if (memoryChooser.comboBox.currentIndex !== root.memoryIndex)
                memoryChooser.comboBox.currentIndex = root.memoryIndex
        }
    }
}
