import QtQuick
import TamvorinUi

// The measured values of an editable data-view interface, one editable data
// field per row, and the turning of the user's corrections into saves.
//
// One user action on a field reaches this view twice in a row: first the
// interface's signal (the row's edit ran inside it), then the field's own.
// Each reaction acts on the second of two signals within its gate time, so a
// lone signal (a field whose row is not wired) changes nothing:
//   pencil -> the applet switches to its editable data mode;
//   OK     -> the correction is saved to the data provider;
//   Cancel -> the corrections not yet saved are discarded (the interface
//             keeps those saved earlier).
Column {
    id: view

    property var dataViewInterface: typeof appletController !== "undefined" && appletController
                                    ? appletController.editableDataViewInterface : null
    property var groupTitles: dataViewInterface ? dataViewInterface.groupTitles : undefined
    property var groupDataInputList: dataViewInterface ? dataViewInterface.groupDataInputList : undefined
    property bool large: false
    property bool collapsible: false
    property bool collapsed: false
    property bool editModeEnabled: !!dataViewInterface && dataViewInterface.isEditable !== undefined
                                   ? dataViewInterface.isEditable : false
    property bool showEditControls: editModeEnabled
    property bool showUnsavedChanges: !!dataViewInterface && dataViewInterface.hasUnsavedChanges !== undefined
                                      ? dataViewInterface.hasUnsavedChanges : false
    // Passed to every field; the data-view section sets it.
    property bool showDataFieldEditButtons: false
    property int visibleGroupIndex: -1
    property int columns: large ? (width < GlobalVars.maxPhoneWidth ? 1 : 2)
                                : (width < GlobalVars.maxPhoneWidth ? 2 : 4)
    readonly property bool isEmpty: !!groupTitles && groupTitles.length === 0

    property bool itemEditRequestEnabled: true
    property bool itemEditCommitEnabled: true
    property bool itemEditCancelEnabled: true

    readonly property alias groupRepeater: groupRepeater

    signal itemEditRequested(int groupIndex, int itemIndex)
    signal itemEditCommitted(int groupIndex, int itemIndex)
    signal itemEditCancelled(int groupIndex, int itemIndex)
    signal saveChangesRequested()
    signal discardChangesRequested()

    readonly property var _controller: typeof appletController !== "undefined" ? appletController : null

    property bool _alive: true
    Component.onDestruction: _alive = false

    function _later(interval, callback) {
        // A task that comes after this view was destroyed does nothing.
        const task = function() {
            let alive = false
            try {
                alive = !!view && view._alive === true
            } catch (error) {
            }
            if (alive)
                callback()
        }
        if (typeof callDelayedTask === "function")
            callDelayedTask(interval, task)
        else
            _timerComponent.createObject(view, { interval: interval, task: task })
    }

    spacing: GlobalVars.appLargeSpacing
    width: parent ? parent.width : implicitWidth

    onItemEditRequested: {
        if (itemEditRequestEnabled) {
            itemEditRequestEnabled = false
            _later(50, function() { view.itemEditRequestEnabled = true })
            return
        }
        if (_controller && !_controller.useEditableDataMode)
            _controller.useEditableDataMode = true
    }

    onItemEditCommitted: (groupIndex, itemIndex) => {
        if (itemEditCommitEnabled) {
            itemEditCommitEnabled = false
            _later(25, function() { view.itemEditCommitEnabled = true })
            return
        }
        saveChangesRequested()
    }

    onItemEditCancelled: {
        if (itemEditCancelEnabled) {
            itemEditCancelEnabled = false
            _later(25, function() { view.itemEditCancelEnabled = true })
            return
        }
        discardChangesRequested()
    }

    onSaveChangesRequested: {
        if (_controller && _controller.useEditableDataMode && dataViewInterface)
            dataViewInterface.saveChanges()
    }

    // The interface throws away what is not saved yet; corrections saved
    // earlier stay with the data provider.
    onDiscardChangesRequested: {
        if (_controller && _controller.useEditableDataMode && dataViewInterface)
            dataViewInterface.discardChanges()
    }

    // The number of groups follows the interface: one group without title
    // ("No data") when it has no titles. The groups stay while their number
    // does; their rows update the fields in place.
    readonly property int _groupCount: groupTitles ? Math.max(1, groupTitles.length) : 0

    Connections {
        target: view.dataViewInterface
        ignoreUnknownSignals: true
        function onEditStarted(groupIndex, itemIndex) { view.itemEditRequested(groupIndex, itemIndex) }
        function onEditCommitted(groupIndex, itemIndex) { view.itemEditCommitted(groupIndex, itemIndex) }
        function onEditCancelled(groupIndex, itemIndex) { view.itemEditCancelled(groupIndex, itemIndex) }
    }

    Repeater {
        id: groupRepeater
        model: view._groupCount

        delegate: TvSubSectionClean {
            id: group
            required property int index
            readonly property int groupIndex: index
            readonly property var dataInputList: view.groupDataInputList && view.groupDataInputList[index]
                                                 ? view.groupDataInputList[index] : []
            objectName: "editableDataViewGroup"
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
                    objectName: "editableDataViewGrid"
                    readonly property real cellWidth: (width - (columns - 1) * columnSpacing) / columns
                    width: parent.width
                    columns: group.dataInputList.length === 0 ? 1 : Math.min(group.dataInputList.length, view.columns)
                    columnSpacing: GlobalVars.appLargeSpacing
                    rowSpacing: GlobalVars.appLargeSpacing
                    topPadding: group.dataInputList.length === 0 ? 0 : GlobalVars.appLargeSpacing

                    Repeater {
                        model: group.dataInputList
                        delegate: TvEditableDataFieldQ {
                            required property var modelData
                            required property int index
                            objectName: "editableDataViewField"
                            showEditButton: view.showDataFieldEditButtons
                            large: view.large
                            dataInput: modelData
                            width: grid.cellWidth
                            onEditRequested: view.itemEditRequested(group.groupIndex, index)
                            onEditCommitted: view.itemEditCommitted(group.groupIndex, index)
                            onEditCancelled: view.itemEditCancelled(group.groupIndex, index)
                        }
                    }
                }
            }
        }
    }

    Component {
        id: _timerComponent
        Timer {
            id: timer
            property var task
            running: true
            onTriggered: {
                const task = timer.task
                timer.destroy()
                task()
            }
        }
    }
}
