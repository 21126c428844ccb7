// The Qt Quick Test runner of an applet's QML (tamvorin_add_applet_qml_test):
// the program's types as the program registers them, the applet modules'
// tables among them, and the chart types; with PROGRAM_CONTEXT also the data
// interfaces the share page uses. An application device provider without
// instrument stands behind the controllers. A test's own helpers join with
// TamvorinTest::AppletQmlTestSetUp (AppletQmlTest.h).
#include "AppletQmlTest.h"
#include "TestEnvironment.h"

#include "app/QmlEngineHolder.h"
#include "libraries/TamvorinUi/charts/ChartQmlTypes.h"

#include "core/device/DeviceProvider.h"
#include "core/device/DeviceProviderSingleton.h"

#include <QApplication>
#include <QQmlEngine>
#include <QtQuickTest/quicktest.h>

#include <vector>

namespace TamvorinTest {

namespace {
std::vector<AppletQmlTestSetUp::Step> &steps()
{
    static std::vector<AppletQmlTestSetUp::Step> list;
    return list;
}
} // namespace

AppletQmlTestSetUp::AppletQmlTestSetUp(Step step)
{
    steps().push_back(step);
}

void AppletQmlTestSetUp::runAll(QQmlEngine *engine)
{
    for (Step step : steps())
        step(engine);
}

} // namespace TamvorinTest

class AppletQmlTestRunner : public QObject
{
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        auto *holder = TamvorinApplication::QmlEngineHolder::instance();
#ifdef TAMVORIN_APPLET_QML_PROGRAM_CONTEXT
        holder->registerQmlTypes(engine);
#else
        holder->registerTypes(engine);
#endif
        TamvorinUi::registerChartQmlTypes();
        TamvorinTest::AppletQmlTestSetUp::runAll(engine);
    }
};

// The chart item paints with widgets' help: a QApplication is needed.
int main(int argc, char **argv)
{
    TamvorinTest::isolate(TAMVORIN_APPLET_QML_TEST);
    QApplication app(argc, argv);
    Tamvorin::DeviceProvider devices;
    Tamvorin::DeviceProviderSingleton::instance()->setDeviceProvider(&devices);
    AppletQmlTestRunner runner;
    QTEST_SET_MAIN_SOURCE_PATH
    const int result = quick_test_main_with_setup(argc, argv, TAMVORIN_APPLET_QML_TEST, nullptr, &runner);
    Tamvorin::DeviceProviderSingleton::instance()->setDeviceProvider(nullptr);
    return result;
}

#include "appletqmltestmain.moc"
