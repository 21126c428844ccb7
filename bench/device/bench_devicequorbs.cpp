#include <benchmark/benchmark.h>

#include "core/connection/Connection.h"
#include "core/device/DeviceQorbs.h"
#include "core/measurement/QorbsDescriptionDatabase.h"
#include "core/measurement/QorbsGattProfile.h"
#include "core/measurement/QorbsValueRecord.h"

namespace {

using namespace Tamvorin;

const QString Address = QStringLiteral("AA");

// A module that answers every read at once: Device Information with its texts,
// value characteristics with a fixed record, as a fast transport would.
class InstantModule : public Connection
{
public:
    InstantModule(const QString &typeId, bool littleEndian)
    {
        setConnectionType(ConnectionType_BluetoothQtBle);
        setConnectedAddress(Address);
        setConnected(true, Address);
        // Type 385 gives the serial A10-00002_385-00042; of the replies, only this one carries the
        // type id.
        m_serial = QStringLiteral("A10-00002_%1-00042").arg(typeId).toUtf8();
        QorbsValueRecord record;
        record.values = {21.75f, 48.5f, 1013.25f, 3.0f};
        record.statusBytes = {1, 1, 131, 0};
        record.bcmStatus.setBytes(0x80, 0x0C);
        m_record = encodeQorbsValueRecord(record, littleEndian);
    }

protected:
    void readGattImplementation(const QString &address, const QBluetoothUuid &serviceUuid,
                                const QBluetoothUuid &characteristicUuid) override
    {
        // Reads outside Device Information get the same record whatever the characteristic, so
        // both records of type 510 have equal content.
        QByteArray reply = m_record;
        if (serviceUuid == QorbsGatt::DeviceInformationService)
            reply = characteristicUuid == QorbsGatt::SerialNumberCharacteristic ? m_serial : QByteArray("1.0");
        // The read is finished inside the call that started it, which is why the benchmarks never
        // wait for a reply.
        readGattFinished(ErrorType_NoError, address, serviceUuid, characteristicUuid, reply);
    }

private:
    QByteArray m_serial;
    QByteArray m_record;
};

// One measurement request after another, each read, decoded into entities and
// delivered through measurementDataChanged; counts value records per second.
void BM_MeasurementRequest(benchmark::State &state)
{
    const QString typeId = QString::number(state.range(0));
    const auto types = readQorbsSensorTypeDescriptions();
    // Declared before the device, so it outlives the device that works on its address.
    InstantModule module(typeId, types.value(typeId).littleEndian);
    SearchResult result;
    result.connection = &module;
    result.address = Address;
    result.devicePlatform = SelectableDevice::DeviceType_QorbsModule;
    DeviceQorbs device(result);
    device.updateDeviceData();
    qint64 deliveries = 0;
    // Connected after updateDeviceData, so that a signal from the setup cannot upset the count.
    QObject::connect(&device, &Device::measurementDataChanged, [&deliveries]() { ++deliveries; });
    // Used for the rates only: 1,000 requests of type 510 count as 2,000 records and 8,000 values,
    // of type 385 as 1,000 and 4,000.
    const int recordsPerRequest = typeId.startsWith(QLatin1String("51")) ? 2 : 1;

    for (auto _ : state)
        device.updateMeasurementData();

    // Exactly one delivery per request is expected; a missing or an extra one makes the rates
    // meaningless.
    if (deliveries != state.iterations())
        state.SkipWithError("not every request was delivered");
    state.counters["records_per_second"] =
            benchmark::Counter(double(state.iterations() * recordsPerRequest), benchmark::Counter::kIsRate);
    state.counters["values_per_second"] =
            benchmark::Counter(double(state.iterations() * recordsPerRequest * 4), benchmark::Counter::kIsRate);
}
// Pressure (one record), big-endian flow, water quality (two records).
BENCHMARK(BM_MeasurementRequest)->ArgName("type")->Arg(385)->Arg(420)->Arg(510);

// Notified records of one index, decoded and merged into the current values
// without a delivery (what a module streaming notifications costs).
void BM_NotifiedRecord(benchmark::State &state)
{
    InstantModule module(QStringLiteral("385"), true);
    SearchResult result;
    result.connection = &module;
    result.address = Address;
    result.devicePlatform = SelectableDevice::DeviceType_QorbsModule;
    DeviceQorbs device(result);
    device.updateDeviceData();
    // One full request fills the current values before the notified records are merged into them.
    device.updateMeasurementData();
    QorbsValueRecord record;
    record.values = {12.5f, 0, 0, 0};
    record.statusBytes = {1, 0, 0, 0};
    // Little-endian like the module above, and encoded once, so the loop times only the receiving
    // side.
    const QByteArray data = encodeQorbsValueRecord(record, true);
    const QBluetoothUuid service = QorbsGatt::measurementService();
    const QBluetoothUuid characteristic = QorbsGatt::valueCharacteristic(0);

    // The handler is called directly, without the connection's signal; each round passes the same
    // bytes.
    for (auto _ : state)
        device.onReceivedGattDataChanged(data, &module, Address, service, characteristic, QByteArray());

    state.counters["records_per_second"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_NotifiedRecord);

} // namespace
