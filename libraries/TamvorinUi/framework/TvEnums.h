#pragma once

#include <QJSValue>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace TamvorinUi {

// The values of the program's C++ enumerations that the control set compares
// with, so that the library's files need not import the program's own types
// (they are registered by the program, not by the library).
//
// QML: the singleton TvEnums of the module TamvorinUi, with constant values.
class TvEnums : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    // Tamvorin::SelectableDevice::SelectableDeviceType
    Q_PROPERTY(int deviceTypeNone READ deviceTypeNone CONSTANT)
    Q_PROPERTY(int deviceTypeSkarveth READ deviceTypeSkarveth CONSTANT)
    Q_PROPERTY(int deviceTypeQorbsDeviceUsb READ deviceTypeQorbsDeviceUsb CONSTANT)
    Q_PROPERTY(int deviceTypeQorbsDeviceBt READ deviceTypeQorbsDeviceBt CONSTANT)
    Q_PROPERTY(int deviceTypeQorbsModule READ deviceTypeQorbsModule CONSTANT)
    Q_PROPERTY(int deviceTypeUnspecified READ deviceTypeUnspecified CONSTANT)

    // Tamvorin::WorkflowState::WorkflowStateType
    Q_PROPERTY(int workflowNone READ workflowNone CONSTANT)
    Q_PROPERTY(int workflowSettings READ workflowSettings CONSTANT)
    Q_PROPERTY(int workflowPreMeasurement READ workflowPreMeasurement CONSTANT)
    Q_PROPERTY(int workflowMeasurement READ workflowMeasurement CONSTANT)
    Q_PROPERTY(int workflowPostMeasurement READ workflowPostMeasurement CONSTANT)
    Q_PROPERTY(int workflowError READ workflowError CONSTANT)

public:
    using QObject::QObject;

    static constexpr int deviceTypeNone() { return 0; }
    static constexpr int deviceTypeSkarveth() { return 1; }
    static constexpr int deviceTypeQorbsDeviceUsb() { return 2; }
    static constexpr int deviceTypeQorbsDeviceBt() { return 3; }
    static constexpr int deviceTypeQorbsModule() { return 4; }
    static constexpr int deviceTypeUnspecified() { return 5; }

    static constexpr int workflowNone() { return 0; }
    static constexpr int workflowSettings() { return 1; }
    static constexpr int workflowPreMeasurement() { return 2; }
    static constexpr int workflowMeasurement() { return 3; }
    static constexpr int workflowPostMeasurement() { return 4; }
    static constexpr int workflowError() { return 5; }

    // The two families of Bluetooth sensor modules, which share the applets.
    // Only a number is one of them (script's strict comparison).
    Q_INVOKABLE bool isSensorModuleFamily(const QJSValue &deviceType) const
    {
        if (!deviceType.isNumber())
            return false;
        const double type = deviceType.toNumber();
        return type == deviceTypeQorbsModule() || type == deviceTypeQorbsDeviceBt();
    }
};

} // namespace TamvorinUi
