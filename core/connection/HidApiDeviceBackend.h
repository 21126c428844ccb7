/*
 * Declares the dongle backend built on hidapi, whose state is one device handle and one mutex.
 */
#pragma once

#include "HidDeviceBackend.h"

#include <QMutex>

// Declared by hidapi's own struct tag, so includers need not see the hidapi header.
struct hid_device_;

namespace Tamvorin {

// HidDeviceBackend on hidapi over Linux hidraw.
class HidApiDeviceBackend final : public HidDeviceBackend
{
public:
    HidApiDeviceBackend();
    ~HidApiDeviceBackend() override;

    QStringList enumerate(quint16 vendorId, quint16 productId, int maxCount) override;
    bool open(const QString &path) override;
    void close() override;
    bool isOpen() const override;
    QByteArray readInputReport(int timeoutMs) override;
    bool writeOutputReport(const QByteArray &report) override;

private:
    mutable QMutex m_writeMutex;
    hid_device_ *m_device = nullptr;
};

} // namespace Tamvorin
