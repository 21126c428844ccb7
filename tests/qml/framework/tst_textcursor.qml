import QtQuick
import QtTest
import TamvorinUi
import "../WindowFrames.js" as WindowFrames

// The text cursor of the text controls: it blinks while shown, and a hidden
// cursor (text selected in the focused field) neither blinks nor makes the
// window draw.
Item {
    id: root
    width: 600
    height: 400

    Component { id: textFieldComponent; TvTextField { width: 300; text: "Brenner 1" } }
    Component { id: textAreaComponent; TvTextArea { width: 300; text: "Brenner 1" } }
    Component { id: spinBoxComponent; TvSpinBox { editable: true; to: 1000; value: 250 } }
    Component { id: comboBoxComponent; TvComboBox { width: 300; editable: true; model: ["Brenner 1", "Kessel"] } }

    TestCase {
        name: "TextCursor"
        when: windowShown

        function test_cursorBlinksOnlyWhileShown_data() {
            return [
                { tag: "text field", component: textFieldComponent, input: control => control },
                // Qt's text edit redraws itself on a blink timer of its own
                // while it has the focus: frames are not counted there.
                { tag: "text area", component: textAreaComponent, input: control => control, ownBlink: true },
                { tag: "spin box", component: spinBoxComponent, input: control => control.contentItem },
                { tag: "combo box", component: comboBoxComponent, input: control => control.contentItem }
            ]
        }

        function test_cursorBlinksOnlyWhileShown(data) {
            const control = createTemporaryObject(data.component, root)
            const input = data.input(control)
            input.forceActiveFocus()
            // An editable combo box starts with nothing chosen.
            if (input.length === 0)
                input.insert(0, "Kessel")
            input.deselect()
            const cursor = findChild(input, "textCursor")
            verify(cursor, "the control's own cursor")
            const timer = findChild(cursor, "cursorBlinkTimer")
            verify(cursor.visible)
            verify(timer.running)
            compare(timer.interval, Qt.styleHints.cursorFlashTime / 2)
            // It blinks.
            tryCompare(cursor, "opacity", 0, 3000)
            tryCompare(cursor, "opacity", 1, 3000)

            // Text selected: no cursor, and nothing blinks unseen.
            input.selectAll()
            verify(!cursor.visible)
            if (!data.ownBlink) {
                WindowFrames.settle(this, root.Window.window)
                compare(WindowFrames.during(this, root.Window.window, 2 * timer.interval + 200), 0)
            }
            verify(!timer.running)

            // The selection gone, the cursor shows at once and blinks again.
            input.deselect()
            verify(cursor.visible)
            compare(cursor.opacity, 1)
            verify(timer.running)
            tryCompare(cursor, "opacity", 0, 3000)

            // Without the focus: no cursor.
            control.focus = false
            root.forceActiveFocus()
            verify(!cursor.visible)
            verify(!timer.running)
        }
    }
}
