import QtQuick
import QtTest
import TamvorinUi
import TamvorinUi.Services
import TamvorinUi.Components.DataView
import TamvorinUi.Components.EditableDataView

// The data view and the editable data view on their own: groups, columns,
// "No data", groups kept over updates, and the gates that turn pairs of
// edit signals into the editable mode, saves and discards.
Item {
    id: root
    width: 1200
    height: 900

    property QtObject appletController: AppletControllerStandIn {
        dataViewInterface: plainInterface
        editableDataViewInterface: editableInterface
        workflowState: TvEnums.workflowSettings
    }
    property DataViewInterfaceStandIn plainInterface: DataViewInterfaceStandIn { }
    property EditableDataViewInterfaceStandIn editableInterface: EditableDataViewInterfaceStandIn { }

    DelayedTaskManager { id: tasks }
    function callDelayedTask(interval, callback, args) { tasks.callDelayedTask(interval, callback, args) }

    Component {
        id: rowComponent
        EditableRowStandIn { title: "Value"; valuetext: "1.0"; unittext: "bar" }
    }
    Component { id: dataViewComponent; DataView { } }
    Component { id: boxComponent; Item { } }
    Component { id: editableViewComponent; EditableDataView { } }
    Component { id: plainInterfaceComponent; DataViewInterfaceStandIn { } }
    Component { id: editableInterfaceComponent; EditableDataViewInterfaceStandIn { } }

    SignalSpy { id: saveSpy; signalName: "saveChangesRequested" }

    TestCase {
        name: "DataView"
        when: windowShown

        function init() {
            root.appletController.useEditableDataMode = false
            root.appletController.workflowState = TvEnums.workflowSettings
        }

        function rows(count, properties) {
            const list = []
            for (let i = 0; i < count; ++i)
                list.push(createTemporaryObject(rowComponent, root, properties || {}))
            return list
        }

        function groups(view) {
            const list = []
            for (let i = 0; i < view.groupRepeater.count; ++i)
                list.push(view.groupRepeater.itemAt(i))
            return list
        }

        function test_oneSubsectionPerGroupWithItsFields() {
            const source = createTemporaryObject(plainInterfaceComponent, root)
            source.setGroups(["A", "B", "A"], [rows(2), rows(1), []])
            const view = createTemporaryObject(dataViewComponent, root, { dataViewInterface: source })
            const g = groups(view)
            compare(g.map(x => x.title), ["A", "B", "A"])
            compare(g.map(x => x.dataInputList.length), [2, 1, 0])
            // One field is not collapsible unless the view says so; two are.
            compare(g.map(x => x.collapsible), [true, false, false])
            verify(findChild(g[2], "noDataLabel").visible)
            verify(!findChild(g[0], "noDataLabel").visible)
            verify(!view.isEmpty)
            view.collapsible = true
            verify(g[1].collapsible)
        }

        function test_columnsFollowWidthAndSize_data() {
            return [
                { tag: "3 fields, 1000 px", fields: 3, width: 1000, large: false, columns: 3 },
                { tag: "9 fields, 1000 px", fields: 9, width: 1000, large: false, columns: 4 },
                { tag: "9 fields, 700 px", fields: 9, width: 700, large: false, columns: 2 },
                { tag: "large, 1000 px", fields: 3, width: 1000, large: true, columns: 2 },
                { tag: "large, 700 px", fields: 3, width: 700, large: true, columns: 1 },
                { tag: "no field", fields: 0, width: 1000, large: false, columns: 1 }
            ]
        }

        function test_columnsFollowWidthAndSize(data) {
            const source = createTemporaryObject(plainInterfaceComponent, root)
            source.setGroups(["G"], [rows(data.fields)])
            // The view takes its parent's width.
            const box = createTemporaryObject(boxComponent, root, { width: data.width })
            const view = createTemporaryObject(dataViewComponent, box,
                                               { dataViewInterface: source, large: data.large })
            compare(view.width, data.width)
            compare(findChild(groups(view)[0], "dataViewGrid").columns, data.columns)
        }

        // A field under an open dialog or a layout must not be destroyed by
        // the next value: the groups stay while their number does.
        function test_anUpdateOfTheSameGroupsKeepsThem() {
            const source = createTemporaryObject(plainInterfaceComponent, root)
            const shown = rows(1)
            source.setGroups(["A"], [shown])
            const view = createTemporaryObject(dataViewComponent, root, { dataViewInterface: source })
            const before = groups(view)[0]
            const field = findChild(before, "dataViewField")
            shown[0].valuetext = "2.0"
            source.setGroups(["A"], [shown])
            compare(groups(view)[0], before)
            compare(findChild(groups(view)[0], "dataViewField"), field)
            compare(field.text, "2.0 bar")
            source.setGroups(["A", "B"], [shown, rows(1)])
            compare(groups(view).length, 2)
            compare(groups(view)[1].title, "B")
        }

        function test_hiddenGroupsAndEmptyView() {
            const source = createTemporaryObject(plainInterfaceComponent, root)
            source.setGroups(["A", "B"], [rows(1), rows(1)])
            const view = createTemporaryObject(dataViewComponent, root, { dataViewInterface: source })
            view.visibleGroupIndex = 1
            verify(groups(view).every(g => !g.visible))
            source.setGroups([], [])
            verify(view.isEmpty)
            compare(groups(view).length, 0)
        }

        function test_defaultInterfaceIsTheControllers() {
            root.plainInterface.setGroups(["Controller"], [rows(1)])
            const view = createTemporaryObject(dataViewComponent, root)
            compare(view.dataViewInterface, root.plainInterface)
            compare(groups(view)[0].title, "Controller")
        }

        function test_editableViewWithoutTitlesShowsOneUntitledSection() {
            const source = createTemporaryObject(editableInterfaceComponent, root)
            source.setGroups(["A", "B"], [rows(1), rows(2)])
            const view = createTemporaryObject(editableViewComponent, root, { dataViewInterface: source })
            compare(groups(view).length, 2)
            source.setGroups([], [])
            const g = groups(view)
            compare(g.length, 1)
            compare(g[0].title, "")
            verify(findChild(g[0], "noDataLabel").visible)
            view.visibleGroupIndex = 0
            verify(!g[0].visible)
        }

        function test_editGatesActOnTheSecondOfTwoSignals_data() {
            return [
                { tag: "commit once", signal: "itemEditCommitted", count: 1, gap: 0, saves: 0, discards: 0 },
                { tag: "commit twice", signal: "itemEditCommitted", count: 2, gap: 0, saves: 1, discards: 0 },
                { tag: "commit twice, apart", signal: "itemEditCommitted", count: 2, gap: 120, saves: 0, discards: 0 },
                { tag: "cancel once", signal: "itemEditCancelled", count: 1, gap: 0, saves: 0, discards: 0 },
                { tag: "cancel twice", signal: "itemEditCancelled", count: 2, gap: 0, saves: 0, discards: 1 }
            ]
        }

        function test_editGatesActOnTheSecondOfTwoSignals(data) {
            const source = createTemporaryObject(editableInterfaceComponent, root)
            source.setGroups(["A"], [rows(1)])
            const view = createTemporaryObject(editableViewComponent, root, { dataViewInterface: source })
            root.appletController.useEditableDataMode = true
            for (let i = 0; i < data.count; ++i) {
                if (i > 0 && data.gap > 0)
                    wait(data.gap)
                view[data.signal](0, 0)
            }
            compare(source.saveCalls, data.saves)
            compare(source.discardCalls, data.discards)
        }

        function test_secondEditRequestSwitchesToTheEditableMode() {
            const source = createTemporaryObject(editableInterfaceComponent, root)
            source.setGroups(["A"], [rows(1)])
            const view = createTemporaryObject(editableViewComponent, root, { dataViewInterface: source })
            view.itemEditRequested(0, 0)
            verify(!root.appletController.useEditableDataMode)
            view.itemEditRequested(0, 0)
            verify(root.appletController.useEditableDataMode)
        }

        function test_nothingIsSavedOutsideTheEditableMode() {
            const source = createTemporaryObject(editableInterfaceComponent, root)
            source.setGroups(["A"], [rows(1)])
            const view = createTemporaryObject(editableViewComponent, root, { dataViewInterface: source })
            view.itemEditCommitted(0, 0)
            view.itemEditCommitted(0, 0)
            compare(source.saveCalls, 0)
        }

        // A field's dialog: OK saves the correction, Cancel discards it.
        function editThroughTheField(accept) {
            const source = createTemporaryObject(editableInterfaceComponent, root)
            const row = createTemporaryObject(rowComponent, root,
                                              { title: "Smoke number 1", valuetext: "0.5", unittext: "",
                                                valueEditable: true, entityId: "00_75_00" })
            source.setGroups(["Analyser"], [[row]])
            root.appletController.editableDataViewInterface = source
            const view = createTemporaryObject(editableViewComponent, root,
                                               { dataViewInterface: source, showDataFieldEditButtons: true })
            const field = findChild(view, "editableDataViewField")
            verify(field.pencilOffered)
            field.editButtonClicked()
            tryCompare(field.editDialog, "opened", true)
            verify(root.appletController.useEditableDataMode)
            verify(row.inEditMode)
            if (accept) {
                field.newValue = "0.7"
                field.editDialog.accept()
            } else {
                field.newValue = "0.9"
                field.editDialog.reject()
            }
            // The field leaves the editable mode 100 ms later.
            tryCompare(root.appletController, "useEditableDataMode", false)
            root.appletController.editableDataViewInterface = root.editableInterface
            return { source: source, row: row }
        }

        function test_okInTheFieldDialogSavesTheCorrection() {
            const result = editThroughTheField(true)
            compare(result.source.saveCalls, 1)
            compare(result.source.discardCalls, 0)
            compare(result.row.valuetext, "0.7")
        }

        function test_cancelInTheFieldDialogDiscardsTheEdit() {
            const result = editThroughTheField(false)
            compare(result.source.saveCalls, 0)
            compare(result.source.discardCalls, 1)
            compare(result.row.valuetext, "0.5")
        }
    }
}
