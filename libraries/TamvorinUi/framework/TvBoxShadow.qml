import QtQuick

// One box shadow of TvElevationEffect: the Material style's shadow (offset,
// blur and spread around the source's rounded rectangle) drawn with the
// style's own glow shader, straight into the window. The style's BoxShadow
// draws the same pixels through its RectangularGlow, whose hidden cache of
// the glow (a live ShaderEffectSource) asked for one more window frame after
// every change of the shadow's size, a frame that showed nothing new.
Item {
    id: shadow

    property int offsetX: 0
    property int offsetY: 0
    property int blurRadius: 0
    property int spreadRadius: 0
    property color color: "white"
    // The item whose shadow this is: its size and radius shape the shadow.
    property Item source
    property bool fullWidth: false
    property bool fullHeight: false

    readonly property real glowRadius: blurRadius / 2
    readonly property real spread: 0.05
    readonly property real cornerRadius: blurRadius + (source && source.radius || 0)

    x: (parent.width - width) / 2 + offsetX
    y: (parent.height - height) / 2 + offsetY
    implicitWidth: source ? source.width : parent.width
    implicitHeight: source ? source.height : parent.height
    width: implicitWidth + 2 * spreadRadius + (fullWidth ? 2 * cornerRadius : 0)
    height: implicitHeight + 2 * spreadRadius + (fullHeight ? 2 * cornerRadius : 0)

    ShaderEffect {
        objectName: "glow"
        x: (parent.width - width) / 2.0
        y: (parent.height - height) / 2.0
        width: parent.width + shadow.glowRadius * 2 + cornerRadius * 2
        height: parent.height + shadow.glowRadius * 2 + cornerRadius * 2

        // The shader's inputs, as the style's glow computes them.
        property color color: shadow.color
        property real inverseSpread: 1.0 - shadow.spread
        property real relativeSizeX: ((inverseSpread * inverseSpread) * shadow.glowRadius + cornerRadius * 2.0) / width
        property real relativeSizeY: relativeSizeX * (width / height)
        property real spread: shadow.spread / 2.0
        property real cornerRadius: Math.max(0, Math.min(shadow.cornerRadius,
                                                         Math.min(shadow.width, shadow.height) / 2 + shadow.glowRadius))
        fragmentShader: "qrc:/qt-project.org/imports/QtQuick/Controls/Material/shaders/RectangularGlow.frag"
    }
}
