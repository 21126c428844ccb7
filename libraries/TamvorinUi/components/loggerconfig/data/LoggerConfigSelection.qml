import QtQuick
import TamvorinUi

// The configurations of the plugged logger: profile name and sensor module of
// each. A click chooses one, a double click chooses it for editing.
TvVerticalListView {
    id: control
    objectName: "loggerConfigSelection"

    property var loggerConfigSortedLoggerConfigData: null

    signal itemSelected(int index)
    signal itemSelectedForChange(int index)

    model: loggerConfigSortedLoggerConfigData
    keyNavigationEnabled: true
    focus: true
    // At most some rows: a list at its implicit height as high as all its
    // rows would make a row for every entry.
    implicitHeight: Math.min(contentHeight, 8 * GlobalVars.pushButtonHeight)

    // The list follows the model's current row (also when the controller moves it).
    Binding {
        target: control
        property: "currentIndex"
        value: control.loggerConfigSortedLoggerConfigData ? control.loggerConfigSortedLoggerConfigData.currentIndex : -1
    }

    delegate: TvItemDelegate {
        objectName: "loggerConfigDelegate"
        width: ListView.view ? ListView.view.width : 0
        readonly property var configuration: model.dataObject
        text: qsTranslate("Applet::DataLoggerConfig", "Profile name") + ": "
              + (configuration ? configuration.currentLoggerConfigProfileName : "")
        secondaryText: qsTranslate("Applet::DataLoggerConfig", "Selected QORBs sens") + ": "
                       + (configuration && configuration.selectedQorbsSens ? configuration.selectedQorbsSens.qorbsSensName : "")
        highlighted: ListView.isCurrentItem
        drawSeparator: true
        onClicked: control.itemSelected(index)
        onDoubleClicked: control.itemSelectedForChange(index)
    }

    Keys.onReturnPressed: {
        if (currentIndex >= 0)
            itemSelected(currentIndex)
    }
    onCurrentIndexChanged: {
        // Keyboard navigation chooses as a click does.
        if (activeFocus && loggerConfigSortedLoggerConfigData
                && currentIndex !== loggerConfigSortedLoggerConfigData.currentIndex && currentIndex >= 0)
            itemSelected(currentIndex)
    }
}
