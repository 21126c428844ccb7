#pragma once

#include "DataConverterModel.h"
#include "RirDocument.h"

#include "core/device/DeviceM6150Extended.h"

#include <QPointer>

#include <optional>

namespace Tamvorin {

// The flue-gas result of a device-line analyser as one RIR XML document
// ("urn:RIR-schema"), the exchange file of chimney-sweep programs: instrument,
// fuel, and the measured values of the oil/gas and the solid-fuel measurement
// with their unit and averaging codes (see RirDocument).
//
// Only analysers of the serial and Bluetooth generations (platforms 2, 3) and
// of stored data (5) are accepted; any other gives the short error document
// with code 1. An unknown fuel or program gives code 2 with a complete document.
// Between conversions the text, code and message of the last one are kept.
//
// Held (a stopped recording), it converts the analyser's data as they were
// when the hold began, whatever the analyser has sent since.
class DataConverterRir : public DataConverterModel
{
    Q_OBJECT
public:
    explicit DataConverterRir(DeviceProvider *deviceProvider, QObject *parent = nullptr);
    ~DataConverterRir() override;

    QString formatName() const override;
    QString formatDescription() const override;
    QString convertedData() override;

    // On: keeps the analyser's data of now for the conversions to come; off:
    // converts the analyser's latest data again.
    void setHeld(bool held);
    bool isHeld() const { return m_held; }

    bool isCompatible() const { return m_compatible; }
    DeviceM6150Extended *deviceM6150() const { return m_deviceM6150; }
    // The text of the last conversion.
    QString output() const { return m_output; }

public slots:
    void onDeviceChanged(Tamvorin::Device *newDevice) override;

private:
    void followAnalyser();
    // The analyser's data of now; none without a usable analyser.
    std::optional<RirSourceData> currentSource() const;

    QPointer<DeviceM6150Extended> m_deviceM6150;
    bool m_compatible = false;
    QString m_output;
    bool m_held = false;
    // While held: the data of the hold's moment.
    std::optional<RirSourceData> m_heldSource;
};

} // namespace Tamvorin
