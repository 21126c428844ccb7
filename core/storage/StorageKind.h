#pragma once

namespace Tamvorin {

// What a storage detection looks for. Users pass the value as a plain int.
enum StorageKind : int {
    // Logger configuration of the sensor system: its interface is a serial
    // port, its profiles live in the drive's "CONFIG" folder.
    StorageKind_LoggerConfiguration = 0,
    // Data-logger interface of the sensor system: serial port, "LOGGER" folder.
    StorageKind_LoggerInterface = 1,
    // Data logger of the device line: a drive with "MEMORY", data in "LOGGER".
    StorageKind_DeviceLineLogger = 2,
    // Instrument memory: the root of a drive with "MEMORY" (or an empty drive).
    StorageKind_InstrumentMemory = 3,
    // Nothing: a user that stops detecting sets this.
    StorageKind_None = 4
};

} // namespace Tamvorin
