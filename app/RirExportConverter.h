#pragma once

#include "libraries/TamvorinUi/controller/MeasurementXmlConverter.h"

#include "core/reporting/converters/DataConverterRir.h"

namespace TamvorinApplication {

// The "RIR" and "WinChim" exports of the device-line applets: the RIR
// converter on the applet controller's device provider, behind the applet
// framework's XML converter seam.
class RirExportConverter : public TamvorinUi::MeasurementXmlConverter
{
public:
    explicit RirExportConverter(Tamvorin::DeviceProvider *deviceProvider);

    QString convertedData() override { return m_converter.convertedData(); }
    void setHeld(bool held) override { m_converter.setHeld(held); }
    int resultCode() const override { return m_converter.errorCode(); }
    QString errorText() const override { return m_converter.errorText(); }

    // Makes every device-line applet controller created from now on export through one of these.
    static void registerWithAppletControllers();

private:
    Tamvorin::DataConverterRir m_converter;
};

} // namespace TamvorinApplication
