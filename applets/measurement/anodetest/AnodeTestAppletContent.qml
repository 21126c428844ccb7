import QtQuick
import TamvorinTypes 1.0
import TamvorinUi
import "../frame"

// The applet of AnodeTestApplet.qml, in that file's context (`loader`). Data
// page: how to clamp the module, the data view, and the gauge of the current
// (red below 0.3 mA, green from it on) with the button that accepts the
// anode's status; then the share page. No series, so no Graph page.
MeasurementApplet {
    id: applet

    readonly property bool hasData: !!appletController && appletController.hasMeasurementData
    readonly property int workflowState: appletController ? Number(appletController.workflowState)
                                                          : TvEnums.workflowNone

    // The accept button and the module's button take the same step.
    function acceptStatus() {
        if (workflowState === TvEnums.workflowPostMeasurement)
            sharePageItem.newMeasurementRequest()
        else if (workflowState === TvEnums.workflowSettings)
            appletController.incrementWorkflowState(TvEnums.workflowMeasurement)
    }

    objectName: "anodeTestApplet"
    namePrefix: "anodeTest"
    dataPageTitle: qsTranslate("Applet::AnodeTest", "Data")
    graphShown: false

    Component.onCompleted: {
        dataViewSection.resetMinMaxButtonComponent = null
        sharePageItem.showNewMeasurementButton = true
    }

    Connections {
        target: applet.appletController
        ignoreUnknownSignals: true
        function onWorkflowStateChanged() {
            if (applet.workflowState === TvEnums.workflowSettings)
                applet.setCurrentAppletPageIndex(0)
            else if (applet.workflowState === TvEnums.workflowPostMeasurement)
                applet.setCurrentAppletPageIndex(1)
        }
        function onIncrementSubWorkflowStateRequested() {
            const window = applet.application
            if (window && window.isModalDialogVisible)
                return
            if (applet.workflowState === TvEnums.workflowPostMeasurement) {
                if (applet.currentAppletPageIndex !== 1)
                    applet.setCurrentAppletPageIndex(1)
            } else {
                applet.appletController.incrementWorkflowState(TvEnums.workflowMeasurement)
            }
        }
    }

    dataHeader: Component {
        TvSectionClean {
            objectName: "anodeTestSchemeSection"
            title: qsTranslate("Applet::AnodeTest", "Connection scheme")
            collapsible: true

            Column {
                width: parent ? parent.width : 0
                spacing: GlobalVars.appSmallSpacing
                padding: GlobalVars.appLargeSpacing

                Repeater {
                    model: [
                        qsTranslate("Applet::AnodeTest", "Make sure the boiler is filled with water. This is the only way to perform an anode test") + ".\n",
                        qsTranslate("Applet::AnodeTest", "1. Disconnect the connection cable between the anode and the boiler from the connection point") + ".",
                        qsTranslate("Applet::AnodeTest", "2. Clamp the red measuring cable to the anode") + ".",
                        qsTranslate("Applet::AnodeTest", "3. Clamp the black measuring cable to the boiler") + "."
                    ]
                    TvLabel {
                        width: parent.width - 2 * GlobalVars.appLargeSpacing
                        wrapMode: Text.WordWrap
                        textFormat: Text.PlainText
                        text: modelData
                    }
                }
            }
        }
    }

    dataFooter: Component {
        TvSectionClean {
            id: statusSection
            objectName: "anodeTestStatusSection"
            title: qsTranslate("Applet::AnodeTest", "Anode status display")
            visible: applet.hasData && applet.appletController.isVisible

            readonly property real gaugeValue: applet.hasData ? applet.appletController.anodeCurrentVisual : 0
            readonly property color indicatorColor: gaugeValue < 1 ? "#FF0000" : "green"

            header: TvSectionToolBar {
                TvElevatedButton {
                    objectName: "anodeTestAcceptButton"
                    text: applet.workflowState === TvEnums.workflowPostMeasurement
                          ? qsTranslate("TamvorinUi::SharePage", "New Measurement")
                          : qsTranslate("Applet::AnodeTest", "Accept anode status")
                    onClicked: applet.acceptStatus()
                }
            }

            Item {
                width: parent ? parent.width : 0
                implicitHeight: gauge.height + 2 * GlobalVars.appLargeSpacing
                height: implicitHeight

                TvCircularSlider {
                    id: gauge
                    objectName: "anodeTestGauge"
                    anchors.centerIn: parent
                    width: GlobalVars.isDesktopMode ? 300 : GlobalVars.width278
                    height: width
                    hideProgress: true
                    hideTrack: true
                    rotation: -117
                    startAngle: 0
                    endAngle: 240
                    interactive: false
                    minValue: 0
                    maxValue: 4
                    value: statusSection.gaugeValue

                    Repeater {
                        model: 48
                        Rectangle {
                            readonly property real tickAngle: index * 5
                            readonly property real a: gauge.value * 60
                            width: 5
                            height: index === 12 ? 30 : 20
                            radius: 2.5
                            x: gauge.width / 2 - width / 2
                            y: 0
                            antialiasing: true
                            color: tickAngle * (a / 240) > a * (a / 240) ? "#16171C" : statusSection.indicatorColor
                            transform: Rotation {
                                origin.x: 2.5
                                origin.y: gauge.height / 2
                                angle: tickAngle
                            }
                            Behavior on color { ColorAnimation { duration: 200 } }
                        }
                    }

                    TvLabel {
                        objectName: "anodeTestCurrentLabel"
                        anchors.centerIn: parent
                        rotation: 117
                        font: TvStyle.textTheme.headline5
                        color: statusSection.indicatorColor
                        text: Number(applet.appletController ? applet.appletController.anodeCurrent : 0)
                              .toLocaleString(Qt.locale(), "f", 2) + " mA"
                    }
                }
            }
        }
    }
}
