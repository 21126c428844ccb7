// Qt Quick Test runner for the controls that work with the program's objects:
// the C++ list models and an application controller stand in for the real
// ones, which the program registers in its own place.
#include "ApplicationControllerStandIn.h"
#include "ContactListFixture.h"
#include "TestEnvironment.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest/quicktest.h>

class ContextTestSetup : public QObject
{
    Q_OBJECT
public:
    ContextTestSetup() { TamvorinTest::isolate("QmlContextTests"); }

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        qmlRegisterType<ContactListFixture>("TamvorinTest", 1, 0, "ContactListFixture");
        engine->rootContext()->setContextProperty(QStringLiteral("ApplicationController"),
                                                  &m_applicationController);
    }

private:
    ApplicationControllerStandIn m_applicationController;
};

QUICK_TEST_MAIN_WITH_SETUP(tamvorin_qml_context, ContextTestSetup)

#include "contexttestmain.moc"
