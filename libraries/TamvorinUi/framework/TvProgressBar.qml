import QtQuick
import QtQuick.Controls.Material
import TamvorinUi

// Progress bar in the highlight colour of the library.
ProgressBar {
    Material.accent: GlobalVars.colorSignalViolet
}
