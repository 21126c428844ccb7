.pragma library

// Step of the range controls for an axis span: a tenth of its order of
// magnitude, at least 1 and at most 10000.
function stepSize(span) {
    var v = Math.abs(span)
    if (v >= 100000)
        return 10000
    if (v >= 10000)
        return 1000
    if (v >= 1000)
        return 100
    if (v >= 100)
        return 10
    return 1
}

function twoDigits(n) {
    return n < 10 ? "0" + n : "" + n
}

// Longest time a chart covers: "0d 08h 00m 00s" for 28800 values at 1 s.
function measurementDuration(maxVisibleValues, intervalSeconds) {
    var t = Math.max(0, Math.floor(maxVisibleValues * intervalSeconds))
    var days = Math.floor(t / 86400)
    var rest = t % 86400
    var hours = Math.floor(rest / 3600)
    var minutes = Math.floor((rest % 3600) / 60)
    var seconds = rest % 60
    return days + "d " + twoDigits(hours) + "h " + twoDigits(minutes) + "m " + twoDigits(seconds) + "s"
}

// The intervals a chart records at, in seconds, in the order of the combo box.
var intervals = [1, 10, 60, 600]

function intervalIndex(seconds) {
    return intervals.indexOf(seconds)
}

function isRunningWorkflow(state) {
    // PreMeasurement 2, Measurement 3
    return state === 2 || state === 3
}
