import QtQuick
import QtTest
import TamvorinUi
import applets.measurement

// The normative pressure tests in their loader, without a module or the
// window around them: the test list's filter by locale, the start window of
// every start path, the typed test pressure, the back button, the share
// page's preset and the expert mode.
Item {
    id: root
    width: 1200
    height: 900

    NormativePressureTestsApplet {
        id: normativeLoader
        anchors.fill: parent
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
        name: "NormativePressureTestsApplet"
        when: windowShown

        readonly property string windowWarning:
            "Warning: Before continuing apply selected test pressure to pressure system!"
        readonly property string typedWarning: "Warning: Enter a valid test pressure before starting."

        function open() {
            if (!normativeLoader.item) {
                normativeLoader.active = true
                tryVerify(() => normativeLoader.item !== null)
            }
            const applet = normativeLoader.item
            applet.application = window
            applet.visible = true
            tryVerify(() => applet.appletStackView !== null)
            return applet
        }

        function controller() { return normativeLoader.appletController }

        function testById(id) {
            const model = controller().pressureTestsDataModel
            for (let i = 0; i < model.count; ++i) {
                if (model.get(i).testId === id)
                    return model.get(i)
            }
            return null
        }

        // Settings on the preparations page with its wizard, no messages yet.
        function settle(expert) {
            const applet = open()
            const c = controller()
            c.setExpertMode(expert === true)
            for (let i = 0; i < 6 && Number(c.workflowState) !== TvEnums.workflowSettings; ++i)
                c.incrementCurrentWorkflowState()
            compare(Number(c.workflowState), TvEnums.workflowSettings)
            applet.localeName = "en_US"
            applet.setCurrentStackSelectionPageIndex(2)
            tryCompare(applet, "currentStackSelectionPageIndex", 2)
            tryVerify(() => applet.preparationWizard !== null && applet.preparationWizard.footersAdded
                      && applet.preparationWizard.arrangedAsExpert === (expert === true))
            c.usePreMeasurement = false
            // Long phases: no phase ends by itself during a test.
            c.setMaximumStabilizationTime(600)
            c.setMaximumMeasurementTime(600)
            window.messages = []
            window.infos = []
            return applet
        }

        function cleanup() {
            const c = controller()
            if (!c)
                return
            c.setExpertMode(false)
            c.selectedPressureTest = null
            c.currentTestPressureValue = 0
            c.currentPressureValue = 0
        }

        function test_appletAndPages() {
            const applet = open()
            compare(applet.title, "Normative pressure tests")
            compare(normativeLoader.appletIconSource,
                    "qrc:/libraries/TamvorinUi/images/NormativePressureTests_Icon.png")
            compare(controller().objectName, "PressureTestsAppletController")
            compare(applet.stackSelectionPages.length, 6)
            compare(applet.stackSelectionPages[5], applet.sharePage)
            verify(applet.useStackSelection)
            verify(applet.confirmAppletChange)
            verify(!applet.defaultVisibleHandling)
            verify(!applet.defaultIsCompatibleHandling)
            verify(applet.sharePage.showNewMeasurementButton)
            verify(!applet.sharePage.autoCleanSharePage)
        }

        // A field of usage filters the tests: for a German locale by its
        // country, otherwise by the field alone.
        function test_filterByLocale_data() {
            return [
                { tag: "de_DE", locale: "de_DE", filter: "Natural gasDE", ids: ["1_1", "1_2"] },
                { tag: "de_AT", locale: "de_AT", filter: "Natural gasAT", ids: ["1_4"] },
                { tag: "de_CH", locale: "de_CH", filter: "Natural gasCH", ids: ["1_3"] },
                { tag: "fr_CH", locale: "fr_CH", filter: "Natural gas", ids: ["1_1", "1_2", "1_3", "1_4"] },
                { tag: "en_GB", locale: "en_GB", filter: "Natural gas", ids: ["1_1", "1_2", "1_3", "1_4"] },
            ]
        }
        function test_filterByLocale(data) {
            const applet = settle()
            applet.setCurrentStackSelectionPageIndex(0)
            tryCompare(applet, "currentStackSelectionPageIndex", 0)
            applet.localeName = data.locale
            compare(applet.filterStringFor("Natural gas"), data.filter)
            applet.chooseFieldOfUse(0, "Natural gas")
            compare(controller().currentTestObject, "Natural gas")
            const filtered = controller().filteredPressureTestsDataModel
            compare(filtered.filterString, data.filter)
            const ids = []
            for (let i = 0; i < filtered.count; ++i)
                ids.push(filtered.objectAt(i).testId)
            compare(ids.sort(), data.ids)
            tryCompare(applet, "currentStackSelectionPageIndex", 1)
        }

        // The start window of 150: from 150.0 up to below 165.0, for the
        // Start button, the module's button on the last step and the play button.
        function test_startWindow_data() {
            const rows = []
            const pressures = [[149.9, false], [150.0, true], [164.9, true], [165.0, false]]
            for (const path of ["start", "module", "play"]) {
                for (const p of pressures)
                    rows.push({ tag: path + " " + p[0], path: path, pressure: p[0], starts: p[1] })
            }
            return rows
        }
        function test_startWindow(data) {
            const applet = settle(data.path === "play")
            const c = controller()
            c.currentTestPressureValue = 150
            c.currentPressureValue = data.pressure
            const wizard = applet.preparationWizard
            if (data.path === "start") {
                wizard.currentIndex = wizard.count - 1
                const start = findChild(wizard, "wizardFinishButton")
                verify(start)
                tryVerify(() => start.visible && start.enabled)
                start.clicked()
            } else if (data.path === "module") {
                for (let step = 1; step < wizard.count; ++step) {
                    c.incrementSubWorkflowStateRequested()
                    compare(wizard.currentIndex, step)
                }
                compare(Number(c.workflowState), TvEnums.workflowSettings)
                c.incrementSubWorkflowStateRequested()
            } else {
                verify(applet.appletFABsVisible)
                verify(applet.acceptActionButton.icon.source.toString().indexOf("play-circle") >= 0)
                applet.acceptActionButtonClicked()
            }
            if (data.starts) {
                compare(Number(c.workflowState), TvEnums.workflowMeasurement)
                compare(window.messages, [])
            } else {
                compare(Number(c.workflowState), TvEnums.workflowSettings)
                compare(window.messages, [windowWarning])
            }
        }

        // A typed test pressure: the unit's limits, not taken while it is no
        // acceptable number (the field warns, starting is refused).
        function test_typedTestPressure_data() {
            return [
                { tag: "20 bar", text: "20", accepted: true, value: 20 },
                { tag: "0.01 bar", text: "0.01", accepted: true, value: 0.01 },
                { tag: "20.5 bar", text: "20.5", accepted: false },
                { tag: "0.005 bar", text: "0.005", accepted: false },
                { tag: "letters", text: "abc", accepted: false },
                { tag: "empty", text: "", accepted: false },
            ]
        }
        function test_typedTestPressure(data) {
            const applet = settle()
            const c = controller()
            const test = testById("4_3")
            verify(test)
            c.selectedPressureTest = test
            verify(c.currentTestPressure.editable)
            compare(c.currentTestPressureValue, 0)
            const wizard = applet.preparationWizard
            const field = wizard.testPressureField
            verify(!field.readOnly)
            compare(field.placeholderText, "Default is 2-3")
            compare(field.maximumLength, 5)
            field.text = data.text
            field.editingFinished()
            compare(field.acceptableInput, data.accepted)
            compare(wizard.testPressureState, data.accepted ? "success" : "warning")
            compare(field.helperText, data.accepted ? "value valid" : "enter valid value")
            compare(c.currentTestPressureValue, data.accepted ? data.value : 0)

            c.currentPressureValue = data.accepted ? data.value : 1.0
            wizard.currentIndex = wizard.count - 1
            const start = findChild(wizard, "wizardFinishButton")
            tryVerify(() => start.visible)
            start.clicked()
            compare(Number(c.workflowState), data.accepted ? TvEnums.workflowMeasurement : TvEnums.workflowSettings)
            compare(window.messages, data.accepted ? [] : [typedWarning])
        }

        function test_fixedTestPressureIsReadOnly() {
            const applet = settle()
            const c = controller()
            c.selectedPressureTest = testById("1_2")
            const wizard = applet.preparationWizard
            verify(wizard.testPressureField.readOnly)
            compare(wizard.testPressureField.text, "150")
            compare(wizard.testPressureState, "none")
            compare(c.currentTestPressureValue, 150)
            // One medium is shown as text, two in a combo box.
            verify(!wizard.testMediumText.visible)
            verify(wizard.testMediumField.visible)
            verify(!wizard.environmentField.visible)
            c.usePreMeasurement = false
            verify(!wizard.stabilizationField.enabled)
            compare(wizard.gauge.maxValue, 300)
        }

        // A test for other sensor types: no notice, no next page, "Select" disabled.
        function test_incompatibleTestIsNotSelected() {
            const applet = settle()
            applet.setCurrentStackSelectionPageIndex(0)
            tryCompare(applet, "currentStackSelectionPageIndex", 0)
            applet.chooseFieldOfUse(0, "Natural gas")
            tryCompare(applet, "currentStackSelectionPageIndex", 1)
            tryVerify(() => applet.pressureTestSelectionLoader.item !== null)
            const list = applet.pressureTestSelectionLoader.item
            compare(list.currentIndex, -1)
            window.infos = []
            applet.tapTest(0, controller().filteredPressureTestsDataModel.objectAt(0))
            compare(list.currentIndex, 0)
            verify(!controller().isCompatible)
            wait(50)
            compare(window.infos, [])
            compare(applet.currentStackSelectionPageIndex, 1)
            const select = findChild(list, "normativeSelectButton_0")
            verify(select)
            verify(!select.enabled)
        }

        // Back on page 0 the chosen test is forgotten.
        function test_returnToFirstPageClearsTheTest() {
            const applet = settle()
            applet.setCurrentStackSelectionPageIndex(0)
            tryCompare(applet, "currentStackSelectionPageIndex", 0)
            applet.chooseFieldOfUse(0, "Natural gas")
            tryCompare(applet, "currentStackSelectionPageIndex", 1)
            tryVerify(() => applet.pressureTestSelectionLoader.item !== null)
            const list = applet.pressureTestSelectionLoader.item
            list.currentIndex = 0
            applet.selectPressureTest()
            tryCompare(applet, "currentStackSelectionPageIndex", 2)
            verify(controller().selectedPressureTest.testId.length > 0)
            compare(applet.preparationsPage.title, "" + controller().selectedPressureTest.testName + " preparations")
            applet.setCurrentStackSelectionPageIndex(0)
            tryCompare(applet, "currentStackSelectionPageIndex", 0)
            compare(list.currentIndex, -1)
            compare(controller().selectedPressureTest.testId, "")
            compare(controller().currentTestPressure, null)
        }

        function test_backButton_data() {
            return [
                { tag: "settings, page 0", state: "settings", page: 0, stabilize: false, enabled: false },
                { tag: "settings, page 1", state: "settings", page: 1, stabilize: false, enabled: true },
                { tag: "measurement, page 4", state: "measurement", page: 4, stabilize: false, enabled: false },
                { tag: "post, page 4, stabilized", state: "post", page: 4, stabilize: true, enabled: true },
                { tag: "post, page 3, stabilized", state: "post", page: 3, stabilize: true, enabled: false },
                { tag: "post, page 4", state: "post", page: 4, stabilize: false, enabled: false },
                { tag: "post, page 5", state: "post", page: 5, stabilize: false, enabled: true },
            ]
        }
        function test_backButton(data) {
            const applet = settle()
            const c = controller()
            c.usePreMeasurement = data.stabilize
            if (data.state !== "settings") {
                c.incrementWorkflowState(TvEnums.workflowSettings)
                if (data.stabilize)
                    c.incrementWorkflowState(TvEnums.workflowPreMeasurement)
                compare(Number(c.workflowState), TvEnums.workflowMeasurement)
                if (data.state === "post")
                    c.incrementWorkflowState(TvEnums.workflowMeasurement)
            }
            applet.setCurrentStackSelectionPageIndex(data.page)
            tryCompare(applet, "currentStackSelectionPageIndex", data.page)
            compare(applet.stackBackButton.enabled, data.enabled)
        }

        // The share page takes pass or fail from the verdict when it is shown.
        function test_sharePreset_data() {
            return [
                { tag: "pass", successful: true, index: 0 },
                { tag: "fail", successful: false, index: 1 },
            ]
        }
        function test_sharePreset(data) {
            const applet = settle()
            const c = controller()
            c.incrementWorkflowState(TvEnums.workflowSettings)
            c.incrementWorkflowState(TvEnums.workflowMeasurement)
            compare(Number(c.workflowState), TvEnums.workflowPostMeasurement)
            c.pressureTestSuccessful = data.successful
            verify(applet.appletFABsVisible)
            verify(applet.rejectActionButton.visible)
            applet.acceptActionButtonClicked()
            tryCompare(applet, "currentStackSelectionPageIndex", 5)
            compare(applet.sharePage.measurementResultChooserCurrentIndex, data.index)
            verify(!applet.appletFABsVisible)
        }

        // Another pressure unit keeps the test's allowed loss (it has a unit of its own).
        function test_unitChangeKeepsTheAllowedLoss() {
            const applet = settle()
            const c = controller()
            c.selectedPressureTest = testById("1_2")
            compare(c.allowedPressureLoss, 0.1)
            applet.unitDialog.open()
            tryVerify(() => applet.unitDialog.opened)
            const radio = findChild(applet.unitDialog.contentItem, "normativeUnit_0")
            verify(radio)
            radio.clicked()
            compare(c.currentUnitPressureIndex, 0)
            compare(c.allowedPressureLoss, 0.1)
            applet.unitDialog.close()
        }

        // Expert mode: every step open, no Start, the play button on page 2.
        function test_expertMode() {
            const applet = settle(false)
            verify(!applet.appletFABsVisible)
            const start = findChild(applet.preparationWizard, "wizardFinishButton")
            tryVerify(() => start && start.visible)
            const before = applet.preparationWizard
            controller().setExpertMode(true)
            tryVerify(() => applet.preparationWizard !== null && applet.preparationWizard !== before
                      && applet.preparationWizard.arrangedAsExpert)
            verify(applet.appletFABsVisible)
            verify(!applet.rejectActionButton.visible)
            const expertStart = findChild(applet.preparationWizard, "expertFinishButton")
            verify(!expertStart || !expertStart.visible)
            verify(applet.dataViewLoader.visible)
        }
    }
}
