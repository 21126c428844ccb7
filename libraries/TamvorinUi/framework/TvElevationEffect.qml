import QtQuick
import QtQuick.Controls.Material.impl

// Material-design shadow of one elevation level: three box shadows whose
// offset, blur and spread come from a table of 25 levels. Levels outside
// 0..24 draw the nearest level; level 0 draws no shadow.
Item {
    id: effect

    // The item whose shadow is drawn; its size and radius shape the shadow.
    property var source
    property int elevation: 0
    // The source spans its parent: the shadow runs the full width or height
    // instead of rounding around the source's corners.
    property bool fullWidth: false
    property bool fullHeight: false

    // For each level, three shadows of {offset, blur, spread}, drawn in black
    // with the alphas of _alphas.
    readonly property var _shadows: [
        [{ offset: 0, blur: 0, spread: 0 }, { offset: 0, blur: 0, spread: 0 }, { offset: 0, blur: 0, spread: 0 }],
        [{ offset: 1, blur: 3, spread: 0 }, { offset: 1, blur: 1, spread: 0 }, { offset: 2, blur: 1, spread: -1 }],
        [{ offset: 1, blur: 5, spread: 0 }, { offset: 2, blur: 2, spread: 0 }, { offset: 3, blur: 1, spread: -2 }],
        [{ offset: 1, blur: 8, spread: 0 }, { offset: 3, blur: 4, spread: 0 }, { offset: 3, blur: 3, spread: -2 }],
        [{ offset: 2, blur: 4, spread: -1 }, { offset: 4, blur: 5, spread: 0 }, { offset: 1, blur: 10, spread: 0 }],
        [{ offset: 3, blur: 5, spread: -1 }, { offset: 5, blur: 8, spread: 0 }, { offset: 1, blur: 14, spread: 0 }],
        [{ offset: 3, blur: 5, spread: -1 }, { offset: 6, blur: 10, spread: 0 }, { offset: 1, blur: 18, spread: 0 }],
        [{ offset: 4, blur: 5, spread: -2 }, { offset: 7, blur: 10, spread: 1 }, { offset: 2, blur: 16, spread: 1 }],
        [{ offset: 5, blur: 5, spread: -3 }, { offset: 8, blur: 10, spread: 1 }, { offset: 3, blur: 14, spread: 2 }],
        [{ offset: 5, blur: 6, spread: -3 }, { offset: 9, blur: 12, spread: 1 }, { offset: 3, blur: 16, spread: 2 }],
        [{ offset: 6, blur: 6, spread: -3 }, { offset: 10, blur: 14, spread: 1 }, { offset: 4, blur: 18, spread: 3 }],
        [{ offset: 6, blur: 7, spread: -4 }, { offset: 11, blur: 15, spread: 1 }, { offset: 4, blur: 20, spread: 3 }],
        [{ offset: 7, blur: 8, spread: -4 }, { offset: 12, blur: 17, spread: 2 }, { offset: 5, blur: 22, spread: 4 }],
        [{ offset: 7, blur: 8, spread: -4 }, { offset: 13, blur: 19, spread: 2 }, { offset: 5, blur: 24, spread: 4 }],
        [{ offset: 7, blur: 9, spread: -4 }, { offset: 14, blur: 21, spread: 2 }, { offset: 5, blur: 26, spread: 4 }],
        [{ offset: 8, blur: 9, spread: -5 }, { offset: 15, blur: 22, spread: 2 }, { offset: 6, blur: 28, spread: 5 }],
        [{ offset: 8, blur: 10, spread: -5 }, { offset: 16, blur: 24, spread: 2 }, { offset: 6, blur: 30, spread: 5 }],
        [{ offset: 8, blur: 11, spread: -5 }, { offset: 17, blur: 26, spread: 2 }, { offset: 6, blur: 32, spread: 5 }],
        [{ offset: 9, blur: 11, spread: -5 }, { offset: 18, blur: 28, spread: 2 }, { offset: 7, blur: 34, spread: 6 }],
        [{ offset: 9, blur: 12, spread: -6 }, { offset: 19, blur: 29, spread: 2 }, { offset: 7, blur: 36, spread: 6 }],
        [{ offset: 10, blur: 13, spread: -6 }, { offset: 20, blur: 31, spread: 3 }, { offset: 8, blur: 38, spread: 7 }],
        [{ offset: 10, blur: 13, spread: -6 }, { offset: 21, blur: 33, spread: 3 }, { offset: 8, blur: 40, spread: 7 }],
        [{ offset: 10, blur: 14, spread: -6 }, { offset: 22, blur: 35, spread: 3 }, { offset: 8, blur: 42, spread: 7 }],
        [{ offset: 11, blur: 14, spread: -7 }, { offset: 23, blur: 36, spread: 3 }, { offset: 9, blur: 44, spread: 8 }],
        [{ offset: 11, blur: 15, spread: -7 }, { offset: 24, blur: 38, spread: 3 }, { offset: 9, blur: 46, spread: 8 }]
    ]
    readonly property var _alphas: [0.2, 0.14, 0.12]
    readonly property int _level: Math.max(0, Math.min(24, elevation))
    readonly property var _shadow: _shadows[_level]
    // Without a source (or once it is gone) the shadows take the effect's size.
    readonly property Item _sourceItem: source ? source : effect

    // Most surfaces of a window are not shown at first (pages behind the
    // current one, closed dialogs and menus): their three shadows (shader
    // items each) are made when the surface is first shown, and kept.
    property bool _shown: false
    onVisibleChanged: if (visible) _shown = true
    Component.onCompleted: if (visible) _shown = true

    // Reaches 100 pixels beyond the effect, so that the blur is not clipped.
    // No layer: the three shadows are black and drawn one over the other, so
    // blending them straight into the window gives the same pixels as
    // blending them into a layer first, without an image of the surface's
    // size (and 200 pixels more) kept for the whole run.
    Loader {
        id: shadowArea
        x: -100
        y: -100
        width: effect.width + 200
        height: effect.height + 200
        visible: effect._level > 0
        active: effect._shown
        sourceComponent: shadows
    }

    Component {
        id: shadows

        Item {
            // The first shadow of the table lies lowest.
            BoxShadow {
                objectName: "shadow0"
                offsetY: effect._shadow[0].offset
                blurRadius: effect._shadow[0].blur
                spreadRadius: effect._shadow[0].spread
                color: Qt.rgba(0, 0, 0, effect._alphas[0])
                fullWidth: effect.fullWidth
                fullHeight: effect.fullHeight
                source: effect._sourceItem
            }
            BoxShadow {
                objectName: "shadow1"
                offsetY: effect._shadow[1].offset
                blurRadius: effect._shadow[1].blur
                spreadRadius: effect._shadow[1].spread
                color: Qt.rgba(0, 0, 0, effect._alphas[1])
                fullWidth: effect.fullWidth
                fullHeight: effect.fullHeight
                source: effect._sourceItem
            }
            BoxShadow {
                objectName: "shadow2"
                offsetY: effect._shadow[2].offset
                blurRadius: effect._shadow[2].blur
                spreadRadius: effect._shadow[2].spread
                color: Qt.rgba(0, 0, 0, effect._alphas[2])
                fullWidth: effect.fullWidth
                fullHeight: effect.fullHeight
                source: effect._sourceItem
            }
        }
    }
}
