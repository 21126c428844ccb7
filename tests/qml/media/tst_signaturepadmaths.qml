import QtQuick
import QtTest
import "qrc:/TamvorinUi/Media/signature_pad/point.mjs" as PointModule
import "qrc:/TamvorinUi/Media/signature_pad/bezier.mjs" as BezierModule
import "qrc:/TamvorinUi/Media/signature_pad/throttle.mjs" as ThrottleModule
import "qrc:/TamvorinUi/Media/signature_pad/signature_pad.mjs" as PadModule

// The signature pad's script modules on a recording canvas, a clock of the
// test's own and timers that fire when the test says so: control points,
// curve lengths, stroke widths, dots, the minimum distance and the throttle.
TestCase {
    id: testCase
    name: "SignaturePadMaths"

    // A canvas that records what is drawn on it.
    function recordingCanvas() {
        const canvas = {
            width: 300, height: 200, paints: 0, loaded: [],
            requestPaint: function() { this.paints++ },
            loadImage: function(url) { this.loaded.push(url) }
        }
        const ctx = {
            fillStyle: "", arcs: [], fills: [], cleared: 0, filledRects: [],
            beginPath: function() { },
            closePath: function() { },
            moveTo: function(x, y) { },
            arc: function(x, y, radius, start, end, anticlockwise) {
                this.arcs.push({ x: x, y: y, r: radius, full: Math.abs(end - start - 2 * Math.PI) < 1e-9 })
            },
            fill: function() { this.fills.push({ style: this.fillStyle, arcs: this.arcs.length }) },
            clearRect: function() { this.cleared++ },
            fillRect: function(x, y, w, h) { this.filledRects.push({ style: this.fillStyle, w: w, h: h }) }
        }
        canvas.ctx = ctx
        canvas.getContext = function() { return ctx }
        return canvas
    }

    // A clock the test moves, and timers that run when the test fires them.
    function manualClock() {
        return {
            time: 1000, timers: [],
            now: function() { return this.time },
            schedule: function(interval, callback) {
                const timer = { interval: interval, callback: callback, cancelled: false,
                                cancel: function() { this.cancelled = true } }
                this.timers.push(timer)
                return timer
            },
            fire: function(timer) {
                if (!timer.cancelled)
                    timer.callback()
            }
        }
    }

    function pad(canvas, clock, options) {
        const o = options || {}
        o.now = function() { return clock.now() }
        o.schedule = function(interval, callback) { return clock.schedule(interval, callback) }
        return new PadModule.SignaturePad(canvas, o)
    }

    function event(x, y) {
        return { clientX: x, clientY: y, which: 1 }
    }

    function point(x, y, time) {
        return new PointModule.Point(x, y, time)
    }

    function test_controlPoints_data() {
        return [
            { tag: "straight line", a: [0, 0], b: [10, 0], c: [20, 0], first: [5, 0], second: [15, 0] },
            // m1 (5, 5), m2 (20, 10), k = 20 / (14.142 + 20) = 0.5858,
            // cm (11.213, 7.071), shift (-1.213, 2.929)
            { tag: "bend", a: [0, 0], b: [10, 10], c: [30, 10], first: [3.787, 7.929], second: [18.787, 12.929] },
            { tag: "three equal points", a: [7, 7], b: [7, 7], c: [7, 7], first: [7, 7], second: [7, 7] },
            { tag: "back on itself", a: [0, 0], b: [10, 0], c: [0, 0], first: [10, 0], second: [10, 0] }
        ]
    }

    function test_controlPoints(data) {
        const controls = BezierModule.Bezier.controlPoints(point(data.a[0], data.a[1], 0),
                                                           point(data.b[0], data.b[1], 0),
                                                           point(data.c[0], data.c[1], 0))
        fuzzyCompare(controls.first.x, data.first[0], 0.001)
        fuzzyCompare(controls.first.y, data.first[1], 0.001)
        fuzzyCompare(controls.second.x, data.second[0], 0.001)
        fuzzyCompare(controls.second.y, data.second[1], 0.001)
    }

    function test_curveRunsBetweenTheMiddlePointsAndMeasuresItsLength() {
        const straight = new BezierModule.Bezier(point(0, 0, 0), point(10, 0, 0), point(20, 0, 0), point(30, 0, 0))
        fuzzyCompare(straight.length(), 30, 1e-9)
        compare(straight.point(0), { x: 0, y: 0 })
        compare(straight.point(1), { x: 30, y: 0 })
        fuzzyCompare(straight.point(0.5).x, 15, 1e-9)

        const p = [point(0, 0, 0), point(10, 10, 1), point(30, 10, 2), point(40, 0, 3)]
        const curve = BezierModule.Bezier.fromPoints(p[0], p[1], p[2], p[3])
        verify(curve.start.equals(p[1]))
        verify(curve.end.equals(p[2]))
        // Ten chords of a bent curve: longer than the straight distance, not by much.
        verify(curve.length() > 20 && curve.length() < 25, "length " + curve.length())
    }

    function test_velocity_data() {
        return [
            { tag: "10 px in 5 ms", from: [0, 0, 100], to: [6, 8, 105], velocity: 2 },
            { tag: "same time", from: [0, 0, 100], to: [6, 8, 100], velocity: 1 },
            { tag: "clock went back", from: [0, 0, 100], to: [6, 8, 90], velocity: 1 }
        ]
    }

    function test_velocity(data) {
        const from = point(data.from[0], data.from[1], data.from[2])
        const to = point(data.to[0], data.to[1], data.to[2])
        compare(to.distanceTo(from), 10)
        compare(to.velocityFrom(from), data.velocity)
    }

    function test_pointWithoutTimeTakesTheCurrentTime() {
        const before = Date.now()
        const p = new PointModule.Point(1, 2)
        verify(p.time >= before && p.time <= Date.now())
    }

    function test_tapDrawsOneDot() {
        const canvas = recordingCanvas()
        const clock = manualClock()
        const signature = pad(canvas, clock)
        verify(signature.isEmpty())
        signature.handleMouseDown(event(50, 60))
        signature.handleMouseUp(event(50, 60))
        compare(canvas.ctx.arcs.length, 1)
        compare(canvas.ctx.arcs[0], { x: 50, y: 60, r: 1.5, full: true })
        compare(canvas.ctx.fills.length, 1)
        compare(canvas.ctx.fills[0].style, "black")
        verify(!signature.isEmpty())
        compare(signature.toData().length, 1)
        compare(signature.toData()[0].length, 1)
    }

    function test_dotSizeMayBeAFunction() {
        const canvas = recordingCanvas()
        const signature = pad(canvas, manualClock(), { dotSize: function() { return this.maxWidth * 2 } })
        signature.handleMouseDown(event(5, 5))
        signature.handleMouseUp(event(5, 5))
        compare(canvas.ctx.arcs[0].r, 5)
    }

    function test_pointsCloserThanTheMinimumDistanceAreDropped() {
        const canvas = recordingCanvas()
        const clock = manualClock()
        const signature = pad(canvas, clock, { throttle: 0 })
        signature.handleMouseDown(event(10, 10))
        clock.time += 20
        signature.handleMouseMove(event(13, 13))   // 4.2 px away: dropped
        clock.time += 20
        signature.handleMouseMove(event(14, 12))   // 4.5 px from the last recorded point
        compare(signature.toData()[0].length, 1)
        clock.time += 20
        signature.handleMouseMove(event(15, 10))   // 5 px: taken
        compare(signature.toData()[0].length, 2)
        signature.handleMouseUp(event(15, 10))
        // Two points make no curve: the stroke ends in a dot at its first point.
        compare(canvas.ctx.arcs.length, 1)
        compare(canvas.ctx.arcs[0].x, 10)
        compare(canvas.ctx.arcs[0].y, 10)
    }

    function test_firstCurveIsDrawnAtTheThirdPoint() {
        const canvas = recordingCanvas()
        const clock = manualClock()
        const signature = pad(canvas, clock, { throttle: 0 })
        signature.handleMouseDown(event(0, 0))
        clock.time += 10
        signature.handleMouseMove(event(20, 0))
        compare(canvas.ctx.arcs.length, 0)
        clock.time += 10
        signature.handleMouseMove(event(40, 0))
        // The curve from the first to the second point, about one circle per
        // pixel of its 20 pixels (the ten chords may come out a hair short).
        const n = canvas.ctx.arcs.length
        verify(n === 20 || n === 19, n + " circles")
        compare(canvas.ctx.fills.length, 1)
        fuzzyCompare(canvas.ctx.arcs[0].x, 0, 1e-9)
        verify(canvas.ctx.arcs[n - 1].x > 18 && canvas.ctx.arcs[n - 1].x < 20)
        signature.handleMouseUp(event(40, 0))
        // A stroke with a curve ends without a dot.
        compare(canvas.ctx.arcs.length, n)
    }

    function test_widthFollowsTheSpeed_data() {
        return [
            // 20 px per millisecond: the radius falls towards 0.5.
            { tag: "quick", step: 20, ms: 1, atMost: 0.6, atLeast: 0.5 },
            // 6 px per 100 ms: the radius stays near 2.5.
            { tag: "slow", step: 6, ms: 100, atMost: 2.5, atLeast: 2.3 }
        ]
    }

    function test_widthFollowsTheSpeed(data) {
        const canvas = recordingCanvas()
        const clock = manualClock()
        const signature = pad(canvas, clock, { throttle: 0 })
        signature.handleMouseDown(event(0, 100))
        for (let i = 1; i <= 12; ++i) {
            clock.time += data.ms
            signature.handleMouseMove(event(i * data.step, 100))
        }
        signature.handleMouseUp(event(12 * data.step, 100))
        const last = signature._lastWidth
        verify(last <= data.atMost && last >= data.atLeast, "last radius " + last)
        for (const arc of canvas.ctx.arcs)
            verify(arc.r >= 0.5 && arc.r <= 2.5, "radius " + arc.r)
    }

    function test_widthChangesCubicallyAlongACurve() {
        const canvas = recordingCanvas()
        const clock = manualClock()
        const signature = pad(canvas, clock, { throttle: 0 })
        signature.handleMouseDown(event(0, 50))
        clock.time += 1
        signature.handleMouseMove(event(30, 50))
        clock.time += 1
        signature.handleMouseMove(event(60, 50))
        const arcs = canvas.ctx.arcs
        const n = arcs.length
        verify(n > 10)
        const start = arcs[0].r
        fuzzyCompare(start, 1.5, 1e-9)   // the first curve starts at the middle width
        // End width of the curve: 30 px in 1 ms, weighted 0.7 -> v = 21.
        const end = Math.max(2.5 / (0.7 * 30 + 1), 0.5)
        for (let i = 0; i < n; ++i) {
            const t = i / n
            fuzzyCompare(arcs[i].r, start + t * t * t * (end - start), 1e-9)
        }
    }

    function test_throttleHoldsMovesAndRunsTheLatestOnce() {
        const clock = manualClock()
        const calls = []
        const throttled = ThrottleModule.throttle(function(value) { calls.push([value, clock.now()]) }, 16, clock)
        throttled("a")                       // first call: at once
        compare(calls, [["a", 1000]])
        clock.time = 1005
        throttled("b")                       // held: one run scheduled for the end of the interval
        compare(clock.timers.length, 1)
        compare(clock.timers[0].interval, 11)
        clock.time = 1010
        throttled("c")                       // held as well; no second timer
        compare(clock.timers.length, 1)
        compare(calls.length, 1)
        clock.time = 1016
        clock.fire(clock.timers[0])          // the held run takes the latest arguments
        compare(calls, [["a", 1000], ["c", 1016]])
        clock.time = 1020
        throttled("d")                       // within the interval of the held run
        compare(clock.timers.length, 2)
        compare(clock.timers[1].interval, 12)
        clock.time = 1040
        throttled("e")                       // after the interval: at once, the pending run dropped
        verify(clock.timers[1].cancelled)
        compare(calls[calls.length - 1], ["e", 1040])
        clock.fire(clock.timers[1])
        compare(calls.length, 3)
    }

    function test_throttleRunsAtOnceWhenTheClockWentBack() {
        const clock = manualClock()
        const calls = []
        const throttled = ThrottleModule.throttle(function(value) { calls.push(value) }, 16, clock)
        throttled(1)
        clock.time = 1008
        throttled(2)
        clock.time = 500
        throttled(3)
        compare(calls, [1, 3])
        verify(clock.timers[0].cancelled)
    }

    function test_failingHeldRunIsReportedNotThrown() {
        const clock = manualClock()
        let runs = 0
        const throttled = ThrottleModule.throttle(function() { if (++runs > 1) throw new Error("boom") }, 16, clock)
        throttled()
        clock.time += 1
        throttled()
        ignoreWarning(/a delayed stroke update failed: Error: boom/)
        clock.fire(clock.timers[0])
        compare(runs, 2)
    }

    function test_padThrottlesMovesOfAStroke() {
        const canvas = recordingCanvas()
        const clock = manualClock()
        const signature = pad(canvas, clock)           // 16 ms
        signature.handleMouseDown(event(0, 0))
        clock.time += 4
        signature.handleMouseMove(event(10, 0))      // the first move runs at once
        compare(signature.toData()[0].length, 2)
        clock.time += 4
        signature.handleMouseMove(event(20, 0))      // held
        clock.time += 4
        signature.handleMouseMove(event(30, 0))      // held, replaces the one before
        compare(signature.toData()[0].length, 2)
        compare(clock.timers.length, 1)
        compare(clock.timers[0].interval, 12)
        clock.time += 8
        clock.fire(clock.timers[0])
        compare(signature.toData()[0].length, 3)
        compare(signature.toData()[0][2].x, 30)
        // A held move that comes after the drawing was cleared changes nothing.
        clock.time += 1
        signature.handleMouseMove(event(50, 0))
        compare(clock.timers.length, 2)
        signature.clear()
        clock.fire(clock.timers[1])
        compare(signature.toData().length, 0)
    }

    function test_emptyOptionsTakeTheDefaults() {
        const canvas = recordingCanvas()
        const signature = new PadModule.SignaturePad(canvas, {
            velocityFilterWeight: 0, minWidth: 0, maxWidth: 0, minDistance: 0, penColor: "",
            backgroundColor: "", throttle: 0 })
        compare(signature.velocityFilterWeight, 0.7)
        compare(signature.minWidth, 0.5)
        compare(signature.maxWidth, 2.5)
        compare(signature.minDistance, 5)
        compare(signature.penColor, "black")
        compare(signature.backgroundColor, "rgba(0,0,0,0)")
        compare(signature.currentDotSize(), 1.5)
        // A throttle of 0 is taken as given: every move is processed.
        compare(signature.throttle, 0)
        const defaults = new PadModule.SignaturePad(recordingCanvas(), {})
        compare(defaults.throttle, 16)
    }

    function test_clearFillsTheBackgroundAndForgetsTheStrokes() {
        const canvas = recordingCanvas()
        const signature = pad(canvas, manualClock(), { backgroundColor: "rgb(255, 255, 255)" })
        compare(canvas.ctx.filledRects, [{ style: "rgb(255, 255, 255)", w: 300, h: 200 }])
        signature.handleMouseDown(event(5, 5))
        signature.handleMouseUp(event(5, 5))
        const paints = canvas.paints
        signature.clear()
        verify(signature.isEmpty())
        compare(signature.toData().length, 0)
        compare(canvas.ctx.filledRects.length, 2)
        compare(canvas.ctx.filledRects[1].style, "rgb(255, 255, 255)")
        compare(canvas.ctx.fillStyle, "black")         // ready for the next stroke
        verify(canvas.paints > paints)
        signature.fromDataURL("file:///pictures/signature.png")
        compare(canvas.loaded, ["file:///pictures/signature.png"])
        verify(!signature.isEmpty())
    }

    function test_onlyTheMainButtonDraws() {
        const canvas = recordingCanvas()
        const signature = pad(canvas, manualClock())
        let begun = 0
        let ended = 0
        signature.onBegin = function() { ++begun }
        signature.onEnd = function() { ++ended }
        signature.handleMouseDown({ clientX: 5, clientY: 5, which: 3 })
        signature.handleMouseMove(event(50, 50))
        signature.handleMouseUp({ clientX: 5, clientY: 5, which: 3 })
        compare(canvas.ctx.arcs.length, 0)
        compare(begun, 0)
        signature.handleMouseDown(event(5, 5))
        signature.handleMouseUp(event(5, 5))
        compare(begun, 1)
        compare(ended, 1)
    }
}
