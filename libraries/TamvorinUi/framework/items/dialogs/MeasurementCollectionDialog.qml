import QtQuick
import QtQuick.Controls.Material
import TamvorinUi

// The window onto the measurement collection: the stored measurements with
// their details, the location of a measurement to be stored, and sharing or
// starting measurements through the shown applet's share page. Its content,
// the collection, is loaded after the dialog has opened.
TvDialogFixedSizePage {
    id: dialog
    objectName: "measurementCollectionDialog"

    // The loaded collection (a MeasurementDataCollection).
    property var measurementDataCollection: null
    // The applet shown behind the dialog.
    property var currentApplet: null
    // Opened to store the current measurement.
    property bool storeMeasurementCollection: false
    // What the dialog loads as its content: the measurement collection
    // (MeasurementDataCollection, set by the root view).
    property Component collectionComponent: null
    // The program's stored measurements (context property
    // "measurementInterface"); set by hand where it is absent.
    property var measurementData: typeof measurementInterface !== "undefined" ? measurementInterface : null

    signal measurementCollectionDialogClosed()

    readonly property int _storedCount: measurementData && measurementData.measurementModel
                                        ? measurementData.measurementModel.count : 0
    readonly property bool _databaseUsed: typeof ApplicationController !== "undefined" && !!ApplicationController
                                          && ApplicationController.dbUsageMode >= 0
    readonly property var _collection: measurementDataCollection
    readonly property var _controller: _collection ? _collection.appletController : null
    readonly property var _sharePage: currentApplet && currentApplet.sharePage ? currentApplet.sharePage : null
    readonly property int _depth: _collection ? _collection.stackViewDepth : 0
    // The list page (not storing) or a page after the location (storing).
    readonly property bool _pageCondition: !!_collection && ((!storeMeasurementCollection && _depth >= 1)
                                                             || (storeMeasurementCollection && _depth >= 2))
    readonly property int _workflowState: _controller ? _controller.workflowState : TvEnums.workflowNone

    title: qsTranslate("TamvorinUi::Collection", "Measurement collections")
    padding: GlobalVars.appMediumSpacing
    standardButtons: Dialog.NoButton
    topMargin: 0
    bottomMargin: 0
    leftMargin: 0
    rightMargin: 0

    onRejected: storeMeasurementCollection = false
    onClosed: measurementCollectionDialogClosed()

    contentItem: Item {
        TvAsyncLoader {
            id: contentLoader
            objectName: "measurementCollectionLoader"
            anchors.fill: parent
            wanted: !!dialog.collectionComponent
                    && ((dialog._databaseUsed && dialog._storedCount > 0) || dialog.storeMeasurementCollection)
            sourceComponent: dialog.collectionComponent
            visible: status === Loader.Ready
            onLoaded: {
                if (!wanted)
                    return
                item.appletController = Qt.binding(() => dialog.currentApplet ? dialog.currentApplet.appletController
                                                                              : null)
                if (item.currentApplet !== undefined)
                    item.currentApplet = Qt.binding(() => dialog.currentApplet)
                if (item.storeMeasurementCollection !== undefined)
                    item.storeMeasurementCollection = Qt.binding(() => dialog.storeMeasurementCollection)
                dialog.measurementDataCollection = item
            }
            onActiveChanged: {
                if (!active)
                    dialog.measurementDataCollection = null
            }

            TvVisibleBehavior on visible { }
        }

        TvLabel {
            objectName: "measurementCollectionStateLabel"
            anchors.centerIn: parent
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font: TvStyle.textTheme.subtitle2
            visible: !contentLoader.visible
            text: dialog._storedCount > 0 ? qsTranslate("TamvorinUi::Collection", "Loading...")
                                          : qsTranslate("TamvorinUi::Collection", "No measurement data available")

            TvVisibleBehavior on visible { }
        }
    }

    footer: Item {
        implicitHeight: footerBar.implicitHeight + GlobalVars.space16

        Item {
            anchors.fill: parent
            anchors.leftMargin: GlobalVars.space16
            anchors.rightMargin: GlobalVars.space16

            TvSectionToolBar {
                id: footerBar
                objectName: "measurementCollectionButtons"
                useInFooter: true
                toolbarAlignment: Qt.AlignRight
                defaultWidth: GlobalVars.pushButtonWidthSmall

                TvElevatedButton {
                    objectName: "newMeasurementButton"
                    text: qsTranslate("TamvorinUi::SharePage", "New")
                    visible: dialog._pageCondition && !!dialog._sharePage
                             && dialog._sharePage.showNewMeasurementButton === true
                             && dialog._workflowState === TvEnums.workflowPostMeasurement
                    onClicked: {
                        if (dialog._collection && dialog._sharePage)
                            dialog._sharePage.newMeasurementRequest()
                    }
                }
                TvElevatedButton {
                    objectName: "shareAllButton"
                    text: qsTranslate("TamvorinUi::SharePage", "Share all")
                    highlighted: true
                    visible: dialog._pageCondition
                    enabled: !!dialog._collection && !!dialog._sharePage
                             && dialog._workflowState !== TvEnums.workflowMeasurement
                             && dialog._workflowState !== TvEnums.workflowPreMeasurement
                    onClicked: {
                        if (dialog._collection && dialog._sharePage)
                            dialog._sharePage.onShareMeasurement(true)
                    }
                }
                TvElevatedButton {
                    objectName: "saveMeasurementButton"
                    text: qsTranslate("TamvorinUi::SharePage", "Save")
                    visible: !!dialog._collection && dialog.storeMeasurementCollection && dialog._depth === 1
                    onClicked: {
                        if (dialog._collection)
                            dialog._collection.saveCurrentMeasurement()
                    }
                }
                TvElevatedButton {
                    objectName: "closeCollectionButton"
                    text: qsTranslate("TamvorinUi::SharePage", "Close")
                    onClicked: dialog.reject()
                }
            }
        }
    }
}
