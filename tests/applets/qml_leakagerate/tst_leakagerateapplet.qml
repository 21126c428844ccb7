import QtQuick
import QtTest
import TamvorinTypes 1.0
import TamvorinUi
import applets.measurement

// The leakage-rate applet in its loader, without the window around it: the
// five wizard steps, the line volume typed in or determined in its dialog
// (with readings handed to the provider and the waiting timer's tick called
// by the test), the workflow's reactions and the module's button.
Item {
    id: root
    width: 1200
    height: 800

    LeakageRateApplet {
        id: loader
        anchors.fill: parent
    }

    // The window's messages and notes, as the applet hands them over.
    QtObject {
        id: window
        property var messages: []
        property var infos: []
        property bool isModalDialogVisible: false
        property int applicationColumns: 2
        property int appletColumns: 2
        function showMessage(title, text) { messages = messages.concat([title + ": " + text]) }
        function showInfo(text) { infos = infos.concat([text]) }
        function callDelayedTask(interval, task) { Qt.callLater(task) }
    }

    TestCase {
        name: "LeakageRateApplet"
        when: windowShown

        readonly property string lineVolumeError: "Error: For correct measurement a valid line volume is needed!"

        function open() {
            if (!loader.item) {
                loader.active = true
                tryVerify(() => loader.item !== null)
            }
            loader.item.application = window
            loader.item.visible = true
            return loader.item
        }

        // The applet in Settings on its first page, its wizard made again and complete.
        function settle() {
            const applet = open()
            const controller = loader.appletController
            controller.volDeterminationState = VolDeterminationState.None
            for (let i = 0; i < 6 && Number(controller.workflowState) !== TvEnums.workflowSettings; ++i)
                controller.incrementCurrentWorkflowState()
            compare(Number(controller.workflowState), TvEnums.workflowSettings)
            controller.setExpertMode(false)
            applet.wizardLoader.active = false
            applet.wizardLoader.active = true
            tryVerify(() => applet.wizard !== null && applet.wizard.footersAdded && !applet.wizard.expertMode)
            applet.setCurrentAppletPageIndex(0, 0)
            tryCompare(applet, "currentAppletPageIndex", 0)
            if (applet.volDeterminationDialog.visible)
                applet.volDeterminationDialog.close()
            window.messages = []
            window.infos = []
            return applet
        }

        function showStep(applet, index) {
            applet.wizard.currentIndex = index
            tryVerify(() => applet.wizard.currentItem && applet.wizard.currentItem.enabled)
        }
        function footerButton(applet, index, name) {
            return findChild(applet.wizard.itemAt(index).footer, name)
        }

        // Automatic determination chosen and started at 50 hPa (1000 hPa air pressure).
        function startDetermination(applet) {
            const controller = loader.appletController
            showStep(applet, 2)
            applet.wizard.automaticRadio.checked = true
            moduleReadings.measure(controller, 50, 1000)
            footerButton(applet, 2, "wizardContinueButton").clicked()
            compare(Number(controller.volDeterminationState), VolDeterminationState.PreMeasurement)
            tryVerify(() => applet.volDeterminationDialog.opened)
        }
        // Syringe pulled: the pressure dropped to 45 hPa, confirmed; the test ticks instead of the timer.
        function confirmDrop(applet) {
            const controller = loader.appletController
            moduleReadings.measure(controller, 45, 1000)
            applet.volDeterminationDialog.startButton.clicked()
            compare(Number(controller.volDeterminationState), VolDeterminationState.Measurement)
            verify(applet.volDeterminationTimer.running)
            applet.volDeterminationTimer.stop()
        }

        function test_appletAndItsPages() {
            const applet = open()
            compare(applet.title, "Leakage Rate Test")
            compare(loader.appletIconSource, "qrc:/libraries/TamvorinUi/images/Leakage_Rate_Icon.png")
            compare(loader.appletController.objectName, "LeakageRateAppletController")
            compare(applet.pages.length, 4)
            compare(applet.pages[0].title, "Preparations")
            compare(applet.pages[1].title, "Stabilization")
            compare(applet.pages[2].title, "Measurement")
            compare(applet.pages[3], applet.sharePage)
            compare(applet.sharePage.measurementType, "Leakage Rate Test")
            verify(applet.sharePage.showNewMeasurementButton)
            verify(!applet.sharePage.measurementResultVisible)
            loader.appletController.measurementResult = "Unlimited usability"
            compare(applet.sharePage.measurementResult, "Unlimited usability")
        }

        function test_testPressureByMedium_data() {
            return [
                { tag: "natural gas, 23 hPa", medium: 1, pressure: 0, text: "23 hPa", operating: 23 },
                { tag: "natural gas, 100 hPa", medium: 1, pressure: 2, text: "100 hPa", operating: 100 },
                { tag: "air, 23 hPa", medium: 0, pressure: 0, text: "50", operating: 23 },
                { tag: "air, 50 hPa", medium: 0, pressure: 1, text: "55", operating: 50 },
            ]
        }
        function test_testPressureByMedium(data) {
            const applet = settle()
            const controller = loader.appletController
            showStep(applet, 1)
            applet.wizard.testMediumField.comboBox.currentIndex = data.medium
            applet.wizard.operatingPressureField.comboBox.currentIndex = data.pressure
            compare(controller.currentTestMedium, controller.testMediums[data.medium])
            compare(controller.operatingPressureIndex, data.pressure)
            compare(controller.operatingPressure, data.operating)
            compare(applet.wizard.testPressureField.text, data.text)
        }

        // Continue on the third step needs a valid line volume and sets the maximum times from it.
        function test_typedLineVolume_data() {
            return [
                { tag: "12.5 l", text: "12.5", valid: true, stabilization: 10, measurement: 5 },
                { tag: "150 l", text: "150", valid: true, stabilization: 30, measurement: 10 },
                { tag: "empty", text: "", valid: false },
                { tag: "abc", text: "abc", valid: false },
            ]
        }
        function test_typedLineVolume(data) {
            const applet = settle()
            const controller = loader.appletController
            controller.setMaximumStabilizationTime(1)
            controller.setMaximumMeasurementTime(1)
            showStep(applet, 2)
            verify(applet.wizard.manualRadio.checked)
            applet.wizard.lineVolumeField.text = data.text
            applet.wizard.lineVolumeField.editingFinished()
            compare(controller.lineVolumeValid, data.valid)
            footerButton(applet, 2, "wizardContinueButton").clicked()
            if (data.valid) {
                compare(applet.wizard.currentIndex, 3)
                compare(controller.lineVolume, Number(data.text))
                compare(controller.maximumStabilizationTime, data.stabilization)
                compare(controller.maximumMeasurementTime, data.measurement)
                compare(window.messages, [])
            } else {
                compare(applet.wizard.currentIndex, 2)
                compare(controller.maximumStabilizationTime, 1)
                compare(window.messages, [lineVolumeError])
            }
        }

        // The same line volume as in the measurement before counts again after the settings made it invalid.
        function test_sameLineVolumeIsValidAgain() {
            const applet = settle()
            const controller = loader.appletController
            showStep(applet, 2)
            applet.wizard.lineVolumeField.text = "12.5"
            applet.wizard.lineVolumeField.editingFinished()
            verify(controller.lineVolumeValid)
            controller.incrementWorkflowState(TvEnums.workflowSettings)
            controller.incrementCurrentWorkflowState()
            controller.incrementCurrentWorkflowState()
            controller.incrementCurrentWorkflowState()
            settle()
            verify(!controller.lineVolumeValid)
            compare(applet.wizard.lineVolumeField.text, "")
            showStep(applet, 2)
            applet.wizard.lineVolumeField.text = "12.5"
            applet.wizard.lineVolumeField.editingFinished()
            verify(controller.lineVolumeValid)
        }

        function test_automaticModeButtons() {
            const applet = settle()
            const controller = loader.appletController
            showStep(applet, 2)
            applet.wizard.lineVolumeField.text = "7"
            const next = footerButton(applet, 2, "wizardContinueButton")
            const back = footerButton(applet, 2, "wizardBackButton")
            compare(next.text, "Continue")
            compare(back.text, "Back")
            applet.wizard.automaticRadio.checked = true
            verify(applet.wizard.automaticRadio.checked)
            compare(applet.wizard.lineVolumeField.text, "")
            compare(Number(controller.volDeterminationState), VolDeterminationState.Settings)
            compare(next.text, "Start process")
            verify(!back.visible)
            compare(applet.volDeterminationDialog.startPressureField.text, "----")
            compare(applet.volDeterminationDialog.endPressureField.text, "----")
            compare(applet.volDeterminationDialog.lineVolumeResultField.text, "----")
            applet.wizard.manualRadio.checked = true
            compare(Number(controller.volDeterminationState), VolDeterminationState.None)
            compare(next.text, "Continue")
        }

        // The whole determination: start, pull, wait to the bar's end, assume the volume.
        function test_automaticDeterminationAssumesTheVolume() {
            const applet = settle()
            const controller = loader.appletController
            controller.referenceVolume = 108
            startDetermination(applet)
            const dialog = applet.volDeterminationDialog
            compare(dialog.startPressureField.text, "50.00")
            compare(dialog.endPressureField.text, "----")
            compare(dialog.startButton.text, "Confirm changes")
            compare(dialog.cancelButton.text, "Discard changes")
            verify(dialog.instructionLabel.text.startsWith("Change the line volume"))
            confirmDrop(applet)
            compare(dialog.startButton.text, "Stop measurement")
            compare(dialog.cancelButton.text, "Cancel measurement")
            compare(applet.volDeterminationSecondsCounter, 0)
            for (let tick = 0; tick < 120; ++tick)
                applet.volDeterminationTick()
            compare(dialog.progressBar.value, 120)
            compare(Number(controller.volDeterminationState), VolDeterminationState.Measurement)
            applet.volDeterminationTick()
            compare(Number(controller.volDeterminationState), VolDeterminationState.PostMeasurement)
            compare(window.infos, ["Volume determination ended."])
            compare(dialog.endPressureField.text, "45.00")
            // 108 ml x 1045 hPa / 5 hPa.
            compare(dialog.lineVolumeResultField.text, "22.57")
            compare(dialog.startButton.text, "Assume volume")
            compare(dialog.cancelButton.text, "Restart measurement")
            verify(controller.lineVolumeValid)
            dialog.startButton.clicked()
            tryVerify(() => !dialog.visible)
            compare(applet.wizard.lineVolumeField.text, "22.57")
            verify(applet.wizard.manualRadio.checked)
            compare(Number(controller.volDeterminationState), VolDeterminationState.None)
            compare(applet.wizard.currentIndex, 3)
            compare(window.messages, [])
        }

        // "Stop measurement" ends the waiting at once; "Restart measurement" takes a new start pressure.
        function test_stopAndRestart() {
            const applet = settle()
            const controller = loader.appletController
            startDetermination(applet)
            confirmDrop(applet)
            applet.volDeterminationDialog.startButton.clicked()
            compare(Number(controller.volDeterminationState), VolDeterminationState.PostMeasurement)
            compare(applet.volDeterminationSecondsCounter, 120)
            moduleReadings.measure(controller, 48, 1000)
            applet.volDeterminationDialog.cancelButton.clicked()
            compare(Number(controller.volDeterminationState), VolDeterminationState.PreMeasurement)
            verify(applet.volDeterminationDialog.visible)
            compare(applet.volDeterminationDialog.startPressureField.text, "48.00")
            compare(applet.volDeterminationSecondsCounter, 0)
        }

        // Discarding or cancelling returns to the typed line volume.
        function test_cancelReturnsToManualInput_data() {
            return [
                { tag: "discard changes", confirm: false },
                { tag: "cancel measurement", confirm: true },
            ]
        }
        function test_cancelReturnsToManualInput(data) {
            const applet = settle()
            const controller = loader.appletController
            startDetermination(applet)
            if (data.confirm)
                confirmDrop(applet)
            applet.volDeterminationDialog.cancelButton.clicked()
            tryVerify(() => !applet.volDeterminationDialog.visible)
            verify(applet.wizard.manualRadio.checked)
            compare(Number(controller.volDeterminationState), VolDeterminationState.None)
            verify(!applet.volDeterminationTimer.running)
        }

        // No pressure drop: the provider refuses and the page returns to the typed line volume.
        function test_tooSmallDropIsAnError() {
            const applet = settle()
            const controller = loader.appletController
            startDetermination(applet)
            moduleReadings.measure(controller, 49.8, 1000)
            applet.volDeterminationDialog.startButton.clicked()
            compare(window.messages, ["Error: Volume determination is not possible! Pressure difference is too low."])
            tryVerify(() => !applet.volDeterminationDialog.visible)
            verify(applet.wizard.manualRadio.checked)
            compare(Number(controller.volDeterminationState), VolDeterminationState.None)
        }

        // The module's button is the dialog's main button, also while the dialog counts as modal.
        function test_moduleButtonDrivesTheDialog() {
            const applet = settle()
            const controller = loader.appletController
            startDetermination(applet)
            window.isModalDialogVisible = true
            moduleReadings.measure(controller, 45, 1000)
            controller.incrementSubWorkflowStateRequested()
            compare(Number(controller.volDeterminationState), VolDeterminationState.Measurement)
            applet.volDeterminationTimer.stop()
            controller.incrementSubWorkflowStateRequested()
            compare(Number(controller.volDeterminationState), VolDeterminationState.PostMeasurement)
            window.isModalDialogVisible = false
            applet.volDeterminationDialog.cancelButton.clicked()
            applet.volDeterminationDialog.cancelButton.clicked()
            tryVerify(() => !applet.volDeterminationDialog.visible)
            // Without the dialog a modal dialog holds the button back.
            window.isModalDialogVisible = true
            const step = applet.wizard.currentIndex
            controller.incrementSubWorkflowStateRequested()
            compare(applet.wizard.currentIndex, step)
            window.isModalDialogVisible = false
        }

        // The module's button: the wizard's steps, the start, the phases, then the share page.
        function test_moduleButtonThroughTheTest() {
            const applet = settle()
            const controller = loader.appletController
            controller.usePreMeasurement = true
            controller.incrementSubWorkflowStateRequested()
            controller.incrementSubWorkflowStateRequested()
            compare(applet.wizard.currentIndex, 2)
            applet.wizard.lineVolumeField.text = "5"
            controller.incrementSubWorkflowStateRequested()
            compare(applet.wizard.currentIndex, 3)
            controller.incrementSubWorkflowStateRequested()
            compare(applet.wizard.currentIndex, 4)
            controller.incrementSubWorkflowStateRequested()
            compare(Number(controller.workflowState), TvEnums.workflowPreMeasurement)
            tryCompare(applet, "currentAppletPageIndex", 1)
            controller.incrementSubWorkflowStateRequested()
            compare(Number(controller.workflowState), TvEnums.workflowMeasurement)
            tryCompare(applet, "currentAppletPageIndex", 2)
            controller.incrementSubWorkflowStateRequested()
            compare(Number(controller.workflowState), TvEnums.workflowPostMeasurement)
            controller.incrementSubWorkflowStateRequested()
            tryCompare(applet, "currentAppletPageIndex", 3)
            compare(window.infos, ["Stabilization phase started", "Measurement phase started",
                                   "Measurement phase finished"])
        }

        function test_phaseErrorMessages_data() {
            return [
                { tag: "stabilization", stabilize: true, text: "Error: An error occured during stabilization phase. Please try again." },
                { tag: "measurement", stabilize: false, text: "Error: An error occured during measurement phase. Please try again." },
            ]
        }
        function test_phaseErrorMessages(data) {
            settle()
            const controller = loader.appletController
            controller.usePreMeasurement = data.stabilize
            controller.incrementWorkflowState(TvEnums.workflowSettings)
            const phase = data.stabilize ? TvEnums.workflowPreMeasurement : TvEnums.workflowMeasurement
            compare(Number(controller.workflowState), phase)
            controller.incrementWorkflowState(phase, false)
            compare(Number(controller.workflowState), TvEnums.workflowError)
            compare(window.messages, [data.text])
        }

        // Start acts only in Settings, Skip only in PreMeasurement, Stop only in Measurement.
        function test_phaseButtonsByState() {
            const applet = settle()
            const controller = loader.appletController
            controller.usePreMeasurement = true
            showStep(applet, 4)
            const start = footerButton(applet, 4, "wizardFinishButton")
            const skip = findChild(applet.stabilizationPage, "leakageRateSkipButton")
            const stop = findChild(applet.measurementPage, "leakageRateStopButton")
            verify(start && skip && stop)
            compare(start.text, "Start")
            verify(start.enabled && !skip.enabled && !stop.enabled)
            start.clicked()
            compare(Number(controller.workflowState), TvEnums.workflowPreMeasurement)
            verify(!start.enabled && skip.enabled && !stop.enabled)
            skip.clicked()
            compare(Number(controller.workflowState), TvEnums.workflowMeasurement)
            verify(!skip.enabled && stop.enabled)
            stop.clicked()
            compare(Number(controller.workflowState), TvEnums.workflowPostMeasurement)
            verify(!stop.enabled)
        }
    }
}
