import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import TamvorinUi

// "Connection problems troubleshooting": the usual causes of a failed search
// or connection, one collapsible section each, text on the left and a picture
// on the right. Sections about one operating system show only there; this
// program runs on Linux, so its sections speak of the Linux desktop.
// The dialog stands closed on every connection page; its sections, texts and
// pictures are made when it first opens (sections is null until then).
TvDialogFlickablePage {
    id: dialog

    readonly property var _app: ApplicationWindow.window
    readonly property int columns: _app && _app.applicationColumns !== undefined ? _app.applicationColumns : 2
    readonly property string imagePath: "qrc:/libraries/TamvorinUi/components/connection/connectionhelp/images/"
    readonly property bool isLinux: Qt.platform.os === "linux"
    readonly property Item sections: sectionsLoader.item
    property bool _sectionsWanted: false

    title: qsTranslate("TamvorinUi::ConnectionHelp", "Connection problems troubleshooting")
    standardButtons: Dialog.Ok
    onAboutToShow: _sectionsWanted = true

    // A section: explanatory labels on the left, a picture on the right.
    component HelpSection: TvSubSectionClean {
        id: section
        property alias texts: textColumn.data
        property alias textSpacing: textColumn.spacing
        property string imageSource
        property int imageMaximumHeight: 200

        Layout.fillWidth: true
        collapsible: true

        GridLayout {
            width: parent ? parent.width : 0
            columns: dialog.columns
            columnSpacing: GlobalVars.appLargeSpacing
            rowSpacing: GlobalVars.appMediumSpacing

            ColumnLayout {
                id: textColumn
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                spacing: GlobalVars.appLargeSpacing
            }
            Image {
                objectName: "helpImage"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.maximumHeight: section.imageMaximumHeight
                Layout.preferredHeight: Math.min(section.imageMaximumHeight,
                                                 implicitWidth > 0 ? width * implicitHeight / implicitWidth : 0)
                Layout.alignment: Qt.AlignHCenter | Qt.AlignTop
                fillMode: Image.PreserveAspectFit
                horizontalAlignment: Image.AlignHCenter
                verticalAlignment: Image.AlignTop
                source: section.imageSource
            }
        }
    }

    component HelpText: TvLabel {
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
    }

    component Bullet: HelpText {
        leftPadding: GlobalVars.space6
    }

    Loader {
        id: sectionsLoader
        width: parent ? parent.width : 0
        active: dialog._sectionsWanted
        sourceComponent: Component {
            ColumnLayout {
                spacing: GlobalVars.appLargeSpacing

                HelpSection {
                    objectName: "bluetoothSection"
                    title: qsTranslate("TamvorinUi::ConnectionHelp", "Activate Bluetooth on your computer")
                    imageSource: dialog.imagePath + "bluetooth_linux.png"
                    imageMaximumHeight: 200
                    texts: [
                        HelpText {
                            text: qsTranslate("TamvorinUi::ConnectionHelp",
                                              "Please check whether Bluetooth is switched on in the system settings of your computer and whether a Bluetooth adapter is present.")
                        },
                        HelpText {
                            text: qsTranslate("TamvorinUi::ConnectionHelp",
                                              "The app is using Bluetooth LE to communicate with your measurement device.")
                        }
                    ]
                }

                HelpSection {
                    objectName: "connectionTypeSection"
                    title: qsTranslate("TamvorinUi::ConnectionHelp", "Activate connection type \"Bluetooth LE\" in the app")
                    imageSource: dialog.imagePath + "connection_selection.png"
                    imageMaximumHeight: 120
                    textSpacing: GlobalVars.space6
                    texts: [
                        HelpText {
                            text: qsTranslate("TamvorinUi::ConnectionHelp",
                                              "Please check whether you have marked the \"Bluetooth LE\" checkbox in the \"Connection types\" settings in the app.")
                        }
                    ]
                }

                HelpSection {
                    objectName: "linuxAccessSection"
                    visible: dialog.isLinux
                    title: qsTranslate("TamvorinUi::ConnectionHelp", "Allow access to Bluetooth and the USB dongle")
                    imageSource: dialog.imagePath + "dongle_access_linux.png"
                    imageMaximumHeight: 200
                    texts: [
                        HelpText {
                            text: qsTranslate("TamvorinUi::ConnectionHelp",
                                              "On Linux the Bluetooth service (BlueZ) must be running, and your user needs read and write access to the device files of the USB dongle and the serial ports:")
                        },
                        Bullet {
                            text: "• " + qsTranslate("TamvorinUi::ConnectionHelp",
                                                     "The Bluetooth service is started with \"systemctl start bluetooth\".")
                        },
                        Bullet {
                            text: "• " + qsTranslate("TamvorinUi::ConnectionHelp",
                                                     "The USB dongle is a \"/dev/hidraw\" device; ask your administrator for a udev rule that lets your user use it.")
                        },
                        Bullet {
                            text: "• " + qsTranslate("TamvorinUi::ConnectionHelp",
                                                     "Serial ports need membership of the group \"dialout\".")
                        }
                    ]
                }

                HelpSection {
                    objectName: "furtherSection"
                    title: qsTranslate("TamvorinUi::ConnectionHelp", "Further troubleshooting")
                    imageSource: dialog.imagePath + "unpairing_linux.png"
                    imageMaximumHeight: 360
                    texts: [
                        HelpText {
                            text: qsTranslate("TamvorinUi::ConnectionHelp",
                                              "If the app still doesn't find or doesn't connect to your measurement device:")
                        },
                        Bullet {
                            text: "• " + qsTranslate("TamvorinUi::ConnectionHelp",
                                                     "Unpair (\"Remove\") your measurement device in the Bluetooth settings of your operating system.")
                        },
                        Bullet {
                            text: "• " + qsTranslate("TamvorinUi::ConnectionHelp",
                                                     "Switch the measurement device off and on again and press \"Reset connections\".")
                        },
                        Bullet {
                            text: "• " + qsTranslate("TamvorinUi::ConnectionHelp", "Reinstall this app.")
                        }
                    ]
                }
            }
        }
    }
}
