import QtQuick
import QtTest
import TamvorinTypes 1.0
import TamvorinUi
import TamvorinUi.Services
import TamvorinUi.Components.DataView
import TamvorinUi.Components.EditableDataView

// The frame and the views with the program's own controller, rows and
// editable interface instead of stand-ins: the names the QML reads exist,
// and a field's OK and Cancel reach the interface once each.
Item {
    id: root
    width: 1000
    height: 800

    DelayedTaskManager { id: tasks }
    function callDelayedTask(interval, callback, args) { tasks.callDelayedTask(interval, callback, args) }

    // The editable page reads the controller's editable mode.
    property QtObject appletController: AppletControllerStandIn { workflowState: TvEnums.workflowSettings }

    Component {
        id: appletComponent
        TvApplet {
            width: 900
            height: 700
            appletController: AppletControllerBase { }
            pages: [
                TvAppletPage {
                    title: "Values"
                    DataViewSection { objectName: "dataViewSection"; width: parent ? parent.width : 0 }
                }
            ]
        }
    }

    Component {
        id: loaderComponent
        TvAppletLoader { appletController: AppletControllerBase { } }
    }

    Component { id: interfaceComponent; EditableDataViewInterface { } }
    Component { id: rowComponent; DataViewData { } }
    Component { id: editableViewComponent; EditableDataView { showDataFieldEditButtons: true } }

    SignalSpy { id: failedSpy; signalName: "backendSyncFailed" }
    SignalSpy { id: discardedSpy; signalName: "dataChangesDiscarded" }

    TestCase {
        name: "RealTypes"
        when: windowShown

        function test_appletWithTheControllerBase() {
            const applet = createTemporaryObject(appletComponent, root)
            const controller = applet.appletController
            compare(controller.objectName, "DefaultAppletController")
            applet.visible = true
            verify(controller.isVisible)
            const section = findChild(applet.pages[0], "dataViewSection")
            verify(section.statusView.visible)
            compare(section.statusView.statusTexts, ["No device connected"])
            compare(findChild(section.statusView, "compatibleDeviceName").text, "No Restrictions")
            verify(!section.header.visible)
            compare(section.dataView.objectName, "plainDataView")
            compare(section.dataView.dataViewInterface, controller.dataViewInterface)
            controller.showEditableDataView = true
            compare(section.dataView.objectName, "editableDataView")
            compare(section.dataView.dataViewInterface, controller.editableDataViewInterface)
            applet.visible = false
            verify(!controller.isVisible)
        }

        function test_loaderOffersTheAppletWhileNoInstrumentIsConnected() {
            ApplicationController.isHomeAppletUsed = false
            const loader = createTemporaryObject(loaderComponent, root)
            verify(loader.isAppletLoaderVisible)
            compare(loader.appletController.compatibleSelectableDevice, TvEnums.deviceTypeUnspecified)
        }

        function editOneRow(accept) {
            const source = createTemporaryObject(interfaceComponent, root)
            const row = createTemporaryObject(rowComponent, root)
            row.title = "Smoke number 1"
            row.valuetext = "0.5"
            row.entityId = "00_75_00"
            row.valueEditable = true
            source.setGroupTitles(["Analyser"])
            source.setGroupDataInputList([[row]])
            source.isEditable = true
            verify(row.editable)
            failedSpy.target = source
            failedSpy.clear()
            discardedSpy.target = source
            discardedSpy.clear()
            root.appletController.useEditableDataMode = false
            root.appletController.editableDataViewInterface = source
            const view = createTemporaryObject(editableViewComponent, root, { dataViewInterface: source })
            const field = findChild(view, "editableDataViewField")
            verify(field.pencilOffered)
            field.editButtonClicked()
            tryCompare(field.editDialog, "opened", true)
            verify(row.inEditMode)
            field.newValue = "0.7"
            if (accept)
                field.editDialog.accept()
            else
                field.editDialog.reject()
            tryCompare(root.appletController, "useEditableDataMode", false)
            return { source: source, row: row }
        }

        function test_okSavesOnceThroughTheInterface() {
            const result = editOneRow(true)
            // No data provider behind this interface: the save is refused.
            compare(failedSpy.count, 1)
            compare(failedSpy.signalArguments[0][0], "Failed to save changes to backend")
            compare(result.row.valuetext, "0.7")
            verify(result.source.hasUnsavedChanges)
            compare(discardedSpy.count, 0)
        }

        function test_cancelDiscardsOnceThroughTheInterface() {
            const result = editOneRow(false)
            compare(discardedSpy.count, 1)
            compare(failedSpy.count, 0)
            compare(result.row.valuetext, "0.5")
            verify(!result.row.inEditMode)
            verify(!result.source.hasUnsavedChanges)
        }
    }
}
