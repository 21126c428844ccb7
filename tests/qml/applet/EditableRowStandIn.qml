import QtQuick

// Stands in for TamvorinUi::DataViewData in an editable view: the row's
// properties and its edit slots with the signals they emit.
QtObject {
    property string visible: "\u0001"
    property string title
    property string infotext
    property string status: "none"
    property string unittext
    property string valuetext
    property string maxtext
    property string mintext
    property string avgtext
    property bool valuealarm: false
    property bool maxalarm: false
    property bool minalarm: false
    property bool hold: false
    property string entityId: "-1"
    property bool editable: false
    property bool titleEditable: false
    property bool valueEditable: false
    property bool inEditMode: false
    property string originalTitle
    property string originalValuetext
    property bool isNumber: false

    signal editStarted()
    signal editCancelled()
    signal editCommitted(string oldTitle, string newTitle, string oldValue, string newValue)

    function startEdit() {
        if (!editable || inEditMode)
            return
        if (originalTitle.length === 0)
            originalTitle = title
        if (originalValuetext.length === 0)
            originalValuetext = valuetext
        inEditMode = true
        editStarted()
    }

    function cancelEdit() {
        if (!inEditMode)
            return
        title = originalTitle
        valuetext = originalValuetext
        inEditMode = false
        editCancelled()
    }

    function commitEdit() {
        if (!inEditMode)
            return
        inEditMode = false
        editCommitted(originalTitle, title, originalValuetext, valuetext)
    }
}
