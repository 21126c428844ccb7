#pragma once

#include <QMap>
#include <QString>

namespace Tamvorin {

// The vocabulary of a profile file ("config.cfg"): one keyword per line,
// optionally "=" and a value whose fields are separated by ";".
// The start and stop tables are keyed by the trigger enumerations.
QMap<int, QString> makeLoggerConfigKeys();      // 0 version, 1 name, 2 settings, 3 alarm settings, 4 unit
QMap<int, QString> makeLoggerConfigStartKeys();
QMap<int, QString> makeLoggerConfigStopKeys();
QMap<int, QString> makeLoggerConfigAlertKeys();

enum LoggerConfigKey : int {
    ConfigKey_Version = 0,
    ConfigKey_ProfileName = 1,
    ConfigKey_LoggerSettings = 2,
    ConfigKey_AlarmSettings = 3,
    ConfigKey_Unit = 4,
};

// Profile folder levels below the configuration folder: application id and
// profile number as three digits at least ("006", "001"), type id as stored.
QString loggerConfigFolderNumber(int number);

} // namespace Tamvorin
