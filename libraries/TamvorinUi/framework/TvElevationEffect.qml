import QtQuick
import "ElevationShadows.js" as ElevationShadows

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
    // with the alphas of _alphas (one table for all effects, see the script).
    readonly property var _shadows: ElevationShadows.levels
    readonly property var _alphas: ElevationShadows.alphas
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
            TvBoxShadow {
                objectName: "shadow0"
                offsetY: effect._shadow[0].offset
                blurRadius: effect._shadow[0].blur
                spreadRadius: effect._shadow[0].spread
                color: Qt.rgba(0, 0, 0, effect._alphas[0])
                fullWidth: effect.fullWidth
                fullHeight: effect.fullHeight
                source: effect._sourceItem
            }
            TvBoxShadow {
                objectName: "shadow1"
                offsetY: effect._shadow[1].offset
                blurRadius: effect._shadow[1].blur
                spreadRadius: effect._shadow[1].spread
                color: Qt.rgba(0, 0, 0, effect._alphas[1])
                fullWidth: effect.fullWidth
                fullHeight: effect.fullHeight
                source: effect._sourceItem
            }
            TvBoxShadow {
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
