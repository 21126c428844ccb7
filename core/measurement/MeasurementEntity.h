#pragma once

#include "MeasurementValueDescription.h"

#include <QDateTime>
#include <QJsonObject>
#include <QMetaType>
#include <QMultiHash>
#include <QMultiMap>
#include <QObject>
#include <QString>

#include <functional>

namespace Tamvorin {

// One measured or device-header value with its description: the unit of
// exchange between devices, data providers, loggers, views, reports and exports.
class MeasurementEntity
{
    Q_GADGET
public:
    enum EntityStatus {
        EntityStatus_None = 0,
        EntityStatus_Valid = 1,
        EntityStatus_Warning = 2, // usable; info holds the sensor's status text
        EntityStatus_Missing = 3, // no usable value; value is "----", info holds the reason
        EntityStatus_Notice = 4,  // valid with a positive notice (e.g. a confirmed calibration)
    };
    Q_ENUM(EntityStatus)

    MeasurementEntity();

    MeasurementValueDescription description;
    QString value; // number in locale-independent notation, "----" or free text
    int status = EntityStatus_None;
    quint8 sensorStatus = 0; // raw status byte of the sensor
    QString info;
    QDateTime dateTime;
    int position = -1; // display position within its device's data; -1 when unassigned

    // Equal descriptions make equal entities; value, status and the rest are not compared.
    bool operator==(const MeasurementEntity &other) const { return description == other.description; }
    bool operator!=(const MeasurementEntity &other) const { return !(*this == other); }

    // As copy assignment; a text that already holds the other's very text
    // (the same shared characters) is left as it is. An entity refreshed pass
    // after pass from the one of the same reply line changes only its new
    // texts, without touching the reference counts of the others.
    void assignFrom(const MeasurementEntity &other);

    // Takes each key only when present with the expected JSON type; others keep their value.
    void readJson(const QJsonObject &json);
    // Writes all seven keys.
    void writeJson(QJsonObject &json) const;

    // Rewrites a numeric value text with the description's decimals; false
    // (text untouched) when the text is no number.
    bool applyPrecision();
};

// The text of a value that cannot be shown.
inline QString missingValueText() { return QStringLiteral("----"); }

// A device's data, keyed by data type id; several entities may share a key.
using MeasurementEntityMultiHash = QMultiHash<int, MeasurementEntity>;
// Ordered entities, keyed by whatever the builder chooses (position, id, channel).
using MeasurementEntityMultiMap = QMultiMap<int, MeasurementEntity>;

// Status of a value computed from two entities: missing beats warning beats
// unset; a notice survives only when both carry it.
int combineEntityStatus(int a, int b);

// Ordered copies of a hash, keyed by description id or by position.
MeasurementEntityMultiMap entityMapById(const MeasurementEntityMultiHash &hash);
MeasurementEntityMultiMap entityMapByPosition(const MeasurementEntityMultiHash &hash);
// The entities of entityMapByPosition that keep accepts, in that order but
// keyed 0..n-1; adjust changes each copy as it is put in. A spare map that
// nobody else holds, with as many entries keyed 0..n-1, gives its nodes:
// their entities are assigned the new ones (see MeasurementEntity::assignFrom)
// instead of new nodes being made. The spare is left empty in any case.
// entities, when given, lists the hash's entities in the hash's order (as a
// walk of it gives them); it is read instead of the hash.
MeasurementEntityMultiMap selectedEntityMapByPosition(const MeasurementEntityMultiHash &hash,
                                                      const std::function<bool(const MeasurementEntity &)> &keep,
                                                      const std::function<void(MeasurementEntity &)> &adjust,
                                                      MeasurementEntityMultiMap *spare = nullptr,
                                                      const QList<const MeasurementEntity *> *entities = nullptr);

} // namespace Tamvorin

Q_DECLARE_METATYPE(Tamvorin::MeasurementEntity)
Q_DECLARE_METATYPE(Tamvorin::MeasurementEntityMultiHash)
Q_DECLARE_METATYPE(Tamvorin::MeasurementEntityMultiMap)
