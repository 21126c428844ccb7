#pragma once

#include "Dongle.h"
#include "DongleRingBuffer.h"
#include "HidDeviceBackend.h"
#include "Scheduler.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace Tamvorin {

// The dongle as a USB HID device (vendor 0x1325, product 0xC029) exchanging 65-byte
// reports. A background thread polls one input report every 100 ms, acknowledges it
// and puts its bytes into a locked ring buffer; while receiving is on, a 50 ms timer
// in the owner's thread passes them on with dongleReceivedData.
class DongleUsbHid : public Dongle
{
    Q_OBJECT
public:
    static constexpr quint16 VendorId = 0x1325;
    static constexpr quint16 ProductId = 0xC029;
    static constexpr int ReportSize = 65;
    static constexpr int MaxDataPerReport = 63;
    static constexpr int MaxWriteSize = DongleRingBuffer::Capacity;
    static constexpr int PollIntervalMs = 100;
    static constexpr int PollReadTimeoutMs = 300;
    static constexpr int DeliveryIntervalMs = 50;
    static constexpr quint8 StartCommand = 0xFC;
    static constexpr quint8 StopCommand = 0xFD;
    static constexpr quint8 AcknowledgeCommand = 0xFE;
    static constexpr quint8 LastSequenceNumber = 254;

    explicit DongleUsbHid(std::unique_ptr<HidDeviceBackend> backend = createSystemHidDeviceBackend(),
                          QObject *parent = nullptr);
    ~DongleUsbHid() override;

    void setScheduler(Scheduler *scheduler) override;

    // Off: open() starts no thread and tests poll by hand with pollOnce().
    void setBackgroundPolling(bool enabled) { m_backgroundPolling = enabled; }
    // One poll: read one input report, keep its bytes and acknowledge it when it is
    // the expected one. Runs on the poll thread; callable directly while that is off.
    void pollOnce();

    quint8 expectedSequenceNumber() const { return m_expectedSequence.load(); }
    quint8 lastReceivedSequenceNumber() const { return m_lastReceivedSequence.load(); }
    // Bytes lost because the ring buffer was full.
    quint64 droppedByteCount() const { return m_ringBuffer.droppedByteCount(); }
    bool isPolling() const { return m_pollThread.joinable(); }

public slots:
    void setReceiving(bool on) override;
    bool reinitialize() override;
    bool open() override;
    bool close() override;
    QByteArray read() override;
    bool writeData(const QByteArray &data) override;

private:
    bool writeCommand(quint8 command);
    void deliver();
    void startPolling();
    void stopPolling();
    void pollLoop();

    std::unique_ptr<HidDeviceBackend> m_backend;
    DongleRingBuffer m_ringBuffer;
    ScheduledTimer m_deliveryTimer;
    bool m_backgroundPolling = true;
    std::atomic<quint8> m_expectedSequence {1};
    std::atomic<quint8> m_lastReceivedSequence {0};
    std::thread m_pollThread;
    std::mutex m_pollMutex;
    std::condition_variable m_pollWake;
    bool m_stopPolling = false;
};

} // namespace Tamvorin
