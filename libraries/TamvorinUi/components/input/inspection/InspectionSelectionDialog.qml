import QtQuick
import QtQuick.Controls.Material
import TamvorinUi

// The stored inspections of an applet (one filled data template each): a list
// dialog to select or delete one, and the questions before a save (add it as a
// new inspection or update the selected one) and before a delete.
//
// The host gives every text, sets the list's model (a filter model over its
// inspections) through inspectionList and opens inspectionListPopup. The work
// is done by the host's applet controller (context name "appletController"):
// selectInspectionFromSortModelIndex(row), getObjectModelIndexFromSortModelIndex(row),
// removeInspectionFromList(objectRow), appendInspectionToList(fileName) and
// replaceInspectionInList(fileName, objectRow).
Item {
    id: root

    // File name of the current data template, stored by an add or an update.
    property string dataTemplateFilename
    readonly property int currentInspectionIndex: inspectionListView.currentIndex
    readonly property alias inspectionList: inspectionListView
    readonly property alias inspectionListPopup: listDialog
    // The question dialogs, for hosts and tests that follow them.
    readonly property alias deleteQuestionDialog: deleteDialog
    readonly property alias saveQuestionDialog: saveDialog

    property string inspectionTitle
    property string inspectionDescr1
    property string inspectionDescr2
    property string inspectionDescr3
    property bool item3Visible: true
    property string selectButtonText
    property string deleteButtonText
    property string cancelButtonText
    property string deleteQuestionText
    property string valuesUpdatedText
    property string valuesAddedText

    // What the open question is about ("delete" or "save"), with the count and
    // flag the host passed along.
    property string questionPurpose
    property int questionCount: 0
    property bool questionExists: false

    readonly property bool _rowCurrent: inspectionListView.currentIndex >= 0
                                        && inspectionListView.currentIndex < inspectionListView.count
    readonly property var _application: ApplicationWindow.window
    readonly property real _questionWidth: Math.min(GlobalVars.maxPhoneWidth / 2,
                                                    Math.max(0, (saveDialog.parent ? saveDialog.parent.width : 0)
                                                                - GlobalVars.space96))

    signal inspectionSelected()
    signal inspectionDeselected()

    // Opens the question before a "delete" or a "save". A save asks whether to
    // add the current template as a new inspection or to update the selected
    // one; Cancel leaves both as they are.
    function showWarningDialog(title, text, purpose, count, exists) {
        questionPurpose = purpose
        questionCount = count
        questionExists = exists
        const dialog = purpose === "save" ? saveDialog : deleteDialog
        dialog.title = title
        dialog.text = text
        dialog.open()
    }

    function _controller() {
        return typeof appletController !== "undefined" && appletController ? appletController : null
    }

    function _objectModelRow() {
        const controller = _controller()
        return controller ? controller.getObjectModelIndexFromSortModelIndex(inspectionListView.currentIndex) : -1
    }

    function _showInfo(text) {
        if (_application && typeof _application.showInfo === "function")
            _application.showInfo(text)
    }

    function _select() {
        const controller = _controller()
        if (!_rowCurrent || !controller)
            return
        controller.selectInspectionFromSortModelIndex(inspectionListView.currentIndex)
        inspectionSelected()
        listDialog.close()
    }

    function _delete() {
        const controller = _controller()
        if (!_rowCurrent || !controller)
            return
        const row = _objectModelRow()
        if (row >= 0)
            controller.removeInspectionFromList(row)
    }

    function _add() {
        const controller = _controller()
        if (!controller)
            return
        controller.appendInspectionToList(dataTemplateFilename)
        _showInfo(valuesAddedText)
    }

    function _update() {
        const controller = _controller()
        // Without a selected inspection there is nothing to update.
        if (!_rowCurrent || !controller)
            return
        const row = _objectModelRow()
        if (row < 0)
            return
        controller.replaceInspectionInList(dataTemplateFilename, row)
        _showInfo(valuesUpdatedText)
    }

    TvDialogFixedSizePage {
        id: listDialog
        objectName: "inspectionListDialog"
        title: root.inspectionTitle
        closePolicy: Popup.CloseOnEscape
        standardButtons: Dialog.NoButton

        onAboutToShow: {
            if (inspectionListView.count > 1)
                inspectionListView.currentIndex = 0
        }
        onRejected: root.inspectionDeselected()

        contentItem: Item {
            TvObjectListView {
                id: inspectionListView
                objectName: "inspectionListView"
                currentIndex: 0
                item1DescrText: root.inspectionDescr1
                item2DescrText: root.inspectionDescr2
                item3DescrText: root.inspectionDescr3
                item3TextVisible: root.item3Visible
                // A remove request of a row does nothing: deleting goes through
                // the Delete button and its question.
            }
        }

        footer: TvDialogButtonBox {
            standardButtons: Dialog.NoButton

            TvElevatedButton {
                objectName: "selectButton"
                text: root.selectButtonText
                enabled: root._rowCurrent
                DialogButtonBox.buttonRole: DialogButtonBox.ActionRole
                onClicked: root._select()
            }
            TvElevatedButton {
                objectName: "deleteButton"
                text: root.deleteButtonText
                enabled: root._rowCurrent
                DialogButtonBox.buttonRole: DialogButtonBox.DestructiveRole
                onClicked: root.showWarningDialog(root.deleteButtonText, root.deleteQuestionText, "delete", 0, true)
            }
            TvElevatedButton {
                objectName: "cancelButton"
                text: root.cancelButtonText
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            }
        }
    }

    TvDialogFlickableText {
        id: deleteDialog
        objectName: "deleteQuestionDialog"
        implicitWidth: root._questionWidth
        width: implicitWidth
        standardButtons: Dialog.Yes | Dialog.No
        onAccepted: root._delete()
    }

    // A plain No must not overwrite the selected inspection: the question
    // names both outcomes and offers a way out.
    TvDialogFlickableText {
        id: saveDialog
        objectName: "saveQuestionDialog"
        implicitWidth: root._questionWidth
        width: implicitWidth
        standardButtons: Dialog.NoButton

        footer: TvDialogButtonBox {
            standardButtons: Dialog.NoButton

            TvElevatedButton {
                objectName: "addButton"
                text: qsTr("Add")
                DialogButtonBox.buttonRole: DialogButtonBox.ActionRole
                onClicked: {
                    saveDialog.close()
                    root._add()
                }
            }
            TvElevatedButton {
                objectName: "updateButton"
                text: qsTr("Update")
                enabled: root._rowCurrent
                DialogButtonBox.buttonRole: DialogButtonBox.ActionRole
                onClicked: {
                    saveDialog.close()
                    root._update()
                }
            }
            TvElevatedButton {
                objectName: "cancelSaveButton"
                text: qsTr("Cancel")
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            }
        }
    }
}
