#pragma once

#include "QorbsSensorTypeDescription.h"

#include <QHash>
#include <QString>

namespace Tamvorin {

// The sensor-module type descriptions keyed by type id ("110", "310", ...).
using QorbsSensorTypeDescriptionHash = QHash<QString, QorbsSensorTypeDescription>;

// The description database script among the program's resources.
inline constexpr char QorbsDescriptionScriptPath[] = ":/core/device/qorbs/supporting/QORBs_Database.sql";

// The descriptions of every sensor-module type. The script is run once per
// process, on first use (from any thread); every later call returns the same
// read-only tables, so devices, transports and controllers can each ask for
// them when they are made without any cost per object. When the script is
// missing or unusable the hash is empty (a warning says why) and every module
// works with the default description.
QorbsSensorTypeDescriptionHash readQorbsSensorTypeDescriptions();

// The description of one type, or the default description ("Unknown", empty
// typeId, little-endian) when the database has no such type.
QorbsSensorTypeDescription qorbsSensorTypeDescription(const QString &typeId);

// Runs a description script into a private in-memory SQLite database and reads
// its tables, without any caching. For tests and tools; the program uses
// readQorbsSensorTypeDescriptions. Lines that are empty or begin with "--" are
// skipped, every other line is one statement; failing statements are skipped
// and counted in a warning.
QorbsSensorTypeDescriptionHash loadQorbsSensorTypeDescriptions(const QString &scriptPath);

} // namespace Tamvorin
