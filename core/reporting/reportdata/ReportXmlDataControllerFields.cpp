// The field value rules: which text each parameter of a report data file
// takes from a customer, service company, location, device header or stored
// measurement, and the captions the report prints before them.
#include "ReportXmlDataController.h"

#include "ReportDataDocument.h"

#include "core/device/Clock.h"
#include "core/device/DeviceData.h"
#include "core/measurement/ContactType.h"
#include "core/measurement/DefinedTranslations.h"
#include "core/measurement/MeasLocationType.h"
#include "core/measurement/MeasurementType.h"

#include <QCoreApplication>
#include <QHash>

namespace Tamvorin {

namespace {

// Zero is not a ReportDataKind value, so an entry marked with it cannot be mistaken for one that
// belongs to a single kind.
constexpr int AnyKind = 0;
// The context translatedResult looks results up in. It has to match the context name in the
// translation files, otherwise the lookup finds nothing and the untranslated text comes back.
const char *const MeasurementInputContext = "TamvorinUi::MeasurementInput";

QString withColon(const QString &label)
{
    return label + QLatin1Char(':');
}

// Label n (counted from 1) of a label set, followed by a colon.
template <QStringList (*Labels)(), int N>
QString label()
{
    // QStringList::value returns an empty string beyond the end, so a set that is too short yields
    // just ":" and no crash. With N = 2 the entry at index 1 is taken. Fixing set and number as
    // template arguments gives a function without parameters, which is what the caption tables
    // store.
    return withColon(Labels().value(N - 1));
}

// Captions that every kind but the clearing one writes (DEVICE_FWDATE and
// INSP_NAMETECHN have conditions of their own and are handled apart).
struct Caption
{
    // The one kind that may write this caption, or AnyKind when the kind does not matter.
    int kind;
    // A function and not a finished text: the table is built once, but the caption has to follow
    // the language in use at the moment of the call.
    QString (*text)();
};

const QHash<QString, Caption> &captions()
{
    using D = DefinedTranslations;
    // Filled on the first call and shared by later ones. The keys are whole parameter ids:
    // "CUST_COMPANY" is the printed caption, while its value sits under "CUST_COMPANY_FIELD" in a
    // field table. An id listed here with AnyKind is answered by captionValue and does not reach
    // the source object's fields.
    static const QHash<QString, Caption> table = {
        { QStringLiteral("HEADER_TITLE"), { AnyKind, &D::titleMeasurementProtocol } },
        { QStringLiteral("HEADER_DATE"),
          { AnyKind, [] { return ReportXmlDataController::tr("Measurement date"); } } },
        { QStringLiteral("HEADER_SERVICE"), { AnyKind, &D::titleServiceCompany } },
        { QStringLiteral("HEADER_CUSTOMER"), { AnyKind, &D::titleCustomer } },
        { QStringLiteral("HEADER_DEVICEDATA"), { AnyKind, &D::titleTestingDeviceInformation } },
        { QStringLiteral("HEADER_MEASUREMENT"), { AnyKind, &D::titleMeasurements } },
        { QStringLiteral("HEADER_DIAGRAM"), { AnyKind, &D::titleDiagrams } },
        { QStringLiteral("HEADER_NOTES"), { AnyKind, &D::titleNotes } },
        { QStringLiteral("HEADER_INSPECTION"), { AnyKind, [] { return D::inspectionLabels().value(0); } } },
        { QStringLiteral("CONTACT_LASTNAME"), { AnyKind, &label<&D::contactLabels, 2> } },
        { QStringLiteral("CONTACT_FIRSTNAME"), { AnyKind, &label<&D::contactLabels, 3> } },
        { QStringLiteral("CONTACT_STREET"), { AnyKind, &label<&D::contactLabels, 4> } },
        { QStringLiteral("CONTACT_STREETNO"), { AnyKind, &label<&D::contactLabels, 5> } },
        { QStringLiteral("CONTACT_POSTCODE"), { AnyKind, &label<&D::contactLabels, 6> } },
        { QStringLiteral("CONTACT_CITY"), { AnyKind, &label<&D::contactLabels, 7> } },
        { QStringLiteral("CONTACT_PHONE"), { AnyKind, &label<&D::contactLabels, 8> } },
        { QStringLiteral("CONTACT_FAX"), { AnyKind, &label<&D::contactLabels, 9> } },
        { QStringLiteral("CONTACT_EMAIL"), { AnyKind, &label<&D::contactLabels, 10> } },
        { QStringLiteral("CONTACT_WEB"), { AnyKind, &label<&D::contactLabels, 11> } },
        { QStringLiteral("CUST_COMPANY"), { AnyKind, [] { return ReportXmlDataController::tr("Customer"); } } },
        { QStringLiteral("TEST_COMPANY"), { AnyKind, [] { return ReportXmlDataController::tr("Company"); } } },
        { QStringLiteral("DEVICE_MANU"), { AnyKind, &label<&D::deviceLabels, 1> } },
        { QStringLiteral("DEVICE_TYPE"), { AnyKind, &label<&D::deviceLabels, 2> } },
        { QStringLiteral("DEVICE_FWVERS"), { AnyKind, &label<&D::deviceLabels, 3> } },
        { QStringLiteral("DEVICE_FWDATE"), { DataKind_Device, &label<&D::deviceLabels, 4> } },
        { QStringLiteral("DEVICE_SERIAL"), { AnyKind, &label<&D::deviceLabels, 5> } },
        { QStringLiteral("DEF_NOTES"), { AnyKind, [] { return withColon(D::genericComment()); } } },
        { QStringLiteral("INSP_SIGNAGETECHN"), { AnyKind, &label<&D::inspectionLabels, 2> } },
        { QStringLiteral("INSP_NAMETECHN"), { DataKind_ServiceCompany, &label<&D::inspectionLabels, 3> } },
        { QStringLiteral("INSP_SIGNAGECUST"), { AnyKind, &label<&D::inspectionLabels, 4> } },
        { QStringLiteral("INSP_RESULT"), { AnyKind, &label<&D::inspectionLabels, 5> } },
        { QStringLiteral("HEADER_ATTACHMENT"), { AnyKind, &D::titleAttachment } },
    };
    return table;
}

// Image parameters that take the extra text when no source object is given.
const QHash<QString, int> &imageParameterKinds()
{
    // The kind has to fit as well as the id: "CUST_LOGO_FIELD" takes the extra text under
    // DataKind_Customer only. None of these ids is in a field table, so a call with a source
    // object leaves the stored image path alone.
    static const QHash<QString, int> table = {
        { QStringLiteral("MEASLOC_IMAGE_FIELD"), DataKind_Location },
        { QStringLiteral("INSP_SIGNAGETECHN_FIELD"), DataKind_Measurement },
        { QStringLiteral("CUST_LOGO_FIELD"), DataKind_Customer },
        { QStringLiteral("INSP_SIGNAGECUST_FIELD"), DataKind_Customer },
    };
    return table;
}

using ContactField = QString (ContactType::*)() const;

// Maps parameter ids to getters of the customer's contact. The getters are member pointers, so one
// lookup in sourceFieldValue replaces a chain of comparisons, and a new field needs only a new
// entry.
const QHash<QString, ContactField> &customerFields()
{
    static const QHash<QString, ContactField> table = {
        { QStringLiteral("CUST_COMPANY_FIELD"), &ContactType::contactName },
        { QStringLiteral("CUST_NAME_FIELD"), &ContactType::lastName },
        { QStringLiteral("CUST_FIRSTNAME_FIELD"), &ContactType::firstName },
        { QStringLiteral("CUST_STREET_FIELD"), &ContactType::street },
        { QStringLiteral("CUST_STREETNR_FIELD"), &ContactType::streetNo },
        { QStringLiteral("CUST_POSTCODE_FIELD"), &ContactType::postCode },
        { QStringLiteral("CUST_CITY_FIELD"), &ContactType::city },
        { QStringLiteral("CUST_PHONE_FIELD"), &ContactType::phone },
        { QStringLiteral("CUST_FAX_FIELD"), &ContactType::fax },
        { QStringLiteral("CUST_EMAIL_FIELD"), &ContactType::eMail },
        { QStringLiteral("CUST_WEB_FIELD"), &ContactType::homepage },
    };
    return table;
}

const QHash<QString, ContactField> &serviceCompanyFields()
{
    // Unlike the customer, the service company also has a company number and a contact number.
    // INSP_NAMETECHN_FIELD is missing on purpose of the lookup: it is put together from two
    // getters, and sourceFieldValue handles it before it comes here.
    static const QHash<QString, ContactField> table = {
        { QStringLiteral("TEST_COMPANY_FIELD"), &ContactType::contactName },
        { QStringLiteral("TEST_COMPNUM_FIELD"), &ContactType::companyNo },
        { QStringLiteral("TEST_NAME_FIELD"), &ContactType::lastName },
        { QStringLiteral("TEST_FIRSTNAME_FIELD"), &ContactType::firstName },
        { QStringLiteral("TEST_IDNUM_FIELD"), &ContactType::contactNo },
        { QStringLiteral("TEST_STREET_FIELD"), &ContactType::street },
        { QStringLiteral("TEST_STREETNR_FIELD"), &ContactType::streetNo },
        { QStringLiteral("TEST_POSTCODE_FIELD"), &ContactType::postCode },
        { QStringLiteral("TEST_CITY_FIELD"), &ContactType::city },
        { QStringLiteral("TEST_PHONE_FIELD"), &ContactType::phone },
        { QStringLiteral("TEST_FAX_FIELD"), &ContactType::fax },
        { QStringLiteral("TEST_EMAIL_FIELD"), &ContactType::eMail },
        { QStringLiteral("TEST_WEB_FIELD"), &ContactType::homepage },
    };
    return table;
}

// The captions of the location family, written only when a location is given.
const QHash<QString, QString (*)()> &locationCaptions()
{
    using D = DefinedTranslations;
    // These stand apart from captions() because sourceFieldValue reads them only after the cast to
    // MeasLocationType has succeeded; without a location the stored captions stay. The person and
    // address captions reuse the contact label set, so the numbers in the last four entries count
    // in that set and not in the location labels.
    static const QHash<QString, QString (*)()> table = {
        { QStringLiteral("HEADER_MEASLOC"), &D::titleLocation },
        { QStringLiteral("MEASLOC_BUILDING"), &label<&D::locationLabels, 1> },
        { QStringLiteral("MEASLOC_FLOOR"), &label<&D::locationLabels, 2> },
        { QStringLiteral("MEASLOC_APARTMENT"), &label<&D::locationLabels, 3> },
        { QStringLiteral("MEASLOC_ROOM"), &label<&D::locationLabels, 4> },
        { QStringLiteral("BOILER_TYPE"), &label<&D::locationLabels, 5> },
        { QStringLiteral("MEASLOC_COMMENT"), &label<&D::locationLabels, 6> },
        { QStringLiteral("MEASLOC_IMAGE"), &label<&D::locationLabels, 8> },
        { QStringLiteral("MEASLOC_LASTNAME"), &label<&D::contactLabels, 2> },
        { QStringLiteral("MEASLOC_FIRSTNAME"), &label<&D::contactLabels, 3> },
        { QStringLiteral("MEASLOC_STREET"), &label<&D::contactLabels, 4> },
        { QStringLiteral("MEASLOC_CITY"), &label<&D::contactLabels, 7> },
    };
    return table;
}

using LocationField = QString (MeasLocationType::*)() const;

const QHash<QString, LocationField> &locationFields()
{
    // The heat generator and the additional information have no getters of their own names: they
    // are read from measComment1 and measComment2, so swapping the two would exchange them in the
    // report.
    static const QHash<QString, LocationField> table = {
        { QStringLiteral("MEASLOC_BUILDING_FIELD"), &MeasLocationType::building },
        { QStringLiteral("MEASLOC_FLOOR_FIELD"), &MeasLocationType::floor },
        { QStringLiteral("MEASLOC_APARTMENT_FIELD"), &MeasLocationType::apartment },
        { QStringLiteral("MEASLOC_ROOM_FIELD"), &MeasLocationType::room },
        { QStringLiteral("BOILER_TYPE_FIELD"), &MeasLocationType::measComment1 },
        { QStringLiteral("MEASLOC_COMMENT_FIELD"), &MeasLocationType::measComment2 },
    };
    return table;
}

// These getters run on the location's contact, not on the location itself, so the caller has to
// check measContact() for null first.
const QHash<QString, ContactField> &locationContactFields()
{
    static const QHash<QString, ContactField> table = {
        { QStringLiteral("MEASLOC_FIRSTNAME_FIELD"), &ContactType::firstName },
        { QStringLiteral("MEASLOC_LASTNAME_FIELD"), &ContactType::lastName },
        { QStringLiteral("MEASLOC_STREET_FIELD"), &ContactType::street },
        { QStringLiteral("MEASLOC_STREETNO_FIELD"), &ContactType::streetNo },
        { QStringLiteral("MEASLOC_POSTCODE_FIELD"), &ContactType::postCode },
        { QStringLiteral("MEASLOC_CITY_FIELD"), &ContactType::city },
    };
    return table;
}

using DeviceField = QString (DeviceData::*)() const;

const QHash<QString, DeviceField> &deviceFields()
{
    // Holds only the device fields that are a plain getter. The measurement date and the title
    // need more than one getter or the extra text and are handled after this lookup in
    // sourceFieldValue.
    static const QHash<QString, DeviceField> table = {
        { QStringLiteral("DEVICE_TYPE_FIELD"), &DeviceData::deviceType },
        { QStringLiteral("DEVICE_FWVERS_FIELD"), &DeviceData::deviceFwVs },
        { QStringLiteral("DEVICE_FWDATE_FIELD"), &DeviceData::deviceFwDtText },
        { QStringLiteral("DEVICE_SERIAL_FIELD"), &DeviceData::deviceSerial },
    };
    return table;
}

// A field that already holds the value is not rewritten, and an empty
// source field never empties a stored value.
QString ifChanged(const QString &value, const QString &current)
{
    // Both cases end in an empty string, which updateParameters takes as "leave it": value "12"
    // over current "12" gives empty, and so does value "" over current "12". Only a different,
    // non-empty value such as "13" is written.
    return value == current ? QString() : value;
}

QString translatedResult(const QString &result)
{
    // The result text itself is the lookup key, so a text without a translation, for example one
    // typed by hand, is returned unchanged.
    return QCoreApplication::translate(MeasurementInputContext, result.toUtf8().constData());
}

// The technician's name: the non-empty names, joined by one blank.
QString technicianName(const ContactType &contact)
{
    // Empty names are dropped before joining so that no stray blank remains: "A" and "B" give "A
    // B", "" and "B" give "B", and two empty names give an empty text, which leaves the field as
    // it is.
    QStringList names;
    for (const QString &name : { contact.firstName(), contact.lastName() }) {
        if (!name.isEmpty())
            names.append(name);
    }
    return names.join(QLatin1Char(' '));
}

bool isClearingKept(const QString &id)
{
    // The parts may stand anywhere in the id, so values are kept along with captions:
    // "HEADER_DATE_FIELD" and "TEST_CITY_FIELD" survive. Captions without such a part, like
    // "DEVICE_TYPE" or "MEASLOC_ROOM", are emptied and come back with a later update of a kind
    // that writes them.
    for (const char *part : { "HEADER_", "CONTACT_", "TEST_", "FILE_VERSION", "ENABLE_TABLE_LAYOUT" }) {
        if (id.contains(QLatin1String(part)))
            return true;
    }
    return false;
}

} // namespace

// The order of the steps decides: clearing first, then captions, then image paths when there is no
// source, and the source object's fields last. The first step that knows the id gives the answer.
QString ReportXmlDataController::fieldValue(const QString &id, const QString &current, const QObject *source,
                                            int kind, const QString &extra) const
{
    // Clearing has to return the current text to keep it, since updateParameters writes the result
    // of this kind even when it is empty.
    if (kind == DataKind_Clear)
        return isClearingKept(id) ? current : QString();

    // An empty return value cannot tell "no caption" from "caption without text", so the flag
    // carries that. It must start as false because captionValue only ever sets it to true.
    bool matched = false;
    const QString caption = captionValue(id, current, source, kind, &matched);
    if (matched)
        return caption;

    // Without a source only image parameters can change. An empty extra text leaves the stored
    // path as it is, because ifChanged then returns empty.
    if (!source) {
        const auto image = imageParameterKinds().constFind(id);
        if (image != imageParameterKinds().constEnd() && image.value() == kind)
            return ifChanged(extra, current);
        return QString();
    }
    return sourceFieldValue(id, current, source, kind, extra);
}

QString ReportXmlDataController::captionValue(const QString &id, const QString &current, const QObject *source,
                                              int kind, bool *matched) const
{
    // A value and not a caption, but it depends on neither kind nor source, so it is answered
    // here. Each update other than clearing therefore moves the report date to today. The format
    // is fixed and does not follow the language.
    if (id == QLatin1String("HEADER_DATE_FIELD")) {
        *matched = true;
        const Clock *clock = m_clock ? m_clock : Clock::system();
        return clock->now().date().toString(QStringLiteral("dd.MM.yyyy"));
    }
    const auto caption = captions().constFind(id);
    // A caption bound to another kind counts as not found: "INSP_NAMETECHN" under
    // DataKind_Customer leaves the flag false, finds no entry further on and keeps its text.
    if (caption == captions().constEnd() || (caption->kind != AnyKind && caption->kind != kind))
        return QString();
    if (id == QLatin1String("DEVICE_FWDATE")) {
        // Written only when the stored caption is not the firmware date itself.
        const auto *device = qobject_cast<const DeviceData *>(source);
        // Without a device the comparison is with an empty text, so an empty caption stays empty.
        // The flag is left false here; the lookup goes on, no field table has this id, and the
        // parameter keeps its text.
        if (current == (device ? device->deviceFwDt() : QString()))
            return QString();
    }
    *matched = true;
    // Not passed through ifChanged: captions are written again on each update, which is how a
    // report file takes on a changed language.
    return caption->text();
}

// Each case checks the source with qobject_cast, so an object of the wrong type for the kind gives
// an empty result and the parameter keeps its text. An id the kind does not know ends the same
// way.
QString ReportXmlDataController::sourceFieldValue(const QString &id, const QString &current, const QObject *source,
                                                  int kind, const QString &extra) const
{
    switch (kind) {
    case DataKind_Customer:
        if (const auto *customer = qobject_cast<const ContactType *>(source)) {
            const auto field = customerFields().constFind(id);
            if (field != customerFields().constEnd())
                return ifChanged((customer->*field.value())(), current);
        }
        break;
    case DataKind_ServiceCompany:
        if (const auto *company = qobject_cast<const ContactType *>(source)) {
            if (id == QLatin1String("INSP_NAMETECHN_FIELD")) {
                // A field that holds one of the two names alone was typed by
                // the technician and is kept; an empty name matches nothing.
                for (const QString &name : { company->firstName(), company->lastName() }) {
                    // With the names "A" and "B", a stored "B" stays, while a stored "C" or an
                    // empty field becomes "A B".
                    if (!name.isEmpty() && current == name)
                        return QString();
                }
                return ifChanged(technicianName(*company), current);
            }
            const auto field = serviceCompanyFields().constFind(id);
            if (field != serviceCompanyFields().constEnd())
                return ifChanged((company->*field.value())(), current);
        }
        break;
    case DataKind_Location:
        if (const auto *location = qobject_cast<const MeasLocationType *>(source)) {
            const auto caption = locationCaptions().constFind(id);
            if (caption != locationCaptions().constEnd())
                return caption.value()();
            const auto field = locationFields().constFind(id);
            if (field != locationFields().constEnd())
                return ifChanged((location->*field.value())(), current);
            const auto contactField = locationContactFields().constFind(id);
            // A location without a contact person leaves these fields as they are; the null check
            // has to come before the getter is called.
            if (contactField != locationContactFields().constEnd() && location->measContact())
                return ifChanged((location->measContact()->*contactField.value())(), current);
        }
        break;
    case DataKind_ServiceData:
        if (const auto *measurement = qobject_cast<const MeasurementType *>(source)) {
            const QStringList labels = DefinedTranslations::serviceShareLabels();
            if (id == QLatin1String("SERVICEDATA_DATA"))
                return labels.value(0);
            if (id == QLatin1String("SERVICEDATA_COMMENT"))
                return labels.value(1);
            if (id == QLatin1String("SERVICEDATA_COMMENT_FIELD"))
                return ifChanged(measurement->measComment(), current);
            if (id == QLatin1String("SERVICEDATA_DATA_FIELD")) {
                // Compared with the raw result, before blanks are replaced and the text is
                // translated.
                if (measurement->measResult() == current)
                    return QString();
                QString result = measurement->measResult();
                // Form feeds and tabs become four blanks before trimming, so those at the ends
                // disappear: a tab, "OK" and a form feed end up as "OK". Trimming has to come
                // before the translation, because the lookup needs the exact text.
                result.replace(QLatin1Char('\f'), QStringLiteral("    "));
                result.replace(QLatin1Char('\t'), QStringLiteral("    "));
                return translatedResult(result.trimmed());
            }
        }
        break;
    case DataKind_Device:
        if (const auto *device = qobject_cast<const DeviceData *>(source)) {
            const auto field = deviceFields().constFind(id);
            if (field != deviceFields().constEnd())
                return ifChanged((device->*field.value())(), current);
            if (id == QLatin1String("MEAS_DATE_FIELD")) {
                // "---- ----" marks a report whose date must not follow the instrument.
                if (current == QLatin1String("---- ----"))
                    return QString();
                // The blank between date and time makes this text non-empty even when both parts
                // are empty, so the rule that an empty source leaves the field alone does not
                // apply to it.
                return ifChanged(device->measDate() + QLatin1Char(' ') + device->measTime(), current);
            }
            // For this kind the extra text is the report title; an empty title leaves the stored
            // one.
            if (id == QLatin1String("HEADER_TITLE_FIELD"))
                return ifChanged(extra, current);
        }
        break;
    case DataKind_Measurement:
        if (const auto *measurement = qobject_cast<const MeasurementType *>(source)) {
            if (id == QLatin1String("DEF_NOTES_FIELD"))
                return ifChanged(measurement->measComment(), current);
            // The raw result is compared before translation: a field that already holds it is left
            // alone, any other text is replaced by the translated result.
            if (id == QLatin1String("INSP_RESULT_FIELD"))
                return measurement->measResult() == current ? QString() : translatedResult(measurement->measResult());
            if (id == QLatin1String("INSP_RESULT_COLOR_FIELD"))
                return ifChanged(measurement->measResultColor(), current);
        }
        break;
    default:
        break;
    }
    return QString();
}

void ReportXmlDataController::updateParameters(const QString &fileName, QObject *source, int kind,
                                               const QString &extra)
{
    ReportDataDocument document(fileName);
    if (!document.isValid())
        return;
    // QDomElement is a handle to a shared node, so the copies made in the loops below still change
    // the document itself.
    const QList<QDomElement> parameters = document.parameters();

    // Clearing skips this block: the loop below empties the device fields anyway, and the
    // measurement table keeps its rows.
    if (kind != DataKind_Clear) {
        // A new master record starts a new report: no measurement table and
        // no instrument until the report is made.
        document.resetDataSource(QStringLiteral("MeasurementData"));
        const DeviceData noDevice;
        // This has to run before the main loop. For DataKind_Device a stored serial "123" is
        // emptied here, so the main loop compares the instrument's "123" with "" and writes it
        // again; in the opposite order the new values would be wiped.
        for (QDomElement parameter : parameters) {
            const QString id = parameter.attribute(QStringLiteral("id"));
            // Both parts are required, so captions such as "HEADER_DEVICEDATA" or "DEVICE_TYPE"
            // are not touched. Here the result is written even when empty, unlike in the main
            // loop, and that is what empties the fields.
            if (id.contains(QLatin1String("DEVICE")) && id.contains(QLatin1String("FIELD")))
                ReportDataDocument::setElementText(parameter, fieldValue(id, parameter.text(), &noDevice,
                                                                         DataKind_Device, QString()));
        }
    }

    // Counts only the writes of the loop below. The resets above reach the file when at least one
    // parameter is written there, and a single caption or report date field in the file is enough
    // for that.
    int written = 0;
    for (QDomElement parameter : parameters) {
        const QString value =
            fieldValue(parameter.attribute(QStringLiteral("id")), parameter.text(), source, kind, extra);
        // An empty result means "keep the text" for the other kinds, but for clearing it is the
        // new text and has to be written.
        if (kind == DataKind_Clear || !value.isEmpty()) {
            ReportDataDocument::setElementText(parameter, value);
            ++written;
        }
    }
    if (written > 0)
        document.save();
}

} // namespace Tamvorin
