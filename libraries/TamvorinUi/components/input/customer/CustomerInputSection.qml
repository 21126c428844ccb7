import QtQuick
import QtQuick.Controls
import TamvorinUi
import TamvorinUi.Components.Input

// The customer section of the share, contact and customer database pages:
// one CustomerInput under a small tool bar (list, new, edit/save, undo).
// Without the database only undo is offered, and the page decides what it
// undoes (undoClicked).
TvSectionClean {
    id: root

    readonly property alias customerInput: input
    readonly property alias customerList: input.customerList
    readonly property Component customerListComponent: null
    property alias inputCount: input.inputCount
    property alias inputLabels: input.inputLabels
    property alias customerValues: input.customerValues
    property alias customerDbActive: input.customerDbActive
    property alias readOnlyMode: input.readOnlyMode
    property alias customerValuesChanged: input.customerValuesChanged
    property bool listButtonVisible: input.customerDbActive

    readonly property alias listButton: listButton
    readonly property alias newButton: newButton
    readonly property alias editButton: editButton
    readonly property alias undoButton: undoButton

    signal customerInputValuesUpdated(int valuesCount, bool updatePage)
    signal customerSaved()
    signal customerDeselected()
    signal undoClicked()

    function prepareCustomerInput(prepare) {
        input.prepareCustomerInput(prepare)
    }
    function fillCustomerValues() {
        input.fillCustomerValues()
        input.notifyCustomerValuesUpdate(false)
    }
    function deselectCustomer() {
        input.deselectCustomer()
    }
    function selectCustomer(index) {
        input.selectCustomer(index)
    }
    function deleteFocusOnItems() {
        input.deleteFocusOnItems()
    }

    width: parent ? parent.width : 0
    title: qsTranslate("TamvorinUi::CustomerInputSection", "Customer")

    header: TvSectionToolBarSmall {
        iconButtonsOnly: true
        toolbarAlignment: root.customerDbActive ? Qt.AlignHCenter : Qt.AlignRight

        TvElevatedButton {
            id: listButton
            objectName: "customerListButton"
            toolTipText: qsTranslate("TamvorinUi::ButtonTips", "Choose from the list")
            visible: root.listButtonVisible
            display: AbstractButton.IconOnly
            icon.source: TvIcons.source("view-list")
            onClicked: input.showCustomerList()
        }
        TvElevatedButton {
            id: newButton
            objectName: "customerNewButton"
            toolTipText: qsTranslate("TamvorinUi::ButtonTips", "New customer")
            visible: root.customerDbActive
            enabled: root.readOnlyMode
            display: AbstractButton.IconOnly
            icon.source: TvIcons.source("account-plus")
            onClicked: input.newCustomerRequest()
        }
        TvElevatedButton {
            id: editButton
            objectName: "customerEditButton"
            toolTipText: qsTranslate("TamvorinUi::ButtonTips", "Edit or save")
            visible: root.customerDbActive
            display: AbstractButton.IconOnly
            icon.source: TvIcons.source(root.readOnlyMode ? "account-edit" : "content-save")
            onClicked: {
                if (root.readOnlyMode)
                    input.editCustomerRequest()
                else
                    input.saveCustomerRequest(false)
            }
        }
        TvElevatedButton {
            id: undoButton
            objectName: "customerUndoButton"
            toolTipText: qsTranslate("TamvorinUi::ButtonTips", "Undo the changes")
            enabled: !root.readOnlyMode
            display: AbstractButton.IconOnly
            icon.source: TvIcons.source("undo")
            onClicked: {
                if (root.customerDbActive)
                    input.undoCustomerRequest()
                else
                    root.undoClicked()
            }
        }
    }

    CustomerInput {
        id: input
        objectName: "customerInput"
        width: parent ? parent.width : 0
        onCustomerValuesUpdated: (valuesCount, updatePage) => root.customerInputValuesUpdated(valuesCount, updatePage)
        onCustomerSaved: root.customerSaved()
        onCustomerDeselected: root.customerDeselected()
    }
}
