#pragma once

#include "DatabaseRows.h"

#include <QHash>
#include <QString>
#include <QVariant>

#include <memory>

namespace Tamvorin {

class ContactType;
class InspectionType;
class MeasLocationType;
class MeasurementType;
class OrderType;

// Turns table rows into the record objects and records into the values of
// the save statements. Rows are read by position from selects that list the
// table's columns in stored order (DatabaseSchema); text comes back exactly
// as stored, NULL reads as 0 or an empty text. New objects have no parent.
class DatabaseRecords
{
public:
    using Values = QHash<QString, QVariant>;

    // Number of leading columns a reader selects (blobs that are never read
    // are left out).
    static int customerColumns() { return 15; }
    static int locationColumns() { return 13; }
    // The leading columns of a measurements row that a list keeps (see
    // ListedMeasurements); the stored data, graphs and picture stay in the file.
    static int listedMeasurementColumns() { return 9; }

    // customers row: every field of the customer.
    static ContactType *customer(const DatabaseRow &row);
    // contacts row as the contact of a measuring location or inspection: the
    // person and address, with the stored phone as mobile.
    static ContactType *person(const DatabaseRow &row);
    // contacts row as a project location: every field, phone as phone.
    static ContactType *projectLocation(const DatabaseRow &row);
    // inspection row; `allColumns` false leaves measlocKey, contactKey,
    // objectType and objectDescr at their defaults.
    static InspectionType *inspection(const DatabaseRow &row, bool allColumns);
    // measlocation row (measuring location or room) without images.
    static MeasLocationType *location(const DatabaseRow &row);
    static MeasurementType *measurement(const DatabaseRow &row);
    static OrderType *order(const DatabaseRow &row);

    // Values of the save statements, by column name.
    static Values customerValues(const ContactType &customer, int key);
    static Values contactValues(const ContactType &contact, int key);
    // The contact of an inspection or of a measuring location (phone := mobile).
    static Values personValues(const ContactType &contact, int key);
    static Values orderValues(const OrderType &order, int key);
    static Values inspectionValues(const InspectionType &inspection, int key);
    static Values locationValues(const MeasLocationType &location, int key, const QByteArray &image);
    static Values measurementValues(const MeasurementType &measurement, int key);

    // A blob that is written as a zero-length blob, never as NULL.
    static QByteArray blob(const QByteArray &bytes);
};

} // namespace Tamvorin
