import QtQuick
import QtQuick.Controls.Material
import TamvorinTypes 1.0
import TamvorinUi

// The three steps before a calibration of the water-quality module:
// preparing the fluids (with the conditioning countdown before an EC
// calibration), cleaning the probe and dipping it into the fluid; Start then
// asks the page to start the calibration. The countdown itself is the page's.
TvWizardExpert {
    id: wizard

    property int calibrationModeGlobal: -1
    property int pHCalibrationModeGlobal: 0
    property var calibrationModeStrings: []
    property var pHCalibrationModeStrings: []
    property string qorbsName
    property int calibNone: -1
    property int calib_pH7_pH4: 0
    property int calib_pH7_pH10: 1
    property int calib_ec1413: 2
    property int calib_ec1288: 3
    property int ph7_Calib: 0
    property int ph4_Calib: 1
    property int ph10_Calib: 2
    // Whether the page's progress timer runs.
    property bool progressTimerRunning: false
    // Columns of the steps' grids (the application's appletColumns).
    property int columns: 2

    readonly property alias calCondProgress: conditioningBar
    readonly property alias calProgress: calibrationBar

    readonly property bool phModeChosen: calibrationModeGlobal === calib_pH7_pH4 || calibrationModeGlobal === calib_pH7_pH10
    readonly property bool ecModeChosen: calibrationModeGlobal > calib_pH7_pH10
    // The buffer name in a pH calibration, the mode name in an EC one.
    readonly property string fluidName: phModeChosen
                                        ? (pHCalibrationModeStrings[pHCalibrationModeGlobal] || "")
                                        : calibrationModeGlobal >= 0 ? (calibrationModeStrings[calibrationModeGlobal] || "") : ""
    readonly property string bufferFile: pHCalibrationModeGlobal === ph4_Calib ? "ph4"
                                         : pHCalibrationModeGlobal === ph10_Calib ? "ph10" : "ph7"
    readonly property string imageFolder: "qrc:/applets/measurement/WaterQuality/images/"
    readonly property string fillPicture: phModeChosen ? imageFolder + bufferFile + "_fill.gif"
                                          : calibrationModeGlobal === calib_ec1413 ? imageFolder + "ec1433_fill.gif"
                                          : calibrationModeGlobal === calib_ec1288 ? imageFolder + "ec1288_fill.gif"
                                          : imageFolder + "calibration_01.gif"
    readonly property string preparePicture: phModeChosen ? imageFolder + bufferFile + "_prepare.gif"
                                             : ecModeChosen ? imageFolder + "ec_prepare.gif"
                                             : imageFolder + "calibration_01.gif"

    signal calibrationStartRequested()
    signal conditioningStarted(int duration)
    signal conditioningStopped()

    function reset() {
        currentIndex = 0
        finished = false
        continueEnabled = true
        conditioningBar.value = 1.0
        calibrationBar.value = 1.0
    }

    function setCurrentIndex(index) {
        currentIndex = index
    }

    function incrementCurrentIndex() {
        if (currentIndex < count - 1)
            currentIndex = currentIndex + 1
    }

    function decrementCurrentIndex() {
        if (currentIndex > 0)
            currentIndex = currentIndex - 1
    }

    function bulletList(lines) {
        let html = "<ul>"
        for (let i = 0; i < lines.length; ++i)
            html += "<li>" + lines[i] + "</li>"
        return html + "</ul>"
    }

    // Continue on the first step of an EC calibration starts the
    // conditioning and stays; a second Continue ends it and moves on.
    onContinueTriggered: (index) => {
        if (index !== 0 || !wizard.ecModeChosen)
            return
        if (!wizard.progressTimerRunning) {
            wizard.cancel()
            wizard.conditioningStarted(240)
        } else {
            wizard.conditioningStopped()
        }
    }

    finishButtonComponent: Component {
        TvElevatedButton {
            objectName: "wqCalibrationStartButton"
            text: qsTranslate("TamvorinUi::ChartView", "Start")
            highlighted: true
            onClicked: wizard.calibrationStartRequested()
        }
    }

    component Step: TvSectionClean {
        id: step
        property string picture
        property var lines: []
        property bool pictureShown: true
        default property alias stepContent: extra.data
        width: parent ? parent.width : 0

        Column {
            width: parent ? parent.width : 0
            padding: GlobalVars.appLargeSpacing
            spacing: GlobalVars.appMediumSpacing

            Grid {
                id: grid
                width: parent.width - 2 * parent.padding
                columns: Math.max(1, Math.min(2, wizard.columns))
                columnSpacing: GlobalVars.appLargeSpacing
                rowSpacing: GlobalVars.appMediumSpacing
                readonly property real pictureWidth: columns > 1 ? (width - columnSpacing) / 3 : width
                readonly property real textWidth: columns > 1 ? 2 * (width - columnSpacing) / 3 : width

                AnimatedImage {
                    objectName: step.objectName + "Picture"
                    width: grid.pictureWidth
                    height: Math.min(150, sourceSize.height > 0 ? width * sourceSize.height / sourceSize.width : 150)
                    visible: step.pictureShown
                    source: step.picture
                    fillMode: Image.PreserveAspectFit
                    horizontalAlignment: Image.AlignHCenter
                    playing: visible && !step.collapsed
                }
                TvLabel {
                    objectName: step.objectName + "Instructions"
                    width: grid.textWidth
                    visible: step.pictureShown
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignLeft
                    textFormat: Text.RichText
                    text: wizard.bulletList(step.lines)
                }
            }
            Column {
                id: extra
                width: parent.width - 2 * parent.padding
                spacing: GlobalVars.appMediumSpacing
            }
        }
    }

    Step {
        objectName: "wqCalibrationStep1"
        title: wizard.calibrationModeGlobal < 0 ? ""
               : qsTranslate("Applet::WaterQuality", "Step 1: Prepare fluids for %1 calibration").arg(wizard.fluidName)
        picture: wizard.fillPicture
        lines: {
            const name = wizard.fluidName
            const lines = [qsTranslate("Applet::WaterQuality", "Shake bottles containing buffer solution and %1 calibration solution before every usage").arg(name),
                           qsTranslate("Applet::WaterQuality", "Fill buffer and %1 calibration solution into the plastic beakers").arg(name),
                           qsTranslate("Applet::WaterQuality", "Close the bottles immediately after filling")]
            if (wizard.ecModeChosen)
                lines.push(qsTranslate("Applet::WaterQuality", "For an exact %1 calibration, the probe must be conditioned in the %1 calibration solution for approx. 4 minutes. Then renew the %1 calibration solution for the %1 calibration").arg(name))
            return lines
        }
        TvTitledItem {
            objectName: "wqCalConditioningItem"
            width: parent ? parent.width : 0
            bottomPadding: GlobalVars.appLargeSpacing
            visible: wizard.progressTimerRunning && wizard.ecModeChosen
            title: qsTranslate("Applet::WaterQuality", "Conditioning progress") + ":"
            TvVisibleBehavior on visible {}
            TvProgressBar {
                id: conditioningBar
                objectName: "wqCalConditioningBar"
                from: 0
                to: 1
                value: 1.0
            }
        }
    }

    Step {
        objectName: "wqCalibrationStep2"
        title: qsTranslate("Applet::WaterQuality", "Step 2: Clean %1 before %2 calibration").arg(wizard.qorbsName).arg(wizard.fluidName)
        picture: wizard.imageFolder + "clean.gif"
        lines: [qsTranslate("Applet::WaterQuality", "Clean the probe carefully by dipping it several times in the cleaning liquid supplied and then dry the probe with a cloth")]
    }

    Step {
        objectName: "wqCalibrationStep3"
        title: qsTranslate("Applet::WaterQuality", "Step 3: Prepare %1 for %2 calibration").arg(wizard.qorbsName).arg(wizard.fluidName)
        picture: wizard.preparePicture
        pictureShown: wizard.enabled
        lines: [qsTranslate("Applet::WaterQuality", "Place the probe holder on the supplied measuring cup"),
                qsTranslate("Applet::WaterQuality", "Dip the probe in the %1 calibration solution").arg(wizard.fluidName),
                qsTranslate("Applet::WaterQuality", "Remove air bubbles at the probe before calibration by quickly shaking the probe"),
                qsTranslate("Applet::WaterQuality", "carry out a visual inspection of the immersed probe through the transparent beaker before calibration")]
        TvTitledItem {
            objectName: "wqCalProgressItem"
            width: parent ? parent.width : 0
            bottomPadding: GlobalVars.appLargeSpacing
            visible: !wizard.enabled
            title: qsTranslate("Applet::WaterQuality", "Calibration progress") + ":"
            TvVisibleBehavior on visible {}
            TvProgressBar {
                id: calibrationBar
                objectName: "wqCalProgressBar"
                from: 0
                to: 1
                value: 1.0
            }
        }
    }
}
