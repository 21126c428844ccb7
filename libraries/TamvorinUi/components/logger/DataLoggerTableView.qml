import QtQuick
import QtQuick.Controls.Material
import TamvorinUi

// The logged values as a table: one row per sample (its time of day in the
// left header), one column per channel (name and unit in the top header).
Item {
    id: root
    objectName: "dataLoggerTableView"

    property var tableModel: typeof appletController !== "undefined" && appletController
                             ? appletController.dataLoggerTableViewInterface : null
    readonly property alias tableView: table
    readonly property int cellHeight: GlobalVars.pushButtonHeight
    readonly property int cellWidth: 120
    readonly property int rowHeaderWidth: 100

    HorizontalHeaderView {
        id: topHeader
        objectName: "tableTopHeader"
        syncView: table
        anchors.left: table.left
        anchors.top: parent.top
        height: 3 * root.cellHeight
        clip: true
        delegate: Rectangle {
            implicitWidth: root.cellWidth
            implicitHeight: 3 * root.cellHeight
            color: TvStyle.backgroundColor
            TvLabel {
                anchors.fill: parent
                anchors.margins: GlobalVars.space2
                text: root.tableModel ? root.tableModel.headerData(column, Qt.Horizontal) : ""
                font.bold: true
                wrapMode: Text.WordWrap
                elide: Text.ElideRight
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
    VerticalHeaderView {
        id: leftHeader
        objectName: "tableLeftHeader"
        syncView: table
        anchors.top: table.top
        anchors.left: parent.left
        width: root.rowHeaderWidth
        clip: true
        delegate: Rectangle {
            implicitWidth: root.rowHeaderWidth
            implicitHeight: root.cellHeight
            color: TvStyle.backgroundColor
            TvLabel {
                anchors.centerIn: parent
                text: root.tableModel ? root.tableModel.headerData(row, Qt.Vertical) : ""
            }
        }
    }
    // Covers the corner where the two headers meet.
    Rectangle {
        anchors.left: parent.left
        anchors.top: parent.top
        width: leftHeader.width
        height: topHeader.height
        color: TvStyle.backgroundColor
    }

    TableView {
        id: table
        objectName: "dataLoggerTable"
        anchors.fill: parent
        anchors.leftMargin: leftHeader.width
        anchors.topMargin: topHeader.height
        clip: true
        model: root.tableModel
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {
            policy: GlobalVars.isDesktopMode && table.contentHeight > table.height ? ScrollBar.AlwaysOn
                                                                                   : ScrollBar.AsNeeded
        }
        ScrollBar.horizontal: ScrollBar {
            policy: GlobalVars.isDesktopMode && table.contentWidth > table.width ? ScrollBar.AlwaysOn
                                                                                 : ScrollBar.AsNeeded
        }
        delegate: Rectangle {
            implicitWidth: root.cellWidth
            implicitHeight: root.cellHeight
            color: row % 2 === 0 ? "transparent" : Qt.rgba(0, 0, 0, 0.04)
            TvLabel {
                anchors.centerIn: parent
                text: display === undefined ? "" : display
            }
        }
    }

    Connections {
        target: root.tableModel
        ignoreUnknownSignals: true
        // A new table starts at the top left.
        function onModelReset() {
            table.contentX = 0
            table.contentY = 0
        }
    }
}
