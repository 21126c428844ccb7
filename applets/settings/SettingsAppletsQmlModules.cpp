// Links the QML module of the settings applets into the program that
// links tamvorin_applets_settings_qml_plugins, so that "import applets.settings"
// finds its applet files.
#include "libraries/TamvorinUi/QmlModuleLinking.h"

TAMVORIN_LINK_QML_MODULE(qml_register_types_applets_settings, TamvorinSettingsAppletsPlugin)
