// What sensor modules send over GATT and what the program writes back: the
// 22-byte value record (either byte order), the sensor identification record,
// the serial number string, and the control packet with the status word.
// Invariants: a record decoded and encoded again gives the same bytes (for a
// whole record), a control packet carries the status word and the command
// byte for byte, and a command too long for the length byte gives no packet.
#include "FuzzSupport.h"

#include "core/measurement/BcmStatus.h"
#include "core/measurement/QorbsGattProfile.h"
#include "core/measurement/QorbsValueRecord.h"

using namespace Tamvorin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TamvorinFuzz::Input input(data, size);
    const bool littleEndian = input.flag();
    const QByteArray record = input.take(input.number(40));

    const QorbsValueRecord decoded = decodeQorbsValueRecord(record, littleEndian);
    for (quint8 statusByte : decoded.statusBytes)
        qorbsEntityStatus(statusByte);
    if (record.size() >= QorbsValueRecord::Size) {
        const QByteArray encoded = encodeQorbsValueRecord(decoded, littleEndian);
        TAMVORIN_FUZZ_CHECK(encoded == record.left(QorbsValueRecord::Size));
        TAMVORIN_FUZZ_CHECK(decodeQorbsValueRecord(encoded, littleEndian) == decoded);
    }

    const BcmStatus status = decoded.bcmStatus;
    TAMVORIN_FUZZ_CHECK(status.batteryPercent() >= 0 && status.batteryPercent() <= 100);
    BcmStatus rebuilt(status.upperIndicator(), status.lowerIndicator(), status.sound());
    rebuilt.setIndicator(status.upperIndicator(), status.lowerIndicator(), status.isIndicatorOn());

    const QByteArray command = input.take(input.number(300));
    const QByteArray packet = qorbsControlPacket(status, command);
    if (command.size() > QorbsGatt::MaxCommandLength) {
        TAMVORIN_FUZZ_CHECK(packet.isEmpty());
    } else if (command.isEmpty()) {
        TAMVORIN_FUZZ_CHECK(packet.size() == 4 && quint8(packet.at(0)) == 4);
    } else {
        TAMVORIN_FUZZ_CHECK(packet.size() == command.size() + 6);
        TAMVORIN_FUZZ_CHECK(quint8(packet.at(0)) == command.size() + 6);
        TAMVORIN_FUZZ_CHECK(quint8(packet.at(4)) == command.size() + 1);
        TAMVORIN_FUZZ_CHECK(packet.mid(6) == command);
    }
    if (!packet.isEmpty()) {
        TAMVORIN_FUZZ_CHECK(BcmStatus(quint8(packet.at(3)), quint8(packet.at(2))) == status);
    }

    const QByteArray text = input.rest();
    qorbsSensorIdText(text);
    if (isQorbsModuleSerialNumber(text)) {
        const QString serial = QString::fromUtf8(text);
        qorbsSensorTypeIdFromSerialNumber(serial);
        qorbsModuleNumberFromSerialNumber(serial);
    }
    return 0;
}
