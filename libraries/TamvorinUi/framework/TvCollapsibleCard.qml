import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import TamvorinUi

// Common base of TvSection and TvSubSection: a titled card with an inner page
// (for header and footer), an elevated background and the collapse states.
GroupBox {
    id: control

    default property alias pageContent: innerPage.contentData
    property alias header: innerPage.header
    property alias footer: innerPage.footer
    readonly property alias innerPage: innerPage

    property bool collapsible: false
    property bool collapsed: false

    property alias elevation: elevatedBackground.elevation
    property int backgroundRadius: TvStyle.card.radius
    property color backgroundColor: TvStyle.backgroundColor
    property int backgroundBorderWidth: 0
    property color backgroundBorderColor: TvStyle.rippleColor(TvStyle.RippleBackground.Primary)

    property color color: TvStyle.accentColor
    property int titleRadius: TvStyle.card.radius
    property int titleBorderWidth: 0
    property color titleBorderColor: TvStyle.rippleColor(TvStyle.RippleBackground.Primary)
    property bool titleBottomLine: true
    property real titleBackgroundOpacity: enabled ? 1.0 : 0.2

    // The item that the collapse states turn (the chevron's content item).
    property var collapseControlButtonContentItem: label && label.chevron ? label.chevron.contentItem : null

    property bool uiReady: false

    // The steps of the collapse and expand transitions by name, for callers
    // that follow them.
    readonly property var collapseAnimations: ({
        collapseFade: collapseFade, collapseHeight: collapseHeight, collapseRotation: collapseRotation,
        expandHeight: expandHeight, expandRotation: expandRotation, expandFade: expandFade
    })

    // Set by TvSection and TvSubSection
    property int _titlePadding: GlobalVars.space6
    property font _titleFont: TvStyle.textTheme.subtitle1

    function toggleCollapsed() {
        if (collapsible)
            collapsed = !collapsed
    }

    // Title bar and content overlap by one pixel: no double border line.
    spacing: -1
    padding: 12
    bottomPadding: padding
    topPadding: padding + (label && label.visible && label.implicitWidth > 0 ? label.implicitHeight + spacing : 0)
    implicitWidth: parent ? parent.width : 0
    width: parent ? parent.width : implicitWidth

    Layout.margins: GlobalVars.space2

    onCollapsibleChanged: {
        // A section that can no longer be expanded by the user expands.
        if (uiReady && !collapsible && collapsed)
            collapsed = false
    }
    Component.onCompleted: uiReady = true

    Page {
        id: innerPage
        objectName: "innerPage"
        width: parent ? parent.width : 0
        padding: 0
        focusPolicy: Qt.ClickFocus
        enabled: !control.collapsed
        background: null
    }

    label: TvSectionTitle {
        section: control
        basePadding: control._titlePadding
        font: control._titleFont
    }

    background: TvElevatedItem {
        id: elevatedBackground
        elevation: GlobalVars.elevation2
        backgroundRadius: control.backgroundRadius
        visible: elevation > GlobalVars.elevation0

        Rectangle {
            anchors.fill: parent
            radius: control.backgroundRadius
            color: control.backgroundColor
            border.width: control.backgroundBorderWidth
            border.color: control.backgroundBorderColor
        }
    }

    states: [
        State {
            name: "state_collapsed"
            when: control.collapsed
            PropertyChanges { target: control.contentItem; opacity: 0 }
            PropertyChanges { target: control; implicitHeight: control.label ? control.label.implicitHeight : 0 }
            PropertyChanges { target: control.collapseControlButtonContentItem; rotation: 90 }
        },
        State {
            name: "state_uncollapsed"
            when: !control.collapsed
            PropertyChanges { target: control.contentItem; opacity: 1 }
            PropertyChanges {
                target: control
                implicitHeight: control.contentHeight + control.topPadding + control.bottomPadding
            }
            PropertyChanges { target: control.collapseControlButtonContentItem; rotation: 0 }
        }
    ]

    // The card grows with its content still invisible, then the content fades
    // in; collapsing runs the other way round.
    transitions: [
        Transition {
            objectName: "expandTransition"
            from: "state_collapsed"
            to: "state_uncollapsed"
            SequentialAnimation {
                ParallelAnimation {
                    NumberAnimation {
                        id: expandHeight
                        objectName: "expandHeight"
                        target: control
                        property: "implicitHeight"
                        duration: 200
                        easing.type: Easing.OutCubic
                    }
                    NumberAnimation {
                        id: expandRotation
                        objectName: "expandRotation"
                        target: control.collapseControlButtonContentItem
                        property: "rotation"
                        duration: 200
                        easing.type: Easing.OutCubic
                    }
                }
                NumberAnimation {
                        id: expandFade
                        objectName: "expandFade"
                    target: control.contentItem
                    property: "opacity"
                    duration: 150
                    easing.type: Easing.OutCubic
                }
            }
        },
        Transition {
            objectName: "collapseTransition"
            from: "state_uncollapsed"
            to: "state_collapsed"
            SequentialAnimation {
                NumberAnimation {
                        id: collapseFade
                        objectName: "collapseFade"
                    target: control.contentItem
                    property: "opacity"
                    duration: 150
                    easing.type: Easing.OutCubic
                }
                ParallelAnimation {
                    NumberAnimation {
                        id: collapseHeight
                        objectName: "collapseHeight"
                        target: control
                        property: "implicitHeight"
                        duration: 200
                        easing.type: Easing.OutCubic
                    }
                    NumberAnimation {
                        id: collapseRotation
                        objectName: "collapseRotation"
                        target: control.collapseControlButtonContentItem
                        property: "rotation"
                        duration: 200
                        easing.type: Easing.OutCubic
                    }
                }
            }
        }
    ]
}
