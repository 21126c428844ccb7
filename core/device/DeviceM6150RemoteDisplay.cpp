/*
 * Builds the text commands that press a key on the remote display; the command builder takes its
 * three digits from the key coder.
 */
#include "DeviceM6150RemoteDisplay.h"

namespace Tamvorin {

QString remoteDisplayKeyCode(int key)
{
    if (key < RemoteDisplayKey_Clear || key > RemoteDisplayKey_Touch)
        return QStringLiteral("000");
    // One bit per key: key 5 shifts 1 by 4 and gives "016".
    return QStringLiteral("%1").arg(1 << (key - 1), 3, 10, QLatin1Char('0'));
}

QByteArray remoteDisplayKeyCommand(int key, int x, int y)
{
    QByteArray command = "DISP_" + remoteDisplayKeyCode(key).toLatin1();
    if (key == RemoteDisplayKey_Touch) {
        command += '_' + QStringLiteral("%1").arg(x, 3, 10, QLatin1Char('0')).toLatin1();
        command += '_' + QStringLiteral("%1").arg(y, 3, 10, QLatin1Char('0')).toLatin1();
    }
    return command;
}

} // namespace Tamvorin
