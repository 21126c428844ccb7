#pragma once

#include <QString>
#include <QtGlobal>

namespace TamvorinUi {

// Produces the XML of the current instrument's data for the "RIR" and
// "WinChim" exports of the device-line applets. The data converter of the
// reports and data exchange implements it.
class MeasurementXmlConverter
{
public:
    enum ResultCode {
        NoError = 0,
        NoUsableInstrument = 1,
        // The document is complete but lacks what the instrument's data did
        // not support (fuel or measurement program): a warning for the user.
        ContentNotSupported = 2,
    };

    virtual ~MeasurementXmlConverter() = default;
    // Converts the current data and returns the XML text.
    virtual QString convertedData() = 0;
    // On: the conversions to come convert the data of now, as the applet's
    // held values (a stopped recording) are; off: the current data again.
    virtual void setHeld(bool held) { Q_UNUSED(held) }
    // Of the last conversion: a ResultCode.
    virtual int resultCode() const = 0;
    // Of the last conversion: empty on success.
    virtual QString errorText() const = 0;
};

} // namespace TamvorinUi
