import QtQuick
import QtQuick.Controls.Material
import TamvorinTypes 1.0
import TamvorinUi

// The applet of AboutApplet.qml, made from this file the first time it is
// opened, in that file's context: `loader` is its TvAppletLoader (title,
// icons, controller and the file's own settings).
TvApplet {
    id: applet
    objectName: "aboutApplet"

    // The window's copies of the legal texts, else the application
    // controller's own.
    readonly property var _controller: typeof ApplicationController !== "undefined" ? ApplicationController : null
    readonly property string _description: typeof description !== "undefined" ? description
                                             : _controller ? _controller.description : ""
    readonly property string _copyright: typeof copyright !== "undefined" ? copyright
                                           : _controller ? _controller.copyright : ""
    readonly property string _imprint: typeof imprint !== "undefined" ? imprint
                                         : _controller ? _controller.imprint : ""
    readonly property string _support: typeof support !== "undefined" ? support
                                         : _controller ? _controller.support : ""
    readonly property string _supportMail: typeof supportMail !== "undefined" ? supportMail
                                             : _controller ? _controller.supportMail : ""
    readonly property string _disclaimer: typeof disclaimer !== "undefined" ? disclaimer
                                            : _controller ? _controller.disclaimer : ""
    readonly property string _privacyPolicy: typeof privacyPolicy !== "undefined" ? privacyPolicy
                                               : _controller ? _controller.privacyPolicy : ""
    readonly property string _acknowledgments: typeof acknowledgments !== "undefined" ? acknowledgments
                                                 : _controller ? _controller.acknowledgements : ""
    // The editions whose logo leads to the extended mode.
    readonly property bool logoOpensExtendedMode: Qt.application.displayName.indexOf("Tamvorin link") >= 0
                                                  || Qt.application.displayName === "Tamvorin pulse"
    readonly property alias statusLogDialog: statusLogDialog

    function logoClicked() {
        if (logoOpensExtendedMode && typeof extendedModeRequest === "function")
            extendedModeRequest()
    }

    // A page of one long text. The text keeps the scroll bar's width
    // free at all times: a width that followed the scroll bar would
    // change the height that decides whether the bar is shown.
    component LegalPage: TvAppletPageFixedSize {
        id: legal
        property string sectionTitle: title
        property string text
        property int textFormat: Text.PlainText
        property string textObjectName
        property bool inGroupBox: false

        TvFlickable {
            id: flick
            anchors.fill: parent
            pageHeight: height
            contentWidth: width
            contentHeight: holder.height

            Item {
                id: holder
                width: flick.width - flick.scrollBar.width
                height: legal.inGroupBox ? box.height : section.height

                TvSectionClean {
                    id: section
                    width: parent.width
                    visible: !legal.inGroupBox
                    title: legal.sectionTitle
                    TvLabel {
                        objectName: legal.inGroupBox ? "" : legal.textObjectName
                        width: parent ? parent.width : 0
                        wrapMode: Text.WordWrap
                        textFormat: legal.textFormat
                        text: legal.text
                        onLinkActivated: link => Qt.openUrlExternally(link)
                    }
                }
                TvGroupBox {
                    id: box
                    width: parent.width
                    visible: legal.inGroupBox
                    title: legal.sectionTitle
                    TvLabel {
                        objectName: legal.inGroupBox ? legal.textObjectName : ""
                        width: parent ? parent.width : 0
                        wrapMode: Text.WordWrap
                        textFormat: legal.textFormat
                        text: legal.text
                    }
                }
            }
        }
    }

    title: loader.title
    appletIconSource: loader.appletIconSource
    appletController: loader.appletController

    pages: [
        TvAppletPage {
            id: aboutPage
            objectName: "aboutPage"
            title: qsTranslate("Applet::About", "About")

            Column {
                width: parent ? parent.width : 0
                spacing: GlobalVars.appLargeSpacing

                TvSectionClean {
                    objectName: "aboutSection"
                    width: parent.width
                    title: qsTranslate("Applet::About", "About")

                    Column {
                        width: parent ? parent.width : 0
                        spacing: GlobalVars.appMediumSpacing

                        Row {
                            width: parent.width
                            spacing: GlobalVars.space12

                            Column {
                                width: parent.width - logo.width - parent.spacing
                                spacing: GlobalVars.space6
                                TvLabel {
                                    objectName: "aboutName"
                                    width: parent.width
                                    font.bold: true
                                    wrapMode: Text.WordWrap
                                    text: Qt.application.displayName
                                }
                                TvLabel {
                                    objectName: "aboutDescription"
                                    width: parent.width
                                    font.italic: true
                                    wrapMode: Text.WordWrap
                                    text: applet._description
                                }
                                TvLabel {
                                    objectName: "aboutVersion"
                                    width: parent.width
                                    wrapMode: Text.WordWrap
                                    text: qsTranslate("Applet::About", "Version") + ": " + Qt.application.version
                                }
                                TvLabel {
                                    objectName: "aboutCopyright"
                                    width: parent.width
                                    wrapMode: Text.WordWrap
                                    text: qsTranslate("Applet::About", "Copyright") + ": " + applet._copyright
                                }
                            }
                            Image {
                                id: logo
                                objectName: "aboutLogo"
                                source: "qrc:/libraries/TamvorinUi/images/Quelvaris_Logo.png"
                                height: GlobalVars.width68
                                width: implicitHeight > 0 ? implicitWidth * height / implicitHeight : height
                                fillMode: Image.PreserveAspectFit
                                MouseArea {
                                    anchors.fill: parent
                                    onClicked: applet.logoClicked()
                                }
                            }
                        }

                        TvSubSectionClean {
                            objectName: "imprintSection"
                            width: parent.width
                            title: qsTranslate("Applet::About", "Imprint")
                            collapsible: true
                            collapsed: true
                            TvLabel {
                                width: parent ? parent.width : 0
                                wrapMode: Text.WordWrap
                                text: applet._imprint
                            }
                        }
                    }
                }

                TvSectionClean {
                    objectName: "supportSection"
                    width: parent.width
                    title: qsTranslate("Applet::About", "Support")

                    Column {
                        width: parent ? parent.width : 0
                        spacing: GlobalVars.appMediumSpacing

                        TvLabel {
                            objectName: "supportLink"
                            width: parent.width
                            wrapMode: Text.WordWrap
                            textFormat: Text.StyledText
                            text: qsTranslate("Applet::About", "Support") + ": <a href=\"" + applet._support + "\">"
                                  + applet._support + "</a>"
                            onLinkActivated: link => Qt.openUrlExternally(link)
                            HoverHandler {
                                cursorShape: parent.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.ArrowCursor
                            }
                        }
                        TvLabel {
                            objectName: "supportMailLink"
                            width: parent.width
                            wrapMode: Text.WordWrap
                            textFormat: Text.StyledText
                            text: qsTranslate("Applet::About", "Email") + ": <a href=\"mailto:" + applet._supportMail
                                  + "\">" + applet._supportMail + "</a>"
                            onLinkActivated: link => Qt.openUrlExternally(link)
                            HoverHandler {
                                cursorShape: parent.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.ArrowCursor
                            }
                        }
                        TvElevatedButton {
                            objectName: "statusLogButton"
                            text: qsTranslate("Applet::About", "Status Log")
                            onClicked: statusLogDialog.open()
                        }
                    }
                }
            }

            // The log as it stood when the dialog opened: it does not
            // follow new lines while it is open.
            TvDialogFlickableText {
                id: statusLogDialog
                objectName: "statusLogDialog"
                title: qsTranslate("Applet::About", "Status Log")
                onVisibleChanged: {
                    if (visible)
                        text = typeof StatusViewController !== "undefined" && StatusViewController
                               ? StatusViewController.text : ""
                }
            }
        },
        LegalPage {
            objectName: "disclaimerPage"
            title: qsTranslate("Applet::About", "Disclaimer")
            textObjectName: "disclaimerText"
            text: applet._disclaimer
        },
        LegalPage {
            objectName: "privacyPolicyPage"
            title: qsTranslate("Applet::About", "Privacy Policy")
            textObjectName: "privacyPolicyText"
            textFormat: Text.RichText
            text: applet._privacyPolicy
        },
        LegalPage {
            objectName: "acknowledgmentsPage"
            title: qsTranslate("Applet::About", "Acknowledgments")
            sectionTitle: qsTranslate("Applet::About", "Third party licenses")
            textObjectName: "acknowledgmentsText"
            inGroupBox: true
            text: applet._acknowledgments
        }
    ]
}
