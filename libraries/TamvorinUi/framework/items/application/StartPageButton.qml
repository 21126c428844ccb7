import QtQuick
import QtQuick.Controls.impl
import QtQuick.Controls.Material
import TamvorinUi

// A large button of the start page: the picture of an applet or of a kind of
// instrument on a raised card with rounded corners, its title below. A
// device-kind button is framed in the accent colour while its kind is the
// selected one; a disabled applet button carries the link badge.
Column {
    id: button

    property var appletIconSource
    property var selectableDevice
    property var startPageButtonTitle
    property bool deviceSelection: false
    property var checked: !_homeAppletUsed ? false
                                           : selectableDevice === (_applicationController
                                                                   ? _applicationController.selectedDevice
                                                                   : undefined)

    readonly property alias hovered: mouseArea.containsMouse
    readonly property alias mouseArea: mouseArea

    readonly property var _applicationController: typeof ApplicationController !== "undefined"
                                                  ? ApplicationController : null
    readonly property bool _homeAppletUsed: !!_applicationController && _applicationController.isHomeAppletUsed

    signal clicked()

    spacing: GlobalVars.appMediumSpacing
    width: GlobalVars.startButtonSize

    TvElevatedItem {
        id: card
        objectName: "startPageButtonCard"
        width: GlobalVars.startButtonSize
        height: GlobalVars.startButtonSize
        backgroundRadius: TvStyle.card.radius
        elevation: GlobalVars.elevation6

        TvVisibleBehavior on visible { }

        Item {
            id: picture
            width: card.width
            height: card.height
            // The picture takes the card's rounded corners: the layer shown
            // through the alpha of a rounded rectangle of its size.
            layer.enabled: true
            layer.effect: ShaderEffect {
                property variant maskSource: ShaderEffectSource {
                    sourceItem: Rectangle {
                        width: picture.width
                        height: picture.height
                        radius: TvStyle.card.radius
                    }
                }
                fragmentShader: "qrc:/TamvorinUi/shaders/opacitymask.frag.qsb"
            }

            Image {
                objectName: "startPageButtonImage"
                anchors.fill: parent
                source: button.appletIconSource ? button.appletIconSource : ""
                fillMode: Image.PreserveAspectFit
                sourceSize.width: width
                sourceSize.height: height
                smooth: true
                mipmap: true
            }

            // Pointer over the button: a light veil.
            Rectangle {
                objectName: "startPageButtonHover"
                anchors.fill: parent
                color: TvStyle.dividersColor()
                opacity: 0.2
                visible: button.hovered
            }

            Rectangle {
                objectName: "startPageButtonFrame"
                anchors.fill: parent
                color: "transparent"
                border.width: 2
                border.color: button.hovered ? TvStyle.dividersColor()
                            : button.checked ? TvStyle.accentColor : "transparent"
            }

            // The applet waits for the instrument to be disconnected.
            Rectangle {
                objectName: "linkBadge"
                visible: !button.enabled
                width: GlobalVars.width20
                height: width
                radius: width / 2
                anchors.left: parent.left
                anchors.bottom: parent.bottom
                anchors.margins: width / 4
                color: GlobalVars.setColorAlpha(TvStyle.disabledDividersColor(), 0.5)

                IconImage {
                    anchors.centerIn: parent
                    width: GlobalVars.width20
                    height: width
                    sourceSize.width: width
                    sourceSize.height: height
                    source: TvIcons.source("link-variant")
                    color: "white"
                }
            }
        }

        MouseArea {
            id: mouseArea
            objectName: "startPageButtonMouseArea"
            anchors.fill: parent
            hoverEnabled: true
            enabled: button.enabled
            cursorShape: Qt.PointingHandCursor
            onClicked: button.clicked()
        }
    }

    TvLabel {
        objectName: "startPageButtonTitle"
        width: button.width
        text: button.startPageButtonTitle !== undefined && button.startPageButtonTitle !== null
              ? button.startPageButtonTitle : ""
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }
}
