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

    text: dialogText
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
}
