// The address blocks of the table layout: which lines a contact and a
// location give, how two blocks are paired, and which tables a call writes.
#include "ReportDataTestFiles.h"
#include "TestEnvironment.h"
#include "xml/XmlLint.h"

#include "core/database/FileHelper.h"
#include "core/measurement/ContactType.h"
#include "core/measurement/MeasLocationType.h"
#include "core/reporting/reportdata/ReportXmlDataController.h"

#include <QTemporaryDir>

#include <memory>

using namespace Tamvorin;
using namespace ReportDataTest;
using TamvorinTest::XmlLint;

namespace {

// The path takes only rows directly under the data source with this id, so a test on one address
// table is not disturbed by rows of the other.
const QString ContactRows = QStringLiteral("//datasource[@id='ContactData']/row");
const QString LocationRows = QStringLiteral("//datasource[@id='LocationData']/row");

// A contact from "field=value" pairs.
std::unique_ptr<ContactType> contact(const QStringList &fields)
{
    // Each entry is split at its first "=" only: the name is what stands before it, and everything
    // behind it, further "=" included, is the value. An entry without "=" sets an empty value.
    auto result = std::make_unique<ContactType>();
    for (const QString &field : fields) {
        const QByteArray name = field.section(QLatin1Char('='), 0, 0).toLatin1();
        // QObject::setProperty returns false when the class declares no such property and then
        // merely adds a dynamic one. Aborting here keeps a misspelt field name from passing as a
        // contact that lacks the field.
        if (!result->setProperty(name.constData(), field.section(QLatin1Char('='), 1)))
            qFatal("ContactType has no field %s", name.constData());
    }
    return result;
}

std::unique_ptr<ContactType> fullContact(const QString &prefix)
{
    return contact({ "contactName=" + prefix + " GmbH", "firstName=Jan", "lastName=" + prefix, "street=Ring",
                     "streetNo=3", "postCode=01067", "city=Dresden", "phone=0351 1", "fax=0351 2",
                     "eMail=info@" + prefix + ".de", "homepage=" + prefix + ".de" });
}

} // namespace

// The line and pairing tests call static functions and touch no file; the last two tests write XML
// and read it back through xmllint. Qt Test runs the slots in the order they are declared and
// calls a "_data" slot before the test of the same name.
class tst_ContactLocationTables : public QObject
{
    Q_OBJECT

private:
    // Removed together with its files when the test object is destroyed.
    QTemporaryDir m_dir;
    ReportXmlDataController m_controller;

    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    // A failure in initTestCase makes Qt Test skip the test functions, so a missing tool shows up
    // as one failure with the hint instead of many puzzling ones.
    void initTestCase() { QVERIFY2(XmlLint::isAvailable(), "xmllint is missing: scripts/setup.sh installs libxml2-utils"); }

    // The long form runs company, person, street, place, phone, fax, mail, homepage; the short
    // form keeps only person, street and place. The rows with a single part make sure that no
    // joining space is left over: "lastName=Meyer" must give "Meyer", not " Meyer".
    void addressLinesLeaveOutWhatIsMissing_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("longForm");
        QTest::addColumn<QStringList>("shortForm");
        QTest::newRow("everything") << QStringList{ "contactName=Meyer GmbH", "firstName=Jan", "lastName=Meyer",
                                                    "street=Ring", "streetNo=3", "postCode=01067", "city=Dresden",
                                                    "phone=1", "fax=2", "eMail=a@b.de", "homepage=b.de" }
                                    << QStringList{ "Meyer GmbH", "Jan Meyer", "Ring 3", "01067 Dresden", "1", "2",
                                                    "a@b.de", "b.de" }
                                    << QStringList{ "Jan Meyer", "Ring 3", "01067 Dresden" };
        QTest::newRow("last name only") << QStringList{ "lastName=Meyer" } << QStringList{ "Meyer" }
                                        << QStringList{ "Meyer" };
        QTest::newRow("first name only") << QStringList{ "firstName=Jan" } << QStringList{ "Jan" }
                                         << QStringList{ "Jan" };
        QTest::newRow("post code without city") << QStringList{ "postCode=01067" } << QStringList{ "01067" }
                                                << QStringList{ "01067" };
        QTest::newRow("city without post code") << QStringList{ "city=Dresden" } << QStringList{ "Dresden" }
                                                << QStringList{ "Dresden" };
        QTest::newRow("street without number") << QStringList{ "street=Ring" } << QStringList{ "Ring" }
                                               << QStringList{ "Ring" };
        // A house number means nothing without its street, so "3" appears in neither form and the
        // city moves up to the first line.
        QTest::newRow("number without street") << QStringList{ "streetNo=3", "city=Dresden" }
                                               << QStringList{ "Dresden" } << QStringList{ "Dresden" };
        // The mobile number is in neither form. Company and phone belong to the long form alone,
        // which leaves the short one without a line.
        QTest::newRow("company and phone only") << QStringList{ "contactName=Meyer GmbH", "phone=1", "mobile=2" }
                                                << QStringList{ "Meyer GmbH", "1" } << QStringList();
        QTest::newRow("nothing") << QStringList() << QStringList() << QStringList();
    }

    void addressLinesLeaveOutWhatIsMissing()
    {
        QFETCH(QStringList, fields);
        QFETCH(QStringList, longForm);
        QFETCH(QStringList, shortForm);
        const std::unique_ptr<ContactType> c = contact(fields);
        QCOMPARE(ReportXmlDataController::contactAddressLines(c.get(), true), longForm);
        QCOMPARE(ReportXmlDataController::contactAddressLines(c.get(), false), shortForm);
        // A null contact counts as one with no fields, so callers may pass an absent contact
        // straight on.
        QCOMPARE(ReportXmlDataController::contactAddressLines(nullptr, true), QStringList());
    }

    void locationLinesHaveNoGaps()
    {
        MeasLocationType location;
        location.setBuilding(QStringLiteral("Haus B"));
        location.setApartment(QStringLiteral("2.1"));
        location.setMeasComment1(QStringLiteral("Gas boiler"));
        location.setMeasComment2(QStringLiteral("Roof"));
        // Only the first two comments belong to the block; this one must not show up in either
        // comparison below.
        location.setMeasComment3(QStringLiteral("not in the block"));
        QCOMPARE(ReportXmlDataController::locationLines(&location),
                 (QStringList{ "Haus B", "2.1", "Gas boiler", "Roof" }));
        // Floor and room are set last but must come out in their fixed places, floor before
        // apartment and room behind it, so the order cannot depend on the order of the setters.
        location.setFloor(QStringLiteral("2"));
        location.setRoom(QStringLiteral("Keller"));
        QCOMPARE(ReportXmlDataController::locationLines(&location),
                 (QStringList{ "Haus B", "2", "2.1", "Keller", "Gas boiler", "Roof" }));
        QCOMPARE(ReportXmlDataController::locationLines(nullptr), QStringList());
    }

    // The filler is one space, not an empty string. The longer block sets the number of rows: one
    // line beside two gives two rows, the second being { " ", "2" }. Two empty blocks give no row
    // at all.
    void shorterBlockIsPaddedWithBlanks_data()
    {
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<QStringList>("right");
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::newRow("left shorter") << QStringList{ "a" } << QStringList{ "1", "2" }
                                      << QList<QStringList>{ { "a", "1" }, { " ", "2" } };
        QTest::newRow("right shorter") << QStringList{ "a", "b", "c" } << QStringList{ "1" }
                                       << QList<QStringList>{ { "a", "1" }, { "b", " " }, { "c", " " } };
        QTest::newRow("right empty") << QStringList{ "a" } << QStringList() << QList<QStringList>{ { "a", " " } };
        QTest::newRow("both empty") << QStringList() << QStringList() << QList<QStringList>();
    }

    void shorterBlockIsPaddedWithBlanks()
    {
        QFETCH(QStringList, left);
        QFETCH(QStringList, right);
        QFETCH(QList<QStringList>, rows);
        QCOMPARE(ReportXmlDataController::pairedRows(left, right), rows);
    }

    void reportGetsCustomerBesideServiceCompanyAndLocationBesideItsContact()
    {
        // Writes go to a file in the temporary folder, so the template resource stays as it is.
        const QString file = copyOf(DataTemplateResource, path(QStringLiteral("tables.xml")));
        const std::unique_ptr<ContactType> service = fullContact(QStringLiteral("Meyer"));
        // Five lines: company, name, street, place, phone.
        const std::unique_ptr<ContactType> customer =
            contact({ "contactName=Lange", "lastName=Lange", "street=Markt", "city=Leipzig", "phone=0341" });
        MeasLocationType location;
        location.setBuilding(QStringLiteral("Haus B"));
        location.setRoom(QStringLiteral("Keller"));
        // Name only: the phone is a marker that would appear as a second line if the long form
        // were used for the location's contact.
        const std::unique_ptr<ContactType> locationContact =
            contact({ "firstName=Ole", "lastName=Berg", "phone=not in the short form" });

        // The service company is the first argument but fills the right-hand column; the customer,
        // passed second, fills the left one.
        m_controller.writeContactAndLocationTables(service.get(), customer.get(), &location, locationContact.get(),
                                                   file);
        QCOMPARE(XmlLint::problems(file), QString());
        // Five customer lines beside eight company lines give eight rows, the last three with a
        // blank on the left.
        QCOMPARE(XmlLint::rows(file, ContactRows),
                 (QList<QStringList>{ { "Lange", "Meyer GmbH" }, { "Lange", "Jan Meyer" }, { "Markt", "Ring 3" },
                                      { "Leipzig", "01067 Dresden" }, { "0341", "0351 1" }, { " ", "0351 2" },
                                      { " ", "info@Meyer.de" }, { " ", "Meyer.de" } }));
        // Two location lines beside the one line of the contact's short form: the second row is
        // padded on the right.
        QCOMPARE(XmlLint::rows(file, LocationRows),
                 (QList<QStringList>{ { "Haus B", "Ole Berg" }, { "Keller", " " } }));

        // The location input passes no service company and no customer: the
        // contact table stays; no location and no contact: no location rows.
        m_controller.writeContactAndLocationTables(nullptr, customer.get(), nullptr, nullptr, file);
        QCOMPARE(XmlLint::problems(file), QString());
        // A null service company is enough to leave the contact table alone, even with a customer
        // given. Had it been written anew from the customer's five lines, there would be five rows
        // here and not eight.
        QCOMPARE(XmlLint::rows(file, ContactRows).size(), 8);
        // The location table, by contrast, is written in each call: with both parts null its
        // earlier two rows go, while its column definitions stay.
        QCOMPARE(XmlLint::select(file, LocationRows).size(), 0);
        QCOMPARE(XmlLint::texts(file, QStringLiteral("//datasource[@id='LocationData']/columns/column")),
                 (QStringList{ "LOCATION_DATA_VALUE", "LOCATION_CONTACT_VALUE" }));
    }

    void defaultFileIsTheInstalledDataTemplate()
    {
        FileHelper::initApplicationData(nullptr, nullptr);
        // The templates must be installed before the call without a file name below, since that
        // call writes into the installed data template.
        QVERIFY(FileHelper::installReportTemplates(&m_controller));
        const QString file = ReportXmlDataController::defaultDataTemplatePath();
        QCOMPARE(file, FileHelper::templatesPath() + QStringLiteral("/TamvorinReportDataTemplate.xml"));
        QVERIFY(QFile::exists(file));
        MeasLocationType location;
        location.setBuilding(QStringLiteral("Haus B"));
        // The file argument is left out here, so the default path is used. The contacts are null,
        // so only the location gives a line, paired with a blank.
        m_controller.writeContactAndLocationTables(nullptr, nullptr, &location, nullptr);
        QCOMPARE(XmlLint::rows(file, LocationRows), (QList<QStringList>{ { "Haus B", " " } }));
        QCOMPARE(XmlLint::problems(file), QString());
    }
};

TAMVORIN_TEST_GUILESS_MAIN(tst_ContactLocationTables)
#include "tst_contactlocationtables.moc"
