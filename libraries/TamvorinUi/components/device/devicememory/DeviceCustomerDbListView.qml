import QtQuick
import QtQuick.Controls.Material
import TamvorinUi

// The entries of an analyser's customer database, sorted by name, with a
// search field that filters them as the user types (and drops the selection).
// Row numbers are those of the filtered model.
Item {
    id: root
    objectName: "deviceCustomerDbListView"

    property bool contentLoadingVisible: true
    // The entries (Tamvorin::DeviceDatabaseEntryList) and their sorted, filtered view.
    property var deviceCustomerDbList: null
    property var filteredDeviceCustomerDbList: null
    // Shown under the busy indicator, for example the drive found without its memory folder.
    property string waitingNote: ""
    property alias currentIndex: list.currentIndex
    readonly property alias listView: list
    readonly property alias searchField: searchField

    signal itemClicked(var index)

    Column {
        id: headerColumn
        width: parent.width
        spacing: GlobalVars.appMediumSpacing
        padding: GlobalVars.appMediumSpacing

        Column {
            objectName: "loadingIndicator"
            width: parent.width - 2 * parent.padding
            visible: root.contentLoadingVisible
            spacing: GlobalVars.appMediumSpacing
            BusyIndicator {
                anchors.horizontalCenter: parent.horizontalCenter
                // Never drawn at size 0: its arcs would have no radius.
                visible: root.width > 0
                running: visible && parent.visible && !(typeof isAppletChanging !== "undefined" && isAppletChanging)
                width: Math.max(GlobalVars.pushButtonHeight, Math.min(GlobalVars.width254, 0.66 * root.width) / 3)
                height: width
            }
            TvLabel {
                objectName: "loadingLabel"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTranslate("TamvorinUi::DeviceMemory", "Waiting for SkarVeth memory") + ".\n"
                      + qsTranslate("TamvorinUi::DeviceMemory", "On DORVANTIX V1 export the datatabase in the memory menu first")
            }
        }
        TvLabel {
            objectName: "waitingNoteLabel"
            width: parent.width - 2 * parent.padding
            wrapMode: Text.WordWrap
            visible: text.length > 0
            text: root.waitingNote
        }
        TvTextField {
            id: searchField
            objectName: "searchField"
            width: parent.width - 2 * parent.padding
            visible: !root.contentLoadingVisible
            title: qsTranslate("TamvorinUi::DeviceMemory", "Enter entry name for search")
            onTextChanged: {
                if (root.filteredDeviceCustomerDbList)
                    root.filteredDeviceCustomerDbList.setFilterString(text)
                if (list.currentIndex >= 0)
                    list.currentIndex = -1
                if (visible)
                    forceActiveFocus()
            }
        }
    }

    TvVerticalListView {
        id: list
        objectName: "deviceCustomerDbList"
        anchors.top: headerColumn.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        spacing: GlobalVars.appSmallSpacing
        keyNavigationEnabled: true
        highlightFollowsCurrentItem: true
        currentIndex: -1
        model: root.filteredDeviceCustomerDbList
        onModelChanged: currentIndex = -1

        delegate: DeviceCustomerDbEntryDelegate {
            required property int index
            required property var model
            width: ListView.view ? ListView.view.width : 0
            deviceCustomerDbValueTitle: model.dataObject ? model.dataObject.entryName : ""
            listViewCurrentIndex: list.currentIndex
            delegateIndex: index
            delegateHighlighted: list.currentIndex === index
            onDelegateClicked: root.itemClicked(index)
        }
    }
}
