import QtQuick
import QtTest
import TamvorinUi
import TamvorinTest 1.0

// The update-availability check of the test root view against a server on
// the loopback interface: newer, equal and older versions, files that are
// not understood, server errors, and the refusal of plain HTTP elsewhere.
Item {
    id: testRoot
    width: 200
    height: 200

    Component {
        id: rootViewComponent
        TestRootView { }
    }

    TestHttpServer { id: server }

    SignalSpy { id: dialogSpy; signalName: "dialogOpened" }
    SignalSpy { id: scheduledSpy; signalName: "taskScheduled" }
    SignalSpy { id: finishedSpy; signalName: "finished" }
    SignalSpy { id: errorSpy; signalName: "error" }

    TestCase {
        name: "UpdateCheck"
        when: windowShown

        property var view: null
        property var check: null

        function init() {
            view = createTemporaryObject(rootViewComponent, testRoot)
            tryVerify(() => view.currentApplet && view.currentApplet.visible, 3000)
            check = view.updateAvailableCheck
            check.url = server.baseUrl + "/files/link/version.txt"
            check.plainHttpOnLoopbackAllowed = true
            server.statusCode = 200
            dialogSpy.target = view
            dialogSpy.clear()
            scheduledSpy.target = view.delayedTaskManager
            scheduledSpy.clear()
            finishedSpy.target = check
            finishedSpy.clear()
            errorSpy.target = check
            errorSpy.clear()
        }

        function cleanup() {
            view = null
            check = null
        }

        function versionFile(version, installer) {
            return "Tamvorin link " + version + "\r\n" + installer + "\r\n"
        }

        function runCheck(body) {
            server.body = body
            const requests = server.requestCount
            check.start()
            compare(view.toast.text, "Checking for new software version...")
            tryVerify(() => finishedSpy.count + errorSpy.count > 0, 5000)
            // The network layer may retry once after a closed connection.
            verify(server.requestCount > requests)
            compare(server.lastPath, "/files/link/version.txt")
        }

        function test_defaultAddressIsHttpsOnTheServerOfTheEdition() {
            compare(String(check.url).length > 0, true)
            const fresh = createTemporaryObject(rootViewComponent, testRoot).updateAvailableCheck
            verify(String(fresh.url).startsWith("https://"))
            verify(String(fresh.destination).endsWith("/version.txt"))
            verify(!fresh.running)
        }

        function test_newerVersionOffersTheDownload_data() {
            return [
                { tag: "2.4.0.7", version: "2.4.0.7" },
                { tag: "2.4.1", version: "2.4.1" },
                { tag: "2.10.0.0 (numbers, not texts)", version: "2.10.0.0" }
            ]
        }

        function test_newerVersionOffersTheDownload(data) {
            runCheck(versionFile(data.version, "Tamvorin link Setup " + data.version + ".exe"))
            compare(finishedSpy.count, 1)
            tryCompare(dialogSpy, "count", 1, 3000)
            verify(scheduledSpy.signalArguments.some(a => a[0] === 1000))
            const dialog = dialogSpy.signalArguments[0][0]
            compare(dialog.title, "Update available")
            const text = dialog.text
            verify(text.startsWith("New version for Tamvorin link available: <b>" + data.version + "</b><br>"), text)
            verify(text.includes("Click on the following link to download the new version from the internet:"))
            verify(text.includes("<a href=\"" + server.baseUrl + "/files/link/Tamvorin%20link%20Setup%20"
                                 + data.version + ".exe\">Tamvorin link " + data.version + "</a>"), text)
            dialog.close()
        }

        function test_sameVersionIsUpToDate() {
            runCheck(versionFile("2.4.0.6", "Tamvorin link Setup 2.4.0.6.exe"))
            tryCompare(view.toast, "text", "Software is up to date.", 3000)
            compare(dialogSpy.count, 0)
        }

        function test_unusableAnswersShowNothing_data() {
            return [
                { tag: "older version (fewer parts)", body: versionFile("2.4.0", "Tamvorin link Setup 2.4.0.exe") },
                { tag: "older version", body: versionFile("2.3.9.9", "Tamvorin link Setup 2.3.9.9.exe") },
                { tag: "two words", body: "Tamvorin 2.4.0.7\r\nsetup.exe\r\n" },
                { tag: "markup in the version", body: versionFile("2.4.0.7<b>", "setup.exe") },
                { tag: "letters in the version", body: versionFile("2.4.0.7a", "setup.exe") },
                { tag: "installer in another folder", body: versionFile("2.4.0.7", "../other/setup.exe") },
                { tag: "installer with markup", body: versionFile("2.4.0.7", "<a href='x'>setup.exe") },
                { tag: "installer of another kind", body: versionFile("2.4.0.7", "setup.bat") },
                { tag: "one line", body: "Tamvorin link 2.4.0.7" },
                { tag: "empty", body: "" }
            ]
        }

        function test_unusableAnswersShowNothing(data) {
            // Whatever would be said comes after the (here shortened) delay.
            check.messageDelay = 100
            runCheck(data.body)
            compare(finishedSpy.count, 1)
            wait(400)
            compare(dialogSpy.count, 0)
            compare(view.toast.text, "Checking for new software version...")
        }

        function test_linesEndingInLineFeedAloneAreRead() {
            runCheck("Tamvorin link 2.4.0.7\nTamvorin link Setup 2.4.0.7.exe\n")
            tryCompare(dialogSpy, "count", 1, 3000)
            dialogSpy.signalArguments[0][0].close()
        }

        function test_serverErrorReportsTheFailure_data() {
            return [
                { tag: "not found", status: 404 },
                { tag: "connection closed", status: 0 }
            ]
        }

        function test_serverErrorReportsTheFailure(data) {
            server.statusCode = data.status
            runCheck("")
            compare(errorSpy.count, 1)
            verify(!check.running)
            tryCompare(view.toast, "text", "Checking for new version failed", 3000)
            compare(dialogSpy.count, 0)
        }

        function test_plainHttpIsRefusedOutsideTests() {
            check.plainHttpOnLoopbackAllowed = false
            const requests = server.requestCount
            check.start()
            compare(errorSpy.count, 1)
            compare(server.requestCount, requests)
            tryCompare(view.toast, "text", "Checking for new version failed", 3000)
        }

        function test_compareVersion_data() {
            return [
                { tag: "older", a: "2.4.0.6", b: "2.4.0.7", result: -1 },
                { tag: "equal", a: "2.4.0.6", b: "2.4.0.6", result: 0 },
                { tag: "newer", a: "2.4.0.6", b: "2.4.0", result: 1 },
                { tag: "fewer parts", a: "2.4", b: "2.4.0", result: -1 },
                { tag: "numbers", a: "2.9", b: "2.10", result: -1 },
                { tag: "not numbers", a: "2.x", b: "2.y", result: 0 },
                { tag: "not a text", a: 2.4, b: "2.4", result: false }
            ]
        }

        function test_compareVersion(data) {
            compare(check.compareVersion(data.a, data.b), data.result)
        }
    }
}
