import QtQuick
import QtQuick.Controls
import QtTest
import TamvorinUi

// The application window of the test root view: columns and drawers by
// width, the back key, messages, the disclaimer, the extended mode, the busy
// indicator and the delayed tasks; the toast and the update check, made on
// first use, are there whole whenever they are first asked for.
Item {
    id: testRoot
    width: 200
    height: 200

    Component {
        id: rootViewComponent
        TestRootView { }
    }

    SignalSpy { id: dialogSpy; signalName: "dialogOpened" }

    Component {
        id: inlineDrawerContent
        Item { objectName: "inlineDrawerContent" }
    }

    TestCase {
        name: "ApplicationFrame"
        when: windowShown

        property var view: null

        function init() {
            ApplicationController.isHomeAppletUsed = false
            ApplicationController.disclaimerAccepted = false
            ApplicationController.adminMode = false
            view = createTemporaryObject(rootViewComponent, testRoot)
            tryVerify(() => view.currentApplet && view.currentApplet.visible, 3000)
            // The window takes clicks once it has shown a frame.
            waitForRendering(view.contentItem)
            dialogSpy.target = view
            dialogSpy.clear()
        }

        function cleanup() {
            view = null
        }

        function lastDialog() {
            return dialogSpy.signalArguments[dialogSpy.count - 1][0]
        }

        // A 1280-pixel window starts with the drawer beside the applet, where
        // it fits; a narrower one starts without it (it would cover the page).
        function test_drawerOpensAtStartOnlyBesideTheApplet() {
            tryCompare(view.applicationDrawer, "opened", true)
            verify(!view.overlapMode)
            verify(!view.applicationDrawer.modal)
        }

        function test_columnsAndOverlapFollowTheWidth() {
            view.applicationDrawer.close()
            tryCompare(view.applicationDrawer, "visible", false)
            view.width = 960
            verify(!view.applicationDrawer.visible)
            verify(!view.overlapMode)
            compare(view.applicationColumns, 2)
            compare(view.appletColumns, 2)
            // 960 less the 280-pixel drawer leaves 680: the drawer covers the applet.
            view.applicationDrawer.open()
            tryCompare(view.applicationDrawer, "opened", true)
            verify(view.overlapMode)
            verify(view.applicationDrawer.modal)
            compare(view.stackView.anchors.leftMargin, 0)
            view.applicationDrawer.close()
            tryCompare(view.applicationDrawer, "visible", false)
            // At 1100 it leaves 820 and sits beside the applet.
            view.width = 1100
            view.applicationDrawer.open()
            tryCompare(view.applicationDrawer, "opened", true)
            verify(!view.overlapMode)
            verify(!view.applicationDrawer.modal)
            tryCompare(view.stackView.anchors, "leftMargin", 280)
            compare(view.appletColumns, 2)
            view.applicationDrawer.minify = true
            tryCompare(view.stackView.anchors, "leftMargin", 56)
            view.applicationDrawer.close()
        }

        function test_desktopHasNoConnectionDrawer() {
            verify(!view.connectionDrawerEnabled)
            compare(view.connectionDrawer.width, 0)
            verify(!findChild(view.contentItem, "connectionDrawerButton").visible)
        }

        // The connection drawer's content, given as a component or as the
        // address of its file (the component wins): a file is compiled and
        // made only when the drawer first opens.
        function test_connectionDrawerContentByComponentOrAddress_data() {
            return [
                { tag: "address", component: false, source: true, name: "drawerContentStandIn" },
                { tag: "component", component: true, source: false, name: "inlineDrawerContent" },
                { tag: "both", component: true, source: true, name: "inlineDrawerContent" }
            ]
        }

        function test_connectionDrawerContentByComponentOrAddress(data) {
            const loader = findChild(view.connectionDrawer, "connectionDrawerContentLoader")
            verify(loader)
            if (data.component)
                view.connectionDrawerContentComponent = inlineDrawerContent
            if (data.source)
                view.connectionDrawerContentSource = Qt.resolvedUrl("DrawerContentStandIn.qml")
            view.connectionDrawerEnabled = true
            verify(!loader.item)
            compare(loader.sourceComponent === null, !data.component)
            view.connectionDrawer.open()
            tryCompare(view.connectionDrawer, "opened", true)
            tryVerify(() => loader.item !== null)
            compare(loader.item.objectName, data.name)
            compare(loader.status, Loader.Ready)
            view.connectionDrawer.close()
            tryCompare(view.connectionDrawer, "visible", false)
            // Opened again, the drawer keeps its content.
            const item = loader.item
            view.connectionDrawer.open()
            tryCompare(view.connectionDrawer, "opened", true)
            compare(loader.item, item)
        }

        function test_drawerListsTheOfferedApplets() {
            const content = view.applicationDrawerContent
            verify(content)
            compare(content.count, 2)
            view.applicationDrawer.open()
            tryCompare(view.applicationDrawer, "opened", true)
            verify(view.applicationDrawer.contentLoaded)
            view.applicationDrawer.close()
        }

        function test_windowSizeAndPositionGoToTheController() {
            // The window reports its new size when the platform has applied it.
            view.width = 1000
            tryCompare(ApplicationController, "width", 1000)
            ApplicationController.height = 700
            tryCompare(view, "height", 700)
        }

        function test_backKeyShowsThePreviousPageThenTheDeviceSelection() {
            view.activateApplicationPage(0)
            tryVerify(() => !!view.appletOne.item && view.currentApplet === view.appletOne.item
                      && view.appletOne.item.visible, 3000)
            const applet = view.currentApplet
            tryCompare(view.delayedTaskManager, "pendingCount", 0, 3000)
            // ... and has slid into place.
            tryCompare(view.stackView, "busy", false, 3000)
            applet.setCurrentAppletPageIndex(2, 0)
            tryCompare(applet, "currentAppletPageIndex", 2)
            view.defaultKeyEventHandler({ key: Qt.Key_Back, accepted: false })
            tryCompare(applet, "currentAppletPageIndex", 1)
            const other = { key: Qt.Key_A, accepted: false }
            view.defaultKeyEventHandler(other)
            verify(!other.accepted)
            applet.setCurrentAppletPageIndex(0, 0)
            tryCompare(applet, "currentAppletPageIndex", 0)
            const back = { key: Qt.Key_Back, accepted: false }
            view.defaultKeyEventHandler(back)
            verify(back.accepted)
            // The device selection of this edition is the connection page.
            tryVerify(() => view.currentAppletLoader === view.startApplets[1] && view.currentApplet
                      && view.currentApplet.visible, 3000)
        }

        function test_showMessageOpensAMessageDialog() {
            const dialog = view.showMessage("Update available", "See <a href=\"https://x.example\">here</a>")
            compare(dialogSpy.count, 1)
            tryCompare(dialog, "opened", true)
            compare(dialog.title, "Update available")
            verify(view.isModalDialogVisible)
            verify(findChild(dialog.contentItem, "messageLabel").text.includes("href"))
            dialog.close()
            tryCompare(view, "isModalDialogVisible", false)
        }

        function test_controllerMessagesAreIgnored() {
            ApplicationController.emitShowMessage()
            wait(50)
            compare(dialogSpy.count, 0)
        }

        function test_disclaimerUntilItIsAccepted() {
            let accepted = 0
            view.disclaimerAccepted.connect(() => ++accepted)
            ApplicationController.emitShowDisclaimer()
            compare(dialogSpy.count, 1)
            const dialog = lastDialog()
            tryCompare(dialog, "opened", true)
            verify(findChild(dialog.contentItem, "messageLabel").text.includes("Use at your own risk."))
            dialog.accept()
            verify(ApplicationController.disclaimerAccepted)
            compare(accepted, 1)
            ApplicationController.emitShowDisclaimer()
            compare(dialogSpy.count, 1)
        }

        function test_extendedModeRequest_data() {
            return [
                { tag: "right code", password: "1234", accept: true, info: "Extended mode enabled!", admin: true },
                { tag: "wrong code", password: "0000", accept: true, info: "Extended mode disabled!\nWrong password!",
                  admin: false },
                { tag: "refused", password: "1234", accept: false, info: "Extended mode disabled!", admin: false,
                  sent: "" }
            ]
        }

        function test_extendedModeRequest(data) {
            view.extendedModeRequest()
            const dialog = lastDialog()
            tryCompare(dialog, "opened", true)
            dialog.adminPasswordText = data.password
            if (data.accept)
                dialog.accept()
            else
                dialog.reject()
            compare(view.toast.text, data.info)
            compare(ApplicationController.adminMode, data.admin)
            compare(ApplicationController.lastPassword, data.sent !== undefined ? data.sent : data.password)
        }

        function test_busyIndicatorFollowsTheController() {
            ApplicationController.emitSetBusy(true)
            verify(view.busyIndicator.running)
            verify(view.busyIndicator.visible)
            ApplicationController.emitSetBusy(false)
            verify(!view.busyIndicator.visible)
        }

        function test_delayedTaskPassesItsArgument() {
            let received = []
            view.callDelayedTask(20, value => received.push(value), 42)
            view.callDelayedTask(1, () => received.push("soon"))
            tryCompare(received, "length", 2)
            compare(received, ["soon", 42])
            ignoreWarning("callDelayedTask: Invalid callback function provided")
            view.callDelayedTask(10, "not a function")
        }
    }

    Component {
        id: ownDrawerContent
        Item {
            objectName: "ownDrawerContent"
            property bool minifyDrawer: false
            // Where the window marks the shown applet.
            property int currentIndex: -1
            property int settingsCurrentIndex: -1
            property int startCurrentIndex: -1
        }
    }

    Component {
        id: ownDrawerFooter
        Item {
            objectName: "ownDrawerFooter"
            property bool minify: false
        }
    }

    TestCase {
        name: "DeferredParts"
        when: windowShown

        // The applet drawer's content and footer, the window's own or an
        // edition's, are there as soon as the drawer begins to open: opened
        // at once after the window was made (before its first frame), after
        // the first frame (their documents compiling then) or once they are
        // compiled; and on a wide window, where the drawer opens by itself.
        function test_drawerPartsThereWhenFirstOpened_data() {
            const rows = []
            for (const parts of ["default", "own"]) {
                for (const when of ["at once", "after the first frame", "after compiling", "at start"])
                    rows.push({ tag: parts + " " + when, own: parts === "own", when: when })
            }
            return rows
        }

        function test_drawerPartsThereWhenFirstOpened(data) {
            const properties = { width: data.when === "at start" ? 1280 : 640 }
            if (data.own) {
                properties.applicationDrawerContentComponent = ownDrawerContent
                properties.applicationDrawerFooterComponent = ownDrawerFooter
            }
            const view = createTemporaryObject(rootViewComponent, testRoot, properties)
            verify(view)
            const drawer = view.applicationDrawer
            // The content shows once the drawer has opened: it is there by then.
            let contentWhenOpened = null
            drawer.openedChanged.connect(function() {
                if (drawer.opened && !contentWhenOpened)
                    contentWhenOpened = view.applicationDrawerContent
            })
            if (data.when === "at start") {
                tryCompare(drawer, "opened", true)
            } else {
                if (data.when !== "at once")
                    waitForRendering(view.contentItem)
                if (data.when === "after compiling") {
                    tryCompare(view.applicationDrawerContentComponent, "status", Component.Ready)
                    tryCompare(view.applicationDrawerFooterComponent, "status", Component.Ready)
                }
                verify(!view.applicationDrawerContent)
                drawer.open()
            }
            const content = view.applicationDrawerContent
            verify(content)
            const footer = findChild(drawer.contentItem, data.own ? "ownDrawerFooter" : "minifyDrawerButton")
            verify(footer)
            if (data.own) {
                compare(content.objectName, "ownDrawerContent")
            } else {
                // The two offered measurement applets of the test root view.
                compare(content.count, 2)
            }
            // Both follow the drawer from the start.
            drawer.minify = true
            verify(content.minifyDrawer)
            verify(data.own ? footer.minify : footer.highlighted)
            drawer.minify = false
            verify(!content.minifyDrawer)
            if (data.when !== "at once") {
                tryCompare(drawer, "opened", true)
                verify(contentWhenOpened === content)
                verify(content.visible)
            }
        }

        // Asked for at once after the window was made (before its first
        // frame, its documents not compiled yet), or once its first frame
        // was shown (their compilation started then); through showInfo, the
        // toast's property or the update check's property.
        function test_askedForBeforeOrAfterTheFirstFrame_data() {
            const rows = []
            for (const when of ["at once", "after the first frame"]) {
                for (const ask of ["showInfo", "toast", "updateAvailableCheck"])
                    rows.push({ tag: ask + " " + when, ask: ask, later: when !== "at once" })
            }
            return rows
        }

        function test_askedForBeforeOrAfterTheFirstFrame(data) {
            const view = createTemporaryObject(rootViewComponent, testRoot)
            verify(view)
            if (data.later)
                waitForRendering(view.contentItem)
            if (data.ask === "showInfo") {
                view.showInfo("Saved")
                compare(view.toast.text, "Saved")
                verify(view.toast.visible)
                verify(view.toast.closeTimer.running)
            } else if (data.ask === "toast") {
                compare(view.toast.text, "")
                verify(!view.toast.visible)
            }
            if (data.ask === "updateAvailableCheck") {
                const check = view.updateAvailableCheck
                verify(check)
                verify(check.application === view)
                verify(!check.running)
                verify(String(check.destination).endsWith("/version.txt"))
                verify(view.updateAvailableCheck === check)
            } else {
                const toast = view.toast
                compare(toast.objectName, "applicationToast")
                verify(toast.parent === view.contentItem)
                verify(view.toast === toast)
                // One toast: the next message takes its place.
                view.showInfo("Stored")
                verify(view.toast === toast)
                compare(toast.text, "Stored")
            }
        }
    }
}
