import QtQuick
import QtTest
import TamvorinUi
import applets.measurement

// The hydraulic-balancing applet in its loader, without a module or the
// window around it, on the shipped sample catalogue: the reactions of the
// valve boxes, the Kvs check, the presetting slider and the dialogs after
// the measurement. Entries are chosen by position: the catalogue's type and
// design texts are in the language of the machine.
Item {
    id: root
    width: 1200
    height: 900

    HydraulicBalancingApplet {
        id: loader
        anchors.fill: parent
    }

    TestCase {
        name: "HydraulicBalancingApplet"
        when: windowShown

        readonly property var controller: loader.appletController
        readonly property var applet: loader.item
        readonly property var selection: applet && applet.wizard ? applet.wizard.valveSelection : null

        function initTestCase() {
            loader.active = true
            tryVerify(() => loader.item !== null)
            loader.item.visible = true
            tryVerify(() => loader.item.wizard !== null)
        }

        function toSettings() {
            for (let i = 0; i < 5 && Number(controller.workflowState) !== TvEnums.workflowSettings; ++i)
                controller.incrementCurrentWorkflowState()
            compare(Number(controller.workflowState), TvEnums.workflowSettings)
        }

        function init() {
            for (const dialog of [applet.unitDialog, applet.adjustmentDialog, applet.manualFlowDialog, applet.kvsWarningDialog]) {
                dialog.close()
                tryCompare(dialog, "visible", false)
            }
            toSettings()
            tryVerify(() => applet.wizard !== null && applet.wizard.valveSelection !== undefined)
            selection.manufacturerBox.currentIndex = 0
            controller.setKvsValue("0.0")
            applet.setCurrentAppletPageIndex(0, 0)
            tryCompare(applet, "currentAppletPageIndex", 0)
        }

        // Chooses by position, as a click in the box's list does.
        function choose(box, index) {
            verify(index < box.model.length, box.objectName + " " + index + " of " + box.model.length)
            box.currentIndex = index
            compare(box.currentIndex, index)
        }
        function chooseValve(manufacturer, type, design) {
            choose(selection.manufacturerBox, controller.valveManufacturerList.indexOf(manufacturer))
            choose(selection.typeBox, type)
            if (design !== undefined)
                choose(selection.designBox, design)
            // The look-up of the type waits 100 ms.
            wait(150)
        }
        function typeAndEnter(box, text) {
            box.contentItem.forceActiveFocus()
            box.editText = text
            keyClick(Qt.Key_Return)
        }

        function test_pagesAndTheSampleCatalogue() {
            compare(applet.title, "Hydraulic Balancing")
            compare(loader.appletIconSource, "qrc:/libraries/TamvorinUi/images/HydraulicBalancing_Icon.png")
            compare(applet.pages.length, 3)
            compare(applet.pages[0].title, "Preparations")
            compare(applet.pages[1].title, "Measurement")
            compare(applet.pages[2], applet.sharePage)
            verify(applet.sharePage.showNewMeasurementButton)
            compare(controller.valveManufacturerList.length, 11)
            compare(controller.valveCatalogueProblem, "")
            const note = findChild(applet.wizard, "hydraulicBalancingSampleCatalogueNote")
            verify(note)
            verify(note.text.indexOf("sample values") >= 0)
            compare(applet.wizard.count, 5)
        }

        function test_manufacturerFillsTheTypesAndTypeTheDesigns() {
            chooseValve("Danfoss", 1)
            verify(controller.valveTypeList.length > 1)
            compare(controller.currentManufacturer, "Danfoss")
            verify(controller.valveDesignList.length === 4, controller.valveDesignList)
            verify(controller.kvsValueNeeded)
            verify(selection.designBox.enabled || selection.designBox.parent.enabled)
            // Danfoss's first series, DN 15: its table, the last Kv value 2,5.
            choose(selection.designBox, 1)
            verify(controller.dynamicValveSettingsNeeded)
            compare(controller.dynamicValveSettingList.length, 8)
            tryCompare(controller, "kvsValue", 2.5)
            verify(selection.kvsField.readOnly)
            compare(selection.kvsField.text, "2.5")
            // Back to the placeholder: the types are "----" again.
            choose(selection.manufacturerBox, 0)
            compare(controller.valveTypeList, ["----"])
        }

        function test_pressureIndependentValveHidesTheKvs() {
            chooseValve("FlowCon", 1)
            verify(!controller.kvsValueNeeded)
            verify(!selection.kvsField.visible)
            const minimum = findChild(applet.wizard, "hydraulicBalancingMinDiffPressureField")
            verify(minimum.visible)
            compare(controller.minDiffPressure, 15)
            compare(minimum.text, "15")
            verify(!selection.designBox.parent.enabled && !selection.designBox.enabled || !selection.designBox.parent.enabled)
            // Its last type with a setting flag "false": the flow is typed after the measurement.
            choose(selection.typeBox, 2)
            wait(150)
            verify(controller.manualFlowValueNeeded)
            compare(controller.minDiffPressure, 35)
        }

        function test_enterTakesATypedManufacturer_data() {
            return [
                { tag: "IMI", text: "IMI", types: true },
                { tag: "imi: case ignored by the box", text: "imi", types: true },
                { tag: "not in the list", text: "Nobody", types: false },
            ]
        }
        function test_enterTakesATypedManufacturer(data) {
            typeAndEnter(selection.manufacturerBox, data.text)
            compare(controller.valveTypeList.length > 1, data.types, controller.valveTypeList)
            if (!data.types)
                compare(controller.valveTypeList, ["----"])
        }

        function test_kvsCheckStopsTheStart_data() {
            return [
                { tag: "table valve, Kvs 0", manufacturer: "Danfoss", design: 1, kvs: "0", starts: false },
                { tag: "static valve, Kvs 0", manufacturer: "ODALIS", design: 1, kvs: "0", starts: false },
                { tag: "static valve, Kvs -1", manufacturer: "ODALIS", design: 1, kvs: "-1", starts: false },
                { tag: "static valve, its Kvs", manufacturer: "ODALIS", design: 1, kvs: "", starts: true },
                { tag: "pressure-independent, no Kvs", manufacturer: "FlowCon", design: undefined, kvs: "", starts: true },
            ]
        }
        function test_kvsCheckStopsTheStart(data) {
            chooseValve(data.manufacturer, 1, data.design)
            if (data.kvs !== "")
                controller.setKvsValue(data.kvs)
            applet.wizard.currentIndex = 4
            const start = findChild(applet.wizard, "wizardFinishButton")
            verify(start)
            start.clicked()
            if (data.starts) {
                compare(Number(controller.workflowState), TvEnums.workflowMeasurement)
                verify(!applet.kvsWarningDialog.visible)
                tryCompare(applet, "currentAppletPageIndex", 1)
                return
            }
            compare(Number(controller.workflowState), TvEnums.workflowSettings)
            tryCompare(applet.kvsWarningDialog, "opened", true)
            compare(applet.kvsWarningDialog.title, "Kvs value not valid")
            compare(applet.wizard.currentIndex, 0)
        }

        function test_sliderSetsKvFactorAndAdjustment() {
            // ZFE's first type: Kvs from the table, a factor at every presetting.
            chooseValve("ZFE", 1, 1)
            verify(controller.dynamicValveSettingsNeeded)
            const settings = controller.dynamicValveSettingList
            const kv = controller.dynamicKvValueList
            verify(settings.length >= 6, settings + " / " + controller.valveTypeList + " / " + controller.valveDesignList + " / " + controller.currentValveTableId)
            tryCompare(applet.measurementPage.slider, "value", settings.length - 1)
            tryVerify(() => controller.kvsValueString === kv[kv.length - 1].replace(",", "."))
            applet.startMeasurement()
            compare(Number(controller.workflowState), TvEnums.workflowMeasurement)
            tryCompare(applet, "currentAppletPageIndex", 1)
            applet.measurementPage.slider.value = 1
            compare(controller.valveAdjustment, settings[1])
            compare(controller.kvsValueString, kv[1].replace(",", "."))
            compare(applet.measurementPage.kvField.text, kv[1])
            // Stop: a table valve asks nothing, the adjustment is the presetting.
            verify(applet.measurementPage.stopButton.visible)
            compare(applet.measurementPage.stopButton.text, "Stop")
            applet.measurementPage.stopButton.clicked()
            compare(Number(controller.workflowState), TvEnums.workflowPostMeasurement)
            wait(100)
            verify(!applet.adjustmentDialog.visible && !applet.manualFlowDialog.visible)
            compare(controller.valveAdjustment, settings[1])
        }

        function test_dialogAfterTheMeasurement_data() {
            return [
                { tag: "static valve: adjustment", manufacturer: "ODALIS", design: 1,
                  dialog: "adjustmentDialog", property: "valveAdjustment" },
                { tag: "flow by hand", manufacturer: "FlowCon", type: 2, design: undefined,
                  dialog: "manualFlowDialog", property: "manualFlowValue" },
            ]
        }
        function test_dialogAfterTheMeasurement(data) {
            chooseValve(data.manufacturer, data.type !== undefined ? data.type : 1, data.design)
            applet.startMeasurement()
            compare(Number(controller.workflowState), TvEnums.workflowMeasurement)
            controller.valveAdjustmentNeeded = true
            controller.incrementCurrentWorkflowState()
            const dialog = applet[data.dialog]
            tryCompare(dialog, "opened", true)
            verify(!controller.isHold)
            compare(controller[data.property], "")
            dialog.field.text = "3,5"
            dialog.accept()
            tryCompare(dialog, "visible", false)
            compare(controller[data.property], "3,5")
            verify(controller.isHold)
            // Cancel empties it again.
            dialog.open()
            tryCompare(dialog, "opened", true)
            dialog.field.text = "9"
            dialog.reject()
            tryCompare(dialog, "visible", false)
            compare(controller[data.property], "")
            verify(controller.isHold)
        }

        function test_unitDialogOffersPressureAndFlow() {
            const item = findChild(applet.contextMenu, "hydraulicBalancingUnitMenuItem")
            verify(item.enabled)
            item.triggered()
            tryCompare(applet.unitDialog, "opened", true)
            const flow = findChild(applet.unitDialog.contentItem, "hydraulicBalancingFlowUnit_0")
            verify(flow)
            compare(flow.text, "l/s")
            flow.clicked()
            compare(controller.currentUnitFlowIndex, 0)
            controller.setCurrentUnitFlowIndex(2)
            compare(findChild(applet.unitDialog.contentItem, "hydraulicBalancingPressureUnit_2").checked, true)
        }
    }
}
