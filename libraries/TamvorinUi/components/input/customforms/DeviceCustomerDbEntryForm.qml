import QtQuick
import QtQuick.Controls.Material
import TamvorinUi

// One entry of the customer database kept on an instrument: the entry name
// and seven sub tags. The form shows the entry, collects the typed texts in
// inputValues and asks its host (the device customer database applet) for
// new, edit, save, overwrite, undo and delete; the host confirms, does the
// work and sets readOnlyMode, newEntry, entrySelected and customerDbEntry.
TvSectionClean {
    id: root

    property bool readOnlyMode: true
    property bool newEntry: false
    property bool entrySelected: false
    // The selected entry (Tamvorin::DeviceDatabaseEntryValue) or null.
    property QtObject customerDbEntry: null
    readonly property int inputCount: 8
    // The texts of the eight fields, entry name first; the host reads it to
    // save, and assigns a new list to refill the fields.
    property var inputValues: ["", "", "", "", "", "", "", ""]
    readonly property var inputLabels: [
        qsTranslate("Form::DeviceCustomerDbEntry", "Entry name"),
        qsTranslate("Form::DeviceCustomerDbEntry", "Sub tag 1"),
        qsTranslate("Form::DeviceCustomerDbEntry", "Sub tag 2"),
        qsTranslate("Form::DeviceCustomerDbEntry", "Sub tag 3"),
        qsTranslate("Form::DeviceCustomerDbEntry", "Sub tag 4"),
        qsTranslate("Form::DeviceCustomerDbEntry", "Sub tag 5"),
        qsTranslate("Form::DeviceCustomerDbEntry", "Sub tag 6"),
        qsTranslate("Form::DeviceCustomerDbEntry", "Sub tag 7")
    ]

    // The instrument keeps this many characters of a field.
    readonly property int maximumFieldLength: 24
    // Every field fits the instrument's file: Save and Overwrite need it.
    readonly property bool inputAcceptable: _problemCount === 0
    property int _problemCount: 0

    readonly property int _columns: typeof appletColumns !== "undefined" ? appletColumns : 2
    readonly property var _entryProperties: ["entryName", "subTag1", "subTag2", "subTag3",
                                             "subTag4", "subTag5", "subTag6", "subTag7"]

    signal newDbEntryRequest()
    signal editDbEntryRequest()
    signal saveDbEntryRequest()
    signal overwriteDbEntryRequest()
    signal undoDbEntryRequest()
    signal deleteDbEntryRequest()

    // Why the instrument cannot keep a text, or "" when it can: the file
    // separates fields by ";" and entries by lines.
    function fieldProblem(text) {
        if (text.length > maximumFieldLength)
            return qsTranslate("TamvorinUi::Framework", "Input text is too long")
        if (text.indexOf(";") >= 0)
            return qsTranslate("Form::DeviceCustomerDbEntry", "The instrument does not allow \";\"")
        if (text.indexOf("\n") >= 0 || text.indexOf("\r") >= 0)
            return qsTranslate("Form::DeviceCustomerDbEntry", "The instrument does not allow line breaks")
        return ""
    }

    // The field of position i (0 the entry name).
    function field(i) {
        return fieldRepeater.itemAt(i)
    }

    function _takeEntry() {
        const entry = customerDbEntry
        if (entry && entry.entryName && entry.entryName.length > 0) {
            const values = []
            for (let i = 0; i < _entryProperties.length; ++i) {
                const value = entry[_entryProperties[i]]
                values.push(value === undefined || value === null ? "" : String(value))
            }
            inputValues = values
        } else {
            inputValues = ["", "", "", "", "", "", "", ""]
        }
    }

    function _refillFields() {
        for (let i = 0; i < fieldRepeater.count; ++i) {
            const item = fieldRepeater.itemAt(i)
            const value = inputValues && i < inputValues.length && inputValues[i] !== undefined
                          && inputValues[i] !== null ? String(inputValues[i]) : ""
            if (item && item.text !== value)
                item.text = value
        }
        _countProblems()
    }

    function _countProblems() {
        let problems = 0
        for (let i = 0; i < fieldRepeater.count; ++i) {
            const item = fieldRepeater.itemAt(i)
            if (item && fieldProblem(item.text).length > 0)
                ++problems
        }
        _problemCount = problems
    }

    title: qsTranslate("Form::DeviceCustomerDbEntry", "Selected database entry")

    onCustomerDbEntryChanged: _takeEntry()
    // A list from elsewhere (a C++ string list, a shorter array) becomes an
    // array of eight texts of the form's own, which the fields then change in
    // place.
    property bool _normalizing: false
    onInputValuesChanged: {
        if (!_normalizing) {
            const values = []
            for (let i = 0; i < inputCount; ++i) {
                const value = inputValues && i < inputValues.length ? inputValues[i] : ""
                values.push(value === undefined || value === null ? "" : String(value))
            }
            _normalizing = true
            inputValues = values
            _normalizing = false
            return
        }
        _refillFields()
    }
    Component.onCompleted: _takeEntry()

    header: Item {
        implicitHeight: toolBar.implicitHeight
        width: parent ? parent.width : 0

        TvSectionToolBarSmall {
            id: toolBar
            iconButtonsOnly: true
            toolbarAlignment: Qt.AlignHCenter

            TvElevatedButton {
                objectName: "newButton"
                toolTipText: qsTranslate("TamvorinUi::ButtonTips", "New customer")
                display: AbstractButton.IconOnly
                icon.source: TvIcons.source("account-plus")
                enabled: root.readOnlyMode
                onClicked: root.newDbEntryRequest()
            }
            TvElevatedButton {
                objectName: "editSaveButton"
                toolTipText: qsTranslate("TamvorinUi::ButtonTips", "Edit or save")
                display: AbstractButton.IconOnly
                icon.source: root.readOnlyMode ? TvIcons.source("account-edit") : TvIcons.source("content-save")
                enabled: (root.entrySelected || root.newEntry) && (root.readOnlyMode || root.inputAcceptable)
                onClicked: {
                    if (root.readOnlyMode)
                        root.editDbEntryRequest()
                    else if (root.newEntry)
                        root.saveDbEntryRequest()
                    else
                        root.overwriteDbEntryRequest()
                }
            }
            TvElevatedButton {
                objectName: "deleteButton"
                toolTipText: qsTranslate("TamvorinUi::ButtonTips", "Delete")
                display: AbstractButton.IconOnly
                icon.source: TvIcons.source("trash-can")
                enabled: root.entrySelected
                onClicked: root.deleteDbEntryRequest()
            }
            TvElevatedButton {
                objectName: "undoButton"
                toolTipText: qsTranslate("TamvorinUi::ButtonTips", "Undo the changes")
                display: AbstractButton.IconOnly
                icon.source: TvIcons.source("undo")
                enabled: !root.readOnlyMode
                onClicked: root.undoDbEntryRequest()
            }
        }
    }

    Grid {
        id: fieldGrid
        width: parent ? parent.width : 0
        columns: root._columns
        columnSpacing: GlobalVars.space24
        rowSpacing: GlobalVars.appMediumSpacing

        Repeater {
            id: fieldRepeater
            model: root.inputCount

            TvTextField {
                id: entryField

                required property int index
                readonly property string problem: root.fieldProblem(text)

                objectName: "entryField" + index
                width: (fieldGrid.width - (fieldGrid.columns - 1) * fieldGrid.columnSpacing) / fieldGrid.columns
                title: root.inputLabels[index] + ":"
                readOnly: root.readOnlyMode
                wrapMode: TextInput.NoWrap
                inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhSensitiveData
                checkTextLength: true
                maximumLengthCount: root.maximumFieldLength
                // The field judges itself at once (also a text that came from
                // the instrument) and says what the instrument refuses.
                ownErrorCheck: true
                inputError: problem.length > 0
                errorText: problem

                onTextChanged: {
                    const values = root.inputValues
                    if (values && index < values.length)
                        values[index] = text
                    root._countProblems()
                }
                onActiveFocusChanged: {
                    if (activeFocus && text === " ")
                        text = ""
                }
                Keys.onReturnPressed: nextItemInFocusChain().forceActiveFocus()
                Keys.onEnterPressed: nextItemInFocusChain().forceActiveFocus()
            }
        }
    }
}
