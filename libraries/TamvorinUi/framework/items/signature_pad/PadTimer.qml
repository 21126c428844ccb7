import QtQuick

// The single-shot timer of the signature pad's throttle: runs its task once
// and destroys itself; cancel() stops and destroys it. Not running at creation.
Timer {
    id: timer

    property var task: null

    function cancel() {
        stop()
        task = null
        destroy()
    }

    repeat: false
    running: false

    onTriggered: {
        const run = task
        task = null
        destroy()
        if (typeof run === "function")
            run()
    }
}
