#pragma once

namespace Tamvorin {

// Line identifiers of the analyser's DATA1 reply that the parser, the reply
// accessors and the reply rules look at by number.
namespace M6150ReplyIds {
enum : int {
    IdDate = 1,
    IdTime = 2,
    IdUnitNumber = 3,
    IdStatus = 4,
    IdCoMgPerKwh = 29,
    IdFuel = 67,
    IdMeasurementType = 74,
    IdSmokeNumber1 = 75,
    IdSmokeNumber3 = 77,
    IdOilResidue = 78,
    IdDeviceTypeOld = 80,
    IdBoilerTemperatureC = 81,
    IdBoilerTemperatureF = 82,
    IdApplication = 115,
    IdCoReferencedMgPerKwh = 132,
    IdMeasurementTime = 210,
    IdProducer = 240,
    IdDeviceType = 241,
    IdFactoryId = 244,
    IdSerialNumber = 248,
    IdSensorSerial = 250,
    IdFirstExtended = 10000,
};
} // namespace M6150ReplyIds

} // namespace Tamvorin
