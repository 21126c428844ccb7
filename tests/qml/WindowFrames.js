.pragma library

// Counting the frames a window draws, for the tests that check that something
// draws no frame once things have settled (a hidden animation, a resize that
// is drawn once).

// Counts the window's frames from now on until stop() is called.
function counter(window) {
    const frames = { count: 0 }
    const count = () => ++frames.count
    window.frameSwapped.connect(count)
    frames.stop = () => window.frameSwapped.disconnect(count)
    return frames
}

// The frames the window draws while `action` runs and for `ms` after it;
// `test` is the TestCase whose wait() is used.
function during(test, window, ms, action) {
    const frames = counter(window)
    if (action)
        action()
    test.wait(ms)
    frames.stop()
    return frames.count
}

// Waits until the window has drawn nothing for 200 ms (at most 5 s).
function settle(test, window) {
    for (let i = 0; i < 25 && during(test, window, 200) > 0; ++i) { }
}
