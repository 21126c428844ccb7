// Qt Quick Test runner for the connection drawer pages: each test file gets
// the real controllers on fake transports (see ConnectionTestDriver).
#include "ConnectionTestDriver.h"
#include "TestEnvironment.h"

#include "libraries/TamvorinUi/dataview/DataViewQmlTypes.h"

#include <QQmlEngine>
#include <QtQuickTest/quicktest.h>

class ConnectionTestSetup : public QObject
{
    Q_OBJECT
public:
    ConnectionTestSetup() { TamvorinTest::isolate("QmlConnectionTests"); }

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        TamvorinUi::registerDataViewQmlTypes();
        m_driver.setUp(engine);
    }

private:
    ConnectionTestDriver m_driver;
};

QUICK_TEST_MAIN_WITH_SETUP(tamvorin_qml_connection, ConnectionTestSetup)

#include "connectiontestmain.moc"
