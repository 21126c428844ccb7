// QML tests of the air-flow and indoor-air-quality applets: a fake sensor
// module made current on the application's device provider, which the
// controllers of the applets read as they read a real one. The module answers
// a measurement request with the status bytes the test sets; time on its line
// moves only when the helper settles its scheduler.
#include "AppletQmlTest.h"

#include "connection/ManualScheduler.h"
#include "device/FakeSensorModule.h"

#include "core/connection/SearchResult.h"
#include "core/device/DeviceProvider.h"
#include "core/device/DeviceProviderSingleton.h"
#include "core/device/DeviceQorbs.h"
#include "core/measurement/SelectableDevice.h"

#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QStringList>
#include <QVariantList>

#include <memory>

namespace {

class FakeModuleHelper : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Makes a module of that type current (the first call creates it) and reads its header.
    Q_INVOKABLE void identifyAs(const QString &typeCode)
    {
        Tamvorin::DeviceProvider *provider = Tamvorin::DeviceProviderSingleton::instance()->deviceProvider();
        if (!m_module) {
            m_module = std::make_unique<TamvorinTest::FakeSensorModule>(typeCode);
            m_module->connection().setScheduler(&m_scheduler);
            Tamvorin::SearchResult result;
            result.connection = &m_module->connection();
            result.address = m_module->address();
            result.devicePlatform = Tamvorin::SelectableDevice::DeviceType_QorbsModule;
            provider->createDevice(result);
            provider->deviceQorbs()->setScheduler(&m_scheduler);
        }
        m_module->setTypeCode(typeCode);
        provider->deviceQorbs()->updateDeviceData();
        m_scheduler.settle();
    }

    // One measurement pass: four values with these four status bytes.
    Q_INVOKABLE void measure(const QVariantList &statusBytes)
    {
        std::array<quint8, 4> bytes{1, 1, 1, 1};
        for (int i = 0; i < 4 && i < statusBytes.size(); ++i)
            bytes[size_t(i)] = quint8(statusBytes.at(i).toInt());
        m_module->setValues(0, {410.0f, 21.5f, 45.0f, 9.0f}, bytes);
        Tamvorin::DeviceProviderSingleton::instance()->deviceProvider()->deviceQorbs()->updateMeasurementData();
        m_scheduler.settle();
    }

    // A pass without any data, as when the module is gone.
    Q_INVOKABLE void deliverNothing()
    {
        Tamvorin::DeviceProviderSingleton::instance()->deviceProvider()->deviceQorbs()->setMeasurementData({});
    }

    // The commands the module received since the last call, oldest first
    // (a plain status write as "").
    Q_INVOKABLE QStringList takeCommands()
    {
        m_scheduler.settle();
        QStringList commands;
        if (!m_module)
            return commands;
        for (const TamvorinTest::FakeSensorModule::ControlWrite &write : m_module->takeControlWrites())
            commands << QString::fromLatin1(write.command);
        return commands;
    }

private:
    TamvorinTest::ManualScheduler m_scheduler;
    std::unique_ptr<TamvorinTest::FakeSensorModule> m_module;
};

const TamvorinTest::AppletQmlTestSetUp setUp([](QQmlEngine *engine) {
    engine->rootContext()->setContextProperty(QStringLiteral("fakeModule"), new FakeModuleHelper(engine));
});

} // namespace

#include "airpagesqmltest.moc"
