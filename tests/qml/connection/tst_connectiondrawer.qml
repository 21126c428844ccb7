import QtQuick
import QtQuick.Controls
import QtTest
import TamvorinUi
import TamvorinUi.Components.ConnectionDrawer

// The drawer with the real controllers; the transports are fakes that the
// test plays through TestDriver (0 Bluetooth, 1 Bluetooth LE, 2 dongle, 3 demo).
TestCase {
    id: testCase
    name: "ConnectionDrawer"
    when: windowShown

    readonly property int ble: 1
    readonly property int demo: 3

    Component {
        id: windowComponent
        TestWindow {
            property alias content: content
            ConnectionDrawerContent { id: content }
        }
    }

    function module(name, serial, address, rssi) {
        return { name: name, serial: serial, address: address, rssi: rssi, platform: 4 }
    }

    function makeWindow(properties) {
        const window = createTemporaryObject(windowComponent, testCase, properties || {})
        verify(window)
        waitForRendering(window.contentItem)
        return window
    }

    function rows(window) { return window.content.connectionControl.rowRepeater }
    function buttons(window) { return window.content.deviceControl.buttonRepeater }

    function init() {
        for (let transport = 0; transport < 4; ++transport) {
            TestDriver.setDeferred(transport, false)
            TestDriver.publish(transport, [])
        }
    }

    function test_transportRowsFollowTheStoredChoices() {
        const window = makeWindow()
        const repeater = rows(window)
        compare(repeater.count, 4)
        const names = ["Bluetooth", "Bluetooth LE", "Bluetooth LE (Dongle)", "Demo"]
        for (let i = 0; i < 4; ++i) {
            const row = repeater.itemAt(i)
            compare(row.checkBox.text, names[i])
            compare(row.checkBox.checked, i !== demo)
            compare(row.statusIcon.visible, i !== demo)
        }
        // Auto connect is a phone and tablet option: on the desktop its box
        // is not even made.
        compare(findChild(repeater.itemAt(ble), "autoConnectCheckBox"), null)
    }

    function test_checkingATransportShowsItsInstrumentsWithoutSearch() {
        TestDriver.publish(demo, [module("Demo QORBs DR36", "A10-00001", "1", "000")])
        const window = makeWindow()
        compare(buttons(window).count, 0)
        mouseClick(rows(window).itemAt(demo).checkBox)
        verify(ConnectionController.getIsConnectionChecked(demo))
        tryCompare(buttons(window), "count", 1)
        compare(TestDriver.callCount(demo, 2), 0)
        mouseClick(rows(window).itemAt(demo).checkBox)
        verify(!ConnectionController.getIsConnectionChecked(demo))
        tryCompare(buttons(window), "count", 0)
    }

    function test_transportStateIconFollowsTheTransport() {
        const window = makeWindow()
        const icon = rows(window).itemAt(ble).statusIcon
        TestDriver.reportBegin(ble, 1, "")
        compare(icon.state, "working")
        TestDriver.reportEnd(ble, 0, 1, "")
        compare(icon.state, "none")
        TestDriver.reportEnd(ble, 1, 2, "")
        compare(icon.state, "error")
        TestDriver.reportEnd(ble, 8, 3, "AA")
        compare(icon.state, "error")
    }

    function test_buttonsShowTextImageAndOrder() {
        TestDriver.publish(ble, [module("QORBs FY83", "A10-00003", "3", "-70"),
                                 module("QORBs DR36", "A10-00001", "1", "-40")])
        const window = makeWindow()
        const repeater = buttons(window)
        compare(repeater.count, 2)
        compare(repeater.itemAt(0).text, "QORBs DR36\nA10-00001\nBluetooth LE")
        compare(String(repeater.itemAt(0).symbol.source),
                "qrc:/libraries/TamvorinUi/components/connection/devicecontrol/images/sens_pressure.png")
        compare(repeater.itemAt(0).symbol.status, Image.Ready)
        compare(String(repeater.itemAt(1).symbol.source),
                "qrc:/libraries/TamvorinUi/components/connection/devicecontrol/images/sens_humid.png")
        verify(!window.content.deviceControl.hintLabel.visible)
    }

    function test_busyIndicatorStaysUntilEverySearchEnded() {
        TestDriver.publish(ble, [module("QORBs DR36", "A10-00001", "1", "-40")])
        const window = makeWindow()
        const control = window.content.deviceControl
        TestDriver.reportBegin(ble, 2, "")
        TestDriver.reportBegin(demo, 2, "")
        verify(control.busyIndicator.visible)
        tryCompare(buttons(window).itemAt(0), "visible", false)
        TestDriver.reportEnd(ble, 0, 2, "")
        verify(control.busyIndicator.visible)
        TestDriver.reportEnd(demo, 1, 2, "")
        verify(!control.busyIndicator.visible)
        tryCompare(buttons(window).itemAt(0), "visible", true)
        // An end without a start does not hide the next search.
        TestDriver.reportEnd(ble, 0, 1, "")
        TestDriver.reportBegin(ble, 2, "")
        verify(control.busyIndicator.visible)
        TestDriver.reportEnd(ble, 0, 2, "")
    }

    function test_errorOfAButtonShowsTheHelpButton() {
        TestDriver.publish(ble, [module("QORBs DR36", "A10-00001", "1", "-40")])
        const window = makeWindow()
        const control = window.content.deviceControl
        verify(control.helpButton.visible)
        TestDriver.reportBegin(ble, 2, "")
        verify(!control.helpButton.visible)
        TestDriver.reportEnd(ble, 8, 3, "1")
        compare(buttons(window).itemAt(0).statusIcon.state, "error")
        verify(control.connectionError)
        verify(control.helpButton.visible)
        TestDriver.reportEnd(ble, 0, 3, "1")
        verify(!control.connectionError)
        verify(!control.helpButton.visible)
        TestDriver.reportEnd(ble, 0, 2, "")
        verify(control.helpButton.visible)
        mouseClick(control.helpButton)
        tryCompare(control.connectionHelp, "opened", true)
        control.connectionHelp.close()
    }

    // Beside the help, the status log tells what the transports did; its
    // text is read when it opens. A failed transport tells why as the tool
    // tip of its red icon.
    function test_statusLogAndFailureReasons() {
        const window = makeWindow()
        const control = window.content.deviceControl
        TestDriver.reportBegin(ble, 2, "")
        TestDriver.reportEnd(ble, 1, 2, "")
        verify(control.statusLogButton.visible)
        mouseClick(control.statusLogButton)
        tryCompare(control.statusLogDialog, "opened", true)
        verify(control.statusLogDialog.text.length > 0)
        compare(control.statusLogDialog.text, StatusViewController.text)
        control.statusLogDialog.close()
        tryCompare(control.statusLogDialog, "visible", false)

        const row = rows(window).itemAt(ble)
        compare(row.statusIcon.state, "error")
        verify(row.errorText.length > 0)
        compare(ConnectionController.connectionErrorTexts[ble], row.errorText)
        TestDriver.reportEnd(ble, 0, 2, "")
        compare(row.errorText, "")
    }

    function test_batteryOfUnknownButtonsChangesNothing() {
        TestDriver.publish(ble, [module("QORBs DR36", "A10-00001", "1", "-40")])
        const window = makeWindow()
        const control = window.content.deviceControl
        const battery = buttons(window).itemAt(0).battery
        verify(!battery.visible)
        control.setDeviceBatteryState(-1, 50)
        control.setDeviceBatteryState(1, 50)
        verify(!battery.visible)
        control.setDeviceBatteryState(0, 40)
        verify(battery.visible)
        compare(battery.value, 40)
        control.setDeviceBatteryState(0, -1)
        verify(!battery.visible)
    }

    function test_pressConnectsAndShowsStateAndBattery() {
        TestDriver.publish(ble, [module("QORBs DR36", "A10-00001", "1", "-40")])
        const window = makeWindow()
        const button = buttons(window).itemAt(0)
        mouseClick(button)
        verify(TestDriver.isDeviceConnected())
        compare(TestDriver.deviceAddress(), "1")
        compare(button.statusIcon.state, "success")
        TestDriver.setBatteryLevel(55)
        verify(button.battery.visible)
        compare(button.battery.value, 55)
        // A second press disconnects.
        mouseClick(button)
        verify(!TestDriver.isDeviceConnected())
        compare(button.statusIcon.state, "none")
    }

    function test_batteryGaugeDrawsTheReportedCharge() {
        TestDriver.publish(ble, [module("QORBs DR36", "A10-00001", "1", "-40")])
        const window = makeWindow()
        const button = buttons(window).itemAt(0)
        mouseClick(button)
        const battery = button.battery
        const fill = findChild(battery, "batteryFill")
        verify(fill)
        // The gauge sits in the button's bottom-right corner.
        const corner = battery.mapToItem(button, battery.width, battery.height)
        compare(corner.x, button.width - GlobalVars.appLargeSpacing)
        compare(corner.y, button.height - GlobalVars.appLargeSpacing)
        TestDriver.setBatteryLevel(15)
        verify(battery.visible)
        fuzzyCompare(fill.width, 24 * 0.15, 0.001)
        verify(Qt.colorEqual(fill.color, "red"))
        TestDriver.setBatteryLevel(80)
        fuzzyCompare(fill.width, 24 * 0.8, 0.001)
        verify(Qt.colorEqual(fill.color, "green"))
        mouseClick(button)
    }

    function test_noDevicesHint() {
        const window = makeWindow()
        const hint = window.content.deviceControl.hintLabel
        verify(hint.visible)
        compare(hint.text, "No devices")
        TestDriver.publish(ble, [module("QORBs DR36", "A10-00001", "1", "-40")])
        verify(!hint.visible)
    }

    function test_actionButtonsOnlyInTheDrawer() {
        let window = makeWindow()
        const search = findChild(window.content.deviceControl, "searchButton")
        verify(search)
        verify(search.visible)
        const bleSearches = TestDriver.callCount(ble, 2)
        const demoSearches = TestDriver.callCount(demo, 2)
        mouseClick(search)
        compare(TestDriver.callCount(ble, 2), bleSearches + 1)
        compare(TestDriver.callCount(demo, 2), demoSearches)
        window.destroy()
        window = makeWindow({ connectionDrawerEnabled: false })
        const actions = findChild(window.content.deviceControl, "actionButtons")
        verify(!actions.visible)
    }

    function test_searchesByItselfWhileNothingIsConnected() {
        const before = TestDriver.callCount(ble, 2)
        makeWindow({ currentApplet: disconnectedApplet })
        compare(TestDriver.callCount(ble, 2), before + 1)
    }

    property QtObject disconnectedApplet: QtObject {
        property string title: "Start"
        property QtObject appletController: QtObject { property bool isConnected: false }
    }

    function test_deviceInfoDialogShowsTheHeader() {
        const window = makeWindow()
        const control = window.content.deviceControl
        const info = findChild(control, "showDeviceInfoButton")
        mouseClick(info)
        tryCompare(control.deviceInfoDialog, "opened", true)
        verify(findChild(control.deviceInfoDialog.contentItem, "readDetailsButton"))
        control.deviceInfoDialog.close()
    }

    function test_helpShowsTheSectionsOfThisSystem() {
        const window = makeWindow()
        const help = window.content.deviceControl.connectionHelp
        // The sections and their pictures are made when the help first opens.
        verify(!help.sections)
        help.open()
        tryCompare(help, "opened", true)
        const expected = { bluetoothSection: true, connectionTypeSection: true,
                           linuxAccessSection: Qt.platform.os === "linux", furtherSection: true }
        for (const name in expected) {
            const section = findChild(help.sections, name)
            verify(section, name)
            compare(section.visible, expected[name], name)
            const image = findChild(section, "helpImage")
            tryCompare(image, "status", Image.Ready)
        }
        help.close()
    }
}
