/*
 * Builds the keyword tables of the profile format and formats folder numbers. Each call returns a
 * new map, which LoggerConfigImport keeps and uses to compare whole keywords, including their
 * case.
 */
#include "LoggerConfigProfileKeys.h"

#include "LoggerConfigEnums.h"

namespace Tamvorin {

// Each key the parser asks for has to be present: a missing one would yield an empty string, which
// equals the keyword of a blank line.
QMap<int, QString> makeLoggerConfigKeys()
{
    return { { ConfigKey_Version, QStringLiteral("Config_Version") },
             { ConfigKey_ProfileName, QStringLiteral("Profile_Name") },
             { ConfigKey_LoggerSettings, QStringLiteral("Logger_Settings") },
             { ConfigKey_AlarmSettings, QStringLiteral("Alarm_Settings") },
             { ConfigKey_Unit, QStringLiteral("Unit") } };
}

QMap<int, QString> makeLoggerConfigStartKeys()
{
    return { { StartTrigger_None, QStringLiteral("Logger_Start_None") },
             { StartTrigger_Manual, QStringLiteral("Logger_Start_Manual") },
             { StartTrigger_DateTime, QStringLiteral("Logger_Start_DateTime") },
             { StartTrigger_ValueHigher, QStringLiteral("Logger_Start_ValueHigher") },
             { StartTrigger_ValueLower, QStringLiteral("Logger_Start_ValueLower") },
             { StartTrigger_Duration, QStringLiteral("Logger_Start_Duration") } };
}

// Entries are found by enumeration value, so their order here has no effect.
QMap<int, QString> makeLoggerConfigStopKeys()
{
    return { { StopTrigger_None, QStringLiteral("Logger_Stop_None") },
             { StopTrigger_Manual, QStringLiteral("Logger_Stop_Manual") },
             { StopTrigger_Duration, QStringLiteral("Logger_Stop_Duration") },
             { StopTrigger_DateTime, QStringLiteral("Logger_Stop_DateTime") },
             { StopTrigger_ValueHigher, QStringLiteral("Logger_Stop_ValueHigher") },
             { StopTrigger_ValueLower, QStringLiteral("Logger_Stop_ValueLower") } };
}

QMap<int, QString> makeLoggerConfigAlertKeys()
{
    return { { AlertTrigger_None, QStringLiteral("Alarm_None") },
             { AlertTrigger_ValueHigher, QStringLiteral("Alarm_ValueHigher") },
             { AlertTrigger_ValueLower, QStringLiteral("Alarm_ValueLower") } };
}

// Pads but never cuts: 6 gives "006" and 1234 stays "1234". The importer reads such names back as
// numbers.
QString loggerConfigFolderNumber(int number)
{
    return QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0'));
}

} // namespace Tamvorin
