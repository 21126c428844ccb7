import QtQuick
import TamvorinTypes 1.0
import TamvorinUi

// The total hardness found by titration, typed by the user when it is not
// computed from the conductivity. The input takes a number that is not
// negative (in the user's locale or with a decimal point) or nothing.
TvSubSectionClean {
    id: section

    property var controller: null
    property int columns: 2

    readonly property string unitText: Qt.locale().name.endsWith("_IT") ? "[°fH]" : "[°dH]"
    readonly property alias inputText: hardnessField.text
    readonly property alias hardnessField: hardnessField
    // The input as the controller takes it: "----" for an empty input, the
    // number with a decimal point, or "" when the input is no such number.
    readonly property string hardnessValue: valueOf(hardnessField.text)
    readonly property bool inputAcceptable: hardnessValue.length > 0

    function valueOf(text) {
        const trimmed = String(text).trim()
        if (trimmed.length === 0)
            return "----"
        let value = NaN
        try {
            value = Number.fromLocaleString(Qt.locale(), trimmed)
        } catch (e) {
            value = NaN
        }
        if (isNaN(value) && /^\d+(\.\d+)?$|^\.\d+$/.test(trimmed))
            value = Number(trimmed)
        return isNaN(value) || !isFinite(value) || value < 0 ? "" : String(value)
    }

    function reset() {
        hardnessField.text = ""
    }

    title: qsTranslate("Applet::WaterQuality", "Manual total hardness")
    collapsed: false

    Column {
        id: content
        width: parent ? parent.width : 0
        spacing: GlobalVars.appMediumSpacing

        TvTextField {
            objectName: "wqWaterTreatmentField"
            width: content.width
            readOnly: true
            title: qsTranslate("Applet::WaterQuality", "Your selected water treatment is") + ":"
            text: section.controller ? section.controller.waterTreatment : ""
        }
        Grid {
            id: grid
            width: content.width
            columns: Math.max(1, section.columns)
            columnSpacing: GlobalVars.appLargeSpacing
            rowSpacing: GlobalVars.appMediumSpacing
            readonly property real cellWidth: (width - (columns - 1) * columnSpacing) / columns

            AnimatedImage {
                objectName: "wqTitrationPicture"
                width: grid.cellWidth
                height: Math.min(150, sourceSize.height > 0 ? width * sourceSize.height / sourceSize.width : 150)
                source: "qrc:/applets/measurement/WaterQuality/images/titration.gif"
                fillMode: Image.PreserveAspectFit
                horizontalAlignment: Image.AlignHCenter
                playing: section.visible
            }
            Column {
                width: grid.cellWidth
                spacing: GlobalVars.appSmallSpacing
                Repeater {
                    model: [qsTranslate("Applet::WaterQuality", "To determine the total hardness, a sample must be titrated."),
                            "• " + qsTranslate("Applet::WaterQuality", "Rinse the test tube thoroughly with the water to be tested"),
                            "• " + qsTranslate("Applet::WaterQuality", "Fill the test tube up to the 5 ml mark"),
                            "• " + qsTranslate("Applet::WaterQuality", "Add the titration solution drop by drop"),
                            "• " + qsTranslate("Applet::WaterQuality", "The number of drops until the color changes corresponds to the total hardness in %1").arg(section.unitText)]
                    TvLabel {
                        required property string modelData
                        width: grid.cellWidth
                        wrapMode: Text.WordWrap
                        textFormat: Text.PlainText
                        text: modelData
                    }
                }
            }
        }
        TvTextField {
            id: hardnessField
            objectName: "wqManualHardnessField"
            width: content.width
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            title: qsTranslate("Applet::WaterQuality", "Manual hardness %1").arg(section.unitText) + ":"
            ownErrorCheck: true
            inputError: !section.inputAcceptable
            onEditingFinished: {
                if (section.controller && section.inputAcceptable)
                    section.controller.manualHardness = section.hardnessValue
            }
        }
    }
}
