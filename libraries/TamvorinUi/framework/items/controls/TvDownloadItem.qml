import QtQuick
import TamvorinUi.Services

// One download on the program's FileDownload that reports its start, error
// and end with a caller-chosen identifier, so that one handler can tell
// several items apart. A failed or stopped download leaves a file already at
// the destination as it was.
Item {
    id: item

    property alias url: download.url
    // Where to write: a file URL or a local path.
    property alias destination: download.destination
    // true starts the download, false stops it.
    property alias running: download.running
    property alias overwrite: download.overwrite
    property alias followRedirects: download.followRedirects
    // Plain HTTP is fetched from loopback hosts only, and only when allowed
    // (test servers); any other address needs HTTPS.
    property alias plainHttpOnLoopbackAllowed: download.plainHttpOnLoopbackAllowed
    readonly property alias errorString: download.errorString
    property string identifier: ""

    signal downloadStarted(string identifier)
    signal downloadError(string identifier, string errorString)
    signal downloadFinished(string identifier, string filePath)

    FileDownload {
        id: download
        overwrite: true
        followRedirects: true
        onStarted: item.downloadStarted(item.identifier)
        onError: (code, message) => item.downloadError(item.identifier, message)
        onFinished: item.downloadFinished(item.identifier, item.destination)
    }
}
