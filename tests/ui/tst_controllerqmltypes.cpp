/*
 * Checks that controllers, chart types and their enums can be used from QML by name, and that the
 * types carried by their signals are known to the meta-type system. The provider is set and the
 * types are registered once, before the first test. One test then loads a small QML document whose
 * properties call into the controllers, and C++ reads the results back from the root object. The
 * other looks types up by name.
 */
#include "TestEnvironment.h"

#include "ControllerTestRig.h"

#include "libraries/TamvorinUi/charts/ChartConfigurationType.h"
#include "libraries/TamvorinUi/charts/ChartSettingsType.h"
#include "libraries/TamvorinUi/controller/AppletControllerBase.h"
#include "libraries/TamvorinUi/controller/AppletControllerM6150.h"
#include "libraries/TamvorinUi/controller/AppletControllerQorbs.h"
#include "libraries/TamvorinUi/controller/ControllerQmlTypes.h"
#include "libraries/TamvorinUi/dataview/DataViewQmlTypes.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QScopedPointer>
#include <QSettings>

using namespace TamvorinUi;

// The provider is a member so that it lives through all tests. The singleton is given its address,
// and cleanupTestCase() takes it back before the member is destroyed.
class TestControllerQmlTypes : public QObject
{
    Q_OBJECT

    Tamvorin::DeviceProvider m_provider;

private slots:
    void initTestCase()
    {
        // The QML test ends by comparing the complete list of keys, so leftovers of an earlier run
        // would make it fail.
        QSettings().clear();
        Tamvorin::DeviceProviderSingleton::instance()->setDeviceProvider(&m_provider);
        registerDataViewQmlTypes();
        registerControllerQmlTypes();
        registerControllerQmlTypes(); // repeating changes nothing
    }

    void cleanupTestCase() { Tamvorin::DeviceProviderSingleton::instance()->setDeviceProvider(nullptr); }

    // The script side does the work in property bindings. They reach the controllers through the
    // root's own properties, such as base, so the document needs no ids.
    void controllersAndChartTypesAreCreatableByTheirNames()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQml
            import TamvorinTypes 1.0
            QtObject {
                property QtObject base: AppletControllerBase { isVisible: true }
                property QtObject module: AppletControllerQorbs {}
                property QtObject line: AppletControllerM6150 {}
                property QtObject settings: ChartSettingsType { rangeMinY1: -5 }
                property QtObject configuration: ChartConfigurationType {}
                property int running: ChartState.CHART_STATE_RUNNING
                property int charts: base.chartSettingsList.length
                property int chartCount: base.chartConfiguration.chartCount
                property bool outside: base.getChartSettingsFromList(4) === null
                property bool first: base.getChartSettingsFromList(0) === base.chartSettings
                property int exportResult: base.shareMeasurement("csv")
                property string names: module.compatibleDeviceNames.join(",")
                property int family: line.compatibleSelectableDevice
                property bool none: base.workflowState === WorkflowState.None
                property bool headerOnly: line.hasOnlyM6150HeaderData
                property int rowsShown: base.dataViewInterface.groupTitles.length
                property int maxValues: base.graphMaxMeasurementValues
            }
        )", QUrl());
        // Declared after the engine, so the objects are destroyed before the engine they were
        // created in. If a type name is unknown, create() returns null and the next line prints
        // why.
        QScopedPointer<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));

        // qobject_cast gives null for an object of another class, so these checks prove the C++
        // class behind each QML name and not just that something was created.
        auto *base = qobject_cast<AppletControllerBase *>(root->property("base").value<QObject *>());
        QVERIFY(base);
        QVERIFY(base->isVisible());
        QCOMPARE(base->objectName(), QStringLiteral("DefaultAppletController"));
        QVERIFY(qobject_cast<AppletControllerQorbs *>(root->property("module").value<QObject *>()));
        QVERIFY(qobject_cast<AppletControllerM6150 *>(root->property("line").value<QObject *>()));
        auto *settings = qobject_cast<ChartSettingsType *>(root->property("settings").value<QObject *>());
        QVERIFY(settings);
        QCOMPARE(settings->rangeMinY1(), -5.0);
        QVERIFY(qobject_cast<ChartConfigurationType *>(root->property("configuration").value<QObject *>()));
        // Read as an int, which fixes the number behind the name as well as the name.
        QCOMPARE(root->property("running").toInt(), 7);
        QCOMPARE(root->property("charts").toInt(), 1);
        QCOMPARE(root->property("chartCount").toInt(), 1);
        // The list holds one chart, so index 4 lies outside and gives null, while index 0 gives
        // the very object that chartSettings returns.
        QVERIFY(root->property("outside").toBool());
        QVERIFY(root->property("first").toBool());
        QCOMPARE(root->property("exportResult").toInt(), 1);
        QCOMPARE(root->property("names").toString(), QStringLiteral("QORBs measurement devices"));
        QCOMPARE(root->property("family").toInt(), 1);
        QVERIFY(root->property("none").toBool());
        QVERIFY(!root->property("headerOnly").toBool());
        QCOMPARE(root->property("rowsShown").toInt(), 0);
        QCOMPARE(root->property("maxValues").toInt(), 28800);
        // Nothing of the plain controllers reached the settings store; a chart
        // settings object made alone keeps its keys at the top level.
        QCOMPARE(QSettings().allKeys(), QStringList{QStringLiteral("Graph0/GraphY1MinRange")});
    }

    // QMetaType::fromName() gives an invalid type for a name that was not registered. The lookup
    // goes by exact spelling, namespaces and pointer sign included, and a failure prints the name
    // concerned.
    void metaTypesOfTheSignalsAreKnownByName()
    {
        for (const char *name : {"ChartState::ChartStateType", "WorkflowState::WorkflowStateType",
                                 "QList<TamvorinUi::ChartSettingsType*>", "TamvorinUi::ChartSettingsType*",
                                 "Tamvorin::QorbsIdType", "Tamvorin::BcmStatus"})
            QVERIFY2(QMetaType::fromName(name).isValid(), name);
    }
};

TAMVORIN_TEST_GUILESS_MAIN(TestControllerQmlTypes)
#include "tst_controllerqmltypes.moc"
