import QtQuick
import TamvorinUi.Services

// Asks the download server whether a newer version of the program exists:
// downloads the version file into the application data directory, compares
// its version with the running one and tells the user, a second after the
// answer (the start notice comes at once). The edition's root file starts it
// (start()) a while after start-up, outside service mode.
//
// The file comes from the network: VersionFile accepts only a version of
// digits and dots and an installer file name of the expected form, and
// every text that goes into the message's markup is escaped.
FileDownload {
    id: check

    // The application window (showInfo, showMessage, callDelayedTask).
    property var application: null
    // Delay of the messages after the answer.
    property int messageDelay: 1000

    readonly property var _applicationController: typeof ApplicationController !== "undefined"
                                                  ? ApplicationController : null
    readonly property string _displayName: Qt.application.displayName

    // -1 when the first version is older than the second, 0 when equal, 1
    // when newer; false when either is not a text. Parts are compared as
    // numbers; a version with more parts is the newer one.
    function compareVersion(first, second) {
        if (typeof first !== "string" || typeof second !== "string")
            return false
        const a = first.split(".")
        const b = second.split(".")
        const common = Math.min(a.length, b.length)
        for (let i = 0; i < common; ++i) {
            const x = parseInt(a[i], 10)
            const y = parseInt(b[i], 10)
            if (x > y)
                return 1
            if (x < y)
                return -1
        }
        if (a.length === b.length)
            return 0
        return a.length < b.length ? -1 : 1
    }

    function _later(callback) {
        if (application)
            application.callDelayedTask(messageDelay, callback)
    }

    function _info(text) {
        if (application)
            application.showInfo(text)
    }

    overwrite: true
    followRedirects: true
    maximumSize: 16384
    url: VersionFile.versionFileUrl(_displayName)
    destination: _applicationController ? _applicationController.getApplicationDataPath() + "/version.txt" : ""

    onStarted: _info(qsTranslate("TamvorinUi::Application", "Checking for new software version") + "...")

    onError: (code, message) => {
        console.warn("Update check failed:", message)
        _later(function() { check._info(qsTranslate("TamvorinUi::Application", "Checking for new version failed")) })
    }

    onFinished: {
        const content = VersionFile.read(destination)
        if (!content.valid) {
            console.warn("Update check: the version file was not understood")
            return
        }
        const result = compareVersion(Qt.application.version, content.version)
        if (result === 0) {
            _later(function() { check._info(qsTranslate("TamvorinUi::Application", "Software is up to date") + ".") })
            return
        }
        if (result !== -1)
            return
        const name = VersionFile.escaped(_displayName)
        const caption = qsTranslate("TamvorinUi::Application", "New version for %1 available: %2")
                        .arg(name).arg("<b>" + VersionFile.escaped(content.version) + "</b>")
                        + "<br>"
                        + qsTranslate("TamvorinUi::Application",
                                      "Click on the following link to download the new version from the internet:")
        const address = VersionFile.installerUrl(url.toString(), content.installerFileName)
        const link = address.length > 0
                ? "<b><a href=\"" + VersionFile.escaped(address) + "\">" + name + " " + VersionFile.escaped(content.version) + "</a></b>"
                : ""
        _later(function() {
            if (check.application)
                check.application.showMessage(qsTranslate("TamvorinUi::Application", "Update available"),
                                              caption + "<br>" + link, true)
        })
    }
}
