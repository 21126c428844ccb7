import QtQuick
import QtQuick.Controls.Material
import TamvorinTypes 1.0
import TamvorinUi

// The three steps of one automatic water-quality measurement: cleaning the
// probe (with the conditioning countdown before EC), preparing the sample,
// and the start after choosing the water treatment. In expert presentation
// only the last step shows. The applet page sets the properties and handles
// the signals; the countdown ticks through conditioningTick().
TvWizardExpert {
    id: wizard

    // The applet's controller, given by the page.
    property var controller: null
    property int measurementModeGlobal: 0
    property var measurementModeStrings: []
    property string qorbsName
    property var waterTreatments: []
    // Columns of the steps' grids (the application's appletColumns).
    property int columns: 2

    // The conditioning countdown, in seconds.
    property int duration: 0
    property int currentDuration: 0
    readonly property Timer progressTimer: Timer {
        id: conditioningTimer
        objectName: "wqConditioningTimer"
        interval: 1000
        repeat: true
        onTriggered: wizard.conditioningTick()
    }
    readonly property alias measCondProgress: conditioningBar
    readonly property alias measureProgress: measureBar
    readonly property alias treatmentBox: treatmentBox

    readonly property bool singleAutoMeasurement: !!controller && controller.singleAutoMeasurement
    readonly property int workflowState: controller ? Number(controller.workflowState) : TvEnums.workflowNone
    readonly property bool conditionedMode: measurementModeGlobal === 0 || measurementModeGlobal === 2
    readonly property string modeName: measurementModeGlobal >= 0 && measurementModeGlobal < measurementModeStrings.length
                                       ? measurementModeStrings[measurementModeGlobal] : ""
    // The text of the Back/Stop/New button of the last step.
    readonly property string backText: !singleAutoMeasurement && (workflowState === TvEnums.workflowSettings
                                                                  || workflowState === TvEnums.workflowMeasurement)
                                       ? qsTranslate("TamvorinUi::WizardExpert", "Back")
                                       : workflowState === TvEnums.workflowPostMeasurement
                                         ? qsTranslate("TamvorinUi::SharePage", "New")
                                         : qsTranslate("TamvorinUi::ChartView", "Stop")

    signal continueClicked(int index)
    signal startMeasurementRequested()
    signal stopMeasurementRequested()
    signal backClicked(bool isMeasuring, bool isPostMeasurement)
    signal manualHardnessInputRequested()

    customizedLastBackButton: true
    onContinueTriggered: (index) => wizard.continueClicked(index)

    function startConditioningTimer(durationSeconds) {
        if (durationSeconds <= 0)
            return
        duration = durationSeconds
        currentDuration = durationSeconds
        conditioningBar.value = 1.0
        if (!conditioningTimer.running)
            conditioningTimer.start()
    }

    function stopMeasurement() {
        conditioningTimer.stop()
        measureBar.value = 1.0
    }

    function reset() {
        currentIndex = 0
        finished = false
        continueEnabled = true
        conditioningBar.value = 1.0
        measureBar.value = 1.0
        conditioningTimer.stop()
    }

    function incrementCurrentIndex() {
        if (currentIndex < count - 1)
            currentIndex = currentIndex + 1
    }

    function decrementCurrentIndex() {
        if (currentIndex > 0)
            currentIndex = currentIndex - 1
    }

    // One second of the conditioning countdown (nothing once it has stopped).
    function conditioningTick() {
        if (!conditioningTimer.running)
            return
        if (duration <= 0) {
            conditioningTimer.stop()
            return
        }
        currentDuration = currentDuration - 1
        if (conditionedMode)
            conditioningBar.value = Math.max(0, conditioningBar.value - 1 / duration)
        if (currentDuration <= 0) {
            conditioningBar.value = 1.0
            conditioningTimer.stop()
            incrementCurrentIndex()
        }
    }

    // The treatment chosen: its text to the controller, and whether the
    // hardness is computed from the conductivity.
    function applyTreatment(index) {
        if (!controller || index < 0 || index >= waterTreatments.length)
            return
        controller.waterTreatment = waterTreatments[index]
        controller.showHardness = index === 0 || index === 3
    }

    function bulletList(lines) {
        let html = "<ul>"
        for (let i = 0; i < lines.length; ++i)
            html += "<li>" + lines[i] + "</li>"
        return html + "</ul>"
    }

    Component.onCompleted: {
        applyTreatment(treatmentBox.currentIndex)
        if (controller && treatmentBox.currentIndex >= 0 && treatmentBox.currentIndex < waterTreatments.length)
            controller.waterTreatment = waterTreatments[treatmentBox.currentIndex]
    }

    lastBackButtonComponent: Component {
        TvElevatedButton {
            objectName: "wqMeasurementBackButton"
            text: wizard.backText
            onClicked: wizard.backClicked(wizard.singleAutoMeasurement,
                                          wizard.workflowState === TvEnums.workflowPostMeasurement)
        }
    }
    finishButtonComponent: Component {
        TvElevatedButton {
            objectName: "wqMeasurementStartButton"
            text: qsTranslate("TamvorinUi::ChartView", "Start")
            highlighted: true
            enabled: !wizard.singleAutoMeasurement
            onClicked: wizard.startMeasurementRequested()
        }
    }

    // One step: a picture beside (or above) its instructions, and what follows.
    component Step: TvSectionClean {
        id: step
        property string picture
        property bool animated: true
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
                    visible: step.pictureShown && step.picture.length > 0
                    source: step.picture
                    fillMode: Image.PreserveAspectFit
                    horizontalAlignment: Image.AlignHCenter
                    playing: step.animated && visible && !step.collapsed
                    TvVisibleBehavior on visible {}
                }
                TvLabel {
                    objectName: step.objectName + "Instructions"
                    width: grid.textWidth
                    visible: step.lines.length > 0
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignLeft
                    textFormat: Text.RichText
                    text: wizard.bulletList(step.lines)
                    TvVisibleBehavior on visible {}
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
        id: step1
        objectName: "wqMeasurementStep1"
        visible: !wizard.expertMode
        title: wizard.measurementModeGlobal < 0 ? ""
               : qsTranslate("Applet::WaterQuality", "Step 1: Clean %1 before %2 measurement").arg(wizard.qorbsName).arg(wizard.modeName)
        picture: "qrc:/applets/measurement/WaterQuality/images/clean.gif"
        lines: {
            const first = qsTranslate("Applet::WaterQuality", "Clean the probe carefully by dipping it several times in the cleaning liquid supplied and then dry the probe with a cloth")
            if (!wizard.conditionedMode)
                return [first]
            return [first, qsTranslate("Applet::WaterQuality", "For an exact EC measurement, the probe must be conditioned in the sample for approx. 4 minutes. Then renew the sample for the measurement")]
        }
        TvTitledItem {
            objectName: "wqConditioningItem"
            width: parent ? parent.width : 0
            visible: wizard.conditionedMode && conditioningTimer.running
            title: qsTranslate("Applet::WaterQuality", "Conditioning progress") + ":"
            TvVisibleBehavior on visible {}
            TvProgressBar {
                id: conditioningBar
                objectName: "wqConditioningBar"
                from: 0
                to: 1
                value: 1.0
                indeterminate: false
            }
        }
    }

    Step {
        id: step2
        objectName: "wqMeasurementStep2"
        visible: !wizard.expertMode
        title: wizard.measurementModeGlobal < 0 ? ""
               : qsTranslate("Applet::WaterQuality", "Step 2: Prepare %1 for %2 measurement").arg(wizard.qorbsName).arg(wizard.modeName)
        picture: "qrc:/applets/measurement/WaterQuality/images/prepare_sample.gif"
        lines: [qsTranslate("Applet::WaterQuality", "Place the probe holder on the supplied measuring cup"),
                qsTranslate("Applet::WaterQuality", "Dip the probe in the sample"),
                qsTranslate("Applet::WaterQuality", "Remove air bubbles at the probe before measurement by quickly shaking the probe"),
                qsTranslate("Applet::WaterQuality", "carry out a visual inspection of the immersed probe through the transparent beaker before measurement")]
    }

    Step {
        id: step3
        objectName: "wqMeasurementStep3"
        title: wizard.expertMode ? qsTranslate("Applet::WaterQuality", "Start measurement")
                                 : qsTranslate("Applet::WaterQuality", "Step 3: Start measurement")
        picture: "qrc:/applets/measurement/WaterQuality/images/measure_sample.jpg"
        animated: false
        pictureShown: !wizard.singleAutoMeasurement
        lines: {
            if (wizard.singleAutoMeasurement)
                return []
            if (wizard.measurementModeGlobal === 0)
                return [qsTranslate("Applet::WaterQuality", "Measurement duration will be 2 minutes: 1 minute EC, 1 minute pH")]
            if (wizard.measurementModeGlobal === 2)
                return [qsTranslate("Applet::WaterQuality", "Measurement duration will be 1 minute EC")]
            return [qsTranslate("Applet::WaterQuality", "Measurement duration will be 1 minute pH")]
        }
        TvTitledItem {
            objectName: "wqTreatmentItem"
            width: parent ? parent.width : 0
            visible: !wizard.singleAutoMeasurement
            title: qsTranslate("Applet::WaterQuality", "Choose water treatment")
            TvVisibleBehavior on visible {}
            TvComboBox {
                id: treatmentBox
                objectName: "wqTreatmentBox"
                editable: false
                model: wizard.waterTreatments
                onCurrentIndexChanged: wizard.applyTreatment(currentIndex)
            }
        }
        TvTitledItem {
            objectName: "wqMeasureProgressItem"
            width: parent ? parent.width : 0
            visible: wizard.singleAutoMeasurement
            title: qsTranslate("Applet::WaterQuality", "Measurement progress") + ":"
            TvVisibleBehavior on visible {}
            TvProgressBar {
                id: measureBar
                objectName: "wqMeasureBar"
                from: 0
                to: 1
                value: 1.0
                indeterminate: false
            }
        }
    }
}
