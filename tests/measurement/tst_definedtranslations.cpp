/*
 * Checks the wording, order and translation context of the captions and label lists that
 * DefinedTranslations hands out. The data functions hold expected texts as "context|source", and
 * the test bodies draw two expectations from each: the part after the bar for a call without a
 * translator, the whole text for a call with ContextTranslator installed. The functions under test
 * travel through the data tables as std::function values, so one body serves every row. An
 * installed translator is state of the whole application, so each test that installs one also
 * removes it.
 */
#include "TestEnvironment.h"

#include "core/measurement/DefinedTranslations.h"

#include <QTranslator>

#include <functional>

using Tamvorin::DefinedTranslations;

namespace {

// Stands in for a loaded translation file: answers every text as
// "context|source", so a test sees which context each caption was looked up in.
class ContextTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char * = nullptr,
                      int = -1) const override
    {
        // Both texts go into a single arg() call, which fills the two places in one pass; a "%1"
        // or "%2" inside a caption would stay as it is.
        return QStringLiteral("%1|%2").arg(QLatin1String(context), QLatin1String(sourceText));
    }
    // The base class counts a translator without a loaded file as empty, and installTranslator()
    // then returns false and sends no language change event.
    bool isEmpty() const override { return false; }
};

using ListFunction = std::function<QStringList()>;
using TextFunction = std::function<QString()>;

} // namespace

// QTest keeps the cells of a data table by meta type, so both aliases must be declared before
// addColumn() and QFETCH can use them. The macro specialises a Qt template and therefore has to
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(ListFunction)
Q_DECLARE_METATYPE(TextFunction)

class TestDefinedTranslations : public QObject
{
    Q_OBJECT
private slots:
    void captionsInContext_data()
    {
        QTest::addColumn<TextFunction>("caption");
        QTest::addColumn<QString>("translated");
        // The explicit TextFunction wrapper is needed because a cell must have exactly the type of
        // its column, and a bare function pointer has another one. The string literal needs no
        // wrapper, since QTest turns it into a QString.
        QTest::newRow("attachment") << TextFunction(&DefinedTranslations::titleAttachment) << "Tamvorin::TitleLabels|Attachment";
        QTest::newRow("comment") << TextFunction(&DefinedTranslations::genericComment) << "Tamvorin::GenericLabels|Comment";
        QTest::newRow("address") << TextFunction(&DefinedTranslations::titleAddress) << "Tamvorin::TitleLabels|Address";
        QTest::newRow("customer") << TextFunction(&DefinedTranslations::titleCustomer) << "Tamvorin::TitleLabels|Customer";
        QTest::newRow("testing device") << TextFunction(&DefinedTranslations::titleTestingDeviceInformation)
                                        << "Tamvorin::TitleLabels|Testing device information";
        QTest::newRow("diagrams") << TextFunction(&DefinedTranslations::titleDiagrams) << "Tamvorin::TitleLabels|Diagrams";
        QTest::newRow("location") << TextFunction(&DefinedTranslations::titleLocation) << "Tamvorin::TitleLabels|Location";
        QTest::newRow("measurements") << TextFunction(&DefinedTranslations::titleMeasurements) << "Tamvorin::TitleLabels|Measurements";
        QTest::newRow("notes") << TextFunction(&DefinedTranslations::titleNotes) << "Tamvorin::TitleLabels|Notes";
        QTest::newRow("photo") << TextFunction(&DefinedTranslations::genericPhoto) << "Tamvorin::GenericLabels|Photo";
        QTest::newRow("protocol") << TextFunction(&DefinedTranslations::titleMeasurementProtocol)
                                  << "Tamvorin::TitleLabels|Measurement Protocol";
        QTest::newRow("service company") << TextFunction(&DefinedTranslations::titleServiceCompany)
                                         << "Tamvorin::TitleLabels|Service Company";
    }
    void captionsInContext()
    {
        QFETCH(TextFunction, caption);
        QFETCH(QString, translated);
        // With no translator the source text itself comes back. section() from field 1 gives that
        // text: "Tamvorin::TitleLabels|Notes" becomes "Notes".
        QCOMPARE(caption(), translated.section(QLatin1Char('|'), 1));
        ContextTranslator translator;
        QCoreApplication::installTranslator(&translator);
        // QCOMPARE leaves the function when it fails, so the caption is read into a variable and
        // compared after the translator has been removed.
        const QString text = caption();
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(text, translated);
    }

    void labelListsInOrder_data()
    {
        QTest::addColumn<ListFunction>("labels");
        QTest::addColumn<QStringList>("translated");
        // Puts the context in front of each source text, so a row names its context once:
        // "Tamvorin::TitleLabels" with "Summary" gives "Tamvorin::TitleLabels|Summary".
        const auto in = [](const QString &context, const QStringList &sources) {
            QStringList result;
            for (const QString &source : sources)
                result << context + QLatin1Char('|') + source;
            return result;
        };
        QTest::newRow("contact") << ListFunction(&DefinedTranslations::contactLabels)
                                 << in("Tamvorin::ContactLabels",
                                       {"Contact name", "Name", "Forename", "Street", "Street No", "Postcode",
                                        "City", "Phone", "Fax", "E-Mail", "Web"});
        QTest::newRow("device") << ListFunction(&DefinedTranslations::deviceLabels)
                                << in("Tamvorin::DeviceLabels",
                                      {"Manufacturer", "Device", "Firmware version", "Firmware date", "Serial",
                                       "Fabrication number", "HW version", "Bootloader version"});
        // This list mixes two contexts: its first label comes from the title labels, the other
        // four from the inspection labels. The two partial lists are joined in the order in which
        // the labels must appear.
        QTest::newRow("inspection") << ListFunction(&DefinedTranslations::inspectionLabels)
                                    << in("Tamvorin::TitleLabels", {"Summary"})
                                               + in("Tamvorin::InspectionLabels",
                                                    {"Maintainer signature", "Name", "Customer signature",
                                                     "Test result"});
        QTest::newRow("location") << ListFunction(&DefinedTranslations::locationLabels)
                                  << in("Tamvorin::LocationLabels",
                                        {"Building", "Floor", "Apartment", "Room", "Heat generator",
                                         "Additional information", "Location specific comment",
                                         "Picture of Location"});
        QTest::newRow("measurement input") << ListFunction(&DefinedTranslations::measurementInputLabels)
                                           << in("TamvorinUi::MeasurementInput",
                                                 {"Overview", "Date", "Type", "Graphs", "Photo", "Comment",
                                                  "Test result"});
        QTest::newRow("service share") << ListFunction(&DefinedTranslations::serviceShareLabels)
                                       << in("TamvorinUi::ServiceSharePage",
                                             {"Device specific data", "Service reason"});
    }
    void labelListsInOrder()
    {
        QFETCH(ListFunction, labels);
        QFETCH(QStringList, translated);
        QStringList sources;
        // The untranslated expectation is derived from the translated one, so wording and order
        // are written down once and cannot drift apart between the two comparisons.
        for (const QString &text : translated)
            sources << text.section(QLatin1Char('|'), 1);
        QCOMPARE(labels(), sources);

        ContextTranslator translator;
        QCoreApplication::installTranslator(&translator);
        // Taken as a whole list before the translator goes, so that one comparison covers number,
        // order and context of the labels.
        const QStringList texts = labels();
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(texts, translated);
    }

    // The same caption is asked for before, during and after the translator is installed. A text
    // kept from an earlier call, for example in a static variable, would fail the second or the
    // third comparison.
    void translatorChangeShowsInNextCall()
    {
        QCOMPARE(DefinedTranslations::titleNotes(), QStringLiteral("Notes"));
        ContextTranslator translator;
        QCoreApplication::installTranslator(&translator);
        QCOMPARE(DefinedTranslations::titleNotes(), QStringLiteral("Tamvorin::TitleLabels|Notes"));
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(DefinedTranslations::titleNotes(), QStringLiteral("Notes"));
    }
};

// The test class is declared in a .cpp file, so the moc output for its Q_OBJECT has to be included
// below the class, where the full declaration is visible.
TAMVORIN_TEST_GUILESS_MAIN(TestDefinedTranslations)
#include "tst_definedtranslations.moc"
