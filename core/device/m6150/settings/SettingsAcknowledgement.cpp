#include "SettingsAcknowledgement.h"

namespace Tamvorin {

bool containsSettingsAcknowledgement(const QByteArray &reply)
{
    // The letters are ASCII, so a byte search finds them in UTF-8 text too.
    qsizetype from = 0;
    while ((from = reply.indexOf("ACK", from)) >= 0) {
        if (from == 0 || reply.at(from - 1) != 'N')
            return true;
        from += 3;
    }
    return false;
}

} // namespace Tamvorin
