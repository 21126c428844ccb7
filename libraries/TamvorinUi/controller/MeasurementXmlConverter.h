#pragma once

#include <QString>

namespace TamvorinUi {

// Produces the XML of the current instrument's data for the "RIR" and
// "WinChim" exports of the device-line applets. The data converter of the
// reports and data exchange implements it.
class MeasurementXmlConverter
{
public:
    virtual ~MeasurementXmlConverter() = default;
    // Converts the current data and returns the XML text.
    virtual QString convertedData() = 0;
    // Of the last conversion: 0 on success, 1 without a connected instrument.
    virtual int resultCode() const = 0;
    // Of the last conversion: empty on success.
    virtual QString errorText() const = 0;
};

} // namespace TamvorinUi
