#pragma once

namespace Tamvorin {

// Makes the measurement value types known to the meta-type system under the
// names that queued signals, QVariant and QML use: "MeasurementValueDescription",
// "Tamvorin::MeasurementEntity", "Tamvorin::MeasurementEntityMultiHash",
// "Tamvorin::MeasurementEntityMultiMap", "Tamvorin::LoggedDataType",
// "QList<Tamvorin::MeasurementValueDescription>" and "Tamvorin::BcmStatus". Repeating it has no effect.
void registerMeasurementMetaTypes();

// Cheap after the first call; every value description calls it on construction,
// so the types are registered before any of them can travel through a signal.
void ensureMeasurementMetaTypesRegistered();

} // namespace Tamvorin
