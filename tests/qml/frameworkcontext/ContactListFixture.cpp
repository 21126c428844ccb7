/*
 * Builds contact records, puts them into a source model and shows them through a filtering proxy.
 * Both fill() and addContact() get their records from newRecord(), which also keeps a guarded
 * pointer to each. Those pointers let the fixture count records that were deleted elsewhere and
 * delete the remaining ones at the end.
 */
#include "ContactListFixture.h"

#include "core/measurement/ContactType.h"

#include <QJSEngine>

ContactListFixture::ContactListFixture(QObject *parent)
    : QObject(parent)
{
    m_proxy.setSourceModel(&m_source);
    m_proxy.setFilterRole(Tamvorin::DataObjectModel::CustomerNameRole);
}

ContactListFixture::~ContactListFixture()
{
    // The models go first: they hold the records without owning them.
    m_proxy.setSourceModel(nullptr);
    // A record that is already gone has a null pointer here, and deleting null does nothing, so
    // none is deleted twice.
    for (const QPointer<Tamvorin::ContactType> &record : std::as_const(m_records))
        delete record.data();
}

Tamvorin::ContactType *ContactListFixture::newRecord()
{
    auto *contact = new Tamvorin::ContactType;
    // A parentless object that QML receives from get() is the script engine's
    // to delete unless its owner says otherwise; the program's records belong
    // to the database code.
    QJSEngine::setObjectOwnership(contact, QJSEngine::CppOwnership);
    m_records.append(contact);
    return contact;
}

int ContactListFixture::deletedRecordCount() const
{
    int deleted = 0;
    for (const QPointer<Tamvorin::ContactType> &record : m_records) {
        if (record.isNull())
            ++deleted;
    }
    return deleted;
}

void ContactListFixture::fill(int rows)
{
    const int first = m_source.rowCount();
    // Numbering goes on from the rows already there: with 3 rows, fill(2) adds "Customer 4" and
    // "Customer 5".
    for (int i = first + 1; i <= first + rows; ++i) {
        auto *contact = newRecord();
        contact->setContactName(QStringLiteral("Customer %1").arg(i));
        contact->setLastName(QStringLiteral("Last%1").arg(i));
        contact->setFirstName(QStringLiteral("First%1").arg(i));
        contact->setStreet(QStringLiteral("Main Street"));
        contact->setStreetNo(QString::number(i % 200 + 1));
        // Post code and city repeat together every 50 rows: customers 1 and 51 both get 10001 and
        // "City 1".
        contact->setPostCode(QString::number(10000 + i % 50));
        contact->setCity(QStringLiteral("City %1").arg(i % 50));
        contact->setContactNo(QStringLiteral("K-%1").arg(i));
        m_source.append(contact);
    }
}

QObject *ContactListFixture::addContact(const QVariantMap &fields)
{
    auto *contact = newRecord();
    // The properties are set before the record is appended, so the model receives it complete.
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        contact->setProperty(it.key().toUtf8().constData(), it.value());
    m_source.append(contact);
    return contact;
}

int ContactListFixture::markedCount() const
{
    int marked = 0;
    for (int i = 0; i < m_source.rowCount(); ++i) {
        const QObject *record = m_source.get(i);
        if (record && record->property("itemChecked").toBool())
            ++marked;
    }
    return marked;
}

void ContactListFixture::removeProxyRow(int proxyRow)
{
    // The filter can hide rows, so the proxy row is first translated into the row of the source.
    m_source.remove(m_proxy.getSourceModelIndex(proxyRow));
}
