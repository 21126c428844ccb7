import QtQuick
import QtQuick.Controls.Material
import TamvorinUi

// Searchable selection list of records (customers, locations, inspections,
// the customer entries of an instrument). Each row shows up to three labelled
// lines built from the record's display values ("values"). In list-control
// mode a search field stays on top and each row carries a mark and a delete
// button.
//
// The model is a filter proxy over a list of record objects: it offers
// count, get(index) and setFilterString(text); each record offers "values"
// (list of strings) and "itemChecked" (bool), and reaches its row as the role
// "dataObject". The records must be owned on the C++ side (CppOwnership):
// get() hands a parentless object to the script engine otherwise.
TvVerticalListView {
    id: control

    property string item1DescrText
    property string item2DescrText
    property string item3DescrText
    property string item2SeparatorText: " "
    property string item3SeparatorText: " "
    property bool item1TextVisible: true
    property bool item2TextVisible: true
    property bool item3TextVisible: true
    property bool listControlsEnabled: false
    // Second line from the additional values 13 and 12 instead of 1 and 2.
    property bool additionalTextEnabled: false
    property bool isItemMarked: false

    // The view hands the focus to its current row whenever the current row
    // changes, which the filter does at each keystroke; while the search field
    // is in use it takes the focus straight back, so typing goes on.
    property bool _searchInUse: false

    signal removeIndexRequested(int index)
    signal itemSelected(int index)

    // Marks or unmarks every record of the model.
    function markAllItems(marked) {
        const rows = model ? model.count : 0
        for (let i = 0; i < rows; ++i) {
            const record = model.get(i)
            if (record)
                record.itemChecked = marked
        }
        if (isItemMarked !== marked)
            isItemMarked = marked
    }

    // The first line of a row.
    function itemText(v) {
        return item1TextVisible ? item1DescrText + "\t" + _at(v, 0) : ""
    }

    // The second and third line of a row; the third only when its first and
    // last values are both present.
    function itemSecondaryText(v) {
        let second = ""
        if (item2TextVisible) {
            second = additionalTextEnabled
                    ? "\t" + _at(v, 13) + item2SeparatorText + _at(v, 12)
                    : item2DescrText + "\t" + _at(v, 1) + item2SeparatorText + _at(v, 2)
        }
        const hasThird = item3TextVisible && _at(v, 3).length > 0 && _at(v, 6).length > 0
        const lineBreak = item2TextVisible && hasThird ? "\n" : ""
        const third = hasThird
                ? item3DescrText + "\t" + _at(v, 3) + item3SeparatorText + _at(v, 4)
                  + "\n\t" + _at(v, 5) + item3SeparatorText + _at(v, 6)
                : ""
        return second + lineBreak + third
    }

    function _at(v, i) {
        return v && i < v.length && v[i] !== undefined && v[i] !== null ? String(v[i]) : ""
    }

    // After a mark button: marked while any record is marked.
    function _updateItemMarked(checked) {
        const rows = model ? model.count : 0
        for (let i = 0; i < rows; ++i) {
            const record = model.get(i)
            if (record && record.itemChecked) {
                isItemMarked = true
                return
            }
        }
        isItemMarked = checked
    }

    width: parent ? parent.width : implicitWidth
    height: parent ? parent.height : implicitHeight
    pageHeight: parent ? parent.height : 0
    clip: true
    flickableDirection: Flickable.VerticalFlick
    highlightFollowsCurrentItem: false
    headerPositioning: ListView.OverlayHeader

    onVisibleChanged: {
        if (visible && currentIndex >= 0)
            positionViewAtIndex(currentIndex, ListView.Contain)
    }

    header: Pane {
        id: searchPane
        objectName: "searchPane"
        property alias searchField: searchField
        width: ListView.view ? ListView.view.width : 0
        height: visible ? implicitHeight : 0
        z: 100
        padding: GlobalVars.appMediumSpacing
        visible: control.listControlsEnabled

        background: Item {
            implicitHeight: TvStyle.toolBarHeight

            TvElevationEffect {
                anchors.fill: paneFill
                source: paneFill
                elevation: GlobalVars.elevation2
                fullWidth: false
            }
            Rectangle {
                id: paneFill
                anchors.fill: parent
                color: Qt.tint(TvStyle.primaryColor, GlobalVars.colorAltMediumLow)
            }
        }

        TvTextField {
            id: searchField
            objectName: "searchField"
            width: searchPane.availableWidth
            title: qsTranslate("TamvorinUi::CustomerInput", "Search Customers")
            trailingInline: false
            trailingVisible: true
            trailingContent: Component {
                ToolButton {
                    objectName: "clearSearchButton"
                    ToolTip.visible: (hovered || visualFocus) && ToolTip.text.length > 0 && Window.window !== null
                    ToolTip.delay: 600
                    ToolTip.text: qsTranslate("TamvorinUi::Framework", "Clear the search")
                    implicitWidth: GlobalVars.iconButtonWidthSmall
                    implicitHeight: GlobalVars.iconButtonHeightSmall
                    icon.source: TvIcons.close
                    icon.width: TvStyle.textField.iconSize
                    icon.height: TvStyle.textField.iconSize
                    onClicked: searchField.text = ""
                }
            }
            onTextChanged: {
                if (control.model && typeof control.model.setFilterString === "function")
                    control.model.setFilterString(text)
            }
            onActiveFocusChanged: {
                if (activeFocus)
                    control._searchInUse = true
                else if (!control.activeFocus)
                    control._searchInUse = false
            }
        }
    }

    delegate: TvItemDelegate {
        id: row
        objectName: "objectListRow"

        required property int index
        required property QtObject dataObject
        readonly property var values: dataObject ? dataObject.values : []

        width: ListView.view ? ListView.view.width : 0
        // In list-control mode the buttons take a strip below the texts.
        bottomPadding: GlobalVars.space8 + (control.listControlsEnabled ? markButton.height : 0)
        height: implicitHeight
        highlighted: ListView.isCurrentItem
        drawSeparator: true
        forceDrawSeparator: true
        textFont: TvStyle.textTheme.subtitle2
        text: control.itemText(values)
        secondaryText: control.itemSecondaryText(values)

        onActiveFocusChanged: {
            if (activeFocus && control._searchInUse && control.listControlsEnabled && control.headerItem)
                control.headerItem.searchField.forceActiveFocus()
        }

        onClicked: {
            if (!control.listControlsEnabled)
                control.currentIndex = index
            control.itemSelected(index)
        }

        TvElevatedButton {
            id: markButton
            objectName: "markButton"
            toolTipText: qsTranslate("TamvorinUi::ButtonTips", "Select all")
            visible: control.listControlsEnabled
            anchors.right: deleteButton.left
            anchors.rightMargin: GlobalVars.appSmallSpacing
            anchors.bottom: parent.bottom
            anchors.bottomMargin: GlobalVars.appMediumSpacing
            implicitWidth: GlobalVars.iconButtonWidthSmall
            implicitHeight: GlobalVars.iconButtonHeightSmall
            display: AbstractButton.IconOnly
            checkable: true
            checked: row.dataObject ? row.dataObject.itemChecked : false
            highlighted: checked
            // Marked rows show the accent colour (the button's own checked
            // look is a faint grey).
            backgroundColor: checked && enabled ? TvStyle.accentColor : _computedBackgroundColor
            icon.source: TvIcons.checkboxMarked
            onClicked: {
                const marked = checked
                if (row.dataObject)
                    row.dataObject.itemChecked = marked
                // The click toggled the button itself: follow the record again.
                checked = Qt.binding(() => row.dataObject ? row.dataObject.itemChecked : false)
                control._updateItemMarked(marked)
            }
        }

        TvElevatedButton {
            id: deleteButton
            objectName: "deleteButton"
            toolTipText: qsTranslate("TamvorinUi::ButtonTips", "Delete the selected entries")
            visible: control.listControlsEnabled
            anchors.right: parent.right
            anchors.rightMargin: 2 * GlobalVars.appMediumSpacing
            anchors.bottom: parent.bottom
            anchors.bottomMargin: GlobalVars.appMediumSpacing
            implicitWidth: GlobalVars.iconButtonWidthSmall
            implicitHeight: GlobalVars.iconButtonHeightSmall
            display: AbstractButton.IconOnly
            highlighted: false
            icon.source: TvIcons.trashCan
            onClicked: control.removeIndexRequested(row.index)
        }
    }
}
