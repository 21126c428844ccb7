// Links the QML module of the measurement applets into the program that
// links tamvorin_applets_measurement_qml_plugins, so that
// "import applets.measurement" finds its applet files.
#include "libraries/TamvorinUi/QmlModuleLinking.h"

TAMVORIN_LINK_QML_MODULE(qml_register_types_applets_measurement, TamvorinMeasurementAppletsPlugin)
