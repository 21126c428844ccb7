import QtQuick
import QtTest
import TamvorinUi

// The measurement data section of the first test applet: status view or
// values, the header buttons by workflow step, the editable view, and the
// fields laid out in the applet.
Item {
    id: testRoot
    width: 200
    height: 200

    Component {
        id: rootViewComponent
        TestRootView { }
    }

    TestCase {
        name: "DataViewSection"
        when: windowShown

        property var view: null
        property var controller: null
        property var section: null

        function init() {
            ApplicationController.isHomeAppletUsed = false
            view = createTemporaryObject(rootViewComponent, testRoot)
            tryVerify(() => view.currentApplet && view.currentApplet.visible, 3000)
            view.activateApplicationPage(0)
            tryVerify(() => !!view.appletOne.item && view.currentApplet === view.appletOne.item
                      && view.appletOne.item.visible, 3000)
            tryCompare(view.delayedTaskManager, "pendingCount", 0, 3000)
            // ... and has slid into place.
            tryCompare(view.stackView, "busy", false, 3000)
            controller = view.appletOne.appletController
            section = findChild(view.appletOne.item.pages[0], "dataViewSection")
            verify(section)
            // The window takes clicks once it has shown a frame.
            waitForRendering(view.contentItem)
        }

        function cleanup() {
            Qt.application.displayName = "Tamvorin link"
            view = null
            controller = null
            section = null
        }

        function loaderOf(name) {
            return findChild(section.header, name)
        }

        function test_withoutDeviceTheStatusViewShowsAndTheHeaderHides() {
            verify(section.statusView.visible)
            compare(section.statusView.statusTexts, ["No device connected"])
            verify(!section.dataView.visible)
            verify(!section.header.visible)
        }

        function test_valuesReplaceTheStatusViewAndBringTheHeader() {
            controller.deliverData()
            verify(!section.statusView.visible)
            verify(section.dataView.visible)
            verify(section.header.visible)
            verify(loaderOf("holdButtonLoader").visible)
            compare(findChild(section.dataView, "dataViewGroup").title, "Flue gas")
            controller.disconnect()
            verify(section.statusView.visible)
            verify(!section.header.visible)
        }

        function test_statusViewCanBeSwitchedOff() {
            section.isStatusViewVisible = false
            verify(section.dataView.visible)
            verify(!section.statusView.visible)
        }

        function test_buttonsByWorkflowStep_data() {
            return [
                { tag: "None", state: TvEnums.workflowNone, reset: false },
                { tag: "Settings", state: TvEnums.workflowSettings, reset: false },
                { tag: "PreMeasurement", state: TvEnums.workflowPreMeasurement, reset: true },
                { tag: "Measurement", state: TvEnums.workflowMeasurement, reset: true },
                { tag: "PostMeasurement", state: TvEnums.workflowPostMeasurement, reset: true },
                { tag: "Error", state: TvEnums.workflowError, reset: false }
            ]
        }

        function test_buttonsByWorkflowStep(data) {
            controller.deliverData()
            controller.workflowState = TvEnums.workflowSettings
            controller.workflowState = data.state
            if (data.state === TvEnums.workflowNone) {
                // No step: the header goes, whatever its buttons.
                verify(!section.header.visible)
                return
            }
            verify(section.header.visible)
            compare(loaderOf("resetMinMaxButtonLoader").visible, data.reset)
            compare(loaderOf("resetAverageButtonLoader").visible, data.reset)
            verify(loaderOf("holdButtonLoader").visible)
            verify(!loaderOf("editModeToggleLoader").visible)
        }

        function test_buttonsActOnTheController() {
            controller.deliverData()
            controller.workflowState = TvEnums.workflowMeasurement
            waitForRendering(section)
            mouseClick(section.holdButton)
            verify(controller.isHold)
            verify(section.holdButton.checked)
            mouseClick(section.holdButton)
            verify(!controller.isHold)
            section.resetMinMaxButton.clicked()
            section.resetAverageButton.clicked()
            compare(controller.resetMinMaxCalls, 1)
            compare(controller.resetAvgCalls, 1)
            compare(section.holdButton.text, "Hold")
            compare(section.resetMinMaxButton.text, "Min / Max")
            compare(section.resetAverageButton.text, "Average")
        }

        function test_editToggleFollowsTheEditableMode() {
            controller.deliverData()
            const toggle = section.editModeToggle
            compare(toggle.text, "Edit")
            toggle.clicked()
            toggle.checked = true
            toggle.clicked()
            verify(controller.useEditableDataMode)
            compare(toggle.text, "View")
            controller.workflowState = TvEnums.workflowSettings
            verify(loaderOf("editModeToggleLoader").enabled)
            controller.workflowState = TvEnums.workflowMeasurement
            verify(!loaderOf("editModeToggleLoader").enabled)
            controller.workflowState = TvEnums.workflowPostMeasurement
            verify(loaderOf("editModeToggleLoader").enabled)
            controller.useEditableDataMode = false
        }

        function test_editableViewReplacesThePlainOne() {
            controller.deliverData()
            compare(section.dataView.objectName, "plainDataView")
            controller.showEditableDataView = true
            compare(section.dataView.objectName, "editableDataView")
            verify(section.dataView.showDataFieldEditButtons)
            verify(section.dataView.large)
            verify(section.dataView.visible)
            controller.showEditableDataView = false
            compare(section.dataView.objectName, "plainDataView")
        }

        function test_otherEditionsShowHoldAlwaysAndNoAverageReset() {
            controller.deliverData()
            controller.workflowState = TvEnums.workflowMeasurement
            section.holdButton.visible = false
            verify(!loaderOf("holdButtonLoader").visible)
            Qt.application.displayName = "Tamvorin pulse"
            verify(loaderOf("holdButtonLoader").visible)
            verify(!loaderOf("resetAverageButtonLoader").visible)
            verify(loaderOf("resetMinMaxButtonLoader").visible)
        }

        // A layout resizes the fields after they were made; their frames follow.
        function test_fieldFramesTakeTheWidthOfTheirFields() {
            controller.deliverData()
            waitForRendering(view.contentItem)
            const grid = findChild(section.dataView, "dataViewGrid")
            let fields = 0
            for (let i = 0; i < grid.children.length; ++i) {
                const field = grid.children[i]
                if (field.objectName !== "dataViewField")
                    continue
                ++fields
                verify(field.width > 300)
                compare(field.background.width, field.width)
            }
            compare(fields, 3)
        }
    }
}
