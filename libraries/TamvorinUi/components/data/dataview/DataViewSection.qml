import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import TamvorinUi
import TamvorinUi.Components.AppletStatusView
import TamvorinUi.Components.EditableDataView

// The "Measurement Data" section of a measurement applet: hold, reset and
// edit buttons in its header, and the applet status view while there is
// nothing to show, else the data view (the editable one while the controller
// asks for it).
TvSectionClean {
    id: section

    property bool large: true
    // When false, the data view is shown even without data and the status
    // view never.
    property bool isStatusViewVisible: true
    // When true, the visibility of the data view no longer drives the header.
    property bool forceHeaderVisible: false
    readonly property alias holdButton: holdLoader.item
    readonly property alias resetMinMaxButton: resetMinMaxLoader.item
    readonly property alias resetAverageButton: resetAverageLoader.item
    readonly property alias editModeToggle: editModeLoader.item
    readonly property alias dataView: viewLoader.item
    readonly property alias statusView: statusView

    property var holdButtonComponent: defaultHoldButton
    property var resetMinMaxButtonComponent: defaultResetMinMaxButton
    property var resetAverageButtonComponent: defaultResetAverageButton
    property var editModeToggleComponent: defaultEditModeToggle

    readonly property var _controller: typeof appletController !== "undefined" ? appletController : null
    readonly property int _workflowState: _controller ? Number(_controller.workflowState) : TvEnums.workflowNone
    readonly property bool _measuring: _workflowState >= TvEnums.workflowPreMeasurement
                                       && _workflowState <= TvEnums.workflowPostMeasurement
    readonly property bool _linkEdition: Qt.application.displayName.includes("Tamvorin link")

    // Header and footer appear with the measured values.
    function handleDataViewVisibilityChanged(visible) {
        if (!forceHeaderVisible && header && holdLoader.item && resetMinMaxLoader.item
                && resetAverageLoader.item && editModeLoader.item) {
            const oneHidden = !holdLoader.visible || !resetMinMaxLoader.visible
                              || !resetAverageLoader.visible || !editModeLoader.visible
            header.visible = oneHidden ? visible : false
        }
        if (footer)
            footer.visible = visible
    }

    function _anyButtonVisible() {
        return holdLoader.visible || resetMinMaxLoader.visible || resetAverageLoader.visible
               || editModeLoader.visible
    }

    title: qsTranslate("TamvorinUi::DataViewSection", "Measurement Data")
    collapsible: true

    // The header's buttons may load after the view: settle the header once
    // everything exists.
    Component.onCompleted: handleDataViewVisibilityChanged(!!viewLoader.item && viewLoader.item.visible)

    Connections {
        target: section._controller
        ignoreUnknownSignals: true
        function onWorkflowStateChanged() {
            const state = Number(section._controller.workflowState)
            if (state === TvEnums.workflowNone)
                section.header.visible = false
            else if (state === TvEnums.workflowSettings)
                section.header.visible = section._anyButtonVisible()
        }
    }

    Component {
        id: defaultHoldButton
        TvElevatedButton {
            objectName: "holdButton"
            text: qsTranslate("Applet::DataViewSection", "Hold")
            icon.source: TvIcons.source("pause")
            checkable: true
            checked: !!section._controller && section._controller.isHold
            onClicked: section._controller.isHold = checked
        }
    }
    Component {
        id: defaultResetMinMaxButton
        TvElevatedButton {
            objectName: "resetMinMaxButton"
            text: qsTranslate("Applet::DataViewSection", "Min / Max")
            icon.source: TvIcons.source("undo-variant")
            onClicked: section._controller.resetMinMax()
        }
    }
    Component {
        id: defaultResetAverageButton
        TvElevatedButton {
            objectName: "resetAverageButton"
            text: qsTranslate("Applet::DataViewSection", "Average")
            icon.source: TvIcons.source("undo-variant")
            onClicked: section._controller.resetAvg()
        }
    }
    Component {
        id: defaultEditModeToggle
        TvElevatedButton {
            objectName: "editModeToggle"
            text: checked ? qsTranslate("Applet::DataViewSection", "View")
                          : qsTranslate("Applet::DataViewSection", "Edit")
            icon.source: checked ? TvIcons.source("eye") : TvIcons.pencil
            checkable: true
            checked: !!section._controller && section._controller.useEditableDataMode
            onClicked: section._controller.useEditableDataMode = checked
        }
    }

    header: TvSectionToolBar {
        objectName: "dataViewSectionHeader"

        Loader {
            id: holdLoader
            objectName: "holdButtonLoader"
            sourceComponent: section.holdButtonComponent
            // In this edition an applet may hide the button itself. While the
            // header is hidden the button counts as shown: its own visibility
            // then says nothing of the applet's wish.
            visible: section._linkEdition ? (!item || !section.header.visible || item.visible) : true
        }
        Loader {
            id: resetMinMaxLoader
            objectName: "resetMinMaxButtonLoader"
            sourceComponent: section.resetMinMaxButtonComponent
            visible: section._measuring
        }
        Loader {
            id: resetAverageLoader
            objectName: "resetAverageButtonLoader"
            sourceComponent: section.resetAverageButtonComponent
            visible: section._linkEdition && section._measuring
        }
        Loader {
            id: editModeLoader
            objectName: "editModeToggleLoader"
            sourceComponent: section.editModeToggleComponent
            visible: false
            enabled: (!!viewLoader.item && !!viewLoader.item.dataViewInterface
                      && !viewLoader.item.dataViewInterface.hasUnsavedChanges
                      && section._workflowState === TvEnums.workflowSettings)
                     || section._workflowState === TvEnums.workflowPostMeasurement
        }
    }

    Column {
        id: body
        width: parent ? parent.width : 0
        spacing: GlobalVars.appLargeSpacing

        AppletStatusView {
            id: statusView
            objectName: "appletStatusView"
            width: body.width
            visible: !viewLoader.dataViewVisible
        }

        Loader {
            id: viewLoader
            objectName: "dataViewLoader"
            width: body.width
            readonly property bool dataViewVisible: (!!section._controller && section._controller.hasMeasurementData
                                                     && section._controller.isConnected)
                                                    || !section.isStatusViewVisible
            readonly property bool editable: !!section._controller && !!section._controller.showEditableDataView
            // A hidden view takes no room below the status view.
            visible: dataViewVisible
            sourceComponent: editable ? editableViewComponent : plainViewComponent

            onLoaded: {
                item.visible = Qt.binding(() => viewLoader.dataViewVisible)
                item.large = Qt.binding(() => section.large)
                item.width = Qt.binding(() => viewLoader.width)
                if (editable)
                    item.showDataFieldEditButtons = true
                section.handleDataViewVisibilityChanged(item.visible)
            }
        }

        Connections {
            target: viewLoader.item
            function onVisibleChanged() {
                section.handleDataViewVisibilityChanged(viewLoader.item.visible)
            }
        }
    }

    Component {
        id: plainViewComponent
        DataView {
            objectName: "plainDataView"
            dataViewInterface: section._controller ? section._controller.dataViewInterface : null
        }
    }
    Component {
        id: editableViewComponent
        EditableDataView {
            objectName: "editableDataView"
            dataViewInterface: section._controller ? section._controller.editableDataViewInterface : null
        }
    }
}
