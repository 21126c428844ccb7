#pragma once

#include <QString>
#include <QtGlobal>

namespace Tamvorin {

// The service dongle's trace file "temp.txt" in the application data folder:
// one line per step, each beginning with the date and time.
//
// The file is bounded: before a line would take it past sizeLimit (1 MiB by
// default, about two hours of transmitting), the file is renamed to
// "temp.previous.txt", replacing an older one, and a new "temp.txt" begins.
// So the trace never takes more than twice the limit. Write failures are
// ignored: the trace must never stop the dongle.
class ServiceDongleTrace
{
public:
    static constexpr qint64 DefaultSizeLimit = 1024 * 1024;

    // Without a path the file lies in the application data folder; nothing is
    // written while that folder is unknown.
    explicit ServiceDongleTrace(const QString &filePath = QString(), qint64 sizeLimit = DefaultSizeLimit);

    QString filePath() const;
    QString previousFilePath() const;
    void setFilePath(const QString &filePath) { m_filePath = filePath; }
    qint64 sizeLimit() const { return m_sizeLimit; }
    void setSizeLimit(qint64 sizeLimit) { m_sizeLimit = sizeLimit; }

    // Appends the current date and time, the text and a line feed.
    void append(const QString &text);
    // Empties the file (a new session begins).
    void clear();

private:
    QString m_filePath;
    qint64 m_sizeLimit;
};

} // namespace Tamvorin
