#pragma once

#include <QByteArray>
#include <QMutex>

#include <array>

namespace Tamvorin {

// The bytes the HID dongle's reading thread hands to the GUI thread: a fixed ring
// of 4096 bytes under one lock. A byte that finds the ring full is dropped and
// counted, so a stalled reader shows as lost bytes rather than silently.
class DongleRingBuffer
{
public:
    static constexpr int Capacity = 4096;

    // Appends what fits; returns the number of bytes dropped.
    int append(const char *data, int size);
    QByteArray takeAll();
    void clear();
    int size() const;
    // Bytes dropped since construction or the last clear().
    quint64 droppedByteCount() const;

private:
    mutable QMutex m_mutex;
    std::array<char, Capacity> m_bytes {};
    int m_writeIndex = 0;
    int m_readIndex = 0;
    int m_fill = 0;
    quint64 m_dropped = 0;
};

} // namespace Tamvorin
