/*
 * Makes the measurement applets' classes known to Qt in one straight run, applet by applet. Each
 * block first hands its classes to registerAppletTypes, so that QML can create them by name. Where
 * a pointer or a nested enumeration must also be found by a written name, qRegisterMetaType
 * follows with that spelling. The results go into Qt's process-wide type tables, and nothing is
 * kept here. The run has to come before a QML document that uses these types is compiled, because
 * the compiler looks the names up at that point.
 */
#include "applets/measurement/MeasurementAppletTypes.h"

#include "libraries/TamvorinUi/controller/ControllerQmlTypes.h"

#include "applets/measurement/airflow/AirFlowAppletController.h"
#include "applets/measurement/airquality/AirQualityAppletController.h"
#include "applets/measurement/anodetest/AnodeTestAppletController.h"
#include "applets/measurement/bacterialload/BacterialLoadAppletController.h"
#include "applets/measurement/datalogger/DataLoggerAppletController.h"
#include "applets/measurement/dataloggerconfig/DataLoggerConfigAppletController.h"
#include "applets/measurement/devicememory/DeviceMemorySkarvethAppletController.h"
#include "applets/measurement/devicesettings/DeviceSettingsSkarvethAppletController.h"
#include "applets/measurement/fourpatest/FourPaTestAppletController.h"
#include "applets/measurement/gasleakage/GasLeakageAppletController.h"
#include "applets/measurement/humidity/HumidityAppletController.h"
#include "applets/measurement/hygieneflushing/HygieneFlushingAppletController.h"
#include "applets/measurement/hydraulicbalancing/HydraulicBalancingAppletController.h"
#include "applets/measurement/leakagerate/LeakageRateAppletController.h"
#include "applets/measurement/leakagerate/VolDeterminationState.h"
#include "applets/measurement/pressure/PressureAppletController.h"
#include "applets/measurement/pressuretests/PressureTestModels.h"
#include "applets/measurement/pressuretests/PressureTestsAppletController.h"
#include "applets/measurement/pyrovane/PyrovaneAppletController.h"
#include "applets/measurement/qrcode/CustomInputValue.h"
#include "applets/measurement/qrcode/QrCodeAppletController.h"
#include "applets/measurement/remotecontrol/RemoteControlAppletController.h"
#include "applets/measurement/skarveth/SkarvethAppletController.h"
#include "applets/measurement/temperature/TemperatureAppletController.h"
#include "applets/measurement/temperatureprofile/TemperatureProfileAppletController.h"
#include "applets/measurement/thermaldisinfection/ThermalDisinfectionAppletController.h"
#include "applets/measurement/tightness/LoadTestAppletController.h"
#include "applets/measurement/tightness/TightnessAppletController.h"
#include "applets/measurement/waterquality/WaterQualityAppletController.h"

#include "libraries/TamvorinUi/logger/DataLoggerTableViewInterface.h"
#include "libraries/TamvorinUi/logger/FileInfoViewInterface.h"
#include "libraries/TamvorinUi/logger/LogProcessContentDataList.h"
#include "libraries/TamvorinUi/logger/LogProcessList.h"
#include "libraries/TamvorinUi/logger/StorageContentViewInterface.h"

#include "core/device/m6150/settings/DeviceSettingAddressData.h"
#include "core/device/m6150/settings/DeviceSettingCalibrationData.h"
#include "core/device/m6150/settings/DeviceSettingServiceDate.h"
#include "core/device/m6150/settings/DeviceSettingUserFuels.h"
#include "core/device/m6150/settings/DeviceSettings.h"
#include "core/device/m6150/settings/DeviceSettingsData.h"
#include "core/device/m6150/settings/DeviceSettingsDataValue.h"
#include "core/device/m6150/settings/DeviceSettingsDataValueList.h"
#include "core/device/m6150/settings/DeviceSettingsServiceDongle.h"
#include "core/device/m6150/settings/DeviceSettingsValidationValues.h"
#include "core/device/memory/LoggedFileData.h"
#include "core/logger/config/AvailableQorbsSensType.h"
#include "core/logger/config/AvailableQorbsSensorDataType.h"
#include "core/logger/config/LoggerConfigDataType.h"
#include "core/logger/config/LoggerConfigLists.h"
#include "core/logger/config/LoggerConfigTriggerTypes.h"

#include <QMetaType>

namespace TamvorinUi {

// The blocks don't depend on each other, so a new applet's block can stand anywhere in the body.
// Each class named as a template argument needs its full definition, which is why the headers of
// all applets are included above. A class left out here still compiles in C++; the gap shows only
// when a QML document asks for the type.
void registerMeasurementAppletTypes()
{
    // Live data, remote control, QR codes.
    registerAppletTypes<SkarvethAppletController, RemoteControlAppletController, QrCodeAppletController,
                        CustomInputValue>();

    // Pressure and 4 Pa test.
    registerAppletTypes<PressureAppletController, FourPaTestAppletController>();

    // Data logger.
    registerAppletTypes<Tamvorin::LoggedFileData, DataLoggerAppletController, LogProcessList, LogProcessContentDataList,
                        DataLoggerTableViewInterface, FileInfoViewInterface, StorageContentViewInterface>();
    // The list above makes the class itself creatable; this line adds a name for the pointer to
    // it. Qt can then resolve the text "LogProcessList*" where it goes by name, for instance for
    // an argument of a queued connection. The compiler does not check the text against the
    // template argument, so a renamed class needs both changed.
    qRegisterMetaType<LogProcessList *>("LogProcessList*");
    qRegisterMetaType<LogProcessContentDataList *>("LogProcessContentDataList*");

    // Logger configuration.
    registerAppletTypes<DataLoggerConfigAppletController, Tamvorin::AvailableQorbsSensType,
                        Tamvorin::AvailableQorbsSensorDataType, Tamvorin::LoggerConfigStartTriggerType,
                        Tamvorin::LoggerConfigStopTriggerType, Tamvorin::LoggerConfigAlertTriggerType,
                        Tamvorin::LoggerConfigDataType>();
    // The template argument carries the namespace Tamvorin, the text does not. A lookup of
    // "LoggerConfigData*" therefore finds the type, which it would not do from the qualified name
    // alone. This class and the two below are absent from the list above, so this function makes
    // them known as pointers but not creatable in QML.
    qRegisterMetaType<Tamvorin::LoggerConfigData *>("LoggerConfigData*");
    qRegisterMetaType<Tamvorin::LoggerConfigAvailableQorbsSens *>("LoggerConfigAvailableQorbsSens*");
    qRegisterMetaType<Tamvorin::LoggerConfigAvailableQorbsSensorData *>("LoggerConfigAvailableQorbsSensorData*");

    // Device memory and device settings of the device line.
    registerAppletTypes<DeviceMemorySkarvethAppletController, DeviceSettingsSkarvethAppletController>();
    // These classes live in the namespace Tamvorin, but a QML type name cannot contain "::". Two
    // classes that differ only in their namespace would therefore compete for one name in the QML
    // module.
    registerAppletTypes<Tamvorin::DeviceSettings, Tamvorin::DeviceSettingsDataValue, Tamvorin::DeviceSettingsDataValueList,
                        Tamvorin::DeviceSettingsData, Tamvorin::DeviceSettingAddressData,
                        Tamvorin::DeviceSettingUserFuels, Tamvorin::DeviceSettingServiceDate,
                        Tamvorin::DeviceSettingsValidationValues, Tamvorin::DeviceSettingCalibrationData,
                        Tamvorin::DeviceSettingsServiceDongle>();
    // An enumeration cannot be created as a QML object, so it has no place in the list above and
    // is registered as a value type. Its text keeps the enclosing class but leaves out the
    // namespace.
    qRegisterMetaType<Tamvorin::DeviceSettingsServiceDongle::DongleProcessState>(
            "DeviceSettingsServiceDongle::DongleProcessState");

    // Leakage rate.
    registerAppletTypes<LeakageRateAppletController, VolDeterminationState>();
    // The class around this enumeration is registered one line earlier, which gives QML access to
    // it by name; this line lets values of the enumeration be found by their written type name.
    qRegisterMetaType<VolDeterminationState::VolDeterminationStateType>(
            "VolDeterminationState::VolDeterminationStateType");

    // Tightness and load test.
    registerAppletTypes<TightnessAppletController, LoadTestAppletController>();

    // Normative pressure tests: the controller and the catalogue's rows (the
    // settings lists are known by their type only).
    registerAppletTypes<PressureTestsAppletController, PressureTestsDataModel, PressureTestDescription,
                        PressureTestSettingsValue>();
    // Only the pointer is registered, so QML can be handed such a list by C++ but gets no
    // creatable type for it from this function. PressureTestsDataModel, in the list above, is
    // creatable.
    qRegisterMetaType<PressureTestSettingsModel *>("PressureTestSettingsModel*");

    // Air flow and air quality.
    registerAppletTypes<AirFlowAppletController, AirQualityAppletController, AirQualitySensorState>();
    // The class name in the text matters: the air quality, gas leakage and flow modules each have
    // an enumeration called SensorStateType, and a bare "SensorStateType" could stand for only one
    // of them.
    qRegisterMetaType<AirQualitySensorState::SensorStateType>("AirQualitySensorState::SensorStateType");

    // Humidity and gas-leakage modules.
    registerAppletTypes<HumidityAppletController, GasLeakageAppletController, GasLeakageSensorState>();
    qRegisterMetaType<GasLeakageSensorState::SensorStateType>("GasLeakageSensorState::SensorStateType");

    // Anode test and bacterial load.
    registerAppletTypes<AnodeTestAppletController, BacterialLoadAppletController>();

    // Temperature.
    registerAppletTypes<TemperatureAppletController>();

    // Water quality: the controller and the enumerations of its measurement and calibration.
    registerAppletTypes<WaterQualityAppletController, WqMeasurementStates, WqCalibrationStates>();
    // Each of the two water quality enumerations gets two names, one scoped by its class and one
    // short. Both names lead to the same type, so a value registered under one is accepted under
    // the other. Dropping either line breaks the lookups that use that spelling.
    qRegisterMetaType<WqMeasurementStates::MeasurementStateType>("WqMeasurementStates::MeasurementStateType");
    qRegisterMetaType<WqMeasurementStates::MeasurementStateType>("WqMeasurementStateType");
    // The calibration enumeration follows the same pattern. Its short name has no class scope, so
    // it must stay unique in the whole program.
    qRegisterMetaType<WqCalibrationStates::CalibrationStateType>("WqCalibrationStates::CalibrationStateType");
    qRegisterMetaType<WqCalibrationStates::CalibrationStateType>("WqCalibrationStateType");
    // Flow and temperature module and thermal disinfection.
    registerAppletTypes<PyrovaneAppletController, PyrovaneSensorState, ThermalDisinfectionAppletController>();
    qRegisterMetaType<PyrovaneSensorState::SensorStateType>("PyrovaneSensorState::SensorStateType");
    // Temperature profile and hygiene flushing on the same module.
    registerAppletTypes<TemperatureProfileAppletController, HygieneFlushingAppletController>();
    // Hydraulic balancing.
    registerAppletTypes<HydraulicBalancingAppletController>();
}

} // namespace TamvorinUi
