import QtQuick
import QtQuick.Controls
import QtTest
import TamvorinTypes 1.0
import TamvorinUi
import applets.measurement

// The air-flow applet in its loader, on its real controller, with a fake
// differential-pressure module (fakeModule);
// a stand-in window records the messages and notes the applet shows.
Item {
    id: root
    width: 1200
    height: 800

    AirFlowApplet {
        id: loader
        anchors.fill: parent
    }

    QtObject {
        id: window
        property bool isModalDialogVisible: false
        property int applicationColumns: 2
        property int appletColumns: 2
        property var messages: []
        property var infos: []
        function showMessage(title, text) { messages = messages.concat([title + " / " + text]) }
        function showInfo(text) { infos = infos.concat([text]) }
    }

    TestCase {
        name: "AirFlowApplet"
        when: windowShown

        readonly property var controller: loader.appletController

        function initTestCase() {
            loader.active = true
            tryVerify(() => loader.item !== null)
            loader.item.visible = true
            loader.item.application = window
            // A differential-pressure module with its values: the chart has channels to show.
            fakeModule.identifyAs("310")
            fakeModule.measure([1, 1, 1, 1])
        }

        function init() {
            const applet = loader.item
            applet.unitDialog.close()
            tryCompare(applet.unitDialog, "visible", false)
            window.isModalDialogVisible = false
            controller.setExpertMode(false)
            controller.useInternalPitotFactor = false
            // Back to the start of a measurement: None, then Settings.
            for (let i = 0; i < 6 && Number(controller.workflowState) !== TvEnums.workflowSettings; ++i)
                controller.incrementCurrentWorkflowState()
            compare(Number(controller.workflowState), TvEnums.workflowSettings)
            applet.setCurrentAppletPageIndex(0, 0)
            tryCompare(applet, "currentAppletPageIndex", 0)
            tryVerify(() => applet.wizard !== null)
            applet.wizard.reset()
            window.messages = []
            window.infos = []
        }

        function field(name) {
            const found = findChild(loader.item.wizard, name)
            verify(found, name)
            return found
        }

        function typeInto(name, text) {
            const f = field(name)
            f.text = text
            f.editingFinished()
        }

        // Chooses a shape as the user does in the box.
        function chooseShape(index) {
            const box = field("airFlowShapeBox")
            box.currentIndex = index
            box.activated(index)
        }

        function test_pagesOfTheApplet() {
            const applet = loader.item
            compare(applet.title, "Air Flow")
            compare(loader.appletIconSource, "qrc:/libraries/TamvorinUi/images/AirFlow_Icon.png")
            compare(applet.pages.length, 3)
            compare(applet.pages[0].title, "Preparations")
            compare(String(applet.pages[0].iconSource), "qrc:/libraries/TamvorinUi/framework/images/app_settings.svg")
            compare(applet.pages[1].title, "Measurement")
            compare(applet.pages[2], applet.sharePage)
            verify(applet.sharePage.showNewMeasurementButton)
            compare(applet.sharePage.measurementType, "Air Flow")
            const wizard = applet.wizard
            compare(wizard.count, 3)
            compare(wizard.itemAt(0).title, "Step 1: Set Zero point")
            compare(wizard.itemAt(1).title, "Step 2: Measurement settings")
            compare(wizard.itemAt(2).title, "Step 3: Start measurement")
            verify(applet.enabled)
        }

        // The cross-section in m² with 6 decimals from the dimensions typed;
        // a dimension below 0, endless or no number counts as 0 and the
        // cross-section follows it, so no old value stays behind.
        function test_crossSection_data() {
            return [
                { tag: "circular 100", shape: 1, typed: [["airFlowDiameterField", "100"]],
                  area: 0.007854, text: "0.007854", dimensions: [100, 0, 0] },
                { tag: "circular 0.5 rounds to 0", shape: 1, typed: [["airFlowDiameterField", "0.5"]],
                  area: 0, text: "0.000000", dimensions: [0.5, 0, 0] },
                { tag: "rectangular 200 x 150", shape: 2,
                  typed: [["airFlowLengthField", "200"], ["airFlowWidthField", "150"]],
                  area: 0.03, text: "0.030000", dimensions: [0, 200, 150] },
                { tag: "negative diameter", shape: 1,
                  typed: [["airFlowDiameterField", "100"], ["airFlowDiameterField", "-100"]],
                  area: 0, text: "0.000000", dimensions: [0, 0, 0] },
                { tag: "diameter no number", shape: 1,
                  typed: [["airFlowDiameterField", "100"], ["airFlowDiameterField", "abc"]],
                  area: 0, text: "0.000000", dimensions: [0, 0, 0] },
                { tag: "endless length", shape: 2,
                  typed: [["airFlowLengthField", "200"], ["airFlowWidthField", "150"],
                          ["airFlowLengthField", "Infinity"]],
                  area: 0, text: "0.000000", dimensions: [0, 0, 150] },
                { tag: "negative width", shape: 2,
                  typed: [["airFlowLengthField", "200"], ["airFlowWidthField", "150"],
                          ["airFlowWidthField", "-1"]],
                  area: 0, text: "0.000000", dimensions: [0, 200, 0] },
            ]
        }
        function test_crossSection(data) {
            controller.setShapeDiameter(0)
            controller.setShapeLength(0)
            controller.setShapeWidth(0)
            controller.setShapeCrossSection(0.5)
            chooseShape(data.shape)
            for (const [name, text] of data.typed)
                typeInto(name, text)
            fuzzyCompare(controller.shapeCrossSection, data.area, 1e-9)
            compare(field("airFlowCrossSectionField").text, data.text)
            compare([controller.shapeDiameter, controller.shapeLength, controller.shapeWidth], data.dimensions)
        }

        // Choosing a shape computes its cross-section from the stored
        // dimensions at once and switches the chart between air velocity
        // and volume flow.
        function test_shapeBoxComputesAndConfiguresTheChart() {
            const applet = loader.item
            applet.setCurrentAppletPageIndex(1, 0)
            tryVerify(() => applet.measurementPage.chartView !== null, 5000)
            applet.setCurrentAppletPageIndex(0, 0)
            controller.setShapeLength(200)
            controller.setShapeWidth(150)
            controller.setShapeDiameter(100)
            chooseShape(0)
            controller.setShapeCrossSection(0)
            tryCompare(controller.chartConfiguration, "graphY1Selections", [0])

            chooseShape(2)
            compare(controller.currentTestObjectShape, 2)
            fuzzyCompare(controller.shapeCrossSection, 0.03, 1e-9)
            tryCompare(controller.chartConfiguration, "graphY1Selections", [1])
            verify(!field("airFlowDiameterField").visible)
            verify(field("airFlowLengthField").visible && field("airFlowWidthField").visible)

            chooseShape(1)
            fuzzyCompare(controller.shapeCrossSection, 0.007854, 1e-9)
            compare(field("airFlowDiameterField").text, "100")

            // "not defined" keeps the cross-section and charts the velocity.
            chooseShape(0)
            fuzzyCompare(controller.shapeCrossSection, 0.007854, 1e-9)
            tryCompare(controller.chartConfiguration, "graphY1Selections", [0])
            verify(!field("airFlowCrossSectionField").visible)
        }

        // Only a finite factor above 0 is taken; anything else is 1.
        function test_pitotFactor_data() {
            return [
                { tag: "number", text: "2.5", factor: 2.5 },
                { tag: "no number", text: "abc", factor: 1.0 },
                { tag: "zero", text: "0", factor: 1.0 },
                { tag: "negative", text: "-3", factor: 1.0 },
                { tag: "endless", text: "1e999", factor: 1.0 },
                { tag: "leading number", text: "0.8x", factor: 0.8 },
            ]
        }
        function test_pitotFactor(data) {
            controller.setPitotFactor(3)
            typeInto("airFlowPitotFactorField", data.text)
            compare(controller.pitotFactor, data.factor)
        }

        // A module with its own factor hides the field.
        function test_pitotFieldHiddenForTheModulesOwnFactor() {
            const f = field("airFlowPitotFactorField")
            verify(f.visible)
            compare(f.title, "Pitot factor:")
            controller.useInternalPitotFactor = true
            verify(!f.visible)
        }

        // Start with a shape but no cross-section is refused with a message
        // and the wizard one step back; without a shape it always starts.
        function test_startNeedsACrossSection_data() {
            return [
                { tag: "circular without area", shape: 1, area: 0, starts: false },
                { tag: "rectangular without area", shape: 2, area: 0, starts: false },
                { tag: "circular with area", shape: 1, area: 0.007854, starts: true },
                { tag: "no shape, no area", shape: 0, area: 0, starts: true },
            ]
        }
        function test_startNeedsACrossSection(data) {
            const applet = loader.item
            controller.setCurrentTestObjectShape(data.shape)
            controller.setShapeCrossSection(data.area)
            const wizard = applet.wizard
            wizard.currentIndex = 2
            let start = null
            tryVerify(() => (start = findChild(wizard, "wizardFinishButton")) !== null)
            compare(start.text, "Start")
            verify(start.enabled)
            start.clicked()
            if (data.starts) {
                compare(Number(controller.workflowState), TvEnums.workflowMeasurement)
                verify(wizard.finished)
                compare(window.messages, [])
                tryCompare(applet, "currentAppletPageIndex", 1)
                compare(window.infos, ["Measurement phase started"])
            } else {
                compare(Number(controller.workflowState), TvEnums.workflowSettings)
                compare(wizard.currentIndex, 1)
                verify(!wizard.finished)
                compare(window.messages, ["Warning / Please enter valid shape dimensions before proceeding."])
            }
            controller.setCurrentTestObjectShape(0)
        }

        // Each group of the unit dialog calls its own setter with the button's position.
        function test_unitDialog_data() {
            return [
                { tag: "pressure", prefix: "airFlowPressureUnit", index: 2, symbol: "kPa", property: "currentUnitPressureIndex" },
                { tag: "temperature", prefix: "airFlowTemperatureUnit", index: 1, symbol: "°F", property: "currentUnitTemperatureIndex" },
                { tag: "air velocity", prefix: "airFlowVelocityUnit", index: 1, symbol: "km/h", property: "currentUnitAirFlowIndex" },
                { tag: "volume flow", prefix: "airFlowVolumeFlowUnit", index: 1, symbol: "l/min", property: "currentUnitVolumeFlowIndex" },
            ]
        }
        function test_unitDialog(data) {
            const applet = loader.item
            const item = findChild(applet.contextMenu, "airFlowUnitMenuItem")
            compare(item.text, "Change units...")
            verify(item.enabled)
            item.triggered()
            tryCompare(applet.unitDialog, "opened", true)
            const button = findChild(applet.unitDialog.contentItem, data.prefix + "_" + data.index)
            verify(button)
            compare(button.text, data.symbol)
            // Clicked as the dialog's flickable may hold it out of sight.
            button.clicked()
            compare(controller[data.property], data.index)
            verify(button.checked)
            findChild(applet.unitDialog.contentItem, data.prefix + "_0").clicked()
            compare(controller[data.property], 0)
            applet.unitDialog.close()
            tryCompare(applet.unitDialog, "visible", false)
            // Not while measuring.
            controller.incrementCurrentWorkflowState()
            compare(Number(controller.workflowState), TvEnums.workflowMeasurement)
            verify(!item.enabled)
        }

        // Expert mode makes the wizard again, usable before Settings too.
        function test_expertModeRebuildsTheWizard() {
            const applet = loader.item
            const item = findChild(applet.contextMenu, "airFlowExpertModeMenuItem")
            compare(item.text, "Expert mode")
            verify(!item.checked)
            const before = applet.wizard
            item.toggle() // as a click does, before it triggers
            item.triggered()
            verify(controller.expertMode)
            tryVerify(() => applet.wizard !== null && applet.wizard !== before)
            verify(applet.wizard.expertMode)
            controller.incrementCurrentWorkflowState(false) // back to None
            compare(Number(controller.workflowState), TvEnums.workflowNone)
            verify(applet.wizard.enabled)
            controller.setExpertMode(false)
            tryVerify(() => !applet.wizard.expertMode)
            verify(!applet.wizard.enabled)
        }

        // The module's button: wizard steps, start, stop, share page, new measurement question.
        function test_moduleButtonByState() {
            const applet = loader.item
            controller.setCurrentTestObjectShape(0)
            const wizard = applet.wizard
            for (let step = 1; step < 3; ++step) {
                controller.incrementSubWorkflowStateRequested()
                compare(wizard.currentIndex, step)
                compare(Number(controller.workflowState), TvEnums.workflowSettings)
            }
            // Nothing while a dialog is open.
            window.isModalDialogVisible = true
            controller.incrementSubWorkflowStateRequested()
            compare(Number(controller.workflowState), TvEnums.workflowSettings)
            window.isModalDialogVisible = false

            controller.incrementSubWorkflowStateRequested()
            compare(Number(controller.workflowState), TvEnums.workflowMeasurement)
            tryCompare(applet, "currentAppletPageIndex", 1)
            controller.incrementSubWorkflowStateRequested()
            compare(Number(controller.workflowState), TvEnums.workflowPostMeasurement)
            compare(window.infos, ["Measurement phase started", "Measurement phase finished"])
            controller.incrementSubWorkflowStateRequested()
            tryCompare(applet, "currentAppletPageIndex", 2)
            compare(Number(controller.workflowState), TvEnums.workflowPostMeasurement)
        }

        // In expert mode the module's button starts at once.
        function test_moduleButtonStartsInExpertMode() {
            controller.setCurrentTestObjectShape(0)
            controller.setExpertMode(true)
            tryVerify(() => loader.item.wizard && loader.item.wizard.expertMode)
            controller.incrementSubWorkflowStateRequested()
            compare(Number(controller.workflowState), TvEnums.workflowMeasurement)
        }

        function test_errorStopsWithAMessage() {
            controller.incrementCurrentWorkflowState()
            compare(Number(controller.workflowState), TvEnums.workflowMeasurement)
            controller.incrementCurrentWorkflowState(false) // fails
            compare(Number(controller.workflowState), TvEnums.workflowError)
            compare(window.messages, ["Error / An error occured during measurement phase. Please try again."])
        }
    }
}
