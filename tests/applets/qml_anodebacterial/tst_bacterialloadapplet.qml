import QtQuick
import QtTest
import TamvorinUi
import applets.measurement

// The bacterial-load applet in its loader: Data and Share page, the display
// section, the limit switch and the command row that only service or admin
// mode offers.
Item {
    id: root
    width: 1200
    height: 900

    BacterialLoadApplet {
        id: loader
        anchors.fill: parent
    }

    TestCase {
        name: "BacterialLoadApplet"
        when: windowShown

        readonly property bool hasApplicationController: typeof ApplicationController !== "undefined"
                                                         && ApplicationController.serviceMode !== undefined

        function initTestCase() {
            loader.active = true
            tryVerify(() => loader.item !== null)
            loader.item.visible = true
        }

        function cleanup() {
            loader.appletController.hasMeasurementData = false
            if (hasApplicationController) {
                ApplicationController.serviceMode = false
                ApplicationController.adminMode = false
            }
        }

        function test_dataAndSharePage() {
            const applet = loader.item
            compare(applet.title, "Bacterial load")
            compare(loader.appletIconSource, "qrc:/libraries/TamvorinUi/images/BacterialLoad_Icon.png")
            compare(applet.pages.length, 2)
            compare(applet.pages[0].title, "Data")
            compare(applet.pages[1], applet.sharePage)
        }

        function test_displayOnlyWithDataAndDataViewCollapsed() {
            const applet = loader.item
            const display = findChild(applet.dataPage, "bacterialLoadDisplaySection")
            verify(display)
            // It fades out.
            tryVerify(() => !display.visible)
            verify(!applet.dataViewSection.collapsed)
            loader.appletController.hasMeasurementData = true
            tryVerify(() => display.visible)
            verify(applet.dataViewSection.collapsed)
        }

        function test_limitSwitch() {
            const controller = loader.appletController
            controller.hasMeasurementData = true
            const limitSwitch = findChild(loader.item.dataPage, "bacterialLoadLimitSwitch")
            verify(limitSwitch)
            verify(!limitSwitch.checked)
            limitSwitch.toggle()
            limitSwitch.clicked()
            compare(controller.bacterialLoadLimit, 10000)
            verify(limitSwitch.checked)
            // Shown again, the applet starts from the low limit.
            controller.isVisible = false
            controller.isVisible = true
            compare(controller.bacterialLoadLimit, 1000)
            verify(!limitSwitch.checked)
        }

        function test_commandRowOnlyInServiceOrAdminMode() {
            const controller = loader.appletController
            controller.hasMeasurementData = true
            const row = findChild(loader.item.dataPage, "bacterialLoadCommandRow")
            verify(row)
            verify(!row.visible)
            verify(!controller.testCommandsAllowed)
            verify(hasApplicationController)
            ApplicationController.serviceMode = true
            verify(row.visible)
            verify(controller.testCommandsAllowed)
            ApplicationController.serviceMode = false
            verify(!row.visible)
            ApplicationController.adminMode = true
            verify(row.visible)
            verify(controller.testCommandsAllowed)
        }

        function test_refusedCommandIsTold() {
            const controller = loader.appletController
            controller.hasMeasurementData = true
            controller.testCommandsAllowed = true
            const field = findChild(loader.item.dataPage, "bacterialLoadCommandField")
            const button = findChild(loader.item.dataPage, "bacterialLoadCommandButton")
            field.text = "SV_104"
            button.clicked()
            compare(controller.commandMessage, "A command must start with \"Z_\".")
            field.text = "Z_SV_104"
            button.clicked()
            compare(controller.commandMessage, "")
            compare(field.maximumLength, 14)
        }
    }
}
