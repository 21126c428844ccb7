import QtQuick
import QtQuick.Controls
import QtTest
import TamvorinUi
import TamvorinTest 1.0

// The download dialog, as a firmware applet embeds it, against a server on
// the loopback interface: the check, then the content with its progress and
// "Download finished"; OK refused with a warning while a download runs; an
// error stops the download, shows its text as plain text, and OK closes.
Item {
    id: testRoot
    width: 200
    height: 200

    Component {
        id: rootViewComponent
        TestRootView { }
    }
    Component {
        id: downloadComponent
        DownloadDialog { }
    }

    TestHttpServer { id: server }

    SignalSpy { id: dialogSpy; signalName: "dialogOpened" }
    SignalSpy { id: checkFinishedSpy; signalName: "downloadCheckFinished" }
    SignalSpy { id: checkErrorSpy; signalName: "downloadCheckError" }
    SignalSpy { id: contentFinishedSpy; signalName: "downloadContentFinished" }
    SignalSpy { id: contentErrorSpy; signalName: "downloadContentError" }

    TestCase {
        name: "DownloadDialog"
        when: windowShown

        property var view: null
        property var dialog: null
        property string folder: ""

        function init() {
            view = createTemporaryObject(rootViewComponent, testRoot)
            tryVerify(() => view.currentApplet && view.currentApplet.visible, 3000)
            waitForRendering(view.contentItem)
            dialog = createTemporaryObject(downloadComponent, view.contentItem)
            // The test server speaks plain HTTP on the loopback interface.
            dialog.checkDownload.plainHttpOnLoopbackAllowed = true
            dialog.contentDownload.plainHttpOnLoopbackAllowed = true
            folder = ApplicationController.getApplicationDataPath() + "/downloads"
            server.statusCode = 200
            server.holdBack = false
            dialogSpy.target = view
            dialogSpy.clear()
            for (const spy of [checkFinishedSpy, checkErrorSpy, contentFinishedSpy, contentErrorSpy]) {
                spy.target = dialog
                spy.clear()
            }
            dialog.open()
            tryCompare(dialog, "opened", true)
        }

        function cleanup() {
            server.release()
            server.holdBack = false
            dialog = null
            view = null
        }

        // Closed; the window destroys the dialogs it opened once they have
        // closed, which leaves the property undefined.
        function waitClosed(dialog) {
            tryVerify(() => dialog.visible !== true, 3000)
        }

        function bar() {
            return findChild(dialog.contentItem, "downloadProgressBar")
        }

        function okButton() {
            return findChild(dialog.footer, "downloadOkButton")
        }

        function test_titleSizeAndLayout() {
            compare(dialog.title, "Download")
            compare(dialog.implicitWidth, Math.min((GlobalVars.minApplicationHeight - 96) * 1.5, view.width - 48))
            compare(dialog.implicitHeight, (GlobalVars.minApplicationHeight - 96) * 0.75)
            compare(dialog.x, Math.round((view.width - dialog.width) / 2))
            compare(findChild(dialog.contentItem, "currentDownloadSection").title, "Current download")
            compare(findChild(dialog.contentItem, "downloadProgressSection").title, "Download progress")
            compare(okButton().text, "OK")
            compare(okButton().width, GlobalVars.pushButtonWidth)
            verify(!bar().enabled)
            mouseClick(okButton())
            waitClosed(dialog)
        }

        function test_checkThenContentWithProgress() {
            server.body = "firmware 1.2.3\r\nfirmware.bin\r\n"
            dialog.downloadCheckUrl = server.baseUrl + "/firmware/version.txt"
            dialog.downloadCheckDestination = folder + "/version.txt"
            dialog.downloadCheckRunning = true
            compare(dialog.statusText, "Checking download")
            verify(bar().indeterminate)
            tryCompare(checkFinishedSpy, "count", 1, 5000)
            verify(!bar().indeterminate)
            verify(!dialog.downloadCheckRunning)
            compare(server.lastPath, "/firmware/version.txt")

            // The content comes in two halves; the second waits for release().
            server.body = "x".repeat(6000)
            server.holdBack = true
            dialog.downloadContentUrl = server.baseUrl + "/firmware/firmware.bin"
            dialog.downloadContentDestination = folder + "/firmware.bin"
            dialog.downloadContentRunning = true
            compare(dialog.statusText, "Downloading firmware.bin")
            tryCompare(bar(), "value", 0.5, 5000)
            verify(bar().enabled)
            verify(!bar().indeterminate)

            // OK is refused while the download runs.
            mouseClick(okButton())
            compare(dialogSpy.count, 1)
            const warning = dialogSpy.signalArguments[0][0]
            compare(warning.title, "Warning")
            compare(findChild(warning.contentItem, "messageLabel").text, "Download is in progress. Do not close dialog.")
            warning.close()
            waitClosed(warning)
            verify(dialog.opened)
            verify(dialog.downloadContentRunning)

            server.release()
            tryCompare(contentFinishedSpy, "count", 1, 5000)
            compare(dialog.statusText, "Download finished")
            compare(bar().value, 1)
            verify(!bar().enabled)
            compare(contentErrorSpy.count, 0)
            mouseClick(okButton())
            waitClosed(dialog)
            compare(dialog.statusText, "")
        }

        function test_errorStopsTheDownloadAndOkCloses_data() {
            return [
                { tag: "check refused by the server", stage: "check", status: 404 },
                { tag: "check connection dropped", stage: "check", status: 0 },
                { tag: "content refused by the server", stage: "content", status: 500 },
                { tag: "content over plain HTTP elsewhere", stage: "content", status: 200,
                  url: "http://download.example.invalid/firmware.bin" }
            ]
        }

        function test_errorStopsTheDownloadAndOkCloses(data) {
            server.statusCode = data.status
            server.body = "<b>not the file</b>"
            const check = data.stage === "check"
            const url = data.url !== undefined ? data.url : server.baseUrl + "/firmware.bin"
            if (check) {
                dialog.downloadCheckUrl = url
                dialog.downloadCheckDestination = folder + "/version.txt"
                dialog.downloadCheckRunning = true
                tryCompare(checkErrorSpy, "count", 1, 5000)
                verify(!bar().indeterminate)
            } else {
                dialog.downloadContentUrl = url
                dialog.downloadContentDestination = folder + "/firmware.bin"
                dialog.downloadContentRunning = true
                tryCompare(contentErrorSpy, "count", 1, 5000)
            }
            const error = (check ? checkErrorSpy : contentErrorSpy).signalArguments[0][0]
            verify(error.length > 0)
            compare(dialog.statusText, error)
            // A text from the network is never taken for markup.
            compare(findChild(dialog.contentItem, "downloadStatusLabel").textFormat, Text.PlainText)
            compare(bar().value, 0)
            verify(!dialog.downloadCheckRunning && !dialog.downloadContentRunning)
            compare(checkFinishedSpy.count + contentFinishedSpy.count, 0)
            mouseClick(okButton())
            waitClosed(dialog)
            compare(dialogSpy.count, 0)
        }
    }
}
