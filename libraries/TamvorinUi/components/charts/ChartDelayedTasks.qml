import QtQuick

// Delayed calls that belong to the chart page or view that made them: their
// timers are children of this object, so a call still waiting when its owner
// goes (an applet closed, a chart removed) never runs against the destroyed
// page. The application's own delayed tasks outlive every page.
QtObject {
    id: tasks

    function call(ms, callback) {
        timerComponent.createObject(tasks, { interval: Math.max(0, ms), callback: callback })
    }

    readonly property Component timerComponent: Component {
        Timer {
            property var callback
            running: true
            onTriggered: {
                var task = callback
                destroy()
                task()
            }
        }
    }
}
