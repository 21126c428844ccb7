/*
 * Turns the numbers of the profile choices into enum values, English texts, translated texts and
 * option lists. The text tables are indexed by enum value, so the order of a table and of its enum
 * must change together. Numbers from outside go through the FromInt functions or textOf(), which
 * map anything out of range to the unknown value or text. The translated maps are built from the
 * same tables, and the option lists are then cut from a map by a range of keys.
 */
#include "LoggerConfigEnums.h"

#include <QCoreApplication>

namespace Tamvorin {

namespace {

// QT_TRANSLATE_NOOP only marks a text for the translation tools and leaves the English literal in
// place; the lookup happens later, in translatedMap(). The context is spelled out because the
// tools read the source text, and it must equal LoggerConfigTextContext or the lookup finds
// nothing.
const char *const alertTexts[] = {
    QT_TRANSLATE_NOOP("Tamvorin::LoggerConfigApplication", "None"),
    QT_TRANSLATE_NOOP("Tamvorin::LoggerConfigApplication", "Alert on higher value"),
    QT_TRANSLATE_NOOP("Tamvorin::LoggerConfigApplication", "Alert on lower value"),
};

// Not interchangeable with stopTexts: number 4 is the lower value trigger here and the higher
// value trigger there.
const char *const startTexts[] = {
    QT_TRANSLATE_NOOP("Tamvorin::LoggerConfigApplication", "None"),
    QT_TRANSLATE_NOOP("Tamvorin::LoggerConfigApplication", "Manual"),
    QT_TRANSLATE_NOOP("Tamvorin::LoggerConfigApplication", "Automatic on selected date / time"),
    QT_TRANSLATE_NOOP("Tamvorin::LoggerConfigApplication", "Automatic on higher value"),
    QT_TRANSLATE_NOOP("Tamvorin::LoggerConfigApplication", "Automatic on lower value"),
    QT_TRANSLATE_NOOP("Tamvorin::LoggerConfigApplication", "Automatic after start duration"),
};

const char *const stopTexts[] = {
    QT_TRANSLATE_NOOP("Tamvorin::LoggerConfigApplication", "None"),
    QT_TRANSLATE_NOOP("Tamvorin::LoggerConfigApplication", "Manual"),
    QT_TRANSLATE_NOOP("Tamvorin::LoggerConfigApplication", "Automatic after duration"),
    QT_TRANSLATE_NOOP("Tamvorin::LoggerConfigApplication", "Automatic on selected date / time"),
    QT_TRANSLATE_NOOP("Tamvorin::LoggerConfigApplication", "Automatic on higher value"),
    QT_TRANSLATE_NOOP("Tamvorin::LoggerConfigApplication", "Automatic on lower value"),
};

const char *const storageTexts[] = {
    QT_TRANSLATE_NOOP("Tamvorin::LoggerConfigApplication", "Storage full"),
    QT_TRANSLATE_NOOP("Tamvorin::LoggerConfigApplication", "Ring buffer"),
};

const char *const powerTexts[] = {
    QT_TRANSLATE_NOOP("Tamvorin::LoggerConfigApplication", "Low power"),
    QT_TRANSLATE_NOOP("Tamvorin::LoggerConfigApplication", "Normal power"),
};

const char *const notificationTexts[] = {
    QT_TRANSLATE_NOOP("Tamvorin::LoggerConfigApplication", "With sound"),
    QT_TRANSLATE_NOOP("Tamvorin::LoggerConfigApplication", "No sound"),
};

const char *const unknownText = QT_TRANSLATE_NOOP("Tamvorin::LoggerConfigApplication", "Unknown");

// N is deduced from the table, so a new entry widens the valid range by itself. With the two
// storageTexts, value 1 gives "Ring buffer" and value 2 gives "Unknown".
template <std::size_t N>
QString textOf(const char *const (&texts)[N], int value)
{
    if (value < 0 || std::size_t(value) >= N)
        return QString::fromLatin1(unknownText);
    // Latin-1 decoding fits because the table texts are plain ASCII.
    return QString::fromLatin1(texts[value]);
}

// The texts are translated when the map is built, so a map kept across a language change still
// holds the old language.
template <std::size_t N>
QMap<int, QString> translatedMap(const char *const (&texts)[N], int firstKey)
{
    QMap<int, QString> map;
    // The key is the table index itself. Starting at 1 drops "None" without shifting the other
    // numbers.
    for (int key = firstKey; std::size_t(key) < N; ++key)
        map.insert(key, QCoreApplication::translate(LoggerConfigTextContext, texts[key]));
    return map;
}

// Both keys are inclusive. An entry's position plus firstKey gives its enum value: position 0 of
// the start options is key 1, manual.
QStringList optionsOf(const QMap<int, QString> &texts, int firstKey, int lastKey)
{
    QStringList options;
    for (int key = firstKey; key <= lastKey; ++key)
        options.append(texts.value(key));
    return options;
}

// Compared as unsigned, so that negative numbers are out of range as well.
bool inRange(int value, int last)
{
    // For example, -1 becomes the largest unsigned number and fails the test. last itself must not
    // be negative.
    return unsigned(value) <= unsigned(last);
}

} // namespace

// The bound names the last real value, so it has to move when the enum gains one.
LoggerConfigAlertTriggerEnumType alertTriggerFromInt(int value)
{
    return inRange(value, AlertTrigger_ValueLower) ? LoggerConfigAlertTriggerEnumType(value) : AlertTrigger_Unknown;
}

// Accepts 5, the start duration, although startTriggerOptions() ends at 4 and does not offer it.
LoggerConfigStartTriggerEnumType startTriggerFromInt(int value)
{
    return inRange(value, StartTrigger_Duration) ? LoggerConfigStartTriggerEnumType(value) : StartTrigger_Unknown;
}

LoggerConfigStopTriggerEnumType stopTriggerFromInt(int value)
{
    return inRange(value, StopTrigger_ValueLower) ? LoggerConfigStopTriggerEnumType(value) : StopTrigger_Unknown;
}

// One function can serve three enums because each has exactly the values 0 and 1 and uses 2 for
// unknown.
int loggerConfigModeFromInt(int value)
{
    return inRange(value, 1) ? value : 2;
}

// Empty, non-numeric and overflowing texts clear ok and give 2; "7" converts but is out of range
// and gives 2 as well.
int loggerConfigModeFromNumberString(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? loggerConfigModeFromInt(value) : 2;
}

QString alertTriggerText(int value) { return textOf(alertTexts, value); }
QString startTriggerText(int value) { return textOf(startTexts, value); }
QString stopTriggerText(int value) { return textOf(stopTexts, value); }
QString storageModeText(int value) { return textOf(storageTexts, value); }
QString powerModeText(int value) { return textOf(powerTexts, value); }
QString notificationText(int value) { return textOf(notificationTexts, value); }

// The temporary UTF-8 array lives until the call has returned, so the pointer stays valid. Without
// a matching translation the source text comes back.
QString translatedLoggerConfigText(const QString &sourceText)
{
    return QCoreApplication::translate(LoggerConfigTextContext, sourceText.toUtf8().constData());
}

// Starts at 0 because "None" is a selectable alert option, unlike for start and stop.
QMap<int, QString> translatedAlertTriggerTexts() { return translatedMap(alertTexts, 0); }
QMap<int, QString> translatedStartTriggerTexts() { return translatedMap(startTexts, 1); }
QMap<int, QString> translatedStopTriggerTexts() { return translatedMap(stopTexts, 1); }
QMap<int, QString> translatedStorageModeTexts() { return translatedMap(storageTexts, 0); }
QMap<int, QString> translatedPowerModeTexts() { return translatedMap(powerTexts, 0); }
QMap<int, QString> translatedNotificationTexts() { return translatedMap(notificationTexts, 0); }

QStringList alertTriggerOptions(const QMap<int, QString> &texts) { return optionsOf(texts, 0, 2); }
QStringList startTriggerOptions(const QMap<int, QString> &texts) { return optionsOf(texts, 1, 4); }
QStringList stopTriggerOptions(const QMap<int, QString> &texts) { return optionsOf(texts, 1, 5); }
QStringList modeOptions(const QMap<int, QString> &texts) { return optionsOf(texts, 0, 1); }

} // namespace Tamvorin
