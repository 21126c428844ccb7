import QtQuick
import TamvorinTypes 1.0
import TamvorinUi

// The settings of the conductivity evaluation: TDS factor, reference
// temperature and temperature coefficient. A field whose text is no number
// shows its error state and keeps the stored value.
TvSubSectionClean {
    id: section

    property var controller: null
    property int columns: 2

    readonly property alias tdsField: tdsField
    readonly property alias refTempField: refTempField
    readonly property alias tempCoeffField: tempCoeffField

    // The leading number of the text, in the user's locale or with a
    // decimal point; NaN when the text does not begin with one.
    function numberOf(text) {
        const trimmed = String(text).trim()
        let value = NaN
        try {
            value = Number.fromLocaleString(Qt.locale(), trimmed)
        } catch (e) {
            value = NaN
        }
        if (!isNaN(value))
            return value
        const match = /^[-+]?(\d+([.,]\d*)?|[.,]\d+)/.exec(trimmed)
        return match ? parseFloat(match[0].replace(",", ".")) : NaN
    }

    title: qsTranslate("Applet::WaterQuality", "Measurement settings")
    collapsed: false

    component SettingField: TvTextField {
        id: field
        property string key
        width: grid.cellWidth
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        ownErrorCheck: true
        inputError: isNaN(section.numberOf(text))
        text: section.controller ? String(section.controller[key]) : ""
        onEditingFinished: {
            const value = section.numberOf(text)
            if (isNaN(value) || !section.controller)
                return
            section.controller[key] = value
            text = Qt.binding(() => section.controller ? String(section.controller[field.key]) : "")
        }
    }

    Grid {
        id: grid
        width: parent ? parent.width : 0
        columns: Math.max(1, section.columns)
        columnSpacing: GlobalVars.appLargeSpacing
        rowSpacing: GlobalVars.appMediumSpacing
        readonly property real cellWidth: (width - (columns - 1) * columnSpacing) / columns

        SettingField {
            id: tdsField
            objectName: "wqTdsFactorField"
            key: "tdsFactor"
            title: qsTranslate("Applet::WaterQuality", "TDS Factor") + ":"
        }
        SettingField {
            id: refTempField
            objectName: "wqRefTempField"
            key: "refTemp"
            title: qsTranslate("Applet::WaterQuality", "Reference Temperature [°C]") + ":"
        }
        SettingField {
            id: tempCoeffField
            objectName: "wqTempCoeffField"
            key: "tempCoeff"
            title: qsTranslate("Applet::WaterQuality", "Temperature Coefficient") + ":"
        }
    }
}
