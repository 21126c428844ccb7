#pragma once

#include "core/measurement/ContactType.h"
#include "core/measurement/DataObjectModel.h"
#include "core/measurement/FilterProxyModel.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

namespace Tamvorin {
class DataBaseController;
class ReportXmlDataController;
} // namespace Tamvorin

namespace TamvorinUi {

// Customers for QML, as "customerInterface": the customer list of the
// database with a sorted, filtered view, the selected customer and its key.
// It turns the value lists the customer pages edit into records and back
// (MasterDataValueLists), creates, changes and deletes customers in the
// database, remembers the customer in "ServiceValues.xml" when the pages work
// without the database, and writes the customer, its logo and signature into
// the report data template.
//
// Nothing selected is the empty default record with key 0, never null.
// A database write that fails changes neither the list nor the selection and
// is told through errorOccurred.
//
// One instance for the program (getInstance); tests make their own and hand
// it to setInstance. GUI thread only.
class CustomerInputInterface : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int customerKey READ customerKey WRITE setCustomerKey NOTIFY customerKeyChanged)
    Q_PROPERTY(bool customerReload READ customerReload WRITE setCustomerReload NOTIFY customerReloadChanged)
    Q_PROPERTY(bool customerAdditionalData READ customerAdditionalData WRITE setCustomerAdditionalData NOTIFY
                   customerAdditionalDataChanged)
    Q_PROPERTY(Tamvorin::DataObjectModel *customers READ customers NOTIFY customersChanged)
    Q_PROPERTY(Tamvorin::FilterProxyModel *orderedCustomers READ orderedCustomers NOTIFY orderedCustomersChanged)
    Q_PROPERTY(Tamvorin::ContactType *currentCustomer READ currentCustomer WRITE setCurrentCustomer NOTIFY
                   currentCustomerChanged)

public:
    // Role 258 of the list: the customer's names, place and numbers.
    static constexpr int CustomerNameRole = Tamvorin::DataObjectModel::CustomerNameRole;

    explicit CustomerInputInterface(QObject *parent = nullptr);
    ~CustomerInputInterface() override;

    static CustomerInputInterface *getInstance();
    // The object getInstance answers from now on (not owned; null: a new one
    // on the next call). An instance that is destroyed stops being answered.
    static void setInstance(CustomerInputInterface *instance);

    // Stores the controller and follows its updateCustomerObjectModel.
    void setDataBaseController(Tamvorin::DataBaseController *controller);
    void setApplicationDataPath(const QString &path);
    void setReportXmlDataController(Tamvorin::ReportXmlDataController *controller);

    bool customerReload() const { return m_customerReload; }
    bool customerAdditionalData() const { return m_customerAdditionalData; }
    Tamvorin::DataObjectModel *customers() const { return m_customers; }
    Tamvorin::FilterProxyModel *orderedCustomers() const { return m_orderedCustomers; }
    Tamvorin::ContactType *currentCustomer() const;
    // Null selects the default record.
    void setCurrentCustomer(Tamvorin::ContactType *customer);
    Tamvorin::ContactType *defaultCustomer() const { return m_defaultCustomer; }

public slots:
    int customerKey() const { return m_customerKey; }
    void setCustomerKey(int value);
    // true: a fresh list with every customer row, nothing selected; false:
    // only customerReload becomes false.
    void updateCustomerObjectModel(bool update);
    QVariant getCustomerObjectModel();
    QVariant getCustomerFilterModel();
    // Writes the customer fields into the data template; then the logo and
    // the signature, each an image file name in the images folder: the logo
    // into CUST_LOGO_FIELD only when one is named, the signature into
    // INSP_SIGNAGECUST_FIELD (a blank name clears it).
    void updateCustomerInReport(QVariant customerValues, QString customerLogoName, QString customerSignatureName);
    void updateCustomerInReport(QVariant customerValues, QString customerLogoName);
    void updateCustomerInReport(QVariant customerValues);
    // Remembers the customer (work without the database) in
    // "ServiceValues.xml" and writes it into the data template.
    void updateCurrentCustomerValues(QVariant customerValues);
    Tamvorin::ContactType *getCurrentCustomer();
    // The remembered customer: eleven entries, blank markers read as empty.
    QVariant getCurrentCustomerValues();
    QVariant getValuesFromCurrentCustomer();
    // Asks the database to build its lists when its customer list is empty.
    void prepareCustomerDatabase();
    // A row: selected and written into the data template; -1: nothing
    // selected; any other row: nothing happens.
    void onCustomerSelected(int index);
    int getObjectModelIndexFromSortModelIndex(int sortModelIndex);
    int getFilterModelIndexFromObjectModelIndex(int objectModelIndex);
    int isCustomerExisting(QVariant customerName, QVariant lastName);
    // Creates the customer in the database and selects it; returns the last
    // row of the list (-1 for an empty one), whether a row was added or not.
    int appendCustomerToList(QVariant customerValues);
    void insertCustomerInList(QVariant customerValues, int index);
    // Saves the row's customer with the new values; the row and the
    // selection change only when the database took it.
    void replaceCustomerInList(QVariant customerValues, int index);
    void removeCustomerFromList(int index);
    int getCustomerIndexByCustomerKey(int customerKey);
    QVariant getCustomerValues(int index);
    QVariant getCustomerContactTranslations();
    QVariant getCustomerSignatureLabel();
    void setCustomerReload(bool customerReload);
    void setCustomerAdditionalData(bool customerAdditionalData);

signals:
    void customerKeyChanged(int customerKey);
    void customerReloadChanged(bool customerReload);
    void customerAdditionalDataChanged(bool customerAdditionalData);
    void customersChanged();
    void orderedCustomersChanged();
    void currentCustomerChanged();
    void customerRestored();
    // Before a customer is deleted; the location pages delete its locations on it.
    void customerRemove(int customerKey);
    // A database write failed; the text says what and why.
    void errorOccurred(const QString &message);

private:
    // Saves a new customer and adds it at `index` (-1: at the end); false when refused.
    bool createCustomer(const QVariant &customerValues, int index);
    void reportDatabaseError(const QString &what);
    void writeCustomer(const QString &file, const QStringList &values);

    QPointer<Tamvorin::ReportXmlDataController> m_reportData;
    QPointer<Tamvorin::DataBaseController> m_database;
    QPointer<Tamvorin::DataObjectModel> m_customers;
    Tamvorin::FilterProxyModel *m_orderedCustomers = nullptr;
    QString m_applicationDataPath;
    int m_customerKey = 0;
    bool m_customerReload = true;
    bool m_customerAdditionalData = false;
    QPointer<Tamvorin::ContactType> m_currentCustomer;
    Tamvorin::ContactType *m_defaultCustomer = nullptr;
};

} // namespace TamvorinUi
