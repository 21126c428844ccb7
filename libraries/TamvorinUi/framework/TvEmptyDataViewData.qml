import QtQuick

// The row a data field shows before it is given one: the properties of a
// data-view row with their initial values, and edit calls that do nothing.
// Keeps the fields' bindings valid without a row.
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
    readonly property bool hasChanges: false
    property bool isNumber: false

    function startEdit() { }
    function cancelEdit() { }
    function commitEdit() { }
}
