import QtQuick
import QtTest
import TamvorinUi
import applets.measurement

// The two remote-control applets in their loaders, without the application.
Item {
    id: root
    width: 1200
    height: 800

    RemoteControlApplet {
        id: normal
        anchors.fill: parent
    }
    RemoteControlInternalApplet {
        id: internal
        anchors.fill: parent
    }

    TestCase {
        name: "RemoteControlApplets"
        when: windowShown

        function show(loader) {
            loader.active = true
            tryVerify(() => loader.item !== null)
            loader.item.visible = true
            return loader.item
        }
        function hide(loader) {
            loader.item.visible = false
            loader.active = false
        }

        function test_remoteControlHasOnePage() {
            const applet = show(normal)
            compare(normal.title, "Remote Control")
            compare(normal.appletIconSource, "qrc:/libraries/TamvorinUi/images/Remote_Icon.png")
            compare(applet.pages.length, 1)
            verify(normal.appletController.isVisible)
            const display = findChild(applet, "m6150RemoteDisplay")
            verify(display)
            verify(!display.deviceCompatible)
            // No instrument: the status shows instead of a screen.
            verify(findChild(display, "remoteStatusView").visible)
            verify(!findChild(display, "remoteKeys").enabled)
            compare(normal.appletController.aspectRatioWidth, 0.811)
            hide(normal)
            verify(!normal.appletController.isVisible)
        }

        function test_internalRemoteControlAddsTheRawData() {
            const applet = show(internal)
            compare(applet.pages.length, 2)
            compare(applet.pages[0].title, "Remote Control")
            compare(applet.pages[1].title, "Data")
            // The raw data is laid out only while its page is shown.
            const rawLoader = findChild(applet, "remoteRawDataLoader")
            verify(!rawLoader.active)
            applet.setCurrentAppletPageIndex(1, 0)
            tryVerify(() => rawLoader.active)
            applet.setCurrentAppletPageIndex(0, 0)
            tryVerify(() => !rawLoader.active)
            hide(internal)
        }

        // Each applet has its own controller; both find the engine's providers.
        function test_eachAppletHasItsOwnController() {
            verify(normal.appletController !== internal.appletController)
            compare(normal.appletController.objectName, "RemoteControlAppletController")
            compare(internal.appletController.objectName, "RemoteControlAppletController")
        }
    }
}
