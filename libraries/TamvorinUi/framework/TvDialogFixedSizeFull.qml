import QtQuick
import TamvorinUi

// Fixed-content dialog that takes nearly the whole window (all of it on
// mobile systems).
TvDialogFixedSize {
    topMargin: safeTop
    bottomMargin: safeBottom
    leftMargin: safeLeft
    rightMargin: safeRight

    x: !GlobalVars.isDesktopMode || smallScreen ? 0 : 24
    y: GlobalVars.isDesktopMode ? 24 : 0
    width: !GlobalVars.isDesktopMode ? Math.max(320, _parentWidth)
                                     : Math.max(320, _parentWidth - (smallScreen ? 0 : 48))
    height: !GlobalVars.isDesktopMode ? _parentHeight
                                      : _parentHeight - (smallScreen ? 24 : 48)
}
