import QtQuick
import QtQuick.Controls
import QtTest
import TamvorinUi
import TamvorinUi.Media

// The time picker: its wheels, the mouse wheel wrapping at both ends, the
// time text, and the dialog's accept and dismiss.
Item {
    id: root
    width: 800
    height: 600

    Component {
        id: itemComponent
        TimePickerItem { }
    }
    Component {
        id: dialogComponent
        TimePickerDialog { }
    }

    SignalSpy { id: acceptedSpy; signalName: "accepted" }

    TestCase {
        name: "TimePicker"
        when: windowShown

        // Items below `parent` (visual children, depth first) with the object name.
        function itemsNamed(parent, name) {
            const found = []
            const visit = function(item) {
                for (let i = 0; i < item.children.length; ++i) {
                    const child = item.children[i]
                    if (child.objectName === name)
                        found.push(child)
                    visit(child)
                }
            }
            visit(parent)
            return found
        }

        function notches(tumbler, count) {
            // One notch is 120; upwards (positive) increases.
            for (let i = 0; i < Math.abs(count); ++i)
                mouseWheel(tumbler, tumbler.width / 2, tumbler.height / 2, 0, count > 0 ? 120 : -120)
        }

        function test_wheelsRunOverTheirEntries_data() {
            return [
                { tag: "default", maxHours: 24, hours: ["00", "23"], minutes: ["00", "59"] },
                { tag: "durations", maxHours: 150, hours: ["00", "149"], minutes: ["00", "59"] }
            ]
        }

        function test_wheelsRunOverTheirEntries(data) {
            const picker = createTemporaryObject(itemComponent, root, { maxHours: data.maxHours })
            compare(picker.hoursTumbler.count, data.maxHours)
            compare(picker.minutesTumbler.count, 60)
            picker.hours = data.maxHours - 1
            picker.minutes = 59
            compare(picker.time, data.hours[1] + ":" + data.minutes[1])
            picker.hours = 0
            picker.minutes = 0
            compare(picker.time, data.hours[0] + ":" + data.minutes[0])
        }

        function test_mouseWheelTurnsAndWraps_data() {
            return [
                { tag: "hours up from 23", maxHours: 24, wheel: "hoursTumbler", from: 23, notches: 1, to: 0 },
                { tag: "hours down from 0", maxHours: 24, wheel: "hoursTumbler", from: 0, notches: -1, to: 23 },
                { tag: "minutes down from 0", maxHours: 24, wheel: "minutesTumbler", from: 0, notches: -1, to: 59 },
                { tag: "minutes up from 59", maxHours: 24, wheel: "minutesTumbler", from: 59, notches: 1, to: 0 },
                { tag: "three notches up", maxHours: 24, wheel: "hoursTumbler", from: 7, notches: 3, to: 10 },
                { tag: "150: up from 149", maxHours: 150, wheel: "hoursTumbler", from: 149, notches: 1, to: 0 },
                { tag: "150: up from 23", maxHours: 150, wheel: "hoursTumbler", from: 23, notches: 1, to: 24 },
                { tag: "150: down from 0", maxHours: 150, wheel: "hoursTumbler", from: 0, notches: -1, to: 149 }
            ]
        }

        function test_mouseWheelTurnsAndWraps(data) {
            const picker = createTemporaryObject(itemComponent, root, { maxHours: data.maxHours })
            waitForRendering(picker)
            const tumbler = picker[data.wheel]
            tumbler.currentIndex = data.from
            notches(tumbler, data.notches)
            compare(tumbler.currentIndex, data.to)
        }

        function test_finerWheelStepsAddUpToOneEntry() {
            const picker = createTemporaryObject(itemComponent, root)
            waitForRendering(picker)
            picker.minutes = 30
            for (let i = 0; i < 3; ++i)
                mouseWheel(picker.minutesTumbler, 40, 70, 0, 40)
            compare(picker.minutes, 31)
            mouseWheel(picker.minutesTumbler, 40, 70, 0, -120)
            compare(picker.minutes, 30)
        }

        function test_timeText_data() {
            return [
                { tag: "7:05", maxHours: 24, hours: 7, minutes: 5, time: "07:05" },
                { tag: "midnight", maxHours: 24, hours: 0, minutes: 0, time: "00:00" },
                { tag: "10:10", maxHours: 24, hours: 10, minutes: 10, time: "10:10" },
                { tag: "120 hours", maxHours: 150, hours: 120, minutes: 0, time: "120:00" }
            ]
        }

        function test_timeText(data) {
            const picker = createTemporaryObject(itemComponent, root, { maxHours: data.maxHours })
            picker.hours = data.hours
            picker.minutes = data.minutes
            compare(picker.time, data.time)
        }

        function test_centreEntryIsLargestAndDarkest() {
            const picker = createTemporaryObject(itemComponent, root)
            waitForRendering(picker)
            picker.hours = 12
            // The wheel turns to the new entry.
            tryVerify(() => itemsNamed(picker.hoursTumbler, "wheelEntry").some(e => e.modelData === 12 && e.distance < 0.001), 3000)
            const entries = itemsNamed(picker.hoursTumbler, "wheelEntry")
            let centre = null
            let edge = null
            for (const entry of entries) {
                if (!centre || entry.distance < centre.distance)
                    centre = entry
                if (entry.modelData === 14 && (!edge || entry.distance < edge.distance))
                    edge = entry
            }
            verify(centre && edge, entries.length + " entries: " + entries.map(e => e.modelData).join(","))
            compare(centre.modelData, 12)
            fuzzyCompare(centre.opacity, 1, 0.01)
            fuzzyCompare(edge.distance, 2, 0.01)
            verify(centre.font.pixelSize > edge.font.pixelSize)
            verify(edge.opacity < centre.opacity)
            verify(Qt.colorEqual(centre.color, GlobalVars.colorSteelBlue), "centre " + centre.color)
            compare(centre.text, "12")
        }

        function test_dialogAcceptsWithOkAndCloses() {
            const dialog = createTemporaryObject(dialogComponent, root)
            acceptedSpy.target = dialog
            acceptedSpy.clear()
            compare(dialog.visible, false)
            compare(dialog.title, "Set Time")
            compare(dialog.width, 225)
            compare(dialog.height, 300)
            dialog.hours = 8
            dialog.minutes = 45
            dialog.open()
            tryCompare(dialog, "opened", true)
            compare(dialog.time, "08:45")
            const box = dialog.footer
            box.standardButton(Dialog.Ok).clicked()
            compare(acceptedSpy.count, 1)
            tryCompare(dialog, "visible", false)
        }

        function test_dialogDismissedWithoutAccepting_data() {
            return [ { tag: "Escape", escape: true }, { tag: "press outside", escape: false } ]
        }

        function test_dialogDismissedWithoutAccepting(data) {
            const dialog = createTemporaryObject(dialogComponent, root)
            acceptedSpy.target = dialog
            acceptedSpy.clear()
            dialog.open()
            tryCompare(dialog, "opened", true)
            if (data.escape)
                keyClick(Qt.Key_Escape)
            else
                mouseClick(root, 5, 5)
            tryCompare(dialog, "visible", false)
            compare(acceptedSpy.count, 0)
        }
    }
}
