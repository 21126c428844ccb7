import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import TamvorinTypes 1.0
import TamvorinUi
import TamvorinUi.Components.DataView
import TamvorinUi.Pages.Share
import "components"

// The applet of WaterQualityApplet.qml, in that file's context (`loader`).
// Measurement page: in measurement mode the mode choice and the measurement
// wizard, in calibration mode the calibration chooser and wizard, and the
// data view below; then the share page. One dialog serves the settings, the
// calibration reports and the manual hardness. The page's countdowns tick
// through progressTick(), the wizard's conditioning through its
// conditioningTick(), so that tests can run them without waiting.
TvApplet {
    id: applet
    objectName: "waterQualityApplet"

    readonly property var controller: appletController
    readonly property int workflowState: controller ? Number(controller.workflowState) : TvEnums.workflowNone
    readonly property bool phModePossible: !!controller && controller.phModePossible
    readonly property bool newFirmware: !!controller && controller.newFirmwareVersionDetected
    readonly property bool singleAutoMeasurement: !!controller && controller.singleAutoMeasurement
    readonly property var wizard: measurementWizardLoader.item
    readonly property var calibrationWizard: calibrationWizardLoader.item
    readonly property alias dialog: flexibleDialog
    readonly property alias unitDialog: unitDialog
    readonly property alias calibrationChooser: calibrationChooser
    readonly property alias progressTimer: progressTimer
    readonly property alias dataViewSection: dataViewSection
    readonly property alias sharePageItem: sharePageItem
    readonly property alias measurementPage: measurementPage
    readonly property alias contextMenuItem: contextMenuItem

    property bool calibrationModeActive: false
    readonly property string qorbsName: phModePossible ? "ZQ13" : "ZQ14"
    readonly property int measurementModeGlobal: controller ? controller.currentMeasurementMode : 0
    readonly property var measurementModeStrings: ["pH/EC", "pH", "EC"]
    readonly property int calibNone: -1
    property int calibrationModeGlobal: -1
    readonly property var calibrationModeStrings: ["pH 7/pH 4", "pH 7/pH 10", "EC 1413 µS", "EC 12.88 mS"]
    property int pHCalibrationModeGlobal: WaterQualityApplet.PhCalibrationModes.Ph7_Calib
    readonly property var pHCalibrationModeStrings: ["pH 7", "pH 4", "pH 10"]
    property int duration: 0
    property int currentDuration: 0
    readonly property int phCalibrationDuration: 90
    readonly property int ecCalibrationDuration: 90
    readonly property int measurementEcPhDuration: 120
    readonly property int measurementSingleDuration: 60
    readonly property int conditioningDuration: 240
    readonly property real progressStable: 0.5
    readonly property real progressComplete: 1.0
    readonly property int longDelay: 3000
    // Seconds without a calibration report after the progress bar ran out;
    // at calibrationSilenceLimit the calibration ends with an error.
    property int calibrationSilentSeconds: 0
    readonly property int calibrationSilenceLimit: 60

    readonly property var waterTreatments: [qsTranslate("Applet::WaterQuality", "Untreated water"),
                                            qsTranslate("Applet::WaterQuality", "Softened water"),
                                            qsTranslate("Applet::WaterQuality", "Demineralised water"),
                                            qsTranslate("Applet::WaterQuality", "pH increase"),
                                            qsTranslate("Applet::WaterQuality", "Chemical additives"),
                                            qsTranslate("Applet::WaterQuality", "Unknown")]

    // Limits of the calibration values: by the module (pH or EC only) and
    // its firmware.
    readonly property int limitSet: !phModePossible ? 2 : newFirmware ? 1 : 0
    readonly property real kFactorLowWarningLowerLimit: [0.90, 0.96, 0.78][limitSet]
    readonly property real kFactorLowValidLowerLimit: [1.00, 1.06, 0.88][limitSet]
    readonly property real kFactorLowValidUpperLimit: [1.20, 1.26, 1.08][limitSet]
    readonly property real kFactorLowWarningUpperLimit: [1.30, 1.36, 1.18][limitSet]
    readonly property real kFactorHighWarningLowerLimit: [0.92, 0.96, 0.79][limitSet]
    readonly property real kFactorHighValidLowerLimit: [1.02, 1.06, 0.89][limitSet]
    readonly property real kFactorHighValidUpperLimit: [1.22, 1.26, 1.09][limitSet]
    readonly property real kFactorHighWarningUpperLimit: [1.32, 1.36, 1.19][limitSet]
    readonly property real ptsWarningLowerLimit: 90
    readonly property real ptsValidLowerLimit: 93
    readonly property real ptsValidUpperLimit: 107
    readonly property real ptsWarningUpperLimit: 110
    readonly property real kFactorOutOfBoundsLimit: 5.0
    readonly property real ptsOutOfBoundsMargin: 5
    // PTS below this or above ptsWarningUpperLimit + ptsOutOfBoundsMargin is out of bounds.
    readonly property real ptsOutOfBoundsLowerLimit: ptsWarningLowerLimit - ptsOutOfBoundsMargin
    readonly property real ptsOutOfBoundsUpperLimit: ptsWarningUpperLimit + ptsOutOfBoundsMargin

    readonly property string ptsWarning: qsTranslate("Applet::WaterQuality", "Calibrated PTS value approaches the valid limit. The pH measurement can show falsified values. Do you want to carry out the calibration again?")
    readonly property string kLowWarning: qsTranslate("Applet::WaterQuality", "Calibrated K-Factor low approaches the valid limit. The ec measurement can show falsified values. Do you want to carry out the calibration again?")
    readonly property string kHighWarning: qsTranslate("Applet::WaterQuality", "Calibrated K-Factor high approaches the valid limit. The ec measurement can show falsified values. Do you want to carry out the calibration again?")
    readonly property string ptsError: qsTranslate("Applet::WaterQuality", "PTS value is out of range! Either your sensor is used up or calibration was not succesful. Calibrate your device again to be sure.")
    readonly property string kLowError: qsTranslate("Applet::WaterQuality", "K-Factor low is out of range! Either your sensor is used up or calibration was not succesful. Calibrate your device again to be sure.")
    readonly property string kHighError: qsTranslate("Applet::WaterQuality", "K-Factor high value is out of range! Either your sensor is used up or calibration was not succesful. Calibrate your device again to be sure.")
    readonly property string kFactorOutOfBoundsError: qsTranslate("Applet::WaterQuality", "EC calibration value is completely outside the defined range! The measuring device must be reset to factory default. Please renew your calibration fluid before performing the next calibration after factory reset. If the error persists, the pH / EC sensor has been used up and must be replaced.")
    readonly property string fluidError: qsTranslate("Applet::WaterQuality", "calibration was not possible due to wrong calibration fluid. Please renew your calibration fluid before performing the next calibration. If the error persists, the pH/EC sensor has been used up and must be replaced.")

    readonly property bool calibrationRunning: !calibrationChooser.enabled
    readonly property bool phCalibrationChosen: calibrationModeGlobal === WaterQualityApplet.CalibrationModesGlobal.Calib_pH7_pH4
                                                || calibrationModeGlobal === WaterQualityApplet.CalibrationModesGlobal.Calib_pH7_pH10
    readonly property bool blocksShown: workflowState !== TvEnums.workflowNone && workflowState !== TvEnums.workflowError
    readonly property string calibrationModeName: calibrationModeGlobal >= 0 ? calibrationModeStrings[calibrationModeGlobal] : ""
    readonly property string bufferName: pHCalibrationModeStrings[pHCalibrationModeGlobal] || ""

    title: loader.title
    appletIconSource: loader.appletIconSource
    appletController: loader.appletController
    enabled: !controller || !controller.isConnected || !controller.hasDeviceData || controller.isCompatible
    confirmAppletChange: true
    sharePage: sharePageItem
    pages: [measurementPage, sharePageItem]

    onCurrentAppletPageIndexChanged: sharePageItem.deleteFocusOnItems()
    Component.onCompleted: {
        sharePageItem.showNewMeasurementButton = false
        flexibleDialog.setScrollBarPolicy(ScrollBar.AlwaysOn)
    }

    onCalibrationModeActiveChanged: {
        if (calibrationModeActive) {
            if (singleAutoMeasurement)
                controller.resetMeasurementState()
            if (wizard)
                wizard.reset()
        } else {
            resetCalibrationPage()
        }
    }

    // Context-menu entry 3: measurement mode and calibration mode.
    function switchOperationMode() {
        if (calibrationRunning) {
            calibrationModeActive = true
            _message(qsTranslate("Applet::WaterQuality", "Warning"),
                     qsTranslate("Applet::WaterQuality", "You cannot change operation mode! Calibration is in progress!"))
        } else if (!controller || !controller.isCompatible) {
            calibrationModeActive = false
            _message(qsTranslate("Applet::WaterQuality", "Warning"),
                     qsTranslate("Applet::WaterQuality", "Calibration is not possible! Currently no %1 connected!").arg(qorbsName))
        } else {
            calibrationModeActive = !calibrationModeActive
        }
    }

    // Context-menu entry 4.
    function requestExpertMode(checked) {
        if (!singleAutoMeasurement && !calibrationRunning) {
            controller.setExpertMode(checked)
            return
        }
        contextMenuItem.expertItem.checked = Qt.binding(() => !!applet.controller && applet.controller.expertMode)
        _message(qsTranslate("Applet::WaterQuality", "Warning"),
                 qsTranslate("Applet::WaterQuality", "You cannot change mode! Operation is in progress!"))
    }

    function startCountdown(seconds) {
        duration = seconds
        currentDuration = seconds
        progressTimer.start()
    }

    function stopMeasurementCountdown() {
        if (wizard)
            wizard.measureProgress.value = 1.0
        if (progressTimer.running)
            progressTimer.stop()
    }

    // One second of the page's countdown: the measurement progress, the EC
    // conditioning before a calibration, or the calibration progress
    // (nothing while the timer is stopped).
    function progressTick() {
        if (!progressTimer.running)
            return
        if (duration <= 0) {
            progressTimer.stop()
            return
        }
        currentDuration = currentDuration - 1
        if (!calibrationModeActive) {
            if (singleAutoMeasurement && wizard)
                wizard.measureProgress.value = Math.max(0, wizard.measureProgress.value - 1 / duration)
            return
        }
        const cw = calibrationWizard
        if (!cw)
            return
        if (cw.currentIndex === 0 && calibrationModeGlobal > WaterQualityApplet.CalibrationModesGlobal.Calib_pH7_pH10
                && !calibrationRunning) {
            cw.calCondProgress.value = Math.max(0, cw.calCondProgress.value - 1 / duration)
            if (currentDuration <= 0) {
                cw.calCondProgress.value = 1.0
                progressTimer.stop()
                cw.incrementCurrentIndex()
            }
            return
        }
        if (cw.currentIndex !== 0 && controller.currentCalibrationState !== WqCalibrationStates.CALIBRATION_STATE_none) {
            const wasEmpty = cw.calProgress.value <= 1e-9
            const left = cw.calProgress.value - 1 / duration
            cw.calProgress.value = left <= 1e-9 ? 0 : left
            if (calibrationRunning && wasEmpty && !cw.calProgress.indeterminate) {
                calibrationSilentSeconds = calibrationSilentSeconds + 1
                if (calibrationSilentSeconds >= calibrationSilenceLimit) {
                    const name = phCalibrationChosen ? bufferName : calibrationModeName
                    resetCalibrationPage()
                    _message(qsTranslate("Applet::WaterQuality", "Error"),
                             qsTranslate("Applet::WaterQuality", "%1 calibration ended with error! Try again.").arg(name))
                }
            }
        }
    }

    function chooseCalibrationMode(index) {
        if (index !== calibrationModeGlobal && calibrationWizard)
            calibrationWizard.reset()
        controller.currentCalibrationMode = index <= 1 ? WqCalibrationStates.CALIBRATION_STATE_ph7
                                          : index === 2 ? WqCalibrationStates.CALIBRATION_STATE_ec1413
                                          : WqCalibrationStates.CALIBRATION_STATE_ec1288
        calibrationModeGlobal = index
    }

    function setCalibrationEnabled(enabled) {
        calibrationChooser.enabled = enabled
        if (calibrationWizard) {
            calibrationWizard.enabled = enabled
            // A running calibration shows its progress on the last step.
            if (!enabled)
                calibrationWizard.currentIndex = calibrationWizard.count - 1
        }
    }

    function resetCalibrationPage() {
        setCalibrationEnabled(true)
        if (calibrationWizard)
            calibrationWizard.reset()
        calibrationModeGlobal = calibNone
        pHCalibrationModeGlobal = WaterQualityApplet.PhCalibrationModes.Ph7_Calib
        progressTimer.stop()
        calibrationSilentSeconds = 0
        if (calibrationWizard) {
            calibrationWizard.calProgress.value = 1.0
            calibrationWizard.calProgress.indeterminate = false
        }
        if (controller) {
            controller.currentCalibrationMode = WqCalibrationStates.CALIBRATION_STATE_none
            controller.resetMeasurementState()
        }
    }

    function switchPHCalibrationMode() {
        if (calibrationModeGlobal === WaterQualityApplet.CalibrationModesGlobal.Calib_pH7_pH4) {
            pHCalibrationModeGlobal = WaterQualityApplet.PhCalibrationModes.Ph4_Calib
            controller.currentCalibrationMode = WqCalibrationStates.CALIBRATION_STATE_ph4
        } else if (calibrationModeGlobal === WaterQualityApplet.CalibrationModesGlobal.Calib_pH7_pH10) {
            pHCalibrationModeGlobal = WaterQualityApplet.PhCalibrationModes.Ph10_Calib
            controller.currentCalibrationMode = WqCalibrationStates.CALIBRATION_STATE_ph10
        }
        setCalibrationEnabled(true)
        if (calibrationWizard) {
            calibrationWizard.calProgress.indeterminate = false
            calibrationWizard.reset()
        }
    }

    function showCalibrationDialog(title, message, purpose) {
        if (flexibleDialog.visible)
            return
        flexibleDialog.showDialog(title, message, purpose)
    }

    function showCalibrationStatus(factorType, status, messageText, dialogPurpose) {
        showCalibrationDialog("%1 %2 %3".arg(qorbsName).arg(factorType).arg(status), messageText, dialogPurpose)
    }

    // Judges one calibration value against its limits and shows the outcome;
    // returns the status ("valid", "warning", "error", "out of bounds", or
    // "" for a value that is no number).
    function evaluateCalibrationValue(factorValue, validLower, validUpper, warningLower, warningUpper,
                                      outOfBoundsLimit, factorType, errorMsg, warningMsg) {
        const v = Number(factorValue)
        const isPts = factorType.indexOf("PTS") >= 0
        // PTS: out of bounds below the lower limit handed in and above the
        // upper warning limit plus the margin.
        const outOfBounds = isPts ? (v < outOfBoundsLimit || v > ptsOutOfBoundsUpperLimit)
                                  : (v >= outOfBoundsLimit || v < 0)
        let status = ""
        if (validLower <= v && v <= validUpper) {
            status = "valid"
            showCalibrationStatus(factorType, qsTranslate("Applet::WaterQuality", "valid"),
                                  qsTranslate("Applet::WaterQuality", "%1 calibration succesful!").arg(factorType),
                                  isPts ? "ph_valid_calibrated" : "ec_valid_calibrated")
        } else if ((warningLower <= v && v < validLower) || (validUpper < v && v <= warningUpper)) {
            status = "warning"
            showCalibrationStatus(factorType, qsTranslate("Applet::WaterQuality", "warning"), warningMsg, "warning_calibrated")
        } else if (!isNaN(v) && !outOfBounds) {
            status = "error"
            showCalibrationStatus(factorType, qsTranslate("Applet::WaterQuality", "error"), errorMsg, "not_calibrated")
        } else if (outOfBounds) {
            status = "out of bounds"
            showCalibrationStatus(factorType, qsTranslate("Applet::WaterQuality", "out of bounds"),
                                  isPts ? ptsError : kFactorOutOfBoundsError,
                                  isPts ? "ph_out_of_bounds" : "ec_out_of_bounds")
        } else {
            _message(qsTranslate("Applet::WaterQuality", "Information"),
                     qsTranslate("Applet::WaterQuality", "Current %1:").arg(factorType) + " " + factorValue)
        }
        return status
    }

    function calibrationInProgress(state) {
        setCalibrationEnabled(false)
        const cw = calibrationWizard
        if (state === WqCalibrationStates.CALIBRATION_STATE_ec_wait || state === WqCalibrationStates.CALIBRATION_STATE_ph_wait) {
            startCountdown(state === WqCalibrationStates.CALIBRATION_STATE_ec_wait ? ecCalibrationDuration : phCalibrationDuration)
            _info(state === WqCalibrationStates.CALIBRATION_STATE_ec_wait ? qsTranslate("Applet::WaterQuality", "EC calibration started")
                                                        : qsTranslate("Applet::WaterQuality", "PH calibration started"))
        } else if (state === WqCalibrationStates.CALIBRATION_STATE_ec_stable || state === WqCalibrationStates.CALIBRATION_STATE_ph_stable) {
            if (cw) {
                cw.calProgress.value = progressStable
                cw.calProgress.indeterminate = false
            }
            if (!progressTimer.running)
                progressTimer.start()
            _info(state === WqCalibrationStates.CALIBRATION_STATE_ec_stable ? qsTranslate("Applet::WaterQuality", "EC calibration value stable")
                                                          : qsTranslate("Applet::WaterQuality", "PH calibration value stable"))
        } else {
            progressTimer.stop()
            if (cw)
                cw.calProgress.indeterminate = true
            _info(state === WqCalibrationStates.CALIBRATION_STATE_ec_unstable ? qsTranslate("Applet::WaterQuality", "EC calibration value unstable")
                                                            : qsTranslate("Applet::WaterQuality", "PH calibration value unstable"))
        }
    }

    function kFactorOutOfBounds(value) {
        return value >= kFactorOutOfBoundsLimit || value < 0
    }

    function handleCalibrationState(state) {
        console.debug("calibration state: " + state)
        calibrationSilentSeconds = 0
        const cw = calibrationWizard
        switch (state) {
        case WqCalibrationStates.CALIBRATION_STATE_ec_wait:
        case WqCalibrationStates.CALIBRATION_STATE_ec_stable:
        case WqCalibrationStates.CALIBRATION_STATE_ec_unstable:
        case WqCalibrationStates.CALIBRATION_STATE_ph_wait:
        case WqCalibrationStates.CALIBRATION_STATE_ph_stable:
        case WqCalibrationStates.CALIBRATION_STATE_ph_unstable:
            calibrationInProgress(state)
            break
        case WqCalibrationStates.CALIBRATION_STATE_ec_ok:
        case WqCalibrationStates.CALIBRATION_STATE_ph_ok:
            progressTimer.stop()
            if (cw) {
                cw.calProgress.value = progressComplete
                cw.calProgress.indeterminate = true
            }
            if (state === WqCalibrationStates.CALIBRATION_STATE_ec_ok) {
                if (calibrationModeGlobal === WaterQualityApplet.CalibrationModesGlobal.Calib_ec1413)
                    evaluateCalibrationValue(controller.kFactorLow, kFactorLowValidLowerLimit, kFactorLowValidUpperLimit,
                                             kFactorLowWarningLowerLimit, kFactorLowWarningUpperLimit,
                                             kFactorOutOfBoundsLimit, "K-factor low", kLowError, kLowWarning)
                else if (calibrationModeGlobal === WaterQualityApplet.CalibrationModesGlobal.Calib_ec1288)
                    evaluateCalibrationValue(controller.kFactorHigh, kFactorHighValidLowerLimit, kFactorHighValidUpperLimit,
                                             kFactorHighWarningLowerLimit, kFactorHighWarningUpperLimit,
                                             kFactorOutOfBoundsLimit, "K-factor high", kHighError, kHighWarning)
            } else if (phCalibrationChosen && pHCalibrationModeGlobal === WaterQualityApplet.PhCalibrationModes.Ph7_Calib) {
                _message(qsTranslate("Applet::WaterQuality", "Information"),
                         qsTranslate("Applet::WaterQuality", "For correct pH calibration calibrate now %1")
                         .arg(calibrationModeGlobal === WaterQualityApplet.CalibrationModesGlobal.Calib_pH7_pH4 ? "pH 4" : "pH 10"))
            } else if (phCalibrationChosen) {
                evaluateCalibrationValue(controller.pts, ptsValidLowerLimit, ptsValidUpperLimit,
                                         ptsWarningLowerLimit, ptsWarningUpperLimit,
                                         ptsOutOfBoundsLowerLimit, "PTS value", ptsError, ptsWarning)
            }
            break
        case WqCalibrationStates.CALIBRATION_STATE_ec_error:
            if (kFactorOutOfBounds(controller.kFactorLow)) {
                showCalibrationStatus("K-factor low", qsTranslate("Applet::WaterQuality", "out of bounds"),
                                      kFactorOutOfBoundsError, "ec_out_of_bounds")
            } else if (kFactorOutOfBounds(controller.kFactorHigh)) {
                showCalibrationStatus("K-factor high", qsTranslate("Applet::WaterQuality", "out of bounds"),
                                      kFactorOutOfBoundsError, "ec_out_of_bounds")
            } else {
                _message(qsTranslate("Applet::WaterQuality", "Error"),
                         qsTranslate("Applet::WaterQuality", "%1 calibration ended with error! Try again.").arg(calibrationModeName))
                resetCalibrationPage()
            }
            break
        case WqCalibrationStates.CALIBRATION_STATE_ec_temp_error:
            _message(qsTranslate("Applet::WaterQuality", "Temperature error"),
                     qsTranslate("Applet::WaterQuality", "%1 calibration ended with temperature error! All following %1 measurements will be uncorrect. Try calibration again.").arg(calibrationModeName))
            resetCalibrationPage()
            break
        case WqCalibrationStates.CALIBRATION_STATE_ec_reference_error:
            if (calibrationModeGlobal > WaterQualityApplet.CalibrationModesGlobal.Calib_pH7_pH10)
                _message(qsTranslate("Applet::WaterQuality", "Fluid error"), calibrationModeName + " " + fluidError)
            resetCalibrationPage()
            break
        case WqCalibrationStates.CALIBRATION_STATE_ec_sensor_error:
            resetCalibrationPage()
            _later(longDelay, function() {
                applet._message(qsTranslate("Applet::WaterQuality", "Error"),
                                qsTranslate("Applet::WaterQuality", "Sensor used up, please replace the sensor head."))
            })
            break
        case WqCalibrationStates.CALIBRATION_STATE_ph_error:
            _message(qsTranslate("Applet::WaterQuality", "Error"),
                     qsTranslate("Applet::WaterQuality", "%1 calibration ended with error! Try again.").arg(bufferName))
            resetCalibrationPage()
            break
        case WqCalibrationStates.CALIBRATION_STATE_ph_sensor_error:
            _message(qsTranslate("Applet::WaterQuality", "Error"),
                     qsTranslate("Applet::WaterQuality", "Sensor used up, please replace the sensor head."))
            resetCalibrationPage()
            break
        case WqCalibrationStates.CALIBRATION_STATE_ph_temp_error:
            _message(qsTranslate("Applet::WaterQuality", "Error"),
                     qsTranslate("Applet::WaterQuality", "%1 calibration ended with temperature error! All following %1 measurements will be uncorrect. Try calibration again.").arg(calibrationModeName))
            resetCalibrationPage()
            break
        case WqCalibrationStates.CALIBRATION_STATE_ph_reference_error:
            _message(qsTranslate("Applet::WaterQuality", "%1 PTS error").arg(qorbsName), ptsError)
            resetCalibrationPage()
            break
        case WqCalibrationStates.CALIBRATION_STATE_ec_finished:
            _info(qsTranslate("Applet::WaterQuality", "EC calibration ended"))
            resetCalibrationPage()
            break
        case WqCalibrationStates.CALIBRATION_STATE_ph_finished:
            if (phCalibrationChosen && pHCalibrationModeGlobal === WaterQualityApplet.PhCalibrationModes.Ph7_Calib) {
                switchPHCalibrationMode()
            } else {
                _info(qsTranslate("Applet::WaterQuality", "pH calibration succesful"))
                resetCalibrationPage()
            }
            break
        case WqCalibrationStates.CALIBRATION_STATE_ec_not_calibrated:
        case WqCalibrationStates.CALIBRATION_STATE_ph_not_calibrated:
            if (flexibleDialog.visible)
                break
            _later(100, function() {
                applet.showCalibrationDialog(qsTranslate("Applet::WaterQuality", "%1 not calibrated").arg(applet.qorbsName),
                                             qsTranslate("Applet::WaterQuality", "Please calibrate your %1 first before you use it for measurements.").arg(applet.qorbsName),
                                             "not_calibrated")
            })
            break
        default:
            break
        }
    }

    function isModalDialogShown() {
        return !!application && !!application.isModalDialogVisible
    }

    // The module's button.
    function handleModuleButton() {
        if (!controller || isModalDialogShown())
            return
        if (workflowState === TvEnums.workflowSettings) {
            if (!calibrationModeActive && wizard && measurementBlock.visible) {
                if (!wizard.expertMode && wizard.currentIndex < wizard.count - 1)
                    wizard.incrementCurrentIndex()
                else if (!singleAutoMeasurement)
                    controller.startSingleAutoMeasurement()
            } else if (calibrationModeActive && calibrationWizard && calibrationWizard.visible) {
                if (!calibrationWizard.expertMode && calibrationWizard.currentIndex < calibrationWizard.count - 1)
                    calibrationWizard.incrementCurrentIndex()
                else if (calibrationWizard.enabled)
                    controller.startCalibration()
            }
        } else if (workflowState === TvEnums.workflowPostMeasurement && currentAppletPageIndex !== 1) {
            setCurrentAppletPageIndex(1)
        }
    }

    function openManualHardness() {
        flexibleDialog.showDialog(qsTranslate("Applet::WaterQuality", "Manual hardness input required"), "", "manual_hardness")
    }

    function needsManualHardness() {
        return !controller.showHardness && measurementModeGlobal !== WaterQualityApplet.MeasurementModes.Measure_pH
    }

    Timer {
        id: progressTimer
        objectName: "waterQualityProgressTimer"
        interval: 1000
        repeat: true
        onTriggered: applet.progressTick()
    }

    Connections {
        target: applet.controller
        ignoreUnknownSignals: true
        function onIsCompatibleChanged(compatible) {
            if (compatible)
                return
            if (applet.wizard)
                applet.wizard.reset()
            applet.stopMeasurementCountdown()
            if (applet.calibrationModeActive)
                applet.calibrationModeActive = false
            else
                applet.controller.resetMeasurementState()
        }
        function onCurrentMeasurementStateChanged(state) {
            if (state === WqMeasurementStates.MEASUREMENT_STATE_ec_ph || state === WqMeasurementStates.MEASUREMENT_STATE_ec || state === WqMeasurementStates.MEASUREMENT_STATE_ph) {
                if (applet.singleAutoMeasurement)
                    applet.startCountdown(state === WqMeasurementStates.MEASUREMENT_STATE_ec_ph ? applet.measurementEcPhDuration
                                                                              : applet.measurementSingleDuration)
                else
                    applet.stopMeasurementCountdown()
            } else if (state === WqMeasurementStates.MEASUREMENT_STATE_finished) {
                if (applet.singleAutoMeasurement) {
                    applet.stopMeasurementCountdown()
                    if (applet.needsManualHardness())
                        applet.openManualHardness()
                }
            }
        }
        function onCurrentProgressStopped() {
            applet._message(qsTranslate("Applet::WaterQuality", "Warning"),
                            qsTranslate("Applet::WaterQuality", "Unknown error. Please start measurement again."))
        }
        function onWorkflowStateChanged() {
            if (applet.workflowState === TvEnums.workflowSettings)
                applet.setCurrentAppletPageIndex(0)
        }
        function onCalibrationStateChanged(state) { applet.handleCalibrationState(Number(state)) }
        function onIncrementSubWorkflowStateRequested() { applet.handleModuleButton() }
        function onExpertModeChanged() {
            measurementWizardLoader.active = false
            measurementWizardLoader.active = true
            calibrationWizardLoader.active = false
            calibrationWizardLoader.active = true
        }
    }

    contextMenu: TvMenu {
        id: contextMenuItem
        objectName: "waterQualityContextMenu"
        readonly property alias expertItem: expertItem
        TvMenuItem {
            objectName: "waterQualitySettingsItem"
            icon.source: TvIcons.source("application-cog")
            text: qsTranslate("Applet::WaterQuality", "Settings")
            onTriggered: flexibleDialog.showDialog(qsTranslate("Applet::WaterQuality", "Settings"), "", "settings")
        }
        TvMenuItem {
            objectName: "waterQualityUnitsItem"
            icon.source: TvIcons.source("format-list-checkbox")
            text: qsTranslate("TamvorinUi::UnitChangeDialog", "Change units")
            onTriggered: unitDialog.open()
        }
        TvMenuItem {
            objectName: "waterQualityModeItem"
            icon.source: TvIcons.source(applet.calibrationModeActive ? "beaker" : "beaker-check")
            text: applet.calibrationModeActive ? qsTranslate("Applet::WaterQuality", "Measurement mode")
                                               : qsTranslate("Applet::WaterQuality", "Calibration mode")
            onTriggered: applet.switchOperationMode()
        }
        TvMenuItem {
            id: expertItem
            objectName: "waterQualityExpertItem"
            text: qsTranslate("Applet::WaterQuality", "Expert mode")
            checkable: true
            checked: !!applet.controller && applet.controller.expertMode
            onTriggered: applet.requestExpertMode(checked)
        }
    }

    property list<Item> _pages: [
        TvAppletPage {
            id: measurementPage
            objectName: "waterQualityMeasurementPage"
            title: applet.calibrationModeActive ? qsTranslate("Applet::WaterQuality", "Calibration")
                                                : qsTranslate("Applet::WaterQuality", "Measurement")
            iconSource: TvIcons.source(applet.calibrationModeActive ? "beaker-check" : "beaker")

            Column {
                width: parent ? parent.width : 0
                spacing: GlobalVars.appLargeSpacing

                Column {
                    id: measurementBlock
                    objectName: "waterQualityMeasurementBlock"
                    width: parent.width
                    spacing: GlobalVars.appLargeSpacing
                    visible: !applet.calibrationModeActive && applet.blocksShown

                    TvSectionClean {
                        objectName: "waterQualityModeSection"
                        width: parent.width
                        visible: applet.phModePossible
                        enabled: !applet.singleAutoMeasurement
                        title: qsTranslate("Applet::WaterQuality", "Choose measurement mode")
                        header: TvSectionToolBar {
                            Repeater {
                                model: applet.measurementModeStrings
                                TvRadioButton {
                                    required property int index
                                    required property string modelData
                                    objectName: "waterQualityModeButton_" + index
                                    autoExclusive: false
                                    visible: applet.phModePossible || index === WaterQualityApplet.MeasurementModes.Measure_EC
                                    text: modelData
                                    checked: applet.phModePossible ? applet.measurementModeGlobal === index
                                                                   : index === WaterQualityApplet.MeasurementModes.Measure_EC
                                    onClicked: {
                                        if (applet.controller)
                                            applet.controller.currentMeasurementMode = index
                                        checked = Qt.binding(() => applet.phModePossible ? applet.measurementModeGlobal === index
                                                                                         : index === WaterQualityApplet.MeasurementModes.Measure_EC)
                                    }
                                    onCheckedChanged: {
                                        if (checked && applet.controller && applet.controller.currentMeasurementMode !== index)
                                            applet.controller.currentMeasurementMode = index
                                    }
                                }
                            }
                        }
                    }

                    Loader {
                        id: measurementWizardLoader
                        objectName: "waterQualityMeasurementWizardLoader"
                        width: parent.width
                        sourceComponent: WQMeasurementWizard {
                            objectName: "waterQualityMeasurementWizard"
                            width: measurementWizardLoader.width
                            controller: applet.controller
                            expertMode: !!applet.controller && applet.controller.expertMode
                            measurementModeGlobal: applet.measurementModeGlobal
                            measurementModeStrings: applet.measurementModeStrings
                            qorbsName: applet.qorbsName
                            waterTreatments: applet.waterTreatments
                            columns: applet.application && applet.application.appletColumns !== undefined
                                     ? applet.application.appletColumns : 2
                            onContinueClicked: (index) => {
                                if (index !== 0 || !conditionedMode)
                                    return
                                if (!progressTimer.running) {
                                    cancel()
                                    startConditioningTimer(applet.conditioningDuration)
                                } else {
                                    stopMeasurement()
                                }
                            }
                            onStartMeasurementRequested: applet.controller.startSingleAutoMeasurement()
                            onStopMeasurementRequested: {
                                applet.controller.stopSingleAutoMeasurement()
                                if (applet.needsManualHardness())
                                    manualHardnessInputRequested()
                            }
                            onBackClicked: (isMeasuring, isPostMeasurement) => {
                                if (!isMeasuring) {
                                    decrementCurrentIndex()
                                } else if (isPostMeasurement) {
                                    applet.controller.resetMeasurementState()
                                    reset()
                                } else if (applet.workflowState === TvEnums.workflowMeasurement) {
                                    stopMeasurementRequested()
                                }
                            }
                            onManualHardnessInputRequested: applet.openManualHardness()
                        }
                    }
                }

                Column {
                    id: calibrationBlock
                    objectName: "waterQualityCalibrationBlock"
                    width: parent.width
                    spacing: GlobalVars.appLargeSpacing
                    visible: applet.calibrationModeActive && applet.blocksShown

                    TvSectionClean {
                        id: calibrationChooser
                        objectName: "waterQualityCalibrationChooser"
                        width: parent.width
                        title: qsTranslate("Applet::WaterQuality", "Choose calibration mode")
                        readonly property bool secondPointPending: applet.pHCalibrationModeGlobal === WaterQualityApplet.PhCalibrationModes.Ph4_Calib
                                                                   || applet.pHCalibrationModeGlobal === WaterQualityApplet.PhCalibrationModes.Ph10_Calib
                        header: TvSectionToolBar {
                            Repeater {
                                model: applet.calibrationModeStrings
                                TvRadioButton {
                                    required property int index
                                    required property string modelData
                                    objectName: "waterQualityCalibrationButton_" + index
                                    autoExclusive: false
                                    text: modelData
                                    visible: applet.phModePossible
                                             ? (index !== WaterQualityApplet.CalibrationModesGlobal.Calib_pH7_pH10
                                                || (applet.controller.ph10CalibrationAllowed && applet.newFirmware))
                                             : index > WaterQualityApplet.CalibrationModesGlobal.Calib_pH7_pH10
                                    enabled: !calibrationChooser.secondPointPending || index === applet.calibrationModeGlobal
                                    checked: applet.calibrationModeGlobal === index
                                    onClicked: {
                                        applet.chooseCalibrationMode(index)
                                        checked = Qt.binding(() => applet.calibrationModeGlobal === index)
                                    }
                                }
                            }
                        }
                    }

                    Loader {
                        id: calibrationWizardLoader
                        objectName: "waterQualityCalibrationWizardLoader"
                        width: parent.width
                        visible: applet.calibrationModeGlobal > applet.calibNone
                        sourceComponent: WQCalibrationWizard {
                            objectName: "waterQualityCalibrationWizard"
                            width: calibrationWizardLoader.width
                            expertMode: enabled && !!applet.controller && applet.controller.expertMode
                            calibrationModeGlobal: applet.calibrationModeGlobal
                            pHCalibrationModeGlobal: applet.pHCalibrationModeGlobal
                            calibrationModeStrings: applet.calibrationModeStrings
                            pHCalibrationModeStrings: applet.pHCalibrationModeStrings
                            qorbsName: applet.qorbsName
                            progressTimerRunning: progressTimer.running
                            columns: applet.application && applet.application.appletColumns !== undefined
                                     ? applet.application.appletColumns : 2
                            onCalibrationStartRequested: applet.controller.startCalibration()
                            onConditioningStarted: (seconds) => applet.startCountdown(seconds)
                            onConditioningStopped: {
                                applet.duration = 0
                                applet.currentDuration = 0
                                calCondProgress.value = 1.0
                                progressTimer.stop()
                            }
                        }
                    }
                }

                DataViewSection {
                    id: dataViewSection
                    objectName: "waterQualityDataViewSection"
                    width: parent.width
                    collapsible: false
                    title: ""
                    visible: !applet.calibrationModeActive || applet.calibrationModeGlobal > applet.calibNone
                    collapsed: applet.workflowState === TvEnums.workflowSettings
                    holdButtonComponent: null
                    resetMinMaxButtonComponent: null
                }
            }
        },
        SharePage {
            id: sharePageItem
            objectName: "waterQualitySharePage"
            reportTitle: applet.title
            measurementType: applet.title
        }
    ]

    TvDialogFlickable {
        id: unitDialog
        objectName: "waterQualityUnitDialog"
        title: qsTranslate("TamvorinUi::UnitChangeDialog", "Change units")
        standardButtons: Dialog.Ok

        Column {
            width: parent ? parent.width : 0
            spacing: GlobalVars.appMediumSpacing
            TvLabel {
                width: parent.width
                wrapMode: Text.WordWrap
                color: TvStyle.errorColor
                text: qsTranslate("TamvorinUi::UnitChangeDialog", "Changing unit will reset measurement data.")
            }
            TvSubSectionClean {
                width: parent.width
                title: qsTranslate("Applet::WaterQuality", "Hardness")
                Grid {
                    width: parent ? parent.width : 0
                    columns: applet.application && applet.application.applicationColumns !== undefined
                             ? applet.application.applicationColumns : 2
                    Repeater {
                        model: applet.controller ? applet.controller.allowedWaterQualityUnitDescriptionList : []
                        TvRadioButton {
                            objectName: "waterQualityHardnessUnit_" + index
                            required property int index
                            required property string modelData
                            width: Math.max(implicitWidth, GlobalVars.minWidth180)
                            text: modelData
                            checked: !!applet.controller && applet.controller.currentUnitWaterQualityIndex === index
                            onClicked: applet.controller.setCurrentUnitWaterQualityIndex(index)
                        }
                    }
                }
            }
        }
    }

    WQFlexibleDialog {
        id: flexibleDialog
        objectName: "waterQualityDialog"
        applet: applet
        controller: applet.controller
        standardButtons: Dialog.Ok | Dialog.Cancel
        columns: applet.application && applet.application.appletColumns !== undefined
                 ? applet.application.appletColumns : 2
        kFactorLowValidLowerLimit: applet.kFactorLowValidLowerLimit
        kFactorLowValidUpperLimit: applet.kFactorLowValidUpperLimit
        kFactorLowWarningLowerLimit: applet.kFactorLowWarningLowerLimit
        kFactorLowWarningUpperLimit: applet.kFactorLowWarningUpperLimit
        kFactorHighValidLowerLimit: applet.kFactorHighValidLowerLimit
        kFactorHighValidUpperLimit: applet.kFactorHighValidUpperLimit
        kFactorHighWarningLowerLimit: applet.kFactorHighWarningLowerLimit
        kFactorHighWarningUpperLimit: applet.kFactorHighWarningUpperLimit
        ptsValidLowerLimit: applet.ptsValidLowerLimit
        ptsValidUpperLimit: applet.ptsValidUpperLimit
        ptsWarningLowerLimit: applet.ptsWarningLowerLimit
        ptsWarningUpperLimit: applet.ptsWarningUpperLimit
    }
}
