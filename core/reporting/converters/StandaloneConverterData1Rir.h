#pragma once

#include "DataConverterRir.h"

#include "core/connection/ConnectionStaticData.h"
#include "core/connection/ConnectionTypes.h"
#include "core/connection/Scheduler.h"
#include "core/device/DeviceProvider.h"

#include <QByteArray>
#include <QEventLoop>
#include <QObject>
#include <QString>

#include <memory>

namespace Tamvorin {

class DeviceM6150Extended;

// Turns a stored analyser reply (the bytes of a "DATA1" answer) into RIR XML
// without an instrument and without the applet framework: an analyser of its
// own on a static-data transport, a device provider of its own and a RIR
// converter on it. convert() hands the bytes to the transport, lets the
// analyser ask for them and waits in an event loop until the transport has
// answered or the time limit has passed.
//
// GUI thread only. The waiting loop processes every pending event of the
// thread, not only those of the pipeline.
class StandaloneConverterData1Rir : public QObject
{
    Q_OBJECT
public:
    struct Result
    {
        QString document;
        int errorCode = DataConverterModel::NoError;
        QString errorText;
    };

    // A transport may be handed in (tests use one that never answers); by
    // default the pipeline makes its own ConnectionStaticData.
    explicit StandaloneConverterData1Rir(std::unique_ptr<ConnectionStaticData> transport = nullptr);
    ~StandaloneConverterData1Rir() override;

    // The document of the reply. Without an answer within timeLimitMs the
    // result is the error document with code 1 and a text saying so; a
    // transport failure gives code 1 and its reason.
    Result convert(const QByteArray &reply, int timeLimitMs);

    // The time limit runs on this scheduler (the system's by default).
    void setScheduler(Scheduler *scheduler);

    ConnectionStaticData *staticData() const { return m_staticData.get(); }
    DeviceProvider *deviceProvider() { return &m_deviceProvider; }
    DataConverterRir *converter() { return &m_converter; }
    DeviceM6150Extended *analyser() const { return m_analyser; }

private:
    void onTransportError(Tamvorin::ErrorType error, Tamvorin::ActionType action);
    Result failure(const QString &text);

    std::unique_ptr<ConnectionStaticData> m_staticData;
    DeviceProvider m_deviceProvider;
    DataConverterRir m_converter;
    QEventLoop m_eventLoop;
    DeviceM6150Extended *m_analyser = nullptr; // the provider's current analyser
    Scheduler *m_scheduler = Scheduler::system();

    bool m_waiting = false;
    bool m_answered = false;
    ErrorType m_transportError = ErrorType_NoError;
};

} // namespace Tamvorin
