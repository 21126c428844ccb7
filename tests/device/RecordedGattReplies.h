#pragma once

#include "connection/FakeConnection.h"

#include <QBluetoothUuid>
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

namespace TamvorinTest {

// GATT replies of a sensor module as recorded, played back by a FakeConnection.
// A recording is a text file of lines "<characteristic> text:<UTF-8>" or
// "<characteristic> hex:<bytes>", the characteristic as 16-bit short form
// ("2a25") or full UUID; "#" lines are comments. Several lines for one
// characteristic are its consecutive replies; the last one repeats.
class RecordedGattReplies
{
public:
    // False, with the line in error, when the file cannot be read or parsed.
    bool load(const QString &path, QString *error = nullptr);
    void add(const QBluetoothUuid &characteristic, const QByteArray &reply);
    // Drops the replies of one characteristic (it then answers with an error).
    void remove(const QBluetoothUuid &characteristic) { m_replies.remove(key(characteristic)); }
    bool contains(const QBluetoothUuid &characteristic) const { return m_replies.contains(key(characteristic)); }
    QByteArray next(const QBluetoothUuid &characteristic);

    // Reads answer with the next recorded reply (error 3 when there is none),
    // characteristic writes with the written value, as a module confirms them.
    FakeConnection::Responder responder();

private:
    static QString key(const QBluetoothUuid &uuid) { return uuid.toString(QUuid::WithoutBraces); }

    struct Replies
    {
        QList<QByteArray> data;
        int next = 0;
    };
    QMap<QString, Replies> m_replies;
};

} // namespace TamvorinTest
