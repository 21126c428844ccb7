import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import QtQuick.Controls.impl
import QtQuick.Controls.Material
import TamvorinUi

// One measured or computed value: an outlined, read-only field with the
// value's name as title, the value and its unit as text and the row's info
// text below. The row's state shows in a leading icon and in the colours of
// text, frame, title and info line; the large form also shows maximum,
// minimum and average at its right edge.
T.TextField {
    id: control

    // The data-view row shown (a DataViewData of the applet framework).
    property QtObject dataInput: TvEmptyDataViewData { }
    property bool large: false

    property string statusState: dataInput ? dataInput.status : "none"
    property bool valuealarm: dataInput ? dataInput.valuealarm : false
    // Values held only while an edit lasts (the applet's editable data mode)
    // keep their colours: the fields behind the edit dialog do not turn to
    // the hold colour.
    readonly property bool _heldForEdit: typeof appletController !== "undefined" && !!appletController
                                         && appletController.useEditableDataMode === true
    property bool hold: dataInput ? dataInput.hold && !_heldForEdit : false

    // Colours, by the first state that holds: disabled, error or value alarm,
    // warning, success, hold, normal. The alarm colours the field like an
    // error, while the leading icon follows the status alone.
    readonly property string colorState: !enabled ? "disabled"
                                       : statusState === "error" || valuealarm ? "error"
                                       : statusState === "warning" ? "warning"
                                       : statusState === "success" ? "success"
                                       : hold ? "hold"
                                       : "normal"
    readonly property color _stateColor: colorState === "error" ? TvStyle.errorColor
                                       : colorState === "warning" ? TvStyle.orange
                                       : colorState === "success" ? TvStyle.green
                                       : "blue"
    property color leadingIconColor: colorState === "disabled" ? TvStyle.disabledTextColor()
                                   : colorState === "normal" ? TvStyle.secondaryTextColor()
                                   : _stateColor
    property color borderColor: colorState === "disabled" ? TvStyle.disabledDividersColor()
                              : colorState === "normal" ? TvStyle.dividersColor()
                              : _stateColor
    property color titleTextColor: colorState === "disabled" ? TvStyle.dividersColor()
                                 : colorState === "normal" ? TvStyle.primaryTextColor()
                                 : _stateColor
    property color helperTextColor: colorState === "disabled" ? TvStyle.dividersColor()
                                  : colorState === "normal" ? TvStyle.hintTextColor()
                                  : _stateColor
    property color prefixTextColor: enabled ? TvStyle.primaryTextColor() : TvStyle.dividersColor()
    property color suffixTextColor: enabled ? TvStyle.primaryTextColor() : TvStyle.dividersColor()

    // Outlined field: title in the frame's top line, info text below it,
    // optional prefix and suffix beside the text.
    property string title: dataInput ? dataInput.title : ""
    property string helperText: dataInput ? dataInput.infotext : ""
    property string prefixText
    property string suffixText
    readonly property bool titleUp: length > 0 || activeFocus || preeditText.length > 0
    property font titleFont: titleUp ? (large ? TvStyle.textTheme.body2 : TvStyle.textTheme.caption) : font
    property font helperFont: TvStyle.textTheme.caption

    // Leading state icon.
    property url leadingIconSource: statusState === "error" ? TvIcons.alertCircle
                                  : statusState === "warning" ? TvIcons.alert
                                  : statusState === "success" ? TvIcons.checkCircle
                                  : ""
    property real leadingIconSize: large ? GlobalVars.iconIndicatorSize : TvStyle.textField.iconSize
    property real leadingIconWidth: large ? GlobalVars.iconButtonWidthSmall : TvStyle.textField.iconWidth
    property real leadingIconHeight: large ? GlobalVars.iconButtonHeightSmall : TvStyle.textField.iconWidth
    readonly property bool leadingIconVisible: String(leadingIconSource).length > 0

    // Trailing content at the right edge, inside the frame.
    property Component statusIconComponent: minMaxAverageComponent
    property Component editButtonComponent: pencilComponent
    property Component trailingContent: statusIconComponent
    property bool trailingVisible: large
    readonly property var trailingItem: trailingLoader.item

    signal editButtonClicked()

    visible: dataInput ? !!dataInput.visible : false
    text: dataInput ? dataInput.valuetext + (dataInput.unittext.length > 0 ? " " + dataInput.unittext : "") : ""
    readOnly: true
    selectByMouse: false
    activeFocusOnPress: false

    font: large ? TvStyle.textTheme.headline4 : TvStyle.textTheme.subtitle1
    color: colorState === "disabled" ? TvStyle.disabledTextColor()
         : colorState === "normal" ? TvStyle.primaryTextColor()
         : _stateColor
    selectionColor: TvStyle.accentColor
    selectedTextColor: TvStyle.primaryTextColorReversed()
    verticalAlignment: TextInput.AlignVCenter

    readonly property int _framePadding: 12
    readonly property real _titleUpHeight: title.length > 0 ? titleUpMetrics.height : 0
    readonly property real _frameTop: _titleUpHeight / 2
    readonly property real _helperHeight: helperText.length > 0
                                          ? helperLabel.implicitHeight + TvStyle.textField.spacing : 0
    readonly property real _frameHeight: height - _frameTop - _helperHeight
    readonly property real _leadingWidth: leadingIconVisible ? leadingIconWidth + TvStyle.textField.spacing : 0
    readonly property real _trailingWidth: trailingLoader.item ? trailingLoader.item.width : 0

    topPadding: large ? (title.length > 0 ? TvStyle.textField.topPaddingTitle - 5 : TvStyle.textField.topPadding)
                      : GlobalVars.appExtraLargeSpacing
    bottomPadding: TvStyle.textField.bottomPadding + _helperHeight
    leftPadding: _framePadding + _leadingWidth + (prefixText.length > 0 ? prefixLabel.implicitWidth + 4 : 0)
    rightPadding: _framePadding + _trailingWidth + (suffixText.length > 0 ? suffixLabel.implicitWidth + 4 : 0)

    implicitWidth: Math.max(TvStyle.textField.implicitWidth,
                            contentWidth + leftPadding + rightPadding,
                            titleLabel.implicitWidth + 2 * _framePadding)
    implicitHeight: Math.max(contentHeight, _trailingHeight, leadingIconVisible ? leadingIconHeight : 0)
                    + topPadding + bottomPadding
    readonly property real _trailingHeight: trailingLoader.item && trailingLoader.item.contentHeight !== undefined
                                            ? trailingLoader.item.contentHeight : 0

    // Glyphs of the min/max/average block.
    readonly property font _iconFont: Qt.font({ family: GlobalVars.fontAwesome.name,
                                                pixelSize: GlobalVars.iconFontSizeS })
    readonly property font _averageFont: Qt.font({ family: TvStyle.textTheme.caption.family,
                                                   pixelSize: GlobalVars.iconFontSizeS,
                                                   weight: Font.DemiBold })

    FontMetrics {
        id: titleUpMetrics
        font: control.large ? TvStyle.textTheme.body2 : TvStyle.textTheme.caption
    }

    // Min/max/average block: average icon and text side by side over both
    // rows, maximum above minimum; hidden cells take no room.
    Component {
        id: minMaxAverageComponent
        Item {
            id: block
            objectName: "minMaxAverage"
            readonly property real contentHeight: grid.visible ? grid.implicitHeight + 2 * GlobalVars.appMediumSpacing : 0
            readonly property bool averageShown: control.large && control.dataInput
                                                 && control.dataInput.avgtext.length > 0
            width: grid.visible ? grid.implicitWidth + 2 * GlobalVars.appSmallSpacing : 0
            height: control._frameHeight

            GridLayout {
                id: grid
                objectName: "minMaxAverageGrid"
                x: GlobalVars.appSmallSpacing
                y: (parent.height - implicitHeight) / 2 - GlobalVars.appMediumSpacing
                visible: control.large && control.dataInput
                         && (control.dataInput.maxtext.length > 0 || control.dataInput.mintext.length > 0
                             || control.dataInput.avgtext.length > 0)
                columns: block.averageShown ? 4 : 2
                rowSpacing: GlobalVars.appMediumSpacing
                columnSpacing: GlobalVars.appSmallSpacing

                TvLabel {
                    objectName: "averageIcon"
                    visible: block.averageShown
                    text: GlobalVars.fontIcon_Average
                    // The average sign is a letter (Ø) that the icon font
                    // lacks: drawn in the text font.
                    font: control._averageFont
                    color: control.color
                    Layout.rowSpan: grid.columns === 4 ? 2 : 1
                    Layout.alignment: grid.columns === 4 ? Qt.AlignLeft | Qt.AlignVCenter : Qt.AlignLeft
                }
                TvLabel {
                    objectName: "averageText"
                    visible: block.averageShown
                    text: control.dataInput ? control.dataInput.avgtext : ""
                    font: TvStyle.textTheme.caption
                    color: control.color
                    Layout.rowSpan: grid.columns === 4 ? 2 : 1
                    Layout.alignment: grid.columns === 4 ? Qt.AlignRight | Qt.AlignVCenter : Qt.AlignRight
                }
                TvLabel {
                    objectName: "maximumIcon"
                    visible: control.dataInput && control.dataInput.maxtext.length > 0
                    text: GlobalVars.fontIcon_ArrowUp
                    font: control._iconFont
                    color: control.dataInput && control.dataInput.maxalarm ? "red" : control.color
                    Layout.alignment: Qt.AlignLeft
                }
                TvLabel {
                    objectName: "maximumText"
                    visible: control.dataInput && control.dataInput.maxtext.length > 0
                    text: control.dataInput ? control.dataInput.maxtext : ""
                    font: TvStyle.textTheme.caption
                    color: control.dataInput && control.dataInput.maxalarm ? "red" : control.color
                    Layout.alignment: Qt.AlignRight
                }
                TvLabel {
                    objectName: "minimumIcon"
                    visible: control.dataInput && control.dataInput.mintext.length > 0
                    text: GlobalVars.fontIcon_ArrowDown
                    font: control._iconFont
                    color: control.dataInput && control.dataInput.minalarm ? "red" : control.color
                    Layout.alignment: Qt.AlignLeft
                }
                TvLabel {
                    objectName: "minimumText"
                    visible: control.dataInput && control.dataInput.mintext.length > 0
                    text: control.dataInput ? control.dataInput.mintext : ""
                    font: TvStyle.textTheme.caption
                    color: control.dataInput && control.dataInput.minalarm ? "red" : control.color
                    Layout.alignment: Qt.AlignRight
                }
            }
        }
    }

    Component {
        id: pencilComponent
        Item {
            objectName: "pencil"
            readonly property real contentHeight: pencilButton.implicitHeight
            y: TvStyle.textField.topPadding
            width: pencilButton.implicitWidth
            height: pencilButton.implicitHeight

            ToolButton {
                id: pencilButton
                objectName: "pencilButton"
                ToolTip.visible: (hovered || visualFocus) && ToolTip.text.length > 0 && Window.window !== null
                // No delay: the pencil goes away with the edit it starts, and a
                // tool tip still waiting to open would find no window.
                ToolTip.delay: 0
                ToolTip.text: qsTranslate("TamvorinUi::Framework", "Edit data field")
                implicitWidth: TvStyle.textField.iconWidth + 2 * GlobalVars.space6
                implicitHeight: implicitWidth
                padding: GlobalVars.space6
                icon.source: TvIcons.pencil
                icon.width: TvStyle.textField.iconSize
                icon.height: TvStyle.textField.iconSize
                icon.color: control.enabled ? TvStyle.secondaryTextColor() : TvStyle.disabledTextColor()
                onClicked: control.editButtonClicked()
            }
        }
    }

    // Title: in the frame's top line while up, else where the text goes.
    TvLabel {
        id: titleLabel
        objectName: "titleLabel"
        visible: control.title.length > 0
        x: control.titleUp ? control._framePadding : control.leftPadding
        y: control.titleUp ? control._frameTop - height / 2 : control.topPadding
        height: control.titleUp ? implicitHeight : control.height - control.topPadding - control.bottomPadding
        width: Math.min(implicitWidth, control.width - x - control._framePadding)
        text: control.title
        font: control.titleFont
        color: control.titleTextColor
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }

    IconImage {
        id: leadingIcon
        objectName: "leadingIcon"
        visible: control.leadingIconVisible
        x: control._framePadding + (control.leadingIconWidth - width) / 2
        y: control.topPadding + (control.height - control.topPadding - control.bottomPadding - height) / 2
        width: control.leadingIconSize
        height: control.leadingIconSize
        sourceSize.width: control.leadingIconSize
        sourceSize.height: control.leadingIconSize
        source: control.leadingIconSource
        color: control.leadingIconColor
    }

    TvLabel {
        id: prefixLabel
        objectName: "prefixLabel"
        visible: control.prefixText.length > 0
        x: control._framePadding + control._leadingWidth
        y: control.topPadding
        height: control.height - control.topPadding - control.bottomPadding
        text: control.prefixText
        font: control.font
        color: control.prefixTextColor
        verticalAlignment: Text.AlignVCenter
    }

    TvLabel {
        id: suffixLabel
        objectName: "suffixLabel"
        visible: control.suffixText.length > 0
        anchors.right: parent.right
        anchors.rightMargin: control._framePadding + control._trailingWidth
        y: control.topPadding
        height: control.height - control.topPadding - control.bottomPadding
        text: control.suffixText
        font: control.font
        color: control.suffixTextColor
        verticalAlignment: Text.AlignVCenter
    }

    Loader {
        id: trailingLoader
        objectName: "trailingLoader"
        anchors.right: parent.right
        anchors.rightMargin: control._framePadding / 2
        y: control._frameTop
        active: control.trailingVisible && control.trailingContent !== null
        sourceComponent: control.trailingContent
    }

    TvLabel {
        id: helperLabel
        objectName: "helperLabel"
        x: control._framePadding
        y: control._frameTop + control._frameHeight + TvStyle.textField.spacing
        width: control.width - 2 * control._framePadding
        visible: text.length > 0
        text: control.helperText
        font: control.helperFont
        color: control.helperTextColor
        wrapMode: Text.WordWrap
    }

    // The frame is cut open behind the title while the title is up. Its
    // width is left to the field, which keeps it at its own: a binding of
    // its own was dropped when a layout resized the field.
    background: TvOutlineFrame {
        objectName: "frame"
        y: control._frameTop
        height: control._frameHeight
        radius: TvStyle.card.radius
        borderWidth: 1
        borderColor: control.borderColor
        gapStart: control.titleUp && control.title.length > 0 ? titleLabel.x - 4 : 0
        gapEnd: control.titleUp && control.title.length > 0 ? titleLabel.x + titleLabel.width + 4 : 0
    }
}
