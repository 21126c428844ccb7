#pragma once

#include "core/applet/DataProvider.h"

namespace TamvorinUi {

// Data flow of the anode test: the protective current of the anode tester
// module (its first value, mA) and a result row that judges it.
//   key 0  the current as the module delivered it
//   key 1  "Anode OK" (status 1) from MinimumCurrentMa on, "Anode error"
//          (status 3) below; no text and status 0 when the current is no number
class AnodeTestDataProvider : public Tamvorin::DataProvider
{
    Q_OBJECT
public:
    // The protective current from which the anode still works.
    static constexpr double MinimumCurrentMa = 0.3;

    explicit AnodeTestDataProvider(Tamvorin::DeviceProvider *deviceProvider, QObject *parent = nullptr);

    // Keeps only the module's first value, under key 0.
    void processDeviceData(Tamvorin::MeasurementEntityMultiMap &data) override;
    // Adds the result row under key 1 and announces a current that is a number.
    void addCalculatedValues(Tamvorin::MeasurementEntityMultiMap &data) override;

signals:
    void anodeCurrentChanged(double anodeCurrent, bool valid);
};

} // namespace TamvorinUi
