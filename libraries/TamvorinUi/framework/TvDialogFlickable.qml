import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.Material
import TamvorinUi

// Dialog whose content scrolls when it is taller than the room between the
// margins. The content item (declared inside) sets the content size by its
// implicit size; it is given the width of the dialog's content area.
TvDialog {
    id: control

    default property Item dialogContent
    readonly property int scrollBarWidth: flickable.scrollBar.width
    // Policy of the scroll bar once the dialog is complete; later changes go
    // through setScrollBarPolicy().
    property int scrollBarPolicy: ScrollBar.AsNeeded
    readonly property alias flickable: flickable

    function setScrollBarPolicy(policy) {
        flickable.scrollBar.policy = policy
    }

    parent: T.Overlay.overlay
    x: Math.round(0.5 * (_parentWidth - implicitWidth))
    y: Math.round(0.5 * (_parentHeight - implicitHeight))
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose
    standardButtons: okButton

    onDialogContentChanged: {
        if (dialogContent)
            dialogContent.parent = inner
    }

    contentItem: TvFlickable {
        id: flickable
        objectName: "dialogFlickable"

        // Takes the content's height only once a layout pass has settled.
        property real _settledContentHeight: 0
        Binding {
            target: flickable
            property: "_settledContentHeight"
            value: inner.implicitHeight
            delayed: true
        }

        width: control.availableWidth
        pageHeight: control.availableHeight
        implicitWidth: inner.implicitWidth
        implicitHeight: _settledContentHeight
        contentWidth: width
        contentHeight: inner.height

        Item {
            id: inner
            objectName: "dialogContentHolder"
            width: flickable.width
                   - (GlobalVars.isDesktopMode && flickable.scrollBar.visible ? flickable.scrollBar.width : 0)
                   - GlobalVars.appSmallSpacing
            height: implicitHeight
            implicitWidth: control.dialogContent ? control.dialogContent.implicitWidth : 0
            implicitHeight: control.dialogContent ? control.dialogContent.implicitHeight : 0
        }
    }

    Component.onCompleted: flickable.scrollBar.policy = scrollBarPolicy
}
