#include "CsvDatabaseImport.h"

#include "core/database/DataBaseController.h"
#include "core/database/FileHelper.h"
#include "core/database/ReportParameterWriter.h"
#include "core/measurement/ContactType.h"
#include "core/measurement/DataObjectModel.h"
#include "core/measurement/InspectionType.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QMetaObject>
#include <QPointer>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>

#include <memory>

using Tamvorin::ContactType;
using Tamvorin::DataBaseController;
using Tamvorin::FileHelper;
using Tamvorin::InspectionType;

namespace TamvorinUi {

namespace {

// Template columns read by position.
enum Column {
    CustomerCompany = 0,
    CustomerFirstName,
    CustomerLastName,
    CustomerStreet,
    CustomerStreetNo,
    CustomerPostCode,
    CustomerCity,
    CustomerPhone,
    CustomerFax,
    CustomerEMail,
    CustomerWeb,
    LocationStreet,
    LocationStreetNo,
    LocationPostCode,
    LocationCity,
    BurnerSerial = 18,
    BoilerSerial = 22
};

// A short row counts its missing cells as empty.
QString cell(const QStringList &row, int column)
{
    return column < row.size() ? row.at(column) : QString();
}

// A saved object has been handed to the controller's thread and is held by
// its model; one that was not saved is still ours.
void disposeUnsaved(QObject *object)
{
    if (object && object->thread() == QThread::currentThread() && !object->parent())
        delete object;
}

// The import's own objects that a save handed to the controller's thread are
// shown by its list, and nobody else holds them: the list owns them from then
// on, so they go with it instead of being lost when the lists are rebuilt.
void handToList(QObject *object, Tamvorin::DataObjectModel *list)
{
    if (!object || !list || object->parent() || object->thread() == QThread::currentThread())
        return;
    const QPointer<QObject> guardedObject(object);
    const QPointer<Tamvorin::DataObjectModel> guardedList(list);
    // Queued behind the save's own call that puts the object into the list.
    QMetaObject::invokeMethod(
        list,
        [guardedObject, guardedList] {
            if (guardedObject && guardedList && !guardedObject->parent())
                guardedObject->setParent(guardedList);
        },
        Qt::QueuedConnection);
}

} // namespace

CsvDatabaseImport::CsvDatabaseImport(DataBaseController *database, Tamvorin::ReportParameterWriter *reportData)
    : m_database(database)
    , m_reportData(reportData)
{
}

QList<QStringList> CsvDatabaseImport::readRows(const QString &localFile)
{
    QList<QStringList> rows = FileHelper::readCsvFile(localFile);
    // Spreadsheet programs end lines with CR LF; the CR would stick to the
    // last cell and keep the last column's header id from matching.
    for (QStringList &row : rows) {
        if (!row.isEmpty() && row.last().endsWith(QLatin1Char('\r')))
            row.last().chop(1);
    }
    if (!rows.isEmpty() && !rows.first().isEmpty() && rows.first().first().startsWith(QChar(0xFEFF)))
        rows.first().first().remove(0, 1);
    return rows;
}

int CsvDatabaseImport::existingCustomerKey(const QString &contactName, const QString &lastName) const
{
    // The company name is a bound parameter; the last name is compared here.
    QSqlQuery query = m_database->selectEntry(QStringLiteral("customers"), QStringLiteral("customerName"), contactName);
    const int keyColumn = query.record().indexOf(QStringLiteral("customerKey"));
    const int lastNameColumn = query.record().indexOf(QStringLiteral("lastName"));
    int found = -1;
    while (query.next()) {
        if (query.value(lastNameColumn).toString() == lastName) {
            const int key = query.value(keyColumn).toInt();
            if (found < 1 || key < found)
                found = key;
        }
    }
    return found;
}

bool CsvDatabaseImport::failAndRollBack(const QString &text)
{
    m_error = text;
    // Closing this thread's connection rolls its open transaction back.
    m_database->releaseThreadConnection();
    return false;
}

bool CsvDatabaseImport::run(const QString &localFile, const Progress &progress)
{
    m_error.clear();
    if (!m_database || !m_database->isOpen()) {
        m_error = QCoreApplication::translate("TamvorinUi::DbActionsPage", "The database is not available.");
        return false;
    }
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm"));
    if (!QFileInfo(localFile).isFile()) {
        m_error = QCoreApplication::translate("TamvorinUi::DbActionsPage", "The file cannot be found.");
        return false;
    }
    const QList<QStringList> rows = readRows(localFile);
    if (rows.size() < 2) {
        m_error = QCoreApplication::translate("TamvorinUi::DbActionsPage",
                                              "The file holds no datasets below its header line.");
        return false;
    }

    if (!m_database->beginTransaction()) {
        m_error = QCoreApplication::translate("TamvorinUi::DbActionsPage", "The database is not available.");
        return false;
    }
    const QStringList &header = rows.first();
    const QString objectValuesFile = FileHelper::databasePath() + QStringLiteral("/ObjectValues.xml");
    const int count = rows.size() - 1;
    for (int i = 1; i <= count; ++i) {
        const QStringList &row = rows.at(i);

        FileHelper::installObjectValues();
        if (m_reportData)
            m_reportData->setParameterValues(header, row, 99, objectValuesFile);

        auto *customer = new ContactType;
        customer->setContactName(cell(row, CustomerCompany));
        customer->setFirstName(cell(row, CustomerFirstName));
        customer->setLastName(cell(row, CustomerLastName));
        customer->setStreet(cell(row, CustomerStreet));
        customer->setStreetNo(cell(row, CustomerStreetNo));
        customer->setPostCode(cell(row, CustomerPostCode));
        customer->setCity(cell(row, CustomerCity));
        customer->setPhone(cell(row, CustomerPhone));
        customer->setFax(cell(row, CustomerFax));
        customer->setEMail(cell(row, CustomerEMail));
        customer->setHomepage(cell(row, CustomerWeb));
        const int existing = existingCustomerKey(customer->contactName(), customer->lastName());
        if (existing > 0)
            customer->setCustomerKey(existing);

        // The customers list is rebuilt from the file once the import is
        // over, so the saved object is not put into a model here.
        const int key = m_database->saveCustomer(customer, false);
        if (customer->thread() != QThread::currentThread())
            customer->deleteLater();
        else
            delete customer;
        if (key < 1) {
            const QString reason = m_database->lastError().text();
            return failAndRollBack(QCoreApplication::translate("TamvorinUi::DbActionsPage",
                                                               "Dataset %1 could not be saved. Nothing was imported.")
                                       .arg(i)
                                   + (reason.isEmpty() ? QString() : QStringLiteral("\n") + reason));
        }

        const QString serial1 = cell(row, BurnerSerial);
        const QString serial2 = cell(row, BoilerSerial);
        if (!serial1.isEmpty() || !serial2.isEmpty()) {
            auto *contact = new ContactType;
            contact->setStreet(cell(row, LocationStreet));
            contact->setStreetNo(cell(row, LocationStreetNo));
            contact->setPostCode(cell(row, LocationPostCode));
            contact->setCity(cell(row, LocationCity));
            auto *inspection = new InspectionType;
            inspection->setCustomerKey(key);
            inspection->setInspectionType(QStringLiteral("all"));
            inspection->setInspectionDate(stamp);
            inspection->setInspectionContact(contact);
            inspection->setObjectSerial1(serial1);
            inspection->setObjectSerial2(serial2);
            inspection->setObjectValues(FileHelper::readFile(objectValuesFile));
            // Not written when its two serial numbers are stored already.
            m_database->saveInspection(inspection, false);
            handToList(inspection, m_database->inspectionsModel());
            handToList(contact, m_database->contactsModel());
            disposeUnsaved(inspection);
            disposeUnsaved(contact);
        }

        if (progress)
            progress(float(i) / float(count),
                     QCoreApplication::translate("TamvorinUi::DbActionsPage", "Dataset %1 of %2 imported")
                         .arg(i)
                         .arg(count));
    }

    if (!m_database->commitTransaction()) {
        const QString reason = m_database->lastError().text();
        m_error = QCoreApplication::translate("TamvorinUi::DbActionsPage",
                                              "The imported datasets could not be stored. Nothing was imported.")
            + (reason.isEmpty() ? QString() : QStringLiteral("\n") + reason);
        m_database->releaseThreadConnection();
        return false;
    }
    return true;
}

} // namespace TamvorinUi
