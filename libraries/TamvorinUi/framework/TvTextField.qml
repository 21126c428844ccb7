import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.impl
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import TamvorinUi

// Text field with a title above the text, an info text below it, an underline
// with a focus line, trailing content at the right and an optional check of
// the text length. The field turns to its error state after the user's first
// edit while the text is longer than maximumLengthCount or not acceptable to
// the validator; the error text then replaces the info text.
T.TextField {
    id: control

    // Title above the text
    property string title
    property bool titleIsBold: false
    property font titleFont: TvStyle.textTheme.caption
    property color titleColor: !enabled ? TvStyle.disabledTextColor()
                             : errorState ? TvStyle.errorColor
                             : activeFocus && !readOnly ? TvStyle.accentColor
                             : TvStyle.secondaryTextColor()

    // Info and error texts below the underline
    property string infotext
    property string helperText: infotext
    property string errorText: checkTextLength ? inputTooLong : ""
    property bool checkTextLength: false
    property string inputTooLong: qsTranslate("TamvorinUi::Framework", "Input text is too long")
    property font helperFont: TvStyle.textTheme.caption

    // Length above which the field reports an error; negative: no limit.
    property int maximumLengthCount: -1
    // The user has edited the text since the field was created.
    property bool edited: false
    // Callers that judge the input themselves (at once, also a text set from
    // outside) set ownErrorCheck; the field is then in error exactly while
    // inputError is true.
    property bool ownErrorCheck: false
    property bool inputError: false
    readonly property bool errorState: ownErrorCheck ? inputError
                                                     : edited
                                                       && ((maximumLengthCount >= 0 && length > maximumLengthCount)
                                                           || !acceptableInput)
    readonly property string shownHelperText: errorState && errorText.length > 0 ? errorText : helperText

    property bool large: false

    // Underline and focus line
    property real backgroundBorderHeight: readOnly ? 1 : TvStyle.textField.backgroundBorderHeight
    property color backgroundColor: errorState ? TvStyle.errorColor
                                  : readOnly ? GlobalVars.setColorAlpha(TvStyle.primaryColor, 0.4)
                                  : TvStyle.hintTextColor()
    property color backgroundHighlightColor: errorState ? TvStyle.errorColor
                                           : readOnly ? GlobalVars.setColorAlpha(TvStyle.primaryColor, 0.4)
                                           : TvStyle.accentColor

    // Trailing content at the right: by default the alert icon of the error
    // state. Inline content lies on the underline; other content beside it.
    property Component trailingContent: alertIconComponent
    property bool trailingVisible: errorState
    property bool trailingInline: true
    readonly property var trailingItem: trailingLoader.item

    readonly property real _trailingWidth: trailingLoader.active && trailingLoader.item
                                           ? trailingLoader.item.implicitWidth + TvStyle.textField.spacing : 0
    readonly property real _titleHeight: title.length > 0 ? titleLabel.implicitHeight + TvStyle.textField.spacing : 0
    readonly property real _helperHeight: shownHelperText.length > 0
                                          ? helperLabel.implicitHeight + TvStyle.textField.spacing : 0

    implicitWidth: Math.max(TvStyle.textField.implicitWidth,
                            contentWidth + leftPadding + rightPadding,
                            titleLabel.implicitWidth)
    implicitHeight: Math.max(contentHeight, placeholder.implicitHeight, _trailingHeight)
                    + topPadding + bottomPadding
    readonly property real _trailingHeight: trailingLoader.item ? trailingLoader.item.implicitHeight : 0

    topPadding: _titleHeight + TvStyle.textField.topPadding
    bottomPadding: TvStyle.textField.bottomPadding + _helperHeight
    leftPadding: 0
    rightPadding: _trailingWidth

    font: large ? TvStyle.textTheme.headline6 : TvStyle.textTheme.body2
    wrapMode: TextInput.WordWrap
    verticalAlignment: TextInput.AlignVCenter
    color: enabled ? TvStyle.primaryTextColor() : TvStyle.disabledTextColor()
    selectionColor: TvStyle.accentColor
    selectedTextColor: TvStyle.primaryTextColorReversed()
    placeholderTextColor: TvStyle.hintTextColor()
    selectByMouse: !readOnly
    activeFocusOnPress: !readOnly

    cursorDelegate: TvCursorDelegate { }

    onTextEdited: edited = true

    Component {
        id: alertIconComponent
        Item {
            objectName: "alertIcon"
            implicitWidth: TvStyle.textField.iconWidth
            implicitHeight: TvStyle.textField.iconSize
            IconImage {
                anchors.centerIn: parent
                source: TvIcons.alertCircle
                sourceSize.width: TvStyle.textField.iconSize
                sourceSize.height: TvStyle.textField.iconSize
                color: TvStyle.errorColor
            }
        }
    }

    TvLabel {
        id: titleLabel
        objectName: "titleLabel"
        x: 0
        y: 0
        width: control.width
        visible: control.title.length > 0
        text: control.title
        font.family: control.titleFont.family
        font.pixelSize: control.titleFont.pixelSize
        font.bold: control.titleIsBold
        color: control.titleColor
        elide: Text.ElideRight
    }

    PlaceholderText {
        id: placeholder
        x: control.leftPadding
        y: control.topPadding
        width: control.width - (control.leftPadding + control.rightPadding)
        height: control.height - (control.topPadding + control.bottomPadding)
        text: control.placeholderText
        font: control.font
        color: control.placeholderTextColor
        verticalAlignment: control.verticalAlignment
        horizontalAlignment: control.horizontalAlignment
        elide: Text.ElideRight
        renderType: control.renderType
        visible: !control.length && !control.preeditText
                 && (!control.activeFocus || control.horizontalAlignment !== Qt.AlignHCenter)
    }

    Item {
        x: 0
        y: control.topPadding
        width: control.width
        height: Math.max(0, control.height - control.topPadding - control.bottomPadding)

        Loader {
            id: trailingLoader
            objectName: "trailingLoader"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            active: control.trailingVisible && control.trailingContent !== null
            sourceComponent: control.trailingContent
        }
    }

    TvLabel {
        id: helperLabel
        objectName: "helperLabel"
        x: 0
        y: control.height - control.bottomPadding + TvStyle.textField.bottomPadding + TvStyle.textField.spacing
        width: control.width
        visible: text.length > 0
        text: control.shownHelperText
        font: control.helperFont
        color: control.errorState ? TvStyle.errorColor : TvStyle.secondaryTextColor()
        wrapMode: Text.WordWrap
    }

    // The underline ends before trailing content that is not inline.
    background: Rectangle {
        objectName: "underline"
        x: 0
        y: control.height - control.bottomPadding + TvStyle.textField.bottomPadding / 2 - height
        implicitWidth: TvStyle.textField.implicitWidth
        width: control.width - (control.trailingInline ? 0 : control._trailingWidth)
        height: control.activeFocus || (control.enabled && control.hovered && !control.readOnly)
                ? control.backgroundBorderHeight : 1
        color: control.backgroundColor

        Rectangle {
            objectName: "focusLine"
            height: control.backgroundBorderHeight
            anchors.bottom: parent.bottom
            x: control.activeFocus ? 0 : parent.width / 2
            width: control.activeFocus ? parent.width : 0
            color: control.backgroundHighlightColor
            Behavior on width { NumberAnimation { duration: 150; easing.type: Easing.OutCubic } }
            Behavior on x { NumberAnimation { duration: 150; easing.type: Easing.OutCubic } }
        }
    }
}
