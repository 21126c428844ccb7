import QtQuick
import QtQuick.Controls.impl
import QtQuick.Controls.Material
import "items/applet/MeasurementTime.js" as MeasurementTime
import TamvorinUi

// Tab of one applet page in the applet's footer: the page's title, its icon
// or both. On pages that follow a measurement it shows a small title above
// a running clock of the measurement time and a status icon.
TabButton {
    id: control

    property string pageTitle
    property string pageIconSource
    property bool pageShowMeasurementState: false
    property string pageTabBarIconState: "none"
    // The applet's controller; its currentMeasurementTime drives the clock.
    property var boundAppletController
    property bool isCurrent: false
    property real tabButtonWidth
    // Position of the tab in the bar: the delegate's index where the bar
    // creates the tab, else set by the caller.
    property int tabIndex: typeof index === "number" ? index : 0

    readonly property string timeText: _timeText

    signal tabClicked()

    // Elapsed time as hours, minutes and seconds of two digits each; a
    // measurement of a day or longer shows its total hours.
    function formatMeasurementTime(milliseconds) {
        return MeasurementTime.format(milliseconds)
    }

    property string _timeText: "00:00:00"

    function _controllerTimeText() {
        return boundAppletController ? formatMeasurementTime(boundAppletController.currentMeasurementTime)
                                     : "00:00:00"
    }

    function _resetTimeText() {
        _timeText = pageShowMeasurementState && pageTabBarIconState === "working"
                ? _controllerTimeText() : "00:00:00"
    }

    onPageShowMeasurementStateChanged: _resetTimeText()
    Component.onCompleted: _resetTimeText()

    Connections {
        target: control.boundAppletController !== undefined ? control.boundAppletController : null
        enabled: control.pageTabBarIconState === "working" && control.pageShowMeasurementState
        ignoreUnknownSignals: true
        function onCurrentMeasurementTimeChanged() {
            control._timeText = control._controllerTimeText()
        }
    }

    readonly property int _display: pageShowMeasurementState || pageIconSource.length === 0
                                    ? AbstractButton.TextOnly
                                    : isCurrent ? AbstractButton.TextUnderIcon : AbstractButton.IconOnly

    text: pageTitle.length > 0 ? pageTitle
                               : qsTranslate("TamvorinUi::Applet", "Page") + " " + (tabIndex + 1)
    display: _display
    font: pageShowMeasurementState ? TvStyle.textTheme.caption
                                   : _display === AbstractButton.TextOnly ? TvStyle.textTheme.body1
                                   : TvStyle.textTheme.hint1
    property bool highlighted: isCurrent
    checked: isCurrent
    icon.source: pageIconSource
    icon.width: 24
    icon.height: 24
    icon.color: foregroundColor
    width: tabButtonWidth
    height: TvStyle.toolBarHeight
    implicitHeight: TvStyle.toolBarHeight
    padding: 0
    spacing: 0

    readonly property color foregroundColor: isCurrent ? Material.accentColor : Material.foreground

    onClicked: tabClicked()

    contentItem: Item {
        objectName: "tabContent"
        implicitWidth: iconLabel.implicitWidth + 2 * GlobalVars.appSmallSpacing
        implicitHeight: TvStyle.toolBarHeight

        // Icon and text; a third of the tab in the measurement-state look.
        Item {
            id: iconLabel
            objectName: "tabIconLabel"
            x: GlobalVars.appSmallSpacing
            y: control.pageShowMeasurementState ? GlobalVars.appSmallSpacing : GlobalVars.appSmallSpacing / 2
            width: parent.width - 2 * GlobalVars.appSmallSpacing
            height: control.pageShowMeasurementState ? control.height / 3 : control.height
            implicitWidth: Math.max(tabIcon.visible ? tabIcon.width : 0, tabText.visible ? tabText.implicitWidth : 0)
            opacity: control.enabled ? 1.0 : 0.2

            Behavior on height {
                enabled: !control.pageShowMeasurementState
                NumberAnimation { duration: 200; easing.type: Easing.OutQuart }
            }

            readonly property bool showIcon: control.display !== AbstractButton.TextOnly
                                             && control.pageIconSource.length > 0
            readonly property bool showText: control.display !== AbstractButton.IconOnly

            Column {
                y: (parent.height - height) / 2
                width: parent.width
                spacing: 0

                IconImage {
                    id: tabIcon
                    objectName: "tabIcon"
                    visible: iconLabel.showIcon
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: control.icon.width
                    height: control.icon.height
                    sourceSize.width: control.icon.width
                    sourceSize.height: control.icon.height
                    source: control.icon.source
                    color: control.foregroundColor
                }

                Text {
                    id: tabText
                    objectName: "tabText"
                    visible: iconLabel.showText
                    width: parent.width
                    height: Math.min(implicitHeight, iconLabel.height - (tabIcon.visible ? tabIcon.height : 0))
                    text: control.text
                    font: control.font
                    color: control.foregroundColor
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: control.display === AbstractButton.TextOnly && !control.pageShowMeasurementState
                              ? Text.WordWrap : Text.NoWrap
                    elide: Text.ElideRight

                    Behavior on font.pixelSize {
                        enabled: !control.pageShowMeasurementState
                        NumberAnimation { duration: 200; easing.type: Easing.OutQuart }
                    }
                }
            }
        }

        // Clock and status icon, two thirds of the tab in the measurement-state look.
        Item {
            id: stateRow
            objectName: "tabStateRow"
            readonly property real spacing: GlobalVars.appMediumSpacing
            x: GlobalVars.appLargeSpacing
            y: parent.height - height
            width: control.width - 2 * GlobalVars.appLargeSpacing
            height: control.pageShowMeasurementState ? 2 * control.height / 3 : 0
            opacity: control.pageShowMeasurementState ? 1 : 0
            clip: true

            Behavior on height { NumberAnimation { duration: 200; easing.type: Easing.OutQuart } }
            Behavior on opacity { NumberAnimation { duration: 200; easing.type: Easing.OutQuart } }

            TvLabel {
                id: timeLabel
                objectName: "tabTimeLabel"
                width: 0.66 * stateRow.width
                height: stateRow.height
                text: control._timeText
                font: TvStyle.textTheme.caption
                color: control.foregroundColor
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideLeft
            }

            // At the right end of the row, as wide as its glyph: the
            // hourglass turns about its own middle, never over the clock.
            TvStatusIcon {
                id: statusIcon
                objectName: "tabStatusIcon"
                x: stateRow.width - width
                width: implicitWidth
                height: stateRow.height
                state: control.pageTabBarIconState
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
            }
        }

        Rectangle {
            objectName: "tabSeparator"
            visible: control.tabIndex > 0
            x: -1
            y: GlobalVars.space9
            width: 1
            height: control.height - 2 * GlobalVars.space9
            color: TvStyle.dividersColor()
        }
    }

    // Where the keyboard focus is.
    TvFocusFrame { }
}
