// Qt Quick Test runner of the media and picker items: the program's media
// types registered as the program does, a stand-in of the application
// controller (pictures location, images folder), the test tools
// ("MediaTools") and the loopback HTTP server of the download tests; the
// camera stand-in and the QR-code frames ("CameraTools") of the capture and
// QR-code items.
#include "CameraStandIn.h"
#include "MediaTestTools.h"
#include "TestEnvironment.h"
#include "network/TestHttpServer.h"

#include "libraries/TamvorinUi/media/MediaQmlTypes.h"

#include <QQmlContext>
#include <QApplication>
#include <QQmlEngine>
#include <QtQuickTest/quicktest.h>

// The members of the program's application controller that the items use.
class MediaApplicationController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUrl picturesPath READ picturesPath CONSTANT)

public:
    explicit MediaApplicationController(MediaTestTools *tools)
        : m_tools(tools)
    {
    }
    QUrl picturesPath() const { return m_tools->picturesUrl(); }
    Q_INVOKABLE QString getApplicationImagePath() const { return m_tools->imagesPath(); }
    Q_INVOKABLE int getAndroidVersion() const { return 100; }

private:
    MediaTestTools *m_tools;
};

class MediaTestSetup : public QObject
{
    Q_OBJECT
public:
    MediaTestSetup() { TamvorinTest::isolate("QmlMediaTests"); }

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        TamvorinUi::registerMediaQmlTypes();
        qmlRegisterType<TestHttpServer>("TamvorinTest", 1, 0, "TestHttpServer");
        installCameraStandIns(engine);
        if (!m_tools) {
            m_tools = new MediaTestTools(TamvorinTest::homePath(), this);
            m_applicationController = new MediaApplicationController(m_tools);
            m_applicationController->setParent(this);
        }
        engine->rootContext()->setContextProperty(QStringLiteral("MediaTools"), m_tools);
        engine->rootContext()->setContextProperty(QStringLiteral("ApplicationController"),
                                                  m_applicationController);
    }

private:
    MediaTestTools *m_tools = nullptr;
    MediaApplicationController *m_applicationController = nullptr;
};

// The program runs a QApplication: the file dialogs of Qt Labs Platform fall
// back to Qt Widgets there, and do so here.
int main(int argc, char **argv)
{
    QTEST_SET_MAIN_SOURCE_PATH
    MediaTestSetup setup;
    QApplication application(argc, argv);
    return quick_test_main_with_setup(argc, argv, "tamvorin_qml_media", nullptr, &setup);
}

#include "mediatestmain.moc"
