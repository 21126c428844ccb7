import QtQuick
import QtQuick.Controls
import QtTest
import TamvorinUi

// Fades and scrolling containers.
Item {
    id: root
    width: 600
    height: 400

    Component {
        id: fadingComponent
        Rectangle {
            property alias behavior: visibleBehavior
            property var opacities: []
            width: 50
            height: 50
            onOpacityChanged: opacities.push(opacity)
            TvVisibleBehavior on visible { id: visibleBehavior }
        }
    }

    Component {
        id: notAttachedComponent
        Rectangle {
            width: 50
            height: 50
            TvVisibleBehavior { }
        }
    }

    Component {
        id: colourFadeComponent
        Rectangle {
            property alias behavior: fade
            property var scales: []
            width: 50
            height: 50
            color: "red"
            onScaleChanged: scales.push(scale)
            TvFadeBehavior on color { id: fade }
        }
    }

    Component {
        id: flickableComponent
        TvFlickable {
            width: 200
            height: 100
            contentHeight: 300
            Rectangle { width: 200; height: 300 }
        }
    }

    Component {
        id: listComponent
        TvVerticalListView {
            width: 200
            height: 100
            model: 20
            delegate: Rectangle { width: 200; height: 30 }
            highlight: Rectangle { color: "blue" }
        }
    }

    TestCase {
        name: "Behaviors"
        when: windowShown

        function test_hiddenItemFadesOutBeforeItTurnsInvisible() {
            const item = createTemporaryObject(fadingComponent, root)
            item.visible = false
            verify(item.visible, "still visible while fading")
            compare(item.behavior.exitAnimation.duration, 200)
            compare(item.behavior.enterAnimation.duration, 0)
            compare(item.behavior.exitAnimation.easing.type, Easing.InQuad)
            tryCompare(item, "visible", false)
            verify(item.opacities.indexOf(0) >= 0, "faded to 0")
            tryCompare(item, "opacity", 1)     // kept for the next time
        }

        function test_shownItemFadesBackToItsOwnOpacity() {
            const item = createTemporaryObject(fadingComponent, root, { visible: false, opacity: 0.5 })
            item.opacities = []
            item.visible = true
            verify(item.visible)
            compare(item.behavior.exitAnimation.duration, 0)
            compare(item.behavior.enterAnimation.duration, 200)
            compare(item.behavior.enterAnimation.easing.type, Easing.OutQuad)
            tryCompare(item, "opacity", 0.5)
            verify(item.opacities.indexOf(0) >= 0, "starts from 0")
            verify(item.opacities.every(o => o <= 0.5), "never above its own opacity")
        }

        function test_behaviourAsPlainChildDoesNothing() {
            const item = createTemporaryObject(notAttachedComponent, root)
            item.visible = false
            verify(!item.visible)
        }

        function test_fadeBehaviourShrinksAppliesAndGrows() {
            const item = createTemporaryObject(colourFadeComponent, root)
            compare(item.behavior.fadeProperty, "scale")
            compare(item.behavior.fadeDuration, 150)
            compare(item.behavior.fadeTarget, item)
            item.color = "blue"
            tryVerify(() => Qt.colorEqual(item.color, "blue"))
            tryCompare(item, "scale", 1)
            verify(item.scales.indexOf(0) >= 0, "shrank to 0")
        }

        function test_fadeEasingFamilies_data() {
            return [
                { tag: "Quad", easing: "Quad", exit: Easing.InQuad, enter: Easing.OutQuad },
                { tag: "Cubic", easing: "Cubic", exit: Easing.InCubic, enter: Easing.OutCubic },
                { tag: "Linear", easing: "Linear", exit: Easing.Linear, enter: Easing.Linear }
            ]
        }

        function test_fadeEasingFamilies(data) {
            const item = createTemporaryObject(colourFadeComponent, root)
            item.behavior.easingType = data.easing
            compare(item.behavior.exitAnimation.easing.type, data.exit)
            compare(item.behavior.enterAnimation.easing.type, data.enter)
        }

        function test_flickableScrollBarFollowsThePageHeight() {
            const flickable = createTemporaryObject(flickableComponent, root)
            verify(flickable.clip)
            compare(flickable.ScrollBar.vertical, flickable.scrollBar)
            compare(flickable.ScrollIndicator.vertical, null)
            // pageHeight left at 0: shown as soon as there is content.
            compare(flickable.scrollBar.policy, ScrollBar.AlwaysOn)
            flickable.pageHeight = 400
            compare(flickable.scrollBar.policy, ScrollBar.AlwaysOff)
            flickable.pageHeight = 100
            compare(flickable.scrollBar.policy, ScrollBar.AlwaysOn)
            verify(flickable.scrollBar.enabled)
            flickable.enabled = false
            verify(!flickable.scrollBar.enabled)
        }

        function test_flickableScrollsByProgram() {
            const flickable = createTemporaryObject(flickableComponent, root)
            compare(flickable.getEndPos(), 200)
            flickable.scrollToEnd()
            compare(flickable.currPos(), 200)
            flickable.setPos(50)
            compare(flickable.contentY, 50)
            flickable.scrollToBegin()
            compare(flickable.currPos(), 0)
            flickable.contentHeight = 80
            compare(flickable.getEndPos(), 0)
            flickable.scrollToEnd()
            compare(flickable.contentY, 0)
        }

        function test_listViewHighlightTimingsAndScrollBar() {
            const list = createTemporaryObject(listComponent, root)
            verify(list.clip)
            compare(list.orientation, ListView.Vertical)
            compare(list.highlightMoveDuration, 250)
            compare(list.highlightResizeDuration, 0)
            compare(list.ScrollBar.vertical, list.scrollBar)
            compare(list.scrollBar.policy, ScrollBar.AsNeeded)
            verify(list.scrollBar.shown)
            // Still shown after a move ended.
            list.flick(0, -500)
            tryCompare(list, "moving", false)
            verify(list.scrollBar.active)
        }
    }
}
