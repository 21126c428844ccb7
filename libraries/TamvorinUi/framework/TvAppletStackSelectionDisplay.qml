import QtQuick

// The footer of an applet in stack mode: title and measurement state of the
// current stack page, drawn like its tab.
Item {
    id: display

    property var stackSelectionPages: []
    property int currentStackSelectionPageIndex: 0
    property var appletController: null
    readonly property var currentPage: stackSelectionPages && currentStackSelectionPageIndex >= 0
                                       && currentStackSelectionPageIndex < stackSelectionPages.length
                                       ? stackSelectionPages[currentStackSelectionPageIndex] : null

    implicitHeight: TvStyle.toolBarHeight

    TvAppletTabButton {
        objectName: "stackPageTitle"
        anchors.fill: parent
        tabButtonWidth: display.width
        tabIndex: display.currentStackSelectionPageIndex
        isCurrent: true
        // No separator line and no click: it only shows where the user is.
        enabled: !!display.currentPage
        hoverEnabled: false
        focusPolicy: Qt.NoFocus
        pageTitle: display.currentPage && display.currentPage.title !== undefined ? display.currentPage.title : ""
        pageIconSource: display.currentPage && display.currentPage.iconSource !== undefined
                        ? display.currentPage.iconSource : ""
        pageShowMeasurementState: display.currentPage && display.currentPage.showMeasurementState !== undefined
                                  ? display.currentPage.showMeasurementState : false
        pageTabBarIconState: display.currentPage && display.currentPage.tabBarIconState !== undefined
                             ? display.currentPage.tabBarIconState : "none"
        boundAppletController: display.appletController
    }
}
