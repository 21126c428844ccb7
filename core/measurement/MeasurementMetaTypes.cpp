/*
 * Registers the measurement value types with Qt's meta-type system by name, either directly or
 * through a wrapper that does it once per process.
 */
#include "MeasurementMetaTypes.h"

#include "BcmStatus.h"
#include "LoggedDataType.h"
#include "MeasurementEntity.h"
#include "MeasurementValueDescription.h"

#include <QMetaType>

namespace Tamvorin {

void registerMeasurementMetaTypes()
{
    qRegisterMetaType<MeasurementValueDescription>("MeasurementValueDescription");
    // The same type under a second name, so that a lookup by either spelling finds it.
    qRegisterMetaType<MeasurementValueDescription>("Tamvorin::MeasurementValueDescription");
    qRegisterMetaType<QList<MeasurementValueDescription>>("QList<Tamvorin::MeasurementValueDescription>");
    qRegisterMetaType<MeasurementEntity>("Tamvorin::MeasurementEntity");
    qRegisterMetaType<MeasurementEntityMultiHash>("Tamvorin::MeasurementEntityMultiHash");
    qRegisterMetaType<MeasurementEntityMultiMap>("Tamvorin::MeasurementEntityMultiMap");
    qRegisterMetaType<LoggedDataType>("Tamvorin::LoggedDataType");
    qRegisterMetaType<BcmStatus>("Tamvorin::BcmStatus");
}

void ensureMeasurementMetaTypesRegistered()
{
    // A function-local static is initialised once, even with concurrent first callers; the comma
    // expression runs the registration and yields true.
    static const bool registered = (registerMeasurementMetaTypes(), true);
    Q_UNUSED(registered)
}

} // namespace Tamvorin
