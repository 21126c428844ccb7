import QtQuick

// Stands in for TamvorinUi::DataViewData (one row of a data view) with the
// property names of the C++ class and the edit slots as that class runs them.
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

    // Calls seen, for the tests.
    property int startEditCalls: 0
    property int commitEditCalls: 0
    property int cancelEditCalls: 0

    function startEdit() {
        ++startEditCalls
        if (!editable || inEditMode)
            return
        if (originalTitle.length === 0)
            originalTitle = title
        if (originalValuetext.length === 0)
            originalValuetext = valuetext
        inEditMode = true
    }

    function cancelEdit() {
        ++cancelEditCalls
        if (!inEditMode)
            return
        title = originalTitle
        valuetext = originalValuetext
        inEditMode = false
    }

    function commitEdit() {
        ++commitEditCalls
        if (!inEditMode)
            return
        inEditMode = false
    }
}
