#pragma once

#include "QorbsIdType.h"
#include "QorbsSensorValueDescription.h"

#include <QHash>
#include <QMap>
#include <QString>

#include <memory>

namespace Tamvorin {

// What the description database says about one sensor-module type (the three
// digits inside a module's serial number): its display text, main measurement
// application, byte order of its value records, the values it delivers and the
// texts of its status codes.
//
// A default-constructed record (empty typeId) stands for a module whose type
// is not in the database: "Unknown", little-endian, value index 0 shown as
// "Unknown", only the common status texts.
class QorbsSensorTypeDescription
{
public:
    // Value indexes 0..9 and sub-indexes 0..3 are the slots of the value records.
    static constexpr int ValueIndexCount = 10;
    static constexpr int SubIndexCount = 4;

    // description = "Unknown" translated in the context
    // "Tamvorin::M6150MeasurementApplication"; errorTexts a new empty hash.
    QorbsSensorTypeDescription();

    QString typeId;                          // three digits, e.g. "310"; empty for the default
    QString description;                     // "QORBs" + no-break space + model, e.g. "QORBs\u00A0DR13"
    QorbsIdType mainApplication = QorbsIdInvalid;
    bool littleEndian = true;                // byte order of the four floats of a value record
    QMap<int, QMap<int, QorbsSensorValueDescription>> valueDescriptions; // [index][sub]
    // Status code (even) to untranslated text. Copies share the one hash; it is
    // never changed after loading, so sharing across threads is safe.
    std::shared_ptr<const QHash<int, QString>> errorTexts;

    // True for a type found in the database.
    bool isKnown() const { return !typeId.isEmpty(); }

    // The description of value [index][sub], or the default record ("Unknown",
    // unit 56, Data1 id -1, hidden, 2 decimals). For the default type the
    // default record of index 0 is visible, so an unknown module still shows
    // its main value.
    QorbsSensorValueDescription valueDescription(int index, int sub) const;

    // Translated text of a status byte: 0 "No Data", 1 "Data OK"; otherwise the
    // text of the even code (status & 0xFE) from this type, then from the
    // common table; otherwise "Status %1" (odd) or "Error %1" (even).
    QString statusText(quint8 status) const;
};

} // namespace Tamvorin
