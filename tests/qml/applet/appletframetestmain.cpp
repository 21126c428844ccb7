// Qt Quick Test runner for the application window, the applet frame and the
// data views: stand-ins for the application and device controllers, fakes
// of the program's filter and raw data-view interfaces, and a loopback HTTP
// server for the update check.
#include "ApplicationControllerStandIn.h"
#include "DataViewInterfaceFakes.h"
#include "TestEnvironment.h"
#include "network/TestHttpServer.h"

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
        qmlRegisterType<FilterDataViewInterfaceFake>("TamvorinTypes", 1, 0, "FilterDataViewInterface");
        qmlRegisterType<RawDataViewInterfaceFake>("TamvorinTypes", 1, 0, "RawDataViewInterface");
        engine->rootContext()->setContextProperty(QStringLiteral("ApplicationController"),
                                                  &m_applicationController);
        engine->rootContext()->setContextProperty(QStringLiteral("DeviceController"), &m_deviceController);
    }

private:
    ApplicationControllerStandIn m_applicationController;
    DeviceControllerStandIn m_deviceController;
};

QUICK_TEST_MAIN_WITH_SETUP(tamvorin_qml_appletframe, AppletFrameTestSetup)

#include "appletframetestmain.moc"
