import QtQuick
import QtQuick.Controls.Material
import TamvorinUi

// Base of the dialog family: margins from the parent's size, the library's
// button row and the application's modal flag. The members place themselves
// on the window's overlay.
Dialog {
    id: control

    readonly property int okButton: Dialog.Ok
    readonly property int okCancelButtons: Dialog.Ok | Dialog.Cancel
    readonly property int yesNoButtons: Dialog.Yes | Dialog.No

    readonly property real _parentWidth: parent ? parent.width : 0
    readonly property real _parentHeight: parent ? parent.height : 0

    // The application window (TvApplication) provides the safe-area insets
    // and the modal flag; outside it they are 0 and absent.
    readonly property var _application: ApplicationWindow.window
    readonly property int safeTop: _insetOf("safeTop")
    readonly property int safeBottom: _insetOf("safeBottom")
    readonly property int safeLeft: _insetOf("safeLeft")
    readonly property int safeRight: _insetOf("safeRight")

    // Below the phone width in either direction.
    readonly property bool smallScreen: _parentWidth < GlobalVars.maxPhoneWidth
                                        || _parentHeight < GlobalVars.maxPhoneWidth
    property int baseMargin: GlobalVars.isPhoneMode ? GlobalVars.space48
                           : _parentWidth > _parentHeight ? 0.25 * _parentWidth + GlobalVars.space24
                           : 0.125 * _parentWidth + GlobalVars.space24

    function _insetOf(name) {
        const value = _application ? _application[name] : undefined
        return value === undefined ? 0 : value
    }

    function _setModalDialogVisible(value) {
        if (_application && _application.isModalDialogVisible !== undefined)
            _application.isModalDialogVisible = value
    }

    standardButtons: okButton
    implicitWidth: _parentWidth
    topMargin: safeTop + (smallScreen ? 48 : 96)
    bottomMargin: safeBottom + (smallScreen ? 0 : 96)
    leftMargin: safeLeft + (smallScreen ? 0 : baseMargin)
    rightMargin: safeRight + leftMargin

    font: TvStyle.textTheme.body2
    Material.elevation: GlobalVars.elevation8

    header: TvLabel {
        objectName: "dialogTitle"
        text: control.title
        visible: control.title.length > 0
        elide: Label.ElideRight
        padding: GlobalVars.space24
        bottomPadding: GlobalVars.space8
        font: TvStyle.textTheme.headline6
    }

    footer: TvDialogButtonBox {
        standardButtons: control.standardButtons
    }

    background: Rectangle {
        radius: TvStyle.card.radius
        color: TvStyle.dialogColor

        TvElevationEffect {
            z: -1
            anchors.fill: parent
            source: parent
            elevation: GlobalVars.elevation8
        }
    }

    // Any dialog that closes clears the flag, even while another stays open.
    onVisibleChanged: {
        if (visible && modal)
            _setModalDialogVisible(true)
        else if (!visible)
            _setModalDialogVisible(false)
    }
}
