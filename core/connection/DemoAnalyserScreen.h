#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace Tamvorin {

// The screen of a demo analyser and what its keys do, for the remote
// display: a list of the measured values with a cursor (up and down move
// it, a touch picks a row), a page with the chosen value in large digits
// (enter opens it, clear goes back), hold (pause), a print notice (print)
// and standby (power; any key wakes it).
//
// The screen goes out as the analysers of the M6150 line send it: a BMP file
// of 240 x 320 pixels with 4 bits per pixel (it fits the 16-bit length of a
// framed reply), every 0x5F byte sent as a comma. The file holds no comma of
// its own: palette entry 2 is never drawn, so no byte is 0x2C.
class DemoAnalyserScreen
{
public:
    static constexpr int Width = 240;
    static constexpr int Height = 320;
    static constexpr int VisibleRows = 8;

    struct Row
    {
        QString name;
        QString value; // with its unit
    };

    enum Page { Page_List = 0, Page_Detail = 1, Page_Standby = 2 };

    // List page, first row, no hold.
    void reset();
    // How many rows the list has (the cursor stays on them).
    void setRowCount(int rowCount);

    // Applies a remote-display command ("DISP_000" asks for the screen only;
    // "DISP_001" .. "DISP_512_x_y" press keys). False for anything else.
    bool applyCommand(const QByteArray &command);

    // The screen as the analyser sends it.
    QByteArray reply(const QString &title, const QString &time, const QList<Row> &rows) const;
    // The same as a BMP file (no comma substitution).
    QByteArray bitmap(const QString &title, const QString &time, const QList<Row> &rows) const;

    // Turns every 0x5F byte into a comma, as the analyser sends its screen.
    static QByteArray commasForUnderscores(QByteArray bitmap);
    // A 4-bit BMP of Width x Height palette indices (one byte each, rows top down).
    static QByteArray encodeBitmap(const QByteArray &indices);

    Page page() const { return m_page; }
    int selectedRow() const { return m_selectedRow; }
    bool isHeld() const { return m_held; }
    int keyPresses() const { return m_keyPresses; }

private:
    void moveSelection(int step);

    Page m_page = Page_List;
    int m_selectedRow = 0;
    int m_rowCount = VisibleRows;
    bool m_held = false;
    bool m_printNotice = false;
    int m_keyPresses = 0;
};

} // namespace Tamvorin
