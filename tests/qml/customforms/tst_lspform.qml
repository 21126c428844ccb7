import QtQuick
import QtTest
import TamvorinUi
import TamvorinUi.Components.CustomForms

// The limit-switch test form on a controller that records every
// applyCustomInputValue(value, index) and lets the test switch
// isCustomInputVisible.
Item {
    id: testRoot
    width: 900
    height: 900

    Component {
        id: controllerComponent
        QtObject {
            property bool isCustomInputVisible: true
            property var calls: []
            function applyCustomInputValue(value, valueIndex) { calls.push([value, valueIndex]) }
        }
    }

    Component {
        id: formComponent
        LspForm { }
    }

    TestCase {
        name: "LspForm"
        when: windowShown

        property var form: null
        property var controller: null

        function init() {
            controller = createTemporaryObject(controllerComponent, testRoot)
            form = createTemporaryObject(formComponent, testRoot, { appletController: controller })
            waitForRendering(form)
        }

        function item(name) {
            const found = findChild(form, name)
            verify(found, name)
            return found
        }

        function lastCall() {
            return controller.calls.length > 0 ? controller.calls[controller.calls.length - 1] : null
        }

        function typeInto(field, text) {
            field.forceActiveFocus()
            for (let i = 0; i < text.length; ++i)
                keyClick(text[i])
        }

        function clearField(field) {
            field.forceActiveFocus()
            field.selectAll()
            keyClick(Qt.Key_Delete)
        }

        function test_startState() {
            compare(controller.calls, [])
            compare(item("productComboBox").currentIndex, 0)
            compare(item("productComboBox").currentText, "Individual")
            verify(item("manufacturerField").visible)
            verify(item("chainNoButton").checked)
            verify(!item("dimensionEField").visible)
            verify(!item("dimensionYeField").visible)
        }

        // Manufacturer alone, then joined with the type; emptying Type keeps
        // the manufacturer's join with its blank.
        function test_manufacturerAndTypeMakeTheProduct() {
            typeInto(item("manufacturerField"), "Acme")
            compare(lastCall(), ["Acme", 0])
            typeInto(item("typeField"), "LS-9")
            compare(lastCall(), ["Acme LS-9", 0])
            clearField(item("typeField"))
            compare(lastCall(), ["Acme ", 0])
            clearField(item("manufacturerField"))
            compare(lastCall(), ["", 0])
            typeInto(item("typeField"), "T")
            compare(lastCall(), ["T", 0])
        }

        function test_listedProductIsSentAndHidesTheFields_data() {
            return [
                { tag: "LSK 31", index: 1, text: "ODALIS LSK 31" },
                { tag: "LSK 42", index: 2, text: "ODALIS LSK 42" }
            ]
        }

        function test_listedProductIsSentAndHidesTheFields(data) {
            item("productComboBox").currentIndex = data.index
            compare(lastCall(), [data.text, 0])
            verify(!item("manufacturerField").visible)
            verify(!item("typeField").visible)
        }

        // Back to "Individual" the product chosen before must not stay in the
        // report, whether the fields held text or not.
        function test_individualClearsTheProduct_data() {
            return [
                { tag: "fields empty", manufacturer: "", type: "" },
                { tag: "fields filled", manufacturer: "Acme", type: "LS-9" }
            ]
        }

        function test_individualClearsTheProduct(data) {
            typeInto(item("manufacturerField"), data.manufacturer)
            typeInto(item("typeField"), data.type)
            item("productComboBox").currentIndex = 2
            compare(lastCall(), ["ODALIS LSK 42", 0])
            item("productComboBox").currentIndex = 0
            compare(lastCall(), ["", 0])
            compare(item("manufacturerField").text, "")
            compare(item("typeField").text, "")
            verify(item("manufacturerField").visible)
        }

        function test_dimensionsSendTheirTextOrZero_data() {
            return [
                { tag: "X", field: "dimensionXField", index: 1, chain: false },
                { tag: "Y", field: "dimensionYField", index: 2, chain: false },
                { tag: "E", field: "dimensionEField", index: 4, chain: true },
                { tag: "Ye", field: "dimensionYeField", index: 5, chain: true }
            ]
        }

        function test_dimensionsSendTheirTextOrZero(data) {
            if (data.chain)
                mouseClick(item("chainYesButton"))
            const field = item(data.field)
            verify(field.visible)
            typeInto(field, "12,5")
            compare(lastCall(), ["12,5", data.index])
            clearField(field)
            compare(lastCall(), ["0", data.index])
        }

        function test_chainShowsAndHidesEAndYe() {
            mouseClick(item("chainYesButton"))
            compare(lastCall(), ["Yes", 3])
            verify(item("dimensionEField").visible)
            verify(item("dimensionYeField").visible)
            // The column places the fields "Yes" shows when it is next
            // polished; until then they lie over the chain buttons, where a
            // click on "No" would land on them (a user sees the placed form).
            waitForItemPolished(item("dimensionEField").parent.parent)
            typeInto(item("dimensionEField"), "300")
            mouseClick(item("chainNoButton"))
            compare(lastCall(), ["No", 3])
            verify(!item("dimensionEField").visible)
            // Hidden, not reset: the value stays with the controller's list.
            compare(item("dimensionEField").text, "300")
        }

        function test_hiddenByTheControllerResetsTheForm() {
            item("productComboBox").currentIndex = 1
            mouseClick(item("chainYesButton"))
            typeInto(item("dimensionXField"), "40")
            typeInto(item("dimensionYField"), "55")
            typeInto(item("dimensionEField"), "300")
            typeInto(item("dimensionYeField"), "310")
            controller.isCustomInputVisible = false
            compare(item("productComboBox").currentIndex, 0)
            verify(item("chainNoButton").checked)
            for (const name of ["dimensionXField", "dimensionYField", "dimensionEField", "dimensionYeField"])
                compare(item(name).text, "", name)
            // Turning visible again keeps the fresh state.
            controller.isCustomInputVisible = true
            compare(item("dimensionXField").text, "")
        }

        function test_returnMovesToTheNextField() {
            const x = item("dimensionXField")
            x.forceActiveFocus()
            keyClick(Qt.Key_Return)
            verify(!x.activeFocus)
            verify(item("dimensionYField").activeFocus)
        }
    }
}
