#pragma once

namespace Tamvorin {

// Identifies a value: a Data1 id of the analyser protocol (1 to 303), an
// extended id (10000 and above) or -1 for none. Names are translated in the
// context "Tamvorin::DeviceDataType".
using DeviceDataType = int;

// A quantity group: 1 to 61 group the ids of one quantity in all its units;
// 62 means that an id belongs to no group.
using DeviceDataTypeGroup = int;

constexpr DeviceDataTypeGroup DeviceDataTypeGroupNone = 62;

} // namespace Tamvorin
