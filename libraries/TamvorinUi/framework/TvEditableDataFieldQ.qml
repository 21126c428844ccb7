import QtQuick
import QtQuick.Controls.Material
import TamvorinUi

// A data field whose title or value the user may correct: a pencil at the
// right opens a dialog with the two texts. While the edit lasts the applet is
// switched to its editable data mode, so that the correction is not
// overwritten by new values.
TvDataFieldQ {
    id: control

    property bool editable: dataInput ? dataInput.editable : false
    // Offers the pencil in the settings and post-measurement steps.
    property bool showEditButton: false
    property bool inEditMode: dataInput ? dataInput.inEditMode : false
    property bool titleEditable: dataInput ? dataInput.titleEditable : false
    property bool valueEditable: dataInput ? dataInput.valueEditable : false
    property string newTitle: dataInput ? dataInput.title : ""
    property string newValue: dataInput ? dataInput.valuetext : ""

    readonly property alias editDialog: editDialog

    signal editRequested()
    signal editCommitted()
    signal editCancelled()

    // Workflow steps of the applet controller (WorkflowState.Settings and
    // WorkflowState.PostMeasurement) in which showEditButton offers the pencil.
    readonly property int _workflowSettings: 1
    readonly property int _workflowPostMeasurement: 4

    // The enclosing applet's controller, reached by its plain name; absent
    // where the field is shown outside an applet.
    readonly property var _controller: typeof appletController !== "undefined" ? appletController : null
    readonly property bool _inEditStep: !!_controller
                                        && (_controller.workflowState === _workflowSettings
                                            || _controller.workflowState === _workflowPostMeasurement)
    readonly property bool pencilOffered: !inEditMode
                                          && (editable
                                              || (showEditButton && (titleEditable || valueEditable) && _inEditStep))

    // A value with a unit, or a number row, takes numbers only; only a value
    // with a unit is checked before it is committed.
    readonly property bool _valueHasUnit: !!dataInput && dataInput.unittext.trim().length > 0
    readonly property bool _valueIsNumeric: _valueHasUnit || (!!dataInput && !!dataInput.isNumber)
    readonly property bool titleInError: titleEditable && newTitle.trim().length === 0
    readonly property bool valueInError: valueEditable && _valueHasUnit && !valueField.acceptableInput
    readonly property bool inputInvalid: titleInError || valueInError
    readonly property string _notEditableText: qsTranslate("TamvorinUi::Framework", "Cannot be changed here")

    trailingVisible: large || (editable && !inEditMode)
    trailingContent: pencilOffered ? editButtonComponent : statusIconComponent

    onEditButtonClicked: _startEdit()

    function cancelEdit() {
        newTitle = dataInput.title
        newValue = dataInput.valuetext
        dataInput.cancelEdit()
        editCancelled()
        _later(100, _leaveEditableDataMode)
    }

    function _startEdit() {
        if (!titleEditable && !valueEditable)
            return
        if (_controller && !_controller.useEditableDataMode)
            _controller.useEditableDataMode = true
        _later(250, function() {
            newTitle = dataInput.title
            newValue = dataInput.valuetext
            dataInput.startEdit()
            editRequested()
            editDialog.open()
        })
    }

    function _commit() {
        dataInput.title = newTitle
        dataInput.valuetext = newValue
        dataInput.commitEdit()
        editCommitted()
        _later(100, _leaveEditableDataMode)
    }

    function _leaveEditableDataMode() {
        if (_controller)
            _controller.useEditableDataMode = false
    }

    // Delayed work goes through the window's task runner; without a window
    // (previews, tests of the bare field) through a timer of its own. Work
    // still waiting when the field goes (its row left the view) does nothing:
    // it must not reach a destroyed field or its dialog.
    property bool _alive: true
    Component.onDestruction: _alive = false

    function _later(interval, callback) {
        const task = function() {
            let alive = false
            try {
                alive = !!control && control._alive === true
            } catch (error) {
            }
            if (alive)
                callback()
        }
        if (typeof callDelayedTask === "function")
            callDelayedTask(interval, task)
        else
            delayedTask.createObject(control, { interval: interval, task: task })
    }

    Component {
        id: delayedTask
        Timer {
            property var task
            running: true
            onTriggered: {
                const work = task
                destroy()
                work()
            }
        }
    }

    // The texts being edited follow the row, also after the dialog wrote them.
    Connections {
        target: control.dataInput
        ignoreUnknownSignals: true
        function onTitleChanged() { control.newTitle = control.dataInput.title }
        function onValuetextChanged() { control.newValue = control.dataInput.valuetext }
    }

    TvDialogFlickable {
        id: editDialog
        objectName: "editDialog"
        title: qsTranslate("TamvorinUi::Framework", "Edit data field")
        standardButtons: okCancelButtons
        visible: false
        // Escape cancels the edit as "Cancel" does.
        closePolicy: Popup.CloseOnEscape
        implicitWidth: Math.min(1.5 * 320 - GlobalVars.space48, _parentWidth - GlobalVars.space48)

        // Invalid input is never committed: OK is offered only for valid
        // input, and an accept that comes anyway (a key) keeps the dialog
        // open, so the row is not left in its edit state without a way out.
        onAboutToShow: {
            const ok = standardButton(Dialog.Ok)
            if (ok)
                ok.enabled = Qt.binding(() => !control.inputInvalid)
        }
        onOpened: {
            if (control.titleEditable)
                titleField.forceActiveFocus()
            if (control.valueEditable)
                valueField.forceActiveFocus()
        }
        property bool _reopen: false
        onAccepted: {
            if (control.inputInvalid) {
                _reopen = true
                return
            }
            control._commit()
        }
        onClosed: {
            if (_reopen) {
                _reopen = false
                open()
            }
        }
        onRejected: control.cancelEdit()

        Column {
            width: parent ? parent.width : 0
            spacing: GlobalVars.appLargeSpacing

            TvTextField {
                id: titleField
                objectName: "titleField"
                width: parent.width
                title: qsTranslate("TamvorinUi::Framework", "Title")
                text: control.newTitle
                placeholderText: control.dataInput ? control.dataInput.title : ""
                readOnly: !control.titleEditable
                // A text that cannot be changed here looks so and says so.
                enabled: control.titleEditable
                infotext: control.titleEditable ? "" : control._notEditableText
                selectByMouse: control.titleEditable
                ownErrorCheck: true
                inputError: control.titleInError
                errorText: qsTranslate("TamvorinUi::Framework", "Title cannot be empty")
                onTextChanged: control.newTitle = text
                onActiveFocusChanged: {
                    if (activeFocus)
                        selectAll()
                }
            }

            TvTextField {
                id: valueField
                objectName: "valueField"
                width: parent.width
                title: qsTranslate("TamvorinUi::Framework", "Value")
                text: control.newValue
                placeholderText: control.dataInput ? control.dataInput.unittext : ""
                readOnly: !control.valueEditable
                // A text that cannot be changed here looks so and says so.
                enabled: control.valueEditable
                infotext: control.valueEditable ? "" : control._notEditableText
                selectByMouse: control.valueEditable
                inputMethodHints: control._valueIsNumeric ? Qt.ImhFormattedNumbersOnly : Qt.ImhNone
                validator: control._valueIsNumeric ? numberValidator : null
                ownErrorCheck: true
                inputError: control.valueInError
                errorText: qsTranslate("TamvorinUi::Framework", "Invalid number format")
                onTextChanged: control.newValue = text
                onActiveFocusChanged: {
                    if (activeFocus)
                        selectAll()
                }
            }
        }
    }

    // An optional sign, then digits with an optional point and more digits,
    // or a point followed by digits; a decimal comma is refused.
    RegularExpressionValidator {
        id: numberValidator
        regularExpression: /^[+-]?(\d+\.?\d*|\.\d+)$/
    }
}
