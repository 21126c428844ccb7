#pragma once

#include "core/applet/DataProvider.h"

namespace TamvorinUi {

// Data flow of the pressure applet: the live pressure of one sensor module in
// the unit the user chose. The unit is kept here; converting the module's
// values into it is the provider's measuring chain.
class PressureDataProvider : public Tamvorin::DataProvider
{
    Q_OBJECT
public:
    explicit PressureDataProvider(Tamvorin::DeviceProvider *deviceProvider, QObject *parent = nullptr);

    int pressureUnit() const { return m_pressureUnit; }

public slots:
    // Keeps the unit and announces it (the loggers restart in it), also when unchanged.
    void setPressureUnit(int unit);

private:
    int m_pressureUnit = 11; // hPa
};

} // namespace TamvorinUi
