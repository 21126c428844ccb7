import QtQuick
import QtTest
import TamvorinUi.Media
import TamvorinTest 1.0

// The download item against a server on the loopback interface: the three
// signals carry the caller's identifier, and a failed or stopped download
// leaves a file already at the destination as it was.
Item {
    id: root
    width: 100
    height: 100

    TestHttpServer { id: server }

    Component {
        id: downloadComponent
        TvDownloadItem {
            plainHttpOnLoopbackAllowed: true
            property var heard: []
            onDownloadStarted: (identifier) => heard = heard.concat([["started", identifier]])
            onDownloadError: (identifier, errorString) => heard = heard.concat([["error", identifier, errorString]])
            onDownloadFinished: (identifier, filePath) => heard = heard.concat([["finished", identifier, filePath]])
        }
    }

    TestCase {
        name: "TvDownloadItem"
        when: windowShown

        function init() {
            server.statusCode = 200
            server.body = ""
        }

        function download(identifier, destination) {
            return createTemporaryObject(downloadComponent, root, {
                identifier: identifier,
                url: server.baseUrl + "/files/firmware.bin",
                destination: destination
            })
        }

        function test_successReportsStartAndEndWithTheIdentifier_data() {
            return [
                { tag: "identifier", identifier: "firmware" },
                { tag: "empty identifier", identifier: "" }
            ]
        }

        function test_successReportsStartAndEndWithTheIdentifier(data) {
            const destination = MediaTools.path("download-" + data.tag.replace(/ /g, "-") + ".bin")
            server.body = "new firmware"
            const item = download(data.identifier, destination)
            verify(item.overwrite)
            verify(item.followRedirects)
            item.running = true
            tryCompare(item, "running", false, 5000)
            compare(item.heard.length, 2)
            compare(item.heard[0], ["started", data.identifier])
            compare(item.heard[1], ["finished", data.identifier, destination])
            compare(MediaTools.readFile(destination), "new firmware")
            compare(server.lastPath, "/files/firmware.bin")
        }

        function test_existingFileIsReplacedByDefault() {
            const destination = MediaTools.writeFile("replaced.bin", "old firmware")
            server.body = "new firmware"
            const item = download("update", "file://" + destination)
            item.running = true
            tryCompare(item, "running", false, 5000)
            compare(item.heard[item.heard.length - 1][0], "finished")
            compare(MediaTools.readFile(destination), "new firmware")
        }

        function test_failureReportsTheErrorAndKeepsTheOldFile_data() {
            return [
                { tag: "not found", status: 404 },
                { tag: "server error", status: 500 },
                { tag: "connection dropped", status: 0 }
            ]
        }

        function test_failureReportsTheErrorAndKeepsTheOldFile(data) {
            const destination = MediaTools.writeFile("kept-" + data.status + ".bin", "old firmware")
            server.statusCode = data.status
            server.body = "Not the file"
            const item = download("firmware", destination)
            item.running = true
            tryCompare(item, "running", false, 5000)
            compare(item.heard.length, 2)
            compare(item.heard[0], ["started", "firmware"])
            compare(item.heard[1][0], "error")
            compare(item.heard[1][1], "firmware")
            verify(item.heard[1][2].length > 0)
            compare(item.heard[1][2], item.errorString)
            compare(MediaTools.readFile(destination), "old firmware")
        }

        function test_stoppedDownloadReportsAnErrorAndKeepsTheOldFile() {
            const destination = MediaTools.writeFile("stopped.bin", "old firmware")
            server.body = "new firmware"
            const item = download("firmware", destination)
            item.running = true
            item.running = false
            compare(item.heard.length, 2)
            compare(item.heard[0], ["started", "firmware"])
            compare(item.heard[1], ["error", "firmware", "Download cancelled"])
            // Nothing arrives later from the dropped request.
            wait(200)
            compare(item.heard.length, 2)
            compare(MediaTools.readFile(destination), "old firmware")
        }

        function test_plainHttpElsewhereIsRefused() {
            const destination = MediaTools.path("refused.bin")
            const item = createTemporaryObject(downloadComponent, root, {
                identifier: "remote",
                url: "http://example.invalid/firmware.bin",
                destination: destination
            })
            item.running = true
            compare(item.heard.length, 2)
            compare(item.heard[1][0], "error")
            verify(item.heard[1][2].indexOf("insecure") >= 0, item.heard[1][2])
            verify(!MediaTools.fileExists(destination))
        }
    }
}
