// Qt Quick Test runner of the database actions page: the program's media
// types (the file picker's hook) are registered as the program does.
#include "TestEnvironment.h"

#include "libraries/TamvorinUi/media/MediaQmlTypes.h"

#include <QApplication>
#include <QQmlEngine>
#include <QtQuickTest/quicktest.h>

class DbActionsTestSetup : public QObject
{
    Q_OBJECT
public:
    DbActionsTestSetup() { TamvorinTest::isolate("QmlDbActionsTests"); }

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        TamvorinUi::registerMediaQmlTypes();
    }
};

// The program runs a QApplication: the file dialogs of Qt Labs Platform fall
// back to Qt Widgets there, and do so here.
int main(int argc, char **argv)
{
    QTEST_SET_MAIN_SOURCE_PATH
    DbActionsTestSetup setup;
    QApplication application(argc, argv);
    return quick_test_main_with_setup(argc, argv, "tamvorin_qml_dbactions", nullptr, &setup);
}

#include "dbactionstestmain.moc"
