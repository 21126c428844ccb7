import QtQuick
import QtQuick.Controls.Material
import TamvorinUi

// A surface floating above the page: a pane in the theme's background colour
// with rounded corners and the shadow of its elevation. It has no size of its
// own; its user gives it one (anchors, layout or width and height).
Item {
    id: item

    default property alias content: pane.contentData
    property alias elevation: effect.elevation
    property alias fullWidth: effect.fullWidth
    property alias fullHeight: effect.fullHeight
    property alias background: pane.background
    property alias backgroundRadius: pane.radius

    TvElevationEffect {
        id: effect
        anchors.fill: pane
        source: pane
        elevation: GlobalVars.elevation6
    }

    Pane {
        id: pane

        property int radius: 0

        anchors.fill: parent
        padding: 0

        // Drawn straight into the window: a layer gives the same pixels (a
        // rounded rectangle is antialiased either way) but keeps an image of
        // the surface's size for the whole run.
        background: Rectangle {
            color: TvStyle.backgroundColor
            radius: effect.elevation > 0 ? pane.radius : 0
        }
    }
}
