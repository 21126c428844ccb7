#pragma once

#include "core/connection/Dongle.h"

#include <QByteArrayList>

namespace TamvorinTest {

// A dongle that records what the transport sends and lets the test play the module.
class FakeDongle : public Tamvorin::Dongle
{
    Q_OBJECT
public:
    explicit FakeDongle(QObject *parent = nullptr) : Dongle(parent) {}
    ~FakeDongle() override { closeOnDestruction(); }

    bool canOpen = true;
    bool writesSucceed = true;
    QByteArrayList written;
    bool receiving = false;
    int openCount = 0;
    int closeCount = 0;

    // What the module answers; delivered like the real dongles do, while receiving is on.
    void answer(const QByteArray &bytes) { emit dongleReceivedData(bytes); }
    QByteArray takeWritten()
    {
        const QByteArray all = written.join();
        written.clear();
        return all;
    }

public slots:
    void setReceiving(bool on) override { receiving = on; }
    bool reinitialize() override { return true; }
    bool open() override
    {
        ++openCount;
        return canOpen;
    }
    bool close() override
    {
        ++closeCount;
        return true;
    }
    QByteArray read() override { return QByteArray(); }
    bool writeData(const QByteArray &data) override
    {
        if (!writesSucceed)
            return false;
        written.append(data);
        return true;
    }
};

} // namespace TamvorinTest
