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

} // namespace Tamvorin
