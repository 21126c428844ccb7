import { Point } from "./point.mjs"

// A cubic curve from `start` through the control points `control1` and
// `control2` to `end`.
export class Bezier {
    constructor(start, control1, control2, end) {
        this.start = start
        this.control1 = control1
        this.control2 = control2
        this.end = end
    }

    // The two control points that let a smooth curve pass through b between
    // a and c: both lie on a line through b parallel to a-c, split by the
    // ratio of the distances a-b and b-c.
    static controlPoints(a, b, c) {
        const m1 = { x: (a.x + b.x) / 2, y: (a.y + b.y) / 2 }
        const m2 = { x: (b.x + c.x) / 2, y: (b.y + c.y) / 2 }
        const l1 = Math.sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y))
        const l2 = Math.sqrt((b.x - c.x) * (b.x - c.x) + (b.y - c.y) * (b.y - c.y))
        // Three equal points give no direction: the controls fall on b.
        const k = l1 + l2 > 0 ? l2 / (l1 + l2) : 0
        const cm = { x: m2.x + (m1.x - m2.x) * k, y: m2.y + (m1.y - m2.y) * k }
        const shiftX = b.x - cm.x
        const shiftY = b.y - cm.y
        return {
            first: new Point(m1.x + shiftX, m1.y + shiftY, b.time),
            second: new Point(m2.x + shiftX, m2.y + shiftY, b.time)
        }
    }

    // The curve between the two middle points of four successive points.
    static fromPoints(p0, p1, p2, p3) {
        return new Bezier(p1, Bezier.controlPoints(p0, p1, p2).second,
                          Bezier.controlPoints(p1, p2, p3).first, p2)
    }

    // The point at t (0 ... 1).
    point(t) {
        const u = 1 - t
        const a = u * u * u
        const b = 3 * u * u * t
        const c = 3 * u * t * t
        const d = t * t * t
        return {
            x: a * this.start.x + b * this.control1.x + c * this.control2.x + d * this.end.x,
            y: a * this.start.y + b * this.control1.y + c * this.control2.y + d * this.end.y
        }
    }

    // Length by ten chords.
    length() {
        const steps = 10
        let length = 0
        let previous = this.point(0)
        for (let i = 1; i <= steps; ++i) {
            const current = this.point(i / steps)
            const dx = current.x - previous.x
            const dy = current.y - previous.y
            length += Math.sqrt(dx * dx + dy * dy)
            previous = current
        }
        return length
    }
}
