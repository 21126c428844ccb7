/*
 * Holds one editable logger profile as a QObject: its modes, interval and profile number, the
 * sensor values it can use, and separate lists of start, stop and alert triggers. Each trigger
 * list keeps its own current index, and the matching "make current" method turns that index into
 * the current-trigger pointer. Adding, selecting and removing therefore all move the index first
 * and refresh the pointer afterwards. The setters ignore an unchanged value and otherwise store
 * before they emit, so a slot that reads the object back sees the new state.
 */
#include "LoggerConfigDataType.h"

#include "LoggerConfigLists.h"

namespace Tamvorin {

// A new configuration starts with one default trigger of each kind, and that trigger is current.
// Each list has to be set before its add call, because the add methods return without doing
// anything while their list is null.
LoggerConfigDataType::LoggerConfigDataType(QObject *parent)
    : QObject(parent)
{
    setLoggerConfigStartTriggerData(new LoggerConfigStartTriggerData(this));
    addStartTriggerToLoggerConfigStartTriggerData();
    setLoggerConfigStopTriggerData(new LoggerConfigStopTriggerData(this));
    addStopTriggerToLoggerConfigStopTriggerData();
    setLoggerConfigAlertTriggerData(new LoggerConfigAlertTriggerData(this));
    addAlertTriggerToLoggerConfigAlertTriggerData();
}

// The trigger lists made in the constructor have this object as parent, so QObject deletes them
// along with it.
LoggerConfigDataType::~LoggerConfigDataType() = default;

LoggerConfigAvailableQorbsSensorData *LoggerConfigDataType::availableQorbsSensorData() const
{
    return m_values;
}

LoggerConfigStartTriggerData *LoggerConfigDataType::loggerConfigStartTriggerData() const
{
    return m_startTriggers;
}

LoggerConfigStopTriggerData *LoggerConfigDataType::loggerConfigStopTriggerData() const
{
    return m_stopTriggers;
}

LoggerConfigAlertTriggerData *LoggerConfigDataType::loggerConfigAlertTriggerData() const
{
    return m_alertTriggers;
}

// The text is derived from the stored enum on each call, so there is no second copy to keep in
// step with the mode. The power and notification getters work the same way.
QString LoggerConfigDataType::storageMode() const
{
    return translatedLoggerConfigText(storageModeText(m_storageMode));
}

QString LoggerConfigDataType::powerMode() const
{
    return translatedLoggerConfigText(powerModeText(m_powerMode));
}

QString LoggerConfigDataType::notificationMode() const
{
    return translatedLoggerConfigText(notificationText(m_notificationMode));
}

// --- Triggers ----------------------------------------------------------------

void LoggerConfigDataType::makeStartTriggerCurrent()
{
    // Without a list the current trigger becomes null. The setter compares pointers, so calling
    // this again for the same row emits nothing.
    setCurrentLoggerConfigStartTrigger(m_startTriggers ? m_startTriggers->get(m_startTriggers->currentIndex()) : nullptr);
}

void LoggerConfigDataType::makeStopTriggerCurrent()
{
    setCurrentLoggerConfigStopTrigger(m_stopTriggers ? m_stopTriggers->get(m_stopTriggers->currentIndex()) : nullptr);
}

void LoggerConfigDataType::makeAlertTriggerCurrent()
{
    setCurrentLoggerConfigAlertTrigger(m_alertTriggers ? m_alertTriggers->get(m_alertTriggers->currentIndex()) : nullptr);
}

void LoggerConfigDataType::addStartTriggerToLoggerConfigStartTriggerData()
{
    addStartTriggerToLoggerConfigStartTriggerData(new LoggerConfigStartTriggerType);
}

void LoggerConfigDataType::addStartTriggerToLoggerConfigStartTriggerData(LoggerConfigStartTriggerType *startTrigger)
{
    if (!startTrigger || !m_startTriggers)
        return;
    // The order matters: the new trigger must be in the list before count() - 1 can point to it,
    // and the index must be set before the pointer is looked up. With two triggers present, the
    // append makes three, the index becomes 2 and the new trigger is current.
    m_startTriggers->append(startTrigger);
    m_startTriggers->setCurrentIndex(m_startTriggers->count() - 1);
    makeStartTriggerCurrent();
}

void LoggerConfigDataType::addStopTriggerToLoggerConfigStopTriggerData()
{
    addStopTriggerToLoggerConfigStopTriggerData(new LoggerConfigStopTriggerType);
}

void LoggerConfigDataType::addStopTriggerToLoggerConfigStopTriggerData(LoggerConfigStopTriggerType *stopTrigger)
{
    if (!stopTrigger || !m_stopTriggers)
        return;
    // Same order as for start triggers, so a newly added stop trigger also becomes the current
    // one.
    m_stopTriggers->append(stopTrigger);
    m_stopTriggers->setCurrentIndex(m_stopTriggers->count() - 1);
    makeStopTriggerCurrent();
}

void LoggerConfigDataType::addAlertTriggerToLoggerConfigAlertTriggerData()
{
    addAlertTriggerToLoggerConfigAlertTriggerData(new LoggerConfigAlertTriggerType);
}

void LoggerConfigDataType::addAlertTriggerToLoggerConfigAlertTriggerData(LoggerConfigAlertTriggerType *alertTrigger)
{
    if (!alertTrigger || !m_alertTriggers)
        return;
    m_alertTriggers->append(alertTrigger);
    m_alertTriggers->setCurrentIndex(m_alertTriggers->count() - 1);
    makeAlertTriggerCurrent();
}

void LoggerConfigDataType::selectStartTriggerFromLoggerConfigStartTriggerData(int selectedIndex)
{
    // An index outside the list is ignored and the present selection stays. With three triggers, 0
    // to 2 are accepted, while -1 and 3 change nothing.
    if (!m_startTriggers || selectedIndex < 0 || selectedIndex >= m_startTriggers->count())
        return;
    m_startTriggers->setCurrentIndex(selectedIndex);
    makeStartTriggerCurrent();
}

void LoggerConfigDataType::selectStopTriggerFromLoggerConfigStopTriggerData(int selectedIndex)
{
    if (!m_stopTriggers || selectedIndex < 0 || selectedIndex >= m_stopTriggers->count())
        return;
    m_stopTriggers->setCurrentIndex(selectedIndex);
    makeStopTriggerCurrent();
}

void LoggerConfigDataType::selectAlertTriggerFromLoggerConfigAlertTriggerData(int selectedIndex)
{
    if (!m_alertTriggers || selectedIndex < 0 || selectedIndex >= m_alertTriggers->count())
        return;
    m_alertTriggers->setCurrentIndex(selectedIndex);
    makeAlertTriggerCurrent();
}

void LoggerConfigDataType::removeStartTriggerFromLoggerConfigStartTriggerData(int selectedIndex)
{
    if (!m_startTriggers || selectedIndex < 0 || selectedIndex >= m_startTriggers->count())
        return;
    // The selection moves to the row before the removed one, whichever row was current until now.
    // Removing row 2 of three makes row 1 current, and row 1 keeps its position because only a
    // later row goes.
    m_startTriggers->setCurrentIndex(selectedIndex - 1);
    makeStartTriggerCurrent();
    // Removal comes last so that the current pointer has already left this trigger, and slots of
    // the change signal run while it is still in the list.
    m_startTriggers->remove(selectedIndex);
}

void LoggerConfigDataType::removeStopTriggerFromLoggerConfigStopTriggerData(int selectedIndex)
{
    if (!m_stopTriggers || selectedIndex < 0 || selectedIndex >= m_stopTriggers->count())
        return;
    m_stopTriggers->setCurrentIndex(selectedIndex - 1);
    makeStopTriggerCurrent();
    m_stopTriggers->remove(selectedIndex);
}

void LoggerConfigDataType::removeAlertTriggerFromLoggerConfigAlertTriggerData(int selectedIndex)
{
    if (!m_alertTriggers || selectedIndex < 0 || selectedIndex >= m_alertTriggers->count())
        return;
    m_alertTriggers->setCurrentIndex(selectedIndex - 1);
    makeAlertTriggerCurrent();
    // As with the other two kinds, the alert trigger leaves the list only after the current
    // pointer has moved off it.
    m_alertTriggers->remove(selectedIndex);
}

// --- Setters -----------------------------------------------------------------

void LoggerConfigDataType::setSelectedQorbsSens(AvailableQorbsSensType *selectedQorbsSens)
{
    if (m_selectedQorbsSens == selectedQorbsSens)
        return;
    m_selectedQorbsSens = selectedQorbsSens;
    emit selectedQorbsSensChanged(selectedQorbsSens);
}

void LoggerConfigDataType::setCurrentLoggerConfigProfile(int profile)
{
    if (m_profile == profile)
        return;
    // Stored before the signal, so a slot that asks for the profile number gets the new one.
    m_profile = profile;
    emit currentLoggerConfigProfileChanged(m_profile);
}

void LoggerConfigDataType::setCurrentLoggerConfigProfileName(const QString &profileName)
{
    if (m_profileName == profileName)
        return;
    m_profileName = profileName;
    emit currentLoggerConfigProfileNameChanged(m_profileName);
}

void LoggerConfigDataType::setStorageMode(LoggerConfigStorageEnumType storageMode)
{
    if (m_storageMode == storageMode)
        return;
    m_storageMode = storageMode;
    emit storageModeChanged(storageModeText(m_storageMode));
}

void LoggerConfigDataType::setStorageMode(int storageMode)
{
    // The cast to the enum type selects the other overload, which holds the comparison and the
    // signal. Passing a plain int here would make this method call itself without end.
    setStorageMode(LoggerConfigStorageEnumType(loggerConfigModeFromInt(storageMode)));
}

void LoggerConfigDataType::setPowerMode(LoggerConfigPowerModeEnumType powerMode)
{
    if (m_powerMode == powerMode)
        return;
    m_powerMode = powerMode;
    emit powerModeChanged(powerModeText(m_powerMode));
}

void LoggerConfigDataType::setPowerMode(int powerMode)
{
    setPowerMode(LoggerConfigPowerModeEnumType(loggerConfigModeFromInt(powerMode)));
}

void LoggerConfigDataType::setNotificationMode(LoggerConfigNotificationEnumType notificationMode)
{
    if (m_notificationMode == notificationMode)
        return;
    m_notificationMode = notificationMode;
    emit notificationModeChanged(notificationText(m_notificationMode));
}

void LoggerConfigDataType::setNotificationMode(int notificationMode)
{
    setNotificationMode(LoggerConfigNotificationEnumType(loggerConfigModeFromInt(notificationMode)));
}

void LoggerConfigDataType::setLoggerInterval(int loggerInterval)
{
    // Setting the same interval again emits nothing, which also stops a two-way binding between an
    // editor and this object from looping.
    if (m_loggerInterval == loggerInterval)
        return;
    m_loggerInterval = loggerInterval;
    emit loggerIntervalChanged(m_loggerInterval);
}

void LoggerConfigDataType::setAvailableQorbsSensorData(LoggerConfigAvailableQorbsSensorData *list)
{
    // This return also protects the list: if the same one went through again, it would be both the
    // new and the previous list and would be scheduled for deletion at the end.
    if (m_values == list)
        return;
    // Remembered here because m_values is overwritten next, while the old list can only be
    // released after the proxy has switched its source.
    LoggerConfigAvailableQorbsSensorData *previous = m_values;
    m_values = list;
    adopt(list);
    // The proxy is created on first use and then kept, so later calls only change its source and
    // views can stay attached to the same object.
    if (!m_sortedValues)
        m_sortedValues = new FilterProxyModel(this);
    // A null list is allowed: the proxy is then left without a source, and only the proxy's index
    // is reset below.
    m_sortedValues->setSourceModel(list);
    m_sortedValues->setFilterRole(DataObjectModel::QorbsSensorDataTypeRole);
    m_sortedValues->setSortRole(DataObjectModel::QorbsSensorDataTypeRole);
    if (list)
        list->setCurrentIndex(0);
    // Both indexes are reset before the signals, so receivers do not meet a row number left over
    // from the previous list.
    m_sortedValues->setCurrentIndex(0);
    emit availableQorbsSensorDataChanged(list);
    emit sortedAvailableQorbsSensorDataChanged(m_sortedValues);
    // Only after the sorted list has let go of it.
    releaseOwned(previous);
}

void LoggerConfigDataType::setCurrentLoggerConfigStartTrigger(LoggerConfigStartTriggerType *trigger)
{
    // Compares the pointer, not the contents: editing the current trigger in place does not emit
    // this signal.
    if (m_startTrigger == trigger)
        return;
    m_startTrigger = trigger;
    emit currentLoggerConfigStartTriggerChanged(trigger);
}

void LoggerConfigDataType::setCurrentLoggerConfigStopTrigger(LoggerConfigStopTriggerType *trigger)
{
    if (m_stopTrigger == trigger)
        return;
    m_stopTrigger = trigger;
    emit currentLoggerConfigStopTriggerChanged(trigger);
}

void LoggerConfigDataType::setCurrentLoggerConfigAlertTrigger(LoggerConfigAlertTriggerType *trigger)
{
    if (m_alertTrigger == trigger)
        return;
    m_alertTrigger = trigger;
    emit currentLoggerConfigAlertTriggerChanged(trigger);
}

void LoggerConfigDataType::setLoggerConfigStartTriggerData(LoggerConfigStartTriggerData *list)
{
    if (m_startTriggers == list)
        return;
    // Only the pointer changes here. Parentage is left alone, unlike in
    // setAvailableQorbsSensorData(), which adopts the new list and releases the old one.
    m_startTriggers = list;
    emit loggerConfigStartTriggerDataChanged(list);
}

void LoggerConfigDataType::setLoggerConfigStopTriggerData(LoggerConfigStopTriggerData *list)
{
    if (m_stopTriggers == list)
        return;
    m_stopTriggers = list;
    emit loggerConfigStopTriggerDataChanged(list);
}

void LoggerConfigDataType::setLoggerConfigAlertTriggerData(LoggerConfigAlertTriggerData *list)
{
    if (m_alertTriggers == list)
        return;
    m_alertTriggers = list;
    emit loggerConfigAlertTriggerDataChanged(list);
}

void LoggerConfigDataType::adopt(QObject *object)
{
    // Takes ownership only of an object without a parent. One that already has a parent stays with
    // it, and null is accepted.
    if (object && !object->parent())
        object->setParent(this);
}

void LoggerConfigDataType::releaseOwned(QObject *object)
{
    // The counterpart of adopt(): only children of this object are deleted, so a list owned
    // elsewhere survives being replaced. deleteLater() postpones the deletion until control
    // returns to the event loop, so code still running further up the call stack can finish with
    // the object.
    if (object && object->parent() == this)
        object->deleteLater();
}

} // namespace Tamvorin
