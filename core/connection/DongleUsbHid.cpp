/*
 * Carries a byte stream over fixed-size HID reports. Incoming data goes from the poll thread
 * through pollOnce() into the ring buffer, and from there deliver() or read() takes it in another
 * thread. Outgoing data is cut into reports by writeData() in the caller's thread. Opening and
 * closing stop the poll thread before they touch the device handle, and the sequence number is
 * reset before polling starts again.
 */
#include "DongleUsbHid.h"

#include <QDebug>

#include <cstring>

namespace Tamvorin {

DongleUsbHid::DongleUsbHid(std::unique_ptr<HidDeviceBackend> backend, QObject *parent)
    : Dongle(parent)
    , m_backend(std::move(backend))
    , m_deliveryTimer(this, [this]() { deliver(); }, true)
{
    m_deliveryTimer.setInterval(DeliveryIntervalMs);
}

DongleUsbHid::~DongleUsbHid()
{
    closeOnDestruction();
    // Also covers a dongle opened directly through open(), which the connected flag does not know
    // of; destroying a joinable std::thread would end the program.
    stopPolling();
    m_deliveryTimer.stop();
}

void DongleUsbHid::setScheduler(Scheduler *scheduler)
{
    Dongle::setScheduler(scheduler);
    // Asked before the timer changes schedulers, so that a running delivery goes on under the new
    // one.
    const bool active = m_deliveryTimer.isActive();
    m_deliveryTimer.setScheduler(this->scheduler());
    if (active)
        m_deliveryTimer.start();
}

// --- reports -----------------------------------------------------------------------

bool DongleUsbHid::writeCommand(quint8 command)
{
    QByteArray report(ReportSize, '\0');
    // Byte 1 holds the data count in data reports, at most 63, so command values from 0xFC up
    // cannot be mistaken for a count.
    report[1] = char(command);
    return m_backend->writeOutputReport(report);
}

bool DongleUsbHid::writeData(const QByteArray &data)
{
    const QByteArray bytes = data.left(MaxWriteSize);
    qsizetype sent = 0;
    // Byte 0 stays zero, byte 1 is the count and the data starts at byte 2: 100 bytes go out as
    // reports of 63 and 37. Empty data still sends one report with count 0.
    do {
        const int chunk = int(qMin<qsizetype>(MaxDataPerReport, bytes.size() - sent));
        QByteArray report(ReportSize, '\0');
        report[1] = char(chunk);
        memcpy(report.data() + 2, bytes.constData() + sent, size_t(chunk));
        if (!m_backend->writeOutputReport(report))
            return false; // the rest would arrive without its beginning
        sent += chunk;
    } while (sent < bytes.size());
    // Data beyond 4096 bytes is not sent, and the result is then false although the first part
    // went out.
    return data.size() <= MaxWriteSize;
}

void DongleUsbHid::pollOnce()
{
    const QByteArray report = m_backend->readInputReport(PollReadTimeoutMs);
    if (report.size() < 3)
        return;
    const int length = quint8(report.at(1));
    const quint8 sequence = quint8(report.at(2));
    m_lastReceivedSequence = sequence;
    // An unexpected report is not acknowledged, so the dongle sends it again.
    if (sequence != m_expectedSequence.load() || length == 0)
        return;
    if (length > 2) {
        const int available = int(report.size()) - 3;
        // The length counts two more than the data, which starts at byte 3: length 10 means 8
        // bytes. A 65-byte report has room for 62, which caps larger lengths. Lengths 1 and 2
        // carry no data but are still acknowledged.
        const int count = qMin(length - 2, available);
        if (m_ringBuffer.append(report.constData() + 3, count) > 0)
            qWarning("USB dongle: receive buffer full, bytes dropped (%llu in all)",
                     static_cast<unsigned long long>(m_ringBuffer.droppedByteCount()));
    }
    writeCommand(AcknowledgeCommand);
    // Numbers run from 1 to 254 and then return to 1, so 0 is never expected.
    const quint8 next = sequence >= LastSequenceNumber ? 1 : quint8(sequence + 1);
    m_expectedSequence = next;
}

// --- the poll thread ------------------------------------------------------------------

void DongleUsbHid::startPolling()
{
    // Assigning to a std::thread that is still joinable would terminate the program.
    stopPolling();
    if (!m_backgroundPolling)
        return;
    {
        std::lock_guard<std::mutex> lock(m_pollMutex);
        m_stopPolling = false;
    }
    m_pollThread = std::thread([this]() { pollLoop(); });
}

void DongleUsbHid::stopPolling()
{
    if (!m_pollThread.joinable())
        return;
    {
        std::lock_guard<std::mutex> lock(m_pollMutex);
        // Set under the mutex so that the change cannot fall between the loop's check of the flag
        // and its wait, where the wake-up would be lost.
        m_stopPolling = true;
    }
    m_pollWake.notify_all();
    // Waits for a running poll; its read ends within its time limit.
    m_pollThread.join();
}

void DongleUsbHid::pollLoop()
{
    // First run at once, then every 100 ms.
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(m_pollMutex);
            if (m_stopPolling)
                return;
        }
        // Runs without the mutex, so stopPolling() can set the flag while a read is waiting.
        pollOnce();
        std::unique_lock<std::mutex> lock(m_pollMutex);
        if (m_pollWake.wait_for(lock, std::chrono::milliseconds(PollIntervalMs), [this]() { return m_stopPolling; }))
            return;
    }
}

// --- Dongle -------------------------------------------------------------------------

bool DongleUsbHid::open()
{
    stopPolling();
    m_backend->close();
    // Bytes left from an earlier session must not be delivered in this one.
    m_ringBuffer.clear();
    const QStringList paths = m_backend->enumerate(VendorId, ProductId, 10);
    if (paths.isEmpty() || !m_backend->open(paths.first()))
        return false;
    writeCommand(StartCommand);
    m_expectedSequence = 1;
    QByteArray run(ReportSize, '\0');
    run[1] = 7;
    memcpy(run.data() + 2, "S_RUN\r", 6);
    m_backend->writeOutputReport(run);
    m_backend->writeOutputReport(run);
    startPolling();
    return true;
}

bool DongleUsbHid::close()
{
    writeCommand(StopCommand);
    // The thread stops before the device goes, so no read runs on a closed handle.
    stopPolling();
    m_backend->close();
    return true;
}

bool DongleUsbHid::reinitialize()
{
    stopPolling();
    if (m_backend->isOpen())
        startPolling();
    return false;
}

void DongleUsbHid::setReceiving(bool on)
{
    // The poll thread keeps filling the ring while delivery is off; those bytes come with the
    // first delivery after it is switched on.
    if (on)
        m_deliveryTimer.start();
    else
        m_deliveryTimer.stop();
}

QByteArray DongleUsbHid::read()
{
    return m_ringBuffer.takeAll();
}

void DongleUsbHid::deliver()
{
    const QByteArray bytes = m_ringBuffer.takeAll();
    if (!bytes.isEmpty())
        emit dongleReceivedData(bytes);
}

} // namespace Tamvorin
