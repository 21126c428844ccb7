import QtQuick
import QtTest
import TamvorinUi
import applets.settings

// The data console in its loader, without the application (no instrument).
Item {
    id: root
    width: 1200
    height: 800

    DataConsoleApplet {
        id: loader
        anchors.fill: parent
    }

    TestCase {
        name: "DataConsoleApplet"
        when: windowShown

        property var applet: null
        property var page: null
        property var controller: loader.appletController

        function initTestCase() {
            loader.active = true
            tryVerify(() => loader.item !== null)
            loader.item.visible = true
            applet = loader.item
            page = applet.consolePage
        }

        function init() {
            controller.serialTxTimeoutActive = false
            controller.serialRxData = ""
            page.sendField.text = ""
            page.commandChooser.comboBox.currentIndex = -1
        }

        function test_appletAsksBeforeItIsLeft() {
            compare(loader.title, "Data Console")
            compare(loader.appletIconSource, "qrc:/libraries/TamvorinUi/images/Generic_Icon.png")
            verify(applet.confirmAppletChange)
            compare(applet.pages.length, 1)
            compare(page.title, "Data Console")
            verify(controller.isVisible)
        }

        function test_sendTakesTheTypedText() {
            const send = findChild(page, "sendButton")
            verify(!send.enabled)
            page.sendField.text = "VERSION"
            verify(send.enabled)
            page.commandChooser.comboBox.currentIndex = 1
            mouseClick(send)
            compare(controller.serialTxData, "VERSION")
            compare(page.commandChooser.comboBox.currentIndex, -1)
        }

        function test_chosenCommandFillsTheField() {
            const box = page.commandChooser.comboBox
            compare(box.count, 2)
            box.activated(1)
            compare(page.sendField.text, "DISP_000")
        }

        // Automatic send: the choice, the interval and the send button rest;
        // switched off, the field and the choice are emptied, the send text stays.
        function test_automaticSendLocksTheInput() {
            page.sendField.text = "DATA1"
            mouseClick(findChild(page, "sendButton"))
            const check = findChild(page, "automaticSendCheckBox")
            mouseClick(check)
            verify(controller.serialTxTimeoutActive)
            verify(check.checked)
            verify(!findChild(page, "sendButton").enabled)
            verify(!page.commandChooser.enabled)
            verify(!findChild(page, "sendIntervalSpinBox").enabled)
            mouseClick(check)
            verify(!controller.serialTxTimeoutActive)
            compare(page.sendField.text, "")
            compare(controller.serialTxData, "DATA1")
        }

        function test_intervalIsShownInMilliseconds() {
            const spin = findChild(page, "sendIntervalSpinBox")
            compare(spin.value, 500)
            compare(spin.displayText, "500 millisecond(s)")
            spin.increase()
            spin.valueModified()
            compare(controller.serialTxTimeoutTime, 550)
            controller.serialTxTimeoutTime = 500
        }

        function test_logIsAppendedAndReplaced() {
            controller.serialRxData = "first\n"
            compare(page.logText.text, "first\n")
            page.appendLog("second\n")
            compare(page.logText.text, "first\nsecond\n")
            mouseClick(findChild(page, "clearLogButton"))
            compare(controller.serialRxData, "")
            compare(page.logText.text, "")
        }

        // The view stays at the end while the log grows, unless the user
        // scrolled away from it.
        function test_viewFollowsTheEndUntilScrolledAway() {
            const flickable = findChild(page, "logFlickable")
            let lines = ""
            for (let i = 0; i < 200; ++i)
                lines += "reply " + i + "\n"
            page.appendLog(lines)
            tryVerify(() => flickable.contentHeight > flickable.height)
            tryVerify(() => Math.abs(flickable.contentY - page.endPosition()) < 2)
            page.appendLog(lines)
            tryVerify(() => Math.abs(flickable.contentY - page.endPosition()) < 2)
            verify(flickable.contentY > 0)
            flickable.contentY = 0
            page.appendLog(lines)
            wait(50)
            compare(flickable.contentY, 0)
            controller.serialRxData = "x"
            tryVerify(() => page.followEnd)
        }

        function test_detailLogFollowsTheController() {
            const check = findChild(page, "detailLogCheckBox")
            verify(check.checked)
            mouseClick(check)
            verify(!controller.showDetailedInformation)
            verify(!check.checked)
            mouseClick(check)
            verify(controller.showDetailedInformation)
        }
    }
}
