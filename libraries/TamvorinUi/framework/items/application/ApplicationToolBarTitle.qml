import QtQuick
import TamvorinUi

// Title of the shown applet in the window's tool bar. A title wider than the
// room scrolls to its end and back, pausing 2 s at the start of each pass.
Rectangle {
    id: titleItem

    property alias text: label.text
    readonly property alias label: label
    readonly property alias scrollAnimation: scroll
    readonly property real textWidth: metrics.advanceWidth
    readonly property bool textTooWide: textWidth > width

    color: "transparent"
    clip: true
    layer.enabled: true

    Behavior on width { NumberAnimation { duration: 200; easing.type: Easing.InOutQuad } }

    TextMetrics {
        id: metrics
        font: label.font
        text: label.text
    }

    TvLabel {
        id: label
        objectName: "applicationTitle"
        anchors.verticalCenter: parent.verticalCenter
        width: titleItem.textTooWide ? titleItem.textWidth : titleItem.width
        font: TvStyle.textTheme.headline6
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        elide: lineCount > 1 ? Text.ElideRight : Text.ElideNone
        maximumLineCount: 2

        // A new title fades in; the text itself changes at once.
        onTextChanged: fadeIn.restart()
        NumberAnimation on opacity {
            id: fadeIn
            running: false
            from: 0
            to: 1
            duration: 200
        }
    }

    NumberAnimation {
        id: scroll
        target: label
        property: "x"
        from: 0
        to: Math.min(0, titleItem.width - titleItem.textWidth - GlobalVars.space12)
        duration: titleItem.textTooWide ? Math.max(3000, 8 * titleItem.textWidth) : 0
        easing.type: Easing.InOutQuad
        loops: Animation.Infinite
        alwaysRunToEnd: true
        running: titleItem.visible && titleItem.textTooWide && !pauseTimer.running

        onRunningChanged: {
            if (running)
                return
            if (titleItem.textTooWide && titleItem.visible)
                pauseTimer.start()
            else
                label.x = 0
        }
    }

    // The pause at the start of a pass; the scroll runs again when it ends.
    Timer {
        id: pauseTimer
        objectName: "titlePauseTimer"
        interval: 2000
        onTriggered: label.x = 0
    }

    onTextTooWideChanged: {
        if (!textTooWide) {
            pauseTimer.stop()
            if (!scroll.running)
                label.x = 0
        }
    }
}
