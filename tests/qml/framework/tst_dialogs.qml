import QtQuick
import QtQuick.Controls
import QtTest
import TamvorinUi

// Margins, placement and size of the dialogs, their button row and the
// application's modal flag.
Item {
    id: root
    width: 200
    height: 200

    // Stands in for the application window: it provides the modal flag and
    // the safe-area insets by name.
    Component {
        id: windowComponent
        ApplicationWindow {
            property bool isModalDialogVisible: false
            property int safeTop: 0
            property int safeBottom: 0
            property int safeLeft: 0
            property int safeRight: 0
            visible: true
        }
    }

    Component { id: baseDialog; TvDialog { } }
    Component { id: fixedSize; TvDialogFixedSize { TvLabel { text: "Fixed" } } }
    Component { id: fixedSizePage; TvDialogFixedSizePage { } }
    Component { id: fixedSizeFull; TvDialogFixedSizeFull { } }
    Component { id: flickablePage; TvDialogFlickablePage { Rectangle { implicitWidth: 100; implicitHeight: 100 } } }
    Component {
        id: tallFlickable
        TvDialogFlickable {
            Rectangle { implicitWidth: 300; implicitHeight: 2000 }
        }
    }
    Component { id: messageBox; TvDialogFlickableText { } }
    Component { id: buttonBox; TvDialogButtonBox { } }
    Component { id: labelComponent; TvLabel { } }

    TestCase {
        name: "Dialogs"
        when: windowShown

        function makeWindow(w, h) {
            const window = createTemporaryObject(windowComponent, root, { width: w, height: h })
            waitForRendering(window.contentItem)
            return window
        }

        function openIn(window, component, properties) {
            const dialog = createTemporaryObject(component, window.contentItem, properties || {})
            dialog.open()
            tryCompare(dialog, "opened", true)
            return dialog
        }

        function test_baseMarginsFollowTheParentSize_data() {
            return [
                { tag: "1280 x 800", w: 1280, h: 800, small: false, side: 344, top: 96, bottom: 96 },
                // Lower than 767 pixels counts as small, also in landscape.
                { tag: "1280 x 720", w: 1280, h: 720, small: true, side: 0, top: 48, bottom: 0 },
                { tag: "700 wide", w: 700, h: 800, small: true, side: 0, top: 48, bottom: 0 },
                { tag: "1000 x 700 counts as small", w: 1000, h: 700, small: true, side: 0, top: 48, bottom: 0 },
                { tag: "portrait 800 x 1000", w: 800, h: 1000, small: false, side: 124, top: 96, bottom: 96 }
            ]
        }

        function test_baseMarginsFollowTheParentSize(data) {
            const window = makeWindow(data.w, data.h)
            const dialog = createTemporaryObject(baseDialog, window.contentItem,
                                                 { parent: window.Overlay.overlay })
            compare(dialog.smallScreen, data.small)
            compare(dialog.leftMargin, data.side)
            compare(dialog.rightMargin, data.side)
            compare(dialog.topMargin, data.top)
            compare(dialog.bottomMargin, data.bottom)
            compare(dialog.implicitWidth, data.w)
            compare(dialog.standardButtons, Dialog.Ok)
            compare(dialog.okCancelButtons, Dialog.Ok | Dialog.Cancel)
            compare(dialog.yesNoButtons, Dialog.Yes | Dialog.No)
        }

        function test_safeAreaInsetsAddToTheMargins() {
            const window = makeWindow(1280, 800)
            window.safeTop = 10
            window.safeLeft = 5
            window.safeRight = 7
            const dialog = createTemporaryObject(baseDialog, window.contentItem,
                                                 { parent: window.Overlay.overlay })
            compare(dialog.topMargin, 106)
            compare(dialog.leftMargin, 349)
            compare(dialog.rightMargin, 356)
        }

        function test_fixedSizeDialogIsKeptInsideTheBaseMargins() {
            const window = makeWindow(1280, 800)
            const dialog = openIn(window, fixedSize)
            compare(dialog.parent, window.Overlay.overlay)
            compare(dialog.width, 1280 - 2 * 344)
            compare(dialog.x, 344)
            verify(dialog.height <= 800 - 2 * 96)
            verify(dialog.modal)
            compare(dialog.closePolicy, Popup.NoAutoClose)
        }

        function test_pageAndFullDialogsPlaceThemselves_data() {
            return [
                { tag: "fixed page", component: fixedSizePage, x: 48, y: 96, w: 1184, h: 608 },
                { tag: "fixed full", component: fixedSizeFull, x: 24, y: 24, w: 1232, h: 752 },
                { tag: "flickable page", component: flickablePage, x: 48, y: 96, w: 1184, h: 608 }
            ]
        }

        function test_pageAndFullDialogsPlaceThemselves(data) {
            const window = makeWindow(1280, 800)
            const dialog = openIn(window, data.component)
            compare(dialog.x, data.x)
            compare(dialog.y, data.y)
            compare(dialog.width, data.w)
            compare(dialog.height, data.h)
            compare(dialog.leftMargin, 0)
            compare(dialog.topMargin, 0)
        }

        function test_pageDialogOnASmallWindow() {
            const window = makeWindow(700, 600)
            const dialog = openIn(window, fixedSizePage)
            compare(dialog.x, 0)
            compare(dialog.y, 48)
            compare(dialog.width, 700)
            compare(dialog.height, 600 - 48)
        }

        function test_flickableDialogScrollsTallContent() {
            const window = makeWindow(1280, 800)
            const dialog = openIn(window, tallFlickable)
            verify(dialog.height <= 800 - 2 * 96)
            compare(dialog.width, 592)
            const flickable = dialog.flickable
            tryCompare(flickable, "contentHeight", 2000)
            verify(flickable.height < 2000)
            compare(flickable.scrollBar.policy, ScrollBar.AsNeeded)
            verify(flickable.scrollBar.shown)
            compare(dialog.scrollBarWidth, flickable.scrollBar.width)
            // The content leaves room for the bar and the small spacing.
            compare(dialog.dialogContent.parent.width,
                    flickable.width - flickable.scrollBar.width - GlobalVars.appSmallSpacing)
            dialog.setScrollBarPolicy(ScrollBar.AlwaysOff)
            compare(flickable.scrollBar.policy, ScrollBar.AlwaysOff)
            flickable.scrollToEnd()
            compare(flickable.currPos(), flickable.getEndPos())
        }

        function test_messageBoxShowsTitleAndText() {
            const window = makeWindow(1280, 800)
            const dialog = createTemporaryObject(messageBox, window.contentItem)
            dialog.showDialog("Device not compatible", "Open <a href=\"https://example.invalid\">the help</a>.", true)
            tryCompare(dialog, "opened", true)
            compare(dialog.title, "Device not compatible")
            const label = findChild(dialog.contentItem, "messageLabel")
            compare(label.text, dialog.text)
            compare(label.wrapMode, Text.WordWrap)
            compare(label.width, dialog.dialogContent.parent.width)
            // The link is laid out as a link: it is found at its place in the text.
            verify(label.linkAt(label.width * 0.5, label.height / 2) !== ""
                   || label.linkAt(label.contentWidth - 5, label.height / 2) !== "")
        }

        // Names of memory cards, instruments, files and customers reach the
        // message box and the labels: markup in them is shown as it stands
        // (no formatting, no picture loaded); only the program's own rich
        // text, marked as such, is rendered.
        function test_outsideTextIsShownAsItStands_data() {
            const name = "<img src=\"https://example.invalid/x.png\"><b>CARD</b>"
            return [
                { tag: "message box", component: messageBox, text: name, richText: undefined,
                  format: Text.PlainText },
                { tag: "message box, the program's own rich text", component: messageBox,
                  text: "<b>Update</b>", richText: true, format: Text.StyledText },
                { tag: "label", component: labelComponent, text: name, richText: undefined, format: Text.PlainText }
            ]
        }

        function test_outsideTextIsShownAsItStands(data) {
            const window = makeWindow(1280, 800)
            let label
            if (data.component === messageBox) {
                const dialog = createTemporaryObject(messageBox, window.contentItem)
                dialog.showDialog("Remove memory card", data.text, data.richText)
                tryCompare(dialog, "opened", true)
                label = findChild(dialog.contentItem, "messageLabel")
            } else {
                label = createTemporaryObject(labelComponent, window.contentItem, { text: data.text })
            }
            compare(label.textFormat, data.format)
            compare(label.text, data.text)
        }

        // A link of a message opens outside the program only for https and
        // mailto addresses.
        function test_onlyHttpsAndMailLinksOpen_data() {
            return [
                { tag: "https", link: "https://example.invalid/help", opens: true },
                { tag: "https, capitals", link: "HTTPS://example.invalid/help", opens: true },
                { tag: "mail", link: "mailto:support@example.invalid", opens: true },
                { tag: "http", link: "http://example.invalid/help", opens: false },
                { tag: "file", link: "file:///etc/passwd", opens: false },
                { tag: "script", link: "javascript:alert(1)", opens: false },
                { tag: "program", link: "/usr/bin/xterm", opens: false },
                { tag: "blank after https", link: " https://example.invalid", opens: false }
            ]
        }

        function test_onlyHttpsAndMailLinksOpen(data) {
            const dialog = createTemporaryObject(messageBox, root)
            compare(dialog.isOpenableLink(data.link), data.opens)
        }

        function test_modalFlagFollowsTheLastChange() {
            const window = makeWindow(1280, 800)
            const first = openIn(window, fixedSize)
            verify(window.isModalDialogVisible)
            const second = openIn(window, fixedSize)
            verify(window.isModalDialogVisible)
            second.close()
            tryCompare(second, "visible", false)
            // Cleared although the first dialog is still open.
            verify(!window.isModalDialogVisible)
            verify(first.visible)
        }

        function test_buttonBoxIsHiddenWithoutButtons() {
            const box = createTemporaryObject(buttonBox, root, { standardButtons: Dialog.NoButton })
            verify(!box.visible)
            box.standardButtons = Dialog.Ok | Dialog.Cancel
            verify(box.visible)
            compare(box.count, 2)
            compare(box.alignment, Qt.AlignRight)
            const ok = box.standardButton(Dialog.Ok)
            verify(ok.toString().indexOf("TvElevatedButton") === 0, ok.toString())
            compare(ok.implicitWidth, GlobalVars.pushButtonWidth)
        }

        function test_dialogButtonsAcceptAndReject() {
            const window = makeWindow(1280, 800)
            const dialog = openIn(window, fixedSize, { standardButtons: Dialog.Ok | Dialog.Cancel })
            const accepted = createTemporaryObject(spyComponent, root, { target: dialog, signalName: "accepted" })
            mouseClick(dialog.footer.standardButton(Dialog.Ok))
            compare(accepted.count, 1)
            tryCompare(dialog, "visible", false)
        }

        Component { id: spyComponent; SignalSpy { } }
    }
}
