import QtQuick

// Stands in for an applet's share page with what the collection dialogs
// call.
QtObject {
    property bool showNewMeasurementButton: false
    property int newMeasurementRequests: 0
    property var shareRequests: []

    function newMeasurementRequest() { ++newMeasurementRequests }
    function onShareMeasurement(useExtendedPdf) { shareRequests = shareRequests.concat([useExtendedPdf]) }
}
