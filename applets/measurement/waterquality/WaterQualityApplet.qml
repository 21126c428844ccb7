import TamvorinTypes 1.0
import TamvorinUi

// Water quality: conductivity (EC) and pH of a water sample measured with the
// water-quality module ("ZQ13": pH and EC, "ZQ14": EC only), the manual
// hardness where it is not computed, and the calibration of the conductivity
// cell and the pH electrode with reference fluids.
TvAppletLoader {
    id: loader

    // The measurement modes, indexed like the controller's currentMeasurementMode.
    enum MeasurementModes {
        Measure_pH_EC = 0,
        Measure_pH = 1,
        Measure_EC = 2
    }
    // The calibrations the chooser offers.
    enum CalibrationModesGlobal {
        Calib_pH7_pH4 = 0,
        Calib_pH7_pH10 = 1,
        Calib_ec1413 = 2,
        Calib_ec1288 = 3
    }
    // The buffer of the current point of a two-point pH calibration.
    enum PhCalibrationModes {
        Ph7_Calib = 0,
        Ph4_Calib = 1,
        Ph10_Calib = 2
    }

    //: Applet title
    title: qsTranslate("Applet::WaterQuality", "Water Quality")
    appletIconSource: "qrc:/libraries/TamvorinUi/images/ZQ13_Icon.png"
    appletIconSourceHighlighted: "qrc:/libraries/TamvorinUi/images/ZQ13_Icon_highlight.png"
    appletController: WaterQualityAppletController {}
    contentUrl: Qt.resolvedUrl("WaterQualityAppletContent.qml")
}
