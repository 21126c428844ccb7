#include "PressureDataProvider.h"

namespace TamvorinUi {

PressureDataProvider::PressureDataProvider(Tamvorin::DeviceProvider *deviceProvider, QObject *parent)
    : Tamvorin::DataProvider(deviceProvider, parent)
{
}

void PressureDataProvider::setPressureUnit(int unit)
{
    m_pressureUnit = unit;
    emit unitChanged();
}

} // namespace TamvorinUi
