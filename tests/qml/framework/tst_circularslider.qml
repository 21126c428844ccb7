import QtQuick
import QtTest
import TamvorinUi

// The circular slider: angle mapping, ring hit test, partial arcs, snapping,
// the gauge form and bound values.
Item {
    id: root
    width: 400
    height: 400

    Component {
        id: sliderComponent
        TvCircularSlider { width: 250; height: 250 }
    }

    Component {
        id: boundComponent
        TvCircularSlider {
            property real live: 0.1
            width: 250
            height: 250
            value: live
        }
    }

    TestCase {
        name: "CircularSlider"
        when: windowShown

        // A point at `angle` degrees (0 at twelve o'clock, clockwise) and
        // `radius` pixels from the centre, in the slider's coordinates.
        function pointAt(slider, angle, radius) {
            const a = angle * Math.PI / 180
            return { x: slider.width / 2 + radius * Math.sin(a), y: slider.height / 2 - radius * Math.cos(a) }
        }

        // Clicks the ring (the middle of the clickable band) at the angle.
        function clickRing(slider, angle) {
            const p = pointAt(slider, angle, Math.min(slider.width, slider.height) / 2 - 10)
            mouseClick(slider, p.x, p.y)
        }

        function test_angleFollowsTheValue_data() {
            return [
                { tag: "defaults quarter", props: { value: 0.25 }, angle: 90 },
                { tag: "defaults full", props: { value: 1 }, angle: 360 },
                { tag: "gauge arc middle", props: { startAngle: 40, endAngle: 320, maxValue: 100, value: 50 }, angle: 180 },
                { tag: "beyond the limit", props: { value: 1.5 }, angle: 540 },
                { tag: "below the limit", props: { value: -0.25 }, angle: -90 },
                { tag: "equal limits", props: { minValue: 0, maxValue: 0, value: 3, startAngle: 40 }, angle: 40 }
            ]
        }

        function test_angleFollowsTheValue(data) {
            const slider = createTemporaryObject(sliderComponent, root, data.props)
            fuzzyCompare(slider.angle, data.angle, 1e-9)
            const arc = findChild(slider, "progressArc")
            fuzzyCompare(arc.sweepAngle, data.angle - slider.startAngle, 1e-9)
            compare(arc.startAngle, slider.startAngle - 90)
        }

        function test_angleOfAPoint_data() {
            return [
                { tag: "twelve", x: 125, y: 0, angle: 0 },
                { tag: "three", x: 250, y: 125, angle: 90 },
                { tag: "six", x: 125, y: 250, angle: 180 },
                { tag: "nine", x: 0, y: 125, angle: 270 },
                { tag: "just left of twelve", x: 124, y: 0, angle: 359.54 }
            ]
        }

        function test_angleOfAPoint(data) {
            const slider = createTemporaryObject(sliderComponent, root)
            fuzzyCompare(slider.angleOfPoint(data.x, data.y), data.angle, 0.01)
        }

        function test_clickOnTheRingSetsTheValue_data() {
            return [
                { tag: "three o'clock", angle: 90, value: 0.25 },
                { tag: "six o'clock", angle: 180, value: 0.5 },
                { tag: "nine o'clock", angle: 270, value: 0.75 }
            ]
        }

        function test_clickOnTheRingSetsTheValue(data) {
            const slider = createTemporaryObject(sliderComponent, root)
            clickRing(slider, data.angle)
            fuzzyCompare(slider.value, data.value, 1e-3)
        }

        function test_clicksOffTheRingAreIgnored() {
            const slider = createTemporaryObject(sliderComponent, root, { value: 0.1 })
            mouseClick(slider, slider.width / 2, slider.height / 2)
            compare(slider.value, 0.1)
            // Inside the inner circle, and in the corner outside the outer one.
            const inner = pointAt(slider, 90, 125 - 25)
            mouseClick(slider, inner.x, inner.y)
            mouseClick(slider, 2, 2)
            compare(slider.value, 0.1)
        }

        function test_clickableRingIsAtLeastTwentyPixelsWide_data() {
            return [
                { tag: "narrow track", trackWidth: 8, depth: 19, inside: true },
                { tag: "narrow track, too deep", trackWidth: 8, depth: 22, inside: false },
                { tag: "wide track", trackWidth: 30, depth: 28, inside: true },
                { tag: "wide track, too deep", trackWidth: 30, depth: 32, inside: false }
            ]
        }

        function test_clickableRingIsAtLeastTwentyPixelsWide(data) {
            const slider = createTemporaryObject(sliderComponent, root,
                                                 { trackWidth: data.trackWidth, progressWidth: data.trackWidth })
            compare(slider.isOnRing(125 + 125 - data.depth, 125), data.inside)
            const p = pointAt(slider, 90, 125 - data.depth)
            mouseClick(slider, p.x, p.y)
            compare(slider.value, data.inside ? 0.25 : 0)
        }

        function test_gapOfAPartialArcIgnoresInput_data() {
            return [
                { tag: "twelve o'clock", angle: 0 },
                { tag: "just past the end", angle: 330 },
                { tag: "just before the start", angle: 30 }
            ]
        }

        function test_gapOfAPartialArcIgnoresInput(data) {
            const slider = createTemporaryObject(sliderComponent, root,
                                                 { startAngle: 40, endAngle: 320, value: 0.5 })
            clickRing(slider, data.angle)
            compare(slider.value, 0.5)
            clickRing(slider, 180)
            fuzzyCompare(slider.value, 0.5, 1e-3)
            clickRing(slider, 320 - 28)
            fuzzyCompare(slider.value, 0.9, 1e-2)
        }

        function test_snapRoundsToTheStep_data() {
            return [
                { tag: "100 degrees", angle: 100, value: 0.25 },
                { tag: "120 degrees", angle: 120, value: 0.25 },
                { tag: "140 degrees", angle: 140, value: 0.5 },
                { tag: "half way rounds up", angle: 135, value: 0.5 }
            ]
        }

        function test_snapRoundsToTheStep(data) {
            const slider = createTemporaryObject(sliderComponent, root, { snap: true, stepSize: 0.25 })
            slider.applyAngle(data.angle)
            compare(slider.value, data.value)
        }

        function test_snapAppliesToClicks() {
            const slider = createTemporaryObject(sliderComponent, root, { snap: true, stepSize: 0.25 })
            clickRing(slider, 140)
            compare(slider.value, 0.5)
            clickRing(slider, 100)
            compare(slider.value, 0.25)
        }

        function test_snapIsNotClampedToTheLimits() {
            const slider = createTemporaryObject(sliderComponent, root,
                                                 { snap: true, stepSize: 0.35, maxValue: 1.0 })
            clickRing(slider, 358)
            fuzzyCompare(slider.value, 1.05, 1e-9)
        }

        function test_dragTheHandle() {
            const slider = createTemporaryObject(sliderComponent, root, { value: 0 })
            const handle = findChild(slider, "handle")
            verify(handle.visible)
            const start = handle.mapToItem(root, handle.width / 2, handle.height / 2)
            // The handle sits on the arc's centre line at twelve o'clock.
            fuzzyCompare(start.x, slider.width / 2, 1)
            fuzzyCompare(start.y, 10, 1)
            mousePress(root, start.x, start.y)
            verify(slider.pressed)
            const steps = [30, 60, 90]
            for (const angle of steps) {
                const p = pointAt(slider, angle, 115)
                mouseMove(root, p.x, p.y)
            }
            fuzzyCompare(slider.value, 0.25, 1e-2)
            const end = pointAt(slider, 90, 115)
            mouseRelease(root, end.x, end.y)
            verify(!slider.pressed)
            const moved = handle.mapToItem(root, handle.width / 2, handle.height / 2)
            fuzzyCompare(moved.x, 240, 1)
            fuzzyCompare(moved.y, 125, 1)
        }

        function test_gaugeIgnoresInputAndHidesTheHandle() {
            const slider = createTemporaryObject(sliderComponent, root, { interactive: false, value: 0.1 })
            verify(!findChild(slider, "handle").visible)
            clickRing(slider, 90)
            compare(slider.value, 0.1)
        }

        function test_boundValueReturnsAfterAClick() {
            const slider = createTemporaryObject(boundComponent, root)
            let seen = []
            slider.valueChanged.connect(() => seen.push(slider.value))
            clickRing(slider, 180)
            compare(slider.value, 0.1)
            // The click showed for a moment, then the binding came back.
            verify(seen.some(v => Math.abs(v - 0.5) < 1e-3))
            slider.live = 0.3
            compare(slider.value, 0.3)
        }

        function test_plainValueKeepsTheClick() {
            const slider = createTemporaryObject(sliderComponent, root, { value: 0.1 })
            clickRing(slider, 180)
            fuzzyCompare(slider.value, 0.5, 1e-3)
            slider.maxValue = 2
            fuzzyCompare(slider.value, 0.5, 1e-3)
        }

        function test_hiddenTrackAndProgress() {
            const slider = createTemporaryObject(sliderComponent, root, { hideTrack: true, hideProgress: true })
            verify(!findChild(slider, "track").visible)
            verify(!findChild(slider, "progress").visible)
        }

        function test_customHandle() {
            const slider = createTemporaryObject(sliderComponent, root)
            verify(findChild(slider, "defaultHandle"))
            slider.handle = customHandle
            verify(findChild(slider, "customHandle"))
            // The replaced handle goes at the next turn of the event loop.
            tryVerify(() => !findChild(slider, "defaultHandle"))
        }
    }

    Component {
        id: customHandle
        Rectangle { objectName: "customHandle"; width: 10; height: 10; color: "red" }
    }
}
