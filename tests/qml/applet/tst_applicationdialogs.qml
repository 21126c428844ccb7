import QtQuick
import QtQuick.Controls
import QtTest
import TamvorinUi

// The window's own dialogs on the test root view: the disclaimer and the
// privacy policy close only by OK and take the room the window gives them;
// the access code opens empty and focused, Enter accepts, and the snackbar
// follows right, wrong and cancelled codes; the media-permissions notice;
// the questions before leaving an applet and before quitting.
Item {
    id: testRoot
    width: 200
    height: 200

    Component {
        id: rootViewComponent
        TestRootView { }
    }

    // A parent of a chosen size for the geometry of the legal dialogs.
    Component {
        id: areaComponent
        Item { }
    }
    Component {
        id: aboutComponent
        AboutDialog { }
    }
    Component {
        id: privacyComponent
        PrivacyDialog { }
    }
    Component {
        id: confirmQuitComponent
        ConfirmQuitDialog { }
    }

    SignalSpy { id: dialogSpy; signalName: "dialogOpened" }

    TestCase {
        name: "ApplicationDialogs"
        when: windowShown

        property var view: null

        function init() {
            ApplicationController.isHomeAppletUsed = false
            ApplicationController.disclaimerAccepted = false
            ApplicationController.adminMode = false
            view = createTemporaryObject(rootViewComponent, testRoot)
            tryVerify(() => view.currentApplet && view.currentApplet.visible, 3000)
            waitForRendering(view.contentItem)
            dialogSpy.target = view
            dialogSpy.clear()
        }

        function cleanup() {
            view = null
        }

        // Closed; the window destroys the dialogs it opened once they have
        // closed, which leaves the property undefined.
        function waitClosed(dialog) {
            tryVerify(() => dialog.visible !== true, 3000)
        }

        function lastDialog() {
            return dialogSpy.signalArguments[dialogSpy.count - 1][0]
        }

        function buttonOf(dialog, text) {
            const box = dialog.footer
            for (let i = 0; i < box.count; ++i) {
                const button = box.itemAt(i)
                if (button.text === text)
                    return button
            }
            return null
        }

        function buttonTexts(dialog) {
            const texts = []
            for (let i = 0; i < dialog.footer.count; ++i)
                texts.push(dialog.footer.itemAt(i).text)
            return texts.sort()
        }

        // Escape and a press outside the dialog, as a user would try them.
        function tryToDismiss(dialog) {
            keyClick(Qt.Key_Escape)
            mouseClick(view.contentItem, 4, view.height - 4)
            wait(100)
        }

        function test_legalDialogsCloseOnlyByOk_data() {
            return [
                { tag: "disclaimer", open: () => ApplicationController.emitShowDisclaimer(), title: "Disclaimer",
                  text: "Use at your own risk.", accepts: true },
                { tag: "privacy policy", open: () => ApplicationController.emitShowPrivacyPolicy(),
                  title: "Privacy Policy", text: "", accepts: false }
            ]
        }

        function test_legalDialogsCloseOnlyByOk(data) {
            data.open()
            compare(dialogSpy.count, 1)
            const dialog = lastDialog()
            tryCompare(dialog, "opened", true)
            compare(dialog.title, data.title)
            compare(findChild(dialog.contentItem, "messageLabel").text, data.text)
            compare(dialog.closePolicy, Popup.NoAutoClose)
            verify(dialog.modal)
            compare(buttonTexts(dialog), ["OK"])
            tryToDismiss(dialog)
            verify(dialog.opened)
            verify(!ApplicationController.disclaimerAccepted)
            mouseClick(buttonOf(dialog, "OK"))
            waitClosed(dialog)
            compare(ApplicationController.disclaimerAccepted, data.accepts)
        }

        function test_legalDialogsTakeTheRoomTheWindowGives_data() {
            return [
                { tag: "large window", width: 1280, height: 800, x: 48, y: 96, w: 1184, h: 608 },
                { tag: "narrow window", width: 700, height: 800, x: 0, y: 48, w: 700, h: 752 },
                { tag: "low window", width: 1280, height: 420, x: 0, y: 48, w: 1280, h: 372 },
                { tag: "phone-sized limits", width: 767, height: 479, x: 48, y: 96, w: 671, h: 287 }
            ]
        }

        function test_legalDialogsTakeTheRoomTheWindowGives(data) {
            for (const component of [aboutComponent, privacyComponent]) {
                const area = createTemporaryObject(areaComponent, view.contentItem,
                                                   { width: data.width, height: data.height })
                const dialog = createTemporaryObject(component, testRoot, { parent: area })
                dialog.open()
                tryCompare(dialog, "opened", true)
                compare([dialog.x, dialog.y, dialog.width, dialog.height], [data.x, data.y, data.w, data.h])
                compare([dialog.leftMargin, dialog.rightMargin, dialog.topMargin, dialog.bottomMargin], [0, 0, 0, 0])
                dialog.close()
            }
            // Without a parent there is nothing to fill.
            const orphan = createTemporaryObject(aboutComponent, testRoot)
            orphan.parent = null
            verify(orphan.legalSmallScreen)
            compare([orphan.width, orphan.height], [0, 0])
        }

        // The program opens both legal dialogs before its window is shown and
        // has its size: the text is laid out once, for the frame that first
        // shows the dialog, at the width the dialog has then.
        function test_legalTextLaidOutForTheFirstFrameOnly_data() {
            const paragraph = "A legal text of several paragraphs that wraps in any dialog. ".repeat(12)
            return [
                { tag: "disclaimer, plain text", component: aboutComponent,
                  text: paragraph + "\n\n" + paragraph + "\n\n" + paragraph, widths: [1280, 900, 700] },
                { tag: "privacy policy, styled text", component: privacyComponent,
                  text: "<h3>Privacy</h3><p>" + paragraph + "</p><p><b>Files.</b> " + paragraph
                        + " <a href=\"mailto:privacy@example.com\">privacy@example.com</a></p>",
                  widths: [1280, 700, 900] },
                { tag: "narrowed to a phone's width", component: privacyComponent,
                  text: "<p>" + paragraph + "</p><p>" + paragraph + "</p>", widths: [1280, 1000, 640] }
            ]
        }

        function test_legalTextLaidOutForTheFirstFrameOnly(data) {
            const area = createTemporaryObject(areaComponent, view.contentItem,
                                               { width: data.widths[0], height: 800 })
            const dialog = createTemporaryObject(data.component, testRoot,
                                                 { parent: area, dialogText: data.text })
            const label = findChild(dialog.contentItem, "messageLabel")
            let layouts = 0
            label.lineCountChanged.connect(() => ++layouts)
            let shownText = null
            let shownLines = 0
            const frame = () => {
                if (shownText === null) {
                    shownText = label.text
                    shownLines = label.lineCount
                }
            }
            view.frameSwapped.connect(frame)
            dialog.open()
            // The window takes its size before it draws.
            for (const width of data.widths)
                area.width = width
            compare(layouts, 0)
            tryVerify(() => shownText !== null, 3000)
            view.frameSwapped.disconnect(frame)
            compare(shownText, data.text)
            verify(shownLines > 5, "lines: " + shownLines)
            compare(layouts, 1)
            compare(label.lineCount, shownLines)
            tryCompare(dialog, "opened", true)
            compare(findChild(dialog.contentItem, "messageLabel").text, data.text)
            dialog.close()
        }

        function test_legalDialogFillsTheWindowOfTheProgram() {
            view.width = 1280
            view.height = 800
            ApplicationController.emitShowDisclaimer()
            const dialog = lastDialog()
            tryCompare(dialog, "opened", true)
            compare([dialog.x, dialog.y, dialog.width, dialog.height], [48, 96, 1184, 608])
            dialog.accept()
        }

        function typeCode(code) {
            for (let i = 0; i < code.length; ++i)
                keyClick(code[i])
        }

        function test_accessCodeOpensEmptyAndFocusedEachTime() {
            for (let round = 0; round < 2; ++round) {
                view.extendedModeRequest()
                const dialog = lastDialog()
                tryCompare(dialog, "opened", true)
                compare(dialog.title, "Unlock extended mode")
                compare(buttonTexts(dialog), ["Cancel", "OK"])
                const field = findChild(dialog, "adminPasswordField")
                compare(field.title, "Enter password:")
                compare(field.echoMode, TextInput.Password)
                tryVerify(() => field.activeFocus, 2000)
                compare(dialog.adminPasswordText, "")
                typeCode("0000")
                compare(field.text, "0000")
                // Escape and a press outside change nothing.
                tryToDismiss(dialog)
                verify(dialog.opened)
                dialog.reject()
                waitClosed(dialog)
            }
        }

        function test_accessCodeIsForgottenOnClosing() {
            view.extendedModeRequest()
            const dialog = lastDialog()
            tryCompare(dialog, "opened", true)
            tryVerify(() => findChild(dialog, "adminPasswordField").activeFocus, 2000)
            typeCode("1234")
            let closedText = null
            dialog.closed.connect(() => closedText = dialog.adminPasswordText)
            keyClick(Qt.Key_Return)
            compare(ApplicationController.lastPassword, "1234")
            tryVerify(() => closedText !== null, 2000)
            compare(closedText, "")
        }

        function test_accessCodeAnswers_data() {
            return [
                { tag: "right code, Enter", code: "1234", key: Qt.Key_Return, info: "Extended mode enabled!",
                  admin: true, sent: "1234" },
                { tag: "wrong code, OK", code: "12345", button: "OK", info: "Extended mode disabled!\nWrong password!",
                  admin: false, sent: "12345", before: true },
                { tag: "cancelled", code: "1234", button: "Cancel", info: "Extended mode disabled!", admin: false,
                  sent: "", before: true }
            ]
        }

        function test_accessCodeAnswers(data) {
            // A code entered before: the extended mode is on.
            ApplicationController.adminMode = !!data.before
            view.extendedModeRequest()
            const dialog = lastDialog()
            tryCompare(dialog, "opened", true)
            tryVerify(() => findChild(dialog, "adminPasswordField").activeFocus, 2000)
            typeCode(data.code)
            if (data.key !== undefined)
                keyClick(data.key)
            else
                mouseClick(buttonOf(dialog, data.button))
            waitClosed(dialog)
            compare(view.toast.text, data.info)
            compare(ApplicationController.adminMode, data.admin)
            compare(ApplicationController.lastPassword, data.sent)
        }

        function test_accessCodeDialogWidth_data() {
            return [
                { tag: "wide window", width: 1280, expected: 480 },
                { tag: "narrow window", width: 500, expected: 452 }
            ]
        }

        function test_accessCodeDialogWidth(data) {
            ApplicationController.width = data.width
            view.extendedModeRequest()
            const dialog = lastDialog()
            tryCompare(dialog, "opened", true)
            compare(dialog.implicitWidth, data.expected)
            compare(dialog.width, data.expected)
            dialog.reject()
        }

        // At the first start the update check's message would cover the
        // legal texts: it waits until they are closed.
        function test_messageWaitsForTheLegalTexts() {
            ApplicationController.emitShowDisclaimer()
            ApplicationController.emitShowPrivacyPolicy()
            compare(dialogSpy.count, 2)
            const disclaimer = dialogSpy.signalArguments[0][0]
            const privacy = dialogSpy.signalArguments[1][0]
            tryCompare(privacy, "opened", true)
            view.showInfo("Checking for new software version...")
            view.showInfo("Software is up to date.")
            wait(100)
            verify(!view.toast.opened)
            mouseClick(buttonOf(privacy, "OK"))
            waitClosed(privacy)
            wait(100)
            verify(!view.toast.opened)
            mouseClick(buttonOf(disclaimer, "OK"))
            waitClosed(disclaimer)
            tryCompare(view.toast, "opened", true)
            compare(view.toast.text, "Software is up to date.")
        }

        function test_mediaPermissionsNoticeOnlyWhenAsked() {
            ApplicationController.emitRequestNewMediaPermissions(false)
            compare(dialogSpy.count, 0)
            ApplicationController.emitRequestNewMediaPermissions(true)
            compare(dialogSpy.count, 1)
            const dialog = lastDialog()
            tryCompare(dialog, "opened", true)
            compare(dialog.title, "Missing media permissions")
            compare(findChild(dialog.contentItem, "messageLabel").text,
                    "The app is not allowed to use the media gallery.\n"
                    + "The media gallery is used to choose custom logos or images.\n"
                    + "Do you want to change media permissions in app settings?")
            compare(buttonTexts(dialog), ["Cancel", "OK"])
            tryToDismiss(dialog)
            verify(dialog.opened)
            const before = ApplicationController.appSettingsOpened
            mouseClick(buttonOf(dialog, "OK"))
            waitClosed(dialog)
            compare(ApplicationController.appSettingsOpened, before + 1)
        }

        function test_leavingAnAppletAsksAndEscapeStays() {
            view.activateApplicationPage(1)
            tryVerify(() => !!view.appletTwo.item && view.currentApplet === view.appletTwo.item
                      && view.appletTwo.item.visible, 3000)
            tryCompare(view.stackView, "busy", false, 3000)
            const two = view.currentApplet
            view.activateStartPage()
            compare(dialogSpy.count, 1)
            const dialog = lastDialog()
            tryCompare(dialog, "opened", true)
            compare(dialog.objectName, "confirmAppletChangeDialog")
            compare(dialog.title, "Leaving Applet")
            compare(findChild(dialog.contentItem, "messageLabel").text,
                    "Do you really want to leave the current applet?\nAll unsaved data will be lost.")
            compare(buttonTexts(dialog), ["Cancel", "OK"])
            compare(dialog.closePolicy, Popup.CloseOnEscape)
            // A press outside keeps the question open.
            mouseClick(view.contentItem, 4, view.height - 4)
            wait(100)
            verify(dialog.opened)
            keyClick(Qt.Key_Escape)
            waitClosed(dialog)
            verify(!two.isAppletChanging)
            wait(600)
            compare(view.currentApplet, two)
            verify(two.visible)
        }

        // A request made while the leave question stands (a delayed task
        // asking for the start page) neither asks again nor changes where
        // OK leads: the window lands on the applet the user chose.
        function test_leaveQuestionLandsOnTheChosenApplet() {
            view.activateApplicationPage(1)
            tryVerify(() => !!view.appletTwo.item && view.currentApplet === view.appletTwo.item
                      && view.appletTwo.item.visible, 3000)
            tryCompare(view.stackView, "busy", false, 3000)
            view.activateApplicationPage(0)
            compare(dialogSpy.count, 1)
            const dialog = lastDialog()
            tryCompare(dialog, "opened", true)
            view.activateStartPage()
            compare(dialogSpy.count, 1)
            mouseClick(buttonOf(dialog, "OK"))
            waitClosed(dialog)
            tryVerify(() => view.currentAppletLoader === view.appletOne && !!view.currentApplet
                      && view.currentApplet.visible, 3000)
            wait(600)
            compare(view.currentAppletLoader, view.appletOne)
        }

        // Ctrl+Q closes the window like its close button: with a running
        // measurement it asks first, and No keeps the window.
        function test_ctrlQAsksWhileMeasuring() {
            view.activateApplicationPage(0)
            tryVerify(() => !!view.appletOne.item && view.currentApplet === view.appletOne.item
                      && view.appletOne.item.visible, 3000)
            const controller = view.appletOne.appletController
            const before = controller.workflowState
            controller.workflowState = TvEnums.workflowMeasurement
            view.requestActivate()
            tryVerify(() => view.active, 3000)
            keyClick(Qt.Key_Q, Qt.ControlModifier)
            compare(dialogSpy.count, 1)
            const dialog = lastDialog()
            compare(dialog.objectName, "confirmCloseDialog")
            tryCompare(dialog, "opened", true)
            keyClick(Qt.Key_Escape)
            waitClosed(dialog)
            verify(view.visible)
            controller.workflowState = before
            keyClick(Qt.Key_Q, Qt.ControlModifier)
            tryVerify(() => !view.visible, 3000)
            compare(dialogSpy.count, 1)
        }

        function test_quitQuestion() {
            const dialog = createTemporaryObject(confirmQuitComponent, view.contentItem)
            let rejected = 0
            dialog.rejected.connect(() => ++rejected)
            dialog.open()
            tryCompare(dialog, "opened", true)
            compare(dialog.title, "Quit")
            compare(findChild(dialog.contentItem, "messageLabel").text, "Do you really want to quit the application?")
            compare(buttonTexts(dialog), ["Cancel", "OK"])
            keyClick(Qt.Key_Escape)
            waitClosed(dialog)
            compare(rejected, 1)
        }
    }
}
