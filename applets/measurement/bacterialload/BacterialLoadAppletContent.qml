import QtQuick
import TamvorinTypes 1.0
import TamvorinUi
import "../frame"

// The applet of BacterialLoadApplet.qml, in that file's context (`loader`).
// Data page: the data view, the limit switch and the logarithmic gauge of the
// load (red above the limit, green up to it) and, in service or admin mode
// only, the row that sends a test command to the module; then the share page.
MeasurementApplet {
    id: applet

    readonly property bool hasData: !!appletController && appletController.hasMeasurementData
    readonly property int workflowState: appletController ? Number(appletController.workflowState)
                                                          : TvEnums.workflowNone
    // Test commands make the module report a set value: never in a
    // technician's normal work.
    readonly property bool testCommandsOffered: typeof ApplicationController !== "undefined"
                                                && (ApplicationController.serviceMode || ApplicationController.adminMode)

    objectName: "bacterialLoadApplet"
    namePrefix: "bacterialLoad"
    dataPageTitle: qsTranslate("Applet::BacterialLoad", "Data")
    graphShown: false

    Binding {
        target: applet.appletController
        property: "testCommandsAllowed"
        value: applet.testCommandsOffered
        when: !!applet.appletController
    }

    Binding {
        target: applet.dataViewSection
        property: "collapsed"
        value: applet.hasData && applet.appletController.isVisible
    }

    Component.onCompleted: {
        dataViewSection.resetMinMaxButtonComponent = null
        dataViewSection.resetAverageButtonComponent = null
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
    }

    dataFooter: Component {
        TvSectionClean {
            id: displaySection
            objectName: "bacterialLoadDisplaySection"
            title: qsTranslate("Applet::BacterialLoad", "Bacterial load display")
            visible: applet.hasData && applet.appletController.isVisible

            readonly property real limit: applet.appletController ? applet.appletController.bacterialLoadLimit : 1000
            readonly property real limitPosition: Math.log(limit) / Math.LN10
            readonly property real gaugeValue: applet.hasData ? applet.appletController.bacterialLoadVisual : 0
            readonly property color indicatorColor: gaugeValue > limitPosition ? "#FF0000" : "green"

            TvVisibleBehavior on visible {}

            Column {
                width: parent ? parent.width : 0
                spacing: GlobalVars.appLargeSpacing
                padding: GlobalVars.appLargeSpacing

                TvSwitch {
                    objectName: "bacterialLoadLimitSwitch"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTranslate("Applet::BacterialLoad", "Switch bacterial load limit")
                    checked: displaySection.limit > 1000.0
                    onClicked: applet.appletController.bacterialLoadLimit = checked ? 10000.0 : 1000.0
                }

                TvCircularSlider {
                    id: gauge
                    objectName: "bacterialLoadGauge"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: GlobalVars.isDesktopMode ? 300 : GlobalVars.width278
                    height: width
                    hideProgress: true
                    hideTrack: true
                    rotation: -117
                    startAngle: 0
                    endAngle: 240
                    interactive: false
                    minValue: 0
                    maxValue: 10
                    value: displaySection.gaugeValue

                    Repeater {
                        model: 50
                        Rectangle {
                            readonly property real tickAngle: index * 4.8
                            readonly property real a: gauge.angle
                            width: 5
                            height: index === Math.round(displaySection.limitPosition * 5) ? 30 : 20
                            radius: 2.5
                            x: gauge.width / 2 - width / 2
                            y: 0
                            antialiasing: true
                            color: tickAngle * (a / 240) > a * (a / 240) ? "#16171C" : displaySection.indicatorColor
                            transform: Rotation {
                                origin.x: 2.5
                                origin.y: gauge.height / 2
                                angle: tickAngle
                            }
                            Behavior on color { ColorAnimation { duration: 200 } }
                        }
                    }
                }

                Row {
                    objectName: "bacterialLoadCommandRow"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: gauge.width
                    spacing: GlobalVars.appLargeSpacing
                    visible: applet.testCommandsOffered

                    TvTextField {
                        id: commandField
                        objectName: "bacterialLoadCommandField"
                        width: parent.width - sendButton.width - parent.spacing
                        title: qsTranslate("Applet::BacterialLoad", "Custom command: (starts with 'Z_' e.g.: 'Z_SV_104')")
                        maximumLength: 14
                        checkTextLength: text.length >= 14 && text !== " "
                    }
                    TvElevatedButton {
                        id: sendButton
                        objectName: "bacterialLoadCommandButton"
                        width: GlobalVars.width48
                        anchors.bottom: parent.bottom
                        icon.source: TvIcons.source("share")
                        onClicked: applet.appletController.writeCustomCommand(commandField.text)
                    }
                }

                TvLabel {
                    objectName: "bacterialLoadCommandMessage"
                    width: gauge.width
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: applet.testCommandsOffered && text.length > 0
                    wrapMode: Text.WordWrap
                    textFormat: Text.PlainText
                    color: TvStyle.errorColor
                    text: applet.appletController ? applet.appletController.commandMessage : ""
                }
            }
        }
    }
}
