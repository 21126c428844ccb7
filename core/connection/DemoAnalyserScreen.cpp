/*
 * Plays the front panel of an analyser: remote commands change a small state, and drawing turns
 * that state and the caller's rows into a picture. applyCommand() changes the state; bitmap() only
 * reads it, paints palette indices onto a Canvas and has encodeBitmap() pack two pixels into a
 * byte. reply() adds the byte substitution for sending. The row count and the rows arrive in
 * separate calls, so bitmap() limits the cursor again to the rows it gets.
 */
#include "DemoAnalyserScreen.h"

#include <QtEndian>

#include <array>

namespace Tamvorin {

namespace {

constexpr char remoteDisplayCommandPrefix[] = "DISP_";

// Palette entries, 0xRRGGBB (stored blue, green, red, 0). Entry 2 is never
// drawn (see the class); no entry holds a byte 0x2C.
enum Colour : char {
    Black = 0,
    HeaderBlue = 1,
    // A comma is 0x2C, which takes a 2 in the left pixel of a pair, so leaving out this one index
    // keeps commas out of the pixel data.
    Unused = 2,
    Selection = 3,
    White = 4,
    Text = 5,
    Grey = 6,
    Amber = 7,
    Green = 8,
    Background = 9,
};
constexpr std::array<quint32, 16> palette = {
        0x000000, 0x005EB8, 0x404040, 0xCCE5FF, 0xFFFFFF, 0x202020, 0x808080, 0xFFA000,
        0x30A040, 0xF0F4F8, 0x101010, 0x101010, 0x101010, 0x101010, 0x101010, 0x101010,
};

// A 5 x 8 pixel font of the printable ASCII characters, column by column,
// bit 0 at the top.
constexpr unsigned char font[95][5] = {
        {0x00, 0x00, 0x00, 0x00, 0x00}, {0x00, 0x00, 0x5F, 0x00, 0x00}, {0x00, 0x07, 0x00, 0x07, 0x00},
        {0x14, 0x7F, 0x14, 0x7F, 0x14}, {0x24, 0x2A, 0x7F, 0x2A, 0x12}, {0x23, 0x13, 0x08, 0x64, 0x62},
        {0x36, 0x49, 0x56, 0x20, 0x50}, {0x00, 0x08, 0x07, 0x03, 0x00}, {0x00, 0x1C, 0x22, 0x41, 0x00},
        {0x00, 0x41, 0x22, 0x1C, 0x00}, {0x2A, 0x1C, 0x7F, 0x1C, 0x2A}, {0x08, 0x08, 0x3E, 0x08, 0x08},
        {0x00, 0x80, 0x70, 0x30, 0x00}, {0x08, 0x08, 0x08, 0x08, 0x08}, {0x00, 0x00, 0x60, 0x60, 0x00},
        {0x20, 0x10, 0x08, 0x04, 0x02}, {0x3E, 0x51, 0x49, 0x45, 0x3E}, {0x00, 0x42, 0x7F, 0x40, 0x00},
        {0x72, 0x49, 0x49, 0x49, 0x46}, {0x21, 0x41, 0x49, 0x4D, 0x33}, {0x18, 0x14, 0x12, 0x7F, 0x10},
        {0x27, 0x45, 0x45, 0x45, 0x39}, {0x3C, 0x4A, 0x49, 0x49, 0x31}, {0x41, 0x21, 0x11, 0x09, 0x07},
        {0x36, 0x49, 0x49, 0x49, 0x36}, {0x46, 0x49, 0x49, 0x29, 0x1E}, {0x00, 0x00, 0x14, 0x00, 0x00},
        {0x00, 0x40, 0x34, 0x00, 0x00}, {0x00, 0x08, 0x14, 0x22, 0x41}, {0x14, 0x14, 0x14, 0x14, 0x14},
        {0x00, 0x41, 0x22, 0x14, 0x08}, {0x02, 0x01, 0x59, 0x09, 0x06}, {0x3E, 0x41, 0x5D, 0x59, 0x4E},
        {0x7C, 0x12, 0x11, 0x12, 0x7C}, {0x7F, 0x49, 0x49, 0x49, 0x36}, {0x3E, 0x41, 0x41, 0x41, 0x22},
        {0x7F, 0x41, 0x41, 0x41, 0x3E}, {0x7F, 0x49, 0x49, 0x49, 0x41}, {0x7F, 0x09, 0x09, 0x09, 0x01},
        {0x3E, 0x41, 0x41, 0x51, 0x73}, {0x7F, 0x08, 0x08, 0x08, 0x7F}, {0x00, 0x41, 0x7F, 0x41, 0x00},
        {0x20, 0x40, 0x41, 0x3F, 0x01}, {0x7F, 0x08, 0x14, 0x22, 0x41}, {0x7F, 0x40, 0x40, 0x40, 0x40},
        {0x7F, 0x02, 0x1C, 0x02, 0x7F}, {0x7F, 0x04, 0x08, 0x10, 0x7F}, {0x3E, 0x41, 0x41, 0x41, 0x3E},
        {0x7F, 0x09, 0x09, 0x09, 0x06}, {0x3E, 0x41, 0x51, 0x21, 0x5E}, {0x7F, 0x09, 0x19, 0x29, 0x46},
        {0x26, 0x49, 0x49, 0x49, 0x32}, {0x03, 0x01, 0x7F, 0x01, 0x03}, {0x3F, 0x40, 0x40, 0x40, 0x3F},
        {0x1F, 0x20, 0x40, 0x20, 0x1F}, {0x3F, 0x40, 0x38, 0x40, 0x3F}, {0x63, 0x14, 0x08, 0x14, 0x63},
        {0x03, 0x04, 0x78, 0x04, 0x03}, {0x61, 0x59, 0x49, 0x4D, 0x43}, {0x00, 0x7F, 0x41, 0x41, 0x41},
        {0x02, 0x04, 0x08, 0x10, 0x20}, {0x00, 0x41, 0x41, 0x41, 0x7F}, {0x04, 0x02, 0x01, 0x02, 0x04},
        {0x40, 0x40, 0x40, 0x40, 0x40}, {0x00, 0x03, 0x07, 0x08, 0x00}, {0x20, 0x54, 0x54, 0x78, 0x40},
        {0x7F, 0x28, 0x44, 0x44, 0x38}, {0x38, 0x44, 0x44, 0x44, 0x28}, {0x38, 0x44, 0x44, 0x28, 0x7F},
        {0x38, 0x54, 0x54, 0x54, 0x18}, {0x00, 0x08, 0x7E, 0x09, 0x02}, {0x18, 0xA4, 0xA4, 0x9C, 0x78},
        {0x7F, 0x08, 0x04, 0x04, 0x78}, {0x00, 0x44, 0x7D, 0x40, 0x00}, {0x20, 0x40, 0x40, 0x3D, 0x00},
        {0x7F, 0x10, 0x28, 0x44, 0x00}, {0x00, 0x41, 0x7F, 0x40, 0x00}, {0x7C, 0x04, 0x78, 0x04, 0x78},
        {0x7C, 0x08, 0x04, 0x04, 0x78}, {0x38, 0x44, 0x44, 0x44, 0x38}, {0xFC, 0x18, 0x24, 0x24, 0x18},
        {0x18, 0x24, 0x24, 0x18, 0xFC}, {0x7C, 0x08, 0x04, 0x04, 0x08}, {0x48, 0x54, 0x54, 0x54, 0x24},
        {0x04, 0x04, 0x3F, 0x44, 0x24}, {0x3C, 0x40, 0x40, 0x20, 0x7C}, {0x1C, 0x20, 0x40, 0x20, 0x1C},
        {0x3C, 0x40, 0x30, 0x40, 0x3C}, {0x44, 0x28, 0x10, 0x28, 0x44}, {0x4C, 0x90, 0x90, 0x90, 0x7C},
        {0x44, 0x64, 0x54, 0x4C, 0x44}, {0x00, 0x08, 0x36, 0x41, 0x00}, {0x00, 0x00, 0x77, 0x00, 0x00},
        {0x00, 0x41, 0x36, 0x08, 0x00}, {0x02, 0x01, 0x02, 0x04, 0x02},
};
constexpr unsigned char degreeGlyph[5] = {0x00, 0x06, 0x09, 0x09, 0x06};
// Five glyph columns and a blank one; a character at scale 2 takes 12 pixels.
constexpr int glyphAdvance = 6;

// Palette indices of one screen, drawn from the top left.
class Canvas
{
public:
    Canvas()
        : m_pixels(DemoAnalyserScreen::Width * DemoAnalyserScreen::Height, Background)
    {
    }

    // Clips to the screen, so a rectangle may reach past an edge: x = -2 with width 5 paints
    // columns 0 to 2.
    void fill(int x, int y, int width, int height, Colour colour)
    {
        for (int row = qMax(0, y); row < qMin(DemoAnalyserScreen::Height, y + height); ++row) {
            for (int column = qMax(0, x); column < qMin(DemoAnalyserScreen::Width, x + width); ++column)
                m_pixels[row * DemoAnalyserScreen::Width + column] = colour;
        }
    }

    static int textWidth(const QString &text, int scale) { return int(text.size()) * glyphAdvance * scale; }

    // Paints only the set bits, each as a square of scale x scale pixels. What lies between them
    // stays, so a coloured bar must be filled before its text.
    void text(int x, int y, const QString &text, int scale, Colour colour)
    {
        for (const QChar character : text) {
            const unsigned char *glyph = glyphOf(character);
            for (int column = 0; column < 5; ++column) {
                for (int bit = 0; bit < 8; ++bit) {
                    if (glyph[column] & (1u << bit))
                        fill(x + column * scale, y + bit * scale, scale, scale, colour);
                }
            }
            x += glyphAdvance * scale;
        }
    }

    const QByteArray &pixels() const { return m_pixels; }

private:
    static const unsigned char *glyphOf(QChar character)
    {
        const char16_t code = character.unicode();
        if (code == u'\u00B0')
            return degreeGlyph;
        char ascii = '?';
        // The font ends at code 126 (index 94); codes without a case here show as '?', which keeps
        // the index inside the table.
        if (code >= 32 && code < 127)
            ascii = char(code);
        else if (code == u'\u00B2')
            ascii = '2';
        else if (code == u'\u00B3')
            ascii = '3';
        else if (code == u'\u00B5')
            ascii = 'u';
        return font[ascii - 32];
    }

    QByteArray m_pixels;
};

// Cuts text to the whole characters that fit: 228 pixels at scale 2 hold 228 / 12 = 19, so a
// longer text keeps 18 and a dot. The bound of 0 matters because left() with a negative count
// returns the whole string.
QString fitted(const QString &text, int scale, int width)
{
    const int characters = width / (glyphAdvance * scale);
    return text.size() <= characters ? text : text.left(qMax(0, characters - 1)) + QLatin1Char('.');
}

} // namespace

void DemoAnalyserScreen::reset()
{
    m_page = Page_List;
    m_selectedRow = 0;
    m_held = false;
    m_printNotice = false;
    m_keyPresses = 0;
}

void DemoAnalyserScreen::setRowCount(int rowCount)
{
    // At least 1 even for an empty list, because moveSelection() divides by it.
    m_rowCount = qBound(1, rowCount, VisibleRows);
    m_selectedRow = qMin(m_selectedRow, m_rowCount - 1);
}

void DemoAnalyserScreen::moveSelection(int step)
{
    // Adding the count keeps the left side of % from going negative: from row 0 of 8 a step of -1
    // gives 7, and from row 7 a step of 1 gives 16 % 8 = 0.
    m_selectedRow = (m_selectedRow + step + m_rowCount) % m_rowCount;
}

bool DemoAnalyserScreen::applyCommand(const QByteArray &command)
{
    if (!command.startsWith(remoteDisplayCommandPrefix))
        return false;
    // sizeof counts the terminating zero, hence the - 1. "DISP_512_100_200" splits into 512, 100
    // and 200.
    const QList<QByteArray> parts = command.mid(int(sizeof(remoteDisplayCommandPrefix)) - 1).split('_');
    bool ok = false;
    const int code = parts.value(0).toInt(&ok);
    if (!ok)
        return false;
    // A plain screen request changes nothing: a print notice stays up and standby goes on until a
    // key arrives.
    if (code == 0)
        return true;
    ++m_keyPresses;
    m_printNotice = false;
    // The waking key is used up here: enter in standby leads to the list, not to the detail page.
    // Cursor and hold survive standby.
    if (m_page == Page_Standby) {
        m_page = Page_List;
        return true;
    }
    switch (code) {
    case 1: // clear
        m_page = Page_List;
        break;
    case 2: // enter
        m_page = m_page == Page_List ? Page_Detail : Page_List;
        break;
    case 4: // power
        m_page = Page_Standby;
        break;
    case 8:  // up
    case 32: // scroll up
        // Moves the cursor on the detail page as well, which then shows the neighbouring value.
        moveSelection(-1);
        break;
    case 16: // down
    case 64: // scroll down
        moveSelection(1);
        break;
    case 128: // pause
        // Changes only the header; bitmap() still draws whatever values the caller passes.
        m_held = !m_held;
        break;
    case 256: // print
        m_printNotice = true;
        break;
    case 512: { // touch; (0, 0) is the favourites key: the first row
        // Only y counts. For y = 200 the screen line is 200 * 320 / 800 = 80, and (80 - 48) / 30
        // gives row 1; the 48 and 30 must match the list layout in bitmap().
        const int y = parts.value(2).toInt();
        // Touches count in the 480 x 800 pixels of a touch screen.
        const int row = (y * Height / 800 - 48) / 30;
        // Touches above the list pick the first row, those below it the last. A missing y converts
        // to 0 and also picks the first row.
        m_selectedRow = y == 0 ? 0 : qBound(0, row, m_rowCount - 1);
        break;
    }
    default:
        return false;
    }
    return true;
}

QByteArray DemoAnalyserScreen::bitmap(const QString &title, const QString &time, const QList<Row> &rows) const
{
    Canvas canvas;
    if (m_page == Page_Standby) {
        canvas.fill(0, 0, Width, Height, Black);
        canvas.text((Width - Canvas::textWidth(QStringLiteral("STANDBY"), 3)) / 2, 130, QStringLiteral("STANDBY"), 3,
                    White);
        canvas.text((Width - Canvas::textWidth(QStringLiteral("press any key"), 1)) / 2, 170,
                    QStringLiteral("press any key"), 1, Grey);
        return encodeBitmap(canvas.pixels());
    }

    canvas.fill(0, 0, Width, 28, HeaderBlue);
    // While held, the title must end before the HOLD box: 6 + 168 = 174, and the box starts at 240
    // - 58 = 182.
    canvas.text(6, 6, fitted(title, 2, m_held ? 168 : 228), 2, White);
    if (m_held) {
        canvas.fill(Width - 58, 5, 52, 18, Amber);
        canvas.text(Width - 56, 7, QStringLiteral("HOLD"), 2, Text);
    }
    canvas.text(6, 34, time, 1, Grey);

    // The list may be shorter than the count set earlier. With no rows this is -1, so the detail
    // page falls back to the empty list and no row is read.
    const int selected = qMin(m_selectedRow, int(rows.size()) - 1);
    if (m_page == Page_Detail && selected >= 0) {
        const Row &row = rows.at(selected);
        canvas.text(6, 70, fitted(row.name, 2, 228), 2, Text);
        const QString value = fitted(row.value, 4, 228);
        canvas.text((Width - Canvas::textWidth(value, 4)) / 2, 130, value, 4, Text);
        canvas.text(6, 200, QStringLiteral("CLEAR: back to the list"), 1, Grey);
    } else {
        for (int i = 0; i < qMin(int(rows.size()), VisibleRows); ++i) {
            // Eight rows end at 48 + 8 * 30 = 288, above the footer that starts at 296.
            const int y = 48 + i * 30;
            if (i == selected)
                canvas.fill(0, y, Width, 30, Selection);
            canvas.text(6, y + 2, fitted(rows.at(i).name, 1, 228), 1, Grey);
            const QString value = fitted(rows.at(i).value, 2, 228);
            canvas.text(Width - 6 - Canvas::textWidth(value, 2), y + 12, value, 2, Text);
        }
    }

    canvas.fill(0, Height - 24, Width, 24, HeaderBlue);
    const QString footer = m_printNotice ? QStringLiteral("Printing ...")
            : m_page == Page_Detail      ? QStringLiteral("CLEAR back   PAUSE hold")
                                         : QStringLiteral("UP/DOWN select   ENTER open");
    canvas.text(6, Height - 16, footer, 1, White);
    return encodeBitmap(canvas.pixels());
}

QByteArray DemoAnalyserScreen::reply(const QString &title, const QString &time, const QList<Row> &rows) const
{
    return commasForUnderscores(bitmap(title, time, rows));
}

QByteArray DemoAnalyserScreen::commasForUnderscores(QByteArray bitmap)
{
    bitmap.replace('_', ',');
    return bitmap;
}

// Needs at least Width * Height indices, since at() must not be given a position past the end.
QByteArray DemoAnalyserScreen::encodeBitmap(const QByteArray &indices)
{
    // File header, info header and 16 palette entries of 4 bytes make 118 bytes; with 120 * 320
    // pixel bytes the file has 38518, which fits 16 bits.
    constexpr int headerSize = 14 + 40 + 16 * 4;
    constexpr int rowBytes = Width / 2; // a multiple of 4
    constexpr int imageSize = rowBytes * Height;
    // Zero-filled, so the header fields not written below stay 0.
    QByteArray file(headerSize + imageSize, '\0');
    auto *bytes = reinterpret_cast<uchar *>(file.data());
    bytes[0] = 'B';
    bytes[1] = 'M';
    qToLittleEndian<quint32>(quint32(file.size()), bytes + 2);
    qToLittleEndian<quint32>(headerSize, bytes + 10);
    qToLittleEndian<quint32>(40, bytes + 14);
    qToLittleEndian<qint32>(Width, bytes + 18);
    qToLittleEndian<qint32>(Height, bytes + 22); // positive: rows from the bottom up
    qToLittleEndian<quint16>(1, bytes + 26);
    qToLittleEndian<quint16>(4, bytes + 28);
    qToLittleEndian<quint32>(0, bytes + 30);
    qToLittleEndian<quint32>(imageSize, bytes + 34);
    qToLittleEndian<qint32>(2835, bytes + 38);
    qToLittleEndian<qint32>(2835, bytes + 42);
    qToLittleEndian<quint32>(16, bytes + 46);
    for (int i = 0; i < 16; ++i)
        qToLittleEndian<quint32>(palette[size_t(i)], bytes + 54 + i * 4);
    uchar *pixels = bytes + headerSize;
    for (int y = 0; y < Height; ++y) {
        // The first row in the file is the bottom one of the screen: y = 0 reads row 319.
        const int sourceRow = Height - 1 - y;
        for (int x = 0; x < Width; x += 2) {
            const int index = sourceRow * Width + x;
            // The left pixel goes into the high half of the byte: indices 3 and 5 give 0x35. Width
            // is even, so index + 1 stays in the same row.
            const uchar high = uchar(indices.at(index)) & 0x0F;
            const uchar low = uchar(indices.at(index + 1)) & 0x0F;
            pixels[y * rowBytes + x / 2] = uchar(high << 4 | low);
        }
    }
    return file;
}

} // namespace Tamvorin
