#pragma once

#include "core/applet/DataProvider.h"

namespace TamvorinUi {

// Data flow of the bacterial-load applet: the module's bacterial load
// (cfu/ml) judged against a limit, and its three raw values.
//   key 0     the load in scientific notation; status 4 below the limit, 3 from it on
//   key 1     the limit row
//   keys 2-4  the raw values as the module delivered them
class BacterialLoadDataProvider : public Tamvorin::DataProvider
{
    Q_OBJECT
public:
    static constexpr int DefaultLimit = 1000;

    explicit BacterialLoadDataProvider(Tamvorin::DeviceProvider *deviceProvider, QObject *parent = nullptr);

    int limit() const { return m_limit; }
    void setLimit(int limit) { m_limit = limit; }

    // The load at 0, the raw values at 2 to 4; further values are dropped.
    void processDeviceData(Tamvorin::MeasurementEntityMultiMap &data) override;
    // The value row (0) and the limit row (1).
    void addCalculatedValues(Tamvorin::MeasurementEntityMultiMap &data) override;

signals:
    // The load as base × 10^exponent, base in [1, 10) (0 for a load of 0).
    void bacterialLoadVisualChanged(double base, int exponent);
    void bacterialLoadValueChanged(double value);

private:
    int m_limit = DefaultLimit;
};

} // namespace TamvorinUi
