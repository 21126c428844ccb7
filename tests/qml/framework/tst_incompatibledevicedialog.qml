import QtQuick
import QtTest
import TamvorinUi

// The dialog over an applet whose instrument does not suit it: without an
// instrument it says that none is connected, and a list that restricts
// nothing ("No Restrictions") is not shown.
Item {
    id: root
    width: 800
    height: 600

    property QtObject controller: QtObject {
        property bool isConnected: false
        property bool isCompatible: false
        property var compatibleDeviceNames: ["No Restrictions"]
    }
    property QtObject applet: QtObject {
        property var appletController: root.controller
    }

    Component {
        id: dialogComponent
        TvIncompatibleDeviceDialog { applet: root.applet }
    }

    TestCase {
        name: "IncompatibleDeviceDialog"
        when: windowShown

        function test_saysWhatIsTheMatter_data() {
            return [
                { tag: "nothing connected", connected: false, names: ["No Restrictions"],
                  title: "No instrument connected", text: "Connect an instrument on the Connections page.",
                  list: false },
                { tag: "nothing connected, restricted", connected: false, names: ["KS 250", "KS 300"],
                  title: "No instrument connected", text: "Connect an instrument on the Connections page.",
                  list: true },
                { tag: "another instrument", connected: true, names: ["KS 250"],
                  title: "Incompatible measurement device",
                  text: "The currently connected measurement device is incompatible with this applet.\n\n"
                        + "Please connect with a compatible measurement device.", list: true },
                { tag: "no names", connected: true, names: [], title: "Incompatible measurement device",
                  text: "The currently connected measurement device is incompatible with this applet.\n\n"
                        + "Please connect with a compatible measurement device.", list: false }
            ]
        }

        function test_saysWhatIsTheMatter(data) {
            root.controller.isConnected = data.connected
            root.controller.compatibleDeviceNames = data.names
            const dialog = createTemporaryObject(dialogComponent, root)
            compare(dialog.title, data.title)
            compare(findChild(dialog.contentItem, "incompatibleDeviceText").text, data.text)
            compare(dialog._restricted, data.list)
        }
    }
}
