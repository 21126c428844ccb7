// Imports the static QML plugins of the UI library into the program that links
// tamvorin_ui_qml, so that "import TamvorinUi" finds its types.
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(TamvorinUiPlugin)
Q_IMPORT_QML_PLUGIN(TamvorinUiServicesPlugin)
Q_IMPORT_QML_PLUGIN(TamvorinUiAppletStatusViewPlugin)
Q_IMPORT_QML_PLUGIN(TamvorinUiEditableDataViewPlugin)
Q_IMPORT_QML_PLUGIN(TamvorinUiDataViewPlugin)
Q_IMPORT_QML_PLUGIN(TamvorinUiFilterDataViewPlugin)
Q_IMPORT_QML_PLUGIN(TamvorinUiRawDataViewPlugin)
Q_IMPORT_QML_PLUGIN(TamvorinUiDbActionsPlugin)
Q_IMPORT_QML_PLUGIN(TamvorinUiChartsPlugin)
