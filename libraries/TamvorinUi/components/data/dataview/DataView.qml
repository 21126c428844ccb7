import QtQuick
import TamvorinUi

// The measured values of a data-view interface: one subsection per group,
// a grid of data fields in each, one field per row of the group.
Column {
    id: view

    // The interface shown (groupTitles, groupDataInputList); by default the
    // enclosing applet controller's.
    property var dataViewInterface: typeof appletController !== "undefined" && appletController
                                    ? appletController.dataViewInterface : null
    property var groupTitles: dataViewInterface ? dataViewInterface.groupTitles : undefined
    property var groupDataInputList: dataViewInterface ? dataViewInterface.groupDataInputList : undefined
    // Large fields: large font, statistics shown.
    property bool large: false
    property bool collapsible: false
    property bool collapsed: false
    // Every group is shown while it is -1; any other value hides them all.
    property int visibleGroupIndex: -1
    property int columns: large ? (width < GlobalVars.maxPhoneWidth ? 1 : 2)
                                : (width < GlobalVars.maxPhoneWidth ? 2 : 4)
    readonly property bool isEmpty: !!groupTitles && groupTitles.length === 0
    readonly property alias groupRepeater: groupRepeater

    function _groupCount() {
        return groupTitles ? groupTitles.length : 0
    }

    spacing: GlobalVars.appLargeSpacing
    width: parent ? parent.width : implicitWidth

    Repeater {
        id: groupRepeater
        model: view._groupCount()

        delegate: TvSubSectionClean {
            id: group
            required property int index
            readonly property int groupIndex: index
            readonly property var dataInputList: view.groupDataInputList && view.groupDataInputList[index]
                                                 ? view.groupDataInputList[index] : []
            objectName: "dataViewGroup"
            width: view.width
            title: view.groupTitles && view.groupTitles[index] !== undefined ? view.groupTitles[index] : ""
            collapsible: view.collapsible || dataInputList.length > 1
            collapsed: view.collapsed
            visible: view.visibleGroupIndex === -1

            // Positioners, not layouts: a field is made anew when the rows
            // change their layout, and a layout could still arrange a field
            // already gone. A new value of the same rows keeps the fields.
            Column {
                width: parent ? parent.width : 0

                TvLabel {
                    objectName: "noDataLabel"
                    visible: group.dataInputList.length === 0
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTranslate("TamvorinUi::DataView", "No data")
                }

                Grid {
                    id: grid
                    objectName: "dataViewGrid"
                    readonly property real cellWidth: (width - (columns - 1) * columnSpacing) / columns
                    width: parent.width
                    columns: group.dataInputList.length === 0 ? 1 : Math.min(group.dataInputList.length, view.columns)
                    columnSpacing: GlobalVars.appLargeSpacing
                    rowSpacing: GlobalVars.appLargeSpacing
                    topPadding: group.dataInputList.length === 0 ? 0 : GlobalVars.appLargeSpacing

                    Repeater {
                        model: group.dataInputList
                        delegate: TvDataFieldQ {
                            required property var modelData
                            objectName: "dataViewField"
                            large: view.large
                            dataInput: modelData
                            width: grid.cellWidth
                        }
                    }
                }
            }
        }
    }
}
