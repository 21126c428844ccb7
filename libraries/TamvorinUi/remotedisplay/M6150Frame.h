#pragma once

#include <QByteArray>
#include <QImage>
#include <QtGlobal>

namespace TamvorinUi {

// The screens of the analysers' remote display, as they arrive.
//
// M6150 line: the reply to a "DISP_" command is a BMP image of the 240 x 320
// screen. The analyser sends every 0x5F byte of the file as a comma (0x2C),
// so the file's own bytes come back by turning each comma into 0x5F; the
// decoder is handed no more than a 24-bit file of that size could hold.
namespace M6150Frame {
inline constexpr int Width = 240;
inline constexpr int Height = 320;
// A 54-byte header and 240 x 320 pixels of 24 bits.
inline constexpr qsizetype ByteLimit = 54 + qsizetype(Width) * Height * 3;

// Every comma byte becomes 0x5F; all other bytes, line ends included, stay.
QByteArray restoreBytes(QByteArray reply);
// The comma rule, then a BMP decode of at most ByteLimit bytes; a null image
// when the bytes are no BMP image or one more than twice the screen's size.
QImage decode(const QByteArray &reply);
} // namespace M6150Frame

} // namespace TamvorinUi
