/*
 * Turns flat lists of texts into customer, contact and location records and back. Tables of setter
 * and getter member pointers tie a list position to a field, so both directions follow one order.
 * The list-to-record functions check the length before they create or change a record, and the
 * record-to-list functions answer null with an empty list. Location and contact texts do not come
 * back exactly as given: an empty entry is stored as one blank, and withoutBlankMarkers is the
 * step that reads it as empty again. Further helpers unwrap values from QML and reduce URLs to
 * local paths.
 */
#include "MasterDataValueLists.h"

#include "core/database/FileHelper.h"
#include "core/measurement/ContactType.h"
#include "core/measurement/MeasLocationType.h"
#include "core/reporting/reportdata/ReportXmlDataController.h"

#include <QDir>
#include <QJSValue>
#include <QUrl>

namespace TamvorinUi {
namespace MasterDataValueLists {

namespace {

const QString Blank = QStringLiteral(" ");

// No trimming: a text of two blanks is not empty and passes unchanged.
QString blankWhenEmpty(const QString &value)
{
    return value.isEmpty() ? Blank : value;
}

using ContactSetter = void (Tamvorin::ContactType::*)(const QString &);
using ContactGetter = QString (Tamvorin::ContactType::*)() const;

// The eleven customer fields in list order.
const ContactSetter CustomerSetters[CustomerFieldCount] = {
    &Tamvorin::ContactType::setContactName, &Tamvorin::ContactType::setLastName,
    &Tamvorin::ContactType::setFirstName,   &Tamvorin::ContactType::setStreet,
    &Tamvorin::ContactType::setStreetNo,    &Tamvorin::ContactType::setPostCode,
    &Tamvorin::ContactType::setCity,        &Tamvorin::ContactType::setPhone,
    &Tamvorin::ContactType::setFax,         &Tamvorin::ContactType::setEMail,
    &Tamvorin::ContactType::setHomepage,
};
// Must keep the order of CustomerSetters entry by entry; otherwise a list from customerValues
// would fill other fields when customerFromValues reads it.
const ContactGetter CustomerGetters[CustomerFieldCount] = {
    &Tamvorin::ContactType::contactName, &Tamvorin::ContactType::lastName, &Tamvorin::ContactType::firstName,
    &Tamvorin::ContactType::street,      &Tamvorin::ContactType::streetNo, &Tamvorin::ContactType::postCode,
    &Tamvorin::ContactType::city,        &Tamvorin::ContactType::phone,    &Tamvorin::ContactType::fax,
    &Tamvorin::ContactType::eMail,       &Tamvorin::ContactType::homepage,
};

// The six fields of a location's contact person in list order.
const ContactSetter ContactSetters[ContactFieldCount] = {
    &Tamvorin::ContactType::setLastName, &Tamvorin::ContactType::setFirstName, &Tamvorin::ContactType::setStreet,
    &Tamvorin::ContactType::setStreetNo, &Tamvorin::ContactType::setPostCode,  &Tamvorin::ContactType::setCity,
};
// In step with ContactSetters. It starts at the last name, so entry 0 here is entry 1 of the
// customer tables.
const ContactGetter ContactGetters[ContactFieldCount] = {
    &Tamvorin::ContactType::lastName, &Tamvorin::ContactType::firstName, &Tamvorin::ContactType::street,
    &Tamvorin::ContactType::streetNo, &Tamvorin::ContactType::postCode,  &Tamvorin::ContactType::city,
};

using LocationSetter = void (Tamvorin::MeasLocationType::*)(const QString &);
// Building, floor, apartment, room, heat generator, additional information.
const LocationSetter LocationSetters[LocationFieldCount] = {
    &Tamvorin::MeasLocationType::setBuilding,     &Tamvorin::MeasLocationType::setFloor,
    &Tamvorin::MeasLocationType::setApartment,    &Tamvorin::MeasLocationType::setRoom,
    &Tamvorin::MeasLocationType::setMeasComment1, &Tamvorin::MeasLocationType::setMeasComment2,
};

} // namespace

QString serviceValuesFile()
{
    return Tamvorin::FileHelper::databasePath() + QStringLiteral("/ServiceValues.xml");
}

QString dataTemplateFile()
{
    return Tamvorin::ReportXmlDataController::defaultDataTemplatePath();
}

// A QJSValue is opened with its own toVariant first, so that the conversion works on the array
// inside the wrapper.
QVariantList toVariantList(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        return value.value<QJSValue>().toVariant().toList();
    return value.toList();
}

// A lone text becomes a list of one entry, which the length checks of the record functions then
// refuse.
QStringList toStringList(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        return value.value<QJSValue>().toVariant().toStringList();
    return value.toStringList();
}

QString localFileOf(const QString &urlOrPath)
{
    if (urlOrPath.isEmpty())
        return QString();
    const QUrl url(urlOrPath);
    if (url.isLocalFile())
        return url.toLocalFile();
    // "/data/a.png" has no scheme and is absolute, so it is returned; "a.png" falls through to the
    // empty text, as its folder is unknown here.
    if (url.scheme().isEmpty() && QDir::isAbsolutePath(urlOrPath))
        return urlOrPath;
    return QString();
}

QStringList blankedWhenAllEmpty(QStringList values)
{
    // One filled entry returns the whole list as it came: {"", "A"} keeps its empty first entry,
    // while {"", ""} becomes {" ", " "}.
    for (const QString &value : values) {
        if (!value.isEmpty())
            return values;
    }
    for (QString &value : values)
        value = Blank;
    return values;
}

QStringList withoutBlankMarkers(QStringList values)
{
    // Whole entries are compared, so a text that merely contains a blank or dashes is kept.
    for (QString &value : values) {
        if (value == Blank || value == QLatin1String("----"))
            value.clear();
    }
    return values;
}

Tamvorin::ContactType *customerFromValues(const QStringList &values, bool additionalData, QObject *parent)
{
    if (values.size() < CustomerFieldCount)
        return nullptr;
    auto *customer = new Tamvorin::ContactType(parent);
    // Offset of the first of the eleven fields. With the two numbers in front the last entry read
    // is 2 + 10 = 12, which the 13 entries just cover; otherwise it is entry 10.
    int first = 0;
    if (additionalData && values.size() >= CustomerFieldCountWithNumbers) {
        customer->setContactNo(values.at(0));
        customer->setCompanyNo(values.at(1));
        first = 2;
    }
    // Empty entries are stored as they are, without the blank that location and contact records
    // get.
    for (int i = 0; i < CustomerFieldCount; ++i)
        (customer->*CustomerSetters[i])(values.at(first + i));
    return customer;
}

QStringList customerValues(const Tamvorin::ContactType *customer, bool additionalData)
{
    QStringList values;
    if (!customer)
        return values;
    if (additionalData)
        values << customer->contactNo() << customer->companyNo();
    for (ContactGetter getter : CustomerGetters)
        values.append((customer->*getter)());
    return values;
}

Tamvorin::MeasLocationType *locationFromValues(const QStringList &values, Tamvorin::MeasLocationType *target)
{
    if (values.size() < LocationFieldCount)
        return nullptr;
    // A new record has no parent, so the caller must take ownership; a given target is filled and
    // returned itself.
    Tamvorin::MeasLocationType *location = target ? target : new Tamvorin::MeasLocationType(nullptr);
    // Where the six fields start, and where type and comment stand (-1: not in the list).
    int first = 0;
    int typeAt = -1;
    int commentAt = -1;
    // The length alone tells the two forms apart. The comment stands at 7 in both, and the type
    // moves from 0 to 8. With 6 or 7 entries both positions stay -1, so a target keeps the type
    // and comment it had.
    if (values.size() == LocationListCount) {
        first = 1;
        typeAt = 0;
        commentAt = 7;
    } else if (values.size() >= LocationFormCount) {
        commentAt = 7;
        typeAt = 8;
    }
    for (int i = 0; i < LocationFieldCount; ++i)
        (location->*LocationSetters[i])(blankWhenEmpty(values.at(first + i)));
    if (typeAt >= 0)
        location->setMeasType(blankWhenEmpty(values.at(typeAt)));
    if (commentAt >= 0)
        location->setMeasComment3(blankWhenEmpty(values.at(commentAt)));
    return location;
}

// Stored blanks are handed out as they are. The eight entries are the form that locationFromValues
// recognises by its length, so the result can be fed back.
QStringList locationValues(const Tamvorin::MeasLocationType *location)
{
    if (!location)
        return QStringList();
    return { location->measType(), location->building(), location->floor(), location->apartment(),
             location->room(), location->measComment1(), location->measComment2(), location->measComment3() };
}

Tamvorin::ContactType *contactFromValues(const QStringList &values, Tamvorin::ContactType *target)
{
    if (values.size() < ContactFieldCount)
        return nullptr;
    // Reached after the length check, so a refused list neither allocates a record nor changes the
    // target.
    Tamvorin::ContactType *contact = target ? target : new Tamvorin::ContactType(nullptr);
    for (int i = 0; i < ContactFieldCount; ++i)
        (contact->*ContactSetters[i])(blankWhenEmpty(values.at(i)));
    return contact;
}

QStringList contactValues(const Tamvorin::ContactType *contact)
{
    QStringList values;
    if (!contact)
        return values;
    for (ContactGetter getter : ContactGetters)
        values.append((contact->*getter)());
    return values;
}

} // namespace MasterDataValueLists
} // namespace TamvorinUi
