/*
 * Plugs the RIR converter into the M6150 applet controllers through a factory they call.
 */
#include "RirExportConverter.h"

#include "libraries/TamvorinUi/controller/AppletControllerM6150.h"

namespace TamvorinApplication {

RirExportConverter::RirExportConverter(Tamvorin::DeviceProvider *deviceProvider)
    : m_converter(deviceProvider)
{
}

void RirExportConverter::registerWithAppletControllers()
{
    TamvorinUi::AppletControllerM6150::setRirConverterFactory(
        [](Tamvorin::DeviceProvider *deviceProvider) -> std::unique_ptr<TamvorinUi::MeasurementXmlConverter> {
            // Each call builds a new converter on the provider passed in; the caller owns it.
            return std::make_unique<RirExportConverter>(deviceProvider);
        });
}

} // namespace TamvorinApplication
