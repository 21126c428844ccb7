import QtQuick
import TamvorinUi
import "LoggerConfigFormat.js" as Format

// Summary of the chosen sensor-module type: icon, name, measurement program
// and its values with their base units.
Row {
    id: control
    objectName: "qorbsSensDetails"

    property var loggerConfigSortedAvailableQorbsSensorData: null
    property var selectedQorbsSensType: null

    // The value lines, for the tests.
    readonly property alias valueLines: valueRepeater

    spacing: GlobalVars.appLargeSpacing

    Image {
        id: iconImage
        objectName: "qorbsSensIcon"
        width: 64
        height: 64
        fillMode: Image.PreserveAspectFit
        visible: source.toString().length > 0
        source: control.selectedQorbsSensType && control.selectedQorbsSensType.qorbsSensIcon.length > 0
                ? "qrc:/qorbsSensIcons/" + control.selectedQorbsSensType.qorbsSensIcon : ""
    }

    Column {
        width: Math.max(0, control.width - (iconImage.visible ? iconImage.width + control.spacing : 0))
        spacing: GlobalVars.appSmallSpacing

        TvLabel {
            objectName: "qorbsSensName"
            width: parent.width
            wrapMode: Text.WordWrap
            text: qsTranslate("TamvorinUi::DataLoggerConfig", "QORBs sens") + ": "
                  + (control.selectedQorbsSensType ? control.selectedQorbsSensType.qorbsSensName : "")
        }
        TvLabel {
            objectName: "measurementProgram"
            width: parent.width
            wrapMode: Text.WordWrap
            text: qsTranslate("TamvorinUi::DataLoggerConfig", "Measurement program") + ": "
                  + (control.selectedQorbsSensType ? control.selectedQorbsSensType.m6150QorbsSensAppName : 0)
        }
        TvLabel {
            width: parent.width
            text: qsTranslate("TamvorinUi::DataLoggerConfig", "Measurement values") + ":"
        }
        Repeater {
            id: valueRepeater
            model: control.loggerConfigSortedAvailableQorbsSensorData
            delegate: TvLabel {
                objectName: "measurementValueLine"
                leftPadding: GlobalVars.space12
                text: Format.valueText(model.dataObject, false)
            }
        }
    }
}
