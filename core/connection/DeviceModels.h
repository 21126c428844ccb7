#pragma once

#include "core/measurement/SelectableDevice.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace Tamvorin {

// Replaces a reported analyser model name by its display spelling
// ("AZUVANTIX" -> "AZUVANTIX R2"); exact, case-sensitive; other names stay.
void normalizeDeviceModelName(QString &modelName);
QString normalizedDeviceModelName(const QString &modelName);

// The models the program accepts, in display spelling.
const QStringList &supportedDeviceModels();

// True when the advertised name, normalised, is one of supportedDeviceModels().
bool isSupportedDeviceModel(const QString &advertisedName);

// The device families this edition offers: Qorbs BT, Qorbs USB, Skarveth, unspecified
// (the sensor-module family is left out).
QList<SelectableDevice::SelectableDeviceType> selectableDeviceTypesWithoutQorbsModule();

} // namespace Tamvorin
