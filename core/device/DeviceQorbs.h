#pragma once

#include "Device.h"

#include "core/measurement/BcmStatus.h"
#include "core/measurement/QorbsDescriptionDatabase.h"
#include "core/measurement/QorbsSensorTypeDescription.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <memory>

namespace Tamvorin {

class QorbsFirmwareUpdater;

// The device of one Bluetooth LE sensor module. Reads the module's Device
// Information and sensor identification into header entities, its value
// characteristics into measurement entities named by the description database,
// follows its status word (button, battery), writes status words and commands
// back, and hands firmware-update traffic to its updater.
//
// Every request goes through the connection's queue; replies (and notifications,
// handled like replies) are counted per kind of request, and the data of a request
// are delivered once all its replies are in. A module whose type is not in the
// description database works with the default description: values named
// "Unknown", only the common status texts; isSensorTypeKnown() says so.
class DeviceQorbs : public Device
{
    Q_OBJECT
public:
    // A gas leak module (type "110") whose first value carries this status byte
    // gets the power-on command; the next completed requests are withheld while
    // its sensor starts.
    static constexpr quint8 PowerOnStatusByte = 0x86;
    static constexpr int PowerOnSkippedRounds = 4;

    explicit DeviceQorbs(const SearchResult &searchResult, QObject *parent = nullptr);
    ~DeviceQorbs() override;

    // The sensor type id (three digits of the serial number), once read.
    QString deviceTypeCode() const override;
    // Forgets the module (description, counters, values, status word, entities),
    // then empties the base's caches. The last written status word and the
    // firmware revision stay.
    void resetData() override;
    // Five Device Information reads: serial number, manufacturer, hardware,
    // firmware and software (boot-loader) revision.
    void updateDeviceData() override;
    // Four sensor identification reads.
    void updateExtendedDeviceData() override;
    // Reads the value record of index 0 (and of index 5 for the "51" types).
    void updateMeasurementData() override;
    bool hasSensorInformation() const override;
    // Also the firmware updater's watchdog runs on this scheduler.
    void setScheduler(Scheduler *scheduler) override;

    // Description text of the type + " S/N: " + type id "-" module number, e.g.
    // "QORBs HB88 S/N: 385-00000" (the flow sensors: the first nine characters).
    virtual QString deviceName() const;
    virtual void onDeviceInformationValue(const QByteArray &data, Tamvorin::Connection *connection,
                                          const QString &address, const QBluetoothUuid &characteristicUuid);
    virtual void onSensorIdValue(const QByteArray &data, Tamvorin::Connection *connection, const QString &address,
                                 const QBluetoothUuid &characteristicUuid);
    virtual void onMeasurementValue(const QByteArray &data, Tamvorin::Connection *connection,
                                    const QString &address, const QBluetoothUuid &characteristicUuid);

    BcmStatus bcmStatus() const { return m_bcmStatus; }
    BcmStatus lastWrittenBcmStatus() const { return m_lastWrittenBcmStatus; }
    QString firmwareRevision() const { return m_firmwareRevision; }
    QorbsFirmwareUpdater *firmwareUpdater() const { return m_firmwareUpdater.get(); }
    // The description of the connected module's type (the default one until the
    // serial number was read, and for a type the database does not know).
    const QorbsSensorTypeDescription &currentDescription() const { return m_currentDescription; }
    // False while no serial number was read, and for a type missing from the database.
    bool isSensorTypeKnown() const { return m_currentDescription.isKnown(); }

    // Queues a control packet with the status word and, when not empty, a command
    // text (at most QorbsGatt::MaxCommandLength bytes, e.g. "Z_ZERO") to the
    // module's control characteristic, and remembers the word as the last written
    // one. Returns false, writing nothing, for a longer command.
    bool writeBcmStatus(const BcmStatus &status, const QByteArray &command = QByteArray());
    // A zero status word without command.
    void resetBcmStatus();
    void startFirmwareUpdate(const QString &firmwareFilePath);

public slots:
    void onReceivedSerialDataChanged(QByteArray receivedData, Tamvorin::Connection *connection, QString address,
                                     QByteArray writtenData) override;
    // Dispatches by service: measurement, Device Information, sensor
    // identification, firmware update; other services are ignored.
    void onReceivedGattDataChanged(QByteArray receivedData, Tamvorin::Connection *connection, QString address,
                                   QBluetoothUuid serviceUuid, QBluetoothUuid characteristicUuid,
                                   QByteArray writtenData) override;

signals:
    void bcmStatusChanged(Tamvorin::BcmStatus bcmStatus);
    // The button bit is set in a record; "Repeated" while it was already set in the previous one.
    void qorbsButtonPressed(Tamvorin::BcmStatus bcmStatus);
    void qorbsButtonPressedRepeated(Tamvorin::BcmStatus bcmStatus);

private:
    static constexpr int ValueIndexCount = QorbsSensorTypeDescription::ValueIndexCount;
    static constexpr int SubIndexCount = QorbsSensorTypeDescription::SubIndexCount;

    // Replies of one kind of request: expected is -1 until the first request.
    struct RequestCount
    {
        int expected = -1;
        int received = 0;
        void start(int count)
        {
            expected = count;
            received = 0;
        }
    };

    MeasurementEntity headerEntity(DeviceDataType id, const QString &label, const QString &value, int position,
                                   const QDateTime &now) const;
    void deliverDeviceData();
    void storeValueRecord(int index, const QByteArray &data);
    void clearValues();

    QorbsSensorTypeDescription m_defaultDescription;
    QorbsSensorTypeDescription m_currentDescription;
    std::unique_ptr<QorbsFirmwareUpdater> m_firmwareUpdater;
    RequestCount m_deviceInformationCount;
    RequestCount m_sensorIdCount;
    RequestCount m_valueCount;
    BcmStatus m_bcmStatus;
    BcmStatus m_lastWrittenBcmStatus;
    QString m_firmwareRevision;
    QString m_sensorTypeId;
    std::array<std::array<double, SubIndexCount>, ValueIndexCount> m_values{};
    std::array<std::array<quint8, SubIndexCount>, ValueIndexCount> m_statusBytes{};
    int m_skipRounds = 0;
    MeasurementEntityMultiHash m_deviceInformationEntities;
    MeasurementEntityMultiHash m_sensorIdEntities;
    MeasurementEntityMultiHash m_measurementEntities;
};

} // namespace Tamvorin
