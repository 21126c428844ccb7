#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace TamvorinUi {

// The text of an analyser's QR code and what the QR-code applet makes of it.
// The text is outside input: it is only encoded and split here, never used
// as a path, command or query.
namespace QrCodePayload {

// Code pages tried for a payload, in this order, after the one its own
// status value (entry 4) names.
QList<QByteArray> candidateCodePages();

// The code page the payload's status value (entry 4) names, as the "DATA1"
// parse will decode it; empty without a status line.
QByteArray statusCodePage(const QString &payload);

// The bytes the static connection hands to the device for the payload: the
// first code page (the status value's, then candidateCodePages()) that can
// encode the text and gives it back unchanged; otherwise the system locale's
// analyser code page when it can, else UTF-8. A "?" in the text is no
// reason to refuse a code page.
QByteArray encode(const QString &payload, QByteArray *chosenCodePage = nullptr);

// The device-specific service data of a service code: its lines from the
// third on (split at line feeds), joined with line feeds again.
QString serviceData(const QString &code);

} // namespace QrCodePayload

} // namespace TamvorinUi
