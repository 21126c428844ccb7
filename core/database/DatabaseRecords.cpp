/*
 * Converts between database rows and record objects in both directions. On loading, a reader
 * creates an object and fills it from fixed column positions, so a changed column order in a
 * select would put values into the wrong fields without an error. On saving, a values function
 * returns a hash keyed by column name, where order plays no part. The primary key to write comes
 * in as a separate argument and the object's own is not consulted, so a record can be stored under
 * another key without being changed first. Nothing here runs SQL or keeps state between calls.
 */
#include "DatabaseRecords.h"

#include "FileHelper.h"

#include "core/measurement/ContactType.h"
#include "core/measurement/InspectionType.h"
#include "core/measurement/MeasLocationType.h"
#include "core/measurement/MeasurementType.h"
#include "core/measurement/OrderType.h"

namespace Tamvorin {

namespace {

// The three helpers leave conversion to the row. A reader therefore does no checks of its own: a
// NULL or unsuitable value ends up as whatever the row makes of it, and the record is still
// returned.
int integer(const DatabaseRow &row, int position)
{
    return row.integer(position);
}

QString text(const DatabaseRow &row, int position)
{
    return row.text(position);
}

QByteArray bytes(const DatabaseRow &row, int position)
{
    return row.bytes(position);
}

} // namespace

// Uses positions 0 to 14, which is why customerColumns() is 15; a field added here needs that
// number raised too. Two fields have other names in the table: position 1 is customerName and goes
// to contactName, position 13 is customerNo and goes to companyNo. The caller owns the returned
// object.
ContactType *DatabaseRecords::customer(const DatabaseRow &row)
{
    auto *c = new ContactType;
    c->setCustomerKey(integer(row, 0));
    c->setContactName(text(row, 1));
    c->setLastName(text(row, 2));
    c->setFirstName(text(row, 3));
    c->setStreet(text(row, 4));
    c->setStreetNo(text(row, 5));
    c->setPostCode(text(row, 6));
    c->setCity(text(row, 7));
    c->setPhone(text(row, 8));
    c->setMobile(text(row, 9));
    c->setFax(text(row, 10));
    c->setEMail(text(row, 11));
    c->setHomepage(text(row, 12));
    c->setCompanyNo(text(row, 13));
    c->setContactNo(text(row, 14));
    return c;
}

// Reads the same table layout as projectLocation() but leaves out positions 2, 4 and 5, so
// customer key, order key and contact name keep the defaults of a new ContactType. Position 12 is
// the phone column; personValues() writes the mobile number back to it, so the two must stay in
// step.
ContactType *DatabaseRecords::person(const DatabaseRow &row)
{
    auto *c = new ContactType;
    c->setContactKey(integer(row, 0));
    c->setLastName(text(row, 6));
    c->setFirstName(text(row, 7));
    c->setStreet(text(row, 8));
    c->setStreetNo(text(row, 9));
    c->setPostCode(text(row, 10));
    c->setCity(text(row, 11));
    c->setMobile(text(row, 12));
    c->setEMail(text(row, 13));
    c->setContactNo(text(row, 14));
    return c;
}

// Position 12 goes to the phone field here and to the mobile field in person(), so a row has to be
// read with the reader that matches its use. contactValues() is the counterpart for saving.
ContactType *DatabaseRecords::projectLocation(const DatabaseRow &row)
{
    auto *c = new ContactType;
    c->setContactKey(integer(row, 0));
    c->setCustomerKey(integer(row, 2));
    c->setOrderKey(integer(row, 4));
    c->setContactName(text(row, 5));
    c->setLastName(text(row, 6));
    c->setFirstName(text(row, 7));
    c->setStreet(text(row, 8));
    c->setStreetNo(text(row, 9));
    c->setPostCode(text(row, 10));
    c->setCity(text(row, 11));
    c->setPhone(text(row, 12));
    c->setEMail(text(row, 13));
    c->setContactNo(text(row, 14));
    return c;
}

// The position order differs from the order of the setter calls: 1 is the measuring location, 2
// the customer and 3 the contact. The select has to deliver all 13 columns even when `allColumns`
// is false, because the two value blobs at 11 and 12 are read in both cases.
InspectionType *DatabaseRecords::inspection(const DatabaseRow &row, bool allColumns)
{
    auto *i = new InspectionType;
    i->setInspectionKey(integer(row, 0));
    i->setCustomerKey(integer(row, 2));
    i->setInspectionType(text(row, 4));
    i->setInspectionDate(text(row, 5));
    i->setObjectSerial1(text(row, 6));
    i->setObjectSerial2(text(row, 7));
    i->setObjectSerial3(text(row, 8));
    // These fields are skipped as a group, so an object read without them cannot be told from one
    // whose row holds default values. Passing it to inspectionValues() would hand over those
    // defaults for saving.
    if (allColumns) {
        i->setMeasLocKey(integer(row, 1));
        i->setContactKey(integer(row, 3));
        i->setObjectType(text(row, 9));
        i->setObjectDescr(text(row, 10));
    }
    i->setInspectionValues(bytes(row, 11));
    i->setObjectValues(bytes(row, 12));
    return i;
}

// Positions 0 to 12 match locationColumns(). Room is at 8 and apartment at 9, while
// locationValues() lists apartment first; that is harmless there because the values go by name,
// but swapping the two here would exchange them in the record.
MeasLocationType *DatabaseRecords::location(const DatabaseRow &row)
{
    auto *l = new MeasLocationType;
    l->setMeaslocKey(integer(row, 0));
    l->setCustomerKey(integer(row, 1));
    l->setContactKey(integer(row, 2));
    l->setOrderKey(integer(row, 3));
    l->setLocationObject(text(row, 4));
    l->setMeasType(text(row, 5));
    l->setBuilding(text(row, 6));
    l->setFloor(text(row, 7));
    l->setRoom(text(row, 8));
    l->setApartment(text(row, 9));
    l->setMeasComment1(text(row, 10));
    l->setMeasComment2(text(row, 11));
    l->setMeasComment3(text(row, 12));
    return l;
}

namespace {

// Covers the nine columns 0 to 8, the same number as listedMeasurementColumns(), and touches no
// blob. A row that was selected with just these columns can therefore be turned into a measurement
// head.
MeasurementType *measurementHead(const DatabaseRow &row)
{
    auto *m = new MeasurementType;
    m->setMeasKey(integer(row, 0));
    m->setMeasLocKey(integer(row, 1));
    m->setCustomerKey(integer(row, 2));
    m->setOrderKey(integer(row, 3));
    m->setInspectionKey(integer(row, 4));
    m->setMeasType(text(row, 5));
    m->setMeasDate(text(row, 6));
    m->setMeasComment(text(row, 7));
    m->setMeasResult(text(row, 8));
    return m;
}

} // namespace

// Adds the blobs at positions 9 to 14 to the head, so the row needs 15 columns. Each blob is
// copied into memory, which makes this the expensive way to read a measurement.
MeasurementType *DatabaseRecords::measurement(const DatabaseRow &row)
{
    MeasurementType *m = measurementHead(row);
    m->setMeasBinaryData(bytes(row, 9));
    m->setMeasLoggerData(bytes(row, 10));
    m->setGraphImg1(bytes(row, 11));
    m->setGraphImg2(bytes(row, 12));
    m->setGraphImg3(bytes(row, 13));
    m->setInspectionImg(bytes(row, 14));
    return m;
}

// The room and inspection selections are lists of integers packed into one blob each. FileHelper
// unpacks them here and packs them in orderValues(), so both directions depend on the same byte
// format.
OrderType *DatabaseRecords::order(const DatabaseRow &row)
{
    auto *o = new OrderType;
    o->setOrderKey(integer(row, 0));
    o->setCustomerKey(integer(row, 1));
    o->setLocationKey(integer(row, 2));
    o->setOrderId(text(row, 3));
    o->setResult(text(row, 4));
    o->setDescription(text(row, 5));
    o->setDate(text(row, 6));
    o->setSelectedRooms(FileHelper::intListFromByteArray(bytes(row, 7)));
    o->setSelectedInspections(FileHelper::intListFromByteArray(bytes(row, 8)));
    return o;
}

// customerName and customerNo are filled from contactName and companyNo, the reverse of
// customer(). The picture column imgLogo is not taken from the record: it is given as a
// zero-length blob that is not null.
DatabaseRecords::Values DatabaseRecords::customerValues(const ContactType &c, int key)
{
    return {
        { QStringLiteral("customerKey"), key },
        { QStringLiteral("customerName"), c.contactName() },
        { QStringLiteral("lastName"), c.lastName() },
        { QStringLiteral("firstName"), c.firstName() },
        { QStringLiteral("street"), c.street() },
        { QStringLiteral("streetNo"), c.streetNo() },
        { QStringLiteral("postCode"), c.postCode() },
        { QStringLiteral("city"), c.city() },
        { QStringLiteral("phone"), c.phone() },
        { QStringLiteral("mobile"), c.mobile() },
        { QStringLiteral("fax"), c.fax() },
        { QStringLiteral("eMail"), c.eMail() },
        { QStringLiteral("homepage"), c.homepage() },
        { QStringLiteral("customerNo"), c.companyNo() },
        { QStringLiteral("contactNo"), c.contactNo() },
        { QStringLiteral("imgLogo"), blob(QByteArray()) },
    };
}

// Only the contact's own key is replaced by `key`; customer and order keys come from the object
// and must be set before the call. The mobile number is not among the values, since the phone
// column takes the phone field.
DatabaseRecords::Values DatabaseRecords::contactValues(const ContactType &c, int key)
{
    return {
        { QStringLiteral("contactKey"), key },
        { QStringLiteral("customerKey"), c.customerKey() },
        { QStringLiteral("orderKey"), c.orderKey() },
        { QStringLiteral("contactName"), c.contactName() },
        { QStringLiteral("lastName"), c.lastName() },
        { QStringLiteral("firstName"), c.firstName() },
        { QStringLiteral("street"), c.street() },
        { QStringLiteral("streetNo"), c.streetNo() },
        { QStringLiteral("postCode"), c.postCode() },
        { QStringLiteral("city"), c.city() },
        { QStringLiteral("phone"), c.phone() },
        { QStringLiteral("eMail"), c.eMail() },
        { QStringLiteral("contactNo"), c.contactNo() },
    };
}

// Holds no customerKey, orderKey or contactName entry, the same columns that person() does not
// read. A caller that needs them in the row has to supply them itself.
DatabaseRecords::Values DatabaseRecords::personValues(const ContactType &c, int key)
{
    return {
        { QStringLiteral("contactKey"), key },
        { QStringLiteral("lastName"), c.lastName() },
        { QStringLiteral("firstName"), c.firstName() },
        { QStringLiteral("street"), c.street() },
        { QStringLiteral("streetNo"), c.streetNo() },
        { QStringLiteral("postCode"), c.postCode() },
        { QStringLiteral("city"), c.city() },
        { QStringLiteral("phone"), c.mobile() },
        { QStringLiteral("eMail"), c.eMail() },
        { QStringLiteral("contactNo"), c.contactNo() },
    };
}

DatabaseRecords::Values DatabaseRecords::orderValues(const OrderType &o, int key)
{
    return {
        { QStringLiteral("orderKey"), key },
        { QStringLiteral("customerKey"), o.customerKey() },
        { QStringLiteral("locationKey"), o.locationKey() },
        { QStringLiteral("orderId"), o.orderId() },
        { QStringLiteral("result"), o.result() },
        { QStringLiteral("description"), o.description() },
        { QStringLiteral("date"), o.date() },
        { QStringLiteral("selectedRooms"), FileHelper::intListToByteArray(o.selectedRooms()) },
        { QStringLiteral("selectedInspections"), FileHelper::intListToByteArray(o.selectedInspections()) },
    };
}

// Unlike the other values functions this one returns a hash whose set of entries varies: 11 are
// present in every case, and up to two blobs are added.
DatabaseRecords::Values DatabaseRecords::inspectionValues(const InspectionType &i, int key)
{
    Values values{
        { QStringLiteral("inspectionKey"), key },
        { QStringLiteral("customerKey"), i.customerKey() },
        { QStringLiteral("measlocKey"), i.measLocKey() },
        { QStringLiteral("contactKey"), i.contactKey() },
        { QStringLiteral("inspectionType"), i.inspectionType() },
        { QStringLiteral("inspectionDate"), i.inspectionDate() },
        { QStringLiteral("objectSerial1"), i.objectSerial1() },
        { QStringLiteral("objectSerial2"), i.objectSerial2() },
        { QStringLiteral("objectSerial3"), i.objectSerial3() },
        { QStringLiteral("objectType"), i.objectType() },
        { QStringLiteral("objectDescr"), i.objectDescr() },
    };
    // An empty blob is left out of the hash instead of being passed as an empty value. Code that
    // uses the hash must therefore expect both blob names to be absent, and can tell "no value
    // given" from "value given".
    if (!i.inspectionValues().isEmpty())
        values.insert(QStringLiteral("inspectionValues"), i.inspectionValues());
    if (!i.objectValues().isEmpty())
        values.insert(QStringLiteral("objectValues"), i.objectValues());
    return values;
}

// The image is a separate argument because location() does not load it into the record. It is
// passed on as given and not through blob(), so a null array stays null.
DatabaseRecords::Values DatabaseRecords::locationValues(const MeasLocationType &l, int key, const QByteArray &image)
{
    return {
        { QStringLiteral("measlocKey"), key },
        { QStringLiteral("customerKey"), l.customerKey() },
        { QStringLiteral("contactKey"), l.contactKey() },
        { QStringLiteral("orderKey"), l.orderKey() },
        { QStringLiteral("locationObject"), l.locationObject() },
        { QStringLiteral("measType"), l.measType() },
        { QStringLiteral("building"), l.building() },
        { QStringLiteral("floor"), l.floor() },
        { QStringLiteral("apartment"), l.apartment() },
        { QStringLiteral("room"), l.room() },
        { QStringLiteral("measComment1"), l.measComment1() },
        { QStringLiteral("measComment2"), l.measComment2() },
        { QStringLiteral("measComment3"), l.measComment3() },
        { QStringLiteral("image1"), image },
    };
}

// The blobs go through blob(), so a measurement without a graph or picture yields zero-length
// values and not null ones.
DatabaseRecords::Values DatabaseRecords::measurementValues(const MeasurementType &m, int key)
{
    return {
        { QStringLiteral("measKey"), key },
        { QStringLiteral("measlocKey"), m.measLocKey() },
        { QStringLiteral("customerKey"), m.customerKey() },
        { QStringLiteral("orderKey"), m.orderKey() },
        { QStringLiteral("inspectionKey"), m.inspectionKey() },
        { QStringLiteral("measType"), m.measType() },
        { QStringLiteral("measDate"), m.measDate() },
        { QStringLiteral("measComment"), m.measComment() },
        { QStringLiteral("measResult"), m.measResult() },
        { QStringLiteral("measDATA1"), blob(m.measBinaryData()) },
        { QStringLiteral("measLoggerData"), blob(QByteArray()) },
        { QStringLiteral("measGraphImg1"), blob(m.graphImg1()) },
        { QStringLiteral("measGraphImg2"), blob(m.graphImg2()) },
        { QStringLiteral("measGraphImg3"), blob(m.graphImg3()) },
        { QStringLiteral("inspectionImage"), blob(m.inspectionImg()) },
    };
}

// Tests for null and not for empty: an array that is empty but not null is already in the wanted
// form and is returned as it is.
QByteArray DatabaseRecords::blob(const QByteArray &bytes)
{
    // A null byte array would be bound as NULL.
    return bytes.isNull() ? QByteArray("") : bytes;
}

} // namespace Tamvorin
