import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import TamvorinTypes 1.0
import TamvorinUi
import TamvorinUi.Components.CustomForms
import TamvorinUi.Components.DataView
import TamvorinUi.Components.RawDataView
import TamvorinUi.Pages.Share

// The applet of QrCodeApplet.qml, made from this file the first time it is
// opened, in that file's context: `loader` is its TvAppletLoader (title,
// icons, controller and the file's own settings).
TvApplet {
    id: applet
    objectName: "qrCodeApplet"

    readonly property var controller: appletController
    property string tagRestriction: loader.tagRestriction
    // A data code is being taken over: further codes are ignored.
    property bool tagFound: false
    readonly property alias scannerLoader: scannerLoader
    readonly property var scannerItem: scannerLoader.status === Loader.Ready ? scannerLoader.item : null
    readonly property alias lspForm: lspForm
    readonly property alias dataViewSection: dataViewSection
    readonly property alias sharePageItem: sharePageItem
    readonly property alias serviceDialog: serviceDialog
    readonly property alias servicePage: servicePage

    title: loader.title
    appletIconSource: loader.appletIconSource
    appletController: loader.appletController
    // Leaving asks once a code was taken over (its data and the form would go).
    confirmAppletChange: !!controller && controller.qrCodeData.length > 0
    sharePage: sharePageItem

    function qrCodeFound(qrCode, codec) {
        if (tagFound || !controller)
            return
        tagFound = true
        controller.setQrCodeData(qrCode, codec)
    }

    function serviceQrCodeFound(qrCode, codec) {
        if (!controller)
            return
        const lines = String(qrCode).split("\n")
        controller.setQrCodeData("", codec)
        servicePage.serviceDataText = lines.slice(2).join("\n")
        serviceDialog.open()
    }

    // The scanner (and its camera) runs while the scanner page of the
    // shown applet is current and no applet change is under way.
    function _scannerWanted() {
        return visible && !isAppletChanging && currentAppletPageIndex === 0
    }
    // Delayed steps on the scanner: each first checks that it still
    // exists, and follows the state at its time (steps of quick page
    // changes overtake each other).
    function _scannerLater(interval) {
        applet._later(interval, function() {
            if (scannerLoader)
                scannerLoader.active = applet._scannerWanted()
        })
    }

    function _applyReportMode() {
        const custom = !!controller && controller.isCustomInputVisible
        sharePageItem.useStandardReportTitle = !custom
        sharePageItem.showUserDefinedPdfNameDialog = !custom
        sharePageItem.reportTitle = custom ? controller.customReportTitle : ""
    }

    onCurrentAppletPageIndexChanged: {
        sharePageItem.deleteFocusOnItems()
        if (currentAppletPageIndex === 0) {
            _scannerLater(250)
            if (controller)
                controller.isCustomInputVisible = false
        } else {
            _scannerLater(300)
        }
    }
    onIsAppletChangingChanged: _scannerLater(250)
    onVisibleChanged: {
        if (controller)
            controller.showEditableDataView = visible
        _scannerLater(250)
    }
    Component.onCompleted: _applyReportMode()

    Connections {
        target: applet.controller
        ignoreUnknownSignals: true
        function onQrCodeDataChanged(qrCodeData) {
            if (qrCodeData.length === 0)
                return
            applet.tagFound = false
            applet.setCurrentAppletPageIndex(1)
        }
        function onIsCustomInputVisibleChanged() { applet._applyReportMode() }
        function onCustomReportTitleChanged() { applet._applyReportMode() }
    }

    Connections {
        target: applet.scannerItem
        ignoreUnknownSignals: true
        function onQrCodeFound(qrCode, codec) { applet.qrCodeFound(qrCode, codec) }
        function onServiceQrCodeFound(qrCode, codec) { applet.serviceQrCodeFound(qrCode, codec) }
    }

    pages: [
        TvAppletPage {
            id: scannerPage
            objectName: "qrCodeScannerPage"
            title: qsTranslate("Applet::QRCode", "Scanner")
            iconSource: TvIcons.source("qrcode-scan")
            contentPadding: 0

            Item {
                width: parent ? parent.width : 0
                height: Math.max(240, scannerPage.height - scannerPage._headerHeight - scannerPage._footerHeight)

                Loader {
                    id: scannerLoader
                    objectName: "qrCodeScannerLoader"
                    anchors.fill: parent
                    active: false
                    asynchronous: true
                    source: typeof qrCodeItemFile !== "undefined" ? qrCodeItemFile : ""
                    onLoaded: item.tagRestriction = Qt.binding(function() { return applet.tagRestriction })
                }
                TvLabel {
                    objectName: "qrCodeScannerHint"
                    anchors.centerIn: parent
                    width: parent.width - 2 * GlobalVars.space24
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    visible: scannerLoader.status !== Loader.Ready
                    opacity: 0.7
                    // The scanner item's module (with its plugin beside the
                    // program) may be missing from an installation.
                    text: scannerLoader.status === Loader.Error
                          ? qsTranslate("Applet::QRCode", "The camera scanner could not be loaded. Please install the program again.")
                          : qsTranslate("Applet::QRCode", "Hold the QR code of the measuring instrument in front of the camera.")
                }
            }
        },
        TvAppletPage {
            id: dataPage
            objectName: "qrCodeDataPage"
            title: qsTranslate("Applet::QRCode", "Data")
            iconSource: TvIcons.source("table")

            Column {
                width: parent ? parent.width : 0
                spacing: GlobalVars.appLargeSpacing

                LspForm {
                    id: lspForm
                    objectName: "qrCodeLspForm"
                    width: parent.width
                    appletController: applet.controller
                    collapsible: true
                    visible: !!applet.controller && applet.controller.isCustomInputVisible
                }
                DataViewSection {
                    id: dataViewSection
                    objectName: "qrCodeDataViewSection"
                    width: parent.width
                    isStatusViewVisible: false
                    holdButtonComponent: null
                    resetMinMaxButtonComponent: null
                    resetAverageButtonComponent: null
                }
                RawDataView {
                    objectName: "qrCodeRawDataView"
                    width: parent.width
                    visible: typeof ApplicationController !== "undefined" && ApplicationController.adminMode
                }
            }
        },
        SharePage {
            id: sharePageItem
            objectName: "qrCodeSharePage"
            reportTitle: ""
        }
    ]

    TvDialogFixedSizePage {
        id: serviceDialog
        objectName: "qrCodeServiceDialog"
        title: servicePage.title
        standardButtons: Dialog.NoButton

        onAboutToShow: sharePageItem.measurementInput.clearMeasurementPageValues(true)
        // After the button's own handler (the button box may close the
        // dialog first): the shared texts are taken before they are cleared.
        onClosed: Qt.callLater(function() {
            if (!servicePage)
                return
            applet.tagFound = false
            servicePage.clearServiceData()
            if (typeof serviceInterface !== "undefined")
                serviceInterface.setServiceDataValues(servicePage.serviceDataValues)
        })

        function share() {
            const company = servicePage.serviceCompanyInput
            company.setServiceCompany()
            company.serviceChanged = false
            const values = servicePage.serviceDataValues.slice()
            if (values[1] === " ")
                values[1] = "----"
            if (typeof serviceInterface !== "undefined")
                serviceInterface.setServiceDataValues(values)
            if (applet.controller)
                applet.controller.shareMeasurement("PDF", qsTranslate("TamvorinUi::ServiceSharePage", "Service request"),
                                                   "service", false)
            serviceDialog.close()
        }

        Item {
            anchors.fill: parent

            Column {
                id: hints
                objectName: "qrCodeServiceHints"
                width: parent.width
                spacing: GlobalVars.space8
                Repeater {
                    model: [qsTranslate("Applet::QRCode", "Fill in your reason for the service request"),
                            qsTranslate("Applet::QRCode", "Share the information as pdf file"),
                            qsTranslate("Applet::QRCode", "Send the pdf file to your local service partner")]
                    TvLabel {
                        required property string modelData
                        width: hints.width
                        wrapMode: Text.Wrap
                        text: "• " + modelData
                    }
                }
            }
            ServiceSharePage {
                id: servicePage
                objectName: "qrCodeServiceSharePage"
                anchors.top: hints.bottom
                anchors.topMargin: GlobalVars.space8
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
            }
        }

        footer: DialogButtonBox {
            TvElevatedButton {
                objectName: "qrCodeServiceCloseButton"
                text: qsTranslate("Applet::QRCode", "Close")
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
                onClicked: serviceDialog.close()
            }
            TvElevatedButton {
                objectName: "qrCodeServiceShareButton"
                text: qsTranslate("Applet::QRCode", "Share")
                highlighted: true
                DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
                onClicked: serviceDialog.share()
            }
        }
    }
}
