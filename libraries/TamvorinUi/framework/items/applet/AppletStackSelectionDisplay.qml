import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.impl
import QtQuick.Controls.Material
import TamvorinUi
import "MeasurementTime.js" as MeasurementTime

// The footer of an applet in stack mode: title and icon of the shown stack
// page and, on pages that follow a measurement, its running time and state.
Item {
    id: display

    property var stackSelectionPages: []
    property int currentStackSelectionPageIndex: 0
    property var appletController: null
    // Last running time heard while the page was working; it stands still
    // otherwise.
    property string timeText: "00:00:00"

    readonly property int _count: stackSelectionPages ? stackSelectionPages.length : 0
    readonly property bool hasPages: _count > 0
    readonly property var currentPage: hasPages && currentStackSelectionPageIndex >= 0
                                       && currentStackSelectionPageIndex < _count
                                       ? stackSelectionPages[currentStackSelectionPageIndex] : null
    readonly property bool showMeasurementState: !!currentPage && currentPage.showMeasurementState === true
    readonly property string currentTitle: currentPage && currentPage.title ? currentPage.title : ""
    readonly property string currentIconSource: currentPage && currentPage.iconSource
                                                ? String(currentPage.iconSource) : ""
    readonly property string currentTabBarIconState: currentPage && currentPage.tabBarIconState
                                                     ? currentPage.tabBarIconState : "none"
    readonly property bool _timeFollowsController: currentTabBarIconState === "working" && showMeasurementState

    anchors.fill: parent
    implicitHeight: TvStyle.toolBarHeight

    // Icon and title, centred; the whole height, or a third of it above the
    // measurement state.
    Item {
        id: title
        objectName: "stackPageTitle"
        readonly property alias text: titleText.text
        readonly property bool hasIcon: display.currentIconSource.length > 0
        anchors.left: parent.left
        anchors.top: parent.top
        width: parent.width
        height: display.showMeasurementState ? parent.height / 3 : parent.height
        clip: true

        Behavior on height { NumberAnimation { duration: 200; easing.type: Easing.OutQuart } }

        Row {
            anchors.centerIn: parent
            width: Math.min(implicitWidth, title.width)
            spacing: title.hasIcon ? GlobalVars.appMediumSpacing : 0

            IconImage {
                id: titleIcon
                objectName: "stackPageIcon"
                anchors.verticalCenter: parent.verticalCenter
                visible: title.hasIcon
                width: visible ? 24 : 0
                height: 24
                sourceSize.width: 24
                sourceSize.height: 24
                source: display.currentIconSource
                color: TvStyle.accentColor
            }

            Text {
                id: titleText
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, title.width - titleIcon.width - parent.spacing)
                height: Math.min(implicitHeight, title.height)
                color: TvStyle.foregroundColor
                font: display.showMeasurementState ? TvStyle.textTheme.caption : TvStyle.textTheme.body1
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
                elide: Text.ElideRight
                text: display.currentTitle.length > 0
                      ? display.currentTitle
                      : qsTranslate("TamvorinUi::Applet", "Page") + " " + (display.currentStackSelectionPageIndex + 1)
            }
        }
    }

    RowLayout {
        id: stateRow
        objectName: "stackStateRow"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.leftMargin: GlobalVars.appLargeSpacing
        width: parent.width - 2 * GlobalVars.appLargeSpacing
        height: display.showMeasurementState ? 2 * parent.height / 3 : 0
        spacing: GlobalVars.appMediumSpacing
        clip: true

        Behavior on height { NumberAnimation { duration: 200; easing.type: Easing.OutQuart } }

        TvLabel {
            id: timeLabel
            objectName: "stackTimeLabel"
            Layout.preferredWidth: 0.66 * stateRow.width
            Layout.fillHeight: true
            text: display.timeText
            font: TvStyle.textTheme.caption
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideLeft
            opacity: display.showMeasurementState ? 1 : 0

            Behavior on opacity { NumberAnimation { duration: 200; easing.type: Easing.OutQuart } }
        }

        TvStatusIcon {
            id: statusIcon
            objectName: "stackStatusIcon"
            Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
            Layout.leftMargin: -(stateRow.width / 2 - 3 * implicitWidth)
            horizontalAlignment: Text.AlignRight
            state: display.currentTabBarIconState
            opacity: display.showMeasurementState ? 1 : 0

            Behavior on opacity { NumberAnimation { duration: 200; easing.type: Easing.OutQuart } }
        }
    }

    Connections {
        target: display.appletController
        enabled: display._timeFollowsController
        ignoreUnknownSignals: true
        function onCurrentMeasurementTimeChanged() {
            display.timeText = MeasurementTime.format(display.appletController.currentMeasurementTime)
        }
    }
}
