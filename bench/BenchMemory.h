// Resident memory of the benchmark's own process (Linux /proc).
#pragma once

#include <QByteArrayList>
#include <QFile>

namespace TamvorinBench {

// Resident set size in bytes: "VmRSS:" now, or "VmHWM:" the peak since the
// last reset; 0 where it cannot be read.
inline qint64 residentBytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArrayList lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
}

// Starts the peak ("VmHWM") anew from the present size; whether it could.
inline bool resetPeakResident()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
}

} // namespace TamvorinBench
