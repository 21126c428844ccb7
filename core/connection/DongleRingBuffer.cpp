/*
 * Passes bytes between threads in arrival order. A fill count stands beside the two indices
 * because equal indices occur both when the ring is empty and when it is full.
 */
#include "DongleRingBuffer.h"

namespace Tamvorin {

int DongleRingBuffer::append(const char *data, int size)
{
    QMutexLocker locker(&m_mutex);
    int dropped = 0;
    for (int i = 0; i < size; ++i) {
        if (m_fill == Capacity) {
            // Stored bytes are kept and the newest are lost: with 4090 bytes held, appending 10
            // stores 6 and returns 4.
            ++dropped;
            continue;
        }
        m_bytes[size_t(m_writeIndex)] = data[i];
        m_writeIndex = (m_writeIndex + 1) % Capacity;
        ++m_fill;
    }
    m_dropped += quint64(dropped);
    return dropped;
}

QByteArray DongleRingBuffer::takeAll()
{
    QMutexLocker locker(&m_mutex);
    QByteArray bytes;
    bytes.reserve(m_fill);
    while (m_fill > 0) {
        bytes.append(m_bytes[size_t(m_readIndex)]);
        // Index 4095 is followed by 0.
        m_readIndex = (m_readIndex + 1) % Capacity;
        --m_fill;
    }
    return bytes;
}

void DongleRingBuffer::clear()
{
    QMutexLocker locker(&m_mutex);
    m_writeIndex = 0;
    m_readIndex = 0;
    m_fill = 0;
    m_dropped = 0;
}

int DongleRingBuffer::size() const
{
    QMutexLocker locker(&m_mutex);
    return m_fill;
}

quint64 DongleRingBuffer::droppedByteCount() const
{
    QMutexLocker locker(&m_mutex);
    return m_dropped;
}

} // namespace Tamvorin
