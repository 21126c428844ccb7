/*
 * Keeps the measuring locations of a load as compact rows and turns one into an object when a
 * caller asks for it. The contacts rows go in first and fill a map from location key to contact
 * entry; the locations added afterwards look themselves up there, and those without a contact are
 * dropped. Each read takes an entry index, and an index outside the stored rows gives a null
 * pointer or an empty optional.
 */
#include "ListedLocations.h"

#include "DatabaseRows.h"

#include "core/measurement/ContactType.h"
#include "core/measurement/MeasLocationType.h"

#include <cstring>

namespace Tamvorin {

ListedLocations::ListedLocations() = default;

ListedLocations::~ListedLocations() = default;

void ListedLocations::addContact(const DatabaseRow &row, int link)
{
    const int location = row.integer(link);
    // The row is stored only on a location's first hit, so a later contacts row with the same key
    // takes no space in m_contacts.
    if (!m_contactOf.contains(location))
        m_contactOf.insert(location, m_contacts.add(row));
}

bool ListedLocations::add(const DatabaseRow &row)
{
    // A measuring location is shown only with its contact.
    const auto contact = m_contactOf.constFind(row.integer(0));
    if (contact == m_contactOf.constEnd())
        return false;
    QByteArray *texts = nullptr;
    // The text estimate is 64 bytes a row: 1024 * 64 = 65536 for the first block, to which append
    // adds an eighth, 73728 in all.
    Entry &e = m_rows.append(qsizetype(m_rows.blockSize) * 64, texts);
    e.measlocKey = row.integer(0);
    e.customerKey = row.integer(1);
    e.contactKey = row.integer(2);
    e.orderKey = row.integer(3);
    e.contact = *contact;
    // Taken before the loop below appends anything, since it marks where this row's first text
    // begins.
    e.textStart = int(texts->size());
    // Columns 4 to 12 in the order of the Text enum; reordering the enum without the columns would
    // mix up the fields.
    for (int t = 0; t < TextCount; ++t)
        e.textCode[t] = row.appendCompactText(4 + t, *texts);
    return true;
}

QObject *ListedLocations::makeObject(int entry) const
{
    if (entry < 0 || entry >= m_rows.size())
        return nullptr;
    const Entry &e = m_rows.at(entry);
    // As DatabaseRecords::location makes it from the row.
    auto *l = new MeasLocationType;
    l->setMeaslocKey(e.measlocKey);
    l->setCustomerKey(e.customerKey);
    l->setContactKey(e.contactKey);
    l->setOrderKey(e.orderKey);
    l->setLocationObject(m_rows.text(entry, LocationObject));
    l->setMeasType(m_rows.text(entry, MeasType));
    l->setBuilding(m_rows.text(entry, Building));
    l->setFloor(m_rows.text(entry, Floor));
    l->setRoom(m_rows.text(entry, Room));
    l->setApartment(m_rows.text(entry, Apartment));
    l->setMeasComment1(m_rows.text(entry, MeasComment1));
    l->setMeasComment2(m_rows.text(entry, MeasComment2));
    l->setMeasComment3(m_rows.text(entry, MeasComment3));
    // The contact becomes a child of the location and is deleted with it. The location itself has
    // no parent, so the caller has to take it over.
    if (auto *contact = static_cast<ContactType *>(m_contacts.makeObject(e.contact))) {
        contact->setParent(l);
        l->setMeasContact(contact);
    }
    return l;
}

std::optional<int> ListedLocations::integerProperty(int entry, const char *name) const
{
    if (entry < 0 || entry >= m_rows.size() || !name)
        return std::nullopt;
    const Entry &e = m_rows.at(entry);
    if (!std::strcmp(name, "measlocKey"))
        return e.measlocKey;
    if (!std::strcmp(name, "customerKey"))
        return e.customerKey;
    if (!std::strcmp(name, "contactKey"))
        return e.contactKey;
    if (!std::strcmp(name, "orderKey"))
        return e.orderKey;
    return std::nullopt;
}

std::optional<QVariant> ListedLocations::roleData(int entry, int role) const
{
    if (entry < 0 || entry >= m_rows.size())
        return std::nullopt;
    if (role != DataObjectModel::LocationRole)
        return roleOfOtherRows(role);
    // The fields joined with one blank each, untrimmed, as the model joins
    // them for a made object (a null field as an empty one).
    QString text;
    // Apartment comes before Room here, unlike in the enum. Empty fields keep their blanks:
    // building "A", no floor, apartment "3" and room "Bath" give "A  3 Bath" with two blanks after
    // the A.
    for (int t : { Building, Floor, Apartment, Room }) {
        if (t != Building)
            text.append(QLatin1Char(' '));
        text.append(m_rows.text(entry, t));
    }
    return QVariant(text);
}

} // namespace Tamvorin
