import QtQuick
import QtQuick.Controls.Material
import TamvorinUi
import TamvorinUi.Services

// Two-stage download with progress, embedded by the firmware-update applets:
// first a small check file (downloadCheck...), then the content
// (downloadContent...). The applet sets addresses and destinations and
// starts a stage by setting its running flag; the dialog shows what runs and
// how far it is, and cannot be closed while a download runs. Only HTTPS is
// fetched (FileDownload); error texts from the network are shown as plain
// text.
TvDialogFixedSize {
    id: dialog
    objectName: "downloadDialog"

    property alias downloadCheckRunning: checkTransfer.running
    property alias downloadCheckUrl: checkTransfer.url
    property alias downloadCheckDestination: checkTransfer.destination
    property alias downloadContentRunning: contentTransfer.running
    property alias downloadContentUrl: contentTransfer.url
    property alias downloadContentDestination: contentTransfer.destination
    // The two download objects (tests allow plain HTTP on loopback through them).
    readonly property alias checkDownload: checkTransfer
    readonly property alias contentDownload: contentTransfer
    readonly property alias statusText: statusLabel.text

    signal downloadCheckFinished()
    signal downloadCheckError(var error)
    signal downloadContentFinished()
    signal downloadContentError(var error)

    readonly property real _baseHeight: GlobalVars.minApplicationHeight - GlobalVars.space96

    // OK: refused with a warning while a download runs; otherwise the dialog
    // stops both downloads and closes.
    function requestClose() {
        if (checkTransfer.running || contentTransfer.running) {
            const title = qsTranslate("TamvorinUi::DownloadDialog", "Warning")
            const text = qsTranslate("TamvorinUi::DownloadDialog", "Download is in progress. Do not close dialog.")
            if (_application && typeof _application.showMessage === "function")
                _application.showMessage(title, text)
            else
                console.warn(title + ": " + text)
            return
        }
        statusLabel.text = ""
        checkTransfer.stop()
        contentTransfer.stop()
        close()
    }

    function _fileName(destination) {
        const path = String(destination)
        return path.substring(path.lastIndexOf("/") + 1)
    }

    title: qsTranslate("TamvorinUi::SignatureDialog", "Download")
    standardButtons: Dialog.NoButton
    implicitWidth: Math.min(_baseHeight * 1.5, _parentWidth - GlobalVars.space48)
    implicitHeight: _baseHeight * 0.75
    // The size above holds on every window; the window's insets stay free.
    topMargin: safeTop
    bottomMargin: safeBottom
    leftMargin: safeLeft
    rightMargin: safeRight

    FileDownload {
        id: checkTransfer
        overwrite: true
        followRedirects: true
        onStarted: {
            statusLabel.text = qsTranslate("TamvorinUi::DownloadDialog", "Checking download")
            progressBar.indeterminate = true
        }
        onError: (code, message) => {
            statusLabel.text = message
            checkTransfer.stop()
            progressBar.value = 0
            progressBar.indeterminate = false
            dialog.downloadCheckError(message)
        }
        onFinished: {
            progressBar.indeterminate = false
            dialog.downloadCheckFinished()
        }
    }

    FileDownload {
        id: contentTransfer
        overwrite: true
        followRedirects: true
        onStarted: {
            statusLabel.text = qsTranslate("TamvorinUi::DownloadDialog", "Downloading ")
                               + dialog._fileName(contentTransfer.destination)
            progressBar.indeterminate = false
            progressBar.value = 0
        }
        onProgressChanged: progressBar.value = contentTransfer.progress
        onError: (code, message) => {
            statusLabel.text = message
            contentTransfer.stop()
            progressBar.value = 0
            dialog.downloadContentError(message)
        }
        onFinished: {
            statusLabel.text = qsTranslate("TamvorinUi::DownloadDialog", "Download finished")
            dialog.downloadContentFinished()
        }
    }

    contentItem: Column {
        spacing: GlobalVars.appLargeSpacing

        TvSubSectionClean {
            objectName: "currentDownloadSection"
            width: parent.width
            collapsible: false
            title: qsTranslate("TamvorinUi::DownloadDialog", "Current download")

            TvLabel {
                id: statusLabel
                objectName: "downloadStatusLabel"
                width: parent ? parent.width : 0
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                // Error texts come from the network: never markup.
                textFormat: Text.PlainText
            }
        }

        TvSubSectionClean {
            objectName: "downloadProgressSection"
            width: parent.width
            collapsible: false
            title: qsTranslate("TamvorinUi::DownloadDialog", "Download progress")

            TvProgressBar {
                id: progressBar
                objectName: "downloadProgressBar"
                width: parent ? parent.width : 0
                from: 0
                to: 1
                value: 0
                enabled: contentTransfer.running
            }
        }
    }

    footer: Item {
        implicitHeight: closeButton.implicitHeight + GlobalVars.space16 + GlobalVars.appLargeSpacing

        TvElevatedButton {
            id: closeButton
            objectName: "downloadOkButton"
            anchors.right: parent.right
            anchors.rightMargin: GlobalVars.space24
            anchors.top: parent.top
            anchors.topMargin: GlobalVars.appLargeSpacing
            width: GlobalVars.pushButtonWidth
            text: qsTranslate("TamvorinUi::DownloadDialog", "OK")
            onClicked: dialog.requestClose()
        }
    }
}
