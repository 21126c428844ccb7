// QML tests of the anode-test and bacterial-load applets: the window's
// application controller as far as the pages read it, its service and admin
// modes switchable by the tests.
#include "AppletQmlTest.h"

#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>

namespace {

class ModeApplicationController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool serviceMode MEMBER m_serviceMode NOTIFY serviceModeChanged)
    Q_PROPERTY(bool adminMode MEMBER m_adminMode NOTIFY adminModeChanged)
    Q_PROPERTY(bool isHomeAppletUsed READ isHomeAppletUsed CONSTANT)

public:
    using QObject::QObject;
    bool isHomeAppletUsed() const { return false; }
    Q_INVOKABLE bool areDbControlsVisible() const { return false; }
    Q_INVOKABLE void changeKeyboardVisibility(bool) {}

signals:
    void serviceModeChanged();
    void adminModeChanged();

private:
    bool m_serviceMode = false;
    bool m_adminMode = false;
};

const TamvorinTest::AppletQmlTestSetUp applicationController([](QQmlEngine *engine) {
    engine->rootContext()->setContextProperty(QStringLiteral("ApplicationController"),
                                              new ModeApplicationController(engine));
});

} // namespace

#include "modeqmltest.moc"
