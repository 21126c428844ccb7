#pragma once

#include <QByteArray>
#include <QRegularExpression>
#include <QString>

namespace TamvorinUi {

// Reads the flashing tool's output as it arrives. The output comes in chunks
// of any size, so a line is taken only once it is complete (it ends at "\n",
// "\r" or "\r\n"); a progress line ("Writing at 0x00010000... (42 %)") is
// shortened to its percentage ("42% ") and gives the newest progress.
class FlashToolOutput
{
public:
    struct Lines
    {
        // The completed lines, each ending with "\n", progress lines shortened.
        QString text;
        // The percentage of the last progress line among them; -1 when none.
        int progress = -1;
        // Whether "Hash of data verified." was among them.
        bool verified = false;
    };

    static constexpr char VerifiedText[] = "Hash of data verified.";
    static constexpr qsizetype MaximumLineLength = 64 * 1024;
    static constexpr char ConnectFailedText[] = "A fatal error occurred: Failed to connect to Espressif device";

    FlashToolOutput();

    // Takes the next chunk and returns the lines it completed.
    Lines feed(const QByteArray &chunk);
    // Returns an unfinished last line as a line of its own (the tool has ended).
    Lines finish();
    // Forgets an unfinished line (a new run starts).
    void reset();

private:
    void takeLine(const QByteArray &line, Lines &lines) const;

    QRegularExpression m_progress;
    QByteArray m_pending;
    bool m_afterCarriageReturn = false;
};

} // namespace TamvorinUi
