import QtQuick
import QtQuick.Controls.Material
import TamvorinTypes 1.0
import TamvorinUi

// The applet of TutorialApplet.qml, made from this file the first time it is
// opened, in that file's context: `loader` is its TvAppletLoader (title,
// icons, controller and the file's own settings).
TvApplet {
    id: applet
    objectName: "tutorialApplet"

    component Step: TvAppletPageTutorial {
        objectName: "tutorialStep"
    }

    title: loader.title
    appletIconSource: loader.appletIconSource
    appletController: loader.appletController

    pages: [
        TvAppletPage {
            id: overviewPage
            objectName: "tutorialOverview"
            title: qsTranslate("Applet::Tutorial", "Overview")

            Column {
                width: parent ? parent.width : 0
                spacing: GlobalVars.appLargeSpacing

                Repeater {
                    model: [
                        { name: qsTranslate("Applet::Tutorial", "Connect QORBs"), page: 1 },
                        { name: qsTranslate("Applet::Tutorial", "Change Unit"), page: 7 },
                        { name: qsTranslate("Applet::Tutorial", "Share data"), page: 9 }
                    ]
                    delegate: TvElevatedButton {
                        required property int index
                        required property var modelData
                        objectName: "tutorialButton" + (index + 1)
                        anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
                        width: Math.min(GlobalVars.width254 * 2, overviewPage.width - 2 * overviewPage.contentPadding)
                        text: qsTranslate("Applet::Tutorial", "Tutorial") + " " + (index + 1) + ": " + modelData.name
                        onClicked: applet.setCurrentAppletPageIndex(modelData.page)
                    }
                }
            }
        },
        Step {
            title: qsTranslate("Applet::Tutorial", "Connect QORBs") + " 1"
            imageSource: "qrc:/applets/settings/tutorial/tutorial1_ConnectQorbs1.png"
            text: qsTranslate("Applet::Tutorial", "For switching on, press and hold down for two seconds the multi-purpose key of the QORBs device.")
        },
        Step {
            title: qsTranslate("Applet::Tutorial", "Connect QORBs") + " 2"
            imageSource: "qrc:/applets/settings/tutorial/tutorial1_ConnectQorbs2.png"
            text: qsTranslate("Applet::Tutorial", "The flashing blue LED indicates the search for a Bluetooth Smart connection.")
        },
        Step {
            title: qsTranslate("Applet::Tutorial", "Connect QORBs") + " 3"
            imageSource: "qrc:/applets/settings/tutorial/tutorial1_ConnectQorbs3.png"
            text: qsTranslate("Applet::Tutorial", "Choose your type of measurement device.")
        },
        Step {
            title: qsTranslate("Applet::Tutorial", "Connect QORBs") + " 4"
            imageSource: "qrc:/applets/settings/tutorial/tutorial1_ConnectQorbs4.png"
            text: qsTranslate("Applet::Tutorial", "Start search for the device. The QORBs must be on while the search is running.")
        },
        Step {
            title: qsTranslate("Applet::Tutorial", "Connect QORBs") + " 5"
            imageSource: "qrc:/applets/settings/tutorial/tutorial1_ConnectQorbs5.png"
            text: qsTranslate("Applet::Tutorial", "Select the required QORBs. When the connection is established, the colour of the LED at the QORBs LED changes from blue to green.")
        },
        Step {
            title: qsTranslate("Applet::Tutorial", "Connect QORBs") + " 6"
            imageSource: "qrc:/applets/settings/tutorial/tutorial1_ConnectQorbs6.png"
            text: qsTranslate("Applet::Tutorial", "Start the required measurement applet.")
        },
        Step {
            title: qsTranslate("Applet::Tutorial", "Change Unit") + " 1"
            imageSource: "qrc:/applets/settings/tutorial/tutorial2_ChangeUnit1.png"
            text: qsTranslate("Applet::Tutorial", "To change the unit, select the menu \"Change units\".")
        },
        Step {
            title: qsTranslate("Applet::Tutorial", "Change Unit") + " 2"
            imageSource: "qrc:/applets/settings/tutorial/tutorial2_ChangeUnit2.png"
            text: qsTranslate("Applet::Tutorial", "Choose the required unit.")
        },
        Step {
            title: qsTranslate("Applet::Tutorial", "Share data") + " 1"
            imageSource: "qrc:/applets/settings/tutorial/tutorial3_ShareData1.png"
            text: qsTranslate("Applet::Tutorial", "When you finished your measurement, switch to the \"Share\" page of your applet to share your measurement data.")
        },
        Step {
            title: qsTranslate("Applet::Tutorial", "Share data") + " 2"
            imageSource: "qrc:/applets/settings/tutorial/tutorial3_ShareData2.png"
            text: qsTranslate("Applet::Tutorial", "On the \"Share\" page, you can open further sections to enter details of your company, your customer or the measurement location.")
        },
        Step {
            title: qsTranslate("Applet::Tutorial", "Share data") + " 3"
            imageSource: "qrc:/applets/settings/tutorial/tutorial3_ShareData3.png"
            text: qsTranslate("Applet::Tutorial", "In the section \"Service Company\", you can enter details of your company, add your company's logo and your own signature.")
        },
        Step {
            title: qsTranslate("Applet::Tutorial", "Share data") + " 4"
            imageSource: "qrc:/applets/settings/tutorial/tutorial3_ShareData4.png"
            text: qsTranslate("Applet::Tutorial", "In the sections \"Customer\" and \"Location\", you can enter details of your customer and the measurement location.")
        },
        Step {
            title: qsTranslate("Applet::Tutorial", "Share data") + " 5"
            imageSource: "qrc:/applets/settings/tutorial/tutorial3_ShareData5.png"
            text: qsTranslate("Applet::Tutorial", "In the section \"Measurement\", you can add a comment, ask for a customer signature before the final export or add an additional photo to your measurement report.")
        },
        Step {
            title: qsTranslate("Applet::Tutorial", "Share data") + " 6"
            imageSource: "qrc:/applets/settings/tutorial/tutorial3_ShareData6.png"
            text: qsTranslate("Applet::Tutorial", "Finally, press the \"Share\" button to create and share your report.")
        }
    ]
}
