#pragma once

#include "connection/FakeConnection.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace TamvorinTest {

// The module's side of the firmware update service, played on a FakeConnection
// with deferred completion: run() ends each write the updater queued, as a
// module does, and answers start, size and verify with an indication on the
// control point after the write's confirmation. It keeps the image it
// receives and logs the traffic as text lines:
//     "D 0200"  descriptor write          "C 01"   control point write
//     "W <hex>" image data write          "I 00"   indication of the module
// A characteristic write is confirmed with the written value as received data.
class SimulatedFirmwareModule
{
public:
    explicit SimulatedFirmwareModule(FakeConnection *connection);

    // Scripting. An empty reply stays silent.
    QByteArray startReply = QByteArray(1, '\0');
    QByteArray sizeReply = QByteArray(1, '\0');
    // Empty: the verdict is 00 when the image arrived whole (announced size),
    // else 81.
    QByteArray verifyReply;
    bool verifySilent = false;
    // After this many confirmed data writes the module stops confirming (-1: never).
    int silentAfterDataWrites = -1;
    // Called before each write is ended (time for a simulated latency).
    std::function<void(const FakeConnection::Call &)> beforeCompletion;

    // Ends the writes that wait, and those they lead to, until none waits or
    // the module went silent; returns the number ended.
    int run();
    // Ends exactly one waiting write (and sends its reply); false when none waits.
    bool step();

    const QStringList &wire() const { return m_wire; }
    QByteArray receivedImage() const { return m_image; }
    int announcedSize() const { return m_announcedSize; }
    int dataWrites() const { return m_dataWrites; }
    bool isSubscribed() const { return m_subscribed; }

private:
    void indicate(const QByteArray &value);

    FakeConnection *m_connection;
    QStringList m_wire;
    QByteArray m_image;
    int m_announcedSize = -1;
    int m_dataWrites = 0;
    bool m_subscribed = false;
    bool m_imageClosed = false;
};

} // namespace TamvorinTest
