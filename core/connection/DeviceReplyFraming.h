#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace Tamvorin {

// How an analyser reply is framed, told from the reply and the command it answers.
enum DeviceReplyFormat : int {
    DeviceReplyFormat_OtherCommand = 0, // neither "DATA1" nor a "DISP_" command
    DeviceReplyFormat_Generation1 = 1,  // PELVANTIX N5 / KORVANTIX N5: LF + zero byte at the end
    DeviceReplyFormat_Generation2 = 2,  // DORVANTIX R2: big-endian length prefix
    DeviceReplyFormat_Generation3 = 3,  // every other analyser: length prefix
};

// 0 when the written command is neither exactly "DATA1" nor contains "DISP_",
// else the analyser generation (1, 2 or 3) found by plain substring tests on the reply.
int deviceReplyFormat(const QByteArray &reply, const QByteArray &writtenCommand);

// Whether the bytes collected since a command form a whole reply. payloadLength is
// always written: the collected size (mod 65536) for generation 1, otherwise the
// two-byte big-endian length field, or 0 while two bytes or fewer have arrived.
bool isDeviceReplyComplete(const QByteArray &collected, const QByteArray &writtenCommand,
                           quint16 &payloadLength);

// The payload of a complete reply: what follows the first two bytes, at most
// payloadLength bytes of it. Every analyser transport cuts its reply this way.
QByteArray deviceReplyPayload(const QByteArray &collected, quint16 payloadLength);

// Whether a reply payload can be the answer to the command. A "DATA1" reply is
// text made of "identifier;value" lines; a reply to a "DISP_" command is the
// screen and holds no such line. Any other command (settings packages, the
// console's free commands) takes neither the screen bitmap nor a "DATA1" reply,
// known by its model line. Bytes that fail are the reply of an earlier command
// that came late, or noise.
bool isReplyOfCommand(const QByteArray &payload, const QByteArray &writtenCommand);

// deviceReplyFormat and isReplyOfCommand of one reply, found in one walk over
// its bytes: a device judges every reply it receives with both.
struct DeviceReplyCheck {
    int format = DeviceReplyFormat_OtherCommand;
    bool ofCommand = true;
};
DeviceReplyCheck checkDeviceReply(const QByteArray &reply, const QByteArray &writtenCommand);

// Collects the reply to one command from the reads of a transport. Each byte is
// looked at once (the generation markers are searched in the new bytes only), and
// no more bytes are kept than the largest reply a generation can send.
class DeviceReplyCollector
{
public:
    // Generation 1 has no length field: its payload length (everything received)
    // must fit the 16-bit length. The others announce at most 65535 bytes and
    // send ten more.
    static constexpr int MaxGeneration1ReplySize = 0xFFFF;
    static constexpr int MaxFramedReplySize = 0xFFFF + 10;

    enum Status {
        Incomplete, // waiting for more bytes
        Complete,   // a whole reply is there: payload()
        Overflow,   // more bytes than any reply can have; nothing more is taken
    };

    // Starts collecting the reply to this command; forgets every byte so far.
    void start(const QByteArray &writtenCommand);
    void clear();

    // Appends the bytes of a read. After Overflow further bytes are ignored until
    // the next start().
    Status append(const QByteArray &bytes);
    Status status() const { return m_status; }

    // The reply format of the bytes collected (the command decides 0).
    int format() const;
    // The payload of the complete reply, as deviceReplyPayload cuts it.
    QByteArray payload() const;
    // As isDeviceReplyComplete gives it for the bytes collected.
    quint16 payloadLength() const { return m_payloadLength; }
    // The bytes collected since start() or the last dropped reply.
    const QByteArray &collected() const { return m_buffer; }
    const QByteArray &writtenCommand() const { return m_command; }

    // Forgets the complete reply (one refused as not belonging to the command) and
    // goes on with the bytes that followed its frame; returns the new status.
    Status dropReply();

private:
    void scanMarkers();
    void evaluate();

    QByteArray m_command;
    bool m_commandSelectsGeneration = false;
    QByteArray m_buffer;
    qsizetype m_scanned = 0; // bytes already searched for the generation markers
    bool m_generation1 = false;
    bool m_generation2 = false;
    quint16 m_payloadLength = 0;
    Status m_status = Incomplete;
};

} // namespace Tamvorin
