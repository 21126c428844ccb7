.pragma library

// Running time of a measurement as hours, minutes and seconds of two digits
// each ("01:02:03"). The hours are the total hours: a measurement of a day or
// longer shows "25:01:01", not a clock time that starts again at 00.
function format(milliseconds) {
    const total = Math.floor(Number(milliseconds) / 1000)
    if (!(total > 0))
        return "00:00:00"
    const hours = Math.floor(total / 3600)
    const minutes = Math.floor(total / 60) % 60
    const seconds = total % 60
    const two = n => (n < 10 ? "0" : "") + n
    return two(hours) + ":" + two(minutes) + ":" + two(seconds)
}
