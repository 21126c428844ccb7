// Lets `fn` run at most once per `wait` milliseconds. The first call runs at
// once; a call within the interval is held, and one run at the end of the
// interval takes the arguments of the latest held call. A call after the
// interval, or after the clock went back, runs at once and drops the pending
// run.
//
// `clock` gives the time and the timers: now() in milliseconds and
// schedule(interval, callback), which returns an object with cancel().
export function throttle(fn, wait, clock) {
    let hasRun = false
    let lastRun = 0
    let pending = null
    let heldThis = null
    let heldArgs = null

    function runHeld() {
        pending = null
        hasRun = true
        lastRun = clock.now()
        const self = heldThis
        const args = heldArgs
        heldThis = null
        heldArgs = null
        try {
            fn.apply(self, args)
        } catch (error) {
            console.warn("Signature pad: a delayed stroke update failed: " + error)
        }
    }

    return function (...args) {
        const now = clock.now()
        const remaining = wait - (now - lastRun)
        heldThis = this
        heldArgs = args
        if (!hasRun || remaining <= 0 || remaining > wait) {
            if (pending) {
                pending.cancel()
                pending = null
            }
            hasRun = true
            lastRun = now
            heldThis = null
            heldArgs = null
            return fn.apply(this, args)
        }
        if (!pending)
            pending = clock.schedule(remaining, runHeld)
        return undefined
    }
}
