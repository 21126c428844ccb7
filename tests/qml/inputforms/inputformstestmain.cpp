// Qt Quick Test runner of the master-data forms: the program's QML types and
// data interfaces on a temporary data folder with a copy of the shipped
// database (the interfaces of the master-data test rig, registered as the
// program registers its own), an application controller stand-in and the
// file and row checks ("FormTools"). One test file per process: each starts
// with fresh files and an empty database.
#include "InputFormsTestTools.h"
#include "MasterDataTestRig.h"
#include "TestEnvironment.h"

#include "app/QmlEngineHolder.h"

#include <QApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest/quicktest.h>

#include <memory>

class InputFormsTestSetup : public QObject
{
    Q_OBJECT
public:
    InputFormsTestSetup() { TamvorinTest::isolate("QmlInputFormsTests"); }

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        if (!m_rig) {
            m_rig = std::make_unique<MasterDataTest::Rig>();
            m_tools = new InputFormsTestTools(m_rig.get(), this);
            m_applicationController = new FormsApplicationController(this);
        }
        engine->addImportPath(QStringLiteral("qrc:/"));
        TamvorinApplication::QmlEngineHolder::instance()->registerQmlTypes(engine);
        engine->rootContext()->setContextProperty(QStringLiteral("FormTools"), m_tools);
        // The program's application data folder, as the program names it for QML.
        engine->rootContext()->setContextProperty(QStringLiteral("appPath"), m_tools->appDataPath());
        engine->rootContext()->setContextProperty(QStringLiteral("ApplicationController"), m_applicationController);
    }
    void cleanupTestCase() { }

private:
    std::unique_ptr<MasterDataTest::Rig> m_rig;
    InputFormsTestTools *m_tools = nullptr;
    FormsApplicationController *m_applicationController = nullptr;
};

// The program runs a QApplication: the file dialogs fall back to Qt Widgets
// there, and do so here.
int main(int argc, char **argv)
{
    QTEST_SET_MAIN_SOURCE_PATH
    InputFormsTestSetup setup;
    QApplication application(argc, argv);
    return quick_test_main_with_setup(argc, argv, "tamvorin_qml_inputforms", nullptr, &setup);
}

#include "inputformstestmain.moc"
