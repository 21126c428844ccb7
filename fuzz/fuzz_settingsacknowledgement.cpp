// The analyser's replies to settings packages. Invariants: a reply confirms a
// package exactly when some "ACK" in it does not follow an "N"; a confirming
// reply stays one whatever arrives after it; a refusal ("NACK") never confirms.
#include "FuzzSupport.h"

#include "core/device/m6150/settings/SettingsAcknowledgement.h"

using namespace Tamvorin;

namespace {
bool confirmsByDefinition(const QByteArray &reply)
{
    for (qsizetype n = 0; n + 3 <= reply.size(); ++n) {
        if (reply.at(n) == 'A' && reply.at(n + 1) == 'C' && reply.at(n + 2) == 'K'
            && (n == 0 || reply.at(n - 1) != 'N'))
            return true;
    }
    return false;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TamvorinFuzz::Input input(data, size);
    const QByteArray reply = input.until('\0');
    const QByteArray after = input.rest();

    const bool confirms = containsSettingsAcknowledgement(reply);
    if (confirms != confirmsByDefinition(reply))
        TamvorinFuzz::fail("the reply is read as its definition says", reply.toHex());
    if (confirms && !containsSettingsAcknowledgement(reply + after))
        TamvorinFuzz::fail("what follows a confirmation takes nothing back", (reply + after).toHex());

    // The same reply with every "ACK" refused.
    QByteArray refused = reply;
    refused.replace("ACK", "NACK");
    if (containsSettingsAcknowledgement(refused))
        TamvorinFuzz::fail("a refusal confirms nothing", refused.toHex());
    return 0;
}
