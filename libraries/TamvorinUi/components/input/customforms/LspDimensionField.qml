import QtQuick
import TamvorinUi

// A dimension of the limit-switch test in mm: sends its text on every change,
// "0" while it is empty. No range or number check is made.
TvTextField {
    id: control

    signal dimensionSent(string value)

    inputMethodHints: Qt.ImhFormattedNumbersOnly
    onTextChanged: dimensionSent(text.length > 0 ? text : "0")
    Keys.onReturnPressed: nextItemInFocusChain().forceActiveFocus()
    Keys.onEnterPressed: nextItemInFocusChain().forceActiveFocus()
}
