import QtQuick
import TamvorinUi

// One entry of an analyser's customer database in its list: the entry name,
// or "Invalid entry" when it has none.
Column {
    id: root
    objectName: "deviceCustomerDbEntryDelegate"

    property string deviceCustomerDbValueTitle
    property int scrollBarWidth: 0
    property int listViewCurrentIndex: -1
    property int delegateIndex: -1
    property alias delegateHighlighted: item.highlighted

    signal delegateClicked()

    width: parent ? parent.width - scrollBarWidth : 0
    spacing: GlobalVars.space0

    TvItemDelegate {
        id: item
        objectName: "entryItem"
        width: parent.width
        forceDrawSeparator: true
        text: root.deviceCustomerDbValueTitle.length > 0 ? root.deviceCustomerDbValueTitle
                                                         : qsTranslate("TamvorinUi::DeviceMemory", "Invalid entry")
        onClicked: root.delegateClicked()
    }
}
