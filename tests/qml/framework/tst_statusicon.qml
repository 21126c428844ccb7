import QtQuick
import QtTest
import TamvorinUi
import "../WindowFrames.js" as WindowFrames

// The status icon: glyph, colour and the turning hourglass.
Item {
    id: root
    width: 200
    height: 200

    Component {
        id: iconComponent
        TvStatusIcon { }
    }

    TestCase {
        name: "StatusIcon"
        when: windowShown

        function test_states_data() {
            return [
                { tag: "none", state: "none", text: "", color: "transparent" },
                { tag: "success", state: "success", text: GlobalVars.fontIcon_Check, color: "green" },
                { tag: "working", state: "working", text: GlobalVars.fontIcon_Hourglass, color: "grey" },
                { tag: "warning", state: "warning", text: GlobalVars.fontIcon_ExclamationTriangle, color: "orange" },
                { tag: "error", state: "error", text: GlobalVars.fontIcon_ExclamationTriangle, color: "red" }
            ]
        }

        function test_states(data) {
            const icon = createTemporaryObject(iconComponent, root)
            compare(icon.state, "none")
            compare(icon.font.family, GlobalVars.fontAwesome.name)
            icon.state = data.state
            compare(icon.text, data.text)
            // Colour changes are animated.
            tryVerify(() => Qt.colorEqual(icon.color, data.color), 1000, "colour of " + data.state)
            compare(icon.rotation, 0)
        }

        function test_workingTurnsTheHourglassEverySecond() {
            const icon = createTemporaryObject(iconComponent, root, { state: "working" })
            const timer = findChild(icon, "turnTimer")
            verify(timer.running)
            compare(timer.interval, 1000)
            verify(timer.repeat)
            timer.triggered()
            tryCompare(icon, "rotation", 180)
            timer.triggered()
            tryCompare(icon, "rotation", 0)
            timer.triggered()
            tryCompare(icon, "rotation", 180)

            icon.state = "success"
            verify(!timer.running)
            compare(icon.rotation, 0)
            compare(icon.text, GlobalVars.fontIcon_Check)
            tryVerify(() => Qt.colorEqual(icon.color, "green"))
        }

        // Hidden (itself or its page), a working icon does not turn and the
        // window draws nothing; shown again, it turns again.
        function test_hiddenWorkingIconDoesNotTurn_data() {
            return [
                { tag: "icon hidden", hidePage: false },
                { tag: "page hidden", hidePage: true }
            ]
        }

        function test_hiddenWorkingIconDoesNotTurn(data) {
            const page = createTemporaryQmlObject("import QtQuick; Item { anchors.fill: parent }", root)
            const icon = createTemporaryObject(iconComponent, page, { state: "working" })
            const timer = findChild(icon, "turnTimer")
            verify(timer.running)
            if (data.hidePage)
                page.visible = false
            else
                icon.visible = false
            WindowFrames.settle(this, root.Window.window)
            compare(WindowFrames.during(this, root.Window.window, 2 * timer.interval + 200), 0)
            verify(!timer.running)

            page.visible = true
            icon.visible = true
            verify(timer.running)
            timer.triggered()
            tryCompare(icon, "rotation", 180)
        }

        function test_turningIsAnimatedOnlyWhileWorking() {
            const icon = createTemporaryObject(iconComponent, root, { state: "working" })
            findChild(icon, "turnTimer").triggered()
            // Half a turn takes 500 ms: not there at once.
            verify(icon.rotation < 180)
            tryCompare(icon, "rotation", 180)
            icon.state = "warning"
            compare(icon.rotation, 0)
        }
    }
}
