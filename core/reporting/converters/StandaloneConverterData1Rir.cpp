#include "StandaloneConverterData1Rir.h"

#include "RirDocument.h"

#include "core/connection/SearchResult.h"
#include "core/device/DeviceM6150Extended.h"
#include "core/measurement/SelectableDevice.h"

#include <QCoreApplication>

namespace Tamvorin {

StandaloneConverterData1Rir::StandaloneConverterData1Rir(std::unique_ptr<ConnectionStaticData> transport)
    : m_staticData(transport ? std::move(transport) : std::make_unique<ConnectionStaticData>())
    , m_converter(&m_deviceProvider)
{
    // The converter sees the provider's placeholder analyser until the
    // analyser of stored data (platform 5, accepted) takes its place.
    SearchResult result;
    result.connection = m_staticData.get();
    result.devicePlatform = SelectableDevice::DeviceType_Unspecified;
    m_analyser = new DeviceM6150Extended(result);
    m_analyser->connectDevice();
    m_deviceProvider.selectDeviceM6150(m_analyser);

    connect(m_staticData.get(), &Connection::errorChanged, this,
            [this](ErrorType error, ActionType action) { onTransportError(error, action); });
}

StandaloneConverterData1Rir::~StandaloneConverterData1Rir() = default;

void StandaloneConverterData1Rir::setScheduler(Scheduler *scheduler)
{
    m_scheduler = scheduler ? scheduler : Scheduler::system();
}

void StandaloneConverterData1Rir::onTransportError(ErrorType error, ActionType action)
{
    // Only the end of the request ends the wait; the connect and the header
    // read of the analyser end actions too.
    if (!m_waiting || action != ActionType_WritingSerialData)
        return;
    m_waiting = false;
    m_answered = true;
    m_transportError = error;
    if (m_eventLoop.isRunning())
        m_eventLoop.quit();
}

StandaloneConverterData1Rir::Result StandaloneConverterData1Rir::failure(const QString &text)
{
    RirConversion conversion = writeRirErrorDocument();
    Result result;
    result.document = conversion.document;
    result.errorCode = DataConverterModel::NoUsableInstrument;
    result.errorText = text;
    m_converter.setErrorCode(result.errorCode);
    m_converter.setErrorText(text);
    return result;
}

StandaloneConverterData1Rir::Result StandaloneConverterData1Rir::convert(const QByteArray &reply, int timeLimitMs)
{
    m_staticData->setStaticData(reply);
    m_waiting = true;
    m_answered = false;
    m_transportError = ErrorType_NoError;

    // The static-data transport answers at once, before the loop would start.
    m_analyser->updateMeasurementData();
    bool timedOut = false;
    if (!m_answered) {
        const Scheduler::TaskId limit = m_scheduler->schedule(qMax(0, timeLimitMs), this, [this, &timedOut]() {
            timedOut = true;
            m_eventLoop.quit();
        });
        m_eventLoop.exec();
        m_scheduler->cancel(limit);
    }
    m_waiting = false;

    if (timedOut && !m_answered) {
        // A transport that never answered is reset, so that the next
        // conversion is not queued behind the lost request.
        m_staticData->queueReset();
        m_staticData->queueConnectToDevice(m_analyser->address());
        return failure(QCoreApplication::translate("Tamvorin::DataConverterModel", "The analyser data did not arrive within %1 ms.")
                           .arg(timeLimitMs));
    }
    if (m_transportError != ErrorType_NoError) {
        return failure(QCoreApplication::translate("Tamvorin::DataConverterModel", "The analyser data could not be read: %1")
                           .arg(errorTypeText(m_transportError)));
    }

    Result result;
    result.document = m_converter.convertedData();
    result.errorCode = m_converter.errorCode();
    result.errorText = m_converter.errorText();
    return result;
}

} // namespace Tamvorin
