// The service company: what it writes into "ServiceValues.xml" and the
// report data template, its logo by edition and language, and the service
// data of a service report. Files are read back with xmllint.
#include "MasterDataTestRig.h"
#include "TestEnvironment.h"

#include "core/database/FileHelper.h"
#include "core/measurement/ContactType.h"

#include <QGuiApplication>
#include <QImage>
#include <QUrl>

#include <memory>

using namespace MasterDataTest;
using Tamvorin::FileHelper;
using TamvorinUi::ServiceCompanyInputInterface;

namespace {

// The identifiers of the company fields, from company name to web address. The label test uses the
// length of this list, 11, as the number of labels it expects.
const QStringList CompanyIds = { "TEST_COMPANY_FIELD", "TEST_NAME_FIELD",  "TEST_FIRSTNAME_FIELD",
                                 "TEST_STREET_FIELD",  "TEST_STREETNR_FIELD", "TEST_POSTCODE_FIELD",
                                 "TEST_CITY_FIELD",    "TEST_PHONE_FIELD", "TEST_FAX_FIELD",
                                 "TEST_EMAIL_FIELD",   "TEST_WEB_FIELD" };

// Gives the URL in text form, because the logo is stored and compared as a file URL and not as a
// plain path.
QString imageUrl(const QString &name)
{
    return QUrl::fromLocalFile(FileHelper::imagesPath() + QLatin1Char('/') + name).toString();
}

} // namespace

// Most tests write through the service of a Rig and then read single parameters back by identifier
// from serviceValues() and dataTemplate(), so they check what reached the files and not what the
// object remembers. The logo and label tests build a service of their own where the locale
// matters, since it is a constructor argument.
class tst_ServiceCompanyInput : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row. The display name is state of
    // the whole process and the last logo row leaves "Tamvorin service" behind, which would change
    // the default logo expected by later tests.
    void init() { QGuiApplication::setApplicationDisplayName(QStringLiteral("Tamvorin link")); }

    void defaultLogoFollowsEditionAndLanguage_data()
    {
        QTest::addColumn<QString>("displayName");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("logo");
        // The display name is looked at first and the language second: under "Tamvorin link" both
        // nl_NL and nl_BE lead to the "_nl" picture and de_DE to the one without a suffix, while
        // under another name even Dutch gets the plain cust_logo.png.
        QTest::newRow("edition, Dutch") << "Tamvorin link" << "nl_NL" << "cust_logo_skarveth_nl.png";
        QTest::newRow("edition, Belgian Dutch") << "Tamvorin link" << "nl_BE" << "cust_logo_skarveth_nl.png";
        QTest::newRow("edition, German") << "Tamvorin link" << "de_DE" << "cust_logo_skarveth.png";
        QTest::newRow("other program, Dutch") << "Tamvorin service" << "nl_NL" << "cust_logo.png";
    }

    void defaultLogoFollowsEditionAndLanguage()
    {
        QFETCH(QString, displayName);
        QFETCH(QString, locale);
        QFETCH(QString, logo);
        // The name is set before the rig and the service exist, so it holds no matter when the
        // service picks its logo.
        QGuiApplication::setApplicationDisplayName(displayName);
        Rig rig;
        QVERIFY(rig.isValid());
        ServiceCompanyInputInterface service(locale);
        service.setReportXmlDataController(&rig.reportData);
        QCOMPARE(service.getServiceCompanyLogo().toString(), imageUrl(logo));
    }

    void chosenPictureBecomesTheLogoOfBothFiles()
    {
        Rig rig;
        // The upper-case suffix is deliberate: the copy gets a fixed base name but keeps the
        // suffix as written, so "Firmenlogo.JPG" becomes "service_company_logo.JPG".
        const QString picture = rig.folder() + QStringLiteral("/Firmenlogo.JPG");
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(picture, "JPG"));

        rig.service->setServiceCompanyLogo(QUrl::fromLocalFile(picture).toString());
        const QString copy = FileHelper::imagesPath() + QStringLiteral("/service_company_logo.JPG");
        QVERIFY(QFile::exists(copy));
        QCOMPARE(FileHelper::readFile(copy), FileHelper::readFile(picture));
        const QString url = QUrl::fromLocalFile(copy).toString();
        QCOMPARE(parameter(serviceValues(), "TEST_LOGO_FIELD"), url);
        QCOMPARE(parameter(dataTemplate(), "TEST_LOGO_FIELD"), url);
        // The template holds the logo in two forms: the parameter carries the file URL, the cell
        // the plain local path. A change to one has to keep the other in step.
        QCOMPARE(dataTemplateCell(dataTemplate(), "TEST_LOGO_FIELD"), copy);
        QCOMPARE(rig.service->getServiceCompanyLogo().toString(), url);

        // The copy goes away: the default logo is answered, not the stale one.
        QVERIFY(QFile::remove(copy));
        // The files still name the removed copy, so the getter has to check that the picture
        // exists before it answers with the stored URL.
        QCOMPARE(rig.service->getServiceCompanyLogo().toString(), imageUrl("cust_logo_skarveth.png"));

        // A picture that does not exist makes the default logo the logo.
        rig.service->setServiceCompanyLogo(QUrl::fromLocalFile(rig.folder() + "/missing.png").toString());
        // This reads the file and not the getter, which proves that the default logo is really
        // written and not only answered as a fallback.
        QCOMPARE(parameter(serviceValues(), "TEST_LOGO_FIELD"), imageUrl("cust_logo_skarveth.png"));
    }

    void enteredCompanyReachesBothFilesAndABlankClearsAField()
    {
        Rig rig;
        Tamvorin::ContactType company;
        // The umlaut and the ampersand test encoding and XML escaping: a bare "&" would make the
        // file malformed, and the name must come back unchanged.
        company.setContactName(QStringLiteral("Wärme & Co"));
        company.setLastName(QStringLiteral("Huber"));
        company.setStreet(QStringLiteral("Lindenweg"));
        company.setCity(QStringLiteral("Graz"));
        // The variant carries a pointer to the record on the stack, so the test keeps ownership
        // and can change the same record and send it again below.
        rig.service->onServiceEntered(QVariant::fromValue(&company));
        for (const QString &file : { serviceValues(), dataTemplate() }) {
            // The phone number was never set and has to read back as an empty string.
            QCOMPARE(parameters(file, { "TEST_COMPANY_FIELD", "TEST_NAME_FIELD", "TEST_STREET_FIELD",
                                        "TEST_CITY_FIELD", "TEST_PHONE_FIELD" }),
                     (QStringList{ "Wärme & Co", "Huber", "Lindenweg", "Graz", "" }));
        }

        // The editor sends " " for a field the user emptied.
        company.setStreet(QStringLiteral(" "));
        rig.service->onServiceEntered(QVariant::fromValue(&company));
        // The blank is stored as it came, neither trimmed to an empty string nor ignored, so it
        // replaces "Lindenweg".
        QCOMPARE(parameter(serviceValues(), "TEST_STREET_FIELD"), QStringLiteral(" "));
        // The test takes ownership of the returned object and deletes it at the end of the scope;
        // contact is only a typed view of it and must not be used after read is gone.
        std::unique_ptr<QObject> read(rig.service->getServiceContact().value<QObject *>());
        auto *contact = qobject_cast<Tamvorin::ContactType *>(read.get());
        QVERIFY(contact);
        QCOMPARE(contact->street(), QStringLiteral(" "));
        QCOMPARE(contact->contactName(), QStringLiteral("Wärme & Co"));

        // No record: nothing is written.
        rig.service->onServiceEntered(QVariant());
        // An invalid variant holds no contact, so the call must leave the earlier company in place
        // instead of overwriting it with empty fields.
        QCOMPARE(parameter(serviceValues(), "TEST_COMPANY_FIELD"), QStringLiteral("Wärme & Co"));
    }

    void clearingTheTemplateKeepsTheServiceCompany()
    {
        Rig rig;
        Tamvorin::ContactType company;
        company.setContactName(QStringLiteral("Wärme & Co"));
        rig.service->onServiceEntered(QVariant::fromValue(&company));
        // These two fields are filled directly through the report data controller, so that
        // clearing has something to remove. Without them the empty results below would prove
        // nothing.
        rig.reportData.setParameterValues({ "CUST_COMPANY_FIELD", "DEF_NOTES_FIELD" }, { "Müller", "note" },
                                          dataTemplate());
        rig.service->clearReportDataTemplate();
        QCOMPARE(parameters(dataTemplate(), { "TEST_COMPANY_FIELD", "CUST_COMPANY_FIELD", "DEF_NOTES_FIELD" }),
                 (QStringList{ "Wärme & Co", "", "" }));
    }

    void labelsNameTheServiceCompanyFirst()
    {
        // The labels need neither a rig nor a report data controller. The locale alone does not
        // translate them: the texts expected under de_DE are English.
        ServiceCompanyInputInterface service(QStringLiteral("de_DE"));
        const QStringList labels = service.getServiceContactTranslations().toStringList();
        QCOMPARE(labels.size(), CompanyIds.size());
        QCOMPARE(labels.first(), QStringLiteral("Service Company"));
        QCOMPARE(labels.last(), QStringLiteral("Web"));
        QCOMPARE(service.getServiceMaintainerLabel().toString(), QStringLiteral("Maintainer signature"));
    }

    void serviceDataFillsTheServiceFields()
    {
        Rig rig;
        // The service data needs two entries, data and comment. A list with one is too short, and
        // the data field stays empty rather than being filled halfway.
        rig.service->setServiceDataValues(QStringList{ "only one" });
        QCOMPARE(parameter(dataTemplate(), "SERVICEDATA_DATA_FIELD"), QString());
        // The first entry goes to the data field and the second to the comment field, and the
        // captions of both are written with them. The tab is replaced by four spaces, so
        // "4711\tFW" is stored as "4711    FW".
        rig.service->setServiceDataValues(QStringList{ "Serial 4711\tFW 1.2", "Sensor exchange" });
        QCOMPARE(parameters(dataTemplate(), { "SERVICEDATA_DATA", "SERVICEDATA_DATA_FIELD", "SERVICEDATA_COMMENT",
                                              "SERVICEDATA_COMMENT_FIELD" }),
                 (QStringList{ "Device specific data", "Serial 4711    FW 1.2", "Service reason", "Sensor exchange" }));
    }
};

TAMVORIN_TEST_GUI_MAIN(tst_ServiceCompanyInput)
#include "tst_servicecompanyinput.moc"
