#pragma once

#include "connection/FakeConnection.h"

#include "core/measurement/BcmStatus.h"
#include "core/measurement/QorbsValueRecord.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

namespace Tamvorin {
class Clock;
class DeviceQorbs;
}

namespace TamvorinTest {

// A Bluetooth sensor module behind a fake transport, for the controllers of
// the module applets: it names its type in the serial number, answers the
// reads of its value records with what the test set, and logs every control
// packet it receives (status word and command). The device on it is the real
// DeviceQorbs that the device provider makes for the connection.
class FakeSensorModule
{
public:
    static constexpr char DefaultAddress[] = "AA";

    // One control packet as the module received it.
    struct ControlWrite
    {
        Tamvorin::BcmStatus status;
        QByteArray command; // empty for a plain status write
        QByteArray packet;  // the bytes on the wire
    };

    explicit FakeSensorModule(const QString &typeCode = QStringLiteral("310"));

    FakeConnection &connection() { return m_connection; }
    QString address() const { return QString::fromLatin1(DefaultAddress); }

    // The type code the module names in its serial number ("310", ...).
    void setTypeCode(const QString &typeCode) { m_typeCode = typeCode; }
    QString typeCode() const { return m_typeCode; }
    QString serialNumber() const;

    // What the module answers to reads of value characteristic index (0..3)
    // from now on: four values, their status bytes and its status word, in
    // the byte order of the module's type (set the type first).
    void setValues(int index, const std::array<float, 4> &values, const std::array<quint8, 4> &statusBytes,
                   Tamvorin::BcmStatus status = Tamvorin::BcmStatus());
    // Sends a value record of index unasked, as a module's notification does.
    void notifyValues(int index, const std::array<float, 4> &values, const std::array<quint8, 4> &statusBytes,
                      Tamvorin::BcmStatus status = Tamvorin::BcmStatus());

    // The firmware revision of its Device Information ("1.09.000_XX.0.9.7" at first).
    void setFirmwareRevision(const QString &revision) { m_firmwareRevision = revision; }
    QString firmwareRevision() const { return m_firmwareRevision; }

    // The next read of value record index answers with the button flag set
    // in the status word, as a module does once after a press of its button;
    // the reads after it carry the status set with the values again.
    void pressButton(int index = 0);

    // The records the module answered or sent, oldest first, each stamped
    // with the time of the clock set here (none: a null time) when it left.
    void setClock(const Tamvorin::Clock *clock) { m_clock = clock; }
    struct SentRecord
    {
        QDateTime time;
        int index = 0;
        std::array<float, 4> values{};
        std::array<quint8, 4> statusBytes{};
        Tamvorin::BcmStatus status;
    };
    QList<SentRecord> sentRecords() const { return m_sentRecords; }

    // Control packets received since the last take, oldest first.
    QList<ControlWrite> controlWrites() const;
    QList<ControlWrite> takeControlWrites();
    // The status word of the last control packet; a cleared word before any.
    Tamvorin::BcmStatus lastWrittenStatus() const;

private:
    QList<ControlWrite> allControlWrites() const;
    FakeConnection::Outcome respond(const FakeConnection::Call &call);

    FakeConnection m_connection;
    QString m_typeCode;
    struct ValueSet
    {
        std::array<float, 4> values{};
        std::array<quint8, 4> statusBytes{};
        Tamvorin::BcmStatus status;
    };
    void logRecord(int index, const ValueSet &set, Tamvorin::BcmStatus status);

    QHash<int, QByteArray> m_valueRecords;
    QHash<int, ValueSet> m_valueSets;
    QSet<int> m_pressedButtons;
    QList<SentRecord> m_sentRecords;
    const Tamvorin::Clock *m_clock = nullptr;
    QString m_firmwareRevision = QStringLiteral("1.09.000_XX.0.9.7");
    int m_takenWrites = 0;
};

// Decodes a control packet (length, 1, status high, status low[, n+1, 0xFD, command]).
FakeSensorModule::ControlWrite decodeControlPacket(const QByteArray &packet);

} // namespace TamvorinTest
