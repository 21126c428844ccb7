/*
 * Holds the settings of three triggers and offers them as Qt properties. The classes share one
 * shape: a referenced sensor value, a trigger type and two limits, with a date-time added for
 * start and stop and a duration for stop alone. They store and announce settings; nothing here
 * compares a measured value or a clock with them. The type is one stored enum seen through two
 * read-only properties, a number and a name, so it is changed through the slots that set the
 * trigger name. Signals and slots spell out the namespace of their types because Qt's meta-object
 * system matches type names as text.
 */
#pragma once

#include "AvailableQorbsSensorDataType.h"
#include "LoggerConfigEnums.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>

namespace Tamvorin {

// The three triggers of a logger profile: what starts and stops logging and
// what raises an alert. Each watches at most one value of its configuration
// (not owned; it reads as null once that value is gone).

class LoggerConfigAlertTriggerType : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Tamvorin::AvailableQorbsSensorDataType *selectedAlertTriggerQobrsSensorData READ selectedAlertTriggerQobrsSensorData
                       WRITE setSelectedAlertTriggerQobrsSensorData NOTIFY selectedAlertTriggerQobrsSensorDataChanged)
    Q_PROPERTY(QString alertTriggerName READ alertTriggerName NOTIFY alertTriggerNameChanged)
    Q_PROPERTY(int alertTriggerTypeAsInt READ alertTriggerTypeAsInt NOTIFY alertTriggerTypeAsIntChanged)
    Q_PROPERTY(double alertTriggerValueHigher READ alertTriggerValueHigher WRITE setAlertTriggerValueHigher NOTIFY alertTriggerValueHigherChanged)
    Q_PROPERTY(double alertTriggerValueLower READ alertTriggerValueLower WRITE setAlertTriggerValueLower NOTIFY alertTriggerValueLowerChanged)

public:
    // A parent, if given, deletes this object along with itself, as usual for QObject.
    explicit LoggerConfigAlertTriggerType(QObject *parent = nullptr);

    AvailableQorbsSensorDataType *selectedAlertTriggerQobrsSensorData() const { return m_selected; }
    QString alertTriggerName() const;
    // The enum converts to int by itself, so readers of the property see the enumerator values.
    // Renumbering the enum changes what they get.
    int alertTriggerTypeAsInt() const { return m_type; }
    double alertTriggerValueHigher() const { return m_valueHigher; }
    double alertTriggerValueLower() const { return m_valueLower; }

public slots:
    void setSelectedAlertTriggerQobrsSensorData(Tamvorin::AvailableQorbsSensorDataType *data);
    // Takes the type and not a text; the name is derived from the type afterwards.
    void setAlertTriggerName(Tamvorin::LoggerConfigAlertTriggerEnumType alertTrigger);
    // For callers that hold only a number; it is converted and handed to the enum overload.
    void setAlertTriggerName(int alertTrigger);
    // A value within the comparison tolerance of the stored one is ignored without a signal.
    void setAlertTriggerValueHigher(double value);
    void setAlertTriggerValueLower(double value);

signals:
    // Follows alertTriggerTypeAsIntChanged for the same change.
    void alertTriggerNameChanged(const QString &alertTriggerName);
    void alertTriggerTypeAsIntChanged(int alertTriggerTypeAsInt);
    void selectedAlertTriggerQobrsSensorDataChanged(Tamvorin::AvailableQorbsSensorDataType *data);
    void alertTriggerValueHigherChanged(double value);
    void alertTriggerValueLowerChanged(double value);

private:
    // A QPointer and not a raw pointer, so that deleting the object elsewhere leaves null here and
    // no dangling address.
    QPointer<AvailableQorbsSensorDataType> m_selected;
    // Name and number are both derived from this member, so they cannot disagree.
    LoggerConfigAlertTriggerEnumType m_type = AlertTrigger_None;
    // Starts at 0.0, so a first call that sets 0.0 emits nothing.
    double m_valueHigher = 0.0;
    double m_valueLower = 0.0;
};

// Adds a date-time to the settings the alert trigger has, and announces a new type in the opposite
// order, the name before the number.
class LoggerConfigStartTriggerType : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Tamvorin::AvailableQorbsSensorDataType *selectedTriggerQorbsSensorData READ selectedTriggerQorbsSensorData
                       WRITE setSelectedTriggerQorbsSensorData NOTIFY selectedTriggerQorbsSensorDataChanged)
    Q_PROPERTY(QString startTriggerName READ startTriggerName NOTIFY startTriggerNameChanged)
    Q_PROPERTY(int startTriggerTypeAsInt READ startTriggerTypeAsInt NOTIFY startTriggerTypeAsIntChanged)
    Q_PROPERTY(QDateTime startTriggerAutoStartDateTime READ startTriggerAutoStartDateTime WRITE setStartTriggerAutoStartDateTime
                       NOTIFY startTriggerAutoStartDateTimeChanged)
    Q_PROPERTY(double startTriggerAutoStartValueHigher READ startTriggerAutoStartValueHigher WRITE setStartTriggerAutoStartValueHigher
                       NOTIFY startTriggerAutoStartValueHigherChanged)
    Q_PROPERTY(double startTriggerAutoStartValueLower READ startTriggerAutoStartValueLower WRITE setStartTriggerAutoStartValueLower
                       NOTIFY startTriggerAutoStartValueLowerChanged)

public:
    explicit LoggerConfigStartTriggerType(QObject *parent = nullptr);

    AvailableQorbsSensorDataType *selectedTriggerQorbsSensorData() const { return m_selected; }
    QString startTriggerName() const;
    int startTriggerTypeAsInt() const { return m_type; }
    // Invalid until a date-time has been set, so check isValid() before using it.
    QDateTime startTriggerAutoStartDateTime() const { return m_dateTime; }
    double startTriggerAutoStartValueHigher() const { return m_valueHigher; }
    double startTriggerAutoStartValueLower() const { return m_valueLower; }

    // Gives the same number as the startTriggerTypeAsInt property, but as a method that can be
    // called through the meta-object system.
    Q_INVOKABLE int getStartTriggerTypeAsInt() const { return m_type; }
    // Worked out from m_dateTime at each call, so there is no second value to keep in step.
    Q_INVOKABLE qulonglong getStartTriggerAutoStartDateTimeAsSecs() const;

public slots:
    void setSelectedTriggerQorbsSensorData(Tamvorin::AvailableQorbsSensorDataType *data);
    void setStartTriggerName(Tamvorin::LoggerConfigStartTriggerEnumType startTrigger);
    void setStartTriggerName(int startTrigger);
    // The same instant given in another time zone counts as no change.
    void setStartTriggerAutoStartDateTime(const QDateTime &dateTime);
    void setStartTriggerAutoStartValueHigher(double value);
    void setStartTriggerAutoStartValueLower(double value);

signals:
    void selectedTriggerQorbsSensorDataChanged(Tamvorin::AvailableQorbsSensorDataType *data);
    // Goes out before startTriggerTypeAsIntChanged; keep this order when changing the setter.
    void startTriggerNameChanged(const QString &startTriggerName);
    void startTriggerTypeAsIntChanged(int startTriggerTypeAsInt);
    void startTriggerAutoStartDateTimeChanged(const QDateTime &dateTime);
    void startTriggerAutoStartValueHigherChanged(double value);
    void startTriggerAutoStartValueLowerChanged(double value);

private:
    QPointer<AvailableQorbsSensorDataType> m_selected;
    // A new object already has this type, so setting it once more emits nothing.
    LoggerConfigStartTriggerEnumType m_type = StartTrigger_Manual;
    QDateTime m_dateTime;
    double m_valueHigher = 0.0;
    double m_valueLower = 0.0;
};

// Adds a duration to the settings the start trigger has. The date-time, duration and limits are
// kept side by side, so switching the type leaves the values of the other types as they were.
class LoggerConfigStopTriggerType : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Tamvorin::AvailableQorbsSensorDataType *selectedTriggerQorbsSensorData READ selectedTriggerQorbsSensorData
                       WRITE setSelectedTriggerQorbsSensorData NOTIFY selectedTriggerQorbsSensorDataChanged)
    Q_PROPERTY(QString stopTriggerName READ stopTriggerName NOTIFY stopTriggerNameChanged)
    Q_PROPERTY(int stopTriggerTypeAsInt READ stopTriggerTypeAsInt NOTIFY stopTriggerTypeAsIntChanged)
    Q_PROPERTY(QDateTime stopTriggerAutoStopDateTime READ stopTriggerAutoStopDateTime WRITE setStopTriggerAutoStopDateTime
                       NOTIFY stopTriggerAutoStopDateTimeChanged)
    Q_PROPERTY(qulonglong stopTriggerAutoStopDuration READ stopTriggerAutoStopDuration WRITE setStopTriggerAutoStopDuration
                       NOTIFY stopTriggerAutoStopDurationChanged)
    Q_PROPERTY(double stopTriggerAutoStopValueHigher READ stopTriggerAutoStopValueHigher WRITE setStopTriggerAutoStopValueHigher
                       NOTIFY stopTriggerAutoStopValueHigherChanged)
    Q_PROPERTY(double stopTriggerAutoStopValueLower READ stopTriggerAutoStopValueLower WRITE setStopTriggerAutoStopValueLower
                       NOTIFY stopTriggerAutoStopValueLowerChanged)

public:
    explicit LoggerConfigStopTriggerType(QObject *parent = nullptr);

    AvailableQorbsSensorDataType *selectedTriggerQorbsSensorData() const { return m_selected; }
    QString stopTriggerName() const;
    int stopTriggerTypeAsInt() const { return m_type; }
    QDateTime stopTriggerAutoStopDateTime() const { return m_dateTime; }
    // Returned as it was set; no unit is converted here.
    qulonglong stopTriggerAutoStopDuration() const { return m_duration; }
    double stopTriggerAutoStopValueHigher() const { return m_valueHigher; }
    double stopTriggerAutoStopValueLower() const { return m_valueLower; }

    // The stop date-time in seconds since the epoch (the name is the pages').
    Q_INVOKABLE qulonglong getStopTriggerAutoStartDateTimeAsSecs() const;

public slots:
    void setSelectedTriggerQorbsSensorData(Tamvorin::AvailableQorbsSensorDataType *data);
    void setStopTriggerName(Tamvorin::LoggerConfigStopTriggerEnumType stopTrigger);
    void setStopTriggerName(int stopTrigger);
    void setStopTriggerAutoStopDateTime(const QDateTime &dateTime);
    // Compared exactly, unlike the two limits below.
    void setStopTriggerAutoStopDuration(qulonglong duration);
    void setStopTriggerAutoStopValueHigher(double value);
    void setStopTriggerAutoStopValueLower(double value);

signals:
    void selectedTriggerQorbsSensorDataChanged(Tamvorin::AvailableQorbsSensorDataType *data);
    void stopTriggerNameChanged(const QString &stopTriggerName);
    // Goes out before stopTriggerNameChanged, the reverse of the start trigger.
    void stopTriggerTypeAsIntChanged(int stopTriggerTypeAsInt);
    void stopTriggerAutoStopDateTimeChanged(const QDateTime &dateTime);
    void stopTriggerAutoStopDurationChanged(qulonglong duration);
    void stopTriggerAutoStopValueHigherChanged(double value);
    void stopTriggerAutoStopValueLowerChanged(double value);

private:
    QPointer<AvailableQorbsSensorDataType> m_selected;
    LoggerConfigStopTriggerEnumType m_type = StopTrigger_Manual;
    QDateTime m_dateTime;
    // Starts at 0, so a first call with 0 emits nothing.
    qulonglong m_duration = 0;
    double m_valueHigher = 0.0;
    double m_valueLower = 0.0;
};

} // namespace Tamvorin
