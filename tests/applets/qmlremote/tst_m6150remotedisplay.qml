import QtQuick
import QtTest
import TamvorinUi
import TamvorinUi.Components.M6150Remote

// The remote display page on a stand-in controller that records its calls.
Item {
    id: root
    width: 1200
    height: 900

    QtObject {
        id: fake
        property bool isConnected: true
        property bool hasDeviceData: true
        property bool isCompatible: true
        property bool hasMeasurementData: false
        property var compatibleDeviceNames: []
        property bool m7250RemoteDisplay: true
        property real aspectRatioWidth: 0.6
        property real aspectRatioHeight: 1.666
        property string remoteDisplayStatus: ""
        property var calls: []
        signal m6150PixmapChanged(int pixmapCounter)
        signal m7250PixmapChanged(int pixmapCounter)
        function record(call) { calls = calls.concat([call]) }
        function clearButtonClicked() { record("clear") }
        function upButtonClicked() { record("up") }
        function enterButtonClicked() { record("enter") }
        function powerButtonClicked() { record("power") }
        function downButtonClicked() { record("down") }
        function pauseButtonClicked() { record("pause") }
        function touchScreenClicked(x, y) { record("touch " + x + " " + y) }
    }

    M6150RemoteDisplay {
        id: display
        anchors.fill: parent
        controller: fake
        deviceCompatible: true
    }

    TestCase {
        name: "M6150RemoteDisplay"
        when: windowShown

        readonly property var screen: findChild(display, "remoteScreen")

        function init() {
            fake.calls = []
            fake.isConnected = true
            fake.hasDeviceData = true
            fake.m7250RemoteDisplay = true
            fake.aspectRatioWidth = 0.6
            fake.aspectRatioHeight = 1.666
            fake.remoteDisplayStatus = ""
            wait(300) // the wheel's rest
        }

        function test_tapTouchesTheScreensPixel_data() {
            return [
                { tag: "middle", fx: 0.5, fy: 0.5, x: 240, y: 400 },
                { tag: "top left", fx: 0, fy: 0, x: 0, y: 0 },
                { tag: "quarter", fx: 0.25, fy: 0.75, x: 120, y: 600 },
            ]
        }
        function test_tapTouchesTheScreensPixel(data) {
            verify(screen.width > 148)
            display.tapAt(screen.width * data.fx, screen.height * data.fy)
            compare(fake.calls, ["touch " + data.x + " " + data.y])
        }

        function test_clickOnTheScreenTaps() {
            mouseClick(screen, screen.width / 2, screen.height / 2)
            compare(fake.calls, ["touch 240 400"])
        }

        function test_wheelSendsOneKeyPerDirectionUntilItRests() {
            for (let i = 0; i < 8; ++i)
                mouseWheel(screen, screen.width / 2, screen.height / 2, 0, 120)
            compare(fake.calls, ["up"])
            for (let j = 0; j < 5; ++j)
                mouseWheel(screen, screen.width / 2, screen.height / 2, 0, -120)
            compare(fake.calls, ["up", "down"])
            wait(300)
            display.wheelTurned(-120)
            compare(fake.calls, ["up", "down", "down"])
        }

        function test_quickVerticalSwipesPressUpOrDown_data() {
            return [
                { tag: "quick upwards", vx: 0, vy: -900, calls: ["up"] },
                { tag: "quick downwards", vx: 50, vy: 650, calls: ["down"] },
                { tag: "slow", vx: 0, vy: 400, calls: [] },
                { tag: "mostly sideways", vx: -1200, vy: 800, calls: [] },
            ]
        }
        function test_quickVerticalSwipesPressUpOrDown(data) {
            display.swipeEnded(data.vx, data.vy)
            compare(fake.calls, data.calls)
        }

        // Touch, swipe and wheel belong to the touch screen only.
        function test_m6150ScreenTakesOnlyTheKeys() {
            fake.m7250RemoteDisplay = false
            fake.aspectRatioWidth = 0.811
            fake.aspectRatioHeight = 1.233
            mouseClick(screen, screen.width / 2, screen.height / 2)
            mouseWheel(screen, screen.width / 2, screen.height / 2, 0, 120)
            display.swipeEnded(0, -900)
            compare(fake.calls, [])
            verify(screen.height <= 592)
            mouseClick(findChild(display, "pauseKey"))
            compare(fake.calls, ["pause"])
        }

        function test_keysCallTheController() {
            const keys = ["clearKey", "upKey", "enterKey", "powerKey", "downKey", "pauseKey"]
            for (let i = 0; i < keys.length; ++i)
                mouseClick(findChild(display, keys[i]))
            compare(fake.calls, ["clear", "up", "enter", "power", "down", "pause"])
        }

        function test_withoutConnectionKeysRestAndTheStatusShows() {
            fake.isConnected = false
            fake.hasDeviceData = false
            mouseClick(findChild(display, "upKey"))
            mouseClick(screen, screen.width / 2, screen.height / 2)
            compare(fake.calls, [])
            verify(findChild(display, "remoteStatusView").visible)
            verify(!findChild(display, "m7250Image").visible)
            verify(!display.screenShown)
        }

        function test_framesAreFetchedByTheirCounter() {
            const image = findChild(display, "m7250Image")
            for (let i = 0; i < 3; ++i) {
                fake.m7250PixmapChanged(i)
                verify(String(image.source).endsWith("m7250remoteview/" + i))
            }
            compare(image.sourceSize.width, 480)
            fake.m7250RemoteDisplay = false
            fake.m6150PixmapChanged(0)
            verify(String(findChild(display, "m6150Image").source).endsWith("m6150remoteview/0"))
            verify(findChild(display, "m6150Image").visible)
        }

        function test_displayProgramStatusCoversTheScreen() {
            verify(!findChild(display, "remoteDisplayStatus").visible)
            fake.remoteDisplayStatus = "The remote display program does not answer."
            verify(findChild(display, "remoteDisplayStatus").visible)
            compare(findChild(display, "remoteDisplayStatusText").text, fake.remoteDisplayStatus)
        }

        // Narrow: four columns under the screen; the screen keeps its ratio.
        function test_narrowLayoutPutsTheKeysBelowTheScreen() {
            root.width = 500
            root.height = 900
            wait(50)
            verify(display.narrowMode)
            const keys = findChild(display, "remoteKeys")
            verify(keys.y >= screen.y + screen.height)
            compare(findChild(display, "upKey").x, 0)
            fuzzyCompare(screen.width / screen.height, 0.6, 0.01)
            root.width = 1200
        }
    }
}
