import QtQuick
import QtQuick.Templates as T
import TamvorinUi

// Scroll bar that is always shown and draggable on the desktop; on mobile
// systems neither (they scroll by flicking). Shown while the content does not
// fit (or always with ScrollBar.AlwaysOn), without the delayed fade-out of the
// Material bar, which kept a bar visible for seconds after a dialog's content
// had settled.
T.ScrollBar {
    id: control

    readonly property bool shown: policy === T.ScrollBar.AlwaysOn || (active && size < 1.0)

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    orientation: Qt.Vertical
    active: GlobalVars.isDesktopMode
    interactive: GlobalVars.isDesktopMode
    padding: interactive ? 1 : 2
    visible: policy !== T.ScrollBar.AlwaysOff
    minimumSize: orientation === Qt.Horizontal ? height / width : width / height

    // The flickable that owns the bar switches it off when a move ends; on the
    // desktop it stays shown.
    onActiveChanged: {
        if (!active && GlobalVars.isDesktopMode)
            active = true
    }

    contentItem: Rectangle {
        implicitWidth: control.interactive ? 10 : 4
        implicitHeight: control.interactive ? 10 : 4
        radius: control.interactive ? 2 : 1
        color: control.pressed ? GlobalVars.setColorAlpha(TvStyle.primaryTextColor(), 0.6)
             : control.interactive && control.hovered ? GlobalVars.setColorAlpha(TvStyle.primaryTextColor(), 0.45)
             : GlobalVars.setColorAlpha(TvStyle.primaryTextColor(), 0.3)
        opacity: control.shown ? 1.0 : 0.0
        Behavior on opacity { NumberAnimation { duration: 150 } }
    }

    background: Rectangle {
        implicitWidth: control.interactive ? 12 : 4
        implicitHeight: control.interactive ? 12 : 4
        color: TvStyle.rippleColor(TvStyle.RippleBackground.Background)
        opacity: control.contentItem.opacity
        visible: control.interactive
    }
}
