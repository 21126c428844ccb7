/*
 * Holds one logger configuration as a QObject: QML binds to its properties, while C++ code such as
 * the export reads the same state through the getters. Triggers exist on two levels, a list per
 * kind and one current trigger per kind, and the export writes the current start and stop triggers
 * rather than the lists. The modes are available as translated text for display and as enum values
 * for code. The referenced objects sit in QPointer members, so a getter can return null at a time
 * when the configuration itself is still alive, and readers have to check.
 */
#pragma once

#include "AvailableQorbsSensType.h"
#include "LoggerConfigEnums.h"
#include "LoggerConfigTriggerTypes.h"

#include "core/measurement/FilterProxyModel.h"

#include <QObject>
#include <QPointer>
#include <QString>

// The list classes are only forward declared here, but the code moc generates for the properties
// and slots needs their full definitions. This macro adds the include to the generated code alone,
// so files including this header do not pull the list classes in.
Q_MOC_INCLUDE("LoggerConfigLists.h")

namespace Tamvorin {

// Forward declarations are enough for pointer parameters and QPointer members. Code that converts
// such a QPointer to a plain pointer needs the full class.
class LoggerConfigAvailableQorbsSensorData;
class LoggerConfigAlertTriggerData;
class LoggerConfigStartTriggerData;
class LoggerConfigStopTriggerData;

// One logger configuration (a profile): sensor module, profile number and
// name, logging interval, storage, power and notification modes, its values
// with the chosen units, and its start, stop and alert triggers.
//
// The configuration owns its trigger lists, its sorted value list and a value
// list that has no other owner; a replaced value list it owns is deleted
// later, once views have let go. The sensor type is only referenced.
class LoggerConfigDataType : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Tamvorin::AvailableQorbsSensType *selectedQorbsSens READ selectedQorbsSens WRITE setSelectedQorbsSens
                       NOTIFY selectedQorbsSensChanged)
    Q_PROPERTY(int currentLoggerConfigProfile READ currentLoggerConfigProfile WRITE setCurrentLoggerConfigProfile
                       NOTIFY currentLoggerConfigProfileChanged)
    Q_PROPERTY(QString currentLoggerConfigProfileName READ currentLoggerConfigProfileName WRITE setCurrentLoggerConfigProfileName
                       NOTIFY currentLoggerConfigProfileNameChanged)
    Q_PROPERTY(QString storageMode READ storageMode NOTIFY storageModeChanged)
    Q_PROPERTY(QString powerMode READ powerMode NOTIFY powerModeChanged)
    Q_PROPERTY(QString notificationMode READ notificationMode NOTIFY notificationModeChanged)
    Q_PROPERTY(int loggerInterval READ loggerInterval WRITE setLoggerInterval NOTIFY loggerIntervalChanged)
    Q_PROPERTY(Tamvorin::FilterProxyModel *sortedAvailableQorbsSensorData READ sortedAvailableQorbsSensorData
                       NOTIFY sortedAvailableQorbsSensorDataChanged)
    Q_PROPERTY(Tamvorin::LoggerConfigAvailableQorbsSensorData *availableQorbsSensorData READ availableQorbsSensorData
                       WRITE setAvailableQorbsSensorData NOTIFY availableQorbsSensorDataChanged)
    Q_PROPERTY(Tamvorin::LoggerConfigStartTriggerType *currentLoggerConfigStartTrigger READ currentLoggerConfigStartTrigger
                       WRITE setCurrentLoggerConfigStartTrigger NOTIFY currentLoggerConfigStartTriggerChanged)
    Q_PROPERTY(Tamvorin::LoggerConfigStopTriggerType *currentLoggerConfigStopTrigger READ currentLoggerConfigStopTrigger
                       WRITE setCurrentLoggerConfigStopTrigger NOTIFY currentLoggerConfigStopTriggerChanged)
    Q_PROPERTY(Tamvorin::LoggerConfigAlertTriggerType *currentLoggerConfigAlertTrigger READ currentLoggerConfigAlertTrigger
                       WRITE setCurrentLoggerConfigAlertTrigger NOTIFY currentLoggerConfigAlertTriggerChanged)
    Q_PROPERTY(Tamvorin::LoggerConfigStartTriggerData *loggerConfigStartTriggerData READ loggerConfigStartTriggerData
                       WRITE setLoggerConfigStartTriggerData NOTIFY loggerConfigStartTriggerDataChanged)
    Q_PROPERTY(Tamvorin::LoggerConfigStopTriggerData *loggerConfigStopTriggerData READ loggerConfigStopTriggerData
                       WRITE setLoggerConfigStopTriggerData NOTIFY loggerConfigStopTriggerDataChanged)
    Q_PROPERTY(Tamvorin::LoggerConfigAlertTriggerData *loggerConfigAlertTriggerData READ loggerConfigAlertTriggerData
                       WRITE setLoggerConfigAlertTriggerData NOTIFY loggerConfigAlertTriggerDataChanged)

public:
    // Marks a configuration made in the program and not named yet.
    static constexpr char UnnamedProfileName[] = "----";

    // A parent, when given, deletes this configuration together with itself, so a configuration
    // with a parent must not have a second owner.
    explicit LoggerConfigDataType(QObject *parent = nullptr);
    ~LoggerConfigDataType() override;

    // Null before a sensor type is set and again once that object is destroyed. The export refuses
    // a configuration without one, because the type supplies two of the three folder levels.
    AvailableQorbsSensType *selectedQorbsSens() const { return m_selectedQorbsSens; }
    int currentLoggerConfigProfile() const { return m_profile; }
    QString currentLoggerConfigProfileName() const { return m_profileName; }
    // Translated texts of the modes, equal to the entries of their option lists.
    QString storageMode() const;
    // The text depends on the active language, so it is meant for display and must not be compared
    // with fixed strings or stored.
    QString powerMode() const;
    QString notificationMode() const;
    // Numbers that stay the same in every language. The export writes powerModeValue() as its
    // integer, for example 1 for PowerMode_Normal.
    LoggerConfigStorageEnumType storageModeValue() const { return m_storageMode; }
    LoggerConfigPowerModeEnumType powerModeValue() const { return m_powerMode; }
    LoggerConfigNotificationEnumType notificationModeValue() const { return m_notificationMode; }
    int loggerInterval() const { return m_loggerInterval; }
    // The export walks the rows of this model, not the plain value list, so its filter and order
    // decide which unit lines are written and in what sequence. A null model gives no unit lines.
    FilterProxyModel *sortedAvailableQorbsSensorData() const { return m_sortedValues; }
    // Defined out of line, unlike the getters above, because turning the QPointer into a plain
    // pointer needs the complete list class. The three trigger list getters below follow the same
    // rule.
    LoggerConfigAvailableQorbsSensorData *availableQorbsSensorData() const;
    // Null means that no start trigger is chosen. The export then leaves out the start line and
    // does not treat it as an error.
    LoggerConfigStartTriggerType *currentLoggerConfigStartTrigger() const { return m_startTrigger; }
    LoggerConfigStopTriggerType *currentLoggerConfigStopTrigger() const { return m_stopTrigger; }
    LoggerConfigAlertTriggerType *currentLoggerConfigAlertTrigger() const { return m_alertTrigger; }
    LoggerConfigStartTriggerData *loggerConfigStartTriggerData() const;
    LoggerConfigStopTriggerData *loggerConfigStopTriggerData() const;
    LoggerConfigAlertTriggerData *loggerConfigAlertTriggerData() const;

    // Q_INVOKABLE makes both overloads callable from QML, which tells them apart by the number of
    // arguments.
    Q_INVOKABLE void addStartTriggerToLoggerConfigStartTriggerData();
    Q_INVOKABLE void addStartTriggerToLoggerConfigStartTriggerData(Tamvorin::LoggerConfigStartTriggerType *startTrigger);
    Q_INVOKABLE void addStopTriggerToLoggerConfigStopTriggerData();
    Q_INVOKABLE void addStopTriggerToLoggerConfigStopTriggerData(Tamvorin::LoggerConfigStopTriggerType *stopTrigger);
    Q_INVOKABLE void addAlertTriggerToLoggerConfigAlertTriggerData();
    Q_INVOKABLE void addAlertTriggerToLoggerConfigAlertTriggerData(Tamvorin::LoggerConfigAlertTriggerType *alertTrigger);
    // Out-of-range indices are ignored.
    Q_INVOKABLE void selectStartTriggerFromLoggerConfigStartTriggerData(int selectedIndex);
    Q_INVOKABLE void selectStopTriggerFromLoggerConfigStopTriggerData(int selectedIndex);
    Q_INVOKABLE void selectAlertTriggerFromLoggerConfigAlertTriggerData(int selectedIndex);
    // The trigger before the removed one becomes current (none after row 0).
    Q_INVOKABLE void removeStartTriggerFromLoggerConfigStartTriggerData(int selectedIndex);
    Q_INVOKABLE void removeStopTriggerFromLoggerConfigStopTriggerData(int selectedIndex);
    Q_INVOKABLE void removeAlertTriggerFromLoggerConfigAlertTriggerData(int selectedIndex);

public slots:
    // Parameter types carry their namespace although the class is inside it, because moc records
    // the type names as written and QML and the meta-object system look them up by that full name.
    void setSelectedQorbsSens(Tamvorin::AvailableQorbsSensType *selectedQorbsSens);
    void setCurrentLoggerConfigProfile(int profile);
    void setCurrentLoggerConfigProfileName(const QString &profileName);
    // The storage, power and notification properties have no WRITE function, so QML changes a mode
    // by calling its slot, not by assigning to the property.
    void setStorageMode(Tamvorin::LoggerConfigStorageEnumType storageMode);
    // A plain int picks this overload and an enumerator such as Storage_RingBuffer the one above.
    // Taking the address of the slot for a connect needs qOverload to name one of them.
    void setStorageMode(int storageMode);
    void setPowerMode(Tamvorin::LoggerConfigPowerModeEnumType powerMode);
    void setPowerMode(int powerMode);
    void setNotificationMode(Tamvorin::LoggerConfigNotificationEnumType notificationMode);
    void setNotificationMode(int notificationMode);
    void setLoggerInterval(int loggerInterval);
    void setAvailableQorbsSensorData(Tamvorin::LoggerConfigAvailableQorbsSensorData *list);
    void setCurrentLoggerConfigStartTrigger(Tamvorin::LoggerConfigStartTriggerType *trigger);
    void setCurrentLoggerConfigStopTrigger(Tamvorin::LoggerConfigStopTriggerType *trigger);
    void setCurrentLoggerConfigAlertTrigger(Tamvorin::LoggerConfigAlertTriggerType *trigger);
    void setLoggerConfigStartTriggerData(Tamvorin::LoggerConfigStartTriggerData *list);
    void setLoggerConfigStopTriggerData(Tamvorin::LoggerConfigStopTriggerData *list);
    void setLoggerConfigAlertTriggerData(Tamvorin::LoggerConfigAlertTriggerData *list);

signals:
    // A C++ receiver can use the argument directly, whereas a QML binding reacts to the signal by
    // reading the property again through its READ function.
    void selectedQorbsSensChanged(Tamvorin::AvailableQorbsSensType *selectedQorbsSens);
    void currentLoggerConfigProfileChanged(int currentLoggerConfigProfile);
    void currentLoggerConfigProfileNameChanged(const QString &currentLoggerConfigProfileName);
    void storageModeChanged(const QString &storageMode);
    // QML handlers can refer to a signal argument by its parameter name, so renaming the parameter
    // can affect QML code too.
    void powerModeChanged(const QString &lowPowerMode);
    void notificationModeChanged(const QString &notificationMode);
    void loggerIntervalChanged(int loggerInterval);
    void availableQorbsSensorDataChanged(Tamvorin::LoggerConfigAvailableQorbsSensorData *availableQorbsSensorData);
    void sortedAvailableQorbsSensorDataChanged(Tamvorin::FilterProxyModel *sortedAvailableQorbsSensorData);
    void currentLoggerConfigStartTriggerChanged(Tamvorin::LoggerConfigStartTriggerType *trigger);
    void currentLoggerConfigStopTriggerChanged(Tamvorin::LoggerConfigStopTriggerType *trigger);
    void currentLoggerConfigAlertTriggerChanged(Tamvorin::LoggerConfigAlertTriggerType *trigger);
    void loggerConfigStartTriggerDataChanged(Tamvorin::LoggerConfigStartTriggerData *list);
    void loggerConfigStopTriggerDataChanged(Tamvorin::LoggerConfigStopTriggerData *list);
    void loggerConfigAlertTriggerDataChanged(Tamvorin::LoggerConfigAlertTriggerData *list);

private:
    void makeStartTriggerCurrent();
    void makeStopTriggerCurrent();
    void makeAlertTriggerCurrent();
    void adopt(QObject *object);
    void releaseOwned(QObject *object);

    // QPointer turns null when the sensor type is destroyed elsewhere. It prevents a dangling
    // pointer but does not keep the object alive.
    QPointer<AvailableQorbsSensType> m_selectedQorbsSens;
    // The initial -1 stands for no number: profileFolder() returns an empty path for negative
    // numbers, so such a configuration cannot be written or removed. 0 and above are accepted.
    int m_profile = -1;
    QString m_profileName;
    // The three modes start on real choices, numbers 0, 1 and 0, which the text tables list as
    // "Storage full", "Normal power" and "With sound".
    LoggerConfigStorageEnumType m_storageMode = Storage_StopWhenFull;
    LoggerConfigPowerModeEnumType m_powerMode = PowerMode_Normal;
    LoggerConfigNotificationEnumType m_notificationMode = Notification_WithSound;
    // With this interval and the default power mode, the export's logger settings fields read
    // 1;0;1;0.
    int m_loggerInterval = 1;
    QPointer<LoggerConfigAvailableQorbsSensorData> m_values;
    QPointer<FilterProxyModel> m_sortedValues;
    // The current triggers are separate pointers beside the lists. If a trigger object is deleted,
    // its pointer here becomes null by itself and the export treats that kind as not chosen.
    QPointer<LoggerConfigStartTriggerType> m_startTrigger;
    QPointer<LoggerConfigStopTriggerType> m_stopTrigger;
    QPointer<LoggerConfigAlertTriggerType> m_alertTrigger;
    QPointer<LoggerConfigStartTriggerData> m_startTriggers;
    QPointer<LoggerConfigStopTriggerData> m_stopTriggers;
    QPointer<LoggerConfigAlertTriggerData> m_alertTriggers;
};

} // namespace Tamvorin
