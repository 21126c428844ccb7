#include "DeviceM6150Base.h"

#include "DeviceM6150Data1Parser.h"
#include "DeviceM6150RemoteDisplay.h"

#include "core/connection/Connection.h"
#include "core/connection/DeviceReplyFraming.h"

#include <typeinfo>

namespace Tamvorin {

namespace {
constexpr char data1Command[] = "DATA1";
constexpr char remoteDisplayCommandPrefix[] = "DISP_";
} // namespace

// The parse with its rules sent through the device's virtual operations, so
// that a subclass of the device can replace a rule.
class DeviceM6150Base::ReplyParser : public DeviceM6150Data1Parser
{
public:
    explicit ReplyParser(DeviceM6150Base &device)
        : m_device(device)
    {
    }

    void normalizeEntry(int &identifier, QString &value, int replyFormat) override
    {
        m_device.normalizeEntry(identifier, value, replyFormat);
    }
    void normalizeHeaderEntry(int &identifier, QString &value, int replyFormat) override
    {
        m_device.normalizeHeaderEntry(identifier, value, replyFormat);
    }
    void normalizeFirstGenerationEntry(int &identifier, QString &value, int replyFormat) override
    {
        m_device.normalizeFirstGenerationEntry(identifier, value, replyFormat);
    }
    void normalizeSecondGenerationEntry(int &identifier, QString &value, int replyFormat) override
    {
        m_device.normalizeSecondGenerationEntry(identifier, value, replyFormat);
    }
    void formatEntryValue(int &identifier, QString &value) override { m_device.formatEntryValue(identifier, value); }
    void adjustPressureUnit(MeasurementEntity &entity, int replyFormat) override
    {
        m_device.adjustPressureUnit(entity, replyFormat);
    }
    void addDerivedEntities(MeasurementEntityMultiHash &reply, int replyFormat) override
    {
        m_device.addDerivedEntities(reply, replyFormat);
    }
    void applyAveragingTimes(MeasurementEntityMultiHash &reply) override { m_device.applyAveragingTimes(reply); }
    void convertExtendedEntities(MeasurementEntityMultiHash &reply) override
    {
        m_device.convertExtendedEntities(reply);
    }
    void applyCombinedMeasurementTitles(MeasurementEntityMultiHash &reply) override
    {
        m_device.applyCombinedMeasurementTitles(reply);
    }

protected:
    bool hasDefaultRules() const override { return m_device.hasDefaultReplyRules(); }
    void serialNumberChanged(const QString &serialNumber) override { m_device.setSerialNumber(serialNumber); }
    void currentQorbsIdChanged(QorbsIdType currentQorbsId) override
    {
        emit m_device.currentQorbsIdChanged(currentQorbsId);
    }

private:
    DeviceM6150Base &m_device;
};

DeviceM6150Base::DeviceM6150Base(const SearchResult &searchResult, QObject *parent)
    : Device(searchResult, parent)
    , m_parser(std::make_unique<ReplyParser>(*this))
{
}

DeviceM6150Base::~DeviceM6150Base() = default;

bool DeviceM6150Base::hasOnlyHeaderData() const
{
    return m_parser->hasOnlyHeaderData();
}

QorbsIdType DeviceM6150Base::currentQorbsId() const
{
    return m_parser->currentQorbsId();
}

const DeviceM6150Status &DeviceM6150Base::status() const
{
    return m_parser->status();
}

void DeviceM6150Base::resetData()
{
    m_lastReplyData.clear();
    m_splitReplies = {};
    Device::resetData();
}

void DeviceM6150Base::sendCommand(const QByteArray &command)
{
    if (Connection *link = connection())
        link->queueWriteSerial(address(), command);
}

void DeviceM6150Base::updateDeviceData()
{
    sendCommand(data1Command);
}

void DeviceM6150Base::updateMeasurementData()
{
    sendCommand(data1Command);
}

void DeviceM6150Base::updateRemoteDisplayData()
{
    sendCommand(RemoteDisplayScreenCommand);
}

void DeviceM6150Base::sendRemoteDisplayKey(int key, int x, int y)
{
    sendCommand(remoteDisplayKeyCommand(key, x, y));
}

void DeviceM6150Base::onReceivedSerialDataChanged(QByteArray receivedData, Connection *connection, QString address,
                                                  QByteArray writtenData)
{
    Q_UNUSED(connection)
    if (address != this->address())
        return;
    const DeviceReplyCheck check = checkDeviceReply(receivedData, writtenData);
    const int replyFormat = check.format;
    setRawData(receivedData);
    // A request that got no answer (time-out, instrument gone) reports an
    // empty reply, and bytes that are no reply of the command (noise, the late
    // answer to another command) are not taken either: the last values stay
    // until the next real reply.
    if (!check.ofCommand)
        return;
    if (writtenData == data1Command && !receivedData.isEmpty())
        distributeReplyData(m_parser->parse(receivedData, replyFormat, currentDateTime(), this));
    if (writtenData.contains(remoteDisplayCommandPrefix))
        setRemoteDisplayData(receivedData);
}

void DeviceM6150Base::onReceivedGattDataChanged(QByteArray receivedData, Connection *connection, QString address,
                                                QBluetoothUuid serviceUuid, QBluetoothUuid characteristicUuid,
                                                QByteArray writtenData)
{
    Q_UNUSED(receivedData)
    Q_UNUSED(connection)
    Q_UNUSED(address)
    Q_UNUSED(serviceUuid)
    Q_UNUSED(characteristicUuid)
    Q_UNUSED(writtenData)
}

namespace {
bool isDeviceDataEntity(const MeasurementEntity &entity)
{
    return entity.description.measurementCategory == MeasurementValueDescription::MeasurementCategory_Information;
}
} // namespace

void DeviceM6150Base::splitReply(SplitReply &split, const MeasurementEntityMultiHash &reply)
{
    MeasurementEntityMultiHash deviceData;
    MeasurementEntityMultiHash measurementData;
    for (auto it = reply.cbegin(); it != reply.cend(); ++it) {
        if (isDeviceDataEntity(it.value()))
            deviceData.insert(it.key(), it.value());
        else
            measurementData.insert(it.key(), it.value());
    }
    split.deviceData = std::move(deviceData);
    split.measurementData = std::move(measurementData);
    split.keys.clear();
    split.places.clear();
    // The hash's data is changed from here on only through the places (in
    // place, never copied: the refill takes only a hash nobody else holds),
    // so the list stays right until the hash is made anew.
    split.measurementEntities.clear();
    split.measurementEntities.reserve(split.measurementData.size());
    for (auto it = split.measurementData.cbegin(); it != split.measurementData.cend(); ++it)
        split.measurementEntities.append(&it.value());
    // The places are taken once the hashes are complete (an insert may move
    // the entities). A key of several entities cannot be told apart there:
    // such replies are split anew every time.
    split.keys.reserve(reply.size());
    split.places.reserve(reply.size());
    for (auto it = reply.cbegin(); it != reply.cend(); ++it) {
        MeasurementEntityMultiHash &target = isDeviceDataEntity(it.value()) ? split.deviceData : split.measurementData;
        const auto place = target.find(it.key());
        if (place == target.end() || target.count(it.key()) != 1) {
            split.keys.clear();
            split.places.clear();
            return;
        }
        split.keys.append(it.key());
        split.places.append(&place.value());
    }
}

bool DeviceM6150Base::refillSplitReply(SplitReply &split, const MeasurementEntityMultiHash &reply) const
{
    // Only hashes nobody else holds are changed, and only when the reply has
    // the keys, in the same order, of the one they were made of: inserted
    // anew they would lie in the same order again.
    if (split.keys.isEmpty() || split.keys.size() != reply.size())
        return false;
    if ((!split.deviceData.isEmpty() && !split.deviceData.isDetached())
        || (!split.measurementData.isEmpty() && !split.measurementData.isDetached()))
        return false;
    // A reply that turns out different leaves the hashes partly filled; the
    // caller then makes them anew.
    auto refill = [&split](qsizetype index, int key, const MeasurementEntity &entity) {
        MeasurementEntity &place = *split.places.at(index);
        if (key != split.keys.at(index) || isDeviceDataEntity(entity) != isDeviceDataEntity(place))
            return false;
        place.assignFrom(entity);
        return true;
    };
    // The parser lists the entities of the reply it keeps (usually this one)
    // in the hash's order: a walk of the hash would pass all its buckets.
    if (const auto *entities = m_parser->keptEntitiesOf(reply)) {
        qsizetype index = 0;
        for (const DeviceM6150Data1Parser::KeptEntity &entry : *entities) {
            if (!refill(index++, entry.key, *entry.entity))
                return false;
        }
        return true;
    }
    qsizetype index = 0;
    for (auto it = reply.cbegin(); it != reply.cend(); ++it, ++index) {
        if (!refill(index, it.key(), it.value()))
            return false;
    }
    return true;
}

void DeviceM6150Base::distributeReplyData(const MeasurementEntityMultiHash &reply)
{
    m_lastReplyData = reply;
    SplitReply &split = m_splitReplies[m_nextSplitReply];
    m_nextSplitReply = 1 - m_nextSplitReply;
    if (!refillSplitReply(split, reply))
        splitReply(split, reply);
    setDeviceData(split.deviceData);
    setMeasurementData(split.measurementData);
}

const QList<const MeasurementEntity *> *
DeviceM6150Base::measurementEntitiesOf(const MeasurementEntityMultiHash &data) const
{
    for (const SplitReply &split : m_splitReplies) {
        if (data.isSharedWith(split.measurementData) && !data.isEmpty()
            && split.measurementEntities.size() == data.size())
            return &split.measurementEntities;
    }
    return nullptr;
}

bool DeviceM6150Base::hasDefaultReplyRules() const
{
    return typeid(*this) == typeid(DeviceM6150Base);
}

// --- the rules: by default those of DeviceM6150ReplyRules, through the parser -----------------

void DeviceM6150Base::normalizeEntry(int &identifier, QString &value, int replyFormat)
{
    m_parser->DeviceM6150Data1Parser::normalizeEntry(identifier, value, replyFormat);
}

void DeviceM6150Base::normalizeHeaderEntry(int &identifier, QString &value, int replyFormat)
{
    m_parser->DeviceM6150Data1Parser::normalizeHeaderEntry(identifier, value, replyFormat);
}

void DeviceM6150Base::normalizeFirstGenerationEntry(int &identifier, QString &value, int replyFormat)
{
    m_parser->DeviceM6150Data1Parser::normalizeFirstGenerationEntry(identifier, value, replyFormat);
}

void DeviceM6150Base::normalizeSecondGenerationEntry(int &identifier, QString &value, int replyFormat)
{
    m_parser->DeviceM6150Data1Parser::normalizeSecondGenerationEntry(identifier, value, replyFormat);
}

void DeviceM6150Base::formatEntryValue(int &identifier, QString &value)
{
    m_parser->DeviceM6150Data1Parser::formatEntryValue(identifier, value);
}

void DeviceM6150Base::adjustPressureUnit(MeasurementEntity &entity, int replyFormat)
{
    m_parser->DeviceM6150Data1Parser::adjustPressureUnit(entity, replyFormat);
}

void DeviceM6150Base::addDerivedEntities(MeasurementEntityMultiHash &reply, int replyFormat)
{
    m_parser->DeviceM6150Data1Parser::addDerivedEntities(reply, replyFormat);
}

void DeviceM6150Base::applyAveragingTimes(MeasurementEntityMultiHash &reply)
{
    m_parser->DeviceM6150Data1Parser::applyAveragingTimes(reply);
}

void DeviceM6150Base::convertExtendedEntities(MeasurementEntityMultiHash &reply)
{
    m_parser->DeviceM6150Data1Parser::convertExtendedEntities(reply);
}

void DeviceM6150Base::applyCombinedMeasurementTitles(MeasurementEntityMultiHash &reply)
{
    m_parser->DeviceM6150Data1Parser::applyCombinedMeasurementTitles(reply);
}

} // namespace Tamvorin
