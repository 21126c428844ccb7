import QtQuick
import QtQuick.Controls.Material
import QtTest
import TamvorinUi

// The data fields: colours by state, value text, the min/max/average block,
// the pencil and the edit dialog with its checks.
Item {
    id: root
    width: 1000
    height: 700

    // What the fields reach by plain name inside an applet: the applet's
    // controller and the window's delayed tasks (run here by the tests).
    property QtObject appletController: QtObject {
        property int workflowState: 0
        property bool useEditableDataMode: false
    }
    property var delayedTasks: []
    function callDelayedTask(interval, callback, args) {
        delayedTasks.push({ interval: interval, callback: callback })
    }
    function runDelayedTasks() {
        const tasks = delayedTasks
        delayedTasks = []
        for (const task of tasks)
            task.callback()
        return tasks.map(t => t.interval)
    }

    Component {
        id: rowComponent
        DataViewDataStandIn {
            title: "Flue gas temperature"
            valuetext: "182.4"
            unittext: "°C"
            infotext: "Sensor 1"
        }
    }

    Component {
        id: fieldComponent
        TvDataFieldQ { width: 360 }
    }

    Component {
        id: editableComponent
        TvEditableDataFieldQ { width: 360 }
    }

    SignalSpy { id: requestedSpy; signalName: "editRequested" }
    SignalSpy { id: committedSpy; signalName: "editCommitted" }
    SignalSpy { id: cancelledSpy; signalName: "editCancelled" }

    TestCase {
        name: "DataField"
        when: windowShown

        function init() {
            root.delayedTasks = []
            root.appletController.workflowState = 0
            root.appletController.useEditableDataMode = false
        }

        function makeField(rowProperties, fieldProperties, component) {
            const row = createTemporaryObject(rowComponent, root, rowProperties || {})
            const props = fieldProperties || {}
            props.dataInput = row
            return createTemporaryObject(component || fieldComponent, root, props)
        }

        function test_textIsTheValueAndItsUnit() {
            const field = makeField()
            compare(field.text, "182.4 °C")
            compare(field.title, "Flue gas temperature")
            compare(field.helperText, "Sensor 1")
            compare(findChild(field, "helperLabel").text, "Sensor 1")
            verify(field.readOnly)
            verify(!field.selectByMouse)
            field.dataInput.unittext = ""
            compare(field.text, "182.4")
        }

        function test_rowDecidesVisibility() {
            const field = makeField()
            verify(field.visible)
            field.dataInput.visible = ""
            verify(!field.visible)
        }

        function test_fieldWithoutRowShowsNothing() {
            const field = createTemporaryObject(fieldComponent, root)
            compare(field.text, "")
            compare(field.statusState, "none")
            verify(field.visible)
        }

        function test_coloursByState_data() {
            const error = TvStyle.errorColor
            const normal = { icon: TvStyle.secondaryTextColor(), text: TvStyle.primaryTextColor(),
                             frame: TvStyle.dividersColor(), title: TvStyle.primaryTextColor(),
                             helper: TvStyle.hintTextColor() }
            const all = c => ({ icon: c, text: c, frame: c, title: c, helper: c })
            return [
                { tag: "normal", row: {}, colours: normal, icon: "" },
                { tag: "error", row: { status: "error" }, colours: all(error), icon: TvIcons.alertCircle },
                { tag: "alarm without status", row: { valuealarm: true }, colours: all(error), icon: "" },
                { tag: "warning with alarm", row: { status: "warning", valuealarm: true }, colours: all(error),
                  icon: TvIcons.alert },
                { tag: "warning", row: { status: "warning" }, colours: all(TvStyle.orange), icon: TvIcons.alert },
                { tag: "success", row: { status: "success" }, colours: all(TvStyle.green), icon: TvIcons.checkCircle },
                { tag: "hold", row: { hold: true }, colours: all("blue"), icon: "" },
                { tag: "success beats hold", row: { status: "success", hold: true }, colours: all(TvStyle.green),
                  icon: TvIcons.checkCircle },
                { tag: "unknown status", row: { status: "other" }, colours: normal, icon: "" },
                { tag: "disabled error", row: { status: "error", valuealarm: true }, disabled: true,
                  colours: { icon: TvStyle.disabledTextColor(), text: TvStyle.disabledTextColor(),
                             frame: TvStyle.disabledDividersColor(), title: TvStyle.dividersColor(),
                             helper: TvStyle.dividersColor() },
                  icon: TvIcons.alertCircle }
            ]
        }

        function test_coloursByState(data) {
            const field = makeField(data.row, { enabled: !data.disabled })
            const c = data.colours
            verify(Qt.colorEqual(field.leadingIconColor, c.icon), "leading icon")
            verify(Qt.colorEqual(field.color, c.text), "text")
            verify(Qt.colorEqual(field.borderColor, c.frame), "frame")
            verify(Qt.colorEqual(field.titleTextColor, c.title), "title")
            verify(Qt.colorEqual(field.helperTextColor, c.helper), "helper")
            compare(String(field.leadingIconSource), String(data.icon))
            compare(findChild(field, "leadingIcon").visible, String(data.icon).length > 0)
            verify(Qt.colorEqual(field.background.borderColor, c.frame))
            verify(Qt.colorEqual(findChild(field, "titleLabel").color, c.title))
            verify(Qt.colorEqual(findChild(field, "helperLabel").color, c.helper))
        }

        function test_errorKeepsTheInfoText() {
            const field = makeField({ status: "error", valuealarm: true })
            compare(findChild(field, "helperLabel").text, "Sensor 1")
        }

        function test_fontsAndPaddings() {
            const field = makeField()
            compare(field.font.pixelSize, TvStyle.textTheme.subtitle1.pixelSize)
            compare(field.titleFont.pixelSize, TvStyle.textTheme.caption.pixelSize)
            compare(field.topPadding, GlobalVars.appExtraLargeSpacing)
            field.large = true
            compare(field.font.pixelSize, TvStyle.textTheme.headline4.pixelSize)
            compare(field.titleFont.pixelSize, TvStyle.textTheme.body2.pixelSize)
            compare(field.topPadding, TvStyle.textField.topPaddingTitle - 5)
            compare(field.leadingIconSize, GlobalVars.iconIndicatorSize)
            field.dataInput.title = ""
            compare(field.topPadding, TvStyle.textField.topPadding)
        }

        function test_titleSitsInTheOpenedFrame() {
            const field = makeField()
            const title = findChild(field, "titleLabel")
            const frame = field.background
            verify(field.titleUp)
            verify(frame.hasGap)
            verify(frame.gapStart <= title.x)
            verify(frame.gapEnd >= title.x + title.width)
            // Without a value the title goes down into the field and the frame closes.
            field.dataInput.valuetext = ""
            field.dataInput.unittext = ""
            verify(!field.titleUp)
            verify(!frame.hasGap)
            compare(field.titleFont.pixelSize, field.font.pixelSize)
        }

        function test_noBlockUnlessLarge() {
            const field = makeField({ maxtext: "190.0", mintext: "170.2", avgtext: "181.1" })
            compare(field.trailingItem, null)
        }

        function test_emptyStatisticsHideTheBlock() {
            const field = makeField({}, { large: true })
            verify(field.trailingItem)
            verify(!findChild(field.trailingItem, "minMaxAverageGrid").visible)
            compare(field.trailingItem.width, 0)
        }

        function test_blockLayout_data() {
            return [
                { tag: "with average", row: { maxtext: "190.0", mintext: "170.2", avgtext: "181.1" },
                  columns: 4, average: true },
                { tag: "without average", row: { maxtext: "190.0", mintext: "170.2" }, columns: 2, average: false },
                { tag: "maximum only", row: { maxtext: "190.0" }, columns: 2, average: false }
            ]
        }

        function test_blockLayout(data) {
            const field = makeField(data.row, { large: true })
            const grid = findChild(field.trailingItem, "minMaxAverageGrid")
            verify(grid.visible)
            compare(grid.columns, data.columns)
            compare(findChild(grid, "averageText").visible, data.average)
            compare(findChild(grid, "averageIcon").visible, data.average)
            compare(findChild(grid, "maximumText").text, "190.0")
            compare(findChild(grid, "minimumText").visible, data.row.mintext !== undefined)
            waitForRendering(field)
            const max = findChild(grid, "maximumText")
            const maxIcon = findChild(grid, "maximumIcon")
            verify(maxIcon.x < max.x)
            if (data.row.mintext !== undefined) {
                const min = findChild(grid, "minimumText")
                // Maximum above minimum, in the same column.
                verify(max.y < min.y)
                compare(max.x + max.width, min.x + min.width)
            }
            if (data.average) {
                const avg = findChild(grid, "averageText")
                verify(avg.x + avg.width <= maxIcon.x)
                compare(avg.text, "181.1")
            }
            // The value text stops before the block.
            verify(field.rightPadding >= field.trailingItem.width)
        }

        function test_maximumAlarmColoursOnlyTheMaximum() {
            const field = makeField({ maxtext: "190.0", mintext: "170.2", maxalarm: true }, { large: true })
            const grid = findChild(field.trailingItem, "minMaxAverageGrid")
            verify(Qt.colorEqual(findChild(grid, "maximumText").color, "red"))
            verify(Qt.colorEqual(findChild(grid, "maximumIcon").color, "red"))
            verify(Qt.colorEqual(findChild(grid, "minimumText").color, field.color))
            verify(Qt.colorEqual(field.color, TvStyle.primaryTextColor()))
        }
    }

    TestCase {
        name: "EditableDataField"
        when: windowShown

        function init() {
            root.delayedTasks = []
            root.appletController.workflowState = 0
            root.appletController.useEditableDataMode = false
        }

        function makeField(rowProperties, fieldProperties) {
            const row = createTemporaryObject(rowComponent, root, rowProperties || {})
            const props = fieldProperties || {}
            props.dataInput = row
            const field = createTemporaryObject(editableComponent, root, props)
            requestedSpy.target = field
            committedSpy.target = field
            cancelledSpy.target = field
            requestedSpy.clear()
            committedSpy.clear()
            cancelledSpy.clear()
            return field
        }

        function trailingName(field) {
            return field.trailingItem ? field.trailingItem.objectName : ""
        }

        function test_pencilOrBlockByWorkflowStep_data() {
            // Workflow steps: 1 settings, 3 measurement, 4 post-measurement.
            const row = { titleEditable: true, maxtext: "190.0" }
            return [
                { tag: "large, measurement", row: row, field: { large: true, showEditButton: true }, step: 3, trailing: "minMaxAverage" },
                { tag: "large, settings", row: row, field: { large: true, showEditButton: true }, step: 1, trailing: "pencil" },
                { tag: "large, post-measurement", row: row, field: { large: true, showEditButton: true }, step: 4, trailing: "pencil" },
                { tag: "small, settings", row: row, field: { showEditButton: true }, step: 1, trailing: "" },
                { tag: "small, measurement", row: row, field: { showEditButton: true }, step: 3, trailing: "" },
                { tag: "large, nothing editable", row: { maxtext: "190.0" }, field: { large: true, showEditButton: true }, step: 1, trailing: "minMaxAverage" },
                { tag: "editable row, small", row: { editable: true }, field: {}, step: 3, trailing: "pencil" },
                { tag: "editable row, large", row: { editable: true }, field: { large: true }, step: 3, trailing: "pencil" }
            ]
        }

        function test_pencilOrBlockByWorkflowStep(data) {
            root.appletController.workflowState = data.step
            const field = makeField(data.row, data.field)
            compare(trailingName(field), data.trailing)
        }

        function test_editInProgressHidesThePencil() {
            const field = makeField({ editable: true, valueEditable: true })
            compare(trailingName(field), "pencil")
            field.dataInput.inEditMode = true
            compare(trailingName(field), "")
            field.large = true
            compare(trailingName(field), "minMaxAverage")
        }

        function startEdit(field) {
            const button = findChild(field.trailingItem, "pencilButton")
            mouseClick(button)
            verify(root.appletController.useEditableDataMode)
            compare(requestedSpy.count, 0)
            compare(root.runDelayedTasks(), [250])
            compare(requestedSpy.count, 1)
            tryCompare(field.editDialog, "opened", true)
        }

        function finishEdit() {
            compare(root.runDelayedTasks(), [100])
            verify(!root.appletController.useEditableDataMode)
        }

        function okButton(field) {
            return field.editDialog.standardButton(Dialog.Ok)
        }

        function test_editTheValue() {
            const field = makeField({ editable: true, valueEditable: true, valuetext: "3" })
            startEdit(field)
            verify(field.dataInput.inEditMode)
            compare(field.editDialog.title, "Edit data field")
            const valueField = findChild(field.editDialog, "valueField")
            const titleField = findChild(field.editDialog, "titleField")
            verify(valueField.activeFocus)
            verify(titleField.readOnly)
            compare(valueField.selectedText, "3")
            compare(valueField.placeholderText, "°C")
            compare(valueField.inputMethodHints, Qt.ImhFormattedNumbersOnly)
            keyClick(Qt.Key_1)
            keyClick(Qt.Key_2)
            keyClick(Qt.Key_Period)
            keyClick(Qt.Key_5)
            compare(field.newValue, "12.5")
            verify(!field.valueInError)
            verify(okButton(field).enabled)
            mouseClick(okButton(field))
            tryCompare(field.editDialog, "visible", false)
            compare(field.dataInput.valuetext, "12.5")
            compare(field.dataInput.title, "Flue gas temperature")
            compare(field.dataInput.commitEditCalls, 1)
            verify(!field.dataInput.inEditMode)
            compare(committedSpy.count, 1)
            finishEdit()
        }

        function test_editTheTitle() {
            const field = makeField({ editable: true, titleEditable: true })
            startEdit(field)
            const titleField = findChild(field.editDialog, "titleField")
            verify(titleField.activeFocus)
            compare(titleField.selectedText, "Flue gas temperature")
            for (const c of "Stack")
                keyClick(c)
            compare(field.newTitle, "Stack")
            field.editDialog.accept()
            tryCompare(field.editDialog, "visible", false)
            compare(field.dataInput.title, "Stack")
            compare(committedSpy.count, 1)
            finishEdit()
        }

        function test_bothEditableFocusesTheValue() {
            const field = makeField({ editable: true, titleEditable: true, valueEditable: true })
            startEdit(field)
            verify(findChild(field.editDialog, "valueField").activeFocus)
            field.editDialog.reject()
            tryCompare(field.editDialog, "visible", false)
        }

        function test_emptyTitleIsNotCommitted() {
            const field = makeField({ editable: true, titleEditable: true })
            startEdit(field)
            const titleField = findChild(field.editDialog, "titleField")
            titleField.text = "   "
            verify(field.titleInError)
            verify(titleField.errorState)
            compare(findChild(titleField, "helperLabel").text, "Title cannot be empty")
            verify(!okButton(field).enabled)
            field.editDialog.accept()
            // Nothing committed; the dialog stays for a correction or Cancel.
            tryCompare(field.editDialog, "opened", true)
            compare(committedSpy.count, 0)
            compare(field.dataInput.commitEditCalls, 0)
            compare(field.dataInput.title, "Flue gas temperature")
            verify(field.dataInput.inEditMode)
            compare(root.delayedTasks.length, 0)
            field.editDialog.reject()
            tryCompare(field.editDialog, "visible", false)
            verify(!field.dataInput.inEditMode)
            compare(cancelledSpy.count, 1)
            finishEdit()
        }

        function test_valuePattern_data() {
            return [
                { tag: "decimal point", text: "12.5", valid: true },
                { tag: "leading point with sign", text: "-.5", valid: true },
                { tag: "plus and trailing point", text: "+3.", valid: true },
                { tag: "integer", text: "1013", valid: true },
                { tag: "decimal comma", text: "12,5", valid: false },
                { tag: "lone sign", text: "-", valid: false },
                { tag: "letters", text: "abc", valid: false },
                { tag: "empty", text: "", valid: false }
            ]
        }

        // The value field of a row with a unit accepts only numbers with a
        // decimal point; a text from the row is checked as well.
        function test_valuePattern(data) {
            const field = makeField({ editable: true, valueEditable: true, valuetext: data.text })
            startEdit(field)
            const valueField = findChild(field.editDialog, "valueField")
            compare(valueField.text, data.text)
            compare(field.valueInError, !data.valid)
            compare(valueField.errorState, !data.valid)
            compare(okButton(field).enabled, data.valid)
            if (!data.valid)
                compare(findChild(valueField, "helperLabel").text, "Invalid number format")
            field.editDialog.accept()
            if (data.valid) {
                tryCompare(field.editDialog, "visible", false)
                compare(committedSpy.count, 1)
                finishEdit()
            } else {
                tryCompare(field.editDialog, "opened", true)
                compare(committedSpy.count, 0)
                compare(field.dataInput.commitEditCalls, 0)
                field.editDialog.reject()
                tryCompare(field.editDialog, "visible", false)
                finishEdit()
            }
        }

        function test_typingADecimalCommaIsRefused() {
            const field = makeField({ editable: true, valueEditable: true, valuetext: "" })
            startEdit(field)
            for (const c of "12,5")
                keyClick(c)
            compare(findChild(field.editDialog, "valueField").text, "125")
            field.editDialog.reject()
            tryCompare(field.editDialog, "visible", false)
        }

        function test_numberRowWithoutUnitIsNotChecked() {
            const field = makeField({ editable: true, valueEditable: true, isNumber: true, unittext: "",
                                      valuetext: "-" })
            startEdit(field)
            const valueField = findChild(field.editDialog, "valueField")
            compare(valueField.inputMethodHints, Qt.ImhFormattedNumbersOnly)
            verify(valueField.validator !== null)
            verify(!field.valueInError)
            field.editDialog.accept()
            tryCompare(field.editDialog, "visible", false)
            compare(field.dataInput.valuetext, "-")
            finishEdit()
        }

        function test_textRowTakesAnyText() {
            const field = makeField({ editable: true, valueEditable: true, unittext: "", valuetext: "" })
            startEdit(field)
            const valueField = findChild(field.editDialog, "valueField")
            compare(valueField.validator, null)
            compare(valueField.inputMethodHints, Qt.ImhNone)
            for (const c of "Boiler, cellar")
                keyClick(c)
            field.editDialog.accept()
            tryCompare(field.editDialog, "visible", false)
            compare(field.dataInput.valuetext, "Boiler, cellar")
            finishEdit()
        }

        function test_cancelRestoresTheTexts() {
            const field = makeField({ editable: true, valueEditable: true, titleEditable: true })
            startEdit(field)
            findChild(field.editDialog, "valueField").text = "99.9"
            compare(field.newValue, "99.9")
            field.editDialog.reject()
            tryCompare(field.editDialog, "visible", false)
            compare(field.newValue, "182.4")
            compare(field.dataInput.valuetext, "182.4")
            compare(field.dataInput.cancelEditCalls, 1)
            compare(cancelledSpy.count, 1)
            finishEdit()
        }

        // Escape leaves the dialog as "Cancel" does, also with the focus in
        // the text being typed.
        function test_escapeCancelsTheEdit() {
            const field = makeField({ editable: true, valueEditable: true })
            startEdit(field)
            verify(findChild(field.editDialog, "valueField").activeFocus)
            keyClick(Qt.Key_9)
            keyClick(Qt.Key_Escape)
            tryCompare(field.editDialog, "visible", false)
            compare(field.dataInput.valuetext, "182.4")
            compare(field.dataInput.cancelEditCalls, 1)
            compare(field.dataInput.commitEditCalls, 0)
            compare(cancelledSpy.count, 1)
            finishEdit()
        }

        function test_textThatCannotBeChangedLooksAndSaysSo_data() {
            return [
                { tag: "value only", row: { valueEditable: true }, title: false, value: true },
                { tag: "title only", row: { titleEditable: true }, title: true, value: false },
                { tag: "both", row: { titleEditable: true, valueEditable: true }, title: true, value: true }
            ]
        }

        function test_textThatCannotBeChangedLooksAndSaysSo(data) {
            const row = data.row
            row.editable = true
            const field = makeField(row)
            startEdit(field)
            const fields = { title: findChild(field.editDialog, "titleField"),
                             value: findChild(field.editDialog, "valueField") }
            for (const name of ["title", "value"]) {
                const editable = data[name]
                compare(fields[name].enabled, editable, name)
                compare(fields[name].readOnly, !editable, name)
                compare(fields[name].shownHelperText, editable ? "" : "Cannot be changed here", name)
                verify(Qt.colorEqual(fields[name].color,
                                     editable ? TvStyle.primaryTextColor() : TvStyle.disabledTextColor()), name)
            }
            field.editDialog.reject()
            tryCompare(field.editDialog, "visible", false)
            finishEdit()
        }

        // The values are held while an edit lasts; the fields keep their
        // colours then (only a hold of the user's shows in blue).
        function test_valuesHeldForAnEditKeepTheirColours() {
            const field = makeField({ hold: true })
            compare(field.colorState, "hold")
            root.appletController.useEditableDataMode = true
            compare(field.colorState, "normal")
            verify(Qt.colorEqual(field.borderColor, TvStyle.dividersColor()))
            field.dataInput.status = "success"
            compare(field.colorState, "success")
            field.dataInput.status = "none"
            root.appletController.useEditableDataMode = false
            compare(field.colorState, "hold")
        }

        function test_cancelEditFromOutside() {
            const field = makeField({ editable: true, valueEditable: true })
            field.newValue = "1"
            field.cancelEdit()
            compare(field.newValue, "182.4")
            compare(field.dataInput.cancelEditCalls, 1)
            compare(cancelledSpy.count, 1)
            finishEdit()
        }

        function test_nothingEditableDoesNothing() {
            const field = makeField({ editable: true })
            mouseClick(findChild(field.trailingItem, "pencilButton"))
            verify(!root.appletController.useEditableDataMode)
            compare(root.delayedTasks.length, 0)
        }

        function test_editTextsFollowTheRow() {
            const field = makeField({ editable: true, valueEditable: true })
            field.newValue = "typed"
            field.dataInput.valuetext = "183.0"
            compare(field.newValue, "183.0")
            field.dataInput.title = "Stack temperature"
            compare(field.newTitle, "Stack temperature")
        }

        function test_dialogWidth() {
            const field = makeField({ editable: true, valueEditable: true })
            startEdit(field)
            compare(field.editDialog.implicitWidth, Math.min(432, root.width - GlobalVars.space48))
            field.editDialog.reject()
            tryCompare(field.editDialog, "visible", false)
        }
    }
}
