import { Point } from "./point.mjs"
import { Bezier } from "./bezier.mjs"
import { throttle } from "./throttle.mjs"

// Turns pointer events into smooth strokes of varying width on a QML Canvas:
// successive points become cubic curves, each drawn as a row of filled
// circles whose radius follows the pointer's speed (fast: thin, slow: thick).
//
// Options (0 or empty takes the default, except throttle):
//   velocityFilterWeight 0.7   weight of the newest speed in the smoothed one
//   minWidth 0.5, maxWidth 2.5 smallest and largest radius in pixels
//   throttle 16                milliseconds between two processed moves; 0: every move
//   minDistance 5              pixels a new point must lie from the last recorded one
//   dotSize                    radius of a dot (number or function); (minWidth + maxWidth) / 2
//   penColor "black", backgroundColor "rgba(0,0,0,0)"
//   onBegin, onEnd             called with the event at the start and end of a stroke
//   now                        clock in milliseconds (default Date.now)
//   schedule(interval, callback) timer for the held move; returns an object
//                              with cancel(). Without it every move is processed.
export class SignaturePad {
    constructor(canvas, options) {
        const o = options || {}
        this.canvas = canvas
        this.velocityFilterWeight = o.velocityFilterWeight || 0.7
        this.minWidth = o.minWidth || 0.5
        this.maxWidth = o.maxWidth || 2.5
        this.throttle = o.throttle === undefined || o.throttle === null ? 16 : o.throttle
        this.minDistance = o.minDistance || 5
        this.dotSize = o.dotSize || ((this.minWidth + this.maxWidth) / 2)
        this.penColor = o.penColor || "black"
        this.backgroundColor = o.backgroundColor || "rgba(0,0,0,0)"
        this.onBegin = o.onBegin || null
        this.onEnd = o.onEnd || null
        this.now = o.now || Date.now

        const update = (event) => this._strokeUpdate(event)
        this._strokeMoveUpdate = this.throttle > 0 && o.schedule
            ? throttle(update, this.throttle, { now: () => this.now(), schedule: o.schedule })
            : update
        this._mouseButtonDown = false
        this._ctx = canvas.getContext("2d")
        this.clear()
    }

    clear() {
        const ctx = this._ctx
        ctx.fillStyle = this.backgroundColor
        ctx.clearRect(0, 0, this.canvas.width, this.canvas.height)
        ctx.fillRect(0, 0, this.canvas.width, this.canvas.height)
        this._data = []
        this._reset()
        this._isEmpty = true
        this.canvas.requestPaint()
    }

    // The canvas loads the picture; the owner draws it when it has loaded.
    fromDataURL(url) {
        this.canvas.loadImage(url)
        this._isEmpty = false
    }

    isEmpty() {
        return this._isEmpty
    }

    // The recorded strokes: lists of { x, y, time, color }.
    toData() {
        return this._data
    }

    // Mouse events carry clientX, clientY and which (1 = main button).
    handleMouseDown(event) {
        if (event.which !== 1)
            return
        this._mouseButtonDown = true
        this._strokeBegin(event)
    }

    handleMouseMove(event) {
        if (this._mouseButtonDown)
            this._strokeMoveUpdate(event)
    }

    handleMouseUp(event) {
        if (event.which === 1 && this._mouseButtonDown) {
            this._mouseButtonDown = false
            this._strokeEnd(event)
        }
    }

    currentDotSize() {
        return typeof this.dotSize === "function" ? this.dotSize.call(this) : this.dotSize
    }

    _reset() {
        this._points = []
        this._lastVelocity = 0
        this._lastWidth = (this.minWidth + this.maxWidth) / 2
        this._ctx.fillStyle = this.penColor
    }

    _strokeBegin(event) {
        this._data.push([])
        this._reset()
        this._strokeUpdate(event)
        if (typeof this.onBegin === "function")
            this.onBegin(event)
    }

    _strokeUpdate(event) {
        // A held move that arrives after the drawing was cleared has no stroke to join.
        if (this._data.length === 0)
            return
        const point = new Point(event.clientX, event.clientY, this.now())
        const stroke = this._data[this._data.length - 1]
        const last = stroke.length > 0 ? stroke[stroke.length - 1] : null
        if (last && point.distanceTo(last) < this.minDistance)
            return
        const curve = this._addPoint(point)
        if (curve)
            this._drawCurve(curve.bezier, curve.startWidth, curve.endWidth)
        stroke.push({ x: point.x, y: point.y, time: point.time, color: this.penColor })
    }

    _strokeEnd(event) {
        const drewCurve = this._points.length > 2
        const first = this._points[0]
        if (!drewCurve && first)
            this._drawDot(first)
        if (typeof this.onEnd === "function")
            this.onEnd(event)
    }

    // The curve that the new point completes, with its widths; none until
    // three points are known. The first point is doubled, so that the first
    // curve is drawn at the third point; at most four points are kept.
    _addPoint(point) {
        const points = this._points
        points.push(point)
        if (points.length <= 2)
            return null
        if (points.length === 3)
            points.unshift(points[0])
        const bezier = Bezier.fromPoints(points[0], points[1], points[2], points[3])
        const widths = this._curveWidths(bezier.start, bezier.end)
        points.shift()
        return { bezier: bezier, startWidth: widths.start, endWidth: widths.end }
    }

    _curveWidths(start, end) {
        const velocity = this.velocityFilterWeight * end.velocityFrom(start)
                + (1 - this.velocityFilterWeight) * this._lastVelocity
        const width = Math.max(this.maxWidth / (velocity + 1), this.minWidth)
        const widths = { start: this._lastWidth, end: width }
        this._lastVelocity = velocity
        this._lastWidth = width
        return widths
    }

    _circle(x, y, radius) {
        this._ctx.moveTo(x, y)
        this._ctx.arc(x, y, radius, 0, 2 * Math.PI, false)
    }

    // About one circle per pixel of length; the radius changes with t³ from
    // the start width to the end width.
    _drawCurve(bezier, startWidth, endWidth) {
        const ctx = this._ctx
        const steps = Math.floor(bezier.length())
        ctx.beginPath()
        for (let i = 0; i < steps; ++i) {
            const t = i / steps
            const p = bezier.point(t)
            this._circle(p.x, p.y, startWidth + t * t * t * (endWidth - startWidth))
        }
        ctx.closePath()
        ctx.fill()
        this._isEmpty = false
        this.canvas.requestPaint()
    }

    _drawDot(point) {
        const ctx = this._ctx
        ctx.beginPath()
        this._circle(point.x, point.y, this.currentDotSize())
        ctx.closePath()
        ctx.fill()
        this._isEmpty = false
        this.canvas.requestPaint()
    }
}
