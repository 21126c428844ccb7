#include "FlashToolOutput.h"

namespace TamvorinUi {

// The expression is compiled when it first looks at a progress line, not with
// the controller (which the window makes at start, an update run or not).
FlashToolOutput::FlashToolOutput()
    : m_progress(QStringLiteral("Writing at 0x\\w+\\.\\.\\. \\((\\d{1,3}) %\\)"))
{
}

void FlashToolOutput::reset()
{
    m_pending.clear();
    m_afterCarriageReturn = false;
}

void FlashToolOutput::takeLine(const QByteArray &bytes, Lines &lines) const
{
    QString line = QString::fromUtf8(bytes);
    // Most lines are no progress lines; the plain search keeps the common case cheap.
    if (line.contains(QLatin1String("Writing at 0x"))) {
        QString rewritten;
        qsizetype last = 0;
        QRegularExpressionMatchIterator it = m_progress.globalMatch(line);
        while (it.hasNext()) {
            const QRegularExpressionMatch match = it.next();
            const int percent = qMin(match.captured(1).toInt(), 100);
            rewritten += QStringView(line).mid(last, match.capturedStart() - last);
            rewritten += QString::number(percent) + QLatin1String("% ");
            last = match.capturedEnd();
            lines.progress = percent;
        }
        if (last > 0) {
            rewritten += QStringView(line).mid(last);
            line = rewritten;
        }
    } else if (line.contains(QLatin1String(VerifiedText))) {
        lines.verified = true;
    }
    lines.text += line;
    lines.text += QLatin1Char('\n');
}

FlashToolOutput::Lines FlashToolOutput::feed(const QByteArray &chunk)
{
    Lines lines;
    qsizetype begin = 0;
    // "\r\n" split over two chunks is one line end.
    if (m_afterCarriageReturn && chunk.startsWith('\n'))
        begin = 1;
    m_afterCarriageReturn = false;
    for (qsizetype i = begin; i < chunk.size(); ++i) {
        const char c = chunk.at(i);
        if (c != '\n' && c != '\r')
            continue;
        if (m_pending.isEmpty()) {
            takeLine(chunk.mid(begin, i - begin), lines);
        } else {
            m_pending.append(chunk.constData() + begin, i - begin);
            takeLine(m_pending, lines);
            m_pending.clear();
        }
        if (c == '\r') {
            if (i + 1 < chunk.size()) {
                if (chunk.at(i + 1) == '\n')
                    ++i;
            } else {
                m_afterCarriageReturn = true;
            }
        }
        begin = i + 1;
    }
    if (begin < chunk.size())
        m_pending.append(chunk.constData() + begin, chunk.size() - begin);
    // A tool that never ends its line still gets its text shown.
    if (m_pending.size() > MaximumLineLength) {
        takeLine(m_pending, lines);
        m_pending.clear();
    }
    return lines;
}

FlashToolOutput::Lines FlashToolOutput::finish()
{
    Lines lines;
    if (!m_pending.isEmpty())
        takeLine(m_pending, lines);
    reset();
    return lines;
}

} // namespace TamvorinUi
