import QtQuick

// Stands in for TamvorinUi::EditableDataViewInterface: groups of rows that
// are wired while editable, so that a row's edit reaches the view as the
// interface's signal with the row's position, and the calls of the view.
QtObject {
    id: stand

    property var groupTitles: []
    property var groupDataInputList: []
    property bool isEditable: false
    property bool hasUnsavedChanges: false

    property int saveCalls: 0
    property int discardCalls: 0

    signal editStarted(int groupIndex, int itemIndex)
    signal editCommitted(int groupIndex, int itemIndex)
    signal editCancelled(int groupIndex, int itemIndex)
    signal dataChangesSaved()
    signal dataChangesDiscarded()

    function setGroups(titles, groups) {
        groupDataInputList = groups
        groupTitles = titles
        for (let g = 0; g < groups.length; ++g) {
            for (let i = 0; i < groups[g].length; ++i) {
                const row = groups[g][i]
                const group = g, item = i
                row.editStarted.connect(function() { stand.editStarted(group, item) })
                row.editCommitted.connect(function() {
                    stand.hasUnsavedChanges = true
                    stand.editCommitted(group, item)
                })
                row.editCancelled.connect(function() { stand.editCancelled(group, item) })
            }
        }
    }

    onIsEditableChanged: {
        for (const group of groupDataInputList)
            for (const row of group)
                row.editable = isEditable && (row.titleEditable || row.valueEditable)
    }

    function saveChanges() {
        ++saveCalls
        hasUnsavedChanges = false
        dataChangesSaved()
        return true
    }

    // Like the interface: open and unsaved corrections go, saved ones stay.
    function discardChanges() {
        ++discardCalls
        hasUnsavedChanges = false
        dataChangesDiscarded()
    }
}
