import QtQuick
import QtTest
import TamvorinUi
import TamvorinUi.Media

// The battery gauge of the device buttons: its filling and colour by charge.
Item {
    id: root
    width: 200
    height: 100

    Component {
        id: batteryComponent
        BatteryLevel { }
    }

    TestCase {
        name: "BatteryLevel"
        when: windowShown

        function test_fillFollowsTheCharge_data() {
            return [
                { tag: "empty", value: 0, width: 0, color: "red" },
                { tag: "19 % is low", value: 19, width: 24 * 0.19, color: "red" },
                { tag: "20 % is not", value: 20, width: 24 * 0.20, color: "green" },
                { tag: "half", value: 50, width: 12, color: "green" },
                { tag: "full", value: 100, width: 24, color: "green" },
                { tag: "above full stays full", value: 130, width: 24, color: "green" },
                { tag: "below empty stays empty", value: -5, width: 0, color: "red" }
            ]
        }

        function test_fillFollowsTheCharge(data) {
            const battery = createTemporaryObject(batteryComponent, root, { value: data.value })
            const fill = findChild(battery, "batteryFill")
            verify(fill)
            fuzzyCompare(fill.width, data.width, 0.001)
            compare(fill.height, 10)
            verify(Qt.colorEqual(fill.color, data.color), "fill colour " + fill.color)
            // The fill starts inside the outline: 2 pixels in from the left and top.
            const origin = fill.mapToItem(battery, 0, 0)
            compare(origin.x, 2)
            compare(origin.y, 2)
        }

        function test_symbolKeepsItsSize() {
            const battery = createTemporaryObject(batteryComponent, root, { value: 60 })
            compare(battery.implicitWidth, 29)
            compare(battery.implicitHeight, 14)
            const body = findChild(battery, "batteryBody")
            const contact = findChild(battery, "batteryContact")
            compare(body.width, 28)
            compare(body.height, 14)
            compare(body.border.width, 1)
            compare(contact.x, 28)
            compare(contact.y, 3)
            compare(contact.width, 1)
            compare(contact.height, 8)
            verify(Qt.colorEqual(body.border.color, TvStyle.foregroundColor))
            verify(Qt.colorEqual(contact.color, TvStyle.foregroundColor))
        }

        function test_chargeChangeRepaintsTheFill() {
            const battery = createTemporaryObject(batteryComponent, root, { x: 10, y: 10, value: 80 })
            waitForRendering(battery)
            let image = grabImage(battery)
            // Inside the fill near its right end (x 2 + 19): green at 80 %.
            verify(Qt.colorEqual(image.pixel(20, 7), "green"), "80 %: " + image.pixel(20, 7))
            battery.value = 10
            waitForRendering(battery)
            image = grabImage(battery)
            verify(Qt.colorEqual(image.pixel(3, 7), "red"), "10 %: " + image.pixel(3, 7))
            // Beyond the fill the body is empty.
            verify(!Qt.colorEqual(image.pixel(20, 7), "red"))
            verify(!Qt.colorEqual(image.pixel(20, 7), "green"))
        }
    }
}
