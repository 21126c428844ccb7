/*
 * Plays recorded GATT replies back to a FakeConnection. load() parses the recording line by line
 * and hands each reply to add(), which queues it under its characteristic; next() walks that
 * queue, and the function from responder() calls next() for every read of a known characteristic.
 * The read position is part of the shared map, so all responders of one object advance the same
 * queues.
 */
#include "RecordedGattReplies.h"

#include <QFile>

using namespace Tamvorin;

namespace TamvorinTest {

namespace {
QBluetoothUuid parseUuid(const QString &text, bool *ok)
{
    if (text.size() == 4) {
        const uint shortForm = text.toUInt(ok, 16);
        return QBluetoothUuid(quint16(shortForm));
    }
    // Text that is not a UUID gives a null UUID, which is what marks the failure here.
    const QBluetoothUuid uuid(text);
    *ok = !uuid.isNull();
    return uuid;
}
} // namespace

bool RecordedGattReplies::load(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        if (error)
            *error = path + QStringLiteral(": ") + file.errorString();
        return false;
    }
    int lineNumber = 0;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        ++lineNumber;
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype space = line.indexOf(QLatin1Char(' '));
        bool ok = space > 0;
        const QBluetoothUuid characteristic = ok ? parseUuid(line.left(space), &ok) : QBluetoothUuid();
        const QString payload = line.mid(space + 1);
        QByteArray reply;
        if (ok && payload.startsWith(QLatin1String("text:"))) {
            reply = payload.mid(5).toUtf8();
        } else if (ok && payload.startsWith(QLatin1String("hex:"))) {
            const QByteArray hex = payload.mid(4).toLatin1();
            reply = QByteArray::fromHex(hex);
            // fromHex() skips characters that are not hex digits, so the length of the round trip
            // shows a bad payload: "zz" gives 0 digits instead of 2, "2a2" gives 4 instead of 3.
            ok = reply.toHex().size() == QByteArray(hex).replace(' ', "").size();
        } else {
            ok = false;
        }
        if (!ok) {
            if (error)
                *error = QStringLiteral("%1:%2: cannot read \"%3\"").arg(path).arg(lineNumber).arg(line);
            // Replies of the lines before the bad one stay in the object.
            return false;
        }
        add(characteristic, reply);
    }
    return true;
}

void RecordedGattReplies::add(const QBluetoothUuid &characteristic, const QByteArray &reply)
{
    m_replies[key(characteristic)].data.append(reply);
}

QByteArray RecordedGattReplies::next(const QBluetoothUuid &characteristic)
{
    Replies &replies = m_replies[key(characteristic)];
    if (replies.data.isEmpty())
        return QByteArray();
    // With two replies the counter runs 0, 1, 2 and the index 0, 1, 1, so the last reply repeats.
    const QByteArray reply = replies.data.at(qMin(replies.next, int(replies.data.size()) - 1));
    ++replies.next;
    return reply;
}

FakeConnection::Responder RecordedGattReplies::responder()
{
    // The lambda keeps a pointer to this object, which must outlive the connection's use of it. It
    // asks contains() first because next() would create an empty entry for an unknown
    // characteristic.
    return [this](const FakeConnection::Call &call) {
        FakeConnection::Outcome outcome;
        switch (call.action) {
        case ActionType_ReadingGattData:
            if (contains(call.characteristicUuid))
                outcome.data = next(call.characteristicUuid);
            else
                outcome.error = ErrorType_InvalidData;
            break;
        case ActionType_WritingGattData:
            outcome.data = call.data;
            break;
        default:
            break;
        }
        return outcome;
    };
}

} // namespace TamvorinTest
