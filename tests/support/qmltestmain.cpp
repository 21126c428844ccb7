// Qt Quick Test runner with the test isolation of the C++ tests.
#include "TestEnvironment.h"

#include <QQmlEngine>
#include <QtQuickTest/quicktest.h>

class QmlTestSetup : public QObject
{
    Q_OBJECT
public:
    QmlTestSetup() { TamvorinTest::isolate("QmlTests"); }

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tamvorin_qml, QmlTestSetup)

#include "qmltestmain.moc"
