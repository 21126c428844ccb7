// A point of a stroke: canvas pixels and the time it was taken (milliseconds
// since the epoch).
export class Point {
    constructor(x, y, time) {
        this.x = x
        this.y = y
        this.time = time === undefined || time === null ? Date.now() : time
    }

    distanceTo(other) {
        const dx = this.x - other.x
        const dy = this.y - other.y
        return Math.sqrt(dx * dx + dy * dy)
    }

    equals(other) {
        return this.x === other.x && this.y === other.y && this.time === other.time
    }

    // Pixels per millisecond since `earlier`. Without time between them (or
    // with a clock that went back) the speed counts as 1, so that a width can
    // always be taken from it.
    velocityFrom(earlier) {
        const elapsed = this.time - earlier.time
        return elapsed > 0 ? this.distanceTo(earlier) / elapsed : 1
    }
}
