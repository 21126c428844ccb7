#pragma once

#include <QJsonArray>
#include <QJsonDocument>

namespace Tamvorin {

// Moving the user's entries from a settings file of one version into the
// shipped file of another.
namespace DeviceSettingsFileMigration {

// The "version" of the file's first element; 0 for a file without one.
double settingsFileVersion(const QJsonDocument &document);

// The shipped entries with the user's values of `previous` in them: the
// addresses, the user fuels' names and inputs, the service place and days and
// the calibration values, each found by entry type and item id. A value of a
// choice is taken only when the new file still offers it. Everything else
// (structure, names, limits, new items) comes from `shipped`.
QJsonArray carryOverUserValues(const QJsonArray &shipped, const QJsonArray &previous, int *carried = nullptr);

} // namespace DeviceSettingsFileMigration
} // namespace Tamvorin
