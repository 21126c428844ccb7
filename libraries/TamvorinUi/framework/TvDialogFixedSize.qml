import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.Material

// Dialog with fixed content, centred on the window. Without an explicit width
// it is as wide as the window and is then kept inside the base margins.
TvDialog {
    id: control

    parent: T.Overlay.overlay
    x: Math.round(0.5 * (_parentWidth - width))
    y: Math.round(0.5 * (_parentHeight - height))
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose
    standardButtons: okButton
}
