import QtQuick
import QtTest
import TamvorinUi
import applets.measurement

// The data-logger applet in its loader, on an SD card of the storage fixture.
Item {
    id: root
    width: 1400
    height: 900

    // The application frame's delayed call, which the chart views use.
    Component {
        id: delayedCall
        Timer {
            property var callback
            onTriggered: { callback(); destroy() }
        }
    }
    function callDelayedTask(interval, callback) {
        delayedCall.createObject(root, { interval: Math.max(0, interval), callback: callback }).start()
    }

    DataLoggerApplet {
        id: loader
        anchors.fill: parent
    }

    TestCase {
        id: test
        name: "DataLoggerApplet"
        when: windowShown

        readonly property var applet: loader.item
        readonly property var controller: loader.appletController

        function processList() {
            return findChild(applet.graphPage, "logProcessList")
        }
        function processHeaders() {
            const list = processList()
            const headers = []
            for (let i = 0; list && i < list.count; ++i) {
                const item = list.itemAtIndex(i)
                if (item)
                    headers.push(findChild(item, "logProcessHeader"))
            }
            return headers
        }

        function initTestCase() {
            loggerStorage.attach(loader.appletController)
            loader.active = true
            tryVerify(() => loader.item !== null)
            loader.item.visible = true
            loggerStorage.poll(loader.appletController)
            tryVerify(() => !!processList() && processList().count === 2, 20000)
            tryVerify(() => !controller.loggedDataLoadingInProgress, 20000)
            // A closing modal dialog still takes the clicks until it has gone.
            tryVerify(() => !applet.progressDialog.visible && !applet.errorDialog.visible
                      && !applet.storageManagementDialog.visible, 5000)
        }

        function init() {
            applet.setCurrentAppletPageIndex(0, 0)
            tryCompare(applet, "currentAppletPageIndex", 0)
            if (applet.storageManagementDialog.opened)
                applet.storageManagementDialog.close()
            applet.progressDialog.closeAndReset()
            // Every test starts with no process selected and nothing loading.
            const view = applet.storageView
            if (view.sortedLogProcessList)
                view.sortedLogProcessList.currentIndex = -1
            view.currentFileIndex = -1
            view.dataViewInterface.selectLogProcessContentDatatList(-1)
            tryVerify(() => !controller.loggedDataLoadingInProgress, 20000)
            // The progress dialog of a load that ended just now may still be
            // fading out, and a modal dialog takes the clicks until it has gone.
            tryVerify(() => !applet.progressDialog.visible && !applet.errorDialog.visible
                      && !applet.storageManagementDialog.visible, 5000)
        }

        function test_appletOffersGraphAndSharePages() {
            compare(applet.title, "Data Logger")
            verify(applet.confirmAppletChange)
            compare(applet.pages.length, 2)
            compare(applet.pages[0].objectName, "dataLoggerGraphPage")
            compare(applet.pages[1].objectName, "dataLoggerSharePage")
            verify(controller.isExternalLoggerUsed)
            verify(controller.isGraphAdvancedModeActive)
            compare(controller.loggerStorageMode, "skarveth_logger")
            verify(controller.qorbsInterfaceLoggerConnected)
        }

        function test_inlineModeOnlyOnTheGraphPageOutsideStorageManagement() {
            verify(applet.storageView.inlineMode)
            applet.setCurrentAppletPageIndex(1, 0)
            tryCompare(applet, "currentAppletPageIndex", 1)
            verify(!applet.storageView.inlineMode)
            applet.setCurrentAppletPageIndex(0, 0)
            tryCompare(applet, "currentAppletPageIndex", 0)
            verify(applet.storageView.inlineMode)
            applet.storageManagementDialog.open()
            tryVerify(() => applet.storageManagementDialog.opened)
            verify(!applet.storageView.inlineMode)
            // Storage management shows the remove buttons, the graph page does not.
            const managed = findChild(applet.storageView.logProcessListView, "logProcessRemoveButton")
            verify(managed && managed.visible)
            applet.storageManagementDialog.close()
            tryVerify(() => applet.storageView.inlineMode)
        }

        function test_selectingAProcessLoadsItsFirstFileAndAgainDeselects() {
            const headers = processHeaders()
            compare(headers.length, 2)
            // The newest process comes first: three files, the first of them file 1 of the card.
            verify(headers[0].secondaryText.indexOf("(3 file(s))") >= 0)
            mouseClick(headers[0])
            tryCompare(controller, "selectedFileIndex", 1, 20000)
            compare(applet.storageView.currentFileIndex, 0)
            verify(applet.currentFileText.indexOf("From ") === 0)
            tryVerify(() => !applet.progressDialog.opened, 20000)
            // Next and previous step through the process.
            tryVerify(() => applet.hasNextFile, 20000)
            verify(!applet.hasPreviousFile)
            applet.stepFile(1)
            tryCompare(controller, "selectedFileIndex", 2, 20000)
            tryVerify(() => applet.hasPreviousFile, 20000)
            applet.stepFile(-1)
            tryCompare(controller, "selectedFileIndex", 1, 20000)

            // The selected process clicked again: deselected, nothing loaded.
            tryVerify(() => !controller.loggedDataLoadingInProgress, 20000)
            controller.loggedDataLoadingInProgress = false
            // The header's own click: a second synthetic click on the same spot
            // may be taken for a double click.
            processHeaders()[0].clicked()
            compare(processList().currentIndex, -1)
            compare(applet.storageView.currentFileIndex, -1)
            wait(100)
            verify(!controller.loggedDataLoadingInProgress)
            compare(controller.selectedFileIndex, 1)
        }

        function test_searchClearsTheRowButKeepsTheSelectedProcess() {
            // The header's own click (the mouse path is the selection test's).
            processHeaders()[1].clicked()
            tryVerify(() => processList().currentIndex === 1)
            const selected = applet.storageView.logProcessContentDataList
            verify(selected)
            const search = findChild(applet.graphPage, "searchLogProcessTextField")
            search.text = "5"
            compare(processList().currentIndex, -1)
            compare(applet.storageView.logProcessContentDataList, selected)
            search.text = "nothing of that date"
            compare(processList().count, 0)
            search.text = ""
            compare(processList().count, 2)
            tryVerify(() => !controller.loggedDataLoadingInProgress, 20000)
        }

        function test_controlsAreDisabledWhileLoading() {
            mouseClick(processHeaders()[0])
            tryVerify(() => !controller.loggedDataLoadingInProgress, 20000)
            tryVerify(() => applet.hasNextFile, 20000)
            controller.loggedDataLoadingInProgress = true
            verify(!processList().enabled)
            verify(findChild(applet.graphPage, "searchLogProcessTextField").readOnly)
            verify(!applet.hasNextFile)
            verify(!applet.hasPreviousFile)
            const next = findChild(applet.graphPage, "nextFileButton")
            verify(next && !next.enabled)
            controller.loggedDataLoadingInProgress = false
            verify(processList().enabled)
            verify(next.enabled)
        }

        function test_progressTextsFollowTheExportStatus_data() {
            return [
                { tag: "success", status: "success", text: "Storing successful" },
                { tag: "existing", status: "abort_existing", text: "Logging process exists already" },
                { tag: "link file", status: "abort_linkfile_error", text: "Cannot read logging process" },
                { tag: "local file", status: "abort_localfile_error", text: "Cannot create local logging process" },
                { tag: "aborted", status: "abort_requested", text: "Export logging process aborted" },
                // The write error left "Storing part 2 / 3" standing at 100 %.
                { tag: "write error", status: "abort_writefile_error", text: "Cannot write logging process" }
            ]
        }
        function test_progressTextsFollowTheExportStatus(data) {
            const dialog = applet.progressDialog
            controller.exportLogProcessContentDataStarted()
            tryVerify(() => dialog.opened)
            compare(dialog.purpose, "exportProcess")
            verify(dialog.progressIndeterminate)
            compare(dialog.progressText, "Storing logging process")
            controller.exportLogProcessContentDataProgress(0.5, "2 / 3")
            verify(!dialog.progressIndeterminate)
            compare(dialog.progressText, "Storing part 2 / 3")
            controller.exportLogProcessContentDataFinished(data.status)
            compare(dialog.progressText, data.text)
            compare(dialog.progressValue, 1)
            // It closes by itself two seconds later.
            tryVerify(() => !dialog.opened, 5000)
            applet.errorDialog.close()
            tryVerify(() => !applet.errorDialog.visible, 5000)
        }

        function test_progressOfAnImport() {
            const dialog = applet.progressDialog
            controller.importStorageFileDataStarted()
            compare(dialog.purpose, "importFile")
            compare(dialog.progressText, "Importing...")
            const ok = findChild(dialog, "progressOkButton")
            verify(!ok.enabled)
            controller.importFromLogfileProgressChanged(0.5, "Reading measurement values")
            compare(dialog.progressValue, 0.5)
            verify(!dialog.progressIndeterminate)
            controller.importFromLogfileProgressChanged(0.9, "Visualizing data")
            verify(dialog.progressIndeterminate)
            controller.importFromLogfileFinished(true)
            verify(!dialog.opened)
            compare(dialog.purpose, "")
            compare(dialog.progressText, "Progress")
        }

        function test_errorsReachTheMessageDialog() {
            controller.storageFileSelected(99)
            tryVerify(() => applet.errorDialog.opened)
            compare(applet.errorDialog.text, "Invalid file index")
            applet.errorDialog.close()
            tryVerify(() => !applet.errorDialog.visible, 5000)
        }
    }
}
