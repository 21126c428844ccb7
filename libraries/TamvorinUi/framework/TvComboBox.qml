import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.impl
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import TamvorinUi

// Drop-down list. The current entry is drawn in the accent colour in the open
// list; an editable combo box is an underlined text field in which the user
// may type a value that is not in the list, and starts with nothing chosen.
ComboBox {
    id: control

    // The text field stays read-only also while editable.
    property bool readOnly: false
    property string placeHolderText: qsTranslate("TamvorinUi::Framework", "Select item or enter text")

    font: TvStyle.textTheme.body2

    // Typed values are not in the list: nothing is chosen, and the keyboard
    // offers no predictions for what may be a serial number or a name.
    function _becameEditable() {
        currentIndex = -1
        inputMethodHints = Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
    }

    onEditableChanged: {
        if (editable)
            _becameEditable()
    }

    Component.onCompleted: {
        // The list is made only once the box is complete: a box destroyed
        // while being made whose list was already asked for leaves the QML
        // engine counting an unfinished creation.
        popupConnections.target = control.popup
        if (editable)
            _becameEditable()
        // Copied once; an empty text leaves the field's own placeholder.
        if (placeHolderText.length > 0)
            contentItem.placeholderText = placeHolderText
    }

    // The on-screen keyboard would cover the list of an editable combo box.
    Connections {
        id: popupConnections
        target: null
        function onAboutToShow() {
            if (control.editable && typeof ApplicationController !== "undefined" && ApplicationController)
                ApplicationController.changeKeyboardVisibility(false)
        }
    }

    delegate: MenuItem {
        id: entry
        objectName: "comboEntry"
        width: ListView.view ? ListView.view.width : 0
        text: control.textRole
              ? (Array.isArray(control.model) ? modelData[control.textRole] : model[control.textRole])
              : modelData
        Material.foreground: control.currentIndex === index ? control.Material.accent : control.Material.foreground
        highlighted: control.highlightedIndex === index
        hoverEnabled: control.hoverEnabled
        font: control.font

        contentItem: IconLabel {
            objectName: "comboEntryLabel"
            readonly property real arrowPadding: entry.subMenu && entry.arrow ? entry.arrow.width + entry.spacing : 0
            readonly property real indicatorPadding: entry.indicator && entry.indicator.visible
                                                     ? entry.indicator.width + entry.spacing : 0
            leftPadding: entry.mirrored ? indicatorPadding + arrowPadding : 0
            rightPadding: entry.mirrored ? 0 : indicatorPadding + arrowPadding
            spacing: entry.spacing
            mirrored: entry.mirrored
            display: entry.display
            alignment: Qt.AlignLeft | Qt.AlignVCenter
            icon: entry.icon
            text: entry.text
            font: entry.font
            color: entry.Material.foreground
        }
    }

    contentItem: T.TextField {
        objectName: "comboField"
        padding: 6
        leftPadding: control.editable ? 2 : control.mirrored ? 0 : 12
        rightPadding: control.editable ? 2 : control.mirrored ? 12 : 0

        text: control.editable ? control.editText : control.displayText
        enabled: control.editable
        autoScroll: control.editable
        readOnly: control.down || control.readOnly
        inputMethodHints: control.inputMethodHints
        validator: control.validator
        selectByMouse: control.selectTextByMouse
        font: control.font
        color: control.enabled ? control.Material.foreground : control.Material.hintTextColor
        selectionColor: control.Material.accentColor
        selectedTextColor: control.Material.primaryHighlightedTextColor
        placeholderTextColor: control.Material.hintTextColor
        verticalAlignment: Text.AlignVCenter
        cursorDelegate: TvCursorDelegate { }

        PlaceholderText {
            objectName: "comboPlaceholder"
            x: parent.leftPadding
            y: parent.topPadding
            width: parent.width - (parent.leftPadding + parent.rightPadding)
            height: parent.height - (parent.topPadding + parent.bottomPadding)
            text: parent.placeholderText
            font: parent.font
            color: parent.placeholderTextColor
            opacity: 0.75
            verticalAlignment: parent.verticalAlignment
            elide: Text.ElideRight
            renderType: parent.renderType
            visible: !parent.length && !parent.preeditText
                     && (!parent.activeFocus || parent.horizontalAlignment !== Qt.AlignHCenter)
        }
    }

    background: Rectangle {
        id: backgroundRect
        implicitWidth: 120
        implicitHeight: control.Material.buttonHeight
        radius: control.flat ? 0 : 2
        color: !control.editable ? control.Material.dialogColor : "transparent"

        TvElevationEffect {
            z: -1
            anchors.fill: parent
            source: parent
            visible: control.enabled && !control.editable && control.Material.background.a > 0
            elevation: visible ? control.Material.elevation : 0
        }

        Rectangle {
            objectName: "comboUnderline"
            visible: control.editable
            y: backgroundRect.y + control.baselineOffset
            width: parent.width
            height: control.activeFocus ? 2 : 1
            color: control.editable && control.activeFocus ? control.Material.accentColor
                                                           : control.Material.hintTextColor
        }

        Rectangle {
            objectName: "comboAccentLine"
            y: 0
            height: 2
            x: control.activeFocus ? 0 : parent.width / 2
            width: control.activeFocus ? parent.width : 0
            color: control.Material.accentColor

            Behavior on width {
                enabled: !control.activeFocus
                NumberAnimation { duration: 300; easing.type: Easing.OutCubic }
            }
            Behavior on x {
                enabled: !control.activeFocus
                NumberAnimation { duration: 300; easing.type: Easing.OutCubic }
            }
        }

        Ripple {
            clip: control.flat
            clipRadius: control.flat ? 0 : 2
            x: control.editable && control.indicator ? control.indicator.x : 0
            width: control.editable && control.indicator ? control.indicator.width : parent.width
            height: parent.height
            pressed: control.pressed
            anchor: control.editable && control.indicator ? control.indicator : control
            active: control.enabled && (control.pressed || control.visualFocus || control.hovered)
            color: control.Material.rippleColor
        }
    }

    // Where the keyboard focus is.
    TvFocusFrame { }
}
