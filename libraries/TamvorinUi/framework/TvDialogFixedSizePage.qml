import QtQuick

// Fixed-content dialog of the size of an applet page with a border around it.
TvDialogFixedSize {
    topMargin: safeTop
    bottomMargin: safeBottom
    leftMargin: safeLeft
    rightMargin: safeRight

    x: smallScreen ? 0 : 48
    y: smallScreen ? 48 : 96
    width: Math.max(320, _parentWidth - (smallScreen ? 0 : 96) - 0.5 * (safeLeft + safeRight))
    height: smallScreen ? _parentHeight - 48
                        : _parentHeight - (192 - 0.5 * (safeTop + safeBottom))
    standardButtons: okButton
}
