import QtQuick
import QtTest
import TamvorinUi

// Opening the list of an editable combo box hides the on-screen keyboard
// through the application controller, so that it does not cover the list.
Item {
    id: root
    width: 400
    height: 400

    Component {
        id: comboComponent
        TvComboBox { width: 240; model: ["Pa", "hPa", "mbar"] }
    }

    TestCase {
        name: "ComboBoxKeyboard"
        when: windowShown

        function init() {
            ApplicationController.clearKeyboardRequests()
        }

        function test_openingTheListHidesTheKeyboardOnlyWhenEditable_data() {
            return [
                { tag: "editable", editable: true, requests: [false] },
                { tag: "not editable", editable: false, requests: [] }
            ]
        }

        function test_openingTheListHidesTheKeyboardOnlyWhenEditable(data) {
            const box = createTemporaryObject(comboComponent, root, { editable: data.editable })
            box.popup.open()
            tryCompare(box.popup, "opened", true)
            compare(ApplicationController.keyboardRequests, data.requests)
            box.popup.close()
            tryCompare(box.popup, "visible", false)
        }
    }
}
