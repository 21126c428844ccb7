import QtQuick
import QtQuick.Controls.Material
import TamvorinTypes 1.0
import TamvorinUi
import "../frame"

// The applet of GasLeakageApplet.qml, made from this file the first time it
// is opened, in that file's context: `loader` is its TvAppletLoader. The
// frame holds the Data, Graph and Share pages; the applet adds, below the
// concentration, the steps that restart an overloaded sensor, shown while
// the sensor is out of range, overloaded or in error.
MeasurementApplet {
    id: gasLeakageApplet
    objectName: "gasLeakageApplet"
    namePrefix: "gasLeakage"
    dataPageTitle: qsTranslate("Applet::GasLeakage", "Data")

    readonly property var controller: appletController
    readonly property int workflowState: controller ? Number(controller.workflowState) : TvEnums.workflowNone
    readonly property int sensorState: controller ? Number(controller.sensorState)
                                                  : GasLeakageSensorState.SensorState_None
    readonly property bool overloadShown: sensorState === GasLeakageSensorState.SensorState_OutOfRange
                                          || sensorState === GasLeakageSensorState.SensorState_Overload
                                          || sensorState === GasLeakageSensorState.SensorState_Error
    readonly property var _window: ApplicationWindow.window

    Component.onCompleted: {
        sharePageItem.measurementType = Qt.binding(() => gasLeakageApplet.title)
        sharePageItem.showNewMeasurementButton = true
    }

    // Usable without a module, before its data, or with the gas module.
    enabled: !controller || !controller.isConnected || !controller.hasDeviceData || controller.isCompatible

    // Tab bar, swipe view and index together, as a tap on the tab does.
    function switchToPage(index) {
        if (currentAppletPageIndex !== index)
            setCurrentAppletPageIndex(index, 0)
    }

    Connections {
        target: gasLeakageApplet.controller
        ignoreUnknownSignals: true
        function onWorkflowStateChanged() {
            const state = gasLeakageApplet.workflowState
            if (state === TvEnums.workflowSettings)
                gasLeakageApplet.switchToPage(0)
            else if (state === TvEnums.workflowMeasurement)
                gasLeakageApplet.switchToPage(1)
        }
    }

    dataFooter: Component {
        TvSectionClean {
            objectName: "gasLeakageOverloadSection"
            title: qsTranslate("Applet::GasLeakage", "Sensor overloaded")
            visible: gasLeakageApplet.overloadShown

            TvVisibleBehavior on visible {}

            Column {
                width: parent ? parent.width : 0
                spacing: GlobalVars.appMediumSpacing

                TvLabel {
                    objectName: "gasLeakageOverloadIntro"
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: qsTranslate("Applet::GasLeakage",
                                      "Gas sensor is overloaded. For restarting the sensor, please do the following steps:")
                }
                TvLabel {
                    objectName: "gasLeakageOverloadFreshAir"
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: "• " + qsTranslate("Applet::GasLeakage", "Take the sensor to fresh air and wait for some seconds.")
                }
                TvLabel {
                    objectName: "gasLeakageOverloadPower"
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: "• " + qsTranslate("Applet::GasLeakage",
                                             "Press and release the \"Power\" button of your measurement device and wait for the sensor to restart.")
                }
                TvLabel {
                    objectName: "gasLeakageOverloadWarning"
                    width: parent.width
                    wrapMode: Text.WordWrap
                    color: "red"
                    text: qsTranslate("Applet::GasLeakage",
                                      "Warning: Pressing the \"Power\" button of your measurement device while your sensor is still exposed to gas can cause sensor damage.")
                }
            }
        }
    }
}
