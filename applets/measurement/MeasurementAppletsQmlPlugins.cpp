// Imports the static QML plugin of the measurement applets into the program
// that links tamvorin_applets_measurement_qml_plugins, so that
// "import applets.measurement" finds its applet files.
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(TamvorinMeasurementAppletsPlugin)
