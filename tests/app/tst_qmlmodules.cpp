// The QML modules of the UI library and of the applets, as the program links
// them (tamvorin_app): every "import <uri>" resolves from the resources, the
// C++ types of a module are registered once a document imports it, and no
// module brings a static plugin of its own (unless the build asks for
// plugins, TAMVORIN_QML_STATIC_PLUGINS).
#include "TestEnvironment.h"
#include "app/QmlEngineHolder.h"

#include <QJsonObject>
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
