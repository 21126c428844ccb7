import QtQuick
import QtTest
import TamvorinUi
import TamvorinUi.Components.Input

// The customer section on the real "customerInterface": without the database
// the typed customer is remembered and shown again; with it customers are
// saved once (a name that exists asks before overwriting), picked from the
// list and undone.
Item {
    id: host
    width: 1000
    height: 1600

    property var messages: []
    property var infos: []
    property int appletColumns: 2
    property QtObject appletController: QtObject {
        property bool enableReportTableLayout: false
    }

    function showMessage(title, text) {
        messages = messages.concat([{ title: title, text: text }])
    }
    function showInfo(text) {
        infos = infos.concat([text])
    }

    readonly property var customerTexts: ["Bäckerei Kraus", "Kraus", "Ida", "Am Bach", "2", "93047", "Regensburg",
                                          "0941 123", "0941 124", "ida@example.org", "example.org"]

    TextInput {
        id: elsewhere
        y: host.height - 20
        width: 100
        height: 20
    }

    Component {
        id: sectionComponent
        CustomerInputSection {
            width: host.width
        }
    }

    SignalSpy {
        id: updates
        signalName: "customerInputValuesUpdated"
    }

    TestCase {
        name: "CustomerInput"
        when: windowShown

        function init() {
            FormTools.resetFiles()
            host.messages = []
            host.infos = []
            host.appletController.enableReportTableLayout = false
            ApplicationController.setDbControlsVisible(false)
            customerInterface.customerAdditionalData = false
        }

        function makeSection() {
            const section = createTemporaryObject(sectionComponent, host)
            verify(section)
            waitForRendering(section)
            tryVerify(function() { return !section.customerInput.selectionTimer.running }, 1000)
            return section
        }

        function type(section, texts) {
            for (let i = 0; i < texts.length; ++i) {
                const field = section.customerInput.field(i)
                field.textField.forceActiveFocus()
                field.text = texts[i]
            }
            elsewhere.forceActiveFocus()
        }

        function test_localModeRemembersTheTypedCustomerAndShowsItAgain() {
            const first = makeSection()
            verify(!first.customerDbActive)
            verify(!first.readOnlyMode)
            verify(!first.listButton.visible)
            verify(!first.newButton.visible)
            updates.target = first
            updates.clear()
            type(first, host.customerTexts)
            verify(first.customerValuesChanged)
            verify(updates.count > 0)
            compare(updates.signalArguments[0][0], 11)
            compare(first.customerValues, host.customerTexts)
            compare(customerInterface.getCurrentCustomerValues(), host.customerTexts)
            first.destroy()

            const second = makeSection()
            for (let i = 0; i < 11; ++i)
                compare(second.customerInput.field(i).text, host.customerTexts[i])
            // Local undo is the page's business.
            const spy = createTemporaryObject(signalSpyComponent, host,
                                              { target: second, signalName: "undoClicked" })
            second.undoButton.clicked()
            compare(spy.count, 1)
        }

        Component {
            id: signalSpyComponent
            SignalSpy { }
        }

        function test_fieldLengthLimitFollowsTheReportLayout_data() {
            return [
                { tag: "25 characters fit", table: false, length: 25, error: false },
                { tag: "26 characters are too long", table: false, length: 26, error: true },
                { tag: "table layout: 35 fit", table: true, length: 35, error: false },
                { tag: "table layout: 36 are too long", table: true, length: 36, error: true },
            ]
        }

        function test_fieldLengthLimitFollowsTheReportLayout(data) {
            host.appletController.enableReportTableLayout = data.table
            const section = makeSection()
            const field = section.customerInput.field(1)
            field.textField.forceActiveFocus()
            field.text = "x".repeat(data.length)
            compare(field.tooLong, data.error)
        }

        function test_databaseModeSavesOnceAndAsksBeforeOverwriting() {
            verify(FormTools.prepareModels())
            ApplicationController.setDbControlsVisible(true)
            const section = makeSection()
            const input = section.customerInput
            verify(section.customerDbActive)
            verify(section.readOnlyMode)
            verify(section.listButton.visible)
            verify(!section.undoButton.enabled)

            // Empty fields: "new" opens them, "save" warns.
            section.newButton.clicked()
            verify(!section.readOnlyMode)
            input.saveCustomerRequest(false)
            compare(host.messages.length, 1)
            compare(host.messages[0].title, "Warning")

            section.readOnlyMode = false
            const texts = host.customerTexts.slice()
            texts[0] = "Heizung Vogt"
            texts[1] = "Vogt"
            type(section, texts)
            const before = customerInterface.customers.rowCount()
            section.editButton.clicked() // "content-save" while open
            compare(customerInterface.customers.rowCount(), before + 1)
            verify(customerInterface.customerKey > 0)
            verify(section.readOnlyMode)
            verify(host.infos.indexOf("Customer Heizung Vogt added!") >= 0, JSON.stringify(host.infos))

            // The same name again: the overwrite question, nothing saved twice.
            section.readOnlyMode = false
            input.field(3).text = "Neuer Weg"
            input.saveCustomerRequest(false)
            tryVerify(function() { return input.saveDialog.opened })
            compare(input.saveDialog.purpose, "overwrite")
            compare(customerInterface.customers.rowCount(), before + 1)
            input.saveDialog.accept()
            tryVerify(function() { return !input.saveDialog.visible })
            compare(customerInterface.customers.rowCount(), before + 1)
            const row = customerInterface.getCustomerIndexByCustomerKey(customerInterface.customerKey)
            compare(customerInterface.getCustomerValues(row)[3], "Neuer Weg")

            // Undo asks, then shows the stored customer read-only.
            section.readOnlyMode = false
            section.undoButton.clicked()
            tryVerify(function() { return input.saveDialog.opened })
            compare(input.saveDialog.purpose, "undo")
            input.saveDialog.accept()
            verify(section.readOnlyMode)
        }

        function test_additionalDataChecksDuplicatesByCustomerAndName() {
            verify(FormTools.prepareModels())
            ApplicationController.setDbControlsVisible(true)
            customerInterface.customerAdditionalData = true
            const section = makeSection()
            const input = section.customerInput
            compare(section.inputCount, 13)
            compare(input.valuesIndexOffset, 2)
            section.readOnlyMode = false
            type(section, ["F-1", "K-1"].concat(host.customerTexts))
            input.saveCustomerRequest(false)
            verify(!input.saveDialog.visible)
            // Other numbers, same customer and name: a duplicate.
            section.readOnlyMode = false
            input.field(0).text = "F-2"
            input.field(1).text = "K-2"
            input.saveCustomerRequest(false)
            tryVerify(function() { return input.saveDialog.opened })
            compare(input.saveDialog.purpose, "overwrite")
            input.saveDialog.reject()
            tryVerify(function() { return !input.saveDialog.visible })
            customerInterface.customerAdditionalData = false
        }

        function test_listDialogPicksAndDeselectsTheCurrentCustomer() {
            verify(FormTools.prepareModels())
            customerInterface.appendCustomerToList(host.customerTexts)
            customerInterface.customerKey = 0
            ApplicationController.setDbControlsVisible(true)
            customerInterface.customerAdditionalData = true
            const section = makeSection()
            const input = section.customerInput
            section.listButton.clicked()
            tryVerify(function() { return input.listDialog.opened })
            // Opening the list turns the additional data off.
            verify(!customerInterface.customerAdditionalData)
            verify(section.customerList.count > 0)
            input._chooseFromList(0)
            verify(customerInterface.customerKey > 0)
            compare(section.customerValues[0], host.customerTexts[0])
            verify(host.infos.indexOf("Customer Ida Kraus selected!") >= 0)
            // The current one chosen again: none is selected.
            input._chooseFromList(0)
            compare(customerInterface.customerKey, 0)
            compare(section.customerValues[0], "")
            input.listDialog.close()
        }
    }
}
