import QtQuick
import TamvorinUi

// The sensor-module types a logger can be configured with, with their icons.
TvVerticalListView {
    id: control
    objectName: "qorbsSensSelection"

    property var loggerConfigSortedAvailableQorbsSens: null

    signal itemSelected(int index)
    signal itemSelectedForChange(int index)

    model: loggerConfigSortedAvailableQorbsSens
    keyNavigationEnabled: true
    focus: true

    Binding {
        target: control
        property: "currentIndex"
        value: control.loggerConfigSortedAvailableQorbsSens ? control.loggerConfigSortedAvailableQorbsSens.currentIndex : -1
    }

    delegate: TvItemDelegate {
        objectName: "qorbsSensDelegate"
        width: ListView.view ? ListView.view.width : 0
        readonly property var sensorType: model.dataObject
        icon.source: sensorType && sensorType.qorbsSensIcon.length > 0 ? "qrc:/qorbsSensIcons/" + sensorType.qorbsSensIcon : ""
        icon.color: "transparent"
        icon.width: 40
        icon.height: 40
        text: qsTranslate("Applet::TamvorinUi", "QORBs sens") + ": " + (sensorType ? sensorType.qorbsSensName : "")
        secondaryText: qsTranslate("Applet::TamvorinUi", "Measurement program") + ": "
                       + (sensorType ? sensorType.m6150QorbsSensAppName : "")
        highlighted: ListView.isCurrentItem
        drawSeparator: true
        onClicked: control.itemSelected(index)
        onDoubleClicked: control.itemSelectedForChange(index)
    }
}
