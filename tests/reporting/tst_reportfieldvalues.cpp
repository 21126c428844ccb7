// The field value rules: captions in the current language, the fields of each
// data kind, the image paths without source, clearing, and what a call does
// to the measurement table and the device fields of the file.
#include "ReportDataTestFiles.h"
#include "TestEnvironment.h"
#include "xml/XmlLint.h"

#include "core/measurement/ContactType.h"
#include "core/measurement/MeasLocationType.h"
#include "core/measurement/MeasurementType.h"
#include "core/reporting/reportdata/ReportXmlDataController.h"

#include <QCoreApplication>
#include <QHash>
#include <QTemporaryDir>
#include <QTranslator>

using namespace Tamvorin;
using namespace ReportDataTest;
using TamvorinTest::XmlLint;

namespace {

// Stands in for a loaded translation file: answers every text as
// "context|source", so a test sees which context each caption was looked up in.
class ContextTranslator : public QTranslator
{
public:
    // The disambiguation and the plural count are ignored, so two texts that differ only in these
    // give the same answer. Both markers are filled in one arg() call, so a percent sign inside a
    // source text is not taken for a marker.
    QString translate(const char *context, const char *sourceText, const char * = nullptr, int = -1) const override
    {
        return QStringLiteral("%1|%2").arg(QLatin1String(context), QString::fromUtf8(sourceText));
    }
    // A QTranslator with no loaded file reports itself as empty, and installTranslator() then
    // returns false. Without this override the QVERIFY around each installation would fail.
    bool isEmpty() const override { return false; }
};

// XPath of the parameter elements themselves, not of their id attributes. Used alone it yields
// every parameter in document order; text() appends a condition on the id to pick one.
const QString ParameterIds = QStringLiteral("/NCReportData/parameters/d");

// States which parameters must survive DataKind_Clear. The parts may stand anywhere in the id:
// "HEADER_DATE_FIELD" matches "HEADER_" and keeps its text, while "CUST_CITY_FIELD" matches none
// of the five and is expected to be empty afterwards.
bool isKeptByClearing(const QString &id)
{
    for (const char *part : { "HEADER_", "CONTACT_", "TEST_", "FILE_VERSION", "ENABLE_TABLE_LAYOUT" }) {
        if (id.contains(QLatin1String(part)))
            return true;
    }
    return false;
}

} // namespace

// The tests share one controller, one clock and one set of records, all prepared once in
// initTestCase(). Each test that writes a file uses a name of its own in the temporary directory,
// so the tests do not meet through files. A test that changes the clock has to put it back.
class tst_ReportFieldValues : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // The day behind the expected "09.07.2024" in HEADER_DATE_FIELD. The controller gets the
    // address of this member, so it is declared before the controller and thereby destroyed after
    // it.
    FixedClock m_clock{ QDateTime(QDate(2024, 7, 9), QTime(10, 30)) };
    ReportXmlDataController m_controller;
    ContactType m_customer;
    ContactType m_serviceCompany;
    // Has a last name and nothing else, for the case where the technician's name has to come out
    // without a leading blank.
    ContactType m_lastNameOnly;
    ContactType m_locationContact;
    MeasLocationType m_location;
    // Same texts as m_location but no contact, so a different result between the two can only come
    // from the missing contact.
    MeasLocationType m_locationWithoutContact;
    MeasurementType m_measurement;
    DeviceData m_device;
    // Maps the source names used in the data tables to the records. The pointers are not owned,
    // they refer to members of this class; "none" stands for a call without a source.
    QHash<QString, QObject *> m_sources;

    QString path(const QString &name) const { return m_dir.filePath(name); }
    // Returns the text of the first parameter with this id. The result is empty both for an empty
    // parameter and for an id the file does not have, so tests that care about the difference
    // compare the list of ids as well.
    QString text(const QString &file, const QString &id) const
    {
        return XmlLint::texts(file, ParameterIds + QStringLiteral("[@id='%1']").arg(id)).value(0);
    }

private slots:
    // Qt Test runs this before the first test and skips all the tests if it fails. The check for
    // xmllint therefore comes first: the file tests read their results back through it.
    void initTestCase()
    {
        QVERIFY2(XmlLint::isAvailable(), "xmllint is missing: scripts/setup.sh installs libxml2-utils");
        // Has to happen before the first call that yields a date, otherwise the expected dates
        // would depend on the day the test runs.
        m_controller.setClock(&m_clock);

        // The contact name is the company and ends up in CUST_COMPANY_FIELD; the last name goes to
        // CUST_NAME_FIELD. The umlaut needs the UTF-8 conversion in the row helper of the field
        // table.
        m_customer.setContactName(QStringLiteral("Bäckerei Lange"));
        m_customer.setLastName(QStringLiteral("Lange"));
        m_customer.setFirstName(QStringLiteral("Eva"));
        m_customer.setStreet(QStringLiteral("Marktweg"));
        m_customer.setStreetNo(QStringLiteral("12"));
        m_customer.setPostCode(QStringLiteral("04109"));
        m_customer.setCity(QStringLiteral("Leipzig"));
        m_customer.setFax(QStringLiteral("0341 9"));
        m_customer.setEMail(QStringLiteral("eva@lange.de"));
        m_customer.setHomepage(QStringLiteral("lange.de"));
        // no phone: a stored phone number stays

        m_serviceCompany.setContactName(QStringLiteral("Heizung Meyer"));
        // Two numbers that are easy to mix up: the company number "HM-1" belongs in
        // TEST_COMPNUM_FIELD, the contact number "T-7" further down in TEST_IDNUM_FIELD.
        m_serviceCompany.setCompanyNo(QStringLiteral("HM-1"));
        m_serviceCompany.setLastName(QStringLiteral("Meyer"));
        m_serviceCompany.setFirstName(QStringLiteral("Jan"));
        m_serviceCompany.setContactNo(QStringLiteral("T-7"));
        m_serviceCompany.setStreet(QStringLiteral("Ring"));
        m_serviceCompany.setStreetNo(QStringLiteral("3"));
        m_serviceCompany.setPostCode(QStringLiteral("01067"));
        m_serviceCompany.setCity(QStringLiteral("Dresden"));
        m_serviceCompany.setPhone(QStringLiteral("0351 1"));
        m_serviceCompany.setFax(QStringLiteral("0351 2"));
        m_serviceCompany.setEMail(QStringLiteral("jan@meyer.de"));
        m_serviceCompany.setHomepage(QStringLiteral("meyer.de"));
        m_lastNameOnly.setLastName(QStringLiteral("Meyer"));

        m_locationContact.setFirstName(QStringLiteral("Ole"));
        m_locationContact.setLastName(QStringLiteral("Berg"));
        m_locationContact.setStreet(QStringLiteral("Hofweg"));
        m_locationContact.setStreetNo(QStringLiteral("1"));
        m_locationContact.setPostCode(QStringLiteral("04103"));
        m_locationContact.setCity(QStringLiteral("Leipzig"));
        // Both locations get identical texts here. The first comment is expected as the heat
        // generator (BOILER_TYPE_FIELD), the second as the additional information
        // (MEASLOC_COMMENT_FIELD).
        for (MeasLocationType *location : { &m_location, &m_locationWithoutContact }) {
            location->setBuilding(QStringLiteral("Haus B"));
            location->setFloor(QStringLiteral("2"));
            location->setApartment(QStringLiteral("2.1"));
            location->setRoom(QStringLiteral("Keller"));
            location->setMeasComment1(QStringLiteral("Gas boiler 24 kW"));
            location->setMeasComment2(QStringLiteral("Chimney on the roof"));
        }
        // Set on the first location alone; the rows for "location without contact" depend on the
        // second one staying without.
        m_location.setMeasContact(&m_locationContact);

        m_measurement.setMeasComment(QStringLiteral("Burner cleaned"));
        // The leading tab, the form feed and the trailing blank are there on purpose:
        // INSP_RESULT_FIELD must keep them, while SERVICEDATA_DATA_FIELD must turn the same text
        // into "Passed    with notes".
        m_measurement.setMeasResult(QStringLiteral("\tPassed\fwith notes "));
        m_measurement.setMeasResultColor(QStringLiteral("green"));
        // Date and time are handed over as two texts. MEAS_DATE_FIELD joins them with one blank to
        // "09.07.24 10:15:30".
        fillHeader(m_device, QStringLiteral("PELVANTIX R2"), QStringLiteral("3.04"), QStringLiteral("01.02.2024"),
                   QStringLiteral("06-46-00003"), QStringLiteral("09.07.24"), QStringLiteral("10:15:30"));

        // Filled last for readability only in part: the tables refer to these keys by their exact
        // spelling, and value() returns a null pointer for an unknown key, just as it does for
        // "none".
        m_sources = { { "none", nullptr }, { "customer", &m_customer }, { "service", &m_serviceCompany },
                      { "last name only", &m_lastNameOnly }, { "location", &m_location },
                      { "location without contact", &m_locationWithoutContact },
                      { "measurement", &m_measurement }, { "device", &m_device } };
    }

    // --- Captions --------------------------------------------------------------

    void captionsFollowTheLoadedTranslation_data()
    {
        // The column types must match those in the QFETCH calls of the test function exactly,
        // which is why the data kind is an int in both places.
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("caption");
        // The row name is built from id, kind and source because an id can occur more than once:
        // DEVICE_FWDATE and HEADER_MEASLOC each appear with a caption and without one.
        const auto row = [](const char *id, int kind, const char *source, const char *caption) {
            QTest::addRow("%s %d %s", id, kind, source) << QString::fromLatin1(id) << kind
                                                         << QString::fromLatin1(source) << QString::fromUtf8(caption);
        };
        const int customer = DataKind_Customer;
        row("HEADER_TITLE", customer, "none", "Tamvorin::TitleLabels|Measurement Protocol");
        // Looked up in the controller's own context, unlike the other titles around it.
        // CUST_COMPANY below is such a case too: its "Customer" and the "Customer" of
        // HEADER_CUSTOMER are two entries for a translator and may be translated differently.
        row("HEADER_DATE", customer, "none", "Tamvorin::ReportXmlDataController|Measurement date");
        // No context in front: the date comes from the clock and does not pass through the
        // translation.
        row("HEADER_DATE_FIELD", customer, "none", "09.07.2024");
        row("HEADER_SERVICE", customer, "none", "Tamvorin::TitleLabels|Service Company");
        row("HEADER_CUSTOMER", customer, "none", "Tamvorin::TitleLabels|Customer");
        row("HEADER_DEVICEDATA", customer, "none", "Tamvorin::TitleLabels|Testing device information");
        row("HEADER_MEASUREMENT", customer, "none", "Tamvorin::TitleLabels|Measurements");
        row("HEADER_DIAGRAM", customer, "none", "Tamvorin::TitleLabels|Diagrams");
        row("HEADER_NOTES", customer, "none", "Tamvorin::TitleLabels|Notes");
        row("HEADER_INSPECTION", customer, "none", "Tamvorin::TitleLabels|Summary");
        row("HEADER_ATTACHMENT", customer, "none", "Tamvorin::TitleLabels|Attachment");
        row("CONTACT_LASTNAME", customer, "none", "Tamvorin::ContactLabels|Name:");
        row("CONTACT_FIRSTNAME", customer, "none", "Tamvorin::ContactLabels|Forename:");
        row("CONTACT_STREET", customer, "none", "Tamvorin::ContactLabels|Street:");
        row("CONTACT_STREETNO", customer, "none", "Tamvorin::ContactLabels|Street No:");
        row("CONTACT_POSTCODE", customer, "none", "Tamvorin::ContactLabels|Postcode:");
        row("CONTACT_CITY", customer, "none", "Tamvorin::ContactLabels|City:");
        row("CONTACT_PHONE", customer, "none", "Tamvorin::ContactLabels|Phone:");
        row("CONTACT_FAX", customer, "none", "Tamvorin::ContactLabels|Fax:");
        row("CONTACT_EMAIL", customer, "none", "Tamvorin::ContactLabels|E-Mail:");
        row("CONTACT_WEB", customer, "none", "Tamvorin::ContactLabels|Web:");
        row("CUST_COMPANY", customer, "none", "Tamvorin::ReportXmlDataController|Customer");
        row("TEST_COMPANY", customer, "none", "Tamvorin::ReportXmlDataController|Company");
        // The next four rows use four different data kinds, since these device captions are due
        // whatever kind is being written.
        row("DEVICE_MANU", customer, "none", "Tamvorin::DeviceLabels|Manufacturer:");
        row("DEVICE_TYPE", DataKind_Location, "none", "Tamvorin::DeviceLabels|Device:");
        row("DEVICE_FWVERS", DataKind_Measurement, "none", "Tamvorin::DeviceLabels|Firmware version:");
        row("DEVICE_SERIAL", DataKind_ServiceCompany, "service", "Tamvorin::DeviceLabels|Serial:");
        row("DEF_NOTES", customer, "none", "Tamvorin::GenericLabels|Comment:");
        row("INSP_SIGNAGETECHN", customer, "none", "Tamvorin::InspectionLabels|Maintainer signature:");
        row("INSP_SIGNAGECUST", customer, "none", "Tamvorin::InspectionLabels|Customer signature:");
        row("INSP_RESULT", customer, "none", "Tamvorin::InspectionLabels|Test result:");
        // Captions with a condition of their own.
        row("DEVICE_FWDATE", DataKind_Device, "device", "Tamvorin::DeviceLabels|Firmware date:");
        // An empty result means there is nothing to write, although "old" is passed as the present
        // text. The firmware date caption appears with the device and not in a customer call.
        row("DEVICE_FWDATE", customer, "none", "");
        row("INSP_NAMETECHN", DataKind_ServiceCompany, "service", "Tamvorin::InspectionLabels|Name:");
        // The caption of the technician's name belongs to the service company, so a customer
        // record does not bring it along.
        row("INSP_NAMETECHN", customer, "customer", "");
        // The location family, only with a location.
        row("HEADER_MEASLOC", DataKind_Location, "location", "Tamvorin::TitleLabels|Location");
        row("MEASLOC_BUILDING", DataKind_Location, "location", "Tamvorin::LocationLabels|Building:");
        row("MEASLOC_FLOOR", DataKind_Location, "location", "Tamvorin::LocationLabels|Floor:");
        row("MEASLOC_APARTMENT", DataKind_Location, "location", "Tamvorin::LocationLabels|Apartment:");
        row("MEASLOC_ROOM", DataKind_Location, "location", "Tamvorin::LocationLabels|Room:");
        row("BOILER_TYPE", DataKind_Location, "location", "Tamvorin::LocationLabels|Heat generator:");
        row("MEASLOC_COMMENT", DataKind_Location, "location", "Tamvorin::LocationLabels|Additional information:");
        row("MEASLOC_IMAGE", DataKind_Location, "location", "Tamvorin::LocationLabels|Picture of Location:");
        // Name, forename, street and city of the location's contact share their translations with
        // the general contact captions, hence the ContactLabels context.
        row("MEASLOC_LASTNAME", DataKind_Location, "location", "Tamvorin::ContactLabels|Name:");
        row("MEASLOC_FIRSTNAME", DataKind_Location, "location", "Tamvorin::ContactLabels|Forename:");
        row("MEASLOC_STREET", DataKind_Location, "location", "Tamvorin::ContactLabels|Street:");
        row("MEASLOC_CITY", DataKind_Location, "location", "Tamvorin::ContactLabels|City:");
        // Same kind as the rows above but without a record: the kind alone is not enough to get
        // the location captions.
        row("HEADER_MEASLOC", DataKind_Location, "none", "");
        // Service data, and results translated as the measurement page shows them.
        row("SERVICEDATA_DATA", DataKind_ServiceData, "measurement", "TamvorinUi::ServiceSharePage|Device specific data");
        row("SERVICEDATA_COMMENT", DataKind_ServiceData, "measurement", "TamvorinUi::ServiceSharePage|Service reason");
        // The order of steps shows in the lookup text: the white space is tidied first and the
        // tidied text is then translated. INSP_RESULT_FIELD below looks up the raw result, so the
        // two fields use different keys for the same measurement.
        row("SERVICEDATA_DATA_FIELD", DataKind_ServiceData, "measurement",
            "TamvorinUi::MeasurementInput|Passed    with notes");
        row("INSP_RESULT_FIELD", DataKind_Measurement, "measurement",
            "TamvorinUi::MeasurementInput|\tPassed\fwith notes ");
    }

    void captionsFollowTheLoadedTranslation()
    {
        QFETCH(QString, id);
        QFETCH(int, kind);
        QFETCH(QString, source);
        QFETCH(QString, caption);
        ContextTranslator translator;
        QVERIFY(QCoreApplication::installTranslator(&translator));
        // "old" differs from every expected caption. A present text equal to the new value could
        // give an empty result, as the row "value already there is not rewritten" in the field
        // table shows.
        const QString value = m_controller.fieldValue(id, QStringLiteral("old"), m_sources.value(source), kind,
                                                      QString());
        // Removed before the comparison, so that the translation covers the one call and nothing
        // that follows it.
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(value, caption);
    }

    void writtenCaptionsAreThoseOfTheLanguageOfTheCall()
    {
        const QString file = copyOf(DataTemplateResource, path(QStringLiteral("captions.xml")));
        ContextTranslator translator;
        QVERIFY(QCoreApplication::installTranslator(&translator));
        m_controller.updateParameters(file, &m_customer, DataKind_Customer);
        QCoreApplication::removeTranslator(&translator);
        // The translator is gone by now, so the context in front of the text can only come from
        // what the call stored in the file.
        QCOMPARE(text(file, "HEADER_TITLE"), QStringLiteral("Tamvorin::TitleLabels|Measurement Protocol"));
        QCOMPARE(text(file, "CUST_COMPANY"), QStringLiteral("Tamvorin::ReportXmlDataController|Customer"));

        // Without the translation the next call writes the source texts.
        m_controller.updateParameters(file, &m_customer, DataKind_Customer);
        QCOMPARE(text(file, "HEADER_TITLE"), QStringLiteral("Measurement Protocol"));
        QCOMPARE(text(file, "CONTACT_LASTNAME"), QStringLiteral("Name:"));
        // problems() gives an empty text for a file without complaints; comparing with it instead
        // of checking a flag puts the complaints into the failure message.
        QCOMPARE(XmlLint::problems(file), QString());
    }

    // --- Fields of each kind ---------------------------------------------------

    void sourceFieldsFillTheirParameters_data()
    {
        // "current" is the text the parameter holds before the call, "extra" the additional text
        // argument, which serves as report title or as image path depending on kind and source.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("extra");
        QTest::addColumn<QString>("value"); // empty: the parameter keeps its text
        const auto row = [](const char *tag, int kind, const char *source, const char *id, const char *current,
                            const char *extra, const char *value) {
            QTest::newRow(tag) << kind << QString::fromLatin1(source) << QString::fromLatin1(id)
                               << QString::fromUtf8(current) << QString::fromUtf8(extra) << QString::fromUtf8(value);
        };
        const int customer = DataKind_Customer;
        row("customer company", customer, "customer", "CUST_COMPANY_FIELD", "", "", "Bäckerei Lange");
        // A stored text gives way to a filled source field: "x" becomes "Lange". The phone row
        // further down is the opposite case, where an empty source field must not wipe out "0341
        // 1".
        row("customer name", customer, "customer", "CUST_NAME_FIELD", "x", "", "Lange");
        row("customer first name", customer, "customer", "CUST_FIRSTNAME_FIELD", "", "", "Eva");
        row("customer street", customer, "customer", "CUST_STREET_FIELD", "", "", "Marktweg");
        row("customer number", customer, "customer", "CUST_STREETNR_FIELD", "", "", "12");
        row("customer post code", customer, "customer", "CUST_POSTCODE_FIELD", "", "", "04109");
        row("customer city", customer, "customer", "CUST_CITY_FIELD", "", "", "Leipzig");
        row("customer fax", customer, "customer", "CUST_FAX_FIELD", "", "", "0341 9");
        row("customer mail", customer, "customer", "CUST_EMAIL_FIELD", "", "", "eva@lange.de");
        row("customer web", customer, "customer", "CUST_WEB_FIELD", "", "", "lange.de");
        row("empty phone keeps the stored one", customer, "customer", "CUST_PHONE_FIELD", "0341 1", "", "");
        // The source also says "Leipzig", so the result is empty. A caller can tell from this that
        // the file needs no change for the field.
        row("value already there is not rewritten", customer, "customer", "CUST_CITY_FIELD", "Leipzig", "", "");
        row("customer fills no service field", customer, "customer", "TEST_COMPANY_FIELD", "", "", "");

        const int service = DataKind_ServiceCompany;
        row("service company", service, "service", "TEST_COMPANY_FIELD", "", "", "Heizung Meyer");
        row("service company number", service, "service", "TEST_COMPNUM_FIELD", "", "", "HM-1");
        row("service name", service, "service", "TEST_NAME_FIELD", "", "", "Meyer");
        row("service first name", service, "service", "TEST_FIRSTNAME_FIELD", "", "", "Jan");
        row("service id", service, "service", "TEST_IDNUM_FIELD", "", "", "T-7");
        row("service street", service, "service", "TEST_STREET_FIELD", "", "", "Ring");
        row("service number", service, "service", "TEST_STREETNR_FIELD", "", "", "3");
        row("service post code", service, "service", "TEST_POSTCODE_FIELD", "", "", "01067");
        row("service city", service, "service", "TEST_CITY_FIELD", "", "", "Dresden");
        row("service phone", service, "service", "TEST_PHONE_FIELD", "", "", "0351 1");
        row("service fax", service, "service", "TEST_FAX_FIELD", "", "", "0351 2");
        row("service mail", service, "service", "TEST_EMAIL_FIELD", "", "", "jan@meyer.de");
        row("service web", service, "service", "TEST_WEB_FIELD", "", "", "meyer.de");
        // First and last name are joined with one blank. A stored "JanMeyer" is replaced by "Jan
        // Meyer", but a stored "Jan" or "Meyer" gives an empty result and so stays as it is.
        row("technician: both names, one blank", service, "service", "INSP_NAMETECHN_FIELD", "", "", "Jan Meyer");
        row("technician: joined names of old", service, "service", "INSP_NAMETECHN_FIELD", "JanMeyer", "", "Jan Meyer");
        row("technician: first name alone kept", service, "service", "INSP_NAMETECHN_FIELD", "Jan", "", "");
        row("technician: last name alone kept", service, "service", "INSP_NAMETECHN_FIELD", "Meyer", "", "");
        row("technician: already there", service, "service", "INSP_NAMETECHN_FIELD", "Jan Meyer", "", "");
        // With no first name the blank is left out as well: the value is "Meyer", not " Meyer".
        row("technician: last name only", service, "last name only", "INSP_NAMETECHN_FIELD", "", "", "Meyer");

        const int location = DataKind_Location;
        row("building", location, "location", "MEASLOC_BUILDING_FIELD", "", "", "Haus B");
        row("floor", location, "location", "MEASLOC_FLOOR_FIELD", "", "", "2");
        row("apartment", location, "location", "MEASLOC_APARTMENT_FIELD", "", "", "2.1");
        row("room", location, "location", "MEASLOC_ROOM_FIELD", "", "", "Keller");
        row("heat generator", location, "location", "BOILER_TYPE_FIELD", "", "", "Gas boiler 24 kW");
        row("additional information", location, "location", "MEASLOC_COMMENT_FIELD", "", "", "Chimney on the roof");
        row("contact first name", location, "location", "MEASLOC_FIRSTNAME_FIELD", "", "", "Ole");
        row("contact last name", location, "location", "MEASLOC_LASTNAME_FIELD", "", "", "Berg");
        row("contact street", location, "location", "MEASLOC_STREET_FIELD", "", "", "Hofweg");
        row("contact number", location, "location", "MEASLOC_STREETNO_FIELD", "", "", "1");
        row("contact post code", location, "location", "MEASLOC_POSTCODE_FIELD", "", "", "04103");
        row("contact city", location, "location", "MEASLOC_CITY_FIELD", "", "", "Leipzig");
        // Without a contact the stored "Alt" must stay instead of being overwritten with nothing;
        // the building in the next row does not depend on the contact and is still set.
        row("no contact: contact field kept", location, "location without contact", "MEASLOC_LASTNAME_FIELD",
            "Alt", "", "");
        row("no contact: building still set", location, "location without contact", "MEASLOC_BUILDING_FIELD",
            "", "", "Haus B");
        // Kind and record do not fit together here: a contact arrives in a location call. The
        // mismatch has to end in an empty result.
        row("record of another type fills nothing", location, "customer", "MEASLOC_BUILDING_FIELD", "", "", "");

        const int serviceData = DataKind_ServiceData;
        row("service data: tabs and form feeds", serviceData, "measurement", "SERVICEDATA_DATA_FIELD", "", "",
            "Passed    with notes");
        // The stored text is compared with the raw result, before tabs and form feeds are
        // replaced. It equals the raw result here, so the result is empty even though the tidied
        // text would be a different one.
        row("service data: same result kept", serviceData, "measurement", "SERVICEDATA_DATA_FIELD",
            "\tPassed\fwith notes ", "", "");
        row("service reason", serviceData, "measurement", "SERVICEDATA_COMMENT_FIELD", "", "", "Burner cleaned");

        const int device = DataKind_Device;
        row("device type", device, "device", "DEVICE_TYPE_FIELD", "", "", "PELVANTIX R2");
        row("firmware", device, "device", "DEVICE_FWVERS_FIELD", "", "", "3.04");
        row("firmware date", device, "device", "DEVICE_FWDATE_FIELD", "", "", "01.02.2024");
        row("serial", device, "device", "DEVICE_SERIAL_FIELD", "", "", "06-46-00003");
        row("measurement date", device, "device", "MEAS_DATE_FIELD", "", "", "09.07.24 10:15:30");
        // A stored "---- ----" wins over the date of the device, in contrast to the row above,
        // where an empty parameter receives it.
        row("measurement date placeholder kept", device, "device", "MEAS_DATE_FIELD", "---- ----", "", "");
        // The title comes from the extra text and not from the device, and its trailing blank is
        // kept. With an empty extra text, as in the next row, the stored title stays.
        row("report title", device, "device", "HEADER_TITLE_FIELD", "", "Flue gas ", "Flue gas ");
        row("no report title", device, "device", "HEADER_TITLE_FIELD", "Old", "", "");
        row("manufacturer has no rule", device, "device", "DEVICE_MANU_FIELD", "", "", "");

        const int measurement = DataKind_Measurement;
        row("notes", measurement, "measurement", "DEF_NOTES_FIELD", "", "", "Burner cleaned");
        row("result", measurement, "measurement", "INSP_RESULT_FIELD", "", "", "\tPassed\fwith notes ");
        row("result colour", measurement, "measurement", "INSP_RESULT_COLOR_FIELD", "black", "", "green");

        // Without a source the extra text is taken as an image path, and the kind decides which
        // image fields accept it: logo and customer signature for the customer, the picture for
        // the location, the technician's signature for the measurement.
        row("no source: customer logo", customer, "none", "CUST_LOGO_FIELD", "", "logo.png", "logo.png");
        row("no source: customer signature", customer, "none", "INSP_SIGNAGECUST_FIELD", "", "sig.png", "sig.png");
        row("no source: location picture", location, "none", "MEASLOC_IMAGE_FIELD", "", "loc.jpg", "loc.jpg");
        row("no source: technician signature", measurement, "none", "INSP_SIGNAGETECHN_FIELD", "", "t.png", "t.png");
        row("no source: same path kept", customer, "none", "CUST_LOGO_FIELD", "logo.png", "logo.png", "");
        // The path is offered, but a customer call must not fill the location's picture. In the
        // next row the kind fits, but the field is no image.
        row("no source: image of another kind", customer, "none", "MEASLOC_IMAGE_FIELD", "", "loc.jpg", "");
        row("no source: no field", customer, "none", "CUST_CITY_FIELD", "", "x", "");
        // For DataKind_Clear the result is the text the parameter shall have afterwards. A kept
        // parameter therefore returns its present text, "Title" here, and an empty result really
        // empties it, unlike in the rows of the other kinds.
        row("clearing keeps a caption", DataKind_Clear, "customer", "HEADER_TITLE", "Title", "", "Title");
        row("clearing keeps the service company", DataKind_Clear, "none", "TEST_CITY_FIELD", "Dresden", "", "Dresden");
        row("clearing empties a field", DataKind_Clear, "customer", "CUST_CITY_FIELD", "Leipzig", "", "");
        row("clearing empties the colour", DataKind_Clear, "none", "INSP_RESULT_COLOR_FIELD", "black", "", "");
    }

    void sourceFieldsFillTheirParameters()
    {
        QFETCH(int, kind);
        QFETCH(QString, source);
        QFETCH(QString, id);
        QFETCH(QString, current);
        QFETCH(QString, extra);
        QFETCH(QString, value);
        // A misspelled source name would otherwise give a null pointer and run silently as a row
        // without source.
        QVERIFY(m_sources.contains(source));
        // No translator is installed here, so the result "Passed    with notes" is the source text
        // itself.
        QCOMPARE(m_controller.fieldValue(id, current, m_sources.value(source), kind, extra), value);
    }

    // --- Whole files -----------------------------------------------------------

    void clearingKeepsCaptionsAndTheServiceCompanyOnly()
    {
        const QString file = copyOf(DataTemplateResource, path(QStringLiteral("clear.xml")));
        m_controller.updateParameters(file, &m_serviceCompany, DataKind_ServiceCompany);
        m_controller.updateParameters(file, &m_customer, DataKind_Customer);
        m_controller.updateParameters(file, &m_location, DataKind_Location);
        // Gives these three parameters a text before clearing, so that an empty text afterwards is
        // an effect of the clearing. None of their ids matches isKeptByClearing().
        m_controller.setParameterValues({ "ORDER_ID_FIELD", "LOCATION_NAME_FIELD", "FOOTER_DESCRIPTION" },
                                        { "A-1", "Site", "Footer" }, file);
        const QList<QStringList> rows{ { "t", "d", "s", "a:", "1 %", "", "" } };
        // The row has to be written after the updateParameters() calls above, because a customer
        // call, for one, removes the rows of this table. It has seven cells for the seven columns
        // of the table.
        m_controller.writeDataSourceRows(rows, QStringLiteral("MeasurementData"), file);
        const QStringList before = XmlLint::texts(file, ParameterIds);

        m_controller.updateParameters(file, nullptr, DataKind_Clear);
        QCOMPARE(XmlLint::problems(file), QString());
        const QStringList after = XmlLint::texts(file, ParameterIds);
        // Checked before the loop, which reads the list by index. The loop also relies on the file
        // holding its parameters in the order of DataTemplateIds.
        QCOMPARE(after.size(), DataTemplateIds.size());
        for (int i = 0; i < DataTemplateIds.size(); ++i) {
            const QString &id = DataTemplateIds.at(i);
            QCOMPARE(after.at(i), isKeptByClearing(id) ? before.at(i) : QString());
        }
        // The loop would also accept a kept parameter that was empty before and after. These three
        // comparisons make sure that real texts came through.
        QCOMPARE(text(file, "FILE_VERSION"), QStringLiteral("1.50"));
        QCOMPARE(text(file, "TEST_COMPANY_FIELD"), QStringLiteral("Heizung Meyer"));
        QCOMPARE(text(file, "HEADER_TITLE"), QStringLiteral("Measurement Protocol"));
        // Clearing leaves the measurement rows alone; that sets it apart from the customer call in
        // the next test, which removes them.
        QCOMPARE(XmlLint::rows(file, QStringLiteral("//datasource[@id='MeasurementData']/row")), rows);
    }

    void otherKindsResetTheMeasurementTableAndTheDeviceFields()
    {
        const QString file = copyOf(DataTemplateResource, path(QStringLiteral("reset.xml")));
        // One measured value gives one table row, and the same call fills the device fields and
        // the report title.
        m_controller.writeMeasurementReportData({ { 10, entity(10, "7.5", "O2", "", UNIT_REL_percent) } }, &m_device, file,
                                                QStringLiteral("Flue gas"));
        // The manufacturer has no rule in the device kind, so it is set by hand, along with the
        // date of the last check; otherwise an empty field after the reset would prove nothing.
        m_controller.setParameterValues({ "DEVICE_MANU_FIELD", "DEVICE_DATELASTCHECK_FIELD" }, { "Q", "2023" }, file);
        // Confirms the starting state: a filled serial number and one row, so that their absence
        // later is due to the customer call.
        QCOMPARE(text(file, "DEVICE_SERIAL_FIELD"), QStringLiteral("06-46-00003"));
        QCOMPARE(XmlLint::select(file, QStringLiteral("//datasource[@id='MeasurementData']/row")).size(), 1);

        m_controller.updateParameters(file, &m_customer, DataKind_Customer);
        QCOMPARE(XmlLint::problems(file), QString());
        QCOMPARE(XmlLint::select(file, QStringLiteral("//datasource[@id='MeasurementData']/row")).size(), 0);
        // Just the rows go. The seven column definitions must stay, since the table is still
        // needed for later measurements.
        QCOMPARE(XmlLint::select(file, QStringLiteral("//datasource[@id='MeasurementData']/columns/column")).size(), 7);
        for (const char *id : { "DEVICE_MANU_FIELD", "DEVICE_TYPE_FIELD", "DEVICE_FWVERS_FIELD", "DEVICE_FWDATE_FIELD",
                                "DEVICE_SERIAL_FIELD", "DEVICE_DATELASTCHECK_FIELD" })
            QVERIFY2(text(file, id).isEmpty(), id);
        // The report title is written together with the device data but is not part of the reset.
        // The blank at its end comes from the title "Flue gas" given above.
        QCOMPARE(text(file, "HEADER_TITLE_FIELD"), QStringLiteral("Flue gas "));
        QCOMPARE(text(file, "CUST_CITY_FIELD"), QStringLiteral("Leipzig"));
    }

    // "ServiceValues.xml" holds no captions: it is rewritten only for a changed
    // field, and never gets parameters it does not have.
    void valuesFileIsRewrittenOnlyForAChangedField()
    {
        const QString file = path(QStringLiteral("ServiceValues.xml"));
        // Kept as bytes, so the comparisons below notice any rewriting, even one that changes
        // nothing but the formatting.
        const QByteArray stored = reportData({ { "FILE_VERSION", "1.02" }, { "TEST_COMPANY_FIELD", "Heizung Meyer" },
                                               { "TEST_NAME_FIELD", QString() }, { "TEST_CITY_FIELD", "Dresden" },
                                               { "TEST_LOGO_FIELD", "logo.png" } });
        QVERIFY(writeAll(file, stored));
        // The file has no customer field and no caption, so the call finds nothing to change and
        // must not add CUST_ parameters either.
        m_controller.updateParameters(file, &m_customer, DataKind_Customer);
        QCOMPARE(readAll(file), stored);
        // Holds the two values the file already has and no last name, so each field is either
        // equal or empty in the source. Neither case may lead to a write.
        ContactType sameCompany;
        sameCompany.setContactName(QStringLiteral("Heizung Meyer"));
        sameCompany.setCity(QStringLiteral("Dresden"));
        m_controller.updateParameters(file, &sameCompany, DataKind_ServiceCompany);
        QCOMPARE(readAll(file), stored);

        // Now the last name is new: the empty TEST_NAME_FIELD becomes "Meyer". Street, phone and
        // the other values of the company have no parameter in this file and are dropped, and the
        // version stays "1.02".
        m_controller.updateParameters(file, &m_serviceCompany, DataKind_ServiceCompany);
        QCOMPARE(XmlLint::problems(file), QString());
        QCOMPARE(XmlLint::attributes(file, ParameterIds, QStringLiteral("id")),
                 (QStringList{ "FILE_VERSION", "TEST_COMPANY_FIELD", "TEST_NAME_FIELD", "TEST_CITY_FIELD",
                               "TEST_LOGO_FIELD" }));
        QCOMPARE(XmlLint::texts(file, ParameterIds),
                 (QStringList{ "1.02", "Heizung Meyer", "Meyer", "Dresden", "logo.png" }));
    }

    // A repeated call writes the captions (and today's date) again; the
    // fields keep what they hold.
    void repeatedCallRewritesCaptionsAndTheDate()
    {
        const QString file = copyOf(DataTemplateResource, path(QStringLiteral("repeat.xml")));
        m_controller.updateParameters(file, &m_customer, DataKind_Customer);
        // One caption and one field are changed by hand. The caption must return to "Customer"
        // with the next call, whereas the phone number stays because the customer record has none.
        m_controller.setParameterValues({ "HEADER_CUSTOMER", "CUST_PHONE_FIELD" }, { "edited", "0341 1" }, file);
        m_clock.set(QDateTime(QDate(2024, 7, 10), QTime(8, 0)));
        m_controller.updateParameters(file, &m_customer, DataKind_Customer);
        // Put back before the comparisons: a failing QCOMPARE leaves the function at once, and the
        // other tests would then run with 10 July.
        m_clock.set(QDateTime(QDate(2024, 7, 9), QTime(10, 30)));
        QCOMPARE(text(file, "HEADER_CUSTOMER"), QStringLiteral("Customer"));
        QCOMPARE(text(file, "HEADER_DATE_FIELD"), QStringLiteral("10.07.2024"));
        QCOMPARE(text(file, "CUST_CITY_FIELD"), QStringLiteral("Leipzig"));
        QCOMPARE(text(file, "CUST_PHONE_FIELD"), QStringLiteral("0341 1"));
        QCOMPARE(XmlLint::problems(file), QString());
    }

    void measurementDatePlaceholderStaysUntilCleared()
    {
        const QString file = copyOf(DataTemplateResource, path(QStringLiteral("placeholder.xml")));
        // The placeholder must be in the file before the device data is written, otherwise the
        // empty parameter would take "09.07.24 10:15:30".
        m_controller.setParameterValues({ "MEAS_DATE_FIELD" }, { "---- ----" }, file);
        m_controller.writeMeasurementReportData({}, &m_device, file, QStringLiteral("Flue gas"));
        // This call empties the device fields, but the measurement date is not one of them and
        // keeps its placeholder.
        m_controller.updateParameters(file, &m_customer, DataKind_Customer);
        QCOMPARE(text(file, "MEAS_DATE_FIELD"), QStringLiteral("---- ----"));
        m_controller.updateParameters(file, nullptr, DataKind_Clear);
        QCOMPARE(text(file, "MEAS_DATE_FIELD"), QString());
        QCOMPARE(XmlLint::problems(file), QString());
    }

    void withoutSourceTheExtraTextIsTheImagePath()
    {
        const QString file = path(QStringLiteral("images.xml"));
        QVERIFY(writeAll(file, reportData({ { "CUST_LOGO_FIELD", QString() }, { "INSP_SIGNAGECUST_FIELD", "old.png" },
                                            { "MEASLOC_IMAGE_FIELD", QString() }, { "CUST_CITY_FIELD", "Leipzig" } })));
        // One call writes the path to both customer images, replacing the stored "old.png". The
        // location picture stays empty because the kind does not fit, and the city keeps its text
        // because without a source no field other than an image is touched.
        m_controller.updateParameters(file, nullptr, DataKind_Customer, QStringLiteral("/images/logo.png"));
        QCOMPARE(XmlLint::problems(file), QString());
        QCOMPARE(XmlLint::texts(file, ParameterIds),
                 (QStringList{ "/images/logo.png", "/images/logo.png", "", "Leipzig" }));
    }
};

TAMVORIN_TEST_GUILESS_MAIN(tst_ReportFieldValues)
#include "tst_reportfieldvalues.moc"
