import QtQuick
import QtQuick.Controls.impl
import QtQuick.Controls.Material
import TamvorinUi

// The applet list of the applet drawer: the start applets above, the
// measurement applets (the list's own rows), the settings applets below.
// A row shows an applet while its loader offers it; a row of a disabled
// loader is drawn greyed with a link badge (its applet waits until the
// instrument is disconnected) and tells the loader's reason as a tool tip and
// on a click. The window writes the three highlight indexes after an applet
// was shown; a click only asks the window for the change.
TvVerticalListView {
    id: content

    property bool minifyDrawer: false
    property int drawerWidth: GlobalVars.drawerWidth
    property var startApplets: []
    property var measurementApplets: []
    property var settingsApplets: []
    property int startCurrentIndex: -1
    property int settingsCurrentIndex: -1

    // Sizes shared by every row.
    readonly property int entryLeftPadding: minifyDrawer
                                            ? drawerWidth - (GlobalVars.iconButtonWidthSmall + GlobalVars.appLargeSpacing)
                                            : GlobalVars.appLargeSpacing
    readonly property int entryRightPadding: GlobalVars.appSmallSpacing
    readonly property int entryIconSize: GlobalVars.iconButtonWidthSmall
    readonly property int badgeSize: GlobalVars.width20

    readonly property var _window: ApplicationWindow.window
    readonly property var _applicationController: typeof ApplicationController !== "undefined"
                                                  ? ApplicationController : null
    readonly property bool _homeAppletUsed: !!_applicationController && _applicationController.isHomeAppletUsed
    // Number of measurement applets offered now (the window's compatible applets).
    readonly property int offeredMeasurementApplets: {
        let offered = 0
        const applets = measurementApplets ? measurementApplets : []
        for (let i = 0; i < applets.length; ++i) {
            if (applets[i] && applets[i].currentVisible)
                ++offered
        }
        return offered
    }
    readonly property bool settingsSeparatorShown: !_homeAppletUsed || offeredMeasurementApplets > 0

    // The drawer closes after a choice where it covers the applet.
    function _closeDrawerAfterChoice(closeOutsideDesktop) {
        const win = _window
        if (!win)
            return
        const drawer = win.applicationDrawer
        if (!drawer)
            return
        const overlap = win.overlapMode === true
        const close = closeOutsideDesktop ? (!GlobalVars.isDesktopMode || overlap) : (GlobalVars.isPhoneMode || overlap)
        if (close)
            drawer.close()
    }

    // A click on a row that cannot be chosen says why.
    function explainUnavailable(loader) {
        if (_window && loader)
            _window.showInfo(loader.unavailableReason)
    }

    function activateStartEntry(index) {
        const win = _window
        if (!win)
            return
        if (index === 0)
            win.activateDeviceSelectionPage()
        else if (index === 1)
            win.activateConnectionPage()
        else if (index === 2)
            win.activateStartPage()
        _closeDrawerAfterChoice(false)
    }

    function activateMeasurementEntry(index) {
        if (_window)
            _window.activateApplicationPage(index)
        _closeDrawerAfterChoice(false)
    }

    function activateSettingsEntry(index) {
        if (_window)
            _window.activateSettingsPage(index)
        _closeDrawerAfterChoice(true)
    }

    // Nothing is highlighted until the window says so (a list view would
    // make its first row current by itself).
    currentIndex: -1
    // The start entries above the rows change their height once their
    // loaders are known; a list taller than the drawer would keep its first
    // row in place and push the start entries out at the top. A list the
    // user has scrolled stays where it is.
    property bool _scrolledByUser: false
    onMovementStarted: _scrolledByUser = true
    onOriginYChanged: {
        if (!_scrolledByUser)
            positionViewAtBeginning()
    }
    spacing: 0
    cacheBuffer: Math.max(0, pageHeight)
    reuseItems: true
    model: measurementApplets

    // One row of the list, bound to one applet loader.
    component Entry: TvItemDelegate {
        id: entry

        required property var loader
        property bool isHighlighted: false
        // Start rows are always available; the others follow their loader.
        property bool followsLoaderEnabled: true
        readonly property bool available: !followsLoaderEnabled || !loader || loader.enabled
        readonly property string unavailableReason: available ? "" : loader.unavailableReason

        // A click on an available row.
        signal chosen()

        objectName: "drawerEntry"
        width: content.width
        visible: !!loader && loader.currentVisible === true
        height: visible ? implicitHeight : 0
        dimmed: !available
        onClicked: {
            if (available)
                chosen()
            else
                content.explainUnavailable(loader)
        }
        ToolTip.visible: !available && hovered && Window.window !== null
        ToolTip.delay: 500
        ToolTip.text: unavailableReason
        Accessible.description: unavailableReason
        leftPadding: content.entryLeftPadding
        rightPadding: content.entryRightPadding
        text: content.minifyDrawer || !loader ? "" : loader.title
        icon.source: loader ? loader.iconSource : ""
        icon.width: content.entryIconSize
        icon.height: content.entryIconSize
        icon.color: "transparent"
        radius: 0
        highlighted: isHighlighted

        TvVisibleBehavior on visible { }

        // A drawer that closes under the pointer sends its rows no leave:
        // the hover (and its ripple) would stay until the next visit.
        Connections {
            target: content._window ? content._window.applicationDrawer : null
            ignoreUnknownSignals: true
            function onClosed() {
                entry.hoverEnabled = false
                entry.hoverEnabled = Qt.binding(() => entry._hoverWanted)
            }
        }
        readonly property bool _hoverWanted: true
        hoverEnabled: _hoverWanted

        function _writeHighlight() {
            if (loader)
                loader.highlighted = highlighted
        }
        onHighlightedChanged: _writeHighlight()
        Component.onCompleted: if (highlighted) _writeHighlight()

        // Marks an applet that waits for the instrument to be disconnected.
        Rectangle {
            objectName: "linkBadge"
            z: 1
            visible: !entry.available
            width: content.badgeSize
            height: width
            radius: width / 2
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.leftMargin: entry.leftPadding
            anchors.bottomMargin: width / 4
            color: GlobalVars.setColorAlpha(TvStyle.disabledDividersColor(), 0.5)

            IconImage {
                anchors.centerIn: parent
                width: content.badgeSize
                height: width
                sourceSize.width: width
                sourceSize.height: height
                source: TvIcons.source("link-variant")
                color: "white"
            }
        }
    }

    header: Column {
        objectName: "drawerStartEntries"
        width: content.width
        topPadding: GlobalVars.appMediumSpacing

        Repeater {
            model: content.startApplets
            delegate: Entry {
                required property int index
                required property var modelData
                objectName: "drawerStartEntry" + index
                loader: modelData
                followsLoaderEnabled: false
                isHighlighted: content.startCurrentIndex === index
                onChosen: content.activateStartEntry(index)
            }
        }

        MenuSeparator {
            objectName: "drawerStartSeparator"
            x: content.entryLeftPadding
            width: content.width - x
        }
    }

    delegate: Entry {
        required property int index
        required property var modelData
        objectName: "drawerMeasurementEntry" + index
        loader: modelData
        isHighlighted: content.currentIndex === index
        onChosen: content.activateMeasurementEntry(index)
    }

    footer: Column {
        objectName: "drawerSettingsEntries"
        width: content.width

        MenuSeparator {
            objectName: "drawerSettingsSeparator"
            x: content.entryLeftPadding
            width: content.width - x
            visible: content.settingsSeparatorShown

            TvVisibleBehavior on visible { }
        }

        Repeater {
            model: content.settingsApplets
            delegate: Entry {
                required property int index
                required property var modelData
                objectName: "drawerSettingsEntry" + index
                loader: modelData
                isHighlighted: content.settingsCurrentIndex === index
                onChosen: content.activateSettingsEntry(index)
            }
        }
    }
}
