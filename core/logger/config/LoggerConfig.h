#pragma once

#include "LoggerConfigExport.h"
#include "LoggerConfigImport.h"

#include "core/measurement/QorbsDescriptionDatabase.h"
#include "core/storage/DeviceStorageDetection.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

namespace Tamvorin {

class AvailableQorbsSensType;
class AvailableQorbsSensorDataType;
class FilterProxyModel;
class LoggerConfigAvailableQorbsSens;
class LoggerConfigAvailableQorbsSensorData;
class LoggerConfigData;
class LoggerConfigDataType;

// The working state of the logger-configuration applet: every profile of the
// plugged logger, the one being edited, the sensor-module types a logger can
// be configured with and the one chosen, its values, and the translated option
// texts. Watches for the logger's configuration folder and reads, writes,
// restores and removes profiles through the profile files.
//
// Usual use: connect to the signals, then initLoggerConfigDataModels() and
// initAvailableQorbsSensModels(), start the detection while the page is shown
// and call importLoggerConfiguration() when storagePathChanged brings a path.
// The row arguments are rows of the sorted lists, which the pages show.
//
// Lists, proxies and configurations are owned by this object (the lists own
// their rows); a configuration leaves "current" before the list lets go of it.
class LoggerConfig : public QObject
{
    Q_OBJECT

public:
    explicit LoggerConfig(const QorbsSensorTypeDescriptionHash *qorbsSensorTypeDescriptions, QObject *parent = nullptr);
    explicit LoggerConfig(QObject *parent = nullptr);
    ~LoggerConfig() override;

    void initLoggerConfigDataModels();
    void initAvailableQorbsSensModels();

    // Polls for the logger every second while started; stopping forgets the path.
    void startStorageDetection();
    void stopStorageDetection();
    DeviceStorageDetection *storageDetection() { return &m_storageDetection; }

    // Reads the profiles of the plugged logger anew: the list then holds
    // exactly its profiles. The first becomes current, or a fresh unnamed one
    // when the logger has none.
    void importLoggerConfiguration();
    // Chooses the sensor type whose type id occurs in the logger's serial
    // number (the first type when the serial cannot be read).
    void selectPluggedQorbsSens();
    void selectLoggerConfigQorbsSens(int row);
    LoggerConfigDataType *addLoggerConfigData();
    // A new unnamed configuration of the chosen sensor type, in no list.
    LoggerConfigDataType *createLoggerConfigDataType();
    // The number a new profile of the chosen sensor type gets.
    int getAvailableLoggerConfigProfileNumbers() const;
    void selectCurrentLoggerConfigData(int row);
    void selectCurrentLoggerConfigDataFromProfileNumber(int profileNumber);
    // Deletes the profile on the logger, then takes it out of the list and
    // renumbers the remaining profiles of its type. False, with lastError,
    // when the logger refused; then the list stays as it is.
    bool removeLoggerConfigDataFromIndex(int row);
    void restoreCurrentLoggerConfigurationData();
    // Whether the current configuration's profile file is on the logger.
    bool isCurrentLoggerConfigurationStored() const;
    // False, with lastError, when the profile was not written (also for a
    // configuration without a name).
    bool writeCurrentLoggerConfiguration();
    // The translated reason of the last failed write or removal.
    QString lastError() const { return m_lastError; }

    void selectLoggerConfigStartTrigger(int index);
    void selectLoggerConfigStopTrigger(int index);
    void selectLoggerConfigAlertTrigger(int index);
    void selectLoggerConfigStartQorbsSensorData(int row);
    void selectLoggerConfigStopQorbsSensorData(int row);
    void selectLoggerConfigAlertQorbsSensorData(int row);

    LoggerConfigData *loggerConfigData() const { return m_configurations; }
    FilterProxyModel *loggerConfigSortedLoggerConfigData() const { return m_sortedConfigurations; }
    LoggerConfigDataType *currentLoggerConfigDataType() const { return m_current; }
    AvailableQorbsSensType *currentSelectedQorbsSensType() const { return m_currentSensorType; }
    LoggerConfigAvailableQorbsSens *loggerConfigAvailableQorbsSens() const { return m_sensors; }
    FilterProxyModel *loggerConfigSortedAvailableQorbsSens() const { return m_sortedSensors; }
    LoggerConfigAvailableQorbsSensorData *loggerConfigAvailableQorbsSensorData() const { return m_values; }
    FilterProxyModel *loggerConfigSortedAvailableQorbsSensorData() const { return m_sortedValues; }

    QMap<int, QString> startTriggerTexts() const { return m_startTriggerTexts; }
    QMap<int, QString> stopTriggerTexts() const { return m_stopTriggerTexts; }
    QMap<int, QString> alertTriggerTexts() const { return m_alertTriggerTexts; }
    QMap<int, QString> storageModeTexts() const { return m_storageModeTexts; }
    QMap<int, QString> powerModeTexts() const { return m_powerModeTexts; }
    QMap<int, QString> notificationTexts() const { return m_notificationTexts; }

    LoggerConfigExport &loggerConfigExport() { return m_export; }
    LoggerConfigImport &loggerConfigImport() { return m_import; }

signals:
    void storagePathChanged(const QString &storagePath);
    void loggerConfigDataChanged(Tamvorin::LoggerConfigData *loggerConfigData);
    void loggerConfigSortedLoggerConfigDataChanged(Tamvorin::FilterProxyModel *loggerConfigSortedLoggerConfigData);
    void loggerConfigAvailableQorbsSensChanged(Tamvorin::LoggerConfigAvailableQorbsSens *loggerConfigAvailableQorbsSens);
    void loggerConfigSortedAvailableQorbsSensChanged(Tamvorin::FilterProxyModel *loggerConfigSortedAvailableQorbsSens);
    void loggerConfigAvailableQorbsSensorDataChanged(
            Tamvorin::LoggerConfigAvailableQorbsSensorData *loggerConfigAvailableQorbsSensorData);
    void loggerConfigSortedAvailableQorbsSensorDataChanged(Tamvorin::FilterProxyModel *loggerConfigSortedAvailableQorbsSensorData);
    void currentLoggerConfigDataTypeChanged(Tamvorin::LoggerConfigDataType *currentLoggerConfigDataType);
    void currentSelectedQorbsSensTypeChanged(Tamvorin::AvailableQorbsSensType *currentSelectedQorbsSensType);

private:
    AvailableQorbsSensType *sensorTypeAtSortedRow(int row) const;
    LoggerConfigDataType *configurationAtSortedRow(int row) const;
    AvailableQorbsSensorDataType *selectTriggerValue(int row);
    void setCurrent(LoggerConfigDataType *configuration);
    // Makes a configuration current that is in no list; the previous such
    // configuration is let go.
    void setUnlistedCurrent(LoggerConfigDataType *configuration);
    void renumberProfilesOf(const QString &qorbsSensName);
    bool hasStoredProfile(const LoggerConfigDataType *configuration) const;

    const QorbsSensorTypeDescriptionHash *m_descriptions = nullptr;
    DeviceStorageDetection m_storageDetection;
    LoggerConfigExport m_export;
    LoggerConfigImport m_import;

    QPointer<LoggerConfigDataType> m_current;
    QPointer<LoggerConfigDataType> m_unlisted;
    QPointer<AvailableQorbsSensType> m_currentSensorType;
    QPointer<LoggerConfigData> m_configurations;
    QPointer<FilterProxyModel> m_sortedConfigurations;
    QPointer<LoggerConfigAvailableQorbsSens> m_sensors;
    QPointer<FilterProxyModel> m_sortedSensors;
    QPointer<LoggerConfigAvailableQorbsSensorData> m_values;
    QPointer<FilterProxyModel> m_sortedValues;
    QString m_lastError;

    QMap<int, QString> m_startTriggerTexts;
    QMap<int, QString> m_stopTriggerTexts;
    QMap<int, QString> m_alertTriggerTexts;
    QMap<int, QString> m_storageModeTexts;
    QMap<int, QString> m_powerModeTexts;
    QMap<int, QString> m_notificationTexts;
};

} // namespace Tamvorin
