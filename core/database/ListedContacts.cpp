#include "ListedContacts.h"

#include "DatabaseRows.h"

#include "core/measurement/ContactType.h"

#include <cstring>

namespace Tamvorin {

namespace {

constexpr int nameFields = ListedContacts::ContactNo + 1;

// The column of each field in the select of the kind, -1 for a field the
// kind does not read (it stays null in the object).
// customers: 0 customerKey, 1 customerName, 2 lastName, 3 firstName, 4 street,
// 5 streetNo, 6 postCode, 7 city, 8 phone, 9 mobile, 10 fax, 11 eMail,
// 12 homepage, 13 customerNo, 14 contactNo.
constexpr int customerColumns[ListedContacts::FieldCount] = { 1, 3, 2, 6, 7, 13, 14, 4, 5, 8, 9, 10, 11, 12 };
// contacts: 0 contactKey, ..., 6 lastName, 7 firstName, 8 street, 9 streetNo,
// 10 postCode, 11 city, 12 phone (the person's mobile), 13 eMail, 14 contactNo.
constexpr int personColumns[ListedContacts::FieldCount] = { -1, 7, 6, 10, 11, -1, 14, 8, 9, -1, 12, -1, 13, -1 };

} // namespace

ListedContacts::ListedContacts(Kind kind)
    : m_kind(kind)
{
}

ListedContacts::~ListedContacts() = default;

int ListedContacts::add(const DatabaseRow &row)
{
    const int entry = m_rows.size();
    QByteArray *texts = nullptr;
    Entry &e = m_rows.append(qsizetype(m_rows.blockSize) * 112, texts);
    e.key = row.integer(0);
    const int *columns = m_kind == Customers ? customerColumns : personColumns;
    e.textStart = int(texts->size());
    qsizetype nameEnd = e.textStart;
    for (int field = 0; field < FieldCount; ++field) {
        e.textCode[field] = columns[field] < 0 ? -1 : row.appendCompactText(columns[field], *texts);
        if (field < nameFields)
            nameEnd = texts->size();
    }
    // The name role's fields joined with one blank each, untrimmed, as the
    // model joins them for a made object (a null field as an empty one).
    e.name = QString();
    e.name.reserve(nameEnd - e.textStart + nameFields - 1);
    qsizetype start = e.textStart;
    for (int field = 0; field < nameFields; ++field) {
        if (field > 0)
            e.name.append(QLatin1Char(' '));
        CompactText::appendTo(e.name, *texts, start, e.textCode[field]);
        start += CompactText::bytesOf(e.textCode[field]);
    }
    return entry;
}

QObject *ListedContacts::makeObject(int entry) const
{
    if (entry < 0 || entry >= m_rows.size())
        return nullptr;
    auto *c = new ContactType;
    // As DatabaseRecords::customer and DatabaseRecords::person make it from the row.
    if (m_kind == Customers) {
        c->setCustomerKey(m_rows.at(entry).key);
        c->setContactName(m_rows.text(entry, ContactName));
        c->setPhone(m_rows.text(entry, Phone));
        c->setFax(m_rows.text(entry, Fax));
        c->setHomepage(m_rows.text(entry, Homepage));
        c->setCompanyNo(m_rows.text(entry, CompanyNo));
    } else {
        c->setContactKey(m_rows.at(entry).key);
    }
    c->setLastName(m_rows.text(entry, LastName));
    c->setFirstName(m_rows.text(entry, FirstName));
    c->setStreet(m_rows.text(entry, Street));
    c->setStreetNo(m_rows.text(entry, StreetNo));
    c->setPostCode(m_rows.text(entry, PostCode));
    c->setCity(m_rows.text(entry, City));
    c->setMobile(m_rows.text(entry, Mobile));
    c->setEMail(m_rows.text(entry, EMail));
    c->setContactNo(m_rows.text(entry, ContactNo));
    return c;
}

std::optional<int> ListedContacts::integerProperty(int entry, const char *name) const
{
    if (entry < 0 || entry >= m_rows.size() || !name)
        return std::nullopt;
    const char *keyName = m_kind == Customers ? "customerKey" : "contactKey";
    if (!std::strcmp(name, keyName))
        return m_rows.at(entry).key;
    // The record's other keys stay at 0.
    for (const char *other : { "contactKey", "customerKey", "measlocKey", "inspectionKey", "orderKey" }) {
        if (!std::strcmp(name, other))
            return 0;
    }
    return std::nullopt;
}

std::optional<QVariant> ListedContacts::roleData(int entry, int role) const
{
    if (entry < 0 || entry >= m_rows.size())
        return std::nullopt;
    if (role == DataObjectModel::CustomerNameRole)
        return QVariant(m_rows.at(entry).name);
    return roleOfOtherRows(role);
}

} // namespace Tamvorin
