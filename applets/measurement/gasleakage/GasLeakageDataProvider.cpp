#include "GasLeakageDataProvider.h"

namespace TamvorinUi {

GasLeakageDataProvider::GasLeakageDataProvider(Tamvorin::DeviceProvider *deviceProvider, QObject *parent)
    : Tamvorin::DataProvider(deviceProvider, parent)
{
}

void GasLeakageDataProvider::resetBaseline(bool connected)
{
    m_baseline = StartBaseline;
    // The held results belong to the measuring chain; nothing is held yet.
    emit baselineReset(connected);
}

void GasLeakageDataProvider::setShowRawValue(bool show)
{
    m_showRawValue = show;
}

} // namespace TamvorinUi
