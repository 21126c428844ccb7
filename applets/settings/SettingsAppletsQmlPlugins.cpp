// Imports the static QML plugin of the settings applets into the program that
// links tamvorin_applets_settings_qml_plugins, so that "import applets.settings"
// finds its applet files.
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(TamvorinSettingsAppletsPlugin)
