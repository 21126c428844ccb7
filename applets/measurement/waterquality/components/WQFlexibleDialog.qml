import QtQuick
import QtQuick.Controls.Material
import TamvorinTypes 1.0
import TamvorinUi

// The one dialog of the water-quality applet: the applet settings, the
// report of a calibration result or of a module that is not calibrated, and
// the entry of the titrated hardness. What it shows and what Ok and Cancel
// do follow its purpose, which showDialog() sets 250 ms after opening.
TvDialogFlickablePage {
    id: dialog

    // The applet page: its measurementModeGlobal is read, its
    // calibrationModeActive switched on.
    property var applet: null
    property var controller: null
    property int columns: 2
    property string text
    property string purpose

    property real kFactorLowValidLowerLimit: 0
    property real kFactorLowValidUpperLimit: 0
    property real kFactorLowWarningLowerLimit: 0
    property real kFactorLowWarningUpperLimit: 0
    property real kFactorHighValidLowerLimit: 0
    property real kFactorHighValidUpperLimit: 0
    property real kFactorHighWarningLowerLimit: 0
    property real kFactorHighWarningUpperLimit: 0
    property real ptsValidLowerLimit: 0
    property real ptsValidUpperLimit: 0
    property real ptsWarningLowerLimit: 0
    property real ptsWarningUpperLimit: 0

    readonly property alias manualHardnessSection: hardnessSection
    readonly property alias measurementSettingsSection: settingsSection
    readonly property alias calibValuesSection: calibSection
    readonly property alias ph10Switch: ph10Switch
    readonly property alias messageLabel: messageLabel
    // The purpose that comes into force when the delay has run.
    property string pendingPurpose
    readonly property Timer purposeTimer: Timer {
        id: purposeTimer
        interval: 250
        onTriggered: dialog.applyPendingPurpose()
    }

    readonly property bool reportPurpose: purpose.endsWith("calibrated") || purpose.endsWith("out_of_bounds")
    readonly property int measurementMode: applet ? applet.measurementModeGlobal : 0

    function showDialog(title, text, purpose) {
        dialog.title = title
        dialog.text = text
        pendingPurpose = purpose
        open()
        purposeTimer.restart()
    }

    // The delayed part of showDialog(): the new purpose, and for the hardness
    // an empty input with the held values released.
    function applyPendingPurpose() {
        purposeTimer.stop()
        purpose = pendingPurpose
        if (purpose === "manual_hardness") {
            hardnessSection.reset()
            if (controller) {
                controller.manualHardness = "----"
                controller.isHold = false
            }
        }
    }

    function calibrationModeOn() {
        if (applet)
            applet.calibrationModeActive = true
    }

    scrollBarPolicy: ScrollBar.AlwaysOn
    Component.onCompleted: setScrollBarPolicy(ScrollBar.AlwaysOn)

    onAccepted: {
        if (purpose === "not_calibrated" || purpose === "warning_calibrated") {
            calibrationModeOn()
        } else if (purpose === "ec_out_of_bounds") {
            calibrationModeOn()
            if (controller)
                controller.sendEcCalibrationFactoryReset()
        } else if (purpose === "ph_out_of_bounds") {
            calibrationModeOn()
            if (controller)
                controller.sendPhCalibrationFactoryReset()
        } else if (purpose === "manual_hardness") {
            // Text that is no hardness keeps the dialog open with the field's warning.
            if (!hardnessSection.inputAcceptable) {
                open()
                return
            }
            if (controller) {
                controller.manualHardness = hardnessSection.hardnessValue
                controller.isHold = true
            }
        }
    }
    onRejected: {
        if (purpose === "ph_out_of_bounds") {
            calibrationModeOn()
            if (controller)
                controller.sendPhCalibrationFactoryReset()
        } else if (purpose === "manual_hardness") {
            hardnessSection.reset()
            if (controller) {
                controller.manualHardness = "----"
                controller.isHold = true
            }
        }
    }

    Column {
        width: parent ? parent.width : 0
        spacing: GlobalVars.appLargeSpacing
        topPadding: GlobalVars.space3
        leftPadding: GlobalVars.space3
        rightPadding: GlobalVars.space3
        readonly property real itemWidth: width - leftPadding - rightPadding

        TvLabel {
            id: messageLabel
            objectName: "wqDialogMessage"
            width: parent.itemWidth
            visible: dialog.reportPurpose
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: dialog.text
        }
        WQMeasurementCalibValuesSection {
            id: calibSection
            objectName: "wqCalibValuesSection"
            width: parent.itemWidth
            visible: dialog.reportPurpose || dialog.purpose === "settings"
            controller: dialog.controller
            columns: dialog.columns
            dialogPurpose: dialog.purpose
            kFactorLowValidLowerLimit: dialog.kFactorLowValidLowerLimit
            kFactorLowValidUpperLimit: dialog.kFactorLowValidUpperLimit
            kFactorLowWarningLowerLimit: dialog.kFactorLowWarningLowerLimit
            kFactorLowWarningUpperLimit: dialog.kFactorLowWarningUpperLimit
            kFactorHighValidLowerLimit: dialog.kFactorHighValidLowerLimit
            kFactorHighValidUpperLimit: dialog.kFactorHighValidUpperLimit
            kFactorHighWarningLowerLimit: dialog.kFactorHighWarningLowerLimit
            kFactorHighWarningUpperLimit: dialog.kFactorHighWarningUpperLimit
            ptsValidLowerLimit: dialog.ptsValidLowerLimit
            ptsValidUpperLimit: dialog.ptsValidUpperLimit
            ptsWarningLowerLimit: dialog.ptsWarningLowerLimit
            ptsWarningUpperLimit: dialog.ptsWarningUpperLimit
        }
        WQMeasurementSettingsSection {
            id: settingsSection
            objectName: "wqMeasurementSettingsSection"
            width: parent.itemWidth
            visible: dialog.purpose === "settings"
            controller: dialog.controller
            columns: dialog.columns
        }
        WQManualHardnessSection {
            id: hardnessSection
            objectName: "wqManualHardnessSection"
            width: parent.itemWidth
            visible: dialog.purpose === "manual_hardness"
            controller: dialog.controller
            columns: dialog.columns
        }
        TvSwitch {
            id: ph10Switch
            objectName: "wqPh10Switch"
            visible: !!dialog.controller && dialog.controller.newFirmwareVersionDetected
                     && dialog.controller.phModePossible && dialog.purpose !== "manual_hardness"
                     && (dialog.measurementMode === 0 || dialog.measurementMode === 1)
            text: qsTranslate("Applet::WaterQuality", "pH 10 calibration allowed")
            checked: !!dialog.controller && dialog.controller.ph10CalibrationAllowed
            onClicked: {
                if (dialog.controller)
                    dialog.controller.ph10CalibrationAllowed = !dialog.controller.ph10CalibrationAllowed
                checked = Qt.binding(() => !!dialog.controller && dialog.controller.ph10CalibrationAllowed)
            }
        }
    }
}
