/*
 * Reads and changes report data XML files named by path. Document-based operations load their own
 * ReportDataDocument, work on its elements and, if they change something, write the whole file
 * back with save(), so no parsed document is held between calls. The version lookup and the
 * readability check stream the file through parameterTexts() instead. Parameter writes end in the
 * three-argument setParameterValues(), row writes in replaceDataSourceRows(). A file that cannot
 * be parsed gives empty results and is not written.
 */
#include "ReportXmlDataController.h"

#include "ReportDataDocument.h"

#include "core/database/FileHelper.h"
#include "core/measurement/ContactType.h"

#include <QFile>

#include <memory>

namespace Tamvorin {

namespace {

const QString FileVersionId = QStringLiteral("FILE_VERSION");
const QString TableLayoutId = QStringLiteral("ENABLE_TABLE_LAYOUT");

// The service company's parameters and the contact fields they fill.
using ContactSetter = void (ContactType::*)(const QString &);
const QList<QPair<QString, ContactSetter>> &serviceContactFields()
{
    // Built on the first call and shared by later ones. The setter is stored as a member pointer,
    // so supporting another field takes one more row here and no change in readServiceContact().
    static const QList<QPair<QString, ContactSetter>> fields = {
        { QStringLiteral("TEST_COMPANY_FIELD"), &ContactType::setContactName },
        { QStringLiteral("TEST_COMPNUM_FIELD"), &ContactType::setCompanyNo },
        { QStringLiteral("TEST_NAME_FIELD"), &ContactType::setLastName },
        { QStringLiteral("TEST_FIRSTNAME_FIELD"), &ContactType::setFirstName },
        { QStringLiteral("TEST_IDNUM_FIELD"), &ContactType::setContactNo },
        { QStringLiteral("TEST_STREET_FIELD"), &ContactType::setStreet },
        { QStringLiteral("TEST_STREETNR_FIELD"), &ContactType::setStreetNo },
        { QStringLiteral("TEST_POSTCODE_FIELD"), &ContactType::setPostCode },
        { QStringLiteral("TEST_CITY_FIELD"), &ContactType::setCity },
        { QStringLiteral("TEST_PHONE_FIELD"), &ContactType::setPhone },
        { QStringLiteral("TEST_FAX_FIELD"), &ContactType::setFax },
        { QStringLiteral("TEST_EMAIL_FIELD"), &ContactType::setEMail },
        { QStringLiteral("TEST_WEB_FIELD"), &ContactType::setHomepage },
    };
    return fields;
}

} // namespace

ReportXmlDataController::ReportXmlDataController(QObject *parent)
    : QObject(parent)
{
}

QString ReportXmlDataController::defaultDataTemplatePath()
{
    return FileHelper::templatesPath() + QStringLiteral("/TamvorinReportDataTemplate.xml");
}

void ReportXmlDataController::setClock(const Clock *clock)
{
    // Only the pointer is stored, so the clock has to outlive its use by this controller.
    m_clock = clock;
}

QStringList ReportXmlDataController::readParameterValues(const QString &fileName, const QStringList &ids)
{
    const ReportDataDocument document(fileName);
    const QList<QDomElement> parameters = document.parameters();
    QStringList texts;
    // The result follows the order of ids, not of the file, and an id without a parameter adds
    // nothing. For A, B, C with B missing, C's text is at index 1, so positions match ids only
    // when all are present.
    for (const QString &id : ids) {
        for (const QDomElement &parameter : parameters) {
            if (parameter.attribute(QStringLiteral("id")) == id) {
                texts.append(parameter.text());
                // The first parameter with the id wins, even if its text is empty.
                break;
            }
        }
    }
    return texts;
}

QString ReportXmlDataController::readFileVersion(const QString &fileName)
{
    // Read at every start for the shipped and the installed files: streamed,
    // without building the document.
    const QStringList texts = ReportDataDocument::parameterTexts(fileName, FileVersionId);
    // Searched from the back, so the last non-empty text wins: "2", "3", "" gives "3".
    for (auto text = texts.crbegin(); text != texts.crend(); ++text) {
        if (!text->isEmpty())
            return *text;
    }
    return QString();
}

bool ReportXmlDataController::isReadable(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The overload taking bytes is used because its bool tells an unusable file from one that
    // merely lacks the parameter; the texts themselves are not looked at.
    QStringList texts;
    QString error;
    return ReportDataDocument::parameterTexts(file.readAll(), FileVersionId, &texts, &error);
}

ContactType *ReportXmlDataController::readServiceContact(const QString &fileName)
{
    // Never null, even for an unusable file, which leaves the contact unfilled. It has no parent,
    // so the caller must delete it.
    auto *contact = new ContactType(nullptr);
    const ReportDataDocument document(fileName);
    for (const QDomElement &parameter : document.parameters()) {
        const QString text = parameter.text();
        // An empty parameter must not wipe a value set by an earlier one of the same id. A single
        // blank is not empty and is passed on.
        if (text.isEmpty())
            continue;
        const QString id = parameter.attribute(QStringLiteral("id"));
        for (const auto &field : serviceContactFields()) {
            if (field.first == id) {
                (contact->*field.second)(text);
                break;
            }
        }
    }
    return contact;
}

void ReportXmlDataController::setParameterValues(const QStringList &ids, const QStringList &values,
                                                 const QString &fileName)
{
    ReportDataDocument document(fileName);
    if (!document.isValid())
        return;
    for (QDomElement parameter : document.parameters()) {
        // If an id is listed twice, its last place counts: ids A, B, A with values 1, 2, 3 write
        // 3. A values list that is too short yields an empty string here.
        const int index = ids.lastIndexOf(parameter.attribute(QStringLiteral("id")));
        const QString value = index >= 0 ? values.value(index) : QString();
        // Empty means "leave the old text". To blank a field the caller passes a single blank.
        if (!value.isEmpty())
            ReportDataDocument::setElementText(parameter, value);
    }
    document.save();
}

void ReportXmlDataController::setParameterValues(const QStringList &ids, const QStringList &values, int dataKind,
                                                 const QString &filePath)
{
    Q_UNUSED(dataKind)
    setParameterValues(ids, values, filePath);
}

void ReportXmlDataController::setTableLayoutEnabled(bool enabled, const QString &fileName)
{
    // Both texts are non-empty, so switching off is written too. A file without this parameter
    // does not gain one.
    setParameterValues({ TableLayoutId }, { enabled ? QStringLiteral("true") : QStringLiteral("false") }, fileName);
}

void ReportXmlDataController::setDataSourceValue(const QString &fileName, const QString &dataSourceId,
                                                 const QString &columnName, const QString &value)
{
    ReportDataDocument document(fileName);
    // An unparsed document also yields a null element, so this covers both cases.
    const QDomElement dataSource = document.findDataSource(dataSourceId);
    if (dataSource.isNull())
        return;
    const QList<QDomElement> columns = ReportDataDocument::descendantElements(dataSource, QStringLiteral("column"));
    const QList<QDomElement> rows = ReportDataDocument::descendantElements(dataSource, QStringLiteral("row"));
    for (int position = 0; position < columns.size(); ++position) {
        const QDomElement &column = columns.at(position);
        // Skipped columns still count in position, which must match the cell's index: the second
        // column belongs to the second cell, whatever the type of the first.
        if (column.attribute(QStringLiteral("type")) != QLatin1String("string") || column.text() != columnName)
            continue;
        if (rows.isEmpty())
            return;
        // Only the first row is changed. Unlike in setParameterValues(), an empty value is written
        // and empties the cell.
        const QList<QDomElement> cells = ReportDataDocument::descendantElements(rows.first(), QStringLiteral("d"));
        if (position >= cells.size())
            return;
        ReportDataDocument::setElementText(cells.at(position), value);
        document.save();
        return;
    }
}

bool ReportXmlDataController::replaceDataSourceRows(const QString &fileName, const QString &dataSourceId,
                                                    const QList<QStringList> &rows, bool sevenCellsOnly)
{
    ReportDataDocument document(fileName);
    if (!document.isValid())
        return false;
    // Drops the old rows but keeps the column names. Null when the id is unknown; then no row is
    // added.
    QDomElement dataSource = document.resetDataSource(dataSourceId);
    if (!dataSource.isNull()) {
        QDomDocument &dom = document.document();
        for (const QStringList &cells : rows) {
            // Rows of another length are left out whole, neither cut nor padded.
            if (sevenCellsOnly && cells.size() != 7)
                continue;
            QDomElement row = dom.createElement(QStringLiteral("row"));
            for (const QString &text : cells) {
                // An empty text gets its cell too, so that later cells stay under their columns.
                QDomElement cell = dom.createElement(QStringLiteral("d"));
                cell.appendChild(dom.createTextNode(text));
                row.appendChild(cell);
            }
            dataSource.appendChild(row);
        }
    }
    document.save();
    return true;
}

void ReportXmlDataController::writeDataSourceRows(const QList<QStringList> &rows, const QString &dataSourceId,
                                                  const QString &fileName)
{
    replaceDataSourceRows(fileName, dataSourceId, rows, false);
}

void ReportXmlDataController::setTemplateDataSource(const QString &folder, const QString &templateFileName,
                                                    const QString &dataFileName)
{
    ReportDataDocument document(folder + QLatin1Char('/') + templateFileName);
    if (!document.isValid())
        return;
    // A template's top element is NCReport, so root() and findDataSource(), which look for
    // NCReportData, find nothing in it.
    const QDomElement dataSources =
        document.topElement(QStringLiteral("NCReport")).firstChildElement(QStringLiteral("datasources"));
    const QString dataFile = folder + QLatin1Char('/') + dataFileName;
    for (const QDomElement &dataSource : ReportDataDocument::descendantElements(dataSources, QStringLiteral("datasource")))
        ReportDataDocument::setElementText(dataSource, dataFile);
    document.save();
}

void ReportXmlDataController::carryOverServiceCompany(const QString &reportDataTemplatePath,
                                                      const QString &previousServiceValuesPath,
                                                      const QString &serviceValuesPath, const QString &appDataPath)
{
    // Both contacts stay owned here until the end, which keeps the plain pointer chosen valid
    // during the update.
    std::unique_ptr<ContactType> fromTemplate(readServiceContact(reportDataTemplatePath));
    std::unique_ptr<ContactType> fromPrevious(readServiceContact(previousServiceValuesPath));
    // One contact is taken as a whole, decided by the company name alone; fields of the two are
    // not mixed.
    ContactType *chosen = fromTemplate->contactName().isEmpty() ? fromPrevious.get() : fromTemplate.get();
    updateParameters(serviceValuesPath, chosen, DataKind_ServiceCompany, appDataPath);
}

} // namespace Tamvorin
