/*
 * Guards the settings of the alert, start and stop triggers so that a change signal goes out only
 * when the comparison finds a difference. The setters compare first, store second and emit last,
 * so a slot that reads the object back sees the new value, and one that writes the same value back
 * ends there. Integer choices pass through a conversion into the enum setter, which stays the one
 * place that changes the type. The double limits share setDouble, where the comparison has a
 * tolerance.
 */
#include "LoggerConfigTriggerTypes.h"

namespace Tamvorin {

namespace {

// qFuzzyCompare fails for 0 against a tiny value and for values near 0, so
// both sides are shifted by 1 as Qt's documentation recommends.
bool sameDouble(double a, double b)
{
    // qFuzzyCompare allows a relative difference of about 1e-12. Shifted by 1, the values 0 and
    // 1e-13 count as equal, while 0 and 0.001 differ.
    return qFuzzyCompare(1.0 + a, 1.0 + b);
}

// Takes the member by reference and the signal as a callable, so all limits follow one rule. NaN
// equals nothing, so setting it stores and emits each time.
template <typename Setter>
void setDouble(double &member, double value, Setter emitChange)
{
    // A change within the tolerance is dropped: the member keeps its old value.
    if (sameDouble(member, value))
        return;
    member = value;
    emitChange(value);
}

} // namespace

// --- Alert -------------------------------------------------------------------

LoggerConfigAlertTriggerType::LoggerConfigAlertTriggerType(QObject *parent)
    : QObject(parent)
{
}

QString LoggerConfigAlertTriggerType::alertTriggerName() const
{
    return translatedLoggerConfigText(alertTriggerText(m_type));
}

void LoggerConfigAlertTriggerType::setSelectedAlertTriggerQobrsSensorData(AvailableQorbsSensorDataType *data)
{
    // Null clears the choice. The object is only referenced and is not deleted here.
    if (m_selected == data)
        return;
    m_selected = data;
    emit selectedAlertTriggerQobrsSensorDataChanged(data);
}

void LoggerConfigAlertTriggerType::setAlertTriggerName(LoggerConfigAlertTriggerEnumType alertTrigger)
{
    if (m_type == alertTrigger)
        return;
    m_type = alertTrigger;
    // m_type is already set, so both getters are up to date at the first signal. The name signal
    // carries the text as alertTriggerText gives it, while alertTriggerName() passes it through
    // translatedLoggerConfigText.
    emit alertTriggerTypeAsIntChanged(m_type);
    emit alertTriggerNameChanged(alertTriggerText(m_type));
}

void LoggerConfigAlertTriggerType::setAlertTriggerName(int alertTrigger)
{
    // The converted argument selects the enum overload, which does the comparison and emits the
    // signals.
    setAlertTriggerName(alertTriggerFromInt(alertTrigger));
}

void LoggerConfigAlertTriggerType::setAlertTriggerValueHigher(double value)
{
    // The higher and lower limits are not checked against each other, so they can be set in either
    // order.
    setDouble(m_valueHigher, value, [this](double v) { emit alertTriggerValueHigherChanged(v); });
}

void LoggerConfigAlertTriggerType::setAlertTriggerValueLower(double value)
{
    setDouble(m_valueLower, value, [this](double v) { emit alertTriggerValueLowerChanged(v); });
}

// --- Start -------------------------------------------------------------------

LoggerConfigStartTriggerType::LoggerConfigStartTriggerType(QObject *parent)
    : QObject(parent)
{
}

QString LoggerConfigStartTriggerType::startTriggerName() const
{
    return translatedLoggerConfigText(startTriggerText(m_type));
}

qulonglong LoggerConfigStartTriggerType::getStartTriggerAutoStartDateTimeAsSecs() const
{
    // Seconds count from 1970 in UTC: 1970-01-01 00:01:00 UTC gives 60. The result is unsigned, so
    // the time must not lie before 1970.
    return qulonglong(m_dateTime.toSecsSinceEpoch());
}

void LoggerConfigStartTriggerType::setSelectedTriggerQorbsSensorData(AvailableQorbsSensorDataType *data)
{
    if (m_selected == data)
        return;
    m_selected = data;
    emit selectedTriggerQorbsSensorDataChanged(data);
}

void LoggerConfigStartTriggerType::setStartTriggerName(LoggerConfigStartTriggerEnumType startTrigger)
{
    if (m_type == startTrigger)
        return;
    m_type = startTrigger;
    // The name comes first here; the pages of the start trigger rely on it.
    emit startTriggerNameChanged(startTriggerText(m_type));
    emit startTriggerTypeAsIntChanged(m_type);
}

void LoggerConfigStartTriggerType::setStartTriggerName(int startTrigger)
{
    setStartTriggerName(startTriggerFromInt(startTrigger));
}

void LoggerConfigStartTriggerType::setStartTriggerAutoStartDateTime(const QDateTime &dateTime)
{
    // QDateTime compares instants, so 09:00 UTC and 10:00 at UTC+1 are equal and the stored one
    // stays. Validity is compared too, so that a change between a valid and an invalid date-time
    // is not taken for no change.
    if (m_dateTime == dateTime && m_dateTime.isValid() == dateTime.isValid())
        return;
    m_dateTime = dateTime;
    emit startTriggerAutoStartDateTimeChanged(m_dateTime);
}

void LoggerConfigStartTriggerType::setStartTriggerAutoStartValueHigher(double value)
{
    setDouble(m_valueHigher, value, [this](double v) { emit startTriggerAutoStartValueHigherChanged(v); });
}

void LoggerConfigStartTriggerType::setStartTriggerAutoStartValueLower(double value)
{
    setDouble(m_valueLower, value, [this](double v) { emit startTriggerAutoStartValueLowerChanged(v); });
}

// --- Stop --------------------------------------------------------------------

LoggerConfigStopTriggerType::LoggerConfigStopTriggerType(QObject *parent)
    : QObject(parent)
{
}

QString LoggerConfigStopTriggerType::stopTriggerName() const
{
    return translatedLoggerConfigText(stopTriggerText(m_type));
}

qulonglong LoggerConfigStopTriggerType::getStopTriggerAutoStartDateTimeAsSecs() const
{
    return qulonglong(m_dateTime.toSecsSinceEpoch());
}

void LoggerConfigStopTriggerType::setSelectedTriggerQorbsSensorData(AvailableQorbsSensorDataType *data)
{
    if (m_selected == data)
        return;
    m_selected = data;
    emit selectedTriggerQorbsSensorDataChanged(data);
}

void LoggerConfigStopTriggerType::setStopTriggerName(LoggerConfigStopTriggerEnumType stopTrigger)
{
    if (m_type == stopTrigger)
        return;
    m_type = stopTrigger;
    // The number goes out before the name, as with the alert trigger and unlike the start trigger.
    emit stopTriggerTypeAsIntChanged(m_type);
    emit stopTriggerNameChanged(stopTriggerText(m_type));
}

void LoggerConfigStopTriggerType::setStopTriggerName(int stopTrigger)
{
    setStopTriggerName(stopTriggerFromInt(stopTrigger));
}

void LoggerConfigStopTriggerType::setStopTriggerAutoStopDateTime(const QDateTime &dateTime)
{
    if (m_dateTime == dateTime && m_dateTime.isValid() == dateTime.isValid())
        return;
    m_dateTime = dateTime;
    emit stopTriggerAutoStopDateTimeChanged(m_dateTime);
}

void LoggerConfigStopTriggerType::setStopTriggerAutoStopDuration(qulonglong duration)
{
    // Whole numbers need no tolerance: a step of 1 is a change.
    if (m_duration == duration)
        return;
    m_duration = duration;
    emit stopTriggerAutoStopDurationChanged(m_duration);
}

void LoggerConfigStopTriggerType::setStopTriggerAutoStopValueHigher(double value)
{
    setDouble(m_valueHigher, value, [this](double v) { emit stopTriggerAutoStopValueHigherChanged(v); });
}

void LoggerConfigStopTriggerType::setStopTriggerAutoStopValueLower(double value)
{
    setDouble(m_valueLower, value, [this](double v) { emit stopTriggerAutoStopValueLowerChanged(v); });
}

} // namespace Tamvorin
