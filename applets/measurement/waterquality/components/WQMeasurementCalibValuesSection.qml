import QtQuick
import TamvorinTypes 1.0
import TamvorinUi

// The module's calibration values (K-factors of the conductivity cell, the
// pH slope as percentage), each coloured by its limits with a word below it.
TvSubSectionClean {
    id: section

    property var controller: null
    property string dialogPurpose
    property int columns: 2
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

    readonly property alias kFactorLowField: kLowField
    readonly property alias kFactorHighField: kHighField
    readonly property alias ptsField: ptsField

    readonly property bool notCalibratedPurpose: dialogPurpose.endsWith("not_calibrated")
    readonly property int calibrationState: controller ? Number(controller.currentCalibrationState) : 0
    readonly property bool ecUncalibrated: notCalibratedPurpose
                                           && calibrationState === WqCalibrationStates.CALIBRATION_STATE_ec_not_calibrated
    readonly property bool phUncalibrated: notCalibratedPurpose
                                           && calibrationState === WqCalibrationStates.CALIBRATION_STATE_ph_not_calibrated

    // "none", "success", "warning" or "error" of a value against its limits.
    function statusOf(shown, v, validLower, validUpper, warningLower, warningUpper) {
        if (!shown)
            return "none"
        if (validLower <= v && v <= validUpper)
            return "success"
        if ((warningLower <= v && v < validLower) || (validUpper < v && v <= warningUpper))
            return "warning"
        if (v < warningLower || v > warningUpper)
            return "error"
        return "none"
    }

    function infoOf(status) {
        return status === "success" ? qsTranslate("Applet::WaterQuality", "valid")
             : status === "warning" ? qsTranslate("Applet::WaterQuality", "approaching limit")
             : status === "error" ? qsTranslate("Applet::WaterQuality", "not valid")
             : ""
    }

    title: qsTranslate("Applet::WaterQuality", "Calibration values")
    collapsed: false

    Grid {
        id: grid
        width: parent ? parent.width : 0
        columns: Math.max(1, section.columns)
        columnSpacing: GlobalVars.appLargeSpacing
        rowSpacing: GlobalVars.appMediumSpacing
        readonly property real cellWidth: (width - (columns - 1) * columnSpacing) / columns

        TvDataFieldQ {
            id: kLowField
            objectName: "wqKFactorLowField"
            width: grid.cellWidth
            readOnly: true
            title: "EC " + qsTranslate("Applet::WaterQuality", "K-Factor low") + ":"
            text: section.ecUncalibrated || !section.controller ? "----" : String(section.controller.kFactorLow)
            statusState: section.statusOf(!section.ecUncalibrated && !!section.controller,
                                          section.controller ? section.controller.kFactorLow : 0,
                                          section.kFactorLowValidLowerLimit, section.kFactorLowValidUpperLimit,
                                          section.kFactorLowWarningLowerLimit, section.kFactorLowWarningUpperLimit)
            helperText: section.infoOf(statusState)
        }
        TvDataFieldQ {
            id: kHighField
            objectName: "wqKFactorHighField"
            width: grid.cellWidth
            readOnly: true
            title: "EC " + qsTranslate("Applet::WaterQuality", "K-Factor high") + ":"
            text: section.ecUncalibrated || !section.controller ? "----" : String(section.controller.kFactorHigh)
            statusState: section.statusOf(!section.ecUncalibrated && !!section.controller,
                                          section.controller ? section.controller.kFactorHigh : 0,
                                          section.kFactorHighValidLowerLimit, section.kFactorHighValidUpperLimit,
                                          section.kFactorHighWarningLowerLimit, section.kFactorHighWarningUpperLimit)
            helperText: section.infoOf(statusState)
        }
        TvDataFieldQ {
            id: ptsField
            objectName: "wqPtsField"
            width: grid.cellWidth
            readOnly: true
            visible: !!section.controller && section.controller.phModePossible
            title: "pH " + qsTranslate("Applet::WaterQuality", "Percentage of Slope (PTS)") + ":"
            text: section.phUncalibrated || !section.controller ? "----" : String(section.controller.pts)
            statusState: section.statusOf(!section.phUncalibrated && !!section.controller,
                                          section.controller ? section.controller.pts : 0,
                                          section.ptsValidLowerLimit, section.ptsValidUpperLimit,
                                          section.ptsWarningLowerLimit, section.ptsWarningUpperLimit)
            helperText: section.infoOf(statusState)
        }
    }
}
