.pragma library

// Texts and numbers of the logger-configuration pages, kept apart from the
// items so that the tests can call them directly.

// The interval choices of the pages, in seconds.
var intervals = [1, 10, 60, 600]

// Reads a limit as the user typed it: in the locale's form first ("12,5" in
// German), then as a plain number; empty text and anything else give 0.
function parseLimit(text, locale) {
    if (text === undefined || text === null || text.length === 0)
        return 0
    var value = NaN
    try {
        value = Number.fromLocaleString(locale, text)
    } catch (e) {
        value = NaN
    }
    if (isNaN(value))
        value = Number(text)
    return isNaN(value) || !isFinite(value) ? 0 : value
}

function pad(number, width) {
    var text = String(Math.floor(number))
    while (text.length < width)
        text = "0" + text
    return text
}

// "hhh:mm" of a duration in seconds; "000:00" without a duration.
function durationText(seconds) {
    var total = seconds > 0 ? Math.floor(seconds) : 0
    return pad(Math.floor(total / 3600), 3) + ":" + pad(Math.floor((total % 3600) / 60), 2)
}

// Seconds of a duration of hours and minutes.
function durationSeconds(hours, minutes) {
    return hours * 3600 + minutes * 60
}

// A date-time as the locale's short date, a space and hours:minutes; empty
// for an invalid one.
function dateTimeText(dateTime, locale) {
    if (!dateTime || isNaN(dateTime.getTime()))
        return ""
    return dateTime.toLocaleDateString(locale, 1 /* Locale.ShortFormat, not reachable from a library script */) + " " + timeText(dateTime)
}

function dateText(dateTime, locale) {
    if (!dateTime || isNaN(dateTime.getTime()))
        return ""
    return dateTime.toLocaleDateString(locale, 1 /* Locale.ShortFormat, not reachable from a library script */)
}

function timeText(dateTime) {
    if (!dateTime || isNaN(dateTime.getTime()))
        return ""
    return pad(dateTime.getHours(), 2) + ":" + pad(dateTime.getMinutes(), 2)
}

// A date with the hours and minutes of another, seconds 0.
function combine(date, hours, minutes) {
    var base = date && !isNaN(date.getTime()) ? date : new Date()
    return new Date(base.getFullYear(), base.getMonth(), base.getDate(), hours, minutes, 0)
}

// Today at 00:00:00.
function today() {
    var now = new Date()
    return new Date(now.getFullYear(), now.getMonth(), now.getDate(), 0, 0, 0)
}

// The name of a value with its unit, "Pressure [mbar]".
function valueText(value, selected) {
    if (!value)
        return ""
    return value.sensorQuantityName + " [" + (selected ? value.sensorQuantitySelectedUnit : value.sensorQuantityBaseUnit) + "]"
}

// A limit in the locale's decimal form, as the user would type it.
function limitText(value, locale) {
    return String(value).replace(".", locale.decimalPoint)
}

// The object of a row of a sorted list without making the row the list's
// current one (the list's own get() does).
function rowObject(proxy, row) {
    if (!proxy || row < 0 || row >= proxy.count || !proxy.sourceModel)
        return null
    return proxy.sourceModel.get(proxy.getSourceModelIndex(row))
}
