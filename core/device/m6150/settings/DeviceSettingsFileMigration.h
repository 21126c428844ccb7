#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>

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
// A value outside its range is not carried either (see fileProblems).
QJsonArray carryOverUserValues(const QJsonArray &shipped, const QJsonArray &previous, int *carried = nullptr);

// The setting types of the five records, each read from exactly one entry.
const QStringList &recordTypes();

// What makes a settings file unfit for use, as translated texts: an entry of a
// record missing or there more than once (which one would be meant?), or a value
// outside its range: the fuel number (1 to 6), the fuel-type code of a user
// fuel's inputs (one of the file's fuel types) and the service place (five
// digits). Empty when the file is fit.
QStringList fileProblems(const QJsonArray &entries);

// The service place: empty, or a whole number from 0 to 99999.
bool isValidServicePlace(const QJsonValue &value);
// The inputs of a user fuel ("input_value"): empty, or lines whose first is
// empty or the code of one of the fuel types.
bool isValidFuelInput(const QJsonValue &inputValue, const QJsonArray &fuelTypes);

} // namespace DeviceSettingsFileMigration
} // namespace Tamvorin
