import QtQuick
import QtTest
import TamvorinUi
import TamvorinUi.Components.AppletStatusView

// The status lines of an applet without values, the list of suitable
// instruments and the ways to the connections.
Item {
    id: root
    width: 900
    height: 900

    // What the view reaches by plain name in the application.
    property QtObject appletController: AppletControllerStandIn { }
    property bool connectionDrawerEnabled: false
    property QtObject connectionDrawer: QtObject {
        property bool opened: false
        property int openCalls: 0
        function open() { ++openCalls; opened = true }
        function close() { opened = false }
    }
    property int connectionPageRequests: 0
    function activateConnectionPage() { ++connectionPageRequests }
    property var currentAppletLoader: null

    Component {
        id: statusViewComponent
        AppletStatusView { width: 800 }
    }
    Component {
        id: compatibleDevicesComponent
        CompatibleDevicesView { width: 800 }
    }

    TestCase {
        name: "AppletStatusView"
        when: windowShown

        function init() {
            const c = root.appletController
            c.isConnected = false
            c.hasDeviceData = false
            c.isCompatible = false
            c.hasMeasurementData = false
            c.compatibleDeviceNames = ["Dorvantix V1", "M2150"]
            root.connectionDrawerEnabled = false
            root.connectionDrawer.opened = false
            root.connectionDrawer.openCalls = 0
            root.connectionPageRequests = 0
            ApplicationController.isHomeAppletUsed = false
        }

        function line(view, name) {
            const row = findChild(view, name)
            return { visible: row.visible, text: findChild(row, "statusText").text,
                     icon: findChild(row, "statusIcon").state }
        }

        function test_linesFollowTheController_data() {
            return [
                { tag: "no device", connected: false, deviceData: false, compatible: false, data: false,
                  texts: ["No device connected"], icons: ["warning"], compatibleList: true },
                { tag: "reading device data", connected: true, deviceData: false, compatible: false, data: false,
                  texts: ["Device connected", "Reading device data"], icons: ["success", "working"],
                  compatibleList: true },
                { tag: "incompatible device", connected: true, deviceData: true, compatible: false, data: false,
                  texts: ["Device connected", "Device not compatible"], icons: ["success", "error"],
                  compatibleList: true },
                { tag: "no values yet", connected: true, deviceData: true, compatible: true, data: false,
                  texts: ["Device connected", "Device compatible", "Reading measurement data"],
                  icons: ["success", "success", "working"], compatibleList: false },
                { tag: "values arrive", connected: true, deviceData: true, compatible: true, data: true,
                  texts: ["Device connected", "Device compatible", "Received measurement data"],
                  icons: ["success", "success", "success"], compatibleList: false },
                // Reading the header again while the device counts as compatible.
                { tag: "compatible without device data", connected: true, deviceData: false, compatible: true,
                  data: false, texts: ["Device connected", "Reading device data", "Reading measurement data"],
                  icons: ["success", "working", "working"], compatibleList: false }
            ]
        }

        function test_linesFollowTheController(data) {
            const c = root.appletController
            c.isConnected = data.connected
            c.hasDeviceData = data.deviceData
            c.isCompatible = data.compatible
            c.hasMeasurementData = data.data
            const view = createTemporaryObject(statusViewComponent, root)
            compare(view.statusTexts, data.texts)
            const names = ["connectionStatusLine", "deviceStatusLine", "measurementStatusLine"]
            const icons = []
            for (const name of names) {
                const l = line(view, name)
                if (l.visible)
                    icons.push(l.icon)
            }
            compare(icons, data.icons)
            compare(findChild(view, "compatibleDevicesView").visible, data.compatibleList)
        }

        function test_linesChangeWithTheController() {
            const view = createTemporaryObject(statusViewComponent, root)
            compare(view.statusTexts, ["No device connected"])
            root.appletController.isConnected = true
            compare(view.statusTexts, ["Device connected", "Reading device data"])
            root.appletController.hasDeviceData = true
            root.appletController.isCompatible = true
            compare(view.statusTexts, ["Device connected", "Device compatible", "Reading measurement data"])
            root.appletController.disconnect()
            compare(view.statusTexts, ["No device connected"])
        }

        function test_showConnectionsToolBarWithoutConnectionDrawer() {
            const view = createTemporaryObject(statusViewComponent, root)
            const toolBar = findChild(view, "showConnectionsToolBar")
            verify(toolBar.visible)
            verify(!findChild(view, "showConnectionMenuButton").visible)
            mouseClick(findChild(view, "showConnectionsButton"))
            compare(root.connectionDrawer.openCalls, 1)
            compare(root.connectionPageRequests, 0)
            // With the home applet the connection page is shown instead.
            ApplicationController.isHomeAppletUsed = true
            mouseClick(findChild(view, "showConnectionsButton"))
            compare(root.connectionPageRequests, 1)
            compare(root.connectionDrawer.openCalls, 1)
            // Connected: the tool bar fades out.
            root.appletController.isConnected = true
            tryCompare(toolBar, "visible", false)
        }

        function test_connectionMenuButtonWithConnectionDrawer() {
            root.connectionDrawerEnabled = true
            const view = createTemporaryObject(statusViewComponent, root)
            const button = findChild(view, "showConnectionMenuButton")
            verify(button.visible)
            verify(!findChild(view, "showConnectionsToolBar").visible)
            verify(button.enabled)
            mouseClick(button)
            compare(root.connectionDrawer.openCalls, 1)
            verify(!button.enabled)
        }

        function test_compatibleListInsideTheStatusViewShowsAlsoWhenEmpty() {
            root.appletController.compatibleDeviceNames = []
            const view = createTemporaryObject(statusViewComponent, root)
            const list = findChild(view, "compatibleDevicesView")
            verify(list.visible)
            compare(list.title, "Compatible Measurement Devices")
            // Alone, the same list hides itself.
            const alone = createTemporaryObject(compatibleDevicesComponent, root)
            verify(!alone.visible)
        }

        function test_compatibleListListsTheNames() {
            const view = createTemporaryObject(compatibleDevicesComponent, root)
            verify(view.visible)
            const labels = []
            for (let i = 0; i < 2; ++i)
                labels.push(findChild(view, "compatibleDeviceName"))
            verify(labels[0])
            compare(view.compatibleDeviceNames, ["Dorvantix V1", "M2150"])
        }

        function test_pageMayShowTheListWhileCompatible() {
            root.appletController.isCompatible = true
            const view = createTemporaryObject(statusViewComponent, root, { compatibleDevicesVisible: true })
            verify(findChild(view, "compatibleDevicesView").visible)
        }

        function test_noProductLinkInThisProgram() {
            const view = createTemporaryObject(compatibleDevicesComponent, root,
                                               { compatibleDeviceNames: ["WG23 WG24"] })
            verify(!findChild(view, "productInfoLoader").active)
            verify(!view.showPyrovaneProductInfo)
        }

        function test_productLinkFollowsTheLocale_data() {
            return [
                { tag: "de_DE", locale: "de_DE", qorbs: "de_DE_QORBs.html", pyrovane: "de_DE_QORBs.html",
                  lineTesting: "de_DE_QORBs_Druck.html" },
                { tag: "nl_BE before _BE rules", locale: "nl_BE", qorbs: "nl_BE_QORBs.html",
                  pyrovane: "nl_BE_Pyrovane.html", lineTesting: "qorbs" },
                { tag: "fr_CH", locale: "fr_CH", qorbs: "ch_QORBs.html", pyrovane: "ch_Pyrovane.html",
                  lineTesting: "qorbs" },
                { tag: "de_CH", locale: "de_CH", qorbs: "ch_QORBs.html", pyrovane: "ch_Pyrovane.html",
                  lineTesting: "de_DE_QORBs_Druck.html" },
                { tag: "pt_BR", locale: "pt_BR", qorbs: "qorbs", pyrovane: "pyrovane", lineTesting: "qorbs" }
            ]
        }

        function test_productLinkFollowsTheLocale(data) {
            const view = createTemporaryObject(compatibleDevicesComponent, root, { localeName: data.locale })
            verify(view.redirectLinkQorbs.endsWith(data.qorbs))
            verify(view.redirectLinkPyrovane.endsWith(data.pyrovane))
            verify(view.redirectLinkLineTesting.endsWith(data.lineTesting))
        }

        function test_productInformationChoosesThePage() {
            const view = createTemporaryObject(compatibleDevicesComponent, root,
                                               { compatibleDeviceNames: ["QORB VT", "WG23 and WG24"] })
            view._chooseProductInfo()
            // A "VT" entry ends the search first.
            verify(!view.showPyrovaneProductInfo)
            view.compatibleDeviceNames = ["QORB TP", "WG23 and WG24"]
            view._chooseProductInfo()
            verify(view.showPyrovaneProductInfo)
            compare(view.compatibleDeviceNames[1], "Pyrovane R2, Pyrovane R2x")
            verify(view.productPageLinkValue.endsWith(view.redirectLinkPyrovane))
        }
    }
}
