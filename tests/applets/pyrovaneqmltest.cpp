// QML tests of the flow and temperature applet and the thermal disinfection:
// the window's application controller with its database mode, a stand-in of
// the program's project interface that logs what the pages ask of it, and a
// way to report a module state to a controller.
#include "AppletQmlTest.h"

#include "applets/measurement/pyrovane/PyrovaneAppletController.h"

#include <QMetaObject>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QStringList>

namespace {

class DbModeApplicationController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int dbUsageMode MEMBER m_dbUsageMode NOTIFY dbUsageModeChanged)
    Q_PROPERTY(bool serviceMode READ no CONSTANT)
    Q_PROPERTY(bool adminMode READ no CONSTANT)
    Q_PROPERTY(bool isHomeAppletUsed READ no CONSTANT)

public:
    using QObject::QObject;
    bool no() const { return false; }
    Q_INVOKABLE bool areDbControlsVisible() const { return false; }
    Q_INVOKABLE void changeKeyboardVisibility(bool) {}

signals:
    void dbUsageModeChanged();

private:
    int m_dbUsageMode = 0;
};

class FakeInspection : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int inspectionKey MEMBER m_inspectionKey NOTIFY inspectionKeyChanged)
public:
    using QObject::QObject;
signals:
    void inspectionKeyChanged();
private:
    int m_inspectionKey = 0;
};

// What the pages call of the project interface, in order: "inspection -1 -1",
// "order -1", "location -1".
class FakeProjectInterface : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool pmAutoStart MEMBER m_pmAutoStart NOTIFY pmAutoStartChanged)
    Q_PROPERTY(QObject *currentInspection READ currentInspection NOTIFY currentInspectionChanged)
    Q_PROPERTY(QStringList calls MEMBER m_calls NOTIFY callsChanged)

public:
    explicit FakeProjectInterface(QObject *parent)
        : QObject(parent)
        , m_inspection(new FakeInspection(this))
    {
    }
    QObject *currentInspection() const { return m_inspection; }

    Q_INVOKABLE void onInspectionSelectedFromRoom(int root, int index)
    {
        log(QStringLiteral("inspection %1 %2").arg(root).arg(index));
    }
    Q_INVOKABLE void onOrderSelected(int index) { log(QStringLiteral("order %1").arg(index)); }
    Q_INVOKABLE void onLocationSelected(int index) { log(QStringLiteral("location %1").arg(index)); }
    Q_INVOKABLE void clearCalls() { m_calls.clear(); emit callsChanged(); }
    // Makes an inspection of that key current.
    Q_INVOKABLE void selectInspection(int key)
    {
        m_inspection->setProperty("inspectionKey", key);
        emit currentInspectionChanged();
    }

    // A controller's protected state slot, as its provider's signal calls it.
    Q_INVOKABLE void reportSensorState(QObject *controller, int state, bool usePreError)
    {
        QMetaObject::invokeMethod(controller, "setSensorState",
                                  Q_ARG(TamvorinUi::PyrovaneSensorState::SensorStateType,
                                        TamvorinUi::PyrovaneSensorState::SensorStateType(state)),
                                  Q_ARG(bool, usePreError));
    }

signals:
    void pmAutoStartChanged();
    void currentInspectionChanged();
    void callsChanged();

private:
    void log(const QString &call)
    {
        m_calls.append(call);
        emit callsChanged();
    }

    bool m_pmAutoStart = false;
    FakeInspection *m_inspection;
    QStringList m_calls;
};

const TamvorinTest::AppletQmlTestSetUp setUp([](QQmlEngine *engine) {
    auto *projects = new FakeProjectInterface(engine);
    engine->rootContext()->setContextProperty(QStringLiteral("ApplicationController"),
                                              new DbModeApplicationController(engine));
    // The program's customer interface stays: the share page works on it.
    engine->rootContext()->setContextProperty(QStringLiteral("projectInterface"), projects);
});

} // namespace

#include "pyrovaneqmltest.moc"
