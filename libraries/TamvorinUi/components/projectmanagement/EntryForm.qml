import QtQuick
import QtQuick.Controls.Material
import TamvorinUi

// The pattern of the project-management forms (customer, location, room,
// measuring point, order): a section with an edit, save and undo tool bar, a
// grid of text fields bound to `inputValues` in the order the storing
// operation reads them, and navigation entries shown outside edit mode.
//
// A form gives its field descriptions, its record, its filtered list and
// the append and replace operations; the pattern runs the save. A save says
// what happened: the success message only when the record was stored (a new
// key for a new record, the same record still current after a replace),
// else the failure message, and the form stays in edit mode with the typed
// values.
TvSectionClean {
    id: form

    property bool editing: false
    // Save creates a new record; setting it also starts edit mode.
    property bool newEntry: false
    // The hosting ProjectManagementPage.
    property var parentItem: null
    // The record shown (a data object of the interfaces; never changed here).
    property var record: null
    readonly property int inputCount: fields.length
    property var inputValues: _blankValues()
    readonly property var inputLabels: _labels()
    // One entry per field, in value order: { label, field (record property),
    // icon, hints, shownOutsideEdit, editable (default true), valueIndex
    // (default the entry's position) }.
    property var fields: []
    // Number of values handed to the interface (some forms carry values
    // without a field).
    property int valueCount: fields.length
    // The value that must not be empty.
    property int requiredIndex: 0
    property string editIcon: "file-edit"
    property string refusalMessage
    property string addedMessage
    property string updatedMessage
    property string failedMessage
    // Filtered list whose current row the replace path edits.
    property var filteredModel: null
    // Key of a record (0 for the empty default record).
    property var recordKey: function(entry) { return 0 }
    // The interface's append (values) and replace (source row, values).
    property var appendRecord: null
    property var replaceRecord: null
    // Values to fill in just before storing (new entry or not).
    property var prepareValues: function(values, isNew) { return values }
    // Runs after a save that stored something.
    signal stored(bool wasNew)
    default property alias navigationEntries: navigationColumn.data
    // The measuring-point form's use button, between save and undo.
    property bool useButtonVisible: false
    signal useRequested()
    // The interfaces whose errorOccurred tells a refused write.
    property var errorSources: []
    property bool editEnabled: true

    signal undoEntryRequest()

    readonly property var _projects: typeof projectInterface !== "undefined" ? projectInterface : null
    readonly property var _customers: typeof customerInterface !== "undefined" ? customerInterface : null
    readonly property int _columns: {
        const window = form.Window.window
        if (window && window.appletColumns !== undefined)
            return window.appletColumns
        return width < GlobalVars.maxPhoneWidth ? 1 : 2
    }
    property bool _errorSeen: false

    function field(i) {
        return fieldRepeater.itemAt(i)
    }

    function _labels() {
        const labels = []
        for (let i = 0; i < fields.length; ++i)
            labels.push(fields[i].label)
        return labels
    }

    function _blankValues() {
        const values = []
        for (let i = 0; i < valueCount; ++i)
            values.push("")
        return values
    }

    function _text(value) {
        return value === undefined || value === null ? "" : String(value)
    }

    // The record's values in value order (a value without a field stays
    // as the form's valueOf gives it).
    property var valuesOf: function(entry) {
        const values = _blankValues()
        if (!entry)
            return values
        for (let i = 0; i < fields.length; ++i) {
            const index = fields[i].valueIndex !== undefined ? fields[i].valueIndex : i
            values[index] = _text(entry[fields[i].field])
        }
        return values
    }

    function reload() {
        inputValues = valuesOf(record)
    }

    function info(text) {
        const window = form.Window.window
        if (window && typeof window.showInfo === "function")
            window.showInfo(text)
        else if (typeof showInfo === "function")
            showInfo(text)
        else
            console.log("info: " + text)
    }

    // A stack page of the host by its name in ProjectManagementPage.StackPage
    // (this module sits below the page's and cannot name its enumeration).
    function stackPage(name) {
        return parentItem && parentItem.stackPageIndexes ? parentItem.stackPageIndexes[name] : -1
    }

    // A navigation entry's press: the page's purpose, the host's back
    // target (none when empty) and the next stack page, both by name.
    function navigate(purpose, backTarget, page) {
        if (!parentItem)
            return
        parentItem.purpose = purpose
        if (backTarget.length > 0 && parentItem.appletItem)
            parentItem.appletItem.stackStepBackIndex = stackPage(backTarget)
        parentItem.setStackPage(stackPage(page))
    }

    function _noteError() {
        _errorSeen = true
    }

    // The save steps; true when something was stored.
    function save() {
        const values = inputValues.slice()
        if (_text(values[requiredIndex]).length === 0) {
            info(refusalMessage)
            return false
        }
        const wasNew = newEntry
        const prepared = prepareValues(values.slice(), wasNew)
        const keyBefore = recordKey(record)
        _errorSeen = false
        for (let i = 0; i < errorSources.length; ++i)
            errorSources[i].errorOccurred.connect(form._noteError)
        let ok = false
        if (wasNew) {
            appendRecord(prepared)
            const key = recordKey(record)
            ok = !_errorSeen && key > 0 && key !== keyBefore
        } else {
            const row = filteredModel ? filteredModel.currentIndex : -1
            if (row < 0) {
                // Nothing to replace: edit mode ends without a word.
                _disconnectErrors()
                editing = false
                return false
            }
            replaceRecord(filteredModel.getSourceModelIndex(row), prepared)
            ok = !_errorSeen && keyBefore > 0 && recordKey(record) === keyBefore
        }
        _disconnectErrors()
        if (!ok) {
            // The typed values stay for another try.
            inputValues = values
            info(failedMessage)
            return false
        }
        info(wasNew ? addedMessage : updatedMessage)
        if (wasNew)
            newEntry = false
        editing = false
        stored(wasNew)
        return true
    }

    function _disconnectErrors() {
        for (let i = 0; i < errorSources.length; ++i)
            errorSources[i].errorOccurred.disconnect(form._noteError)
    }

    // Which values undo empties (all by default).
    property var undoIndexes: null

    // Undo empties the editable values (those of undoIndexes when given);
    // edit mode stays on.
    onUndoEntryRequest: {
        const values = inputValues.slice()
        for (let i = 0; i < fields.length; ++i) {
            const spec = fields[i]
            const index = spec.valueIndex !== undefined ? spec.valueIndex : i
            if (spec.editable === false || (undoIndexes && undoIndexes.indexOf(index) < 0))
                continue
            values[index] = ""
        }
        inputValues = values
    }

    onNewEntryChanged: {
        if (newEntry)
            editing = true
    }
    onRecordChanged: reload()
    Component.onCompleted: reload()
    // A new list (a record loaded, undo, a cleared blank) fills the fields;
    // typing writes into the list in place.
    onInputValuesChanged: _refillFields()
    onFieldsChanged: _refillFields()

    function _refillFields() {
        for (let i = 0; i < fieldRepeater.count; ++i) {
            const item = fieldRepeater.itemAt(i)
            if (item)
                item.refill()
        }
    }

    header: Item {
        implicitHeight: toolBar.implicitHeight
        width: parent ? parent.width : 0

        TvSectionToolBarSmall {
            id: toolBar
            objectName: "entryFormToolBar"
            iconButtonsOnly: true
            toolbarAlignment: Qt.AlignHCenter

            TvElevatedButton {
                objectName: "editButton"
                toolTipText: qsTranslate("TamvorinUi::ButtonTips", "Edit")
                display: AbstractButton.IconOnly
                outlined: true
                flat: true
                icon.source: TvIcons.source(form.editIcon)
                enabled: !form.editing && form.editEnabled
                onClicked: form.editing = true
            }
            TvElevatedButton {
                objectName: "saveButton"
                toolTipText: qsTranslate("TamvorinUi::ButtonTips", "Save")
                display: AbstractButton.IconOnly
                outlined: true
                flat: true
                visible: form.editing
                icon.source: TvIcons.source("content-save")
                onClicked: form.save()
            }
            TvElevatedButton {
                objectName: "useButton"
                toolTipText: qsTranslate("TamvorinUi::ButtonTips", "Use this entry")
                display: AbstractButton.IconOnly
                outlined: true
                flat: true
                visible: form.useButtonVisible
                icon.source: TvIcons.source("send-check")
                onClicked: form.useRequested()
            }
            TvElevatedButton {
                objectName: "undoButton"
                toolTipText: qsTranslate("TamvorinUi::ButtonTips", "Undo the changes")
                display: AbstractButton.IconOnly
                outlined: true
                flat: true
                visible: form.editing
                icon.source: TvIcons.source("undo")
                onClicked: form.undoEntryRequest()
            }
        }
    }

    Column {
        id: formColumn
        width: parent ? parent.width : 0
        spacing: GlobalVars.appMediumSpacing

        Grid {
            id: fieldGrid
            objectName: "entryFormGrid"
            width: formColumn.width
            columns: form._columns
            columnSpacing: GlobalVars.space24
            rowSpacing: GlobalVars.appMediumSpacing

            Repeater {
                id: fieldRepeater
                model: form.fields.length

                TvTextField {
                    id: entryField

                    required property int index
                    readonly property var spec: form.fields[index]
                    readonly property int valueIndex: spec.valueIndex !== undefined ? spec.valueIndex : index
                    readonly property bool editable: spec.editable === undefined || spec.editable
                    // The shown text of a value (the order's status is shown translated).
                    readonly property var display: spec.display

                    objectName: "entryField" + index
                    width: (fieldGrid.width - (fieldGrid.columns - 1) * fieldGrid.columnSpacing) / fieldGrid.columns
                    visible: form.editing || spec.shownOutsideEdit === undefined || spec.shownOutsideEdit
                    title: spec.label + ":"
                    readOnly: !form.editing || !editable
                    inputMethodHints: Qt.ImhNoAutoUppercase | (spec.hints !== undefined ? spec.hints : Qt.ImhNone)
                    checkTextLength: true
                    maximumLengthCount: 25
                    leftPadding: leadingIcon.width + GlobalVars.space6

                    function refill() {
                        const value = form.inputValues && valueIndex < form.inputValues.length
                                      ? form._text(form.inputValues[valueIndex]) : ""
                        const shown = display ? display(value) : value
                        if (text !== shown)
                            text = shown
                    }

                    Component.onCompleted: refill()

                    onTextChanged: {
                        if (!editable)
                            return
                        const values = form.inputValues
                        if (values && valueIndex < values.length && values[valueIndex] !== text)
                            values[valueIndex] = text
                    }
                    // A single blank stands for a cleared value; it goes when
                    // the field is entered.
                    onActiveFocusChanged: {
                        if (activeFocus && text === " " && !readOnly) {
                            const values = form.inputValues.slice()
                            values[valueIndex] = ""
                            form.inputValues = values
                        }
                    }
                    Keys.onReturnPressed: nextItemInFocusChain().forceActiveFocus()
                    Keys.onEnterPressed: nextItemInFocusChain().forceActiveFocus()

                    FieldIcon {
                        id: leadingIcon
                        objectName: "fieldIcon"
                        iconName: entryField.spec.icon
                    }
                }
            }
        }

        TvGroupBox {
            id: navigationBox
            objectName: "entryFormNavigation"
            // Below the grid, across all its columns.
            width: formColumn.width
            visible: !form.editing && navigationColumn.children.length > 0
            padding: GlobalVars.space6

            Column {
                id: navigationColumn
                width: navigationBox.availableWidth
            }
        }
    }
}
