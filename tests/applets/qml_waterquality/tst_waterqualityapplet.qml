import QtQuick
import QtTest
import TamvorinTypes 1.0
import TamvorinUi
import applets.measurement

// The water-quality applet in its loader on a fake water-quality module
// (waterModule, waterqualityqmltest.cpp): the mode switch and expert mode
// with their guards, the module's button, both wizards with their
// countdowns (ticked by the test), the dialog's purposes and buttons, the
// judging of calibration values over the three limit sets, the reactions to
// every calibration state, and the "ZQ14" without pH.
Item {
    id: root
    width: 1200
    height: 900

    WaterQualityApplet {
        id: loader
        anchors.fill: parent
    }

    // The window's services as the applet calls them: messages and notices
    // are kept, delayed tasks wait until the test runs them.
    QtObject {
        id: window
        property var messages: []
        property var infos: []
        property var tasks: []
        property bool isModalDialogVisible: false
        property int appletColumns: 2
        property int applicationColumns: 2
        function showMessage(title, text) { messages.push(title + " / " + text) }
        function showInfo(text) { infos.push(text) }
        function callDelayedTask(interval, task) { tasks.push({ interval: interval, task: task }) }
        function runTasks() {
            while (tasks.length > 0) {
                const pending = tasks
                tasks = []
                for (let i = 0; i < pending.length; ++i)
                    pending[i].task()
            }
        }
        function clear() {
            messages = []
            infos = []
            tasks = []
            isModalDialogVisible = false
        }
    }

    SignalSpy {
        id: calibrationSpy
        signalName: "calibrationStateChanged"
    }

    TestCase {
        id: testCase
        name: "WaterQualityApplet"
        when: windowShown

        property var applet: null
        property var controller: null

        function initTestCase() {
            loader.active = true
            tryVerify(() => loader.item !== null)
            applet = loader.item
            controller = loader.appletController
            applet.application = window
            applet.visible = true
            calibrationSpy.target = controller
        }

        function init() {
            waterModule.attach("510", "1.09.000_XX.0.9.7")
            tryVerify(() => controller.isCompatible)
            tryVerify(() => Number(controller.workflowState) === TvEnums.workflowSettings)
            if (flexibleDialog().visible)
                flexibleDialog().close()
            tryVerify(() => !flexibleDialog().visible)
            window.runTasks()
            window.clear()
        }

        function cleanup() {
            if (applet.calibrationRunning)
                applet.resetCalibrationPage()
            applet.calibrationModeActive = false
            if (controller.expertMode)
                controller.setExpertMode(false)
            controller.resetMeasurementState()
            controller.currentMeasurementMode = 0
            if (flexibleDialog().visible)
                flexibleDialog().close()
            window.runTasks()
            waterModule.takeCommands()
        }

        function flexibleDialog() { return applet.dialog }

        // The Continue button of the current step: its press, then its click.
        function pressContinue(wizard) {
            const index = wizard.currentIndex
            wizard.continueTriggered(index)
            wizard._continue()
        }

        function openDialog(title, text, purpose) {
            flexibleDialog().showDialog(title, text, purpose)
            flexibleDialog().applyPendingPurpose()
        }

        function test_frame() {
            compare(applet.title, "Water Quality")
            compare(loader.appletIconSource, "qrc:/libraries/TamvorinUi/images/ZQ13_Icon.png")
            compare(applet.pages.length, 2)
            compare(applet.pages[0].title, "Measurement")
            compare(applet.pages[1], applet.sharePage)
            compare(applet.qorbsName, "ZQ13")
            compare(WaterQualityApplet.MeasurementModes.Measure_EC, 2)
            compare(WaterQualityApplet.CalibrationModesGlobal.Calib_ec1288, 3)
            compare(WaterQualityApplet.PhCalibrationModes.Ph10_Calib, 2)
        }

        // Every picture the steps name is in the program.
        function test_picturesLoad_data() {
            return [
                { tag: "clean", file: "clean.gif" }, { tag: "sample", file: "prepare_sample.gif" },
                { tag: "measure", file: "measure_sample.jpg" }, { tag: "ph7", file: "ph7_fill.gif" },
                { tag: "ph4", file: "ph4_fill.gif" }, { tag: "ph10", file: "ph10_fill.gif" },
                { tag: "ec1413", file: "ec1433_fill.gif" }, { tag: "ec1288", file: "ec1288_fill.gif" },
                { tag: "none", file: "calibration_01.gif" }, { tag: "ph7 probe", file: "ph7_prepare.gif" },
                { tag: "ph4 probe", file: "ph4_prepare.gif" }, { tag: "ph10 probe", file: "ph10_prepare.gif" },
                { tag: "ec probe", file: "ec_prepare.gif" }, { tag: "titration", file: "titration.gif" }
            ]
        }
        function test_picturesLoad(data) {
            const image = Qt.createQmlObject("import QtQuick; AnimatedImage {}", root)
            image.source = "qrc:/applets/measurement/WaterQuality/images/" + data.file
            tryCompare(image, "status", Image.Ready)
            verify(image.sourceSize.width > 0)
            image.destroy()
        }

        function test_modeSwitchGuards() {
            // A calibration running: the mode stays.
            applet.calibrationModeActive = true
            applet.chooseCalibrationMode(2)
            controller.calibrationStateChanged(WqCalibrationStates.CALIBRATION_STATE_ec_wait)
            verify(applet.calibrationRunning)
            applet.switchOperationMode()
            verify(applet.calibrationModeActive)
            compare(window.messages[window.messages.length - 1],
                    "Warning / You cannot change operation mode! Calibration is in progress!")
            applet.resetCalibrationPage()
            applet.calibrationModeActive = false
            // Without a compatible module: no calibration mode.
            waterModule.detach()
            tryVerify(() => !controller.isCompatible || !controller.isConnected)
            if (controller.isCompatible)
                controller.isCompatible = false
            window.clear()
            applet.switchOperationMode()
            verify(!applet.calibrationModeActive)
            compare(window.messages, ["Warning / Calibration is not possible! Currently no ZQ13 connected!"])
        }

        function test_modeSwitchAtRest() {
            applet.switchOperationMode()
            verify(applet.calibrationModeActive)
            compare(applet.pages[0].title, "Calibration")
            compare(applet.calibrationModeGlobal, -1)
            verify(!applet.dataViewSection.visible)
            applet.switchOperationMode()
            verify(!applet.calibrationModeActive)
            compare(window.messages, [])
        }

        // Calibration mode during a measurement resets the measurement and the wizard.
        function test_calibrationModeDuringMeasurement() {
            applet.wizard.currentIndex = 2
            controller.startSingleAutoMeasurement()
            verify(controller.singleAutoMeasurement)
            applet.calibrationModeActive = true
            verify(!controller.singleAutoMeasurement)
            compare(applet.wizard.currentIndex, 0)
            compare(Number(controller.workflowState), TvEnums.workflowSettings)
        }

        function test_expertModeGuard_data() {
            return [
                { tag: "measurement running", measuring: true, calibrating: false },
                { tag: "calibration running", measuring: false, calibrating: true }
            ]
        }
        function test_expertModeGuard(data) {
            if (data.measuring)
                controller.startSingleAutoMeasurement()
            if (data.calibrating) {
                applet.calibrationModeActive = true
                applet.chooseCalibrationMode(0)
                controller.calibrationStateChanged(WqCalibrationStates.CALIBRATION_STATE_ph_wait)
            }
            const before = applet.wizard
            applet.contextMenuItem.expertItem.checked = true
            applet.requestExpertMode(true)
            verify(!controller.expertMode)
            verify(!applet.contextMenuItem.expertItem.checked)
            compare(applet.wizard, before)
            compare(window.messages[window.messages.length - 1],
                    "Warning / You cannot change mode! Operation is in progress!")
        }

        function test_expertModeRebuildsWizards() {
            const wizard = applet.wizard
            wizard.currentIndex = 2
            wizard.treatmentBox.currentIndex = 1
            compare(controller.waterTreatment, "Softened water")
            applet.requestExpertMode(true)
            verify(controller.expertMode)
            verify(applet.wizard !== wizard)
            compare(applet.wizard.currentIndex, 0)
            verify(applet.wizard.expertMode)
            compare(controller.waterTreatment, "Untreated water")
            verify(controller.showHardness)
            // Only the last step is shown in expert presentation.
            verify(!findChild(applet.wizard, "wqMeasurementStep1").visible)
            verify(findChild(applet.wizard, "wqMeasurementStep3").visible)
            compare(findChild(applet.wizard, "wqMeasurementStep3").title, "Start measurement")
        }

        function test_treatmentSetsShowHardness_data() {
            return [
                { tag: "untreated", index: 0, text: "Untreated water", hardness: true },
                { tag: "softened", index: 1, text: "Softened water", hardness: false },
                { tag: "demineralised", index: 2, text: "Demineralised water", hardness: false },
                { tag: "pH increase", index: 3, text: "pH increase", hardness: true },
                { tag: "additives", index: 4, text: "Chemical additives", hardness: false },
                { tag: "unknown", index: 5, text: "Unknown", hardness: false }
            ]
        }
        function test_treatmentSetsShowHardness(data) {
            const box = applet.wizard.treatmentBox
            box.currentIndex = data.index === 0 ? 1 : 0
            box.currentIndex = data.index
            compare(controller.waterTreatment, data.text)
            compare(controller.showHardness, data.hardness)
        }

        function test_stepTitlesNameModuleAndMode() {
            controller.currentMeasurementMode = 0
            compare(findChild(applet.wizard, "wqMeasurementStep1").title, "Step 1: Clean ZQ13 before pH/EC measurement")
            compare(findChild(applet.wizard, "wqMeasurementStep2").title, "Step 2: Prepare ZQ13 for pH/EC measurement")
        }

        function test_conditioningCountdown_data() {
            return [
                { tag: "pH/EC", mode: 0, conditioned: true },
                { tag: "EC", mode: 2, conditioned: true },
                { tag: "pH", mode: 1, conditioned: false }
            ]
        }
        function test_conditioningCountdown(data) {
            controller.currentMeasurementMode = data.mode
            const wizard = applet.wizard
            wizard.reset()
            pressContinue(wizard)
            if (!data.conditioned) {
                compare(wizard.currentIndex, 1)
                verify(!wizard.progressTimer.running)
                return
            }
            compare(wizard.currentIndex, 0)
            verify(wizard.progressTimer.running)
            compare(wizard.duration, 240)
            verify(findChild(wizard, "wqConditioningItem").visible)
            for (let i = 0; i < 239; ++i)
                wizard.conditioningTick()
            compare(wizard.currentIndex, 0)
            fuzzyCompare(wizard.measCondProgress.value, 1 / 240, 1e-9)
            wizard.conditioningTick()
            compare(wizard.currentIndex, 1)
            compare(wizard.measCondProgress.value, 1.0)
            verify(!wizard.progressTimer.running)
            tryVerify(() => !findChild(wizard, "wqConditioningItem").visible)
            // A second Continue ends a new countdown at once.
            wizard.reset()
            pressContinue(wizard)
            wizard.conditioningTick()
            pressContinue(wizard)
            compare(wizard.currentIndex, 1)
            verify(!wizard.progressTimer.running)
        }

        function test_moduleButton() {
            controller.currentMeasurementMode = 2
            const wizard = applet.wizard
            wizard.reset()
            // With a modal dialog open nothing happens.
            window.isModalDialogVisible = true
            controller.incrementSubWorkflowStateRequested()
            compare(wizard.currentIndex, 0)
            window.isModalDialogVisible = false
            // Steps without the conditioning countdown, then the start.
            controller.incrementSubWorkflowStateRequested()
            compare(wizard.currentIndex, 1)
            verify(!wizard.progressTimer.running)
            controller.incrementSubWorkflowStateRequested()
            compare(wizard.currentIndex, 2)
            verify(!controller.singleAutoMeasurement)
            controller.incrementSubWorkflowStateRequested()
            verify(controller.singleAutoMeasurement)
            compare(Number(controller.workflowState), TvEnums.workflowMeasurement)
            // After the measurement the button leads to the share page.
            controller.stopSingleAutoMeasurement()
            compare(Number(controller.workflowState), TvEnums.workflowPostMeasurement)
            flexibleDialog().close()
            controller.incrementSubWorkflowStateRequested()
            window.runTasks()
            compare(applet.currentAppletPageIndex, 1)
        }

        function test_measurementCountdownAndHardness_data() {
            return [
                { tag: "pH/EC softened", mode: 0, treatment: 1, duration: 120, asks: true },
                { tag: "EC unknown", mode: 2, treatment: 5, duration: 60, asks: true },
                { tag: "EC untreated", mode: 2, treatment: 0, duration: 60, asks: false },
                { tag: "pH softened", mode: 1, treatment: 1, duration: 60, asks: false }
            ]
        }
        function test_measurementCountdownAndHardness(data) {
            controller.currentMeasurementMode = data.mode
            applet.wizard.treatmentBox.currentIndex = data.treatment
            applet.wizard.currentIndex = 2
            applet.wizard.startMeasurementRequested()
            verify(controller.singleAutoMeasurement)
            compare(applet.duration, data.duration)
            verify(applet.progressTimer.running)
            compare(applet.wizard.backText, "Stop")
            applet.progressTick()
            fuzzyCompare(applet.wizard.measureProgress.value, 1 - 1 / data.duration, 1e-9)
            controller.isHold = true
            // Stop ends the measurement as at its end.
            applet.wizard.backClicked(true, false)
            compare(Number(controller.workflowState), TvEnums.workflowPostMeasurement)
            verify(!applet.progressTimer.running)
            compare(applet.wizard.measureProgress.value, 1.0)
            compare(flexibleDialog().visible, data.asks)
            if (data.asks) {
                compare(flexibleDialog().title, "Manual hardness input required")
                // The hold is released when the purpose comes into force.
                verify(controller.isHold)
                flexibleDialog().applyPendingPurpose()
                verify(!controller.isHold)
                compare(controller.manualHardness, "----")
            }
            compare(applet.wizard.backText, "New")
            if (flexibleDialog().visible)
                flexibleDialog().close()
            // New: back to Settings and step 1.
            applet.wizard.backClicked(true, true)
            compare(Number(controller.workflowState), TvEnums.workflowSettings)
            compare(applet.wizard.currentIndex, 0)
        }

        // The purpose comes into force 250 ms after opening.
        function test_purposeChangesLater() {
            openDialog("Settings", "", "settings")
            flexibleDialog().showDialog("Manual hardness input required", "", "manual_hardness")
            compare(flexibleDialog().purpose, "settings")
            verify(flexibleDialog().measurementSettingsSection.visible)
            tryCompare(flexibleDialog(), "purpose", "manual_hardness", 2000)
            verify(!flexibleDialog().measurementSettingsSection.visible)
            verify(flexibleDialog().manualHardnessSection.visible)
            compare(flexibleDialog().manualHardnessSection.inputText, "")
        }

        function test_dialogSections_data() {
            return [
                { tag: "settings", purpose: "settings", label: false, calib: true, settings: true, hardness: false },
                { tag: "not calibrated", purpose: "not_calibrated", label: true, calib: true, settings: false, hardness: false },
                { tag: "warning", purpose: "warning_calibrated", label: true, calib: true, settings: false, hardness: false },
                { tag: "ec valid", purpose: "ec_valid_calibrated", label: true, calib: true, settings: false, hardness: false },
                { tag: "ph out of bounds", purpose: "ph_out_of_bounds", label: true, calib: true, settings: false, hardness: false },
                { tag: "hardness", purpose: "manual_hardness", label: false, calib: false, settings: false, hardness: true }
            ]
        }
        function test_dialogSections(data) {
            openDialog("T", "text", data.purpose)
            const d = flexibleDialog()
            compare(d.messageLabel.visible, data.label)
            compare(d.calibValuesSection.visible, data.calib)
            compare(d.measurementSettingsSection.visible, data.settings)
            compare(d.manualHardnessSection.visible, data.hardness)
        }

        function test_ph10Switch_data() {
            return [
                { tag: "new firmware pH/EC", firmware: true, mode: 0, purpose: "settings", shown: true },
                { tag: "new firmware pH", firmware: true, mode: 1, purpose: "settings", shown: true },
                { tag: "new firmware EC", firmware: true, mode: 2, purpose: "settings", shown: false },
                { tag: "old firmware", firmware: false, mode: 0, purpose: "settings", shown: false },
                { tag: "hardness", firmware: true, mode: 0, purpose: "manual_hardness", shown: false }
            ]
        }
        function test_ph10Switch(data) {
            controller.newFirmwareVersionDetected = data.firmware
            controller.currentMeasurementMode = data.mode
            openDialog("Settings", "", data.purpose)
            compare(flexibleDialog().ph10Switch.visible, data.shown)
            if (data.shown) {
                const before = controller.ph10CalibrationAllowed
                flexibleDialog().ph10Switch.clicked()
                compare(controller.ph10CalibrationAllowed, !before)
                controller.ph10CalibrationAllowed = false
            }
        }

        function test_dialogButtons_data() {
            return [
                { tag: "not calibrated ok", purpose: "not_calibrated", accept: true, calibration: true, commands: [] },
                { tag: "not calibrated cancel", purpose: "not_calibrated", accept: false, calibration: false, commands: [] },
                { tag: "warning ok", purpose: "warning_calibrated", accept: true, calibration: true, commands: [] },
                { tag: "ec out of bounds ok", purpose: "ec_out_of_bounds", accept: true, calibration: true, commands: ["S_EC_DEFAULT"] },
                { tag: "ec out of bounds cancel", purpose: "ec_out_of_bounds", accept: false, calibration: false, commands: [] },
                { tag: "ph out of bounds ok", purpose: "ph_out_of_bounds", accept: true, calibration: true, commands: ["S_PH_DEFAULT"] },
                { tag: "ph out of bounds cancel", purpose: "ph_out_of_bounds", accept: false, calibration: true, commands: ["S_PH_DEFAULT"] },
                { tag: "valid ok", purpose: "ec_valid_calibrated", accept: true, calibration: false, commands: [] }
            ]
        }
        function test_dialogButtons(data) {
            openDialog("T", "text", data.purpose)
            waterModule.takeCommands()
            if (data.accept)
                flexibleDialog().accept()
            else
                flexibleDialog().reject()
            compare(applet.calibrationModeActive, data.calibration)
            const commands = waterModule.takeCommands().filter(c => c.indexOf("DEFAULT") >= 0)
            compare(commands, data.commands)
        }

        // The hardness takes a number that is not negative, or nothing.
        function test_manualHardnessInput_data() {
            return [
                { tag: "number", text: "12", closes: true, stored: "12" },
                { tag: "decimal", text: "7.5", closes: true, stored: "7.5" },
                { tag: "empty", text: "", closes: true, stored: "----" },
                { tag: "negative", text: "-3", closes: false, stored: "----" },
                { tag: "text", text: "abc", closes: false, stored: "----" }
            ]
        }
        function test_manualHardnessInput(data) {
            openDialog("Manual hardness input required", "", "manual_hardness")
            const field = flexibleDialog().manualHardnessSection.hardnessField
            field.text = data.text
            compare(field.errorState, !data.closes)
            controller.isHold = false
            flexibleDialog().accept()
            compare(controller.manualHardness, data.stored)
            if (data.closes) {
                tryVerify(() => !flexibleDialog().visible)
                verify(controller.isHold)
            } else {
                wait(50)
                verify(flexibleDialog().visible)
                verify(!controller.isHold)
            }
        }

        function test_manualHardnessCancel() {
            openDialog("Manual hardness input required", "", "manual_hardness")
            flexibleDialog().manualHardnessSection.hardnessField.text = "9"
            flexibleDialog().reject()
            compare(controller.manualHardness, "----")
            compare(flexibleDialog().manualHardnessSection.inputText, "")
            verify(controller.isHold)
        }

        // Settings fields refuse text that is no number.
        function test_settingsFields_data() {
            return [
                { tag: "tds number", field: "tdsField", key: "tdsFactor", text: "0.7", value: 0.7, error: false },
                { tag: "tds text", field: "tdsField", key: "tdsFactor", text: "abc", value: 0.65, error: true },
                { tag: "temperature leading number", field: "refTempField", key: "refTemp", text: "20 °C", value: 20, error: false },
                { tag: "coefficient text", field: "tempCoeffField", key: "tempCoeff", text: "x1", value: 1.88, error: true }
            ]
        }
        function test_settingsFields(data) {
            controller.tdsFactor = 0.65
            controller.refTemp = 25
            controller.tempCoeff = 1.88
            openDialog("Settings", "", "settings")
            const field = flexibleDialog().measurementSettingsSection[data.field]
            field.text = data.text
            compare(field.errorState, data.error)
            field.editingFinished()
            fuzzyCompare(controller[data.key], data.value, 1e-9)
            verify(!isNaN(controller[data.key]))
        }

        function test_calibValueFields_data() {
            return [
                { tag: "old firmware warning", firmware: false, low: 0.95, state: "warning", info: "approaching limit" },
                { tag: "old firmware valid", firmware: false, low: 1.1, state: "success", info: "valid" },
                { tag: "old firmware error", firmware: false, low: 0.85, state: "error", info: "not valid" },
                { tag: "new firmware error", firmware: false, low: 1.4, state: "error", info: "not valid" }
            ]
        }
        function test_calibValueFields(data) {
            controller.newFirmwareVersionDetected = data.firmware
            controller.setKFactorLow(data.low)
            openDialog("Settings", "", "settings")
            const field = flexibleDialog().calibValuesSection.kFactorLowField
            compare(field.statusState, data.state)
            compare(field.helperText, data.info)
            compare(field.title, "EC K-Factor low:")
        }

        // A not-calibrated report opens the dialog once, with "----" for the
        // uncalibrated factors.
        function test_notCalibratedDialog() {
            controller.setPts(-59.16)
            controller.calibrationStateChanged(WqCalibrationStates.CALIBRATION_STATE_ec_not_calibrated)
            controller.currentCalibrationState = WqCalibrationStates.CALIBRATION_STATE_ec_not_calibrated
            verify(!flexibleDialog().visible)
            window.runTasks()
            verify(flexibleDialog().visible)
            compare(flexibleDialog().title, "ZQ13 not calibrated")
            compare(flexibleDialog().text, "Please calibrate your ZQ13 first before you use it for measurements.")
            flexibleDialog().applyPendingPurpose()
            const section = flexibleDialog().calibValuesSection
            compare(section.kFactorLowField.text, "----")
            compare(section.kFactorLowField.statusState, "none")
            compare(section.kFactorHighField.text, "----")
            compare(section.ptsField.statusState, "success")
            // A second report while it is open shows nothing more.
            controller.calibrationStateChanged(WqCalibrationStates.CALIBRATION_STATE_ph_not_calibrated)
            compare(window.tasks.length, 0)
            flexibleDialog().accept()
            verify(applet.calibrationModeActive)
            controller.currentCalibrationState = WqCalibrationStates.CALIBRATION_STATE_none
        }

        function test_evaluateCalibrationValue_data() {
            return [
                { tag: "low old 1.10", ph: true, fw: false, factor: "low", v: 1.10, status: "valid", purpose: "ec_valid_calibrated" },
                { tag: "low old 0.95", ph: true, fw: false, factor: "low", v: 0.95, status: "warning", purpose: "warning_calibrated" },
                { tag: "low old 0.85", ph: true, fw: false, factor: "low", v: 0.85, status: "error", purpose: "not_calibrated" },
                { tag: "low old 5.0", ph: true, fw: false, factor: "low", v: 5.0, status: "out of bounds", purpose: "ec_out_of_bounds" },
                { tag: "low old -0.1", ph: true, fw: false, factor: "low", v: -0.1, status: "out of bounds", purpose: "ec_out_of_bounds" },
                { tag: "low EC-only 0.95", ph: false, fw: false, factor: "low", v: 0.95, status: "valid", purpose: "ec_valid_calibrated" },
                { tag: "low EC-only 1.19", ph: false, fw: false, factor: "low", v: 1.19, status: "error", purpose: "not_calibrated" },
                { tag: "high new 1.06", ph: true, fw: true, factor: "high", v: 1.06, status: "valid", purpose: "ec_valid_calibrated" },
                { tag: "high new 1.26", ph: true, fw: true, factor: "high", v: 1.26, status: "valid", purpose: "ec_valid_calibrated" },
                { tag: "high new 1.27", ph: true, fw: true, factor: "high", v: 1.27, status: "warning", purpose: "warning_calibrated" },
                { tag: "high new 1.37", ph: true, fw: true, factor: "high", v: 1.37, status: "error", purpose: "not_calibrated" },
                { tag: "high old 1.02", ph: true, fw: false, factor: "high", v: 1.02, status: "valid", purpose: "ec_valid_calibrated" },
                { tag: "pts 93", ph: true, fw: false, factor: "pts", v: 93, status: "valid", purpose: "ph_valid_calibrated" },
                { tag: "pts 107", ph: true, fw: false, factor: "pts", v: 107, status: "valid", purpose: "ph_valid_calibrated" },
                { tag: "pts 92.9", ph: true, fw: false, factor: "pts", v: 92.9, status: "warning", purpose: "warning_calibrated" },
                { tag: "pts 110", ph: true, fw: false, factor: "pts", v: 110, status: "warning", purpose: "warning_calibrated" },
                { tag: "pts 89.9", ph: true, fw: false, factor: "pts", v: 89.9, status: "error", purpose: "not_calibrated" },
                { tag: "pts 85", ph: true, fw: false, factor: "pts", v: 85, status: "error", purpose: "not_calibrated" },
                { tag: "pts 84.9", ph: true, fw: false, factor: "pts", v: 84.9, status: "out of bounds", purpose: "ph_out_of_bounds" },
                { tag: "pts 115", ph: true, fw: false, factor: "pts", v: 115, status: "error", purpose: "not_calibrated" },
                { tag: "pts 115.1", ph: true, fw: false, factor: "pts", v: 115.1, status: "out of bounds", purpose: "ph_out_of_bounds" }
            ]
        }
        function test_evaluateCalibrationValue(data) {
            controller.phModePossible = data.ph
            controller.newFirmwareVersionDetected = data.fw
            const a = applet
            let status
            if (data.factor === "low")
                status = a.evaluateCalibrationValue(data.v, a.kFactorLowValidLowerLimit, a.kFactorLowValidUpperLimit,
                                                    a.kFactorLowWarningLowerLimit, a.kFactorLowWarningUpperLimit,
                                                    a.kFactorOutOfBoundsLimit, "K-factor low", a.kLowError, a.kLowWarning)
            else if (data.factor === "high")
                status = a.evaluateCalibrationValue(data.v, a.kFactorHighValidLowerLimit, a.kFactorHighValidUpperLimit,
                                                    a.kFactorHighWarningLowerLimit, a.kFactorHighWarningUpperLimit,
                                                    a.kFactorOutOfBoundsLimit, "K-factor high", a.kHighError, a.kHighWarning)
            else
                status = a.evaluateCalibrationValue(data.v, a.ptsValidLowerLimit, a.ptsValidUpperLimit,
                                                    a.ptsWarningLowerLimit, a.ptsWarningUpperLimit,
                                                    a.ptsOutOfBoundsLowerLimit, "PTS value", a.ptsError, a.ptsWarning)
            compare(status, data.status)
            const name = data.factor === "low" ? "K-factor low" : data.factor === "high" ? "K-factor high" : "PTS value"
            compare(flexibleDialog().title, a.qorbsName + " " + name + " " + data.status)
            compare(flexibleDialog().pendingPurpose, data.purpose)
            if (data.factor === "pts" && data.status === "out of bounds")
                compare(flexibleDialog().text, a.ptsError)
            if (data.status === "valid")
                compare(flexibleDialog().text, name + " calibration succesful!")
            // The judging leaves the page as it was.
            compare(applet.calibrationModeGlobal, -1)
            controller.phModePossible = true
        }

        function test_notANumberIsTold() {
            compare(applet.evaluateCalibrationValue(NaN, 1, 2, 0.5, 2.5, 5, "K-factor low", "e", "w"), "")
            compare(window.messages, ["Information / Current K-factor low: NaN"])
            verify(!flexibleDialog().visible)
        }

        function chooseCalibration(index) {
            applet.calibrationModeActive = true
            applet.chooseCalibrationMode(index)
        }

        function test_calibrationChooser() {
            controller.ph10CalibrationAllowed = false
            controller.newFirmwareVersionDetected = true
            applet.calibrationModeActive = true
            const button = (i) => findChild(applet.calibrationChooser, "waterQualityCalibrationButton_" + i)
            verify(button(0).visible)
            verify(!button(1).visible)
            controller.ph10CalibrationAllowed = true
            verify(button(1).visible)
            verify(!applet.calibrationWizard.parent.visible)
            applet.chooseCalibrationMode(3)
            compare(controller.currentCalibrationMode, WqCalibrationStates.CALIBRATION_STATE_ec1288)
            verify(applet.calibrationWizard.parent.visible)
            compare(findChild(applet.calibrationWizard, "wqCalibrationStep1Picture").source,
                    "qrc:/applets/measurement/WaterQuality/images/ec1288_fill.gif")
            // The same mode again keeps the step; another one resets it.
            applet.calibrationWizard.currentIndex = 1
            applet.chooseCalibrationMode(3)
            compare(applet.calibrationWizard.currentIndex, 1)
            applet.chooseCalibrationMode(0)
            compare(applet.calibrationWizard.currentIndex, 0)
            compare(controller.currentCalibrationMode, WqCalibrationStates.CALIBRATION_STATE_ph7)
            compare(findChild(applet.calibrationWizard, "wqCalibrationStep1").title, "Step 1: Prepare fluids for pH 7 calibration")
            controller.ph10CalibrationAllowed = false
        }

        function test_ecConditioningBeforeCalibration() {
            chooseCalibration(2)
            const cw = applet.calibrationWizard
            pressContinue(cw)
            compare(cw.currentIndex, 0)
            verify(applet.progressTimer.running)
            compare(applet.duration, 240)
            for (let i = 0; i < 239; ++i)
                applet.progressTick()
            compare(cw.currentIndex, 0)
            applet.progressTick()
            compare(cw.currentIndex, 1)
            compare(cw.calCondProgress.value, 1.0)
            verify(!applet.progressTimer.running)
            // A second Continue ends it at once.
            cw.reset()
            pressContinue(cw)
            verify(applet.progressTimer.running)
            pressContinue(cw)
            compare(cw.currentIndex, 1)
            verify(!applet.progressTimer.running)
        }

        function test_calibrationProgressStates() {
            chooseCalibration(2)
            const cw = applet.calibrationWizard
            cw.currentIndex = 2
            controller.startCalibration()
            controller.calibrationStateChanged(WqCalibrationStates.CALIBRATION_STATE_ec_wait)
            verify(!applet.calibrationChooser.enabled)
            verify(!cw.enabled)
            compare(applet.duration, 90)
            verify(applet.progressTimer.running)
            compare(window.infos, ["EC calibration started"])
            verify(findChild(cw, "wqCalProgressItem").visible)
            controller.currentCalibrationState = WqCalibrationStates.CALIBRATION_STATE_ec_wait
            applet.progressTick()
            fuzzyCompare(cw.calProgress.value, 1 - 1 / 90, 1e-9)
            controller.calibrationStateChanged(WqCalibrationStates.CALIBRATION_STATE_ec_unstable)
            verify(!applet.progressTimer.running)
            verify(cw.calProgress.indeterminate)
            controller.calibrationStateChanged(WqCalibrationStates.CALIBRATION_STATE_ec_stable)
            compare(cw.calProgress.value, 0.5)
            verify(!cw.calProgress.indeterminate)
            verify(applet.progressTimer.running)
            controller.setKFactorLow(1.1)
            controller.calibrationStateChanged(WqCalibrationStates.CALIBRATION_STATE_ec_ok)
            verify(!applet.progressTimer.running)
            compare(cw.calProgress.value, 1.0)
            compare(flexibleDialog().title, "ZQ13 K-factor low valid")
            flexibleDialog().close()
            controller.calibrationStateChanged(WqCalibrationStates.CALIBRATION_STATE_ec_finished)
            compare(window.infos[window.infos.length - 1], "EC calibration ended")
            compare(applet.calibrationModeGlobal, -1)
            verify(applet.calibrationChooser.enabled)
            controller.currentCalibrationState = WqCalibrationStates.CALIBRATION_STATE_none
        }

        // Every report that ends a calibration with a message, and whether the page is reset.
        function test_calibrationEndings_data() {
            return [
                { tag: "ec error", mode: 2, state: WqCalibrationStates.CALIBRATION_STATE_ec_error, low: 1.1, message: "Error / EC 1413 µS calibration ended with error! Try again.", reset: true },
                { tag: "ec error out of bounds", mode: 3, state: WqCalibrationStates.CALIBRATION_STATE_ec_error, low: 6.2, message: "", reset: false, dialog: "ZQ13 K-factor low out of bounds" },
                { tag: "ec temperature", mode: 3, state: WqCalibrationStates.CALIBRATION_STATE_ec_temp_error, low: 1.1, message: "Temperature error / EC 12.88 mS calibration ended with temperature error! All following EC 12.88 mS measurements will be uncorrect. Try calibration again.", reset: true },
                { tag: "ec fluid", mode: 2, state: WqCalibrationStates.CALIBRATION_STATE_ec_reference_error, low: 1.1, message: "Fluid error / EC 1413 µS calibration was not possible due to wrong calibration fluid. Please renew your calibration fluid before performing the next calibration. If the error persists, the pH/EC sensor has been used up and must be replaced.", reset: true },
                { tag: "ec sensor", mode: 2, state: WqCalibrationStates.CALIBRATION_STATE_ec_sensor_error, low: 1.1, message: "Error / Sensor used up, please replace the sensor head.", reset: true, delayed: 3000 },
                { tag: "ph error", mode: 0, second: true, state: WqCalibrationStates.CALIBRATION_STATE_ph_error, low: 1.1, message: "Error / pH 4 calibration ended with error! Try again.", reset: true },
                { tag: "ph sensor", mode: 0, state: WqCalibrationStates.CALIBRATION_STATE_ph_sensor_error, low: 1.1, message: "Error / Sensor used up, please replace the sensor head.", reset: true },
                { tag: "ph temperature", mode: 0, state: WqCalibrationStates.CALIBRATION_STATE_ph_temp_error, low: 1.1, message: "Error / pH 7/pH 4 calibration ended with temperature error! All following pH 7/pH 4 measurements will be uncorrect. Try calibration again.", reset: true },
                { tag: "ph reference", mode: 0, state: WqCalibrationStates.CALIBRATION_STATE_ph_reference_error, low: 1.1, message: "ZQ13 PTS error / " + applet.ptsError, reset: true }
            ]
        }
        function test_calibrationEndings(data) {
            chooseCalibration(data.mode)
            if (data.second)
                applet.switchPHCalibrationMode()
            controller.setKFactorLow(data.low)
            controller.setKFactorHigh(1.1)
            controller.calibrationStateChanged(data.mode > 1 ? WqCalibrationStates.CALIBRATION_STATE_ec_wait : WqCalibrationStates.CALIBRATION_STATE_ph_wait)
            window.clear()
            controller.calibrationStateChanged(data.state)
            if (data.delayed) {
                compare(window.messages, [])
                compare(window.tasks.length, 1)
                compare(window.tasks[0].interval, data.delayed)
                window.runTasks()
            }
            compare(window.messages, data.message ? [data.message] : [])
            compare(applet.calibrationModeGlobal === -1, data.reset)
            compare(applet.calibrationChooser.enabled, data.reset)
            if (data.dialog) {
                compare(flexibleDialog().title, data.dialog)
                compare(flexibleDialog().pendingPurpose, "ec_out_of_bounds")
            }
        }

        function test_twoPointPhCalibration_data() {
            return [
                { tag: "pH 7/pH 4", mode: 0, second: "pH 4", buffer: 1, state: WqCalibrationStates.CALIBRATION_STATE_ph4 },
                { tag: "pH 7/pH 10", mode: 1, second: "pH 10", buffer: 2, state: WqCalibrationStates.CALIBRATION_STATE_ph10 }
            ]
        }
        function test_twoPointPhCalibration(data) {
            controller.ph10CalibrationAllowed = true
            controller.newFirmwareVersionDetected = true
            chooseCalibration(data.mode)
            controller.calibrationStateChanged(WqCalibrationStates.CALIBRATION_STATE_ph_wait)
            controller.calibrationStateChanged(WqCalibrationStates.CALIBRATION_STATE_ph_ok)
            compare(window.messages, ["Information / For correct pH calibration calibrate now " + data.second])
            controller.calibrationStateChanged(WqCalibrationStates.CALIBRATION_STATE_ph_finished)
            compare(applet.pHCalibrationModeGlobal, data.buffer)
            compare(controller.currentCalibrationMode, data.state)
            verify(applet.calibrationChooser.enabled)
            compare(applet.calibrationWizard.currentIndex, 0)
            compare(findChild(applet.calibrationWizard, "wqCalibrationStep1").title,
                    "Step 1: Prepare fluids for " + data.second + " calibration")
            for (let i = 0; i < 4; ++i) {
                const button = findChild(applet.calibrationChooser, "waterQualityCalibrationButton_" + i)
                compare(button.enabled, i === data.mode)
            }
            // The second point: the slope judged, then the end.
            controller.setPts(-59.16 * 0.95)
            controller.calibrationStateChanged(WqCalibrationStates.CALIBRATION_STATE_ph_wait)
            controller.calibrationStateChanged(WqCalibrationStates.CALIBRATION_STATE_ph_ok)
            compare(flexibleDialog().title, "ZQ13 PTS value valid")
            flexibleDialog().close()
            controller.calibrationStateChanged(WqCalibrationStates.CALIBRATION_STATE_ph_finished)
            compare(window.infos[window.infos.length - 1], "pH calibration succesful")
            compare(applet.calibrationModeGlobal, -1)
            compare(applet.pHCalibrationModeGlobal, 0)
            controller.ph10CalibrationAllowed = false
        }

        // A module that stops reporting after the bar ran out: an error after 60 s.
        function test_silentCalibrationEnds() {
            chooseCalibration(2)
            controller.startCalibration()
            controller.calibrationStateChanged(WqCalibrationStates.CALIBRATION_STATE_ec_wait)
            controller.currentCalibrationState = WqCalibrationStates.CALIBRATION_STATE_ec_wait
            for (let i = 0; i < 90; ++i)
                applet.progressTick()
            fuzzyCompare(applet.calibrationWizard.calProgress.value, 0, 1e-9)
            for (let j = 0; j < 58; ++j)
                applet.progressTick()
            // A report starts the minute again.
            controller.calibrationStateChanged(WqCalibrationStates.CALIBRATION_STATE_ec_wait)
            controller.calibrationStateChanged(WqCalibrationStates.CALIBRATION_STATE_ec_stable)
            for (let k = 0; k < 45 + 59; ++k)
                applet.progressTick()
            window.clear()
            verify(applet.calibrationRunning)
            applet.progressTick()
            compare(window.messages, ["Error / EC 1413 µS calibration ended with error! Try again."])
            verify(!applet.calibrationRunning)
            compare(applet.calibrationModeGlobal, -1)
            compare(Number(controller.workflowState), TvEnums.workflowSettings)
            controller.currentCalibrationState = WqCalibrationStates.CALIBRATION_STATE_none
        }

        function test_compatibilityLost() {
            applet.calibrationModeActive = true
            applet.chooseCalibrationMode(2)
            applet.wizard.currentIndex = 1
            controller.isCompatible = false
            verify(!applet.calibrationModeActive)
            compare(applet.calibrationModeGlobal, -1)
            compare(applet.wizard.currentIndex, 0)
        }

        function test_currentProgressStopped() {
            controller.currentProgressStopped()
            compare(window.messages, ["Warning / Unknown error. Please start measurement again."])
        }

        function test_zq14() {
            // Another module: the applet hears of the change of compatibility.
            waterModule.detach()
            controller.isCompatible = false
            waterModule.attach("511", "1.09.000_XX.0.9.7")
            tryVerify(() => !controller.phModePossible)
            compare(applet.qorbsName, "ZQ14")
            verify(!findChild(applet.measurementPage, "waterQualityModeSection").visible)
            tryCompare(controller, "currentMeasurementMode", 2)
            compare(findChild(applet.wizard, "wqMeasurementStep1").title, "Step 1: Clean ZQ14 before EC measurement")
            compare(applet.kFactorLowValidLowerLimit, 0.88)
            applet.calibrationModeActive = true
            for (let i = 0; i < 4; ++i)
                compare(findChild(applet.calibrationChooser, "waterQualityCalibrationButton_" + i).visible, i >= 2)
            openDialog("Settings", "", "settings")
            verify(!flexibleDialog().calibValuesSection.ptsField.visible)
            verify(!flexibleDialog().ph10Switch.visible)
            // pH comes back with a "ZQ13".
            flexibleDialog().close()
            waterModule.detach()
            controller.isCompatible = false
            waterModule.attach("510", "1.09.000_XX.0.9.7")
            tryVerify(() => controller.phModePossible)
            compare(applet.qorbsName, "ZQ13")
        }
    }
}
