import QtQuick

// Scrolling dialog of the size of an applet page with a border around it.
TvDialogFlickable {
    topMargin: safeTop
    bottomMargin: safeBottom
    leftMargin: safeLeft
    rightMargin: safeRight

    x: smallScreen ? 0 : 48
    y: smallScreen ? 48 : 96
    width: Math.max(320, _parentWidth - (smallScreen ? 0 : 96) - 0.5 * (safeLeft + safeRight))
    height: _parentHeight - ((smallScreen ? 48 : 192) - 0.5 * (safeTop + safeBottom))
    standardButtons: okButton
}
