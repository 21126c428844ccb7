import QtQuick

// Stands in for TamvorinUi::DataViewInterface: group titles and, per group,
// the rows (DataViewData) shown.
QtObject {
    property var groupTitles: []
    property var groupDataInputList: []

    function setGroups(titles, groups) {
        groupDataInputList = groups
        groupTitles = titles
    }
}
