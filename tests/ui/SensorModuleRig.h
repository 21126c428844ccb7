#pragma once

#include "ControllerTestRig.h"
#include "device/FakeSensorModule.h"

#include "core/device/DeviceQorbs.h"
#include "core/measurement/SelectableDevice.h"

// A module applet's controller with a fake sensor module made current: the
// real DeviceQorbs of the device provider on the module's fake transport.
// Time moves only when the test advances the scheduler.
template <class Controller>
struct SensorModuleRig : ControllerTestRig<Controller>
{
    explicit SensorModuleRig(const QString &typeCode = QStringLiteral("310"))
        : SensorModuleRig(WithArguments(), typeCode)
    {
    }
    // The controller made with these arguments.
    struct WithArguments
    {
    };
    template <class... Args>
    SensorModuleRig(WithArguments, const QString &typeCode, Args &&...controllerArguments)
        : ControllerTestRig<Controller>(std::forward<Args>(controllerArguments)...)
        , module(typeCode)
    {
        module.connection().setScheduler(&this->scheduler);
        module.setClock(&this->clock);
        this->selectDevice(Tamvorin::SelectableDevice::DeviceType_QorbsModule, &module.connection(),
                           module.address());
        moduleDevice()->setScheduler(&this->scheduler);
    }

    Tamvorin::DeviceQorbs *moduleDevice() const { return this->provider.deviceQorbs(); }

    // Reads the module's header; the type code is the one in its serial number.
    void identifyAs(const QString &typeCode)
    {
        module.setTypeCode(typeCode);
        moduleDevice()->updateDeviceData();
        this->scheduler.settle();
    }
    void identify() { identifyAs(module.typeCode()); }

    // One measurement request, answered with the records set on the module.
    void measure()
    {
        moduleDevice()->updateMeasurementData();
        this->scheduler.settle();
    }

    TamvorinTest::FakeSensorModule module;
};
