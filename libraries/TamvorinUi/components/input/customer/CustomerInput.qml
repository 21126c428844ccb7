import QtQuick
import QtQuick.Controls
import TamvorinUi
import TamvorinUi.Components.Input

// The customer of a report: eleven fields (thirteen with the facility and
// customer numbers in front). With the database
// (ApplicationController.areDbControlsVisible() when made) the fields rest
// read-only and the customer is picked from, saved to and deleted from the
// database through "customerInterface"; without it the fields are always
// open and what is typed is remembered as the current customer each time a
// field loses the focus.
Flow {
    id: root

    readonly property alias saveDialog: questionDialog
    readonly property alias listDialog: listDialog
    readonly property alias selectionTimer: selectionTimer
    property bool customerDbActive: _databaseMode()
    property bool readOnlyMode: customerDbActive
    property bool customerAdditionalData: customerInterface.customerAdditionalData === true
    property int inputCount: customerAdditionalData ? 13 : 11
    property var inputLabels: customerInterface.getCustomerContactTranslations()
    property int valuesIndexOffset: customerAdditionalData ? 2 : 0
    property var customerValues: _emptyValues()
    property bool customerValuesChanged: false
    readonly property alias customerList: customerList
    readonly property alias searchField: searchField

    // The report has room for this many characters per field.
    readonly property int maximumFieldLength: _tableLayout ? 35 : 25
    readonly property bool _tableLayout: typeof appletController !== "undefined" && !!appletController
                                         && appletController.enableReportTableLayout === true
    readonly property int _columns: typeof appletColumns !== "undefined" ? appletColumns : 2
    readonly property var _baseIcons: ["account-box", "account-details", "account-details", "home-account",
                                       "home-account", "city", "city", "phone", "fax", "email", "web"]
    readonly property var _icons: customerAdditionalData ? ["home-floor-0", "identifier"].concat(_baseIcons)
                                                         : _baseIcons

    signal customerValuesUpdated(int valuesCount, bool updatePage)
    signal customerSaved()
    signal customerDeselected()

    function field(i) {
        return fieldRepeater.itemAt(i)
    }

    function _emptyValues() {
        const values = []
        for (let i = 0; i < inputCount; ++i)
            values.push("")
        return values
    }

    function _databaseMode() {
        return typeof ApplicationController !== "undefined" && !!ApplicationController
                && ApplicationController.areDbControlsVisible() === true
    }

    function _text(value) {
        return value === undefined || value === null ? "" : String(value)
    }

    function _info(text) {
        if (typeof showInfo === "function")
            showInfo(text)
    }

    function _message(title, text) {
        if (typeof showMessage === "function")
            showMessage(title, text)
        else
            console.warn(title + ": " + text)
    }

    function _fieldTexts() {
        const values = []
        for (let i = 0; i < inputCount; ++i)
            values.push(field(i) ? field(i).text : "")
        return values
    }

    function prepareCustomerInput(prepare) {
        if (prepare)
            selectionTimer.restart()
    }

    function deleteFocusOnItems() {
        for (let i = 0; i < inputCount; ++i) {
            if (field(i))
                field(i).textField.focus = false
        }
        if (typeof ApplicationController !== "undefined" && ApplicationController)
            ApplicationController.changeKeyboardVisibility(false)
    }

    function showCustomerList() {
        customerInterface.customerReload = true
        customerInterface.customerAdditionalData = false
        _attachList()
        listDialog.open()
    }

    function _attachList() {
        customerList.model = customerInterface.getCustomerFilterModel()
        const row = customerInterface.getCustomerIndexByCustomerKey(customerInterface.customerKey)
        customerList.currentIndex = row >= 0 ? customerInterface.getFilterModelIndexFromObjectModelIndex(row) : -1
    }

    function selectCustomer(index) {
        if (index >= 0) {
            const row = customerInterface.getObjectModelIndexFromSortModelIndex(index)
            const values = customerInterface.getCustomerValues(row)
            customerInterface.onCustomerSelected(row)
            if (values)
                setInputTexts(values)
            notifyCustomerValuesUpdate(true)
        }
        readOnlyMode = true
    }

    function deselectCustomer() {
        customerList.currentIndex = -1
        customerInterface.customerKey = 0
        customerValues = _emptyValues()
        for (let i = 0; i < inputCount; ++i) {
            if (field(i))
                field(i).text = ""
        }
        customerValuesChanged = false
        customerDeselected()
    }

    function deleteCustomer() {
        customerInterface.removeCustomerFromList(
                    customerInterface.getObjectModelIndexFromSortModelIndex(customerList.currentIndex))
        deselectCustomer()
    }

    function checkInputsBeforeAction() {
        const first = field(0) ? field(0).text.trim() : ""
        const second = field(1) ? field(1).text.trim() : ""
        if (first === "" && second === "")
            return false
        fillCustomerValues()
        return true
    }

    function setInputTexts(values) {
        for (let i = 0; i < values.length && i < inputCount; ++i) {
            if (field(i))
                field(i).text = _text(values[i])
        }
        fillCustomerValues()
    }

    function fillCustomerValues() {
        customerValues = _fieldTexts()
    }

    function notifyCustomerValuesUpdate(updatePage) {
        if (customerValues.length === inputCount)
            customerValuesUpdated(inputCount, updatePage)
    }

    // Row of the customer of that name in the list, -1 when there is none.
    function _existingRow() {
        return customerInterface.isCustomerExisting(customerValues[valuesIndexOffset],
                                                    customerValues[valuesIndexOffset + 1])
    }

    function saveCustomerRequest(updatePage) {
        if (!checkInputsBeforeAction()) {
            _message(qsTranslate("TamvorinUi::CustomerInput", "Warning"),
                     qsTranslate("TamvorinUi::CustomerInput", "Please fill in all required customer information before you add a new customer!"))
            return
        }
        const row = _existingRow()
        if (row < 0)
            saveCustomer(false, -1, updatePage === true)
        else
            showDialog(qsTranslate("TamvorinUi::CustomerInput", "Overwrite"),
                       qsTranslate("TamvorinUi::CustomerInput", "Do you really want to overwrite current customer?"),
                       "overwrite", row, true)
        readOnlyMode = true
    }

    function newCustomerRequest() {
        if (checkInputsBeforeAction()) {
            showDialog(qsTranslate("TamvorinUi::CustomerInput", "New"),
                       qsTranslate("TamvorinUi::CustomerInput", "Do you want to create a new customer?"), "new", -1, false)
        } else {
            readOnlyMode = false
            deselectCustomer()
        }
    }

    function editCustomerRequest() {
        if (!checkInputsBeforeAction()) {
            readOnlyMode = false
            return
        }
        const row = _existingRow()
        if (row >= 0) {
            showDialog(qsTranslate("TamvorinUi::CustomerInput", "Edit"),
                       qsTranslate("TamvorinUi::CustomerInput", "Do you want to edit current selected customer?"),
                       "edit", row, true)
        } else {
            readOnlyMode = false
            deselectCustomer()
        }
    }

    function undoCustomerRequest() {
        if (!checkInputsBeforeAction()) {
            readOnlyMode = true
            return
        }
        const row = _existingRow()
        showDialog(qsTranslate("TamvorinUi::CustomerInput", "Undo"),
                   qsTranslate("TamvorinUi::CustomerInput", "Do you want to undo current changes?"), "undo",
                   customerList.currentIndex, row >= 0)
    }

    function saveCustomer(overWrite, customerIndex, updatePage) {
        const name = _text(customerValues[valuesIndexOffset])
        if (overWrite) {
            customerInterface.replaceCustomerInList(customerValues, customerIndex)
            customerInterface.onCustomerSelected(customerIndex)
            customerList.currentIndex = customerInterface.getFilterModelIndexFromObjectModelIndex(customerIndex)
            _info(qsTranslate("TamvorinUi::CustomerInput", "Customer %1 updated!").arg(name))
        } else if (customerValues.length === inputCount) {
            const row = customerInterface.appendCustomerToList(customerValues)
            customerInterface.onCustomerSelected(row)
            customerList.currentIndex = customerInterface.getFilterModelIndexFromObjectModelIndex(row)
            _info(qsTranslate("TamvorinUi::CustomerInput", "Customer %1 added!").arg(name))
        }
        customerValues = _emptyValues()
        fillCustomerValues()
        notifyCustomerValuesUpdate(updatePage === true)
        customerSaved()
    }

    function showDialog(title, text, purpose, customerIndex, customerExists) {
        questionDialog.title = title
        questionDialog.text = text
        questionDialog.purpose = purpose
        questionDialog.customerIndex = customerIndex
        questionDialog.customerExists = customerExists
        questionDialog.open()
    }

    function _chooseFromList(index) {
        if (index === customerList.currentIndex && customerInterface.customerKey > 0) {
            // The current customer chosen again: none is selected any more.
            deselectCustomer()
            return
        }
        customerList.currentIndex = index
        selectCustomer(index)
        _info(qsTranslate("TamvorinUi::CustomerInput", "Customer %1 %2 selected!")
              .arg(_text(customerValues[valuesIndexOffset + 2])).arg(_text(customerValues[valuesIndexOffset + 1])))
    }

    // Every focus change out of a field: the form as a list; without the
    // database it is the current customer at once.
    function _fieldLeft() {
        fillCustomerValues()
        if (!customerDbActive)
            customerInterface.updateCurrentCustomerValues(customerValues)
    }

    width: parent ? parent.width : 0
    spacing: GlobalVars.appLargeSpacing

    onVisibleChanged: prepareCustomerInput(visible)
    Component.onCompleted: if (visible) prepareCustomerInput(true)

    Timer {
        id: selectionTimer
        objectName: "customerSelectionTimer"
        interval: 200
        onTriggered: {
            if (root.customerDbActive) {
                const row = customerInterface.getCustomerIndexByCustomerKey(customerInterface.customerKey)
                if (row < 0)
                    return
                customerList.model = customerInterface.getCustomerFilterModel()
                const filtered = customerInterface.getFilterModelIndexFromObjectModelIndex(row)
                if (filtered >= 0) {
                    customerList.currentIndex = filtered
                    root.selectCustomer(filtered)
                }
            } else {
                root.setInputTexts(customerInterface.getCurrentCustomerValues())
            }
        }
    }

    Repeater {
        id: fieldRepeater
        model: root.inputCount

        InputFieldRow {
            readonly property bool wide: index === root.valuesIndexOffset || root._columns < 2
            objectName: "customerField" + index
            width: wide ? root.width : (root.width - root.spacing) / 2
            title: (root.inputLabels[index] !== undefined ? root.inputLabels[index] : "") + ":"
            iconName: root._icons[index] !== undefined ? root._icons[index] : ""
            readOnly: root.readOnlyMode
            maximumLengthCount: root.maximumFieldLength
            inputMethodHints: {
                const base = Qt.ImhNoAutoUppercase
                const position = index - root.valuesIndexOffset
                if (position === 7 || position === 8)
                    return base | Qt.ImhDialableCharactersOnly
                if (position === 9 || position === 10)
                    return base | Qt.ImhUrlCharactersOnly
                return base
            }

            onTextUpdated: {
                root.customerValuesUpdated(root.customerValues.length, false)
                if (text !== "" && text !== " ")
                    root.customerValuesChanged = true
            }
            onFocusLost: root._fieldLeft()
            Keys.onReturnPressed: textField.nextItemInFocusChain().forceActiveFocus()
        }
    }

    TvDialogFixedSizePage {
        id: listDialog
        objectName: "customerListDialog"
        title: qsTranslate("TamvorinUi::CustomerInput", "Choose Customer")
        closePolicy: Popup.CloseOnEscape
        standardButtons: Dialog.NoButton

        onOpened: if (customerList.count > 0) customerInterface.customerReload = false
        onClosed: searchField.text = ""

        Connections {
            target: customerInterface
            function onCustomerReloadChanged(reload) {
                if (!reload || !listDialog.visible)
                    return
                root._attachList()
                if (customerList.currentIndex < 0 && customerInterface.customerKey > 0)
                    root.deselectCustomer()
            }
        }

        contentItem: Column {
            spacing: GlobalVars.appLargeSpacing

            TvTextField {
                id: searchField
                objectName: "customerSearchField"
                width: parent.width
                title: qsTranslate("TamvorinUi::CustomerInput", "Search Customers") + ":"
                onTextChanged: {
                    const model = customerList.model
                    if (model && model.setFilterString)
                        model.setFilterString(text)
                }
            }
            TvObjectListView {
                id: customerList
                objectName: "customerListView"
                width: parent.width
                height: Math.max(100, listDialog.availableHeight - searchField.height - parent.spacing)
                currentIndex: -1
                item1DescrText: qsTranslate("TamvorinUi::CustomerInput", "Customer") + ":"
                item2DescrText: qsTranslate("TamvorinUi::CustomerInput", "Contact") + ":"
                item3DescrText: qsTranslate("TamvorinUi::CustomerInput", "Address") + ":"

                onItemSelected: (index) => root._chooseFromList(index)
                onRemoveIndexRequested: (index) => {
                    customerList.currentIndex = index
                    root.showDialog(qsTranslate("TamvorinUi::LocationInput", "Delete"),
                                    qsTranslate("TamvorinUi::LocationInput", "Do you really want to delete current customer?"),
                                    "delete", index, true)
                }
            }
        }

        footer: DialogButtonBox {
            TvElevatedButton {
                objectName: "customerListSelectButton"
                text: qsTranslate("TamvorinUi::CustomerInput", "Select")
                enabled: customerList.currentIndex >= 0
                DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
                onClicked: {
                    listDialog.close()
                    const index = customerList.currentIndex
                    root.selectCustomer(index)
                    root._info(qsTranslate("TamvorinUi::CustomerInput", "Customer %1 %2 selected!")
                               .arg(root._text(root.customerValues[root.valuesIndexOffset + 2]))
                               .arg(root._text(root.customerValues[root.valuesIndexOffset + 1])))
                }
            }
            TvElevatedButton {
                objectName: "customerListDeleteButton"
                text: qsTranslate("TamvorinUi::CustomerInput", "Delete")
                enabled: customerList.currentIndex >= 0
                DialogButtonBox.buttonRole: DialogButtonBox.DestructiveRole
                onClicked: root.showDialog(qsTranslate("TamvorinUi::LocationInput", "Delete"),
                                           qsTranslate("TamvorinUi::LocationInput", "Do you really want to delete current customer?"),
                                           "delete", customerList.currentIndex, true)
            }
            TvElevatedButton {
                objectName: "customerListCancelButton"
                text: qsTranslate("TamvorinUi::CustomerInput", "Cancel")
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
                onClicked: listDialog.close()
            }
        }
    }

    TvDialogFlickableText {
        id: questionDialog
        objectName: "customerQuestionDialog"

        property string purpose: ""
        property int customerIndex: -1
        property bool customerExists: false

        implicitWidth: Math.min(GlobalVars.maxPhoneWidth / 2, _parentWidth - GlobalVars.space96)
        width: implicitWidth
        standardButtons: Dialog.Yes | Dialog.No

        onAccepted: {
            if (purpose === "delete") {
                root.deleteCustomer()
            } else if (purpose === "overwrite") {
                root.saveCustomer(customerExists, customerIndex, false)
            } else if (purpose === "new") {
                root.deselectCustomer()
                root.readOnlyMode = false
            } else if (purpose === "edit") {
                root.readOnlyMode = false
            } else if (purpose === "undo") {
                root.readOnlyMode = true
                if (customerExists)
                    root.selectCustomer(customerIndex)
                else
                    root.deselectCustomer()
            }
        }
    }
}
