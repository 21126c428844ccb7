import QtQuick
import QtTest
import TamvorinUi
import applets.measurement

// The tightness test and the load test in their loaders, without a module or
// the window around them: the settings fields, the phase buttons and the
// reactions to the workflow and to the module's button.
Item {
    id: root
    width: 1200
    height: 800

    TightnessApplet {
        id: tightnessLoader
        anchors.fill: parent
    }
    LoadTestApplet {
        id: loadTestLoader
        anchors.fill: parent
        visible: false
    }

    // The window's messages and notes, as the applet hands them over.
    QtObject {
        id: window
        property var messages: []
        property var infos: []
        property bool isModalDialogVisible: false
        property int applicationColumns: 2
        function showMessage(title, text) { messages = messages.concat([title + ": " + text]) }
        function showInfo(text) { infos = infos.concat([text]) }
        function callDelayedTask(interval, task) { Qt.callLater(task) }
    }

    TestCase {
        name: "TightnessApplet"
        when: windowShown

        function open(loader) {
            if (!loader.item) {
                loader.active = true
                tryVerify(() => loader.item !== null)
            }
            loader.item.application = window
            loader.item.visible = true
            return loader.item
        }

        // The applet in Settings on its first page, its wizard made again and complete.
        function settle(loader, localeName) {
            const applet = open(loader)
            const controller = loader.appletController
            for (let i = 0; i < 6 && Number(controller.workflowState) !== TvEnums.workflowSettings; ++i)
                controller.incrementCurrentWorkflowState()
            compare(Number(controller.workflowState), TvEnums.workflowSettings)
            applet.localeName = localeName === undefined ? "de_DE" : localeName
            applet.wizardLoader.active = false
            applet.wizardLoader.active = true
            tryVerify(() => applet.wizard !== null && applet.wizard.footersAdded)
            applet.setCurrentAppletPageIndex(0, 0)
            tryCompare(applet, "currentAppletPageIndex", 0)
            window.messages = []
            window.infos = []
            return applet
        }

        // The wizard on a step (its other steps are disabled while it guides).
        function showStep(applet, index) {
            applet.wizard.currentIndex = index
            tryVerify(() => applet.wizard.currentItem && applet.wizard.currentItem.enabled)
        }

        function test_appletsAndTheirControllers() {
            const tightness = open(tightnessLoader)
            const loadTest = open(loadTestLoader)
            compare(tightness.title, "Tightness Test")
            compare(loadTest.title, "Load Test")
            compare(tightnessLoader.appletIconSource, "qrc:/libraries/TamvorinUi/images/Tightness_Icon.png")
            compare(loadTestLoader.appletIconSource, "qrc:/libraries/TamvorinUi/images/LoadTest_Icon.png")
            compare(tightnessLoader.appletController.objectName, "TightnessAppletController")
            compare(loadTestLoader.appletController.objectName, "LoadTestAppletController")
            compare(tightness.pages.length, 4)
            compare(tightness.pages[0].title, "Preparations")
            compare(tightness.pages[1].title, "Stabilization")
            compare(tightness.pages[2].title, "Measurement")
            compare(tightness.pages[3], tightness.sharePage)
            compare(loadTest.sharePage.measurementType, "Load Test")
            verify(tightness.sharePage.showNewMeasurementButton)
            verify(tightness.confirmAppletChange)
        }

        function test_lineVolumeByTitleAndLocale_data() {
            return [
                { tag: "tightness de_DE", load: false, locale: "de_DE", shown: true },
                { tag: "tightness de_AT", load: false, locale: "de_AT", shown: false },
                { tag: "tightness en_US", load: false, locale: "en_US", shown: false },
                { tag: "load test de_DE", load: true, locale: "de_DE", shown: false },
            ]
        }
        function test_lineVolumeByTitleAndLocale(data) {
            const applet = settle(data.load ? loadTestLoader : tightnessLoader, data.locale)
            compare(applet.wizard.lineVolumeField.visible, data.shown)
            compare(applet.wizard.lineVolumePlaceholder.visible, data.shown)
        }

        // The gas pipe stabilizes and takes the first line-volume class; another object clears it.
        function test_gasPipeRule() {
            const applet = settle(tightnessLoader, "de_DE")
            const controller = tightnessLoader.appletController
            controller.usePreMeasurement = false
            showStep(applet, 1)
            const objects = applet.wizard.testObjectField.comboBox
            const volumes = applet.wizard.lineVolumeField.comboBox
            objects.currentIndex = 4
            compare(controller.currentTestObject, "Gas pipe")
            verify(controller.usePreMeasurement)
            compare(volumes.currentIndex, 0)
            compare(controller.currentLineVolume, "< 100l")
            verify(applet.wizard.lineVolumeField.enabled)
            volumes.currentIndex = 2
            compare(controller.maximumStabilizationTime, 3600)
            compare(controller.maximumMeasurementTime, 1800)

            objects.currentIndex = 2
            compare(controller.currentTestObject, "Heating pipe")
            compare(volumes.currentIndex, -1)
            compare(controller.currentLineVolume, "")
            verify(!applet.wizard.lineVolumeField.enabled)
        }

        function test_storedObjectOutsideTheListIsEditText() {
            const controller = tightnessLoader.appletController
            controller.setCurrentTestObject("Cellar pipe")
            const applet = settle(tightnessLoader, "en_US")
            compare(applet.wizard.testObjectField.comboBox.currentIndex, -1)
            compare(applet.wizard.testObjectField.comboBox.editText, "Cellar pipe")
            controller.setCurrentTestObject("")
        }

        // Whole minutes, rounded up; a step writes seconds.
        function test_spinBoxTextsAndMinutes_data() {
            return [
                { tag: "stabilization", field: "stabilizationField", seconds: 90, minutes: 2,
                  written: 180, property: "maximumStabilizationTime" },
                { tag: "measurement", field: "measurementTimeField", seconds: 600, minutes: 10,
                  written: 660, property: "maximumMeasurementTime" },
            ]
        }
        function test_spinBoxTextsAndMinutes(data) {
            const applet = settle(tightnessLoader, "en_US")
            const controller = tightnessLoader.appletController
            controller.usePreMeasurement = true
            if (data.property === "maximumStabilizationTime")
                controller.setMaximumStabilizationTime(data.seconds)
            else
                controller.setMaximumMeasurementTime(data.seconds)
            showStep(applet, 1)
            const spinBox = applet.wizard[data.field].spinBox
            compare(spinBox.value, data.minutes)
            compare(spinBox.displayText, data.minutes + " minute(s)")
            compare(spinBox.from, 1)
            compare(spinBox.to, 999)
            verify(!spinBox.editable)
            spinBox.forceActiveFocus()
            keyClick(Qt.Key_Up)
            compare(controller[data.property], data.written)
        }

        function test_allowedLossTextAndStep() {
            const applet = settle(tightnessLoader, "en_US")
            const controller = tightnessLoader.appletController
            controller.setCurrentUnitPressureIndex(0)
            controller.setAllowedPressureLoss(3)
            showStep(applet, 1)
            const spinBox = applet.wizard.allowedLossField.spinBox
            compare(spinBox.displayText, "3 hPa")
            spinBox.forceActiveFocus()
            keyClick(Qt.Key_Up)
            compare(controller.allowedPressureLoss, 4)
            controller.setAllowedPressureLoss(0)
        }

        // Start acts only in Settings, Skip only in PreMeasurement, Stop only in Measurement.
        function test_phaseButtonsByState() {
            const applet = settle(tightnessLoader, "en_US")
            const controller = tightnessLoader.appletController
            controller.usePreMeasurement = true
            showStep(applet, 3)
            const start = findChild(applet.wizard, "wizardFinishButton")
            verify(start)
            compare(start.text, "Start")
            const skip = findChild(applet.stabilizationPage, "tightnessSkipButton")
            const stop = findChild(applet.measurementPage, "tightnessStopButton")
            verify(skip)
            verify(stop)
            compare(skip.text, "Skip")
            compare(stop.text, "Stop")
            const expect = (s, k, p) => {
                compare(start.enabled, s)
                compare(skip.enabled, k)
                compare(stop.enabled, p)
            }
            expect(true, false, false)
            start.clicked()
            compare(Number(controller.workflowState), TvEnums.workflowPreMeasurement)
            expect(false, true, false)
            tryCompare(applet, "currentAppletPageIndex", 1)
            skip.clicked()
            compare(Number(controller.workflowState), TvEnums.workflowMeasurement)
            expect(false, false, true)
            tryCompare(applet, "currentAppletPageIndex", 2)
            stop.clicked()
            compare(Number(controller.workflowState), TvEnums.workflowPostMeasurement)
            expect(false, false, false)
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
            settle(tightnessLoader, "en_US")
            const controller = tightnessLoader.appletController
            controller.usePreMeasurement = data.stabilize
            controller.incrementWorkflowState(TvEnums.workflowSettings)
            const phase = data.stabilize ? TvEnums.workflowPreMeasurement : TvEnums.workflowMeasurement
            compare(Number(controller.workflowState), phase)
            controller.incrementWorkflowState(phase, false)
            compare(Number(controller.workflowState), TvEnums.workflowError)
            compare(window.messages, [data.text])
        }

        // The module's button: the wizard's steps, the start, the phases, then the share page.
        function test_moduleButtonInEachState() {
            const applet = settle(tightnessLoader, "en_US")
            const controller = tightnessLoader.appletController
            controller.setExpertMode(false)
            tryVerify(() => applet.wizard !== null && applet.wizard.footersAdded && !applet.wizard.expertMode)
            controller.usePreMeasurement = true
            for (let step = 1; step < 4; ++step) {
                controller.incrementSubWorkflowStateRequested()
                compare(applet.wizard.currentIndex, step)
                compare(Number(controller.workflowState), TvEnums.workflowSettings)
            }
            controller.incrementSubWorkflowStateRequested()
            verify(applet.wizard.finished)
            compare(Number(controller.workflowState), TvEnums.workflowPreMeasurement)
            controller.incrementSubWorkflowStateRequested()
            compare(Number(controller.workflowState), TvEnums.workflowMeasurement)
            controller.incrementSubWorkflowStateRequested()
            compare(Number(controller.workflowState), TvEnums.workflowPostMeasurement)
            tryCompare(applet, "currentAppletPageIndex", 2)
            controller.incrementSubWorkflowStateRequested()
            tryCompare(applet, "currentAppletPageIndex", 3)
            // A modal dialog holds the button back.
            window.isModalDialogVisible = true
            controller.incrementSubWorkflowStateRequested()
            compare(Number(controller.workflowState), TvEnums.workflowPostMeasurement)
            window.isModalDialogVisible = false
        }

        // In expert mode the wizard shows every step and is rebuilt on the change.
        function test_expertModeRebuildsTheWizard() {
            const applet = settle(tightnessLoader, "en_US")
            const controller = tightnessLoader.appletController
            controller.setExpertMode(false)
            tryVerify(() => applet.wizard !== null && !applet.wizard.arrangedAsExpert)
            const before = applet.wizard
            controller.setExpertMode(true)
            tryVerify(() => applet.wizard !== null && applet.wizard !== before && applet.wizard.arrangedAsExpert)
            controller.setExpertMode(false)
            tryVerify(() => applet.wizard !== null && !applet.wizard.arrangedAsExpert)
        }
    }
}
