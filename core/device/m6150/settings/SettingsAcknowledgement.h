#pragma once

#include <QByteArray>

namespace Tamvorin {

// The analyser confirms each settings package with "ACK" somewhere in its
// reply. An "ACK" right after "N" is its refusal ("NACK") and confirms nothing.
bool containsSettingsAcknowledgement(const QByteArray &reply);

} // namespace Tamvorin
