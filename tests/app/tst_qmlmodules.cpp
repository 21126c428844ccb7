// The QML modules of the UI library and of the applets, as the program links
// them (tamvorin_app): every "import <uri>" resolves from the resources, the
// C++ types of a module are registered once a document imports it, no
// module brings a static plugin of its own (unless the build asks for
// plugins, TAMVORIN_QML_STATIC_PLUGINS), and Qt's modules import from Qt's
// QML folder while their documents come from the resources.
#include "TestEnvironment.h"
#include "app/QmlEngineHolder.h"

#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

#include <memory>

namespace {
// Static plugins linked into this program whose class is `className`.
int staticPluginsOfClass(const QString &className)
{
    int count = 0;
    const auto plugins = QPluginLoader::staticPlugins();
    for (const QStaticPlugin &plugin : plugins) {
        if (plugin.metaData().value(QStringLiteral("className")).toString() == className)
            ++count;
    }
    return count;
}

// Compiles a document that imports `uri` 1.0; returns the errors, empty if none.
QString importErrors(QQmlEngine *engine, const QString &uri)
{
    QQmlComponent component(engine);
    component.setData(QStringLiteral("import QtQml\nimport %1 1.0\nQtObject {}\n").arg(uri).toUtf8(),
                      QUrl(QStringLiteral("qrc:/tst_qmlmodules/Import.qml")));
    if (component.isReady())
        return {};
    return component.errorString().isEmpty() ? QStringLiteral("not ready") : component.errorString();
}
} // namespace

class TestQmlModules : public QObject
{
    Q_OBJECT

    // The engine as the program sets it up: the modules at "qrc:/", the
    // program's own types (module "TamvorinTypes", imported by some module
    // files) registered.
    std::unique_ptr<QQmlEngine> m_engine;

private slots:
    void initTestCase()
    {
        m_engine = std::make_unique<QQmlEngine>();
        m_engine->addImportPath(QStringLiteral("qrc:/"));
        TamvorinApplication::QmlEngineHolder::instance()->registerQmlTypes(m_engine.get());
    }

    void cleanupTestCase() { m_engine.reset(); }

    void everyModuleImportsWithoutPlugin_data()
    {
        QTest::addColumn<QString>("uri");
        QTest::addColumn<QString>("pluginClass");
        const QList<std::pair<const char *, const char *>> modules = {
            {"TamvorinUi", "TamvorinUiPlugin"},
            {"TamvorinUi.Services", "TamvorinUiServicesPlugin"},
            {"TamvorinUi.Media", "TamvorinUiMediaPlugin"},
            {"TamvorinUi.Components.AppletStatusView", "TamvorinUiAppletStatusViewPlugin"},
            {"TamvorinUi.Components.EditableDataView", "TamvorinUiEditableDataViewPlugin"},
            {"TamvorinUi.Components.DataView", "TamvorinUiDataViewPlugin"},
            {"TamvorinUi.Components.FilterDataView", "TamvorinUiFilterDataViewPlugin"},
            {"TamvorinUi.Components.RawDataView", "TamvorinUiRawDataViewPlugin"},
            {"TamvorinUi.Components.M6150Remote", "TamvorinUiM6150RemotePlugin"},
            {"TamvorinUi.Components.DbActions", "TamvorinUiDbActionsPlugin"},
            {"TamvorinUi.Components.Inspection", "TamvorinUiInspectionInputPlugin"},
            {"TamvorinUi.Components.CustomForms", "TamvorinUiCustomFormsPlugin"},
            {"TamvorinUi.Components.Input", "TamvorinUiInputPlugin"},
            {"TamvorinUi.Components.ConnectionHelp", "TamvorinUiConnectionHelpPlugin"},
            {"TamvorinUi.Components.ConnectionControl", "TamvorinUiConnectionControlPlugin"},
            {"TamvorinUi.Components.DeviceInfo", "TamvorinUiDeviceInfoPlugin"},
            {"TamvorinUi.Components.DeviceValidation", "TamvorinUiDeviceValidationPlugin"},
            {"TamvorinUi.Components.DeviceMemory", "TamvorinUiDeviceMemoryPlugin"},
            {"TamvorinUi.Components.DeviceControl", "TamvorinUiDeviceControlPlugin"},
            {"TamvorinUi.Components.ConnectionDrawer", "TamvorinUiConnectionDrawerPlugin"},
            {"TamvorinUi.Components.StartApplets", "TamvorinUiStartAppletsPlugin"},
            {"TamvorinUi.Components.Charts", "TamvorinUiChartsPlugin"},
            {"TamvorinUi.Components.Logger", "TamvorinUiLoggerPlugin"},
            {"TamvorinUi.Components.LoggerConfig", "TamvorinUiLoggerConfigPlugin"},
            {"TamvorinUi.Components.ProjectManagement", "TamvorinUiProjectManagementPlugin"},
            {"TamvorinUi.Components.Collection", "TamvorinUiCollectionPlugin"},
            {"TamvorinUi.Pages.Share", "TamvorinUiSharePagePlugin"},
            {"TamvorinUi.Pages.Project", "TamvorinUiProjectPagePlugin"},
            {"applets.measurement", "TamvorinMeasurementAppletsPlugin"},
            {"applets.settings", "TamvorinSettingsAppletsPlugin"},
        };
        for (const auto &[uri, pluginClass] : modules)
            QTest::newRow(uri) << QString::fromLatin1(uri) << QString::fromLatin1(pluginClass);
    }

    // The import resolves through the module's qmldir in the resources
    // (what the program's engine finds at "qrc:/"); its static plugin is
    // linked only when the build makes plugins.
    void everyModuleImportsWithoutPlugin()
    {
        QFETCH(QString, uri);
        QFETCH(QString, pluginClass);
        const QString errors = importErrors(m_engine.get(), uri);
        QVERIFY2(errors.isEmpty(), qPrintable(errors));
#if defined(TAMVORIN_QML_STATIC_PLUGINS)
        QCOMPARE(staticPluginsOfClass(pluginClass), 1);
#else
        QCOMPARE(staticPluginsOfClass(pluginClass), 0);
#endif
    }

    void cppTypesRegisteredOnImport_data()
    {
        QTest::addColumn<QString>("uri");
        QTest::addColumn<QString>("type");
        for (const char *type : {"ApplicationFonts", "DeferredComponents", "DelayedTaskManager", "FileDownload", "PendingCreations",
                                 "VersionFile"})
            QTest::newRow(type) << QStringLiteral("TamvorinUi.Services") << QString::fromLatin1(type);
    }

    void qtModulesImportFromQtFolder_data()
    {
        QTest::addColumn<QString>("uri");
        QTest::addColumn<QString>("object");
        // The Qt modules the program's documents import, each with an object
        // whose type is a document of that module or one of its C++ types.
        QTest::newRow("QtQuick") << QStringLiteral("QtQuick") << QStringLiteral("Item {}");
        QTest::newRow("QtQuick.Controls") << QStringLiteral("QtQuick.Controls") << QStringLiteral("Label {}");
        QTest::newRow("QtQuick.Controls.Material")
            << QStringLiteral("QtQuick.Controls.Material") << QStringLiteral("Pane { Label {} }");
        QTest::newRow("QtQuick.Controls.Material.impl")
            << QStringLiteral("QtQuick.Controls.Material.impl") << QStringLiteral("Item { BoxShadow {} }");
        QTest::newRow("QtQuick.Controls.impl") << QStringLiteral("QtQuick.Controls.impl") << QStringLiteral("IconLabel {}");
        QTest::newRow("QtQuick.Templates") << QStringLiteral("QtQuick.Templates") << QStringLiteral("Control {}");
        QTest::newRow("QtQuick.Layouts") << QStringLiteral("QtQuick.Layouts") << QStringLiteral("RowLayout {}");
        QTest::newRow("QtQuick.Window") << QStringLiteral("QtQuick.Window") << QStringLiteral("Item {}");
        QTest::newRow("QtQuick.Shapes") << QStringLiteral("QtQuick.Shapes") << QStringLiteral("Shape {}");
        QTest::newRow("QtQml.Models") << QStringLiteral("QtQml.Models") << QStringLiteral("ListModel {}");
    }

    // The engine finds Qt's modules in Qt's QML folder, not through the
    // copies of their qmldir files in Qt's resources (that import path is
    // left out for a shared Qt); the documents of a module (Material's Pane
    // and Label, BoxShadow) still load and are made.
    void qtModulesImportFromQtFolder()
    {
        QFETCH(QString, uri);
        QFETCH(QString, object);
        const QStringList paths = m_engine->importPathList();
        QVERIFY2(!paths.contains(QStringLiteral("qrc:/qt-project.org/imports")), qPrintable(paths.join(u' ')));
        QVERIFY2(paths.contains(QLibraryInfo::path(QLibraryInfo::QmlImportsPath)), qPrintable(paths.join(u' ')));

        QQmlComponent component(m_engine.get());
        component.setData(QStringLiteral("import QtQuick\nimport %1\n%2\n").arg(uri, object).toUtf8(),
                          QUrl(QStringLiteral("qrc:/tst_qmlmodules/QtModule.qml")));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        std::unique_ptr<QObject> created(component.create());
        QVERIFY(created);
    }

    // The module's type registration, linked from its library, registers the
    // C++ types when a document first imports the module.
    void cppTypesRegisteredOnImport()
    {
        QFETCH(QString, uri);
        QFETCH(QString, type);
        const QString errors = importErrors(m_engine.get(), uri);
        QVERIFY2(errors.isEmpty(), qPrintable(errors));
        QVERIFY2(qmlTypeId(uri.toUtf8().constData(), 1, 0, type.toUtf8().constData()) >= 0,
                 qPrintable(QStringLiteral("%1 is not registered in %2 1.0").arg(type, uri)));
    }
};

TAMVORIN_TEST_GUI_MAIN(TestQmlModules)
#include "tst_qmlmodules.moc"
