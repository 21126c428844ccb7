import QtQuick
import QtTest
import TamvorinUi

// The text field: length check, error state, read-only look and fonts.
Item {
    id: root
    width: 600
    height: 400

    Component {
        id: fieldComponent
        TvTextField { width: 400; title: "Customer"; infotext: "As printed in the report" }
    }

    TestCase {
        name: "TextField"
        when: windowShown

        function typeText(field, text) {
            field.forceActiveFocus()
            for (const c of text)
                keyClick(c)
        }

        function test_tooLongInputShowsTheErrorAfterTheLimit() {
            const field = createTemporaryObject(fieldComponent, root,
                                                { checkTextLength: true, maximumLengthCount: 25 })
            const helper = findChild(field, "helperLabel")
            typeText(field, "abcdefghijklmnopqrstuvwxy")
            compare(field.length, 25)
            verify(!field.errorState)
            compare(helper.text, "As printed in the report")
            verify(!field.trailingItem)

            keyClick("z")
            verify(field.errorState)
            compare(helper.text, "Input text is too long")
            verify(Qt.colorEqual(field.backgroundColor, TvStyle.errorColor))
            verify(Qt.colorEqual(field.backgroundHighlightColor, TvStyle.errorColor))
            verify(field.trailingItem)
            compare(field.trailingItem.objectName, "alertIcon")
            const iconPos = field.trailingItem.mapToItem(field, 0, 0)
            compare(iconPos.x + field.trailingItem.width, field.width)

            keyClick(Qt.Key_Backspace)
            verify(!field.errorState)
        }

        function test_noErrorBeforeTheFirstEdit() {
            const field = createTemporaryObject(fieldComponent, root,
                { checkTextLength: true, maximumLengthCount: 5, text: "longer than five" })
            verify(!field.errorState)
            typeText(field, "x")
            verify(field.errorState)
        }

        function test_errorTextOnlyWithLengthCheck() {
            const field = createTemporaryObject(fieldComponent, root, { maximumLengthCount: 2 })
            compare(field.errorText, "")
            typeText(field, "abc")
            verify(field.errorState)
            compare(findChild(field, "helperLabel").text, "As printed in the report")
        }

        function test_unacceptableInputIsAnError() {
            const field = createTemporaryObject(fieldComponent, root,
                { validator: Qt.createQmlObject("import QtQuick; RegularExpressionValidator { regularExpression: /[0-9]{3}/ }", root) })
            typeText(field, "12")
            verify(field.errorState)
            keyClick("3")
            verify(!field.errorState)
        }

        function test_readOnlyFieldLook() {
            const field = createTemporaryObject(fieldComponent, root, { readOnly: true, text: "71203456" })
            compare(field.backgroundBorderHeight, 1)
            const faint = GlobalVars.setColorAlpha(TvStyle.primaryColor, 0.4)
            verify(Qt.colorEqual(field.backgroundColor, faint))
            verify(Qt.colorEqual(field.backgroundHighlightColor, faint))
            verify(!field.selectByMouse)
            verify(!field.activeFocusOnPress)
            mouseClick(field)
            verify(!field.activeFocus)
        }

        function test_editableFieldLook() {
            const field = createTemporaryObject(fieldComponent, root)
            compare(field.backgroundBorderHeight, TvStyle.textField.backgroundBorderHeight)
            verify(Qt.colorEqual(field.backgroundColor, TvStyle.hintTextColor()))
            verify(Qt.colorEqual(field.backgroundHighlightColor, TvStyle.accentColor))
            verify(field.selectByMouse)
            compare(field.wrapMode, TextInput.WordWrap)
        }

        function test_fontsAndTitle() {
            const field = createTemporaryObject(fieldComponent, root)
            compare(field.font.pixelSize, TvStyle.textTheme.body2.pixelSize)
            field.large = true
            compare(field.font.pixelSize, TvStyle.textTheme.headline6.pixelSize)
            const title = findChild(field, "titleLabel")
            compare(title.text, "Customer")
            verify(!title.font.bold)
            field.titleIsBold = true
            verify(title.font.bold)
            field.titleIsBold = false
            verify(!title.font.bold)
        }

        function test_textChangesAreSignalled() {
            const field = createTemporaryObject(fieldComponent, root)
            const spy = createTemporaryObject(spyComponent, root, { target: field, signalName: "textChanged" })
            typeText(field, "ab")
            compare(spy.count, 2)
        }

        Component { id: spyComponent; SignalSpy { } }
    }
}
