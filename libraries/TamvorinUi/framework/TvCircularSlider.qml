import QtQuick
import QtQuick.Shapes
import TamvorinUi

// Slider along an arc: a track, a progress arc from the start of the track to
// the value and a round handle that the user drags or places by clicking the
// ring. Not interactive it is a gauge. Angles in degrees, 0 at twelve o'clock,
// clockwise, in the control's own coordinates.
Item {
    id: control

    property int trackWidth: 20
    property int progressWidth: 20
    property int handleWidth: 22
    property int handleHeight: 22
    property int handleRadius: 11
    // Positive moves the handle towards the centre of the circle.
    property int handleVerticalOffset: 0

    property real startAngle: 0
    property real endAngle: 360
    property real minValue: 0.0
    property real maxValue: 1.0
    property real value: 0.0
    // Not clamped: a value outside the limits lies outside the arc.
    readonly property real angle: _map(minValue, maxValue, startAngle, endAngle, value)

    property int capStyle: Qt.RoundCap
    property color trackColor: "#505050"
    property color progressColor: "#3a4ec4"
    property color handleColor: "#fefefe"

    property real stepSize: 0.1
    property bool snap: false

    property Component handle: null
    readonly property bool pressed: handleArea.pressed
    property bool hideTrack: false
    property bool hideProgress: false
    property bool interactive: true
    property int cursorShape: Qt.ArrowCursor

    implicitWidth: 250
    implicitHeight: 250

    readonly property real _centreX: width / 2
    readonly property real _centreY: height / 2
    readonly property real _widestStroke: Math.max(trackWidth, progressWidth)
    readonly property real _baseRadius: Math.min(width, height) / 2 - _widestStroke / 2

    // The last angle the user applied, and the last snapped value.
    property real _angleProxy: startAngle
    property real _snappedValue: 0.0
    property bool _updating: false

    // (x - inMin) * (outMax - outMin) / (inMax - inMin) + outMin; equal input
    // limits (a gauge of a zero test pressure) give outMin instead of a
    // division by zero.
    function _map(inMin, inMax, outMin, outMax, x) {
        if (inMax === inMin)
            return outMin
        return (x - inMin) * (outMax - outMin) / (inMax - inMin) + outMin
    }

    // Angle of a point in the control's coordinates, in [0, 360).
    function angleOfPoint(x, y) {
        let a = Math.atan2(y - _centreY, x - _centreX) * 180 / Math.PI + 90
        if (a < 0)
            a += 360
        return a
    }

    // Whether a click at the point lies on the clickable ring, which is at
    // least 20 pixels wide whatever the track's width.
    function isOnRing(x, y) {
        const outer = Math.min(width, height) / 2
        const inner = outer - Math.max(trackWidth, 20)
        const dx = x - _centreX
        const dy = y - _centreY
        const d2 = dx * dx + dy * dy
        return d2 > inner * inner && d2 <= outer * outer
    }

    // Applies a user angle. Angles in the gap of a partial arc are ignored.
    // While it is applied, value follows the angle; afterwards a binding of
    // the caller's is restored (a gauge keeps showing its live value) and a
    // plain value keeps what was written.
    function applyAngle(a) {
        if (a < startAngle || a > endAngle)
            return
        _updating = true
        _angleProxy = a
        if (snap) {
            const m = _map(startAngle, endAngle, minValue, maxValue, a)
            _snappedValue = stepSize * Math.round(m / stepSize)
        }
        _updating = false
    }

    Binding {
        target: control
        property: "value"
        when: control._updating
        value: control.snap ? control._snappedValue
                            : control._map(control.startAngle, control.endAngle,
                                           control.minValue, control.maxValue, control._angleProxy)
        restoreMode: Binding.RestoreBinding
    }

    TvShape {
        id: track
        objectName: "track"
        anchors.fill: parent
        visible: !control.hideTrack
        layer.enabled: true
        layer.samples: 4

        ShapePath {
            strokeColor: control.trackColor
            fillColor: "transparent"
            strokeWidth: control.trackWidth
            capStyle: control.capStyle

            PathAngleArc {
                centerX: control._centreX
                centerY: control._centreY
                radiusX: control._baseRadius
                radiusY: control._baseRadius
                startAngle: control.startAngle - 90
                sweepAngle: control.endAngle - control.startAngle
            }
        }
    }

    TvShape {
        id: progress
        objectName: "progress"
        anchors.fill: parent
        visible: !control.hideProgress
        layer.enabled: true
        layer.samples: 4

        ShapePath {
            strokeColor: control.progressColor
            fillColor: "transparent"
            strokeWidth: control.progressWidth
            capStyle: control.capStyle

            PathAngleArc {
                objectName: "progressArc"
                centerX: control._centreX
                centerY: control._centreY
                radiusX: control._baseRadius
                radiusY: control._baseRadius
                startAngle: control.startAngle - 90
                sweepAngle: control.angle - control.startAngle
            }
        }
    }

    MouseArea {
        id: ringArea
        objectName: "ringArea"
        anchors.fill: parent
        enabled: control.interactive
        onClicked: mouse => {
            if (control.isOnRing(mouse.x, mouse.y))
                control.applyAngle(control.angleOfPoint(mouse.x, mouse.y))
        }
    }

    Item {
        id: handleItem
        objectName: "handle"
        width: control.handleWidth
        height: control.handleHeight
        anchors.centerIn: parent
        antialiasing: true
        z: 2
        visible: control.interactive

        // Up onto the arc's centre line at twelve o'clock, then round the
        // control's centre (the handle's own centre) to the value's angle.
        transform: [
            Translate {
                y: -Math.min(control.width, control.height) / 2 + control._widestStroke / 2
                   + control.handleVerticalOffset
            },
            Rotation {
                angle: control.angle
                origin.x: handleItem.width / 2
                origin.y: handleItem.height / 2
            }
        ]

        MouseArea {
            id: handleArea
            objectName: "handleArea"
            anchors.fill: parent
            enabled: control.interactive
            cursorShape: control.cursorShape

            function applyPointer(mouse) {
                const p = mapToItem(control, mouse.x, mouse.y)
                control.applyAngle(control.angleOfPoint(p.x, p.y))
            }

            onPositionChanged: mouse => {
                if (pressed)
                    applyPointer(mouse)
            }
            onClicked: mouse => applyPointer(mouse)
        }

        Loader {
            anchors.fill: parent
            sourceComponent: control.handle ? control.handle : defaultHandle
        }

        Component {
            id: defaultHandle
            Rectangle {
                objectName: "defaultHandle"
                width: control.handleWidth
                height: control.handleHeight
                color: control.handleColor
                radius: control.handleRadius
                antialiasing: true
            }
        }
    }
}
