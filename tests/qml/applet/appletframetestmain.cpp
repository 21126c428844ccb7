// Qt Quick Test runner for the application window, the applet frame and the
// data views: stand-ins for the application and device controllers, the
// program's own data-view and controller types with a played instrument, and
// a loopback HTTP server for the update check.
#include "ApplicationControllerStandIn.h"
#include "TestEnvironment.h"
#include "TestInstrument.h"
#include "network/TestHttpServer.h"

#include "core/device/DeviceProviderSingleton.h"
#include "libraries/TamvorinUi/controller/ControllerQmlTypes.h"
#include "libraries/TamvorinUi/dataview/DataViewQmlTypes.h"

#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest/quicktest.h>

class AppletFrameTestSetup : public QObject
{
    Q_OBJECT
public:
    AppletFrameTestSetup() { TamvorinTest::isolate("QmlAppletFrameTests"); }

public slots:
    void applicationAvailable()
    {
        QCoreApplication::setApplicationVersion(QStringLiteral("2.4.0.6"));
        QGuiApplication::setApplicationDisplayName(QStringLiteral("Tamvorin link"));
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        qmlRegisterType<TestHttpServer>("TamvorinTest", 1, 0, "TestHttpServer");
        // As the program does at start-up: the provider first, then the types.
        if (!m_instrument)
            m_instrument = new TestInstrument(this);
        Tamvorin::DeviceProviderSingleton::instance()->setDeviceProvider(m_instrument->provider());
        TamvorinUi::registerDataViewQmlTypes();
        TamvorinUi::registerControllerQmlTypes();
        engine->rootContext()->setContextProperty(QStringLiteral("ApplicationController"),
                                                  &m_applicationController);
        engine->rootContext()->setContextProperty(QStringLiteral("DeviceController"), &m_deviceController);
        engine->rootContext()->setContextProperty(QStringLiteral("TestInstrument"), m_instrument);
    }

private:
    ApplicationControllerStandIn m_applicationController;
    DeviceControllerStandIn m_deviceController;
    TestInstrument *m_instrument = nullptr;
};

QUICK_TEST_MAIN_WITH_SETUP(tamvorin_qml_appletframe, AppletFrameTestSetup)

#include "appletframetestmain.moc"
