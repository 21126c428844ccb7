import QtQuick
import QtQuick.Controls.Material
import TamvorinUi

// One calibration setting of the calibration page, by its position in the
// settings list: a spin box (in tenths for the O2 reference), the mode
// combo box or a date field. With ownVisibility it shows only for models the
// setting applies to.
Item {
    id: control
    property var page
    property int position: 0
    property bool ownVisibility: false
    readonly property var value: page ? page.setting(position) : null
    readonly property string kind: page ? (page.settingKinds[position] || "spin") : "spin"
    readonly property string valueTitle: value ? qsTranslate("Applet::DeviceSettingsSkarvethApplet", value.valueName) : ""
    objectName: "calibrationSetting_" + position
    width: parent ? parent.width : 0
    height: visible ? controlLoader.implicitHeight : 0
    visible: !ownVisibility || !page || page.applies(position)

    Loader {
        id: controlLoader
        width: parent.width
        sourceComponent: control.kind === "mode" ? modeComponent
                       : control.kind === "date" ? dateComponent : spinComponent
    }
    Component {
        id: spinComponent
        TvTitledSpinBox {
            width: control.width
            title: control.valueTitle
            spinBox.from: 0
            spinBox.to: control.kind === "tenths" ? 1000 : 10000
            spinBox.stepSize: control.kind === "step10" ? 10 : 1
            spinBox.editable: true
            spinBox.value: control.value ? Number(control.value.dataValue) || 0 : 0
            spinBox.textFromValue: function(value, locale) {
                return control.kind === "tenths" ? Number(value / 10).toLocaleString(locale, "f", 1)
                                                 : Number(value).toLocaleString(locale, "f", 0)
            }
            spinBox.valueFromText: function(text, locale) {
                const number = Number.fromLocaleString(locale, text)
                return control.kind === "tenths" ? Math.round(number * 10) : Math.round(number)
            }
            spinBox.onValueModified: if (control.value) control.value.dataValue = spinBox.value
        }
    }
    Component {
        id: modeComponent
        TvComboBox {
            width: control.width
            model: control.value && control.value.selectValues ? Array.from(control.value.selectValues) : []
            displayText: qsTranslate("Applet::DeviceSettingsSkarvethApplet", "Calibrate") + " " + currentText
            currentIndex: control.value ? model.indexOf(String(control.value.dataValue)) : -1
            onActivated: index => { if (control.value) control.value.dataValue = model[index] }
        }
    }
    Component {
        id: dateComponent
        TvTitledCheckableTextField {
            id: dateField
            width: control.width
            title: control.valueTitle
            checked: false
            textField.enabled: checked
            text: checked && control.value ? String(control.value.dataValue) : "----"
            textField.onTextEdited: if (control.value) control.value.dataValue = textField.text
            button.visible: true
            button.enabled: checked
            button.onClicked: page.openDatePicker(control.value)
            checkBox.onClicked: if (control.value) control.value.inputValue = checked
            Connections {
                target: control
                function onVisibleChanged() { if (!control.visible) dateField.checked = false }
            }
        }
    }
}
