// QML tests of the water-quality applet: a fake water-quality module on the
// runner's device provider ("waterModule"), whose value and calibration
// records the tests set and whose commands they read, and an application
// controller as far as the pages read it.
#include "AppletQmlTest.h"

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

#include <memory>

namespace {

class WaterApplicationController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool serviceMode READ no CONSTANT)
    Q_PROPERTY(bool adminMode READ no CONSTANT)
    Q_PROPERTY(bool isHomeAppletUsed READ no CONSTANT)

public:
    using QObject::QObject;
    bool no() const { return false; }
    Q_INVOKABLE bool areDbControlsVisible() const { return false; }
    Q_INVOKABLE void changeKeyboardVisibility(bool) {}
};

class WaterModule : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // A module of that type ("510" pH and EC, "511" EC only) made current
    // and asked for its header; its first record follows at once.
    Q_INVOKABLE void attach(const QString &typeCode, const QString &firmware)
    {
        m_module = std::make_unique<TamvorinTest::FakeSensorModule>(typeCode);
        m_module->setFirmwareRevision(firmware);
        Tamvorin::SearchResult result;
        result.connection = &m_module->connection();
        result.address = m_module->address();
        result.devicePlatform = Tamvorin::SelectableDevice::DeviceType_QorbsModule;
        provider()->createDevice(result);
        if (Tamvorin::DeviceQorbs *device = provider()->deviceQorbs())
            device->updateDeviceData();
        report(1, 1, 1.1, 1.12, -59.16);
    }

    // The module's next record: status bytes of conductivity and pH, and its
    // calibration values; read at once.
    Q_INVOKABLE void report(int ecByte, int phByte, double kFactorLow, double kFactorHigh, double phSlope)
    {
        if (!m_module)
            return;
        m_module->setValues(0, {1413.0f, 7.0f, 25.0f, 0.0f}, {quint8(ecByte), quint8(phByte), 1, 1});
        m_module->setValues(5, {0.0f, float(phSlope), float(kFactorLow), float(kFactorHigh)}, {1, 1, 1, 1});
        if (Tamvorin::DeviceQorbs *device = provider()->deviceQorbs())
            device->updateMeasurementData();
    }

    // The commands sent to the module since the last call.
    Q_INVOKABLE QStringList takeCommands()
    {
        QStringList commands;
        if (!m_module)
            return commands;
        for (const TamvorinTest::FakeSensorModule::ControlWrite &write : m_module->takeControlWrites()) {
            if (!write.command.isEmpty())
                commands << QString::fromLatin1(write.command);
        }
        return commands;
    }

    // No module any more.
    Q_INVOKABLE void detach()
    {
        Tamvorin::SearchResult result;
        result.devicePlatform = Tamvorin::SelectableDevice::DeviceType_None;
        provider()->createDevice(result);
        m_module.reset();
    }

private:
    static Tamvorin::DeviceProvider *provider() { return Tamvorin::DeviceProviderSingleton::instance()->deviceProvider(); }

    std::unique_ptr<TamvorinTest::FakeSensorModule> m_module;
};

const TamvorinTest::AppletQmlTestSetUp setUp([](QQmlEngine *engine) {
    engine->rootContext()->setContextProperty(QStringLiteral("ApplicationController"),
                                              new WaterApplicationController(engine));
    engine->rootContext()->setContextProperty(QStringLiteral("waterModule"), new WaterModule(engine));
});

} // namespace

#include "waterqualityqmltest.moc"
