/*
 * Turns the analyser's data into a RIR document, or into the error document when there is no
 * usable source. A device change looks up the analyser and its compatibility again; convertedData
 * then reads either live data or the copy taken by setHeld, and stores text, code and message
 * together.
 */
#include "DataConverterRir.h"

#include "RirDocument.h"

#include "core/device/DeviceM6150Extended.h"
#include "core/device/DeviceProvider.h"
#include "core/measurement/SelectableDevice.h"

#include <QCoreApplication>

namespace Tamvorin {

DataConverterRir::DataConverterRir(DeviceProvider *deviceProvider, QObject *parent)
    : DataConverterModel(deviceProvider, parent)
{
    followAnalyser();
    // Until the first device change, device() gives the analyser, or null without one.
    DataConverterModel::onDeviceChanged(m_deviceM6150);
}

DataConverterRir::~DataConverterRir() = default;

QString DataConverterRir::formatName() const
{
    return QStringLiteral("RIR");
}

QString DataConverterRir::formatDescription() const
{
    return QCoreApplication::translate("Tamvorin::DataConverterModel", "german association of chimney sweeps");
}

void DataConverterRir::onDeviceChanged(Tamvorin::Device *newDevice)
{
    followAnalyser();
    DataConverterModel::onDeviceChanged(newDevice);
}

void DataConverterRir::followAnalyser()
{
    // Taken from the provider, not from the device passed to the slot.
    m_deviceM6150 = deviceProvider() ? deviceProvider()->deviceM6150() : nullptr;
    m_compatible = false;
    if (m_deviceM6150) {
        switch (m_deviceM6150->devicePlatform()) {
        case SelectableDevice::DeviceType_QorbsDevice_USB:
        case SelectableDevice::DeviceType_QorbsDevice_BT:
        case SelectableDevice::DeviceType_Unspecified:
            m_compatible = true;
            break;
        default:
            break;
        }
    }
}

std::optional<RirSourceData> DataConverterRir::currentSource() const
{
    if (m_compatible && m_deviceM6150)
        return RirSourceData::fromAnalyser(*m_deviceM6150);
    return std::nullopt;
}

void DataConverterRir::setHeld(bool held)
{
    m_held = held;
    // Holding without a usable analyser keeps an empty source, so conversions give the error
    // document until setHeld is called again, even if an analyser appears meanwhile.
    m_heldSource = held ? currentSource() : std::nullopt;
}

QString DataConverterRir::convertedData()
{
    const std::optional<RirSourceData> source = m_held ? m_heldSource : currentSource();
    const RirConversion conversion = source ? writeRirDocument(*source) : writeRirErrorDocument();
    m_output = conversion.document;
    setErrorCode(conversion.errorCode);
    setErrorText(conversion.errorText);
    return m_output;
}

} // namespace Tamvorin
