import QtQuick
import QtQuick.Controls
import TamvorinTypes 1.0
import TamvorinUi

// Root view of the edition "Tamvorin link": the application frame with the
// edition's measurement and settings applets, in the order shown in the drawer.
TvApplication {
    id: root
    skipDeviceSelectionStartApplet: true
}
