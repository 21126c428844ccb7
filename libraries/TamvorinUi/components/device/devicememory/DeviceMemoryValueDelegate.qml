import QtQuick
import QtQuick.Controls.Material
import TamvorinUi

// One memory block of an analyser: its header (main tag, remove button) and,
// while it is the list's current block, its stored measurements. Clicking a
// measurement picks it (and tells its path: block folder, "/", file name);
// clicking the picked one again drops the pick without a signal.
Column {
    id: root
    objectName: "deviceMemoryValueDelegate"

    property var deviceMemoryValueList: null
    property string deviceMemoryValueTitle
    // The block's folder, handed to removeBlockClicked.
    property string deviceMemoryValueDirectory
    property int scrollBarWidth: 0
    property bool showInlineDataSelection: true
    property int listViewCurrentIndex: -1
    property int delegateIndex: -1
    property bool delegateHighlighted: false
    // The picked measurement of this block; -1 for none.
    property int measurementCurrentIndex: -1
    readonly property bool expanded: showInlineDataSelection && delegateHighlighted
    readonly property alias measurementRepeater: measurementRepeater

    signal delegateClicked()
    signal measurementValueDelegateClicked(var measurementValueIndex, var measurementContentFilePath)
    signal removeBlockClicked(var measurementBlockPath)

    width: parent ? parent.width - scrollBarWidth : 0
    // A refilled list starts without a pick.
    onExpandedChanged: measurementCurrentIndex = -1
    onDeviceMemoryValueListChanged: measurementCurrentIndex = -1

    Item {
        width: parent.width
        height: header.implicitHeight

        TvItemDelegate {
            id: header
            objectName: "blockHeader"
            anchors.left: parent.left
            anchors.right: removeButton.left
            padding: GlobalVars.appMediumSpacing
            text: qsTranslate("TamvorinUi::DeviceMemory", "Device memory block:")
            secondaryText: root.deviceMemoryValueTitle
            textFont: TvStyle.textTheme.subtitle2
            icon.source: TvIcons.source("view-sequential")
            highlighted: root.delegateHighlighted
            drawSeparator: true
            onClicked: root.delegateClicked()
        }
        TvElevatedButton {
            id: removeButton
            objectName: "removeBlockButton"
            toolTipText: qsTranslate("TamvorinUi::ButtonTips", "Delete")
            anchors.right: parent.right
            anchors.rightMargin: 2 * GlobalVars.appMediumSpacing
            anchors.verticalCenter: parent.verticalCenter
            width: GlobalVars.iconButtonWidth
            flat: true
            display: AbstractButton.IconOnly
            icon.source: TvIcons.source("trash-can")
            onClicked: {
                if (root.listViewCurrentIndex !== root.delegateIndex)
                    root.delegateClicked()
                root.removeBlockClicked(root.deviceMemoryValueDirectory)
            }
        }
    }

    Column {
        objectName: "measurementList"
        width: parent.width
        visible: root.expanded

        Repeater {
            id: measurementRepeater
            model: root.expanded ? root.deviceMemoryValueList : null

            delegate: TvItemDelegate {
                objectName: "measurementDelegate"
                required property int index
                required property var model
                readonly property var measurement: model.dataObject
                width: parent ? parent.width : 0
                leftPadding: GlobalVars.space16
                drawSeparator: true
                text: measurement ? measurement.measName : ""
                secondaryText: measurement && measurement.dateTime && !isNaN(measurement.dateTime.getTime())
                               ? measurement.dateTime.toLocaleString(Qt.locale(), Locale.ShortFormat) : ""
                highlighted: root.measurementCurrentIndex === index
                onClicked: {
                    if (root.measurementCurrentIndex === index) {
                        root.measurementCurrentIndex = -1
                        return
                    }
                    root.measurementCurrentIndex = index
                    if (measurement)
                        root.measurementValueDelegateClicked(index, measurement.directory + "/"
                                                             + measurement.contentFileName)
                }
            }
        }
    }
}
