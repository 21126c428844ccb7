import QtQuick
import QtQuick.Controls.impl
import TamvorinUi

// One text field of the master-data forms: a leading icon, the titled field
// with its length check, and a status icon at the right end that shows an
// edit ("success") until the field gets the focus again. The report has room
// for maximumLengthCount characters: a longer text shows "Input text is too
// long" (also a text that was loaded, not typed) and `tooLong` is set, so the
// form can keep the stored text instead.
Item {
    id: row

    property alias textField: textField
    property alias statusIcon: statusIcon
    property alias text: textField.text
    property alias title: textField.title
    property alias maximumLengthCount: textField.maximumLengthCount
    property alias inputMethodHints: textField.inputMethodHints
    property alias readOnly: textField.readOnly
    property string iconName: ""
    readonly property bool tooLong: textField.length > textField.maximumLengthCount
                                    && textField.maximumLengthCount >= 0
    // The length of the text at its last change.
    property int lastLength: 0

    // A change of exactly one character shows success (address fields: paste
    // shows none); otherwise any change in length does.
    property bool successOnSingleCharacterOnly: false

    // After the form's own reaction: the text changed, the field got or lost the focus.
    signal textUpdated()
    signal focusGained()
    signal focusLost()

    implicitHeight: textField.implicitHeight
    height: implicitHeight

    IconImage {
        id: leadingIcon
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: TvStyle.textField.iconWidth
        height: TvStyle.textField.iconSize
        sourceSize.width: TvStyle.textField.iconSize
        sourceSize.height: TvStyle.textField.iconSize
        fillMode: Image.PreserveAspectFit
        visible: row.iconName.length > 0
        source: row.iconName.length > 0 ? TvIcons.source(row.iconName) : ""
        color: textField.activeFocus ? TvStyle.accentColor : TvStyle.secondaryTextColor()
    }

    TvTextField {
        id: textField
        objectName: row.objectName.length > 0 ? row.objectName + "Text" : ""
        x: leadingIcon.width + GlobalVars.appMediumSpacing
        width: row.width - x - statusIcon.width - GlobalVars.appMediumSpacing
        inputMethodHints: Qt.ImhNoAutoUppercase
        checkTextLength: true
        maximumLengthCount: 25
        // Also a text loaded from the stored values is judged.
        ownErrorCheck: true
        inputError: row.tooLong

        onTextChanged: {
            if (!errorState) {
                const change = Math.abs(length - row.lastLength)
                statusIcon.state = (row.successOnSingleCharacterOnly ? change === 1 : change >= 1) ? "success" : "none"
            }
            row.lastLength = length
            row.textUpdated()
        }
        onActiveFocusChanged: {
            if (activeFocus) {
                if (text === " ")
                    text = ""
                if (!errorState || length === 0)
                    statusIcon.state = "none"
                row.focusGained()
            } else {
                row.focusLost()
            }
        }
        Keys.onReturnPressed: nextItemInFocusChain().forceActiveFocus()
        Keys.onEnterPressed: nextItemInFocusChain().forceActiveFocus()
    }

    TvStatusIcon {
        id: statusIcon
        objectName: row.objectName.length > 0 ? row.objectName + "Status" : ""
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: GlobalVars.iconIndicatorSize
        horizontalAlignment: Text.AlignHCenter
        // A read-only field shows no edits.
        opacity: textField.readOnly ? 0 : 1
    }
}
