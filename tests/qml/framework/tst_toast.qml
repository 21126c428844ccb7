import QtQuick
import QtQuick.Controls
import QtTest
import TamvorinUi

// The toast: placement, timings, and the ways it closes.
Item {
    id: root
    width: 800
    height: 600

    Component {
        id: holderComponent
        Item {
            property alias toast: toast
            width: 800
            height: 600
            TvToast { id: toast }
        }
    }

    TestCase {
        name: "Toast"
        when: windowShown

        function makeToast(parentWidth) {
            const holder = createTemporaryObject(holderComponent, root, { width: parentWidth || 800 })
            return holder.toast
        }

        function test_timingsAndPaddings() {
            const toast = makeToast()
            compare(toast.closeTimer.interval, 3000)
            verify(!toast.closeTimer.repeat)
            compare(toast.padding, 8)
            compare(toast.topPadding, 5)
            compare(toast.bottomPadding, 7)
            compare(toast.closePolicy, Popup.CloseOnEscape)
        }

        function test_sideMarginsKeepClearOfTheToolButtons_data() {
            return [
                { tag: "700 wide", width: 700, margin: 48 },
                { tag: "800 wide", width: 800, margin: 68 }
            ]
        }

        function test_sideMarginsKeepClearOfTheToolButtons(data) {
            const toast = makeToast(data.width)
            compare(toast.leftMargin, data.margin)
            compare(toast.rightMargin, data.margin)
            compare(toast.topMargin, 8)
            compare(toast.bottomMargin, 8)
        }

        function test_showPlacesItAboveTheFooter() {
            const toast = makeToast()
            toast.show("Measurement saved")
            tryCompare(toast, "opened", true)
            compare(toast.text, "Measurement saved")
            verify(toast.closeTimer.running)
            compare(toast.x, (800 - toast.implicitWidth) / 2)
            compare(toast.y, 600 - toast.implicitHeight - 64)
        }

        function test_secondShowReplacesTextAndRestartsTheTimer() {
            const toast = makeToast()
            toast.show("First")
            tryCompare(toast, "opened", true)
            toast.show("Second")
            compare(toast.text, "Second")
            verify(toast.closeTimer.running)
            tryCompare(toast, "opened", true)
            verify(toast.visible)
        }

        function test_closesWhenTheTimerRunsOut() {
            const toast = makeToast()
            toast.show("Saved")
            tryCompare(toast, "opened", true)
            toast.closeTimer.triggered()
            tryCompare(toast, "visible", false)
        }

        function test_clickOnTheToastClosesIt() {
            const toast = makeToast()
            toast.show("Saved")
            tryCompare(toast, "opened", true)
            mouseClick(toast.background)
            tryCompare(toast, "visible", false)
        }

        function test_escapeClosesButAClickOutsideDoesNot() {
            const toast = makeToast()
            toast.show("Saved")
            tryCompare(toast, "opened", true)
            mouseClick(root, 10, 10)
            verify(toast.visible)
            keyClick(Qt.Key_Escape)
            tryCompare(toast, "visible", false)
        }

        function test_fadeTimings() {
            const toast = makeToast()
            compare(toast.fadeInAnimation.property, "opacity")
            compare(toast.fadeInAnimation.from, 0)
            compare(toast.fadeInAnimation.to, 1)
            compare(toast.fadeInAnimation.duration, 600)
            compare(toast.fadeInAnimation.easing.type, Easing.OutQuad)
            compare(toast.fadeOutAnimation.to, 0)
            compare(toast.fadeOutAnimation.duration, 600)
            compare(toast.fadeOutAnimation.easing.type, Easing.InQuad)
        }
    }
}
