import QtQuick
import QtQuick.Shapes
import TamvorinUi

// Rounded frame, optionally filled, whose top edge can be interrupted between
// gapStart and gapEnd (x in the frame's coordinates) so that a title sits in
// the line. Drawn as one path, so that it shows the same on every back end and
// over any background (no mask layer needed). A TvShape, which may leave the
// window and come back on the software renderer (see TvShape.h).
TvShape {
    id: frame

    property real radius: 0
    property real borderWidth: 1
    property color borderColor: "black"
    property color color: "transparent"
    property real gapStart: 0
    property real gapEnd: 0
    readonly property bool hasGap: gapEnd > gapStart

    // The stroke is centred on the path: inset it by half the border width so
    // that the frame stays inside the item.
    readonly property real _inset: borderWidth / 2
    readonly property real _left: _inset
    readonly property real _top: _inset
    readonly property real _right: width - _inset
    readonly property real _bottom: height - _inset
    readonly property real _r: Math.max(0, Math.min(radius, (width - borderWidth) / 2, (height - borderWidth) / 2))
    readonly property real _gapStart: Math.max(_left + _r, Math.min(gapStart, _right - _r))
    readonly property real _gapEnd: Math.max(_gapStart, Math.min(gapEnd, _right - _r))

    // Fill (without stroke), then the outline starting at the right end of the gap.
    ShapePath {
        strokeColor: "transparent"
        strokeWidth: 0
        fillColor: frame.color
        startX: frame._left + frame._r
        startY: frame._top
        PathLine { x: frame._right - frame._r; y: frame._top }
        PathArc { x: frame._right; y: frame._top + frame._r; radiusX: frame._r; radiusY: frame._r }
        PathLine { x: frame._right; y: frame._bottom - frame._r }
        PathArc { x: frame._right - frame._r; y: frame._bottom; radiusX: frame._r; radiusY: frame._r }
        PathLine { x: frame._left + frame._r; y: frame._bottom }
        PathArc { x: frame._left; y: frame._bottom - frame._r; radiusX: frame._r; radiusY: frame._r }
        PathLine { x: frame._left; y: frame._top + frame._r }
        PathArc { x: frame._left + frame._r; y: frame._top; radiusX: frame._r; radiusY: frame._r }
    }

    ShapePath {
        strokeColor: frame.borderWidth > 0 ? frame.borderColor : "transparent"
        strokeWidth: frame.borderWidth
        fillColor: "transparent"
        capStyle: ShapePath.FlatCap
        startX: frame.hasGap ? frame._gapEnd : frame._left + frame._r
        startY: frame._top
        PathLine { x: frame._right - frame._r; y: frame._top }
        PathArc { x: frame._right; y: frame._top + frame._r; radiusX: frame._r; radiusY: frame._r }
        PathLine { x: frame._right; y: frame._bottom - frame._r }
        PathArc { x: frame._right - frame._r; y: frame._bottom; radiusX: frame._r; radiusY: frame._r }
        PathLine { x: frame._left + frame._r; y: frame._bottom }
        PathArc { x: frame._left; y: frame._bottom - frame._r; radiusX: frame._r; radiusY: frame._r }
        PathLine { x: frame._left; y: frame._top + frame._r }
        PathArc { x: frame._left + frame._r; y: frame._top; radiusX: frame._r; radiusY: frame._r }
        PathLine { x: frame.hasGap ? frame._gapStart : frame._left + frame._r; y: frame._top }
    }
}
