/*
 * Replaces the HID access of a USB dongle with queues in memory. The test and the backend share
 * one state object through a shared pointer, so the test can still queue input, refuse calls and
 * collect output after it has given the backend away. Each method locks the mutex of that object,
 * which lets the backend run on another thread than the test.
 */
#pragma once

#include "core/connection/HidDeviceBackend.h"

#include <QByteArrayList>
#include <QMutex>
#include <QQueue>

#include <memory>

namespace TamvorinTest {

// State of a FakeHidBackend that the test keeps after handing the backend over.
struct FakeHidDevice
{
    // The helpers below lock it themselves. A test that touches the fields directly while another
    // thread uses the backend has to lock it first, and must release it before calling a helper,
    // as the mutex is not recursive.
    mutable QMutex mutex;
    QStringList paths{QStringLiteral("/dev/hidraw-fake")};
    bool canOpen = true;
    bool writesSucceed = true;
    bool open = false;
    QString openedPath;
    quint16 askedVendor = 0;
    quint16 askedProduct = 0;
    QQueue<QByteArray> inputReports;
    QByteArrayList outputReports;

    // An input report as the dongle sends it: length field n = data size + 2.
    void queueInput(quint8 sequence, const QByteArray &data)
    {
        // Byte 0 stays zero and the data starts at byte 3, which leaves 62 of the 65 bytes. Data
        // "AB" with sequence 7 becomes 00 04 07 41 42, then zeros.
        QByteArray report(65, '\0');
        report[1] = char(data.size() + 2);
        report[2] = char(sequence);
        memcpy(report.data() + 3, data.constData(), size_t(qMin<qsizetype>(data.size(), 62)));
        QMutexLocker locker(&mutex);
        inputReports.enqueue(report);
    }
    QByteArrayList takeOutput()
    {
        QMutexLocker locker(&mutex);
        QByteArrayList taken;
        taken.swap(outputReports);
        return taken;
    }
    // The data bytes of the data reports (byte 1 below 0xFC), joined.
    static QByteArray dataOf(const QByteArrayList &reports)
    {
        // Output reports are laid out differently from input reports: the data starts at byte 2
        // and byte 1 is its plain size, so 00 03 41 42 43 gives "ABC". Each report needs at least
        // two bytes, because at(1) does not check the range.
        QByteArray data;
        for (const QByteArray &report : reports) {
            const int length = quint8(report.at(1));
            if (length < 0xFC)
                data += report.mid(2, length);
        }
        return data;
    }
};

class FakeHidBackend : public Tamvorin::HidDeviceBackend
{
public:
    explicit FakeHidBackend(std::shared_ptr<FakeHidDevice> device) : m_device(std::move(device)) {}

    QStringList enumerate(quint16 vendorId, quint16 productId, int maxCount) override
    {
        QMutexLocker locker(&m_device->mutex);
        m_device->askedVendor = vendorId;
        m_device->askedProduct = productId;
        return m_device->paths.mid(0, maxCount);
    }
    // The path is noted even when the opening is refused, so a test can see what was tried.
    bool open(const QString &path) override
    {
        QMutexLocker locker(&m_device->mutex);
        m_device->open = m_device->canOpen;
        m_device->openedPath = path;
        return m_device->open;
    }
    void close() override
    {
        QMutexLocker locker(&m_device->mutex);
        m_device->open = false;
    }
    bool isOpen() const override
    {
        QMutexLocker locker(&m_device->mutex);
        return m_device->open;
    }
    // Does not wait: the argument is ignored, and an empty array means closed or nothing queued.
    QByteArray readInputReport(int) override
    {
        QMutexLocker locker(&m_device->mutex);
        if (!m_device->open || m_device->inputReports.isEmpty())
            return QByteArray();
        return m_device->inputReports.dequeue();
    }
    // A refused report is not recorded, so outputReports holds just the accepted ones.
    bool writeOutputReport(const QByteArray &report) override
    {
        QMutexLocker locker(&m_device->mutex);
        if (!m_device->open || !m_device->writesSucceed)
            return false;
        m_device->outputReports.append(report);
        return true;
    }

private:
    std::shared_ptr<FakeHidDevice> m_device;
};

} // namespace TamvorinTest
