#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace Tamvorin {

// The choices of a logger profile. QML reads and passes them as int; the last
// value of each is its unknown value, which every out-of-range number becomes.
// Start and stop number their automatic triggers differently (the profile
// keywords and the pages rely on each order), so they stay separate types.
enum LoggerConfigAlertTriggerEnumType : int {
    AlertTrigger_None = 0,
    AlertTrigger_ValueHigher = 1,
    AlertTrigger_ValueLower = 2,
    AlertTrigger_Unknown = 3,
};

enum LoggerConfigStartTriggerEnumType : int {
    StartTrigger_None = 0,
    StartTrigger_Manual = 1,
    StartTrigger_DateTime = 2,
    StartTrigger_ValueHigher = 3,
    StartTrigger_ValueLower = 4,
    StartTrigger_Duration = 5,
    StartTrigger_Unknown = 6,
};

enum LoggerConfigStopTriggerEnumType : int {
    StopTrigger_None = 0,
    StopTrigger_Manual = 1,
    StopTrigger_Duration = 2,
    StopTrigger_DateTime = 3,
    StopTrigger_ValueHigher = 4,
    StopTrigger_ValueLower = 5,
    StopTrigger_Unknown = 6,
};

enum LoggerConfigStorageEnumType : int {
    Storage_StopWhenFull = 0,
    Storage_RingBuffer = 1,
    Storage_Unknown = 2,
};

enum LoggerConfigPowerModeEnumType : int {
    PowerMode_Low = 0,
    PowerMode_Normal = 1,
    PowerMode_Unknown = 2,
};

enum LoggerConfigNotificationEnumType : int {
    Notification_WithSound = 0,
    Notification_NoSound = 1,
    Notification_Unknown = 2,
};

// Translation context of every text below.
inline constexpr char LoggerConfigTextContext[] = "Tamvorin::LoggerConfigApplication";

// The number itself when it names a value, else the unknown value. Negative
// numbers are out of range. The mode version serves storage, power mode and
// notification alike (0 and 1 stay, everything else is 2).
LoggerConfigAlertTriggerEnumType alertTriggerFromInt(int value);
LoggerConfigStartTriggerEnumType startTriggerFromInt(int value);
LoggerConfigStopTriggerEnumType stopTriggerFromInt(int value);
int loggerConfigModeFromInt(int value);
// A decimal text: 0 or 1 when it reads as that number, else 2.
int loggerConfigModeFromNumberString(const QString &text);

// English source text of a value; "Unknown" for every other value.
QString alertTriggerText(int value);
QString startTriggerText(int value);
QString stopTriggerText(int value);
QString storageModeText(int value);
QString powerModeText(int value);
QString notificationText(int value);

// The same texts translated in LoggerConfigTextContext.
QString translatedLoggerConfigText(const QString &sourceText);

// Translated texts by value, in the language active when called. The start
// and stop maps have no entry for "None", no map has one for "Unknown".
QMap<int, QString> translatedAlertTriggerTexts();
QMap<int, QString> translatedStartTriggerTexts();
QMap<int, QString> translatedStopTriggerTexts();
QMap<int, QString> translatedStorageModeTexts();
QMap<int, QString> translatedPowerModeTexts();
QMap<int, QString> translatedNotificationTexts();

// Option lists the pages show; the position of an entry is the index they
// hand back. A key missing from the map gives an empty entry.
QStringList alertTriggerOptions(const QMap<int, QString> &texts);  // keys 0, 1, 2
QStringList startTriggerOptions(const QMap<int, QString> &texts);  // keys 1..4 (no start duration)
QStringList stopTriggerOptions(const QMap<int, QString> &texts);   // keys 1..5
QStringList modeOptions(const QMap<int, QString> &texts);          // keys 0, 1

} // namespace Tamvorin
