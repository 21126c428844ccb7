#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

class QObject;

namespace Tamvorin {
class ContactType;
class MeasLocationType;
} // namespace Tamvorin

namespace TamvorinUi {

// The flat text lists through which the master-data pages and interfaces
// exchange customers, measuring locations and their contacts, and the files
// those interfaces write. Conversions check the length first: a list shorter
// than the fields it must fill is refused (null record, nothing written), so
// a page that hands over a half-built list never reads past its end.
namespace MasterDataValueLists {

// A customer list: eleven fields, or the two numbers (facility no., customer
// no.) in front of them when additional data is on.
constexpr int CustomerFieldCount = 11;
constexpr int CustomerFieldCountWithNumbers = 13;
// A location list in the interface's own form: type, six fields, comment.
constexpr int LocationListCount = 8;
// A location list as the location form sends it: six fields, a blank, the
// comment, the type.
constexpr int LocationFormCount = 9;
constexpr int LocationFieldCount = 6;
constexpr int ContactFieldCount = 6;

// The remembered-values file and the live report data template.
QString serviceValuesFile();
QString dataTemplateFile();

// QML hands arrays over as QVariantList or QJSValue; both become lists here.
QVariantList toVariantList(const QVariant &value);
QStringList toStringList(const QVariant &value);
// The local file a file URL names; a plain absolute path is taken as it
// stands; anything else gives an empty text.
QString localFileOf(const QString &urlOrPath);

// Every entry " " when all entries are empty: the report data writer skips
// empty values, and a single blank is how a stored field is cleared.
QStringList blankedWhenAllEmpty(QStringList values);
// " " and "----" (the blank markers of the remembered-values file) read as empty.
QStringList withoutBlankMarkers(QStringList values);

// Customer list <-> record. With fewer than 11 entries: null. The numbers
// are read only from a list that carries them (13 entries and additional
// data on); an 11-entry list fills the eleven fields whatever the flag says.
Tamvorin::ContactType *customerFromValues(const QStringList &values, bool additionalData, QObject *parent);
QStringList customerValues(const Tamvorin::ContactType *customer, bool additionalData);

// Location list -> record, into `target` or a new record without parent.
// 8 entries: type, building, floor, apartment, room, heat generator,
// additional information, comment. 9 entries (the form): the six fields, a
// blank that is skipped, the comment, the type. 6 or 7 entries: the six
// fields only. Empty entries are stored as " ". Fewer than 6: null, and
// `target` stays untouched.
Tamvorin::MeasLocationType *locationFromValues(const QStringList &values, Tamvorin::MeasLocationType *target);
// The eight entries of the interface's own form, unchanged.
QStringList locationValues(const Tamvorin::MeasLocationType *location);

// Contact list -> record: name, forename, street, street no., post code,
// city; empty entries stored as " ". Fewer than 6 entries: null.
Tamvorin::ContactType *contactFromValues(const QStringList &values, Tamvorin::ContactType *target);
// The six entries; empty for no contact.
QStringList contactValues(const Tamvorin::ContactType *contact);

} // namespace MasterDataValueLists

} // namespace TamvorinUi
