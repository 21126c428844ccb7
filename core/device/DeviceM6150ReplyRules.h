#pragma once

#include "core/connection/DeviceM6150Status.h"
#include "core/measurement/Data1Description.h"
#include "core/measurement/MeasurementEntity.h"
#include "core/measurement/QorbsDescriptionDatabase.h"
#include "core/measurement/QorbsIdType.h"

#include <QList>
#include <QString>

namespace Tamvorin {

class ExtendedData1DescriptionConverter;

// "&lt", "&gt", "&quot" and "&amp" (the analysers write them without the
// closing semicolon) replaced by the characters they stand for; "&amp" last,
// so an escaped ampersand never starts another replacement.
QString unescapeEntityText(const QString &text);

// The rules that bring the "DATA1" replies of the three analyser generations
// into one form: per line before its entity is built (identifier and value),
// per entity (unit), and over the whole reply after the last line. Plain
// functions on values, so that they can be checked one by one; the analyser
// device calls them through its overridable rule operations.
namespace DeviceM6150ReplyRules {

// A sensor-module type as the sensor-serial rule searches it.
struct SensorTypeName
{
    QString typeId;      // "333"
    QString description; // "QORBs DR36"
};

// The types of a description table, in ascending order of type id (the order
// in which the sensor-serial rule tries them).
QList<SensorTypeName> sensorTypeNames(const QorbsSensorTypeDescriptionHash &types);

// Generations 1 and 2: device type 80 becomes 241; a boiler temperature
// (81, 82) of "0" becomes "----".
void normalizeHeaderEntry(int &identifier, QString &value, int replyFormat);
// Generation 1: "-----" becomes "----", dates gain a two-digit day, the unit
// number (3) becomes the serial number (248), application numbers are translated.
void normalizeFirstGenerationEntry(int &identifier, QString &value, int replyFormat);
// Generation 2: four-digit years become two-digit ones, application numbers
// are translated, the factory id (244) becomes the serial number (248).
void normalizeSecondGenerationEntry(int &identifier, QString &value, int replyFormat);
// Every generation: model names, sensor-module serials, missing-value marks,
// yes/no of the oil residue, smoke numbers, escaped characters.
void formatEntryValue(int &identifier, QString &value, const QList<SensorTypeName> &sensorTypes);

// Application identifier of a generation-1 or generation-2 instrument's own
// application number; 254 for numbers they do not have.
QorbsIdType firstGenerationApplication(const QString &number);
QorbsIdType secondGenerationApplication(const QString &number);

// Generation 3: pressures in hPa become mbar when the instrument shows them so.
void adjustPressureUnit(MeasurementEntity &entity, int replyFormat, const DeviceM6150Status &status);

// Generations 1 and 2: the producer entity (240) the instruments do not send.
// Generation 2: the application of the reply for every entity, the upgrade of
// flue gas to the 1st BImSchV application when CO in mg/kWh is present, and
// CO in mg/kWh as CO referenced (132) on instruments whose serial begins
// "01" or "02". names: the Data1 table (for the names of 240 and 132).
void addDerivedEntities(MeasurementEntityMultiHash &reply, int replyFormat, const Data1DescriptionTable &names);
// Averaging times (s) the instruments do not send: 30 for the 1st BImSchV
// values, 900 for emission-referenced values and for dust after 15 minutes.
void applyAveragingTimes(MeasurementEntityMultiHash &reply);
// Extended values (10000 and above) get the description of their application.
void convertExtendedEntities(MeasurementEntityMultiHash &reply, const ExtendedData1DescriptionConverter &converter);
// All values of one combined measurement (applications 200 to 218) share one
// title: its measurement type (74) when it has one, else the title of its
// first line.
void applyCombinedMeasurementTitles(MeasurementEntityMultiHash &reply);

// The entity a lookup of the identifier gives (the latest line first), or a
// default entity when the reply has none.
MeasurementEntity firstEntity(const MeasurementEntityMultiHash &reply, int identifier);

} // namespace DeviceM6150ReplyRules

} // namespace Tamvorin
