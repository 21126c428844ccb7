// The report data files themselves: the shipped files, reading and writing
// parameters and datasources, and what a written file keeps. Every file the
// test writes is checked and read back with xmllint.
#include "ReportDataTestFiles.h"
#include "TestEnvironment.h"
#include "xml/XmlLint.h"

#include "core/measurement/ContactType.h"
#include "core/reporting/reportdata/ReportDataDocument.h"
#include "core/reporting/reportdata/ReportXmlDataController.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <chrono>
#include <filesystem>
#include <memory>

using namespace Tamvorin;
using namespace ReportDataTest;
using TamvorinTest::XmlLint;

namespace {

// Runs ReportXmlDataController and ReportDataDocument on files in a temporary directory and
// compares the outcome with what xmllint reads from the same files, or with the raw bytes where a
// file must stay as it was. Where a test has a partner ending in _data, that partner fills a table
// and Qt Test calls the test once per row, with QFETCH taking the values by column name. The tests
// share one directory and one controller, but they write or copy their input first, so they do not
// build on a file that another test left. Whether a file was rewritten is seen from its
// indentation, its bytes or its modification time.
const QString ParameterIds = QStringLiteral("/NCReportData/parameters/d");

// Both arguments go in verbatim, so the caller brings the markup and the line breaks after it. The
// id is fixed: a test that asks for another datasource gets the case of an unknown one. Empty rows
// leave a datasource that has columns but no row element.
QByteArray dataTemplateSource(const QByteArray &columns, const QByteArray &rows)
{
    return "        <datasource id=\"DataTemplate\">\n            <columns>\n" + columns + "            </columns>\n"
           + rows + "        </datasource>";
}

} // namespace

// Qt Test runs all slots on one object of this class, so both members live from the first test to
// the last.
class tst_ReportDataFile : public QObject
{
    Q_OBJECT

private:
    // Deleted with its content when the test object is destroyed. Until then the files of earlier
    // tests and table rows stay, so a test that needs a file to be absent has to remove it or use
    // a name of its own.
    QTemporaryDir m_dir;
    // Shared by the tests without a reset between them; the calls name the file they work on.
    ReportXmlDataController m_controller;

    // Builds the name without looking at the disk, so it also serves for files that must not
    // exist.
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // The parameter texts of a file, in file order, as xmllint reads them.
    static QStringList parameterTexts(const QString &file) { return XmlLint::texts(file, ParameterIds); }

private slots:
    // Qt Test calls this slot before the others and skips them when it fails, so a missing tool
    // gives one clear message and not a failure in test after test.
    void initTestCase()
    {
        QVERIFY2(XmlLint::isAvailable(), "xmllint is missing: scripts/setup.sh installs libxml2-utils");
        QVERIFY(m_dir.isValid());
    }

    // --- The shipped files -----------------------------------------------------

    void shippedFilesHoldTheirParametersInOrder_data()
    {
        // The values streamed into a row must follow the order and the types of these columns, and
        // QFETCH must use the same names and types.
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QStringList>("texts");
        // Starts with one null string per id. QString compares null and empty as equal, so just
        // the parameters with a text need an entry below.
        QStringList templateTexts(DataTemplateIds.size());
        templateTexts[0] = QStringLiteral("1.50");
        templateTexts[1] = QStringLiteral("false");
        // Found by its id, so the entry stays right when ids are added before it. The id has to be
        // in the list, since indexOf() gives -1 for an unknown one.
        templateTexts[DataTemplateIds.indexOf(QStringLiteral("INSP_RESULT_COLOR_FIELD"))] = QStringLiteral("black");
        QStringList serviceTexts(ServiceValuesIds.size());
        serviceTexts[0] = QStringLiteral("1.02");
        QStringList objectTexts(ObjectValuesIds.size());
        objectTexts[0] = QStringLiteral("1.00");
        QTest::newRow("data template") << DataTemplateResource << DataTemplateIds << templateTexts;
        QTest::newRow("service values") << ServiceValuesResource << ServiceValuesIds << serviceTexts;
        QTest::newRow("object values") << ObjectValuesResource << ObjectValuesIds << objectTexts;
    }

    // Ids, types and texts are compared as three parallel lists, so a parameter that is missing,
    // added or moved fails even when the other values are right.
    void shippedFilesHoldTheirParametersInOrder()
    {
        QFETCH(QString, resource);
        QFETCH(QStringList, ids);
        QFETCH(QStringList, texts);
        const QString file = copyOf(resource, path(QStringLiteral("shipped.xml")));
        QCOMPARE(XmlLint::problems(file), QString());
        QCOMPARE(XmlLint::prolog(file), (QStringList{ QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"),
                                                      QStringLiteral("<!DOCTYPE NCReport-Data>") }));
        QCOMPARE(XmlLint::attributes(file, ParameterIds, QStringLiteral("id")), ids);
        // Repeats the word once per id, so the comparison also checks that no parameter lacks the
        // attribute.
        QCOMPARE(XmlLint::attributes(file, ParameterIds, QStringLiteral("type")), QStringList(ids.size(), "string"));
        QCOMPARE(parameterTexts(file), texts);
    }

    void shippedDataTemplateHoldsItsDatasources()
    {
        const QString file = copyOf(DataTemplateResource, path(QStringLiteral("template.xml")));
        const QString dataSources = QStringLiteral("/NCReportData/datasources/datasource");
        QCOMPARE(XmlLint::attributes(file, dataSources, QStringLiteral("id")),
                 (QStringList{ "ContactData", "LocationData", "DataTemplate", "ChartData", "MeasurementData" }));
        // A list of pairs and not a map, because the column order counts: a cell belongs to the
        // column at the same position.
        const QList<QPair<QString, QStringList>> columns = {
            { "ContactData", { "CUSTOMER_CONTACT_VALUE", "SERVICE_CONTACT_VALUE" } },
            { "LocationData", { "LOCATION_DATA_VALUE", "LOCATION_CONTACT_VALUE" } },
            { "DataTemplate", { "TEST_LOGO_FIELD", "CUST_LOGO_FIELD", "INSP_SIGNAGETECHN_FIELD", "INSP_SIGNAGECUST_FIELD",
                                "MEASLOC_IMAGE_FIELD", "INSP_IMAGE_FIELD", "MEAS_SYMBOL_FIELD" } },
            { "ChartData", { "MEAS_CHARTIMAGE", "MEAS_CHARTIMAGE_FIELD" } },
            { "MeasurementData", { "MEAS_TYPE_FIELD", "MEAS_DATE_FIELD", "DEVICE_SERIAL_FIELD", "MEAS_COL1_LABEL",
                                   "MEAS_COL1_VALUE", "MEAS_COL2_LABEL", "MEAS_COL2_VALUE" } },
        };
        for (const auto &dataSource : columns) {
            // For ChartData this gives /NCReportData/datasources/datasource[@id='ChartData'], and
            // the queries below look inside that one datasource.
            const QString prefix = dataSources + QStringLiteral("[@id='%1']").arg(dataSource.first);
            QCOMPARE(XmlLint::texts(file, prefix + QStringLiteral("/columns/column")), dataSource.second);
            QCOMPARE(XmlLint::attributes(file, prefix + QStringLiteral("/columns/column"), QStringLiteral("type")),
                     QStringList(dataSource.second.size(), QStringLiteral("string")));
            // One empty cell per column, so seven for DataTemplate. Its first three cells are then
            // filled with the preset image paths.
            QStringList row(dataSource.second.size());
            if (dataSource.first == QLatin1String("DataTemplate")) {
                row[0] = row[1] = QStringLiteral("../images/cust_logo.png");
                row[2] = QStringLiteral("../images/Signature1.png");
            }
            // Compares the whole list of rows, so a second row in the shipped file would fail as
            // well as a wrong cell.
            QCOMPARE(XmlLint::rows(file, prefix + QStringLiteral("/row")), QList<QStringList>{ row });
        }
    }

    // --- Reading ---------------------------------------------------------------

    void readingSkipsMissingIdsAndTakesTheFirstOfRepeatedOnes()
    {
        const QString file = path(QStringLiteral("read.xml"));
        // FIRST is there twice with different texts, and SECOND is absent. BLANK holds one space
        // while EMPTY holds nothing, and the reader must keep these two apart.
        QVERIFY(writeAll(file, reportData({ { "FIRST", "one" }, { "THIRD", "three" }, { "FIRST", "again" },
                                            { "BLANK", " " }, { "EMPTY", QString() } })));
        // Three ids give two values: a missing id leaves no gap, so a caller cannot match values
        // to ids by position unless all ids exist.
        QCOMPARE(m_controller.readParameterValues(file, { "FIRST", "SECOND", "THIRD" }),
                 (QStringList{ "one", "three" }));
        // The values come in the order of the request, not of the file, where BLANK stands first.
        // A parameter that exists without text still gives an entry, unlike a missing one.
        QCOMPARE(m_controller.readParameterValues(file, { "EMPTY", "BLANK" }), (QStringList{ "", " " }));
    }

    void fileVersionIsTheLastNonEmptyOne_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("version");
        QTest::newRow("shipped template") << readAll(DataTemplateResource) << "1.50";
        QTest::newRow("none") << reportData({ { "OTHER", "1.0" } }) << "";
        QTest::newRow("only empty") << reportData({ { "FILE_VERSION", QString() } }) << "";
        // The entries are 1.40, 1.41 and an empty one. The second replaces the first, the empty
        // one replaces nothing, and 1.41 remains.
        QTest::newRow("last non-empty wins")
            << reportData({ { "FILE_VERSION", "1.40" }, { "FILE_VERSION", "1.41" }, { "FILE_VERSION", "" } }) << "1.41";
    }

    // An empty version stands both for a file without the parameter and for one where the
    // parameter has no text; the result does not tell them apart.
    void fileVersionIsTheLastNonEmptyOne()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, version);
        const QString file = path(QStringLiteral("version.xml"));
        QVERIFY(writeAll(file, bytes));
        QCOMPARE(m_controller.readFileVersion(file), version);
    }

    // The version is read at every start without building the document; the
    // streamed texts must be what the document's parameters give.
    void streamedParameterTextsAreTheDocumentsOnes_data()
    {
        // The column usable is at once the expected return value of the streaming read and the
        // expected validity of the document. Rows that are not usable expect no texts at all, even
        // when a matching parameter comes before the damage.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("usable");
        QTest::addColumn<QStringList>("texts");
        // Puts the content directly under the root, so that a row can also place parameters where
        // they must not be found.
        const auto data = [](const QByteArray &parameters) {
            return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE NCReport-Data>\n<NCReportData>\n"
                   + parameters + "\n</NCReportData>\n";
        };
        const auto inParameters = [&data](const QByteArray &elements) {
            return data(" <parameters>\n" + elements + "\n </parameters>");
        };
        QTest::newRow("shipped template") << readAll(DataTemplateResource) << true << QStringList{ "1.50" };
        QTest::newRow("shipped service values") << readAll(ServiceValuesResource) << true << QStringList{ "1.02" };
        // W is passed over, and the empty element between the two versions still gives an entry of
        // its own: 1.40, an empty text, 1.41.
        QTest::newRow("all repeated ones in order")
            << inParameters("<d id=\"V\">1.40</d><d id=\"W\">x</d><d id=\"V\"/><d id=\"V\">1.41</d>") << true
            << QStringList{ "1.40", "", "1.41" };
        QTest::newRow("blank marker kept") << inParameters("<d id=\"V\"> </d>") << true << QStringList{ " " };
        // The line breaks and spaces before and after the child are text runs of whitespace alone
        // and are dropped; the text of the child itself counts.
        QTest::newRow("layout around a child dropped")
            << inParameters("<d id=\"V\">\n   <b>1.5</b>\n  </d>") << true << QStringList{ "1.5" };
        // The runs are "a ", " x " and " c", which join to "a  x  c" with two spaces on each side
        // of the x. The two spaces after the empty child are a run of whitespace alone and go.
        QTest::newRow("text around a child kept")
            << inParameters("<d id=\"V\">a <b> x </b> c<b/>  </d>") << true << QStringList{ "a  x  c" };
        // A CDATA section does not end the run: two spaces, the one from the section and the 1
        // give three spaces and a 1, which is more than whitespace and is kept whole.
        QTest::newRow("whitespace in CDATA kept")
            << inParameters("<d id=\"V\">  <![CDATA[ ]]>1</d>") << true << QStringList{ "   1" };
        // Here the comment and the instruction do end a run, so the spaces before each of them
        // stand alone and are dropped. The last space shares its run with the 1 and stays.
        QTest::newRow("comment and instruction drop whitespace before them")
            << inParameters("<d id=\"V\">  <!-- c -->  <?pi x?>1 </d>") << true << QStringList{ "1 " };
        // The references are resolved before the texts are compared: a space, the ampersand, a
        // space and the space from the reference.
        QTest::newRow("character references")
            << inParameters("<d id=\"V\"> &amp; &#x20;</d>") << true << QStringList{ " &  " };
        // The outer V collects the texts of all its descendants, 123, and the inner V gives 3
        // again. The outer one ends last but started first, so it comes first; W gives no entry,
        // although its 2 counts in the outer text.
        QTest::newRow("nested parameters in order of their start")
            << inParameters("<d id=\"V\">1<d id=\"W\">2</d><d id=\"V\">3</d></d>") << true
            << QStringList{ "123", "3" };
        QTest::newRow("deeper inside the parameters")
            << inParameters("<group><d id=\"V\">x</d></group>") << true << QStringList{ "x" };
        // The first parameters element is empty, and the search does not go on to the second.
        QTest::newRow("only the first parameters element")
            << data("<parameters/><parameters><d id=\"V\">x</d></parameters>") << true << QStringList();
        // A matching element directly under the root and one in a parameters element further down
        // are both passed over. The parameters element that counts is a child of the root, and
        // here it is empty.
        QTest::newRow("outside the parameters")
            << data("<d id=\"V\">x</d><x><parameters><d id=\"V\">y</d></parameters></x><parameters/>") << true
            << QStringList();
        // Well-formed XML with a foreign root is usable and has no parameters; it is not reported
        // as an error.
        QTest::newRow("another root")
            << QByteArray("<Other><parameters><d id=\"V\">x</d></parameters></Other>") << true << QStringList();
        // Attribute names are compared with their prefix. The prefix has no namespace declaration,
        // and the bytes are still usable.
        QTest::newRow("prefixed id is another attribute")
            << inParameters("<d x:id=\"V\">x</d><d id=\"V\">y</d>") << true << QStringList{ "y" };
        // The closing tag of the root loses its last character, so the error comes after the
        // matching text was read. The text found by then must not be handed out.
        QTest::newRow("broken after the parameters")
            << inParameters("<d id=\"V\">1.50</d>").replace("</NCReportData>", "</NCReportData") << false
            << QStringList();
        // A document has one root element, so the content after its end makes the whole input
        // unusable, not just the rest.
        QTest::newRow("second root") << inParameters("<d id=\"V\">1.50</d>") + "<NCReportData/>" << false
                                     << QStringList();
        QTest::newRow("empty") << QByteArray() << false << QStringList();
        QTest::newRow("only a declaration") << QByteArray("<?xml version=\"1.0\"?>\n") << false << QStringList();
        QByteArray damagedType = inParameters("<d id=\"V\">1.50</d>");
        // The zero bytes come from a QByteArray with a given length, because a string literal
        // passed as a C string would end at the first of them. The hyphen keeps the replacement to
        // the document type; the root tags are written without one.
        damagedType.replace("NCReport-Data>", QByteArray("NCReport-Dat") + QByteArray(3, '\0') + "a>");
        QTest::newRow("document type with zero bytes") << damagedType << false << QStringList();
        QByteArray unknownEncoding = inParameters("<d id=\"V\">1.50</d>");
        // Changes the declared name alone; the bytes stay plain ASCII, so the refusal comes from
        // the declaration and not from the text.
        unknownEncoding.replace("encoding=\"UTF-8\"", "encoding=\"UTF-7\"");
        QTest::newRow("declared encoding the writer does not know") << unknownEncoding << false << QStringList();
    }

    // Takes three ways to the same texts: streamed from bytes, collected from the document, and
    // streamed from the file. A change in how one of them treats whitespace or nesting shows as a
    // difference.
    void streamedParameterTextsAreTheDocumentsOnes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, usable);
        QFETCH(QStringList, texts);
        // The two shipped files are searched for their real version parameter, the hand-written
        // rows for the short id V.
        const QString id = QTest::currentDataTag() == QByteArray("shipped template")
                                   || QTest::currentDataTag() == QByteArray("shipped service values")
                               ? QStringLiteral("FILE_VERSION")
                               : QStringLiteral("V");

        QStringList streamed;
        QString error;
        QCOMPARE(ReportDataDocument::parameterTexts(bytes, id, &streamed, &error), usable);
        // The message must be there exactly when the bytes are refused: empty on success, filled
        // on failure.
        QCOMPARE(error.isEmpty(), usable);
        QCOMPARE(streamed, texts);

        // The same as the document of the file gives.
        const QString file = path(QStringLiteral("streamed.xml"));
        QVERIFY(writeAll(file, bytes));
        const ReportDataDocument document(file);
        QCOMPARE(document.isValid(), usable);
        QStringList fromDocument;
        // Filters the parameters by id in the order the document lists them, which has to be the
        // order of their start tags for the nested row to agree.
        for (const QDomElement &parameter : document.parameters()) {
            if (parameter.attribute(QStringLiteral("id")) == id)
                fromDocument.append(parameter.text());
        }
        QCOMPARE(fromDocument, texts);
        QCOMPARE(ReportDataDocument::parameterTexts(file, id), texts);
    }

    void serviceContactTakesTheNonEmptyServiceFields()
    {
        const QString file = path(QStringLiteral("service.xml"));
        // The last entry belongs to the customer and not to the service contact. Its text must not
        // turn up in any of the fields compared below.
        QVERIFY(writeAll(file, reportData({ { "TEST_COMPANY_FIELD", "Heizung Meyer GmbH" }, { "TEST_COMPNUM_FIELD", "C-17" },
                                            { "TEST_NAME_FIELD", "Meyer" }, { "TEST_FIRSTNAME_FIELD", "Jörg" },
                                            { "TEST_IDNUM_FIELD", "ID-4" }, { "TEST_STREET_FIELD", "Am Ring" },
                                            { "TEST_STREETNR_FIELD", "3a" }, { "TEST_POSTCODE_FIELD", "01067" },
                                            { "TEST_CITY_FIELD", "Dresden" }, { "TEST_PHONE_FIELD", "0351 1" },
                                            { "TEST_FAX_FIELD", "0351 2" }, { "TEST_EMAIL_FIELD", "a@b.de" },
                                            { "TEST_WEB_FIELD", "meyer.de" }, { "CUST_NAME_FIELD", "Kunde" } })));
        // The contact has no parent, as checked below, so no QObject deletes it and the caller has
        // to; the unique_ptr does that here.
        std::unique_ptr<ContactType> contact(m_controller.readServiceContact(file));
        QVERIFY(contact);
        QCOMPARE(contact->parent(), nullptr);
        // Listed in the order of the file entries above, so a swapped pair of fields fails.
        // TEST_COMPNUM_FIELD ends up in companyNo() and TEST_IDNUM_FIELD in contactNo().
        const QStringList fields{ contact->contactName(), contact->companyNo(), contact->lastName(),
                                  contact->firstName(), contact->contactNo(), contact->street(),
                                  contact->streetNo(), contact->postCode(), contact->city(),
                                  contact->phone(), contact->fax(), contact->eMail(), contact->homepage() };
        QCOMPARE(fields, (QStringList{ "Heizung Meyer GmbH", "C-17", "Meyer", "Jörg", "ID-4", "Am Ring", "3a",
                                       "01067", "Dresden", "0351 1", "0351 2", "a@b.de", "meyer.de" }));
    }

    // A file that is missing, empty, not well-formed or no report data file
    // gives empty results; no operation creates it or writes over it.
    void unusableFilesGiveEmptyResultsAndStayAsTheyAre_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("missing") << false << QByteArray();
        QTest::newRow("empty") << true << QByteArray();
        QTest::newRow("cut short") << true << reportData({ { "FILE_VERSION", "1.50" } }).left(120);
        QTest::newRow("not xml") << true << QByteArray("FILE_VERSION;1.50\n");
        QTest::newRow("another root") << true << QByteArray("<NCReport><datasources/></NCReport>");
        // Found by fuzzing: the stream reader took the damaged name, and the
        // file written back could not be read any more.
        QByteArray damagedType = reportData({ { "FILE_VERSION", "1.50" } });
        // Built with an explicit length for the same reason as above: the twelve zero bytes would
        // otherwise end the string.
        damagedType.replace("NCReport-Data>", QByteArray("NCReport-Dat") + QByteArray(12, '\0') + "a>");
        QTest::newRow("document type with zero bytes") << true << damagedType;
        // Also found by fuzzing: the writer kept only the part after the
        // colon, and a name starting with a digit cannot be read back.
        QByteArray prefixedType = reportData({ { "FILE_VERSION", "1.50" } });
        prefixedType.replace("NCReport-Data>", "NCReport-Data:9ta>");
        QTest::newRow("document type with a prefix") << true << prefixedType;
        QByteArray unknownEncoding = reportData({ { "FILE_VERSION", "1.50" } });
        unknownEncoding.replace("encoding=\"UTF-8\"", "encoding=\"UTF-7\"");
        QTest::newRow("declared encoding the writer does not know") << true << unknownEncoding;
        // Found by fuzzing: the reader took a control character in the name
        // of a processing instruction, the writer wrote it in a form that
        // reader refuses.
        QByteArray instruction = reportData({ { "FILE_VERSION", "1.50" } });
        // The question mark after the escape is no hexadecimal digit, so the escape ends there and
        // the name of the instruction is an l followed by the character 1.
        instruction.replace("<parameters>", "<parameters><?l\x01?>");
        QTest::newRow("processing instruction with a control character") << true << instruction;
    }

    void unusableFilesGiveEmptyResultsAndStayAsTheyAre()
    {
        QFETCH(bool, exists);
        QFETCH(QByteArray, bytes);
        const QString file = path(QStringLiteral("unusable.xml"));
        // All rows use the same name, and the row for a missing file must not find the one an
        // earlier row wrote.
        QFile::remove(file);
        if (exists)
            QVERIFY(writeAll(file, bytes));

        QCOMPARE(m_controller.readParameterValues(file, { "FILE_VERSION" }), QStringList());
        QCOMPARE(m_controller.readFileVersion(file), QString());
        std::unique_ptr<ContactType> contact(m_controller.readServiceContact(file));
        QVERIFY(contact);
        QCOMPARE(contact->contactName(), QString());
        // From here on come the operations that write. They run one after the other on the same
        // file, and the checks after them catch a change made by any of them.
        m_controller.setParameterValues({ "FILE_VERSION" }, { "9.99" }, file);
        m_controller.setTableLayoutEnabled(true, file);
        m_controller.setDataSourceValue(file, "DataTemplate", "TEST_LOGO_FIELD", "logo.png");
        m_controller.writeDataSourceRows({ { "a" } }, "ContactData", file);
        m_controller.updateParameters(file, nullptr, DataKind_Customer, "logo.png");
        m_controller.updateParameters(file, nullptr, DataKind_Clear);

        QCOMPARE(QFile::exists(file), exists);
        // The row with another root is left out of the byte comparison. For it the test checks the
        // empty results, that the file still exists, and that nothing is left beside it.
        if (QByteArray(QTest::currentDataTag()) != "another root")
            QCOMPARE(readAll(file), bytes);
        // The pattern needs a further dot after the name, so it leaves out the file itself and
        // finds what a save might have left next to it.
        QVERIFY(QDir(m_dir.path()).entryList({ QStringLiteral("unusable.xml.*") }, QDir::Files).isEmpty());
    }

    // --- Writing parameters ----------------------------------------------------

    void parameterValuesFollowTheLastListedIdAndNeverEmpty()
    {
        const QString file = path(QStringLiteral("parameters.xml"));
        // TWICE stands at two places to show that a value goes to all parameters with its id.
        QVERIFY(writeAll(file, reportData({ { "TWICE", "old" }, { "EMPTY", QString() }, { "KEPT", "kept" },
                                            { "TWICE", "old too" }, { "LATER", "old" }, { "SHORT", "old" } })));
        // Six ids and five values: SHORT has none and keeps old. LATER is listed twice and ends as
        // second, the empty value leaves kept in place, and both goes to the two TWICE parameters.
        m_controller.setParameterValues({ "LATER", "TWICE", "EMPTY", "KEPT", "LATER", "SHORT" },
                                        { "first", "both", "filled", "", "second" }, file);
        QCOMPARE(XmlLint::problems(file), QString());
        // An empty value and a missing one leave the text; repeated parameters all take the value.
        QCOMPARE(parameterTexts(file), (QStringList{ "both", "filled", "kept", "both", "second", "old" }));
    }

    void parametersAreWrittenBackAlsoWithoutChange()
    {
        // Four-space indentation: a file the program rewrites has one space per level.
        const QString file = path(QStringLiteral("unchanged.xml"));
        QVERIFY(writeAll(file, reportData({ { "A", "a" } })));
        // The empty value changes no text, so the rewrite seen below comes from the call itself.
        m_controller.setParameterValues({ "A" }, { "" }, file);
        // Parameters sit two levels deep and get two spaces from the program. Four spaces before
        // the tag would mean that the file still has its old layout.
        QVERIFY(!readAll(file).contains("    <d"));
        QCOMPARE(parameterTexts(file), QStringList{ "a" });
    }

    void tableLayoutIsTrueOrFalse()
    {
        const QString file = copyOf(DataTemplateResource, path(QStringLiteral("layout.xml")));
        // Selects by id. The comparisons expect a list of one, so a second parameter with this id
        // would fail too.
        const QString layout = ParameterIds + QStringLiteral("[@id='ENABLE_TABLE_LAYOUT']");
        // Both values are set in turn, so at least one of the calls has to change the text,
        // whatever the shipped file holds.
        m_controller.setTableLayoutEnabled(true, file);
        QCOMPARE(XmlLint::texts(file, layout), QStringList{ "true" });
        m_controller.setTableLayoutEnabled(false, file);
        QCOMPARE(XmlLint::texts(file, layout), QStringList{ "false" });
        QCOMPARE(XmlLint::problems(file), QString());
    }

    // --- Datasources -------------------------------------------------------------

    void dataSourceValueSetsTheCellOfItsColumn_data()
    {
        QTest::addColumn<QByteArray>("dataSources");
        QTest::addColumn<QString>("dataSource");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QStringList>("row"); // the first row afterwards; empty: the file is not rewritten

        const QByteArray columns = "<column type=\"string\">TEST_LOGO_FIELD</column>"
                                   "<column type=\"string\">CUST_LOGO_FIELD</column>\n";
        const QByteArray twoRows = "<row><d>a.png</d><d>b.png</d></row><row><d>c.png</d><d>d.png</d></row>\n";
        // CUST_LOGO_FIELD is the column at position 1, so b.png in the first row is replaced and
        // a.png stays.
        QTest::newRow("second column of the first row") << dataTemplateSource(columns, twoRows) << "DataTemplate"
                                                        << "CUST_LOGO_FIELD" << QStringList{ "a.png", "new.png" };
        // The cells are empty elements without a text node, so setting the value has to create
        // one.
        QTest::newRow("empty cell gets its text")
            << dataTemplateSource(columns, "<row><d/><d/></row>\n") << "DataTemplate" << "TEST_LOGO_FIELD"
            << QStringList{ "new.png", "" };
        QTest::newRow("no rows: unchanged") << dataTemplateSource(columns, "") << "DataTemplate" << "TEST_LOGO_FIELD"
                                            << QStringList();
        // The column is at position 1 but the row has a single cell. The missing cell is not
        // added, and the file stays as it is.
        QTest::newRow("row too short: unchanged")
            << dataTemplateSource(columns, "<row><d>a.png</d></row>\n") << "DataTemplate" << "CUST_LOGO_FIELD"
            << QStringList();
        // The image column has the right name but not the type string, so it is passed over. It
        // still counts for the position: the match is at 1, and the second cell gets the value.
        QTest::newRow("column of another type does not match")
            << dataTemplateSource("<column type=\"image\">TEST_LOGO_FIELD</column>"
                                  "<column type=\"string\">TEST_LOGO_FIELD</column>\n",
                                  twoRows)
            << "DataTemplate" << "TEST_LOGO_FIELD" << QStringList{ "a.png", "new.png" };
        QTest::newRow("unknown column: unchanged") << dataTemplateSource(columns, twoRows) << "DataTemplate"
                                                   << "MEAS_SYMBOL_FIELD" << QStringList();
        // The column name exists, but in another datasource; the search must not reach beyond the
        // one asked for.
        QTest::newRow("unknown datasource: unchanged") << dataTemplateSource(columns, twoRows) << "ChartData"
                                                       << "TEST_LOGO_FIELD" << QStringList();
    }

    void dataSourceValueSetsTheCellOfItsColumn()
    {
        QFETCH(QByteArray, dataSources);
        QFETCH(QString, dataSource);
        QFETCH(QString, column);
        QFETCH(QStringList, row);
        const QString file = path(QStringLiteral("cell.xml"));
        // Kept to compare bytes later. It has the layout of the test helper, not the program's, so
        // even a rewrite without a change of content would show.
        const QByteArray before = reportData({ { "A", "a" } }, dataSources);
        QVERIFY(writeAll(file, before));
        m_controller.setDataSourceValue(file, dataSource, column, QStringLiteral("new.png"));
        if (row.isEmpty()) {
            QCOMPARE(readAll(file), before);
            return;
        }
        QCOMPARE(XmlLint::problems(file), QString());
        const QList<QStringList> rows = XmlLint::rows(file, QStringLiteral("//datasource[@id='DataTemplate']/row"));
        // first() needs a list that is not empty, so this has to come before it.
        QVERIFY(!rows.isEmpty());
        QCOMPARE(rows.first(), row);
    }

    void dataSourceRowsReplaceTheOldRowsAndKeepTheColumns()
    {
        const QString file = copyOf(DataTemplateResource, path(QStringLiteral("rows.xml")));
        const QString chartData = QStringLiteral("//datasource[@id='ChartData']");
        // Covers a path with a space, an empty cell next to a blank one, and characters that must
        // be escaped in XML. The last row has three cells for two columns: the number of cells is
        // not checked, and all three are written.
        const QList<QStringList> rows{ { "Pressure", "/tmp/chart 1.png" }, { "", " " }, { "A & <B>", "\"x\"" },
                                       { "three", "cells", "unchecked" } };
        m_controller.writeDataSourceRows(rows, QStringLiteral("ChartData"), file);
        QCOMPARE(XmlLint::problems(file), QString());
        QCOMPARE(XmlLint::rows(file, chartData + QStringLiteral("/row")), rows);
        QCOMPARE(XmlLint::texts(file, chartData + QStringLiteral("/columns/column")),
                 (QStringList{ "MEAS_CHARTIMAGE", "MEAS_CHARTIMAGE_FIELD" }));
        // The other datasources keep their rows, and their comments.
        QCOMPARE(XmlLint::rows(file, QStringLiteral("//datasource[@id='DataTemplate']/row")).value(0).value(2),
                 QStringLiteral("../images/Signature1.png"));
        // One fewer than the five comments that are left when a parameter of the same template is
        // changed.
        QCOMPARE(readAll(file).count("<!--"), 4);

        // An empty list is a valid request: it removes the rows written above and leaves the
        // columns, so the datasource can be filled again.
        m_controller.writeDataSourceRows({}, QStringLiteral("ChartData"), file);
        QCOMPARE(XmlLint::problems(file), QString());
        QCOMPARE(XmlLint::select(file, chartData + QStringLiteral("/row")).size(), 0);
        QCOMPARE(XmlLint::select(file, chartData + QStringLiteral("/columns/column")).size(), 2);
        QCOMPARE(readAll(file).count("<!--"), 4);
    }

    void unknownDataSourceGetsNoRowsButTheFileIsWritten()
    {
        const QString file = path(QStringLiteral("unknown.xml"));
        QVERIFY(writeAll(file, reportData({ { "A", "a" } }, dataTemplateSource("", ""))));
        // No datasource is created for the unknown id, and the row is not put into the one that
        // exists; the query below looks for rows anywhere in the file.
        m_controller.writeDataSourceRows({ { "x" } }, QStringLiteral("Missing"), file);
        QCOMPARE(XmlLint::problems(file), QString());
        QCOMPARE(XmlLint::select(file, QStringLiteral("//row")).size(), 0);
        // The indentation of the test helper is gone, which shows that the file was written
        // although nothing in it was replaced.
        QVERIFY(!readAll(file).contains("    <d"));
    }

    void templateDataSourcesPointAtTheDataFile()
    {
        const QString templateFile = path(QStringLiteral("Body.xml"));
        // One datasource holds a bare file name and the other is an empty element, so both
        // replacing a text and creating one are covered.
        QVERIFY(writeAll(templateFile,
                         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<NCReport name=\"body\">\n <datasources>\n"
                         "  <datasource id=\"ChartData\" type=\"xml\" source=\"file\">TamvorinReportDataTemplate.xml</datasource>\n"
                         "  <datasource id=\"MeasurementData\" type=\"xml\" source=\"file\"/>\n"
                         " </datasources>\n <pageHeader/>\n</NCReport>\n"));
        m_controller.setTemplateDataSource(m_dir.path(), QStringLiteral("Body.xml"),
                                           QStringLiteral("TamvorinReportDataTemplate.xml"));
        QCOMPARE(XmlLint::problems(templateFile), QString());
        // The text written is the directory, a slash and the file name, not the bare name that was
        // passed in.
        const QString dataFile = m_dir.path() + QStringLiteral("/TamvorinReportDataTemplate.xml");
        QCOMPARE(XmlLint::texts(templateFile, QStringLiteral("/NCReport/datasources/datasource")),
                 (QStringList{ dataFile, dataFile }));
        QCOMPARE(XmlLint::select(templateFile, QStringLiteral("/NCReport/pageHeader")).size(), 1);

        // A template that does not exist is passed over without creating it.
        m_controller.setTemplateDataSource(m_dir.path(), QStringLiteral("Missing.xml"), QStringLiteral("x.xml"));
        QVERIFY(!QFile::exists(path(QStringLiteral("Missing.xml"))));
    }

    // --- What a written file keeps -------------------------------------------

    void writtenFileKeepsItsDeclarationTypeAndUntouchedElements()
    {
        const QString file = copyOf(DataTemplateResource, path(QStringLiteral("kept.xml")));
        const QStringList before = parameterTexts(file);
        // The umlaut and the dash take more than one byte in UTF-8, so the texts compare equal
        // below only if the bytes written fit the declared encoding.
        m_controller.setParameterValues({ "FOOTER_DESCRIPTION" }, { "Prüfbericht – Seite" }, file);

        QCOMPARE(XmlLint::problems(file), QString());
        QCOMPARE(XmlLint::prolog(file), (QStringList{ QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"),
                                                      QStringLiteral("<!DOCTYPE NCReport-Data>") }));
        QCOMPARE(XmlLint::attributes(file, ParameterIds, QStringLiteral("id")), DataTemplateIds);
        // Copies the texts from before the write and changes one entry, so that a side effect on
        // another parameter fails.
        QStringList expected = before;
        expected[DataTemplateIds.indexOf(QStringLiteral("FOOTER_DESCRIPTION"))] = QStringLiteral("Prüfbericht – Seite");
        QCOMPARE(parameterTexts(file), expected);
        QCOMPARE(XmlLint::rows(file, QStringLiteral("//datasource[@id='DataTemplate']/row")).value(0).value(0),
                 QStringLiteral("../images/cust_logo.png"));
        QCOMPARE(readAll(file).count("<!--"), 5);
    }

    void blankMarkerSurvivesARewrite()
    {
        const QString file = path(QStringLiteral("blank.xml"));
        // A single space stands both in a parameter and in a cell. A reader that drops text made
        // of whitespace alone would lose both.
        QVERIFY(writeAll(file, reportData({ { "BLANK", " " }, { "OTHER", "x" } },
                                          "<datasource id=\"ContactData\"><columns>"
                                          "<column type=\"string\">CUSTOMER_CONTACT_VALUE</column></columns>"
                                          "<row><d> </d></row></datasource>")));
        // Changes the other parameter, so the blank ones go through reading and writing without
        // being set.
        m_controller.setParameterValues({ "OTHER" }, { "y" }, file);
        QCOMPARE(XmlLint::problems(file), QString());
        QCOMPARE(parameterTexts(file), (QStringList{ " ", "y" }));
        QCOMPARE(XmlLint::rows(file, QStringLiteral("//row")), QList<QStringList>{ { " " } });
        QCOMPARE(m_controller.readParameterValues(file, { "BLANK" }), QStringList{ " " });
    }

    // A save that would write the bytes the file holds already leaves the
    // file alone; a changed document, and a file that cannot be written
    // over, go the way they always went.
    void aSaveWritesOnlyChangedBytes_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("written");
        QTest::newRow("cleared again") << "none" << false;
        // The order of the attributes alone does not count as a difference, so the file keeps its
        // swapped order.
        QTest::newRow("attributes the other way round") << "swap" << false;
        // One space more is a difference even though the content is the same: the comparison
        // forgives the attribute order but no other change of layout.
        QTest::newRow("the other way round, a blank more") << "swap, blank" << true;
        QTest::newRow("the other way round, another value") << "swap, value" << true;
        QTest::newRow("a text changed") << "text" << true;
        QTest::newRow("read-only, unchanged") << "read-only" << false;
    }

    // The name of the change is read in parts: its start decides whether the attributes are
    // swapped, its end whether a blank or another value is added.
    void aSaveWritesOnlyChangedBytes()
    {
        QFETCH(QString, change);
        QFETCH(bool, written);
        namespace fs = std::filesystem;
        const QString file = copyOf(DataTemplateResource, path(QStringLiteral("cleared.xml")));
        // The first clear writes the file in the program's own layout.
        m_controller.updateParameters(file, nullptr, DataKind_Clear, QString());
        const QByteArray cleared = readAll(file);
        // Makes sure that the first clear did rewrite the file. Without that, the later save would
        // differ in layout and be written in all rows.
        QVERIFY(cleared != readAll(DataTemplateResource));

        if (change.startsWith(QLatin1String("swap"))) {
            // The writer lists the two attributes of a parameter in either order.
            QString text = QString::fromUtf8(cleared);
            // Turns a tag such as <d id="A" type="string"> into <d type="string" id="A">.
            text.replace(QRegularExpression(QStringLiteral("<d (\\w+=\"[^\"]*\") (\\w+=\"[^\"]*\")>")),
                         QStringLiteral("<d \\2 \\1>"));
            if (change.endsWith(QLatin1String("blank")))
                text.replace(text.indexOf(QLatin1String("<d ")), 3, QStringLiteral("<d  "));
            // Fails when the pattern matched nothing; the row would otherwise run on an unswapped
            // file and prove nothing.
            QVERIFY(text.toUtf8() != cleared);
            QVERIFY(writeAll(file, text.toUtf8()));
        }
        // Read after the swap, since this is the content that the save meets.
        const QByteArray before = readAll(file);
        const fs::path native(QFile::encodeName(file).toStdString());
        // Some 400 days back, so the time of a new write differs clearly, even on a file system
        // with coarse time stamps.
        const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24 * 400);
        fs::last_write_time(native, old);
        if (change == QLatin1String("read-only"))
            fs::permissions(native, fs::perms::owner_read);
        // A file its user cannot write over is refused as before (the super
        // user can write over it).
        const bool saved = QFileInfo(file).isWritable();
        // Qt Test fails a test when an announced message does not come, so this also checks that
        // the warning is given.
        if (!saved)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("could not be saved, the previous file is kept")));
        ReportDataDocument document(file);
        QVERIFY(document.isValid());
        // As a clear does: every parameter gets its text again (an empty one
        // is written as an element with an end tag, as it was read).
        for (const QDomElement &parameter : document.parameters())
            ReportDataDocument::setElementText(parameter, parameter.text());
        if (change == QLatin1String("text"))
            ReportDataDocument::setElementText(document.parameters().at(2), QStringLiteral("Title"));
        // A QDomElement is a handle to a node of the document, so setting the attribute on an
        // element from the returned list changes the document itself.
        if (change.endsWith(QLatin1String("value")))
            document.parameters()[2].setAttribute(QStringLiteral("type"), QStringLiteral("strong"));
        // Leaving the file alone counts as success: for an unchanged, writable file save() returns
        // true without writing.
        QCOMPARE(document.save(), saved);

        // The time catches a write of the same bytes, which the comparison of the contents would
        // miss.
        QCOMPARE(fs::last_write_time(native) != old, written);
        QCOMPARE(readAll(file) != before, written);
        if (change == QLatin1String("text"))
            QCOMPARE(parameterTexts(file).at(2), QStringLiteral("Title"));
        if (change.endsWith(QLatin1String("value")))
            QCOMPARE(XmlLint::attributes(file, ParameterIds, QStringLiteral("type")).at(2), QStringLiteral("strong"));
        // Gives back the write permission that the read-only row took away, then clears the name
        // for the next row.
        fs::permissions(native, fs::perms::owner_read | fs::perms::owner_write);
        QVERIFY(QFile::remove(file));
    }

    // A save reads its new file back before it replaces the old one: a
    // document the writer writes in a form that the reader refuses is not
    // saved, and the old file stays.
    void aSaveThatCannotBeReadBackKeepsThePreviousFile()
    {
        const QString file = path(QStringLiteral("readback.xml"));
        const QByteArray before = reportData({ { "A", "a" } });
        QVERIFY(writeAll(file, before));
        ReportDataDocument document(file);
        QVERIFY(document.isValid());
        QDomElement root = document.root();
        // Puts the control character into the tree directly, after the document was read and found
        // valid. The trouble therefore arises in the save and not in the loading.
        root.appendChild(root.ownerDocument().createProcessingInstruction(QStringLiteral("l\x01"), QString()));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be saved, the previous file is kept")));
        QVERIFY(!document.save());
        QCOMPARE(readAll(file), before);
        // There is no dot before the star, so the pattern matches the file itself too. The list
        // must hold exactly that one name, and no temporary file may remain.
        QCOMPARE(QDir(m_dir.path()).entryList({ QStringLiteral("readback.xml*") }, QDir::Files),
                 QStringList(QStringLiteral("readback.xml")));
    }

    // The temporary file of a name of 250 characters gets a name too long
    // for the file system: the save fails, whoever runs the test.
    void failedSaveKeepsThePreviousFile()
    {
        // The 246 letters and the four characters of .xml make 250. That is under the usual limit
        // of 255 bytes for a name, so the file itself can be created while a longer name beside it
        // cannot.
        const QString file = path(QString(246, QLatin1Char('r')) + QStringLiteral(".xml"));
        const QByteArray before = reportData({ { "A", "a" } });
        QVERIFY(writeAll(file, before));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be saved, the previous file is kept")));
        // The controller call gives no result to test here; the failure shows in the warning
        // announced above and in the unchanged bytes.
        m_controller.setParameterValues({ "A" }, { "b" }, file);
        QCOMPARE(readAll(file), before);
    }
};

TAMVORIN_TEST_GUILESS_MAIN(tst_ReportDataFile)
#include "tst_reportdatafile.moc"
