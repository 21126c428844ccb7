// Imports the static QML plugins of the UI library into the program that links
// tamvorin_ui_qml, so that "import TamvorinUi" finds its types.
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(TamvorinUiPlugin)
Q_IMPORT_QML_PLUGIN(TamvorinUiDbActionsPlugin)
Q_IMPORT_QML_PLUGIN(TamvorinUiChartsPlugin)
