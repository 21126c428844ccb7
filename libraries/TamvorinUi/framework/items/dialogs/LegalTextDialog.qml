import QtQuick
import QtQuick.Controls.Material
import TamvorinUi

// A legal text that must be read to its end and acknowledged: only OK closes
// it (no Escape, no click outside). It fills the window less a band of 48
// pixels at the top on a small screen, and keeps 48 pixels at the sides and
// 96 at top and bottom elsewhere.
TvDialogFlickableText {
    id: dialog

    // The text shown (the caller sets the disclaimer or the privacy policy).
    property string dialogText

    // No parent, or narrower or lower than a phone.
    readonly property bool legalSmallScreen: !parent || _parentWidth < GlobalVars.maxPhoneWidth
                                             || _parentHeight < GlobalVars.maxPhoneHeight

    // The text is laid out when the window draws its next frame (before that
    // frame's polish, so the frame shows it): the dialog takes its width in
    // steps while it is made (and a window not shown yet takes its size only
    // when it is shown); each width on the way would lay the whole text out
    // again.
    property bool _textShown: false

    text: _textShown ? dialogText : ""
    // The legal texts are the program's own HTML.
    richText: true
    standardButtons: okButton
    closePolicy: Popup.NoAutoClose

    topMargin: 0
    bottomMargin: 0
    leftMargin: 0
    rightMargin: 0
    x: legalSmallScreen ? 0 : GlobalVars.space48
    y: legalSmallScreen ? GlobalVars.space48 : GlobalVars.space96
    width: parent ? _parentWidth - (legalSmallScreen ? 0 : GlobalVars.space96) : 0
    height: parent ? _parentHeight - (legalSmallScreen ? GlobalVars.space48 : 2 * GlobalVars.space96) : 0

    readonly property Connections _nextFrame: Connections {
        target: dialog.contentItem ? dialog.contentItem.Window.window : null
        enabled: !dialog._textShown
        function onAfterAnimating() { dialog._textShown = true }
    }
}
