// The address blocks of the table layout: customer beside service company
// (datasource ContactData) and location beside its contact person
// (LocationData), one address line per row.
#include "ReportXmlDataController.h"

#include "core/measurement/ContactType.h"
#include "core/measurement/MeasLocationType.h"

namespace Tamvorin {

namespace {

const QString ContactDataId = QStringLiteral("ContactData");
const QString LocationDataId = QStringLiteral("LocationData");

void appendIfAny(QStringList &lines, const QString &line)
{
    if (!line.isEmpty())
        lines.append(line);
}

// "a b" when both are there, else the one that is (`secondAlone`: whether the
// second part makes a line on its own).
QString joined(const QString &first, const QString &second, bool secondAlone)
{
    if (!first.isEmpty() && !second.isEmpty())
        return first + QLatin1Char(' ') + second;
    if (!first.isEmpty())
        return first;
    return secondAlone ? second : QString();
}

} // namespace

QStringList ReportXmlDataController::contactAddressLines(const ContactType *contact, bool longForm)
{
    QStringList lines;
    if (!contact)
        return lines;
    if (longForm)
        appendIfAny(lines, contact->contactName());
    // The name puts the first name in front; a house number without a street makes no line.
    appendIfAny(lines, !contact->firstName().isEmpty() && !contact->lastName().isEmpty()
                           ? contact->firstName() + QLatin1Char(' ') + contact->lastName()
                           : joined(contact->lastName(), contact->firstName(), true));
    appendIfAny(lines, joined(contact->street(), contact->streetNo(), false));
    appendIfAny(lines, joined(contact->postCode(), contact->city(), true));
    if (longForm) {
        appendIfAny(lines, contact->phone());
        appendIfAny(lines, contact->fax());
        appendIfAny(lines, contact->eMail());
        appendIfAny(lines, contact->homepage());
    }
    return lines;
}

QStringList ReportXmlDataController::locationLines(const MeasLocationType *location)
{
    QStringList lines;
    if (!location)
        return lines;
    for (const QString &line : { location->building(), location->floor(), location->apartment(), location->room(),
                                 location->measComment1(), location->measComment2() })
        appendIfAny(lines, line);
    return lines;
}

QList<QStringList> ReportXmlDataController::pairedRows(const QStringList &left, const QStringList &right)
{
    const QString blank = QStringLiteral(" ");
    QList<QStringList> rows;
    const int count = int(qMax(left.size(), right.size()));
    rows.reserve(count);
    for (int i = 0; i < count; ++i)
        rows.append({ i < left.size() ? left.at(i) : blank, i < right.size() ? right.at(i) : blank });
    return rows;
}

void ReportXmlDataController::writeContactAndLocationTables(const ContactType *serviceCompany,
                                                            const ContactType *customer,
                                                            const MeasLocationType *location,
                                                            const ContactType *locationContact,
                                                            const QString &fileName)
{
    const QString file = fileName.isEmpty() ? defaultDataTemplatePath() : fileName;
    if (serviceCompany && customer) {
        writeDataSourceRows(pairedRows(contactAddressLines(customer, true), contactAddressLines(serviceCompany, true)),
                            ContactDataId, file);
    }
    writeDataSourceRows(pairedRows(locationLines(location), contactAddressLines(locationContact, false)),
                        LocationDataId, file);
}

} // namespace Tamvorin
