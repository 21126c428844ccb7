import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material

// The list of applets in the applet drawer until an edition gives its own:
// the start applets, then the measurement applets, then the settings applets,
// each entry with icon and title; only applets that are offered are listed.
// The navigation writes the three highlight indexes (-1: none of the group).
TvFlickable {
    id: content

    property bool minifyDrawer: false
    property real drawerWidth: width
    property var startApplets: []
    property var measurementApplets: []
    property var settingsApplets: []
    property int currentIndex: -1
    property int settingsCurrentIndex: -1
    property int startCurrentIndex: -1
    readonly property int count: measurementApplets ? measurementApplets.length : 0

    function _activate(group, index) {
        if (group === "start") {
            if (index === 0)
                activateDeviceSelectionPage()
            else if (index === 1)
                activateConnectionPage()
            else
                activateStartPage()
        } else if (group === "application") {
            activateApplicationPage(index)
        } else {
            activateSettingsPage(index)
        }
    }

    contentWidth: width
    contentHeight: column.implicitHeight

    component Entry: ItemDelegate {
        id: entry
        required property var loader
        required property int entryIndex
        required property string group
        required property bool isHighlighted

        width: content.width
        visible: !!loader && loader.visible
        height: visible ? implicitHeight : 0
        highlighted: isHighlighted
        text: content.minifyDrawer || !loader ? "" : loader.title
        icon.source: loader ? loader.iconSource : ""
        icon.width: GlobalVars.iconFontSizeL
        icon.height: GlobalVars.iconFontSizeL
        icon.color: "transparent"
        font: TvStyle.textTheme.body2
        onIsHighlightedChanged: if (loader) loader.highlighted = isHighlighted
        onClicked: content._activate(group, entryIndex)
    }

    Column {
        id: column
        width: content.width

        Repeater {
            model: content.startApplets ? content.startApplets.length : 0
            delegate: Entry {
                required property int index
                loader: content.startApplets[index]
                entryIndex: index
                group: "start"
                isHighlighted: content.startCurrentIndex === index
            }
        }

        MenuSeparator { width: content.width; visible: content.count > 0 }

        Repeater {
            model: content.count
            delegate: Entry {
                required property int index
                loader: content.measurementApplets[index]
                entryIndex: index
                group: "application"
                isHighlighted: content.currentIndex === index
            }
        }

        MenuSeparator {
            width: content.width
            visible: content.settingsApplets && content.settingsApplets.length > 0
        }

        Repeater {
            model: content.settingsApplets ? content.settingsApplets.length : 0
            delegate: Entry {
                required property int index
                loader: content.settingsApplets[index]
                entryIndex: index
                group: "settings"
                isHighlighted: content.settingsCurrentIndex === index
            }
        }
    }
}
