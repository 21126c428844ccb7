#pragma once

#include "Device.h"

#include "core/connection/DeviceM6150Status.h"
#include "core/measurement/MeasurementEntity.h"
#include "core/measurement/QorbsIdType.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <memory>

namespace Tamvorin {

// The device of the analysers of the M6150 family, which speak a line-based
// text protocol over a serial port, classic Bluetooth, the serial-over-GATT
// stream or the USB dongle. It asks for "DATA1" (header and measured values)
// and "DISP_000" (the screen), turns each "DATA1" reply into entities with
// the rules of the instrument's generation, and hands them on as device data
// (the header, category 4) and measurement data (everything else). It also
// tells which measurement application the instrument runs.
//
// The rules run through the virtual operations below; by default each is the
// rule of the same name in DeviceM6150ReplyRules. The program always creates
// the subclass DeviceM6150Extended.
class DeviceM6150Base : public Device
{
    Q_OBJECT
public:
    explicit DeviceM6150Base(const SearchResult &searchResult = SearchResult(), QObject *parent = nullptr);
    ~DeviceM6150Base() override;

    // Empties the last reply, then the base's caches. The application, the
    // header-only flag and the status stay.
    void resetData() override;
    // Both ask for "DATA1".
    void updateDeviceData() override;
    void updateMeasurementData() override;
    // Asks for "DISP_000".
    void updateRemoteDisplayData() override;
    // Listed when the reply is split.
    const QList<const MeasurementEntity *> *
    measurementEntitiesOf(const MeasurementEntityMultiHash &data) const override;

    // Queues the text unchanged (no line end added) for this device's address.
    virtual void sendCommand(const QByteArray &command);
    // Presses a key of the instrument (DeviceM6150RemoteDisplay.h); x and y
    // count only for the touch key.
    virtual void sendRemoteDisplayKey(int key, int x, int y);

    // The rules of a "DATA1" reply, in the order the parse runs them.
    virtual void normalizeEntry(int &identifier, QString &value, int replyFormat);
    virtual void normalizeHeaderEntry(int &identifier, QString &value, int replyFormat);
    virtual void normalizeFirstGenerationEntry(int &identifier, QString &value, int replyFormat);
    virtual void normalizeSecondGenerationEntry(int &identifier, QString &value, int replyFormat);
    virtual void formatEntryValue(int &identifier, QString &value);
    virtual void adjustPressureUnit(Tamvorin::MeasurementEntity &entity, int replyFormat);
    virtual void addDerivedEntities(Tamvorin::MeasurementEntityMultiHash &reply, int replyFormat);
    virtual void applyAveragingTimes(Tamvorin::MeasurementEntityMultiHash &reply);
    virtual void convertExtendedEntities(Tamvorin::MeasurementEntityMultiHash &reply);
    virtual void applyCombinedMeasurementTitles(Tamvorin::MeasurementEntityMultiHash &reply);

    // True while the instrument is in no measurement (menu, settings, memory,
    // before its first application line); applets then show only its header.
    bool hasOnlyHeaderData() const;
    // The measurement application the instrument runs; 254 while it runs none.
    QorbsIdType currentQorbsId() const;
    // The status value of the last "DATA1" reply.
    const DeviceM6150Status &status() const;
    // Every entity of the last "DATA1" reply, header and measured values.
    const MeasurementEntityMultiHash &lastReplyData() const { return m_lastReplyData; }

public slots:
    // The reply handler: replies for other addresses are ignored; every reply
    // of this device becomes its raw data; a reply to "DATA1" is parsed, a
    // reply to a "DISP_" command becomes the remote-display data.
    void onReceivedSerialDataChanged(QByteArray receivedData, Tamvorin::Connection *connection, QString address,
                                     QByteArray writtenData) override;
    // Serial-over-GATT traffic reaches this device as serial data.
    void onReceivedGattDataChanged(QByteArray receivedData, Tamvorin::Connection *connection, QString address,
                                   QBluetoothUuid serviceUuid, QBluetoothUuid characteristicUuid,
                                   QByteArray writtenData) override;

signals:
    void currentQorbsIdChanged(Tamvorin::QorbsIdType currentQorbsId);

protected:
    // Keeps the reply as the last one and hands its header entities (category 4)
    // and the others on as device data and measurement data, in this order.
    void distributeReplyData(const Tamvorin::MeasurementEntityMultiHash &reply);
    // True when the rule operations above are the defaults. The parse reuses
    // the last reply's structure only then, as the reuse relies on what the
    // default rules read. True for this class itself, false for subclasses:
    // a subclass that replaces no rule may say so here.
    virtual bool hasDefaultReplyRules() const;

private:
    // A reply split into device data and measurement data. The hashes are
    // made in turn in two of these: the one handed on a pass earlier is held
    // by nobody else by the next reply, and is filled again in place while
    // the replies keep their keys.
    struct SplitReply
    {
        MeasurementEntityMultiHash deviceData;
        MeasurementEntityMultiHash measurementData;
        // The reply's keys in its order, and where each of its entities went.
        QList<int> keys;
        QList<MeasurementEntity *> places;
        // The entities of measurementData in its order (measurementEntitiesOf).
        QList<const MeasurementEntity *> measurementEntities;
    };
    static void splitReply(SplitReply &split, const MeasurementEntityMultiHash &reply);
    bool refillSplitReply(SplitReply &split, const MeasurementEntityMultiHash &reply) const;

    class ReplyParser;
    std::unique_ptr<ReplyParser> m_parser;
    MeasurementEntityMultiHash m_lastReplyData;
    std::array<SplitReply, 2> m_splitReplies;
    int m_nextSplitReply = 0;
};

} // namespace Tamvorin
