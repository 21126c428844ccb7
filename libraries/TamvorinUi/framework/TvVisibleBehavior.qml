import QtQuick

// Fade for the visible property (TvVisibleBehavior on visible): items fade in
// when they appear and fade out before they disappear. The item keeps its
// former opacity for the next time it is shown.
TvFadeBehavior {
    id: behavior

    fadeProperty: "opacity"
    fadeDuration: 200

    exitAnimation.duration: behavior.targetValue ? 0 : behavior.fadeDuration
    enterAnimation.duration: behavior.targetValue ? behavior.fadeDuration : 0
}
