import QtQuick
import QtQuick.Controls.Material
import TamvorinUi

// The project pages (customer, order, location, room, measuring point,
// measurement) in a dialog of nearly the window's size, with storing,
// signing and sharing of the current measurement. The window creates it
// through a loader when it is asked for and destroys it after it has closed;
// its content, the collection, is created with it.
TvDialogFixedSizeFull {
    id: dialog
    objectName: "projectManagementCollectionDialog"

    // The loaded collection (a ProjectManagementCollection).
    property var projectManagementCollection: null
    // The applet shown behind the dialog.
    property var currentApplet: null
    // Opened to store the current measurement in a project.
    property bool storeProjectMeasurement: false
    // After closing: whether the collection stored the measurement.
    property bool measurementStored: false
    // What the dialog loads as its content: the project-management
    // collection (ProjectManagementCollection, set by the root view).
    property Component collectionComponent: null

    signal projectManagementDialogClosed()

    // Pages of the collection's stack (its StackPage enumeration) that the
    // buttons depend on.
    readonly property int stackPageRoom: 4
    readonly property int stackPageMeasurement: 6
    readonly property int stackPageEntryFormOrder: 8
    readonly property int stackPageMeasurementDetailsForm: 12

    readonly property bool _projectMode: typeof ApplicationController !== "undefined" && !!ApplicationController
                                         && ApplicationController.dbUsageMode === 1
    readonly property var _collection: projectManagementCollection
    readonly property var _controller: _collection ? _collection.appletController : null
    readonly property var _sharePage: currentApplet && currentApplet.sharePage ? currentApplet.sharePage : null
    readonly property int _page: _collection ? _collection.currentStackSelectionPageIndex : -1
    readonly property int _workflowState: _controller ? _controller.workflowState : TvEnums.workflowNone

    // The collection works on the shown applet's controller and share page.
    function _handAppletToCollection() {
        const collection = projectManagementCollection
        if (!collection || !currentApplet)
            return
        collection.appletController = currentApplet.appletController
        collection.sharePage = currentApplet.sharePage
        if (collection.currentApplet !== undefined)
            collection.currentApplet = currentApplet
    }

    function _pageIn(pages) {
        return pages.indexOf(_page) >= 0
    }

    // Work deferred by the dialog and by the pages it hosts goes to the
    // window's delayed tasks with its interval. (Running every request at
    // the next turn instead would let a delayed reload overtake the database
    // work it waits for.)
    function callDelayedTask(interval, callback, args) {
        if (_application && typeof _application.callDelayedTask === "function")
            _application.callDelayedTask(interval, callback, args)
        else
            Qt.callLater(() => callback(args))
    }

    title: qsTranslate("TamvorinUi::Collection", "Project Management")
    standardButtons: Dialog.NoButton
    topMargin: 0
    bottomMargin: 0
    leftMargin: 0
    rightMargin: 0
    padding: 0
    topPadding: 0
    bottomPadding: 0
    leftPadding: 0
    rightPadding: 0

    onCurrentAppletChanged: _handAppletToCollection()
    onOpened: {
        if (!contentLoader.active)
            contentLoader.active = true
    }
    onClosed: {
        storeProjectMeasurement = false
        const collection = projectManagementCollection
        measurementStored = collection ? !!collection.measurementStored : false
        if (collection && collection.appletController)
            collection.appletController.isCustomerSignatureRequested = false
        projectManagementDialogClosed()
    }

    // The title, and the help on the project workflow at its right.
    header: Item {
        implicitHeight: GlobalVars.width48

        TvLabel {
            objectName: "dialogTitle"
            anchors.left: parent.left
            anchors.right: helpButton.left
            anchors.rightMargin: GlobalVars.space4
            height: parent.height
            visible: dialog.title.length > 0
            text: dialog.title
            font: TvStyle.textTheme.headline6
            elide: Label.ElideRight
            verticalAlignment: Text.AlignVCenter
            padding: 0
            leftPadding: GlobalVars.space24
            background: Rectangle {
                radius: TvStyle.card.radius
                color: dialog.palette.base
            }
        }

        ToolButton {
            id: helpButton
            objectName: "projectWorkflowHelpButton"
            ToolTip.visible: (hovered || visualFocus) && ToolTip.text.length > 0 && Window.window !== null
            ToolTip.delay: 600
            ToolTip.text: qsTranslate("TamvorinUi::ButtonTips", "Help")
            anchors.right: parent.right
            width: GlobalVars.width48
            height: GlobalVars.width48
            padding: 0
            icon.source: TvIcons.source("help-circle")
            onClicked: {
                const collection = dialog.projectManagementCollection
                const help = collection && collection.projectManagement
                             ? collection.projectManagement.projectWorkflowDialog : null
                if (!help)
                    return
                if (dialog._application && typeof dialog._application.openDialogFromComponent === "function")
                    dialog._application.openDialogFromComponent(help)
                else
                    help.createObject(dialog).open()
            }
        }
    }

    contentItem: Item {
        Loader {
            id: contentLoader
            objectName: "projectManagementCollectionLoader"
            anchors.fill: parent
            asynchronous: false
            active: !!dialog.collectionComponent && (dialog._projectMode || dialog.storeProjectMeasurement)
            sourceComponent: dialog.collectionComponent
            visible: status === Loader.Ready
            onLoaded: {
                dialog.projectManagementCollection = item
                dialog._handAppletToCollection()
                item.storeProjectManagement = dialog.storeProjectMeasurement
                console.log("Project loader ready: " + dialog.storeProjectMeasurement)
            }

            TvVisibleBehavior on visible { }
        }

        Connections {
            target: dialog.projectManagementCollection
            ignoreUnknownSignals: true
            // A measuring point was chosen for a new measurement.
            function onInspectionSelected() {
                const app = dialog._application
                const text = qsTranslate("TamvorinUi::ProjectManagement",
                                         "Measuring point for new measurement selected!")
                dialog.close()
                dialog.callDelayedTask(500, function() {
                    if (app && typeof app.showInfo === "function")
                        app.showInfo(text)
                })
            }
        }
    }

    footer: Pane {
        padding: 0

        background: Rectangle {
            implicitHeight: GlobalVars.toolBarHeight
            color: Qt.tint(TvStyle.primaryColor, GlobalVars.colorAltMediumLow)

            TvElevationEffect {
                z: -1
                anchors.fill: parent
                source: parent
                elevation: GlobalVars.elevation2
            }
        }

        contentItem: Item {
            implicitHeight: footerBar.implicitHeight

            TvSectionToolBar {
                id: footerBar
                objectName: "projectManagementButtons"
                spacing: GlobalVars.appMediumSpacing
                topPadding: GlobalVars.space6
                bottomPadding: GlobalVars.space6
                toolbarAlignment: Qt.AlignRight

                TvElevatedButton {
                    objectName: "nextMeasurementButton"
                    text: qsTranslate("TamvorinUi::SharePage", "Next")
                    visible: !!dialog._collection
                             && dialog._pageIn([dialog.stackPageEntryFormOrder, dialog.stackPageRoom,
                                                dialog.stackPageMeasurementDetailsForm, dialog.stackPageMeasurement])
                             && !!dialog._sharePage && dialog._sharePage.showNewMeasurementButton === true
                             && dialog._workflowState === TvEnums.workflowPostMeasurement
                    onClicked: {
                        if (dialog._collection && dialog._sharePage)
                            dialog._sharePage.newMeasurementRequest()
                    }
                }
                TvElevatedButton {
                    objectName: "signAndShareButton"
                    // A single "&" would mark a shortcut letter on a button.
                    text: qsTranslate("TamvorinUi::ProjectManagement", "Sign & Share").replace(/&/g, "&&")
                    highlighted: true
                    visible: !!dialog._collection
                             && (dialog.storeProjectMeasurement
                                 ? dialog._pageIn([dialog.stackPageEntryFormOrder,
                                                   dialog.stackPageMeasurementDetailsForm, dialog.stackPageRoom,
                                                   dialog.stackPageMeasurement])
                                 : dialog._pageIn([dialog.stackPageEntryFormOrder, dialog.stackPageRoom,
                                                   dialog.stackPageMeasurement]))
                    enabled: !!dialog._collection && dialog._workflowState !== TvEnums.workflowMeasurement
                             && dialog._workflowState !== TvEnums.workflowPreMeasurement
                    onClicked: {
                        if (dialog._collection)
                            dialog._collection.shareProjectManagement()
                    }
                }
                TvElevatedButton {
                    objectName: "saveProjectMeasurementButton"
                    text: qsTranslate("TamvorinUi::SharePage", "Save")
                    visible: !!dialog._collection && dialog.storeProjectMeasurement
                             && dialog._page === dialog.stackPageMeasurementDetailsForm
                    enabled: !!dialog._collection && !dialog._collection.measurementStored
                    onClicked: {
                        if (dialog._collection)
                            dialog._collection.saveCurrentProjectMeasurement()
                    }
                }
                TvElevatedButton {
                    objectName: "closeProjectManagementButton"
                    text: dialog.storeProjectMeasurement ? qsTranslate("TamvorinUi::SharePage", "Cancel")
                                                         : qsTranslate("TamvorinUi::SharePage", "Close")
                    onClicked: dialog.reject()
                }
            }
        }
    }
}
