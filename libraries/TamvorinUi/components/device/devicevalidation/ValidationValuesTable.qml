import QtQuick
import QtQuick.Controls
import QtQml.Models
import TamvorinUi

// The validation steps as a table: one row per step, one column per reference
// quantity. A row's check box marks the step to be sent; while the beacon
// sends, the rows show which step is on the air (sending) and which are done.
// A cell is edited with one tap (Qt 6.4's TableView has no edit delegate: the
// cell loads its own editor); every keystroke goes to the model.
Item {
    id: root

    property alias model: tableView.model
    property alias selectionModel: selectionModel
    property alias verticalHeader: verticalHeader
    readonly property alias tableView: tableView
    readonly property alias horizontalHeader: horizontalHeader

    readonly property var sendingState: ({ active: 0, sending: 1, finished: 2, none: 3 })

    // Set by the applet while the beacon is busy: no edits, no ticks.
    property bool sendingActive: false
    property int activatedSteps: 0
    property int currentActivatedStep: -1
    // One state per row (sendingState), none at start.
    property var sendingValueStates: []
    // Whether each row's check box is ticked; kept here because header
    // delegates come and go with scrolling.
    property var checkedRows: []
    // The cell whose editor is open, or -1.
    property int editRow: -1
    property int editColumn: -1
    readonly property var editor: _editorItem
    property var _editorItem: null

    readonly property color sendingColor: "#8BC34A"
    readonly property color finishedColor: "#4CAF50"

    implicitHeight: GlobalVars.width280 + GlobalVars.space32

    function stateOf(row) {
        return row >= 0 && row < sendingValueStates.length ? sendingValueStates[row] : sendingState.none
    }
    function setRowState(row, state) {
        var states = sendingValueStates.slice()
        while (states.length < tableView.rows)
            states.push(sendingState.none)
        states[row] = state
        sendingValueStates = states
    }
    function isRowChecked(row) {
        return !!checkedRows[row]
    }
    function _setRowChecked(row, checked) {
        var rows = checkedRows.slice()
        while (rows.length < tableView.rows)
            rows.push(false)
        rows[row] = checked
        checkedRows = rows
    }
    function _selectRow(row, select) {
        if (!tableView.model || row < 0 || row >= tableView.rows)
            return
        selectionModel.select(tableView.model.index(row, 0),
                              (select ? ItemSelectionModel.Select : ItemSelectionModel.Deselect)
                              | ItemSelectionModel.Rows)
    }

    // A row check box was ticked or unticked.
    function setRowActivated(row, checked) {
        if (sendingActive || isRowChecked(row) === checked)
            return
        closeEditor()
        _setRowChecked(row, checked)
        setRowState(row, checked ? sendingState.active : sendingState.none)
        activatedSteps += checked ? 1 : -1
        _selectRow(row, checked)
    }

    function findNextActiveStepIndex() {
        for (var row = 0; row < sendingValueStates.length; ++row) {
            if (sendingValueStates[row] === sendingState.active)
                return row
        }
        return -1
    }

    function resetTableView(complete) {
        var states = []
        for (var row = 0; row < tableView.rows; ++row)
            states.push(sendingState.none)
        sendingValueStates = states
        activatedSteps = 0
        currentActivatedStep = -1
        if (complete) {
            checkedRows = []
            selectionModel.clearSelection()
            return
        }
        var ticked = 0
        for (row = 0; row < tableView.rows; ++row) {
            if (isRowChecked(row)) {
                states[row] = sendingState.active
                ++ticked
                _selectRow(row, true)
            }
        }
        sendingValueStates = states.slice()
        activatedSteps = ticked
    }

    function startEdit(row, column) {
        if (sendingActive)
            return
        // Editing and sending do not mix: every tick goes, the edited row is deselected.
        _selectRow(row, false)
        for (var r = 0; r < tableView.rows; ++r) {
            if (isRowChecked(r))
                _selectRow(r, false)
        }
        checkedRows = []
        var states = []
        for (r = 0; r < tableView.rows; ++r)
            states.push(sendingState.none)
        sendingValueStates = states
        activatedSteps = 0
        editRow = row
        editColumn = column
    }
    function closeEditor() {
        editRow = -1
        editColumn = -1
    }

    onSendingActiveChanged: if (sendingActive) closeEditor()

    ItemSelectionModel {
        id: selectionModel
        model: tableView.model
    }

    HorizontalHeaderView {
        id: horizontalHeader
        objectName: "validationHorizontalHeader"
        anchors.left: tableView.left
        anchors.right: tableView.right
        anchors.top: parent.top
        syncView: tableView
        clip: true
        delegate: Rectangle {
            implicitHeight: GlobalVars.textFieldHeight
            implicitWidth: 120
            color: TvStyle.backgroundColor
            TvLabel {
                anchors.fill: parent
                anchors.margins: 2
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.bold: true
                elide: Text.ElideRight
                text: model.display !== undefined ? model.display : ""
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: TvStyle.dividersColor()
            }
        }
    }

    VerticalHeaderView {
        id: verticalHeader
        objectName: "validationVerticalHeader"
        anchors.left: parent.left
        anchors.top: tableView.top
        anchors.bottom: tableView.bottom
        syncView: tableView
        clip: true
        delegate: TvCheckBox {
            objectName: "stepCheckBox_" + row
            text: model.display !== undefined ? model.display : ""
            enabled: !root.sendingActive
            // The table holds the ticks; a click asks it to change.
            checkable: false
            checked: root.isRowChecked(row)
            onClicked: root.setRowActivated(row, !root.isRowChecked(row))
        }
    }

    TableView {
        id: tableView
        objectName: "validationTableView"
        anchors.left: verticalHeader.right
        anchors.right: parent.right
        anchors.top: horizontalHeader.bottom
        anchors.bottom: parent.bottom
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        selectionModel: selectionModel
        interactive: root.editRow < 0
        columnWidthProvider: function(column) {
            return Math.max(120, tableView.width / Math.max(1, tableView.columns))
        }
        rowHeightProvider: function(row) { return GlobalVars.textFieldHeight }
        // Column widths follow the view; a layout may be running when the width changes.
        onWidthChanged: Qt.callLater(tableView.forceLayout)

        ScrollBar.horizontal: TvScrollBar {
            orientation: Qt.Horizontal
            policy: ScrollBar.AlwaysOn
        }

        delegate: Rectangle {
            id: cell
            required property var model
            required property int row
            required property int column
            required property bool selected
            required property bool current

            readonly property int rowState: root.stateOf(row)
            readonly property color baseColor: rowState === root.sendingState.sending ? root.sendingColor
                                               : rowState === root.sendingState.finished ? root.finishedColor
                                               : TvStyle.accentColor
            readonly property bool editing: root.editRow === row && root.editColumn === column

            objectName: "cell_" + row + "_" + column
            implicitWidth: 120
            implicitHeight: GlobalVars.textFieldHeight
            color: selected ? Qt.rgba(baseColor.r, baseColor.g, baseColor.b, 0.33) : TvStyle.backgroundColor
            border.width: current ? 1 : 0
            border.color: TvStyle.accentColor
            radius: current ? TvStyle.rawButton.cornerRadius : 0

            TvLabel {
                anchors.centerIn: parent
                visible: !cell.editing
                text: cell.model.display !== undefined ? cell.model.display : ""
            }
            Rectangle {
                anchors.right: parent.right
                width: 1
                height: parent.height
                color: TvStyle.dividersColor()
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: TvStyle.dividersColor()
            }
            TapHandler {
                enabled: !root.sendingActive && !cell.editing
                onTapped: root.startEdit(cell.row, cell.column)
            }
            Loader {
                anchors.fill: parent
                active: cell.editing
                sourceComponent: TvTextField {
                    id: cellEditor
                    objectName: "cellEditor"
                    horizontalAlignment: Text.AlignHCenter
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    validator: RegularExpressionValidator { regularExpression: /^(\d+\.?\d*)?$/ }
                    Component.onCompleted: {
                        text = cell.model.display !== undefined ? cell.model.display : ""
                        root._editorItem = cellEditor
                        forceActiveFocus()
                    }
                    Component.onDestruction: if (root._editorItem === cellEditor) root._editorItem = null
                    onTextChanged: {
                        if (acceptableInput && text !== cell.model.display)
                            cell.model.display = text
                    }
                    onAccepted: root.closeEditor()
                    Keys.onEscapePressed: root.closeEditor()
                }
            }
        }
    }
}
