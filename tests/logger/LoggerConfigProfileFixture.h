#pragma once

// Profiles of real sensor types from the description table, as the
// configuration applet makes them.
#include "core/logger/config/LoggerConfigDataType.h"
#include "core/logger/config/LoggerConfigLists.h"
#include "core/measurement/QorbsDescriptionDatabase.h"

namespace TamvorinTest {

inline const Tamvorin::QorbsSensorTypeDescriptionHash &loggerConfigTable()
{
    static const Tamvorin::QorbsSensorTypeDescriptionHash descriptions = Tamvorin::readQorbsSensorTypeDescriptions();
    return descriptions;
}

// The offered sensor types; the caller owns the list.
inline Tamvorin::LoggerConfigAvailableQorbsSens *loggerConfigSensors()
{
    auto *sensors = new Tamvorin::LoggerConfigAvailableQorbsSens(&loggerConfigTable());
    sensors->loadAvailableQorbsSens();
    return sensors;
}

inline Tamvorin::AvailableQorbsSensType *sensorType(Tamvorin::LoggerConfigAvailableQorbsSens *sensors, const QString &typeId)
{
    for (int row = 0; row < sensors->count(); ++row) {
        auto *type = qobject_cast<Tamvorin::AvailableQorbsSensType *>(sensors->get(row));
        if (type && type->typeId() == typeId)
            return type;
    }
    return nullptr;
}

// A new profile of the type with its own value list; the caller owns it.
inline Tamvorin::LoggerConfigDataType *makeProfile(Tamvorin::LoggerConfigAvailableQorbsSens *sensors, const QString &typeId,
                                                   int number, const QString &name)
{
    auto *profile = new Tamvorin::LoggerConfigDataType;
    profile->setSelectedQorbsSens(sensorType(sensors, typeId));
    auto *values = new Tamvorin::LoggerConfigAvailableQorbsSensorData(&loggerConfigTable());
    values->loadAvailableQorbsSensorData(typeId);
    profile->setAvailableQorbsSensorData(values);
    profile->setCurrentLoggerConfigProfile(number);
    profile->setCurrentLoggerConfigProfileName(name);
    return profile;
}

} // namespace TamvorinTest
