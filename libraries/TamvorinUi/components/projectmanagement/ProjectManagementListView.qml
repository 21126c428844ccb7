import QtQuick
import QtQuick.Controls.Material
import TamvorinUi.Components.ProjectManagement

// The one list of the project-management page: customers, orders,
// locations, rooms, measuring points or stored measurements, by `content`.
// It changes no data except the check marks of rows; taps and buttons become
// signals carrying rows of the list's (filtered) model, and the hosting page
// decides what they do. Room rows unfold into their measuring points, which
// is how points are assigned to an order and picked for a measurement.
// Signals carry rows of `rows` (or of `model`, where a page sets the model
// itself), also while the list shows only the marked rooms.
TvVerticalListView {
    id: listView
    objectName: "projectManagementListView"

    // Rows only pick: no check, edit or delete buttons; unchecked rooms and
    // points are hidden; a point is picked instead of checked.
    property bool selectOnlyMode: false
    // The records of the list (a filter model of the page). The list shows
    // them all, or, for rooms in select-only mode, the marked ones through a
    // filter of its own: the model is shared with other lists and pages,
    // which must go on seeing every room. A page that sets `model` instead
    // shows every row of it.
    property var rows: null
    // Rows carry a check button; room rows unfold into their points.
    property bool itemsSelectable: false
    property bool itemsEditable: false
    property bool searchFieldVisible: false
    // Shows the header; enables its add button and show-all toggle.
    property bool newButtonVisible: false
    property bool standardHighlight: false
    // Rows carry a delete button (outside select-only mode).
    property bool deleteButtonVisible: true
    property bool showAllButtonVisible: false
    // Every row and every point is checked (kept by markAllItems, cleared
    // whenever a row or point is unchecked).
    property bool allItemsMarked: false
    // While true the add button is disabled.
    property bool isItemSelectable: false
    // "customer", "order", "location", "room", "point" or "measurement"
    property string content
    property string footerText: getFooterText()
    // True in the project-management applet, false in the collection of a
    // measurement applet; the hosting page binds it.
    property bool appletMode: true

    // Row the copy menu was opened for (-1 before its first opening).
    readonly property int copyMenuRow: copyMenu.row
    readonly property alias copyMenu: copyMenu

    signal addNewItemRequested()
    signal editItemRequested(int index)
    signal copyItemRequested(int index)
    signal removeItemRequested(int index)
    signal itemSelected(int index)
    signal subItemSelected(int rootIndex, int subIndex)
    signal itemChecked(int index)
    signal subItemChecked(int rootIndex, int subIndex)

    // Status words are stored untranslated; listed here so that they are
    // translated for display.
    readonly property var _statusTexts: [
        QT_TRANSLATE_NOOP("TamvorinUi::ProjectManagement", "processing pending"),
        QT_TRANSLATE_NOOP("TamvorinUi::ProjectManagement", "in progress"),
        QT_TRANSLATE_NOOP("TamvorinUi::ProjectManagement", "processing finished"),
        QT_TRANSLATE_NOOP("TamvorinUi::ProjectManagement", "failure")
    ]

    readonly property bool _marksFiltered: content === "room" && selectOnlyMode
    // The model the rows of the signals belong to.
    readonly property var _records: model === markedRows ? rows : model

    readonly property var _projects: typeof projectInterface !== "undefined" ? projectInterface : null
    readonly property var _currentOrder: _projects ? _projects.currentOrder : null
    readonly property bool orderFinished: !!_currentOrder && _currentOrder.result === "processing finished"
    readonly property int _currentInspectionKey: _projects && _projects.currentInspection
                                                 ? _projects.currentInspection.inspectionKey : 0

    function _tr(text) { return qsTranslate("TamvorinUi::ProjectManagement", text) }
    function _trM(text) { return qsTranslate("TamvorinUi::MeasurementInput", text) }
    function _icon(name) { return TvIcons.source(name) }
    function _filled(text) { return text !== undefined && text !== null && String(text).length > 0 }

    // Rows are read without selecting them: the model's get() would move its
    // current row to every row visited.
    function _rowCount(listModel) {
        if (!listModel)
            return 0
        if (listModel.count !== undefined)
            return listModel.count
        return listModel.rowCount ? listModel.rowCount() : 0
    }
    function _recordAt(listModel, row) {
        if (!listModel)
            return null
        if (typeof listModel.objectAt === "function")
            return listModel.objectAt(row)
        return null
    }
    // The row of `_records` shown in row `row` of the view.
    function _recordRow(row) {
        return model === markedRows ? markedRows.sourceRow(row) : row
    }
    // The row of the view that shows row `recordRow` of `_records` (-1: not shown).
    function shownRow(recordRow) {
        return model === markedRows ? markedRows.shownRow(recordRow) : recordRow
    }
    function _pointsOf(record) {
        return record && record.filteredInspections ? record.filteredInspections : null
    }

    function markAllItems(marked, listModel) {
        const rows = _rowCount(listModel)
        for (let row = 0; row < rows; ++row) {
            const record = _recordAt(listModel, row)
            if (!record)
                continue
            record.itemChecked = marked
            const points = _pointsOf(record)
            const pointRows = _rowCount(points)
            for (let sub = 0; sub < pointRows; ++sub) {
                const point = _recordAt(points, sub)
                if (point)
                    point.itemChecked = marked
            }
        }
        if (allItemsMarked !== marked)
            allItemsMarked = marked
    }

    function isAllItemsMarked(listModel) {
        const rows = _rowCount(listModel)
        for (let row = 0; row < rows; ++row) {
            const record = _recordAt(listModel, row)
            if (!record)
                continue
            if (!record.itemChecked)
                return false
            const points = _pointsOf(record)
            const pointRows = _rowCount(points)
            for (let sub = 0; sub < pointRows; ++sub) {
                const point = _recordAt(points, sub)
                if (point && !point.itemChecked)
                    return false
            }
        }
        return true
    }

    function isItemMarked(listModel) {
        const rows = _rowCount(listModel)
        for (let row = 0; row < rows; ++row) {
            const record = _recordAt(listModel, row)
            if (!record)
                continue
            if (record.itemChecked)
                return true
            const points = _pointsOf(record)
            const pointRows = _rowCount(points)
            for (let sub = 0; sub < pointRows; ++sub) {
                const point = _recordAt(points, sub)
                if (point && point.itemChecked)
                    return true
            }
        }
        return false
    }

    function getFooterText() {
        if (content === "location" && !newButtonVisible)
            return qsTranslate("TamvorinUi::ProjectManagement", "No customer selected. Add or select a customer first.")
        if (content === "room" && !newButtonVisible && !selectOnlyMode)
            return qsTranslate("TamvorinUi::ProjectManagement", "No location selected. Add or select a location first.")
        if (content === "room" && itemsSelectable && !selectOnlyMode)
            return qsTranslate("TamvorinUi::ProjectManagement", "Choose measuring points for current order: %1").arg(_currentOrder ? _currentOrder.orderId : "")
        if (content === "room" && itemsSelectable && selectOnlyMode && !appletMode)
            return qsTranslate("TamvorinUi::ProjectManagement", "Select measuring points for next measurement.")
        return ""
    }

    function getDelegateText(dataObject) {
        if (!dataObject)
            return ""
        switch (content) {
        case "customer":
        case "location":
            return dataObject.contactName
        case "order":
            return _filled(dataObject.description) ? dataObject.orderId + ", " + dataObject.description
                                                   : dataObject.orderId
        case "room":
            return _filled(dataObject.apartment) ? dataObject.apartment + " " + dataObject.room : dataObject.room
        case "point":
            return dataObject.objectType
        case "measurement":
            return dataObject.measType
        }
        return ""
    }

    function _measurementLine(measurement) {
        return qsTranslate("TamvorinUi::ProjectManagement", "measurement") + ": " + measurement.measDate + " " + _trM(measurement.measResult)
    }

    function _pointCount(dataObject) {
        return _rowCount(_pointsOf(dataObject))
    }

    function getDelegateSecondaryText(dataObject, delegateMeasurement, extendedMode) {
        if (!dataObject)
            return ""
        let text = ""
        switch (content) {
        case "customer":
            return dataObject.street + " " + dataObject.streetNo + "\n" + dataObject.postCode + " " + dataObject.city
        case "order":
            if (dataObject.customer)
                text += dataObject.customer.contactInfo
            if (dataObject.location && _filled(dataObject.location.contactName))
                text += ", " + dataObject.location.contactName
            if (_filled(dataObject.date))
                text += "\n" + dataObject.date
            if (_filled(dataObject.result))
                text += "\n" + qsTranslate("TamvorinUi::ProjectManagement", "result") + ": " + _tr(dataObject.result)
            else
                text += " "
            return text
        case "location":
            return dataObject.postCode + " " + dataObject.city
        case "room":
            if (_filled(dataObject.building))
                text += qsTranslate("TamvorinUi::ProjectManagement", "building") + ": " + dataObject.building + (extendedMode ? "\n" : " ")
            else
                text += " "
            if (_filled(dataObject.floor))
                text += qsTranslate("TamvorinUi::ProjectManagement", "floor") + ": " + dataObject.floor
            if (!itemsSelectable && _pointCount(dataObject) > 0)
                text += "\n" + qsTranslate("TamvorinUi::ProjectManagement", "measuring points") + ": " + _pointCount(dataObject)
            else
                text += " "
            return text
        case "point":
            if (_filled(dataObject.objectDescr))
                text += dataObject.objectDescr
            if (delegateMeasurement)
                text += "\n" + _measurementLine(delegateMeasurement)
            else
                text += " "
            return text
        case "measurement":
            text = dataObject.measDate + " "
            if (_filled(dataObject.measResult) && dataObject.measResult !== " ")
                text += qsTranslate("TamvorinUi::ProjectManagement", "result") + ": " + _trM(dataObject.measResult)
            return text
        }
        return " "
    }

    function getDelegateIcon(dataObject) {
        if (!dataObject)
            return ""
        switch (content) {
        case "order":
            if (dataObject.result === "processing finished")
                return "qrc:/libraries/TamvorinUi/components/projectmanagement/images/progress-check-green.svg"
            if (dataObject.result === "failure")
                return _icon("progress-close")
            return _icon("progress-clock")
        case "measurement":
            if (dataObject.measResult === "pass")
                return _icon("progress-check")
            if (dataObject.measResult === "fail")
                return _icon("progress-close")
            return _icon("chart-line")
        case "room":
            return _pointsOf(dataObject) && itemsSelectable ? _icon("home-map-marker") : ""
        }
        return ""
    }

    function _measurementIcon(result) {
        return result === "pass" ? _icon("progress-check")
             : result === "fail" ? _icon("progress-close") : _icon("chart-line")
    }

    // What a press of a row's check button does.
    function _toggleRow(row, record) {
        if (!record)
            return
        record.itemChecked = !record.itemChecked
        if (content === "room") {
            const points = _pointsOf(record)
            const pointRows = _rowCount(points)
            for (let sub = 0; sub < pointRows; ++sub) {
                const point = _recordAt(points, sub)
                if (point)
                    point.itemChecked = record.itemChecked
            }
        }
        itemChecked(row)
        if (!record.itemChecked)
            allItemsMarked = false
    }

    // A tap on, or the check button of, a measuring point under a room.
    function _pointAction(roomRow, pointRow, point) {
        if (!itemsSelectable || !point || orderFinished)
            return
        if (selectOnlyMode) {
            subItemSelected(roomRow, pointRow)
            return
        }
        point.itemChecked = !point.itemChecked
        if (point.itemChecked) {
            const room = _recordAt(_records, roomRow)
            if (room)
                room.itemChecked = true
        }
        subItemChecked(roomRow, pointRow)
        if (!point.itemChecked)
            allItemsMarked = false
    }

    function _openCopyMenu(row, delegate) {
        const point = delegate.mapToItem(listView, delegate.width / 2, delegate.height)
        copyMenu.row = row
        copyMenu.openAt(point.x, point.y)
    }

    anchors.fill: parent
    pageHeight: parent ? parent.height : 0
    model: _marksFiltered ? markedRows : rows
    clip: true
    // No delegates made ahead of the shown rows: with a cache of two heights
    // a list of thousands made three screens of rows before its first frame
    // (2.6 times the time of a short list, 40 MB more); rows are made as they
    // scroll in and reused as they leave.
    cacheBuffer: 0
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    highlightFollowsCurrentItem: false
    headerPositioning: ListView.OverlayHeader
    footerPositioning: ListView.OverlayFooter

    onVisibleChanged: {
        if (visible && currentIndex >= 0)
            positionViewAtIndex(currentIndex, ListView.Contain)
    }

    // A list built anew starts with an empty search field: a search left in
    // its model from the last visit would hide rows behind an empty field.
    // (The measuring points' model is filtered to their room, not searched.)
    Component.onCompleted: {
        const searched = ["customer", "order", "location", "room"]
        // A model already unfiltered is left alone: filtering again would
        // go through every row of a long list.
        if (searched.indexOf(content) >= 0 && _records && typeof _records.setFilterString === "function"
                && _records.filterString !== "")
            _records.setFilterString("")
    }

    MarkedRowsModel {
        id: markedRows
        objectName: "projectMarkedRows"
        rows: listView._marksFiltered ? listView.rows : null
        active: listView._marksFiltered
    }

    header: Rectangle {
        id: headerBar
        objectName: "projectListHeader"
        readonly property bool shown: listView.searchFieldVisible || listView.newButtonVisible
        width: listView.width
        height: shown ? TvStyle.toolBarHeight + GlobalVars.appLargeSpacing : 0
        visible: shown
        z: 2
        color: Qt.tint(TvStyle.primaryColor, GlobalVars.colorAltMediumLow)

        TvElevationEffect {
            z: -1
            anchors.fill: parent
            source: parent
            elevation: GlobalVars.elevation2
        }

        Row {
            anchors.fill: parent
            anchors.leftMargin: GlobalVars.appLargeSpacing
            anchors.rightMargin: GlobalVars.appLargeSpacing
            spacing: GlobalVars.appLargeSpacing

            TvTextField {
                id: searchField
                objectName: "projectSearchField"
                anchors.verticalCenter: parent.verticalCenter
                visible: listView.searchFieldVisible
                width: parent.width * (GlobalVars.isPhoneMode ? 0.5 : 0.66)
                placeholderText: listView.content === "customer"
                                 ? qsTranslate("TamvorinUi::CustomerInput", "Search Customers")
                                 : listView.content === "order" ? qsTranslate("TamvorinUi::ProjectManagement", "Search orders")
                                 : listView.content === "location" ? qsTranslate("TamvorinUi::ProjectManagement", "Search locations")
                                 : listView.content === "room" ? qsTranslate("TamvorinUi::ProjectManagement", "Search rooms") : ""
                onTextChanged: {
                    const records = listView._records
                    if (records && typeof records.setFilterString === "function")
                        records.setFilterString(text)
                }
            }
            TvElevatedButton {
                id: showAllButton
                objectName: "projectShowAllButton"
                toolTipText: qsTranslate("TamvorinUi::ButtonTips", "Select entries")
                anchors.verticalCenter: parent.verticalCenter
                outlined: true
                flat: true
                visible: listView.showAllButtonVisible
                enabled: listView.newButtonVisible
                highlighted: (!listView.appletMode && !listView.selectOnlyMode)
                             || (listView.appletMode && listView.itemsSelectable)
                icon.source: highlighted ? listView._icon("eye-check") : listView._icon("eye-off")
                onClicked: {
                    if (listView.appletMode)
                        listView.itemsSelectable = !listView.itemsSelectable
                    else
                        listView.selectOnlyMode = !listView.selectOnlyMode
                }
            }
            TvElevatedButton {
                objectName: "projectAddButton"
                toolTipText: qsTranslate("TamvorinUi::ButtonTips", "Add an entry")
                anchors.verticalCenter: parent.verticalCenter
                outlined: true
                flat: true
                visible: !listView.orderFinished
                enabled: listView.newButtonVisible && !listView.isItemSelectable
                icon.source: listView.content === "customer" ? listView._icon("account-plus") : listView._icon("plus")
                onClicked: listView.addNewItemRequested()
            }
        }
    }

    footer: Rectangle {
        objectName: "projectListFooter"
        width: listView.width
        height: footerLabel.visible ? footerLabel.implicitHeight + 2 * GlobalVars.appMediumSpacing
                                    : TvStyle.toolBarHeight
        z: 2
        color: Qt.tint(TvStyle.primaryColor, GlobalVars.colorAltMediumLow)

        TvLabel {
            id: footerLabel
            objectName: "projectListFooterText"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.margins: GlobalVars.appMediumSpacing
            text: listView.footerText
            visible: text.length > 0
            font: TvStyle.textTheme.caption
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    delegate: ExpandableRow {
        id: row
        objectName: "projectListRow_" + index

        required property var dataObject
        required property int index

        readonly property bool isRoom: listView.content === "room"
        readonly property bool hasPoints: isRoom && !!listView._pointsOf(dataObject)
        readonly property bool checkShown: listView.itemsSelectable && !listView.selectOnlyMode
        readonly property bool editShown: listView.itemsEditable && !listView.selectOnlyMode && !listView.orderFinished
        readonly property bool deleteShown: listView.deleteButtonVisible && !listView.selectOnlyMode
        readonly property bool checked: !!dataObject && !!dataObject.itemChecked
        readonly property var measurement: listView.content === "point" && dataObject ? dataObject.inspMeasurement : null
        readonly property bool isCurrentRow: !!listView._records
                                             && listView._records.currentIndex === listView._recordRow(index)

        // Unmarked rooms of select-only mode are not among the rows (the
        // list's own filter): every row has its height, and the view makes
        // delegates for the rows in sight only.
        width: listView.width
        height: implicitHeight
        expanded: hasPoints && listView.itemsSelectable

        // The header line's buttons and tap, for tests.
        function tap() { headerItem.clicked() }
        function longPress() { headerItem.pressAndHold() }

        header: TvItemDelegate {
            id: line
            objectName: "projectRowLine"
            width: row.width
            // Keeps the press and hover ripple inside the row.
            clip: true
            drawSeparator: true
            textFont: TvStyle.textTheme.subtitle1
            text: listView.getDelegateText(row.dataObject)
            secondaryText: listView.getDelegateSecondaryText(row.dataObject, row.measurement,
                                                             row.checkShown && row.editShown)
            icon.source: listView.getDelegateIcon(row.dataObject)
            highlighted: listView.standardHighlight && row.isCurrentRow
            rightPadding: buttons.width + GlobalVars.space12

            onClicked: {
                if (row.isRoom && listView.selectOnlyMode)
                    return
                if (!row.checkShown && !row.editShown && !row.isCurrentRow)
                    listView.editItemRequested(listView._recordRow(row.index))
                else if (!row.checkShown)
                    listView.itemSelected(listView._recordRow(row.index))
                else
                    listView._toggleRow(listView._recordRow(row.index), row.dataObject)
            }
            onPressAndHold: {
                if (listView.content === "point" || (row.isRoom && !listView.selectOnlyMode))
                    listView._openCopyMenu(listView._recordRow(row.index), line)
            }

            Row {
                id: buttons
                objectName: "projectRowButtons"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.rightMargin: row.deleteShown ? 0
                                   : (GlobalVars.isDesktopMode ? 2 * GlobalVars.appLargeSpacing
                                                               : GlobalVars.appMediumSpacing)
                layoutDirection: Qt.RightToLeft

                SquareButton {
                    objectName: "projectRowDeleteButton"
                    toolTipText: qsTranslate("TamvorinUi::ButtonTips", "Delete")
                    visible: row.deleteShown
                    icon.source: listView._icon("trash-can")
                    onClicked: listView.removeItemRequested(listView._recordRow(row.index))
                }
                SquareButton {
                    objectName: "projectRowEditButton"
                    toolTipText: qsTranslate("TamvorinUi::ButtonTips", "Edit")
                    visible: row.editShown
                    icon.source: listView._icon("file-edit")
                    onClicked: {
                        if (!row.isCurrentRow)
                            listView.editItemRequested(listView._recordRow(row.index))
                        else
                            listView.itemSelected(listView._recordRow(row.index))
                    }
                }
                SquareButton {
                    objectName: "projectRowCheckButton"
                    toolTipText: qsTranslate("TamvorinUi::ButtonTips", "Select")
                    visible: row.checkShown
                    highlighted: row.checked
                    icon.source: row.checked ? listView._icon("checkbox-marked")
                                             : listView._icon("checkbox-blank-outline")
                    onClicked: listView._toggleRow(listView._recordRow(row.index), row.dataObject)
                }
            }
        }

        delegate: Column {
            objectName: "projectRowPoints"
            width: row.width

            Repeater {
                model: row.hasPoints ? listView._pointsOf(row.dataObject) : null

                delegate: TvItemDelegate {
                    id: pointLine
                    objectName: "projectPointLine_" + index

                    required property var dataObject
                    required property int index

                    readonly property bool pointChecked: !!dataObject && !!dataObject.itemChecked
                    readonly property var measurement: dataObject ? dataObject.inspMeasurement : null
                    readonly property bool checkShown: listView.itemsSelectable && !listView.selectOnlyMode && visible

                    x: GlobalVars.iconIndicatorSize
                    width: row.width - GlobalVars.iconIndicatorSize
                    clip: true
                    readonly property bool shown: !(listView.selectOnlyMode && !pointChecked)
                    visible: shown
                    height: shown ? implicitHeight : 0
                    drawSeparator: true
                    text: dataObject ? dataObject.objectType
                                       + (listView._filled(dataObject.objectDescr) ? ", " + dataObject.objectDescr : "")
                                     : ""
                    secondaryText: measurement ? listView._measurementLine(measurement)
                                               : qsTranslate("TamvorinUi::ProjectManagement", "measurement pending")
                    icon.source: measurement ? listView._measurementIcon(measurement.measResult) : ""
                    highlighted: !!dataObject && dataObject.inspectionKey === listView._currentInspectionKey
                                 && listView._currentInspectionKey > 0
                    rightPadding: pointCheck.width + GlobalVars.space12

                    onClicked: listView._pointAction(listView._recordRow(row.index), index, dataObject)

                    SquareButton {
                        id: pointCheck
                        objectName: "projectPointCheckButton"
                        toolTipText: qsTranslate("TamvorinUi::ButtonTips", "Select")
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        visible: pointLine.checkShown
                        highlighted: pointLine.pointChecked
                        icon.source: pointLine.pointChecked ? listView._icon("checkbox-marked")
                                                       : listView._icon("checkbox-blank-outline")
                        onClicked: listView._pointAction(listView._recordRow(row.index), pointLine.index, pointLine.dataObject)
                    }
                }
            }
        }
    }

    PopupMenu {
        id: copyMenu
        objectName: "projectCopyMenu"
        property int row: -1
        parent: listView
        spacing: 8

        TvElevatedItem {
            width: copyButton.implicitWidth + 2 * GlobalVars.appLargeSpacing
            height: 50

            TvElevatedButton {
                id: copyButton
                objectName: "projectCopyButton"
                toolTipText: qsTranslate("TamvorinUi::ButtonTips", "Copy")
                anchors.centerIn: parent
                outlined: true
                flat: true
                icon.source: listView._icon("content-copy")
                onClicked: {
                    const row = copyMenu.row
                    listView.itemSelected(row)
                    listView.copyItemRequested(row)
                    copyMenu.close()
                }
            }
        }
    }
}
