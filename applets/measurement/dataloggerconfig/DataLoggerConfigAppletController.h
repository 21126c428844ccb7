/*
 * Gives the QML pages of a logger configuration a set of readable properties and callable methods.
 * The model and selection getters ask the embedded logger configuration on each call, so this
 * class holds no second copy of that state; its own state is a connection flag and an error text.
 * A page binds to the properties, picks or adds a profile, changes it through calls that take a
 * row index, and finishes with the write call, whose return value decides whether the error text
 * matters. Bindings follow later changes only through the notify signals, so a changed value has
 * to be in place before its signal goes out.
 */
#pragma once

#include "libraries/TamvorinUi/controller/AppletControllerQorbs.h"

#include "core/logger/config/LoggerConfig.h"
#include "core/logger/config/LoggerConfigDataType.h"
#include "core/logger/config/LoggerConfigLists.h"
#include "core/measurement/FilterProxyModel.h"

#include <QStringList>

namespace TamvorinUi {

// Controller of the logger-configuration applet: the QML face of one
// Tamvorin::LoggerConfig. Exposes its lists and option texts, forwards the
// pages' calls, tells whether the logger's storage is present and watches for
// it only while the applet is shown.
//
// Saving and removing return whether the logger took the change; the reason
// of a refusal is in lastErrorText.
class DataLoggerConfigAppletController : public AppletControllerQorbs
{
    Q_OBJECT
    Q_PROPERTY(bool qorbsInterfaceLoggerConnected READ qorbsInterfaceLoggerConnected NOTIFY
                       qorbsInterfaceLoggerConnectedChanged)
    Q_PROPERTY(Tamvorin::LoggerConfigData *loggerConfigData READ loggerConfigData NOTIFY loggerConfigDataChanged)
    Q_PROPERTY(Tamvorin::FilterProxyModel *loggerConfigSortedLoggerConfigData READ loggerConfigSortedLoggerConfigData
                       NOTIFY loggerConfigSortedLoggerConfigDataChanged)
    Q_PROPERTY(Tamvorin::LoggerConfigDataType *currentLoggerConfigDataType READ currentLoggerConfigDataType NOTIFY
                       currentLoggerConfigDataTypeChanged)
    Q_PROPERTY(Tamvorin::AvailableQorbsSensType *currentSelectedQorbsSensType READ currentSelectedQorbsSensType NOTIFY
                       currentSelectedQorbsSensTypeChanged)
    Q_PROPERTY(Tamvorin::LoggerConfigAvailableQorbsSens *loggerConfigAvailableQorbsSens READ
                       loggerConfigAvailableQorbsSens NOTIFY loggerConfigAvailableQorbsSensChanged)
    Q_PROPERTY(Tamvorin::FilterProxyModel *loggerConfigSortedAvailableQorbsSens READ loggerConfigSortedAvailableQorbsSens
                       NOTIFY loggerConfigSortedAvailableQorbsSensChanged)
    Q_PROPERTY(Tamvorin::LoggerConfigAvailableQorbsSensorData *loggerConfigAvailableQorbsSensorData READ
                       loggerConfigAvailableQorbsSensorData NOTIFY loggerConfigAvailableQorbsSensorDataChanged)
    Q_PROPERTY(Tamvorin::FilterProxyModel *loggerConfigSortedAvailableQorbsSensorData READ
                       loggerConfigSortedAvailableQorbsSensorData NOTIFY loggerConfigSortedAvailableQorbsSensorDataChanged)
    Q_PROPERTY(QStringList loggerConfigStartTriggerList READ loggerConfigStartTriggerList NOTIFY
                       loggerConfigStartTriggerListChanged)
    Q_PROPERTY(QStringList loggerConfigStopTriggerList READ loggerConfigStopTriggerList NOTIFY
                       loggerConfigStopTriggerListChanged)
    Q_PROPERTY(QStringList loggerConfigAlertTriggerList READ loggerConfigAlertTriggerList NOTIFY
                       loggerConfigAlertTriggerListChanged)
    Q_PROPERTY(QStringList loggerConfigStorageModeList READ loggerConfigStorageModeList NOTIFY
                       loggerConfigStorageModeListChanged)
    Q_PROPERTY(QStringList loggerConfigPowerModeList READ loggerConfigPowerModeList NOTIFY
                       loggerConfigPowerModeListChanged)
    Q_PROPERTY(QStringList loggerConfigNotificationList READ loggerConfigNotificationList NOTIFY
                       loggerConfigNotificationListChanged)
    Q_PROPERTY(QString lastErrorText READ lastErrorText NOTIFY lastErrorTextChanged)

public:
    // Static and constexpr, so the name can be read without an instance of the controller.
    static constexpr char ControllerName[] = "DataLoggerConfigAppletController";

    // explicit keeps a bare QObject pointer from turning into a controller by implicit conversion.
    explicit DataLoggerConfigAppletController(QObject *parent = nullptr);
    // Being an override, it also runs when the controller is deleted through a base class pointer,
    // and the embedded logger configuration is destroyed with it.
    ~DataLoggerConfigAppletController() override;

    // Returns the stored flag without looking at the storage, so the answer is as old as the last
    // update of the member.
    bool qorbsInterfaceLoggerConnected() const { return m_qorbsInterfaceLoggerConnected; }
    // The pointer is fetched from m_loggerConfig each time and belongs to that side; a caller must
    // not delete it.
    Tamvorin::LoggerConfigData *loggerConfigData() const { return m_loggerConfig.loggerConfigData(); }
    Tamvorin::FilterProxyModel *loggerConfigSortedLoggerConfigData() const
    {
        return m_loggerConfig.loggerConfigSortedLoggerConfigData();
    }
    // The selection lives in m_loggerConfig, not here. Code that changes it through loggerConfig()
    // therefore changes what this getter returns as well.
    Tamvorin::LoggerConfigDataType *currentLoggerConfigDataType() const
    {
        return m_loggerConfig.currentLoggerConfigDataType();
    }
    Tamvorin::AvailableQorbsSensType *currentSelectedQorbsSensType() const
    {
        return m_loggerConfig.currentSelectedQorbsSensType();
    }
    Tamvorin::LoggerConfigAvailableQorbsSens *loggerConfigAvailableQorbsSens() const
    {
        return m_loggerConfig.loggerConfigAvailableQorbsSens();
    }
    Tamvorin::FilterProxyModel *loggerConfigSortedAvailableQorbsSens() const
    {
        return m_loggerConfig.loggerConfigSortedAvailableQorbsSens();
    }
    Tamvorin::LoggerConfigAvailableQorbsSensorData *loggerConfigAvailableQorbsSensorData() const
    {
        return m_loggerConfig.loggerConfigAvailableQorbsSensorData();
    }
    Tamvorin::FilterProxyModel *loggerConfigSortedAvailableQorbsSensorData() const
    {
        return m_loggerConfig.loggerConfigSortedAvailableQorbsSensorData();
    }
    QStringList loggerConfigStartTriggerList() const;
    QStringList loggerConfigStopTriggerList() const;
    QStringList loggerConfigAlertTriggerList() const;
    // The position of a text in this list matters: selectLoggerConfigStorageMode takes the index
    // of the option, not its wording. Reordering the texts without the matching modes would select
    // the wrong one.
    QStringList loggerConfigStorageModeList() const;
    QStringList loggerConfigPowerModeList() const;
    QStringList loggerConfigNotificationList() const;
    // Meant to be read right after a save or removal returned false; the text alone does not tell
    // which call it belongs to.
    QString lastErrorText() const { return m_lastErrorText; }

    // Gives C++ code the address of a member, so the pointer is valid only as long as this
    // controller lives. It is not invokable, so QML cannot reach it.
    Tamvorin::LoggerConfig *loggerConfig() { return &m_loggerConfig; }

    Q_INVOKABLE int getAvailableLoggerConfigProfileNumbers();
    // The QML engine takes ownership of a parentless QObject returned from an invokable method and
    // may collect it. The returned entry therefore needs a parent or explicit C++ ownership to
    // stay alive.
    Q_INVOKABLE Tamvorin::LoggerConfigDataType *addLoggerConfigData();
    Q_INVOKABLE void selectCurrentLoggerConfigData(int selectedIndex);
    // Takes the number of a profile, where the method above takes a row. The two must not be mixed
    // up: a profile number need not equal a position in the list.
    Q_INVOKABLE void selectCurrentLoggerConfigDataFromProfileNumber(int profileNumber);
    Q_INVOKABLE void selectPluggedQorbsSens();
    Q_INVOKABLE void importLoggerConfiguration();
    Q_INVOKABLE void restoreCurrentLoggerConfigurationData();
    // True when the profile was written; otherwise lastErrorText says why.
    Q_INVOKABLE bool writeCurrentLoggerConfiguration();
    // True when the profile was deleted (or had never been saved).
    Q_INVOKABLE bool removeLoggerConfigDataFromIndex(int selectedIndex);
    // Whether the current configuration's profile is on the logger.
    Q_INVOKABLE bool isCurrentLoggerConfigurationStored() const;
    // A QML ComboBox reports index -1 while nothing is selected, so the select methods can receive
    // -1 as well as a real row.
    Q_INVOKABLE void selectLoggerConfigQorbsSens(int selectedIndex);
    Q_INVOKABLE void selectLoggerConfigStartTrigger(int selectedIndex);
    Q_INVOKABLE void selectLoggerConfigStopTrigger(int selectedIndex);
    Q_INVOKABLE void selectLoggerConfigAlertTrigger(int selectedIndex);
    Q_INVOKABLE void selectLoggerConfigStartQorbsSensorData(int selectedIndex);
    Q_INVOKABLE void selectLoggerConfigStopQorbsSensorData(int selectedIndex);
    Q_INVOKABLE void selectLoggerConfigAlertQorbsSensorData(int selectedIndex);
    // Set the current configuration's mode to the option at the index.
    Q_INVOKABLE void selectLoggerConfigStorageMode(int selectedIndex);
    Q_INVOKABLE void selectLoggerConfigPowerMode(int selectedIndex);
    Q_INVOKABLE void selectLoggerConfigNotification(int selectedIndex);

public slots:
    void onRemovableStoragePathChanged(const QString &storagePath);
    void onIsVisibleChanged(bool isVisible);

signals:
    // On this signal a QML binding calls the getter again instead of using the argument. The
    // member must hold the new value before the signal is emitted, or the page shows the old one.
    void qorbsInterfaceLoggerConnectedChanged(bool qorbsInterfaceLoggerConnected);
    void loggerConfigDataChanged(Tamvorin::LoggerConfigData *loggerConfigData);
    void loggerConfigSortedLoggerConfigDataChanged(Tamvorin::FilterProxyModel *loggerConfigSortedLoggerConfigData);
    void currentLoggerConfigDataTypeChanged(Tamvorin::LoggerConfigDataType *currentLoggerConfigDataType);
    void loggerConfigAvailableQorbsSensChanged(Tamvorin::LoggerConfigAvailableQorbsSens *loggerConfigAvailableQorbsSens);
    void loggerConfigAvailableQorbsSensorDataChanged(
            Tamvorin::LoggerConfigAvailableQorbsSensorData *loggerConfigAvailableQorbsSensorData);
    void loggerConfigSortedAvailableQorbsSensChanged(Tamvorin::FilterProxyModel *loggerConfigSortedAvailableQorbsSens);
    void loggerConfigSortedAvailableQorbsSensorDataChanged(Tamvorin::FilterProxyModel *loggerConfigSortedAvailableQorbsSensorData);
    void loggerConfigStartTriggerListChanged(QStringList loggerConfigStartTriggerList);
    void loggerConfigStopTriggerListChanged(QStringList loggerConfigStopTriggerList);
    void loggerConfigAlertTriggerListChanged(QStringList loggerConfigAlertTriggerList);
    void loggerConfigPowerModeListChanged(QStringList loggerConfigPowerModeList);
    void loggerConfigStorageModeListChanged(QStringList loggerConfigStorageModeList);
    void loggerConfigNotificationListChanged(QStringList loggerConfigNotificationList);
    void currentSelectedQorbsSensTypeChanged(Tamvorin::AvailableQorbsSensType *currentSelectedQorbsSensType);
    void lastErrorTextChanged(const QString &lastErrorText);

private:
    // Private, and the property has no WRITE accessor, so a page can read the text but not set it.
    void setLastErrorText(const QString &text);

    // Held by value and declared first, so of these three members it is built first and destroyed
    // last. Pointers handed out by loggerConfig() dangle from then on.
    Tamvorin::LoggerConfig m_loggerConfig;
    // Initialised here, so a page that binds early reads false and not an indeterminate value.
    bool m_qorbsInterfaceLoggerConnected = false;
    QString m_lastErrorText;
};

} // namespace TamvorinUi
