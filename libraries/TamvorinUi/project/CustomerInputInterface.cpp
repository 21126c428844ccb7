/*
 * Serves the customer pages: it holds the customers loaded from the database, a sorted and
 * filtered view of them and the selected customer with its key, and carries field values between
 * the pages, the database and the report files. Creating and replacing save to the database first
 * and touch the list only when that succeeded. Row indices mean rows of the unsorted list, so a
 * row of the sorted view goes through getObjectModelIndexFromSortModelIndex() first. The report
 * files are written through the report controller, and what needs it or the database is skipped
 * while it is not set.
 */
#include "CustomerInputInterface.h"

#include "MasterDataValueLists.h"

#include "core/database/DataBaseController.h"
#include "core/database/FileHelper.h"
#include "core/measurement/DefinedTranslations.h"
#include "core/reporting/reportdata/ReportXmlDataController.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <memory>

namespace TamvorinUi {

namespace {

// The shared instance, made by the first getInstance() unless setInstance() put one here before.
// The destructor clears it, so that a later getInstance() makes a new object instead of returning
// a deleted one.
CustomerInputInterface *s_customerInput = nullptr;

Q_LOGGING_CATEGORY(lcCustomers, "tamvorin.masterdata.customers")

const QString CustomerDataTemplateSource = QStringLiteral("DataTemplate");
const QString CustomerLogoId = QStringLiteral("CUST_LOGO_FIELD");
const QString SignatureId = QStringLiteral("INSP_SIGNAGECUST_FIELD");

// The order is part of the contract: getCurrentCustomerValues() returns its entries by position in
// this list, and getCurrentCustomer() builds a customer from them.
const QStringList RememberedCustomerIds = {
    QStringLiteral("CUST_COMPANY_FIELD"),  QStringLiteral("CUST_NAME_FIELD"),     QStringLiteral("CUST_FIRSTNAME_FIELD"),
    QStringLiteral("CUST_STREET_FIELD"),   QStringLiteral("CUST_STREETNR_FIELD"), QStringLiteral("CUST_POSTCODE_FIELD"),
    QStringLiteral("CUST_CITY_FIELD"),     QStringLiteral("CUST_PHONE_FIELD"),    QStringLiteral("CUST_FAX_FIELD"),
    QStringLiteral("CUST_EMAIL_FIELD"),    QStringLiteral("CUST_WEB_FIELD"),
};

// An image of the images folder named by the page; only its file name counts,
// so a name can never point outside that folder. Blank: no image.
QString imagePath(const QString &name)
{
    const QString file = Tamvorin::FileHelper::fileName(name.trimmed());
    return file.isEmpty() ? QString() : Tamvorin::FileHelper::imagesPath() + QLatin1Char('/') + file;
}

} // namespace

// Selects the default customer at once, so that the pages have an object to read before the first
// load.
CustomerInputInterface::CustomerInputInterface(QObject *parent)
    : QObject(parent)
    , m_customers(new Tamvorin::DataObjectModel(this))
    , m_orderedCustomers(new Tamvorin::FilterProxyModel(this))
    , m_defaultCustomer(new Tamvorin::ContactType(this))
{
    m_orderedCustomers->setSourceModel(m_customers);
    m_orderedCustomers->setFilterRole(CustomerNameRole);
    m_orderedCustomers->setSortRole(CustomerNameRole);
    m_currentCustomer = m_defaultCustomer;
}

CustomerInputInterface::~CustomerInputInterface()
{
    if (s_customerInput == this)
        s_customerInput = nullptr;
}

CustomerInputInterface *CustomerInputInterface::getInstance()
{
    if (!s_customerInput)
        s_customerInput = new CustomerInputInterface();
    return s_customerInput;
}

// Exchanges the pointer only: an instance that was there before is not deleted.
void CustomerInputInterface::setInstance(CustomerInputInterface *instance)
{
    s_customerInput = instance;
}

void CustomerInputInterface::setDataBaseController(Tamvorin::DataBaseController *controller)
{
    // Cuts the old controller off first. Otherwise its signal would still rebuild the list, and
    // setting the same controller twice would rebuild it twice per signal.
    if (m_database)
        disconnect(m_database, nullptr, this, nullptr);
    m_database = controller;
    if (controller)
        connect(controller, &Tamvorin::DataBaseController::updateCustomerObjectModel, this,
                &CustomerInputInterface::updateCustomerObjectModel);
}

void CustomerInputInterface::setApplicationDataPath(const QString &path)
{
    m_applicationDataPath = path;
}

void CustomerInputInterface::setReportXmlDataController(Tamvorin::ReportXmlDataController *controller)
{
    m_reportData = controller;
}

// Falls back to the default customer when the selected one is gone, so that callers need not
// handle a missing selection.
Tamvorin::ContactType *CustomerInputInterface::currentCustomer() const
{
    return m_currentCustomer ? m_currentCustomer.data() : m_defaultCustomer;
}

void CustomerInputInterface::setCurrentCustomer(Tamvorin::ContactType *customer)
{
    m_currentCustomer = customer ? customer : m_defaultCustomer;
    emit currentCustomerChanged();
}

// Announces the key also when it is unchanged, so that selecting the same customer again is
// noticed.
void CustomerInputInterface::setCustomerKey(int value)
{
    m_customerKey = value;
    emit customerKeyChanged(value);
}

void CustomerInputInterface::setCustomerReload(bool customerReload)
{
    m_customerReload = customerReload;
    emit customerReloadChanged(customerReload);
}

void CustomerInputInterface::setCustomerAdditionalData(bool customerAdditionalData)
{
    // Unlike the key and the reload flag, an unchanged value stays silent here.
    if (m_customerAdditionalData == customerAdditionalData)
        return;
    m_customerAdditionalData = customerAdditionalData;
    emit customerAdditionalDataChanged(customerAdditionalData);
}

// With false only the reload flag is lowered and the list stays. With true a new list is filled
// and put under the sorted view before the signals go out, so that whoever reads the models in
// response finds the new rows. Without a database the new list stays empty.
void CustomerInputInterface::updateCustomerObjectModel(bool update)
{
    if (!update) {
        setCustomerReload(false);
        return;
    }
    Tamvorin::DataObjectModel *old = m_customers;
    m_customers = new Tamvorin::DataObjectModel(this);
    if (m_database)
        m_database->loadCustomers(m_customers, true);
    m_orderedCustomers->setSourceModel(m_customers);
    m_orderedCustomers->setFilterRole(CustomerNameRole);
    m_orderedCustomers->setSortRole(CustomerNameRole);
    emit customersChanged();
    emit orderedCustomersChanged();
    setCustomerReload(true);
    setCustomerKey(0);
    // The old rows go with the old list (once the event loop runs): nothing
    // stays selected from it.
    setCurrentCustomer(nullptr);
    if (old)
        old->deleteLater();
}

// The list object is exchanged on every reload, so a pointer taken from here is to be fetched
// again after customersChanged(). The sorted view stays the same object and only changes its
// source.
QVariant CustomerInputInterface::getCustomerObjectModel()
{
    return QVariant::fromValue(m_customers.data());
}

QVariant CustomerInputInterface::getCustomerFilterModel()
{
    return QVariant::fromValue(m_orderedCustomers);
}

// Uses the report controller without a check: callers make sure that it is set. The customer is a
// temporary that lives only for the write.
void CustomerInputInterface::writeCustomer(const QString &file, const QStringList &values)
{
    std::unique_ptr<Tamvorin::ContactType> customer(
        MasterDataValueLists::customerFromValues(values, m_customerAdditionalData, nullptr));
    if (customer)
        m_reportData->updateParameters(file, customer.get(), Tamvorin::DataKind_Customer, m_applicationDataPath);
}

// Writes customer, logo and signature into the data template file. A value list shorter than
// CustomerFieldCount, or a missing report controller, stops it before anything is written, so no
// half-filled customer gets into the report.
void CustomerInputInterface::updateCustomerInReport(QVariant customerValues, QString customerLogoName,
                                                    QString customerSignatureName)
{
    const QStringList values = MasterDataValueLists::toStringList(customerValues);
    if (!m_reportData || values.size() < MasterDataValueLists::CustomerFieldCount) {
        qCWarning(lcCustomers) << "customer values of" << values.size() << "entries are not written";
        return;
    }
    const QString file = MasterDataValueLists::dataTemplateFile();
    writeCustomer(file, MasterDataValueLists::blankedWhenAllEmpty(values));

    const QString logo = imagePath(customerLogoName);
    // An empty logo name leaves the logo that is already stored, whereas an empty signature name
    // below clears the stored signature.
    if (!logo.isEmpty()) {
        m_reportData->setParameterValues({ CustomerLogoId }, { logo }, file);
        m_reportData->setDataSourceValue(file, CustomerDataTemplateSource, CustomerLogoId, logo);
    }
    // Without a signature the parameter takes the blank marker and the image
    // cell is emptied, so that no earlier signature is printed.
    const QString signature = imagePath(customerSignatureName);
    m_reportData->setParameterValues({ SignatureId }, { signature.isEmpty() ? QStringLiteral(" ") : signature },
                                     file);
    m_reportData->setDataSourceValue(file, CustomerDataTemplateSource, SignatureId, signature);
}

// Passes an empty signature name, which blanks the signature in the report.
void CustomerInputInterface::updateCustomerInReport(QVariant customerValues, QString customerLogoName)
{
    updateCustomerInReport(customerValues, customerLogoName, QString());
}

// Keeps the stored logo and blanks the signature, as both names are empty.
void CustomerInputInterface::updateCustomerInReport(QVariant customerValues)
{
    updateCustomerInReport(customerValues, QString(), QString());
}

// Writes the same values to two files: the service values file, from which
// getCurrentCustomerValues() reads them back, and the data template file. Logo and signature are
// not touched.
void CustomerInputInterface::updateCurrentCustomerValues(QVariant customerValues)
{
    const QStringList values = MasterDataValueLists::toStringList(customerValues);
    if (!m_reportData || values.size() < MasterDataValueLists::CustomerFieldCount) {
        qCWarning(lcCustomers) << "customer values of" << values.size() << "entries are not remembered";
        return;
    }
    const QStringList blanked = MasterDataValueLists::blankedWhenAllEmpty(values);
    writeCustomer(MasterDataValueLists::serviceValuesFile(), blanked);
    writeCustomer(MasterDataValueLists::dataTemplateFile(), blanked);
}

// Builds a customer from the remembered values on each call. This is not the selected customer,
// which currentCustomer() returns.
Tamvorin::ContactType *CustomerInputInterface::getCurrentCustomer()
{
    return MasterDataValueLists::customerFromValues(getCurrentCustomerValues().toStringList(),
                                                    m_customerAdditionalData, this);
}

QVariant CustomerInputInterface::getCurrentCustomerValues()
{
    QStringList values;
    if (m_reportData) {
        const QString file = MasterDataValueLists::serviceValuesFile();
        values = m_reportData->readParameterValues(file, RememberedCustomerIds);
        // A file that lacks a parameter must not shift the others.
        if (values.size() != RememberedCustomerIds.size()) {
            // Reads each parameter on its own, where value(0) turns a missing one into an empty
            // string. If the file lacks the fax, the joint read gives 10 values instead of 11 and
            // the e-mail would land in the fax position; read singly, it keeps index 9.
            values.clear();
            for (const QString &id : RememberedCustomerIds)
                values.append(m_reportData->readParameterValues(file, { id }).value(0));
        }
    }
    // Takes effect without a report controller, when nothing was read: the caller still gets all
    // 11 entries, each empty.
    while (values.size() < RememberedCustomerIds.size())
        values.append(QString());
    return MasterDataValueLists::withoutBlankMarkers(values);
}

QVariant CustomerInputInterface::getValuesFromCurrentCustomer()
{
    return MasterDataValueLists::customerValues(currentCustomer(), m_customerAdditionalData);
}

// Has the database prepare its models only while its own customer list is missing or empty, so
// repeated calls cost little once customers are there.
void CustomerInputInterface::prepareCustomerDatabase()
{
    if (!m_database)
        return;
    const Tamvorin::DataObjectModel *own = m_database->customersModel();
    if (!own || own->rowCount() == 0)
        m_database->prepareApplicationObjectModels(true);
}

// Index -1 clears the selection and sets the key to 0. Any other index without a customer behind
// it returns early and leaves selection, key and report as they were.
void CustomerInputInterface::onCustomerSelected(int index)
{
    int key = 0;
    if (index == -1) {
        setCurrentCustomer(nullptr);
    } else {
        auto *customer = m_customers ? qobject_cast<Tamvorin::ContactType *>(m_customers->get(index)) : nullptr;
        if (!customer)
            return;
        // The report file is written before the selection is announced, so that a listener reading
        // the file finds the new customer in it.
        if (m_reportData)
            m_reportData->updateParameters(MasterDataValueLists::dataTemplateFile(), customer,
                                           Tamvorin::DataKind_Customer, m_applicationDataPath);
        setCurrentCustomer(customer);
        key = customer->customerKey();
    }
    setCustomerKey(key);
}

int CustomerInputInterface::getObjectModelIndexFromSortModelIndex(int sortModelIndex)
{
    return m_orderedCustomers->getSourceModelIndex(sortModelIndex);
}

// A negative index means no row and is passed back as -1 without asking the view.
int CustomerInputInterface::getFilterModelIndexFromObjectModelIndex(int objectModelIndex)
{
    return objectModelIndex < 0 ? -1 : m_orderedCustomers->getProxyModelIndex(objectModelIndex);
}

// Compares both names exactly, including case, and returns the first matching row of the unsorted
// list, or -1. An undefined last name from QML reads as empty and so matches customers without
// one.
int CustomerInputInterface::isCustomerExisting(QVariant customerName, QVariant lastName)
{
    if (!m_customers)
        return -1;
    const QString name = customerName.toString();
    const QString last = lastName.toString();
    for (int row = 0; row < m_customers->rowCount(); ++row) {
        const auto *customer = qobject_cast<Tamvorin::ContactType *>(m_customers->get(row));
        if (customer && customer->contactName() == name && customer->lastName() == last)
            return row;
    }
    return -1;
}

// Appends the database's own reason in brackets when there is one, as in "The customer could not
// be saved. (reason)". The same text goes to the log and to the page.
void CustomerInputInterface::reportDatabaseError(const QString &what)
{
    const QString reason = m_database ? m_database->lastError().text().trimmed() : QString();
    const QString message = reason.isEmpty() ? what : QStringLiteral("%1 (%2)").arg(what, reason);
    qCWarning(lcCustomers).noquote() << message;
    emit errorOccurred(message);
}

// Saves a new customer, selects it and puts it into the list: at the end for a negative index,
// otherwise at that row. A failed save deletes the object again and leaves list and selection
// unchanged.
bool CustomerInputInterface::createCustomer(const QVariant &customerValues, int index)
{
    const QStringList values = MasterDataValueLists::toStringList(customerValues);
    if (values.size() < MasterDataValueLists::CustomerFieldCount || !m_database || !m_customers)
        return false;
    auto *customer = MasterDataValueLists::customerFromValues(values, m_customerAdditionalData, this);
    const int key = m_database->saveCustomer(customer, false);
    if (key <= 0) {
        delete customer;
        reportDatabaseError(tr("The customer could not be saved."));
        return false;
    }
    // The object gets its database key before it enters the list, so that
    // getCustomerIndexByCustomerKey() can find the new row.
    customer->setCustomerKey(key);
    setCustomerKey(key);
    // The selection is announced before the row exists: a slot on currentCustomerChanged() does
    // not find the customer in the list yet.
    setCurrentCustomer(customer);
    if (index < 0)
        m_customers->append(customer);
    else
        m_customers->insert(customer, index);
    return true;
}

int CustomerInputInterface::appendCustomerToList(QVariant customerValues)
{
    createCustomer(customerValues, -1);
    return m_customers ? m_customers->rowCount() - 1 : -1;
}

void CustomerInputInterface::insertCustomerInList(QVariant customerValues, int index)
{
    // A negative index would mean "append" to createCustomer(). Raised to 0, it inserts at the top
    // instead: -1 becomes row 0.
    createCustomer(customerValues, qMax(0, index));
}

void CustomerInputInterface::replaceCustomerInList(QVariant customerValues, int index)
{
    const QStringList values = MasterDataValueLists::toStringList(customerValues);
    auto *row = m_customers ? qobject_cast<Tamvorin::ContactType *>(m_customers->get(index)) : nullptr;
    if (!row || !m_database || values.size() < MasterDataValueLists::CustomerFieldCount)
        return;
    // Works on a new object instead of changing the row, so that a failed save leaves the list
    // showing what is stored.
    auto *customer = MasterDataValueLists::customerFromValues(values, m_customerAdditionalData, this);
    // The key of the old row is carried over, so that the customer keeps its identity in the list
    // and for the pages.
    customer->setCustomerKey(row->customerKey());
    if (!m_customerAdditionalData || values.size() < MasterDataValueLists::CustomerFieldCountWithNumbers) {
        // The short list does not carry the numbers: the stored ones stay.
        customer->setContactNo(row->contactNo());
        customer->setCompanyNo(row->companyNo());
    }
    // The mobile number is taken over from the old row whatever the page sent, so an edit here
    // does not change it.
    customer->setMobile(row->mobile());
    if (m_database->saveCustomer(customer, false) <= 0) {
        delete customer;
        reportDatabaseError(tr("The changes to the customer could not be saved."));
        return;
    }
    setCustomerKey(customer->customerKey());
    setCurrentCustomer(customer);
    m_customers->replace(customer, index);
}

void CustomerInputInterface::removeCustomerFromList(int index)
{
    auto *customer = m_customers ? qobject_cast<Tamvorin::ContactType *>(m_customers->get(index)) : nullptr;
    if (!customer)
        return;
    const int key = customer->customerKey();
    // Sent while the customer is still in the database and in the list, so that listeners can look
    // it up by its key.
    emit customerRemove(key);
    if (m_database && !m_database->deleteEntry(QStringLiteral("customers"), QStringLiteral("customerKey"), uint(key)))
        reportDatabaseError(tr("The customer could not be deleted."));
    // The selection is cleared whichever row is removed, and before the row goes, so that no
    // listener is left with a customer that is no longer listed.
    setCurrentCustomer(nullptr);
    setCustomerKey(0);
    m_customers->remove(index);
}

// Gives the row in the unsorted list, or -1 when no customer has the key. For the sorted view the
// result goes through getFilterModelIndexFromObjectModelIndex().
int CustomerInputInterface::getCustomerIndexByCustomerKey(int customerKey)
{
    if (!m_customers)
        return -1;
    for (int row = 0; row < m_customers->rowCount(); ++row) {
        const auto *customer = qobject_cast<Tamvorin::ContactType *>(m_customers->get(row));
        if (customer && customer->customerKey() == customerKey)
            return row;
    }
    return -1;
}

QVariant CustomerInputInterface::getCustomerValues(int index)
{
    const auto *customer = m_customers ? qobject_cast<Tamvorin::ContactType *>(m_customers->get(index)) : nullptr;
    // An invalid QVariant, undefined in QML, tells a row without a customer from a customer with
    // empty fields.
    if (!customer)
        return QVariant();
    return MasterDataValueLists::customerValues(customer, m_customerAdditionalData);
}

QVariant CustomerInputInterface::getCustomerContactTranslations()
{
    QStringList labels = Tamvorin::DefinedTranslations::contactLabels();
    // Replaced before the two prepends, while index 0 is still the first contact label. With the
    // additional data the list then begins "Facility no.", "Customer no.", "Customer", because the
    // last one prepended stands first.
    labels[0] = QCoreApplication::translate("Tamvorin::CustomerCompany", "Customer");
    if (m_customerAdditionalData) {
        labels.prepend(QCoreApplication::translate("Tamvorin::CustomerCompany", "Customer no."));
        labels.prepend(QCoreApplication::translate("Tamvorin::CustomerCompany", "Facility no."));
    }
    return labels;
}

QVariant CustomerInputInterface::getCustomerSignatureLabel()
{
    // value() gives an empty text instead of failing should there be fewer than four labels.
    return Tamvorin::DefinedTranslations::inspectionLabels().value(3);
}

} // namespace TamvorinUi
