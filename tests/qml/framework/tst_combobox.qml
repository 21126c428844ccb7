import QtQuick
import QtQuick.Controls.Material
import QtTest
import TamvorinUi

// The combo box and the titled items.
Item {
    id: root
    width: 600
    height: 600

    Component {
        id: comboComponent
        TvComboBox { width: 240; model: ["Pa", "hPa", "mbar", "psi"] }
    }

    Component {
        id: roleComboComponent
        TvComboBox {
            width: 240
            textRole: "name"
            model: ListModel {
                ListElement { name: "Flue gas" }
                ListElement { name: "Draught" }
            }
        }
    }

    Component {
        id: titledComboComponent
        TvTitledComboBox { width: 300; title: "Unit"; comboBox.model: ["Pa", "hPa"] }
    }

    Component {
        id: titledSpinComponent
        TvTitledSpinBox { width: 300; title: "Stabilisation time" }
    }

    Component {
        id: checkableSpinComponent
        TvTitledCheckableSpinBox { width: 300; title: "Serial time-out"; from: 0; to: 5000; value: 100 }
    }

    Component {
        id: checkableTextComponent
        TvTitledCheckableTextField { width: 300; title: "Next service"; text: "2025-03-01" }
    }

    Component {
        id: titledItemComponent
        TvTitledItem {
            width: 300
            color: "#123456"
            TvLabel { text: "content" }
        }
    }

    TestCase {
        name: "ComboBox"
        when: windowShown

        function test_switchingToEditableClearsTheChoice() {
            const box = createTemporaryObject(comboComponent, root, { currentIndex: 2 })
            compare(box.currentIndex, 2)
            compare(box.displayText, "mbar")
            box.editable = true
            compare(box.currentIndex, -1)
            compare(box.inputMethodHints, Qt.ImhSensitiveData | Qt.ImhNoPredictiveText)
            const placeholder = findChild(box, "comboPlaceholder")
            compare(placeholder.text, "Select item or enter text")
            tryCompare(placeholder, "visible", true)
            verify(findChild(box, "comboUnderline").visible)
        }

        function test_editableFromTheStartHasNothingChosen() {
            const box = createTemporaryObject(comboComponent, root, { editable: true })
            compare(box.currentIndex, -1)
            compare(box.editText, "")
        }

        function test_typedValueNeedNotBeInTheList() {
            const box = createTemporaryObject(comboComponent, root, { editable: true })
            box.contentItem.forceActiveFocus()
            for (const c of "kPa")
                keyClick(c)
            keyClick(Qt.Key_Return)
            compare(box.editText, "kPa")
            compare(box.currentIndex, -1)
        }

        function test_emptyPlaceholderLeavesTheFieldsOwn() {
            const box = createTemporaryObject(comboComponent, root, { placeHolderText: "", currentIndex: -1 })
            compare(box.contentItem.placeholderText, "")
            const later = createTemporaryObject(comboComponent, root, { currentIndex: -1 })
            later.placeHolderText = "Changed"
            compare(later.contentItem.placeholderText, "Select item or enter text")
        }

        function test_placeholderShowsWhileNothingIsChosen() {
            const box = createTemporaryObject(comboComponent, root, { currentIndex: -1 })
            const placeholder = findChild(box, "comboPlaceholder")
            compare(box.displayText, "")
            verify(placeholder.visible)
            box.currentIndex = 1
            verify(!placeholder.visible)
        }

        // Without the program's application controller (previews, these
        // tests) opening an editable list must not fail.
        function test_openingAnEditableListWithoutApplicationController() {
            const box = createTemporaryObject(comboComponent, root, { editable: true })
            box.popup.open()
            tryCompare(box.popup, "opened", true)
            box.popup.close()
            tryCompare(box.popup, "visible", false)
        }

        function entries(box) {
            const list = box.popup.contentItem
            let result = []
            const children = list.contentItem.children
            for (let i = 0; i < children.length; ++i) {
                if (children[i].objectName === "comboEntry")
                    result.push(children[i])
            }
            return result.sort((a, b) => a.y - b.y)
        }

        function test_currentEntryIsDrawnInTheAccentColour() {
            const box = createTemporaryObject(comboComponent, root, { currentIndex: 1 })
            box.popup.open()
            tryCompare(box.popup, "opened", true)
            const list = entries(box)
            compare(list.length, 4)
            for (let i = 0; i < list.length; ++i) {
                const label = findChild(list[i], "comboEntryLabel")
                const expected = i === 1 ? box.Material.accent : box.Material.foreground
                verify(Qt.colorEqual(label.color, expected), "entry " + i)
                compare(label.text, ["Pa", "hPa", "mbar", "psi"][i])
            }
            box.popup.close()
        }

        function test_entriesReadTheTextRole() {
            const box = createTemporaryObject(roleComboComponent, root)
            compare(box.displayText, "Flue gas")
            box.popup.open()
            tryCompare(box.popup, "opened", true)
            compare(entries(box).map(e => e.text), ["Flue gas", "Draught"])
            box.popup.close()
        }

        function test_readOnlyFieldStaysReadOnly() {
            const box = createTemporaryObject(comboComponent, root, { editable: true, readOnly: true })
            verify(box.contentItem.readOnly)
            box.contentItem.forceActiveFocus()
            keyClick("x")
            compare(box.editText, "")
        }

        function test_bodyFont() {
            const box = createTemporaryObject(comboComponent, root)
            compare(box.font.pixelSize, TvStyle.textTheme.body2.pixelSize)
            compare(box.contentItem.font.pixelSize, TvStyle.textTheme.body2.pixelSize)
        }
    }

    TestCase {
        name: "TitledItems"
        when: windowShown

        function test_titledComboBoxFillsTheWidthUnderItsTitle() {
            const item = createTemporaryObject(titledComboComponent, root)
            verify(item.inlineTitle)
            const label = findChild(item, "titledItemLabel")
            compare(label.text, "Unit")
            compare(label.wrapMode, Text.WordWrap)
            compare(item.comboBox.width, item.width)
            const pos = item.comboBox.mapToItem(item, 0, 0)
            verify(pos.y >= label.y + label.height - 1)
            compare(item.horizontalPadding, 0)
            compare(item.verticalPadding, 0)
        }

        function test_titledSpinBox() {
            const item = createTemporaryObject(titledSpinComponent, root)
            compare(item.spinBox.width, 300)
            item.spinBox.value = 12
            compare(item.spinBox.value, 12)
        }

        function test_checkBoxDoesNotDisableTheSpinBox() {
            const item = createTemporaryObject(checkableSpinComponent, root)
            compare(item.checkBox.text, "Serial time-out")
            compare(item.checkBox.leftPadding, 0)
            compare(item.checkBox.width, item.width)
            verify(!item.checked)
            verify(item.spinBox.enabled)
            mouseClick(item.spinBox.up.indicator)
            compare(item.value, 101)
            mouseClick(item.checkBox)
            verify(item.checked)
            item.value = 4000
            compare(item.spinBox.value, 4000)
            compare(item.to, 5000)
            item.editable = true
            verify(item.spinBox.editable)
        }

        function test_checkableTextFieldHidesItsButton() {
            const item = createTemporaryObject(checkableTextComponent, root)
            compare(item.textField.text, "2025-03-01")
            verify(!item.button.visible)
            compare(item.button.icon.source, TvIcons.calendar)
            verify(item.button.outlined)
            verify(item.button.flat)
            item.button.visible = true
            waitForRendering(item)
            compare(item.button.width, GlobalVars.iconButtonWidth)
            const fieldRight = item.textField.mapToItem(item, item.textField.width, 0).x
            fuzzyCompare(item.button.mapToItem(item, 0, 0).x - fieldRight, GlobalVars.appMediumSpacing, 0.5)
            item.text = "2026-01-01"
            compare(item.textField.text, "2026-01-01")
        }

        function test_titledItemWithoutTitleIsFilled() {
            const item = createTemporaryObject(titledItemComponent, root)
            verify(!item.inlineTitle)
            const frame = item.background
            verify(Qt.colorEqual(frame.color, "#123456"))
            compare(frame.borderWidth, 0)
            item.title = "With title"
            verify(item.inlineTitle)
            verify(Qt.colorEqual(frame.color, "transparent"))
        }
    }

    Component {
        id: groupComponent
        TvGroupBox {
            width: 300
            color: "#fafafa"
            TvLabel { text: "inside" }
        }
    }

    Component {
        id: separatorComponent
        Item {
            width: 400
            property alias separator: separator
            TvLabeledSeparator { id: separator; labelText: "Ambient" }
        }
    }

    TestCase {
        name: "GroupBox"
        when: windowShown

        function test_groupWithoutTitleHasAClosedFilledFrame() {
            const box = createTemporaryObject(groupComponent, root)
            const frame = box.background
            verify(!frame.hasGap)
            verify(Qt.colorEqual(frame.color, "#fafafa"))
            compare(frame.borderWidth, 1)
            compare(frame.y, box.topPadding - box.bottomPadding)
            compare(box.font.pixelSize, TvStyle.textTheme.subtitle2.pixelSize)
        }

        function test_titleInterruptsTheFrame() {
            const box = createTemporaryObject(groupComponent, root, { title: "Flue gas" })
            const frame = box.background
            const label = findChild(box, "groupTitle")
            verify(box.inlineTitle)
            verify(frame.hasGap)
            verify(Qt.colorEqual(frame.color, "transparent"))
            compare(frame.y, label.implicitHeight / 2)
            compare(frame.gapStart, box.leftPadding)
            compare(frame.gapEnd, box.leftPadding + label.contentWidth + 2 * box.verticalPadding)
            // The title lies in the gap.
            verify(label.x >= frame.gapStart)
            verify(label.x + label.contentWidth <= frame.gapEnd)
            // The content lies below the title.
            verify(box.topPadding >= label.implicitHeight)
        }

        function test_labeledSeparator() {
            const holder = createTemporaryObject(separatorComponent, root)
            const label = findChild(holder.separator, "separatorLabel")
            const line = findChild(holder.separator, "separatorLine")
            compare(holder.separator.width, 400)
            compare(label.font.weight, Font.DemiBold)
            compare(line.height, 2)
            compare(line.border.width, 1)
            waitForRendering(holder.separator)
            fuzzyCompare(line.x + line.width, 400, 0.5)
            fuzzyCompare(line.x - (label.x + label.width), GlobalVars.appLargeSpacing, 0.5)
        }
    }
}
