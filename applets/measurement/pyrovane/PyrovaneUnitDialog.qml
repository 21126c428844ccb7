import QtQuick
import QtQuick.Controls.Material
import TamvorinUi

// The unit dialog of the applets on the flow and temperature module: a
// temperature and a volume-flow unit, each a row of radio buttons. The
// applet gives the titles of the two sections in its own words.
TvDialogFlickable {
    id: dialog

    property var controller: null
    property string temperatureTitle
    property string volumeFlowTitle
    property int columns: 2
    // Prefix of the object names of its parts.
    property string namePrefix: "pyrovane"

    title: qsTranslate("TamvorinUi::UnitChangeDialog", "Change units")
    standardButtons: Dialog.Ok

    Column {
        width: parent ? parent.width : 0
        spacing: GlobalVars.appLargeSpacing

        TvLabel {
            width: parent.width
            wrapMode: Text.WordWrap
            color: "red"
            text: qsTranslate("TamvorinUi::UnitChangeDialog", "Changing unit will reset measurement data.")
        }

        Repeater {
            model: [
                { title: dialog.temperatureTitle, name: "Temperature", temperature: true },
                { title: dialog.volumeFlowTitle, name: "VolumeFlow", temperature: false }
            ]
            TvSubSectionClean {
                id: section
                readonly property bool temperature: modelData.temperature
                objectName: dialog.namePrefix + modelData.name + "UnitSection"
                width: parent ? parent.width : 0
                title: modelData.title

                Grid {
                    width: parent ? parent.width : 0
                    columns: dialog.columns
                    Repeater {
                        model: !dialog.controller ? []
                               : section.temperature ? dialog.controller.allowedTemperatureUnitDescriptionList
                                                     : dialog.controller.allowedVolumeFlowUnitDescriptionList
                        TvRadioButton {
                            objectName: dialog.namePrefix + (section.temperature ? "TemperatureUnit_" : "VolumeFlowUnit_")
                                        + index
                            width: Math.max(implicitWidth, GlobalVars.minWidth180)
                            text: modelData
                            checked: !!dialog.controller
                                     && (section.temperature ? dialog.controller.currentUnitTemperatureIndex
                                                             : dialog.controller.currentUnitVolumeFlowIndex) === index
                            onClicked: {
                                if (section.temperature)
                                    dialog.controller.setCurrentUnitTemperatureIndex(index)
                                else
                                    dialog.controller.setCurrentUnitVolumeFlowIndex(index)
                            }
                        }
                    }
                }
            }
        }
    }
}
