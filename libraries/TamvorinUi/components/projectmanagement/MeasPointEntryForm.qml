import QtQuick
import TamvorinUi

// A measuring point of the current room: a named object at which
// measurements are taken. In the collection of a measurement applet,
// walking below an order, the use button takes the shown point into the
// order and offers it for the running measurement.
EntryForm {
    id: form
    objectName: "measPointEntryForm"

    property var inspectionDbEntry: _projects ? _projects.currentInspection : null

    readonly property bool _orderNavigation: !!parentItem && parentItem.orderNavigationMode === true
    readonly property bool _appletMode: !parentItem || parentItem.appletMode !== false
    readonly property string _owner: {
        if (!_projects)
            return ""
        if (_orderNavigation)
            return _projects.currentOrder ? _projects.currentOrder.orderId : ""
        return _projects.currentRoom ? _projects.currentRoom.room : ""
    }

    // The chosen room and point become the order's selection and the
    // collection's point for the next measurement.
    function usePoint() {
        const rooms = _projects ? _projects.filteredRooms : null
        const points = _projects ? _projects.filteredInspections : null
        const roomRow = rooms ? rooms.currentIndex : -1
        const pointRow = points ? points.currentIndex : -1
        if (roomRow < 0 || pointRow < 0)
            return false
        const room = rooms.get(roomRow)
        if (room)
            room.itemChecked = true
        console.log("use room " + roomRow + ": " + (room ? room.room : ""))
        const point = points.get(pointRow)
        if (point)
            point.itemChecked = true
        console.log("use measuring point " + pointRow + ": " + (point ? point.objectType : ""))
        _projects.onRoomItemChecked(roomRow, pointRow)
        _projects.currentInspectionChanged()
        return true
    }

    title: _owner.length > 0 ? _owner + " - " + qsTranslate("TamvorinUi::ProjectManagement", "Measuring point")
                             : qsTranslate("TamvorinUi::ProjectManagement", "Measuring point")
    record: inspectionDbEntry
    valueCount: 4
    fields: [
        { label: qsTranslate("Tamvorin::LocationLabels", "Measuring point"), field: "objectType",
          icon: "marker-check", valueIndex: 1 },
        { label: qsTranslate("Tamvorin::LocationLabels", "Description"), field: "objectDescr",
          icon: "information", valueIndex: 2 }
    ]
    requiredIndex: 1
    valuesOf: function(entry) {
        if (!entry)
            return ["", "", "", ""]
        return [_text(entry.inspectionDate), _text(entry.objectType), _text(entry.objectDescr), ""]
    }
    prepareValues: function(values, isNew) {
        if (isNew)
            values[0] = new Date().toLocaleString(Qt.locale(), Locale.ShortFormat)
        return values
    }
    refusalMessage: qsTranslate("TamvorinUi::ProjectManagement", "Please fill in valid measuring point information!")
    addedMessage: qsTranslate("TamvorinUi::ProjectManagement", "New measuring point added!")
    updatedMessage: qsTranslate("TamvorinUi::ProjectManagement", "Current measuring point updated!")
    failedMessage: qsTranslate("TamvorinUi::ProjectManagement", "Could not store the measuring point!")
    filteredModel: _projects ? _projects.filteredInspections : null
    errorSources: _projects ? [_projects] : []
    recordKey: function(entry) { return entry ? entry.inspectionKey : 0 }
    appendRecord: function(values) { _projects.appendInspection(values) }
    replaceRecord: function(row, values) { _projects.replaceInspection(row, values) }

    // In the applet the list of measuring points follows a save that stored
    // something; after a refused one the typed values stay on screen.
    onStored: {
        if (!_appletMode || !parentItem)
            return
        const page = parentItem
        const target = stackPage("Point")
        page.callLater(250, function() { page.setStackPage(target) })
    }

    useButtonVisible: !_appletMode && !editing && _orderNavigation
    onUseRequested: usePoint()
}
