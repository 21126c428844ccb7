import QtQuick
import QtTest
import TamvorinTypes 1.0
import TamvorinUi
import applets.settings

// The sensor-module firmware applet in its loader, without the application
// (no module): the version check of the start button, the page's answer to
// the updater's status words and the choice of a file.
Item {
    id: root
    width: 1200
    height: 900

    FwUpdateQorbsModuleApplet {
        id: loader
        anchors.fill: parent
    }

    FwUpdateM6150Applet {
        id: m6150Loader
        visible: false
    }

    // Stands in for the application window.
    QtObject {
        id: fakeApplication
        property var messages: []
        property var infos: []
        function showMessage(title, text) { messages.push(title + " / " + text) }
        function showInfo(text) { infos.push(text) }
        function callDelayedTask(interval, callback) { callback() }
    }

    TestCase {
        name: "FwUpdateQorbsModuleApplet"
        when: windowShown

        property var applet: null

        function initTestCase() {
            loader.active = true
            tryVerify(() => loader.item !== null)
            loader.item.visible = true
            applet = loader.item
            applet.application = fakeApplication
        }

        function init() {
            fakeApplication.messages = []
            fakeApplication.infos = []
            applet.currentFirmwareVersion = ""
            applet.targetFirmwarePath = ""
            applet.lastProgressText = ""
            applet.progressVisible = false
            applet.transferRunning = false
        }

        function test_loaderNamesTheApplet() {
            compare(loader.title, "Firmware Update")
            compare(loader.appletIconSource, "qrc:/libraries/TamvorinUi/images/Firmware_QORBs_module_Icon.png")
            compare(loader.appletIconSourceHighlighted,
                    "qrc:/libraries/TamvorinUi/images/Firmware_QORBs_module_Icon_highlight.png")
            compare(applet.pages.length, 1)
            verify(String(loader.appletController.firmwareDirPath).endsWith("/FwUpdateQorbsModuleFirmware/firmware"))
            // Without a module nothing can be started.
            verify(!applet.startButton.enabled)
            verify(!applet.progressBar.visible)
            verify(findChild(applet, "loadFromFileButton").visible === GlobalVars.isDesktopMode)
        }

        function test_m6150EntryIsAnEmptyPage() {
            compare(m6150Loader.title, "Firmware Update SkarVeth")
            compare(m6150Loader.appletIconSource, "qrc:/libraries/TamvorinUi/images/Skarveth_Icon.png")
            verify(m6150Loader.appletController !== null)
        }

        function test_startChecksFileAndVersion_data() {
            const folder = "file:///opt/tl/FwUpdateQorbsModuleFirmware/firmware/"
            return [
                { tag: "same version", revision: "1.10.000_XX.0.9.4", target: folder + "qorbs_1_10_000.ota_bin_signed",
                  message: "Information / Selected firmware version already installed." },
                { tag: "no file, no revision", revision: "", target: "",
                  message: "Information / Please choose a firmware file first." },
                { tag: "no file", revision: "1.10.000_XX.0.9.4", target: "",
                  message: "Information / Please choose a firmware file first." },
                { tag: "other version", revision: "1.10.000_XX.0.9.4", target: folder + "qorbs_1_09_000.ota_bin_signed",
                  message: "" },
                { tag: "revision not reported", revision: "", target: folder + "qorbs_1_09_000.ota_bin_signed",
                  message: "" },
            ]
        }

        function test_startChecksFileAndVersion(data) {
            applet.currentFirmwareVersion = data.revision
            applet.targetFirmwarePath = data.target
            applet.requestStart()
            compare(fakeApplication.messages, data.message.length > 0 ? [data.message] : [])
        }

        function test_statusWordsDriveThePage_data() {
            return [
                { tag: "started", word: "STARTED", progress: 0, start: false, chooser: false, running: true,
                  message: "", info: "Firmware update started!" },
                { tag: "successful", word: "SUCCESFUL", progress: 1, start: false, chooser: true, running: false,
                  message: "Firmware update successful / The firmware update process has successfully finished!",
                  info: "" },
                { tag: "aborted", word: "ABORTED", progress: 0, start: false, chooser: false, running: false,
                  message: "Error / An error occured during the firmware update process.", info: "" },
                { tag: "timeout", word: "TIMEOUT", progress: 0, start: false, chooser: false, running: false,
                  message: "Error / Firmware update timed out.", info: "" },
            ]
        }

        function test_statusWordsDriveThePage(data) {
            applet.onProgress(0.5, "Sending firmware data")
            compare(applet.progressBar.value, 0.5)
            applet.lastProgressText = ""
            // The module is not compatible here: after an outcome the start
            // button follows compatibility, i.e. stays disabled.
            applet.onProgress(data.progress, data.word)
            compare(applet.progressBar.value, data.progress)
            compare(applet.startButton.enabled, data.start)
            compare(applet.firmwareChooser.enabled, data.chooser)
            compare(applet.transferRunning, data.running)
            compare(fakeApplication.messages, data.message.length > 0 ? [data.message] : [])
            compare(fakeApplication.infos, data.info.length > 0 ? [data.info] : [])
            if (data.word === "STARTED")
                verify(applet.progressBar.visible)
        }

        function test_refusalReasonFollowsTheAbortMessage() {
            applet.onProgress(0, "The firmware file is empty.")
            applet.onProgress(0, "ABORTED")
            compare(fakeApplication.messages,
                    ["Error / An error occured during the firmware update process.\n\nThe firmware file is empty."])
        }

        function test_progressStaysWithinTheBar() {
            applet.onProgress(1.7, "Sending firmware data")
            compare(applet.progressBar.value, 1)
            applet.onProgress(-0.2, "Sending firmware data")
            compare(applet.progressBar.value, 0)
        }

        function test_fileFromTheDialogBecomesTheTarget() {
            applet.chooseFile("file:///home/t/Desktop/qorbs_1_12_000.ota_bin_signed")
            compare(applet.firmwareChooser.currentIndex, -1)
            compare(applet.firmwareChooser.displayText, "file:///home/t/Desktop/qorbs_1_12_000.ota_bin_signed")
            compare(applet.targetFirmwarePath, "file:///home/t/Desktop/qorbs_1_12_000.ota_bin_signed")
            compare(fakeApplication.infos, ["Firmware file selected"])
        }
    }
}
