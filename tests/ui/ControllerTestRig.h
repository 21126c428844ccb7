/*
 * Puts a freshly built applet controller on a device provider that belongs to the test, installed
 * in the provider singleton for as long as the rig lives. A test calls selectDevice() first, since
 * the deliver calls work on the current device; they set the data hashes on it directly, without a
 * request over a connection. Values carry the manual clock's time.
 */
#pragma once

#include "connection/ManualScheduler.h"
#include "device/FakeMeasuringDevice.h"
#include "device/ManualClock.h"

#include "core/connection/SearchResult.h"
#include "core/device/Device.h"
#include "core/device/DeviceProvider.h"
#include "core/device/DeviceProviderSingleton.h"

#include <QList>

#include <memory>

// The application's device provider, a manual scheduler and clock, and an
// applet controller of type Controller built on them. Time moves only when the
// test advances the scheduler.
template <class Controller>
struct ControllerTestRig
{
    template <class... Args>
    explicit ControllerTestRig(Args &&...args)
        : clock(&scheduler)
    {
        // Installed before the controller is built, so a lookup of the singleton in its
        // constructor finds this provider.
        Tamvorin::DeviceProviderSingleton::instance()->setDeviceProvider(&provider);
        controller = std::make_unique<Controller>(std::forward<Args>(args)...);
        controller->setScheduler(&scheduler);
        controller->setClock(&clock);
    }
    ~ControllerTestRig()
    {
        // The controller goes first, while the provider is still installed; the singleton is then
        // cleared because the provider ends with the rig.
        controller.reset();
        Tamvorin::DeviceProviderSingleton::instance()->setDeviceProvider(nullptr);
    }

    // Makes an instrument of the platform current (4: a sensor module, else an analyser).
    Tamvorin::Device *selectDevice(int platform, Tamvorin::Connection *connection = nullptr,
                                   const QString &address = QStringLiteral("AA"))
    {
        Tamvorin::SearchResult result;
        // Left at the result's default when the test gives no connection.
        if (connection)
            result.connection = connection;
        result.address = address;
        result.devicePlatform = platform;
        provider.createDevice(result);
        return provider.device();
    }
    Tamvorin::Device *device() const { return provider.device(); }

    // Raises the device's signal itself, with no connection having to open or close.
    void connectDevice(bool connected) { emit device()->connectedStatusChanged(connected); }
    void deliverHeader() { device()->setDeviceData(hashOf({header(0)})); }
    void deliverNoHeader() { device()->setDeviceData({}); }
    void deliverValues(const QList<Tamvorin::MeasurementEntity> &values) { device()->setMeasurementData(hashOf(values)); }
    void deliverValues() { deliverValues({value(11, 0, QStringLiteral("1.5"))}); }
    void deliverNothing() { device()->setMeasurementData({}); }

    // A measured value of the current time (clock) at a position.
    Tamvorin::MeasurementEntity value(int id, int position, const QString &text) const
    {
        return TamvorinTest::measuredEntity(id, position, text, clock.now());
    }
    Tamvorin::MeasurementEntity header(int position) const
    {
        Tamvorin::MeasurementEntity entity = TamvorinTest::measuredEntity(250, position, QStringLiteral("x"), clock.now());
        entity.description.measurementCategory = Tamvorin::MeasurementValueDescription::MeasurementCategory_Information;
        return entity;
    }
    static Tamvorin::MeasurementEntityMultiHash hashOf(const QList<Tamvorin::MeasurementEntity> &entities)
    {
        // A multi hash keeps several entities of one id, such as the same channel at two
        // positions.
        Tamvorin::MeasurementEntityMultiHash hash;
        for (const Tamvorin::MeasurementEntity &entity : entities)
            hash.insert(entity.description.id, entity);
        return hash;
    }

    // The clock is built on the scheduler's address, so the scheduler is declared before it and
    // destroyed after it.
    TamvorinTest::ManualScheduler scheduler;
    TamvorinTest::ManualClock clock;
    Tamvorin::DeviceProvider provider;
    std::unique_ptr<Controller> controller;
};
