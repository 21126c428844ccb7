import QtQuick
import TamvorinUi

// A measurement applet of the test root view that asks before it is left:
// four tab pages (the arrows show) and three stack pages.
TvAppletLoader {
    id: loader

    title: "Tightness test"

    appletController: AppletControllerStandIn {
        compatibleDeviceNames: ["M2150"]
    }

    sourceComponent: Component {
        TvApplet {
            id: applet
            title: loader.title
            appletController: loader.appletController
            confirmAppletChange: true

            pages: [
                TvAppletPage { objectName: "tabPage0"; title: "Setup"; TvLabel { text: "Setup" } },
                TvAppletPage { objectName: "tabPage1"; title: "Stabilise"; TvLabel { text: "Stabilise" } },
                TvAppletPage { objectName: "tabPage2"; title: "Measure"; TvLabel { text: "Measure" } },
                TvAppletPage { objectName: "tabPage3"; TvLabel { text: "Untitled" } }
            ]
            stackSelectionPages: [
                TvAppletPage { objectName: "stackPage0"; title: "Step 1"; TvLabel { text: "Connect the hose" } },
                TvAppletPage { objectName: "stackPage1"; title: "Step 2"; TvLabel { text: "Apply the pressure" } },
                TvAppletPage { objectName: "stackPage2"; title: "Step 3"; TvLabel { text: "Result" } }
            ]
        }
    }
}
