import QtQuick
import TamvorinUi

// The logged files of the selected log process, by caption. Clicking a file
// makes it the storage view's current file (which loads it in inline mode).
TvVerticalListView {
    id: listView
    objectName: "logProcessContentListView"

    // The StorageContentView that owns the selection.
    property var storageView: null
    // Picking a file loads it.
    property bool inlineDataSelectionUsed: false
    readonly property var controller: typeof appletController !== "undefined" ? appletController : null

    model: storageView ? storageView.logProcessContentDataList : null
    enabled: !(controller && controller.loggedDataLoadingInProgress)
    currentIndex: -1
    clip: true
    // At most some rows: a list at its implicit height as high as all its
    // rows would make a row for every entry.
    implicitHeight: Math.min(contentHeight, 8 * GlobalVars.pushButtonHeight)

    onModelChanged: currentIndex = -1

    Connections {
        target: listView.storageView
        function onCurrentFileIndexChanged() { listView.currentIndex = listView.storageView.currentFileIndex }
    }

    delegate: TvItemDelegate {
        objectName: "logFileDelegate"
        width: ListView.view ? ListView.view.width : 0
        text: model.dataObject ? model.dataObject.caption : ""
        highlighted: ListView.isCurrentItem
        drawSeparator: true
        onClicked: {
            listView.currentIndex = index
            if (listView.storageView)
                listView.storageView.currentFileIndex = index
        }
    }
}
