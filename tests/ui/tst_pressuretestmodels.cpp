// The models of the normative pressure test catalogue and its loader: the
// shipped catalogue compared test by test with the table of the tests as the
// program is to offer them, the field-of-use choice by locale, the row and
// search texts, and damaged catalogues.
#include "TestEnvironment.h"

#include "applets/measurement/pressuretests/PressureTestModels.h"

#include "libraries/TamvorinUi/application/TranslatorSet.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QLocale>
#include <QPointer>
#include <QSignalSpy>

#include <memory>

using namespace TamvorinUi;

namespace {

// The tests of the catalogue in file order. Settings: the rows of a setting
// separated by " ; ", a row its value, a blank and its unit (measuring
// environments and line volumes are whole values); "(E)" marks an editable
// test pressure; "-" an empty list.
struct ExpectedTest
{
    // Doubles as the name of the data row in catalogueMatchesTheTable_data, so a failing
    // comparison is reported under this identifier.
    const char *id;
    const char *name;
    const char *fieldOfUse;
    const char *region;
    // Type codes separated by exactly one blank: the comparison splits at each blank and keeps
    // empty parts, so a doubled blank would expect an empty type.
    const char *sensors;
    // Separated by "|" and not by a blank, because a medium such as "inert gas" contains a blank
    // itself.
    const char *mediums;
    // The position in this array is the key: catalogueMatchesTheTable addresses the cells by
    // number. Cell 2 is no list but one word, which is expected as the type of each row built from
    // cell 3.
    const char *settings[8]; // test pressure, operating pressure, environment type, environments,
                             // line volume, stabilization, measurement, pressure loss
};

// The order has to be that of the catalogue file, since the index in this array is also used as
// the row in the loaded model. Other checks rely on fixed positions too: row 2 is "1_3", row 8 is
// "3_2" and row 21 is "6_1". A test inserted in the middle shifts them, and each count of 27 must
// follow.
const ExpectedTest Catalogue[] = {
    {"1_1", "DVGW TRGI load test", "Natural gas", "DE", "333 335 340 341 342 360 361 362 370 385 386", "air|inert gas",
     {"1 bar", "-", "none", "-", "-", "-", "10 min", "0,1 bar"}},
    {"1_2", "DVGW TRGI tightness test", "Natural gas", "DE", "320 322 333 335 340 341 342 385", "air|inert gas",
     {"150 mbar", "-", "none", "-", "< 100l ; >= 100l < 200l ; >= 200l", "10 min ; 30 min ; 60 min", "10 min ; 20 min ; 30 min", "0,1 mbar"}},
    {"1_3", "SVGW-G2 pressure measurement", "Natural gas", "CH", "320 322 333 335 340 341 342 385", "air|inert gas",
     {"1 bar ; 3 bar ; 7,5 bar", "0,1 bar ; 1 bar ; 5 bar", "line_material", "Steel ; PE", "Supply line per 1m³ ; Connection line < 0.4m³ (10 min) ; Connection line < 0.4m³ (60 min)", "1 h ; 3 h ; 3 h ; 9 h ; 8 h ; 24 h", "3 h/m³ ; 10 min ; 60 min", "50 mbar ; 1 mbar ; 30 mbar"}},
    {"1_4", "ÖVGW-G K63 tightness test", "Natural gas", "AT", "320 322 333 335 340 341 342 385", "air|inert gas",
     {"150 mbar ; 2 + MOP bar (E)", "<= 100 mbar ; > 100 mbar", "none", "-", "< 100l ; >= 100l < 200l ; >= 200l", "10 min ; 10 min ; 10 min", "10 min ; 20 min ; 30 min", "0,1 mbar ; 1 mbar"}},
    {"2_1", "ZVSHK tightness test dry", "Drinking water dry", "DE", "320 322 333 340 341 342 360 361 362 385", "air|inert gas",
     {"150 mbar", "-", "none", "-", "< 100l ; >= 100l < 200l ; >= 200l < 300l ; >= 300l < 400l ; >= 400l < 500l ; >= 500l", "10 min ; 10 min ; 10 min ; 10 min ; 10 min ; 10 min", "120 min ; 180 min ; 240 min ; 300 min ; 360 min ; 360 min", "1 mbar"}},
    {"2_2", "ZVSHK load test dry", "Drinking water dry", "DE", "340 341 342 360 361 362 370 385 386", "air|inert gas",
     {"3 bar ; 1 bar", "-", "nominal_size", "<= DN50 ; > DN50 <= DN100", "-", "-", "10 min", "0,1 bar"}},
    {"2_3", "SVGW tightness test", "Drinking water dry", "CH", "320 322 340 341 342", "air|inert gas",
     {"150 mbar", "-", "none", "-", "< 50l ; >= 50l < 100l ; >= 100l < 150l ; >= 150l < 200l ; >= 200l < 250l ; >= 250l < 300l ; >= 300l < 350l ; >= 350l < 400l", "10 min ; 10 min ; 10 min ; 10 min ; 10 min ; 10 min ; 10 min ; 10 min", "10 min ; 20 min ; 30 min ; 40 min ; 50 min ; 60 min ; 70 min ; 80 min", "1,5 mbar"}},
    {"3_1", "ZVSHK solidity test wet", "Drinking water wet", "DE", "370 385 386", "water",
     {"operating pressure, max 6 bar bar (E)", "-", "none", "-", "-", "-", "15 min", "0,1 bar"}},
    {"3_2", "ZVSHK tightness test wet", "Drinking water wet", "DE", "370 386", "water",
     {"11 bar ; 11 bar ; 5,5 bar", "-", "line_material", "Metal, multilayer composite and PVC piping ; PP, PE, PE-X, PB pipelines (as well as combined metal and multilayer composite pipelines) ; PP, PE, PE-X, PB pipelines (as well as combined metal and multilayer composite pipelines)", "-", "-", "30 min ; 30 min ; 120 min", "0,1 bar ; 1 mbar ; 1 bar"}},
    {"3_3", "SVGW tightness test", "Drinking water wet", "CH", "370 385 386", "water",
     {"3 bar", "-", "none", "-", "-", "60 min", "30 min", "0,5 bar"}},
    {"3_4", "SVGW solidity test", "Drinking water wet", "CH", "370 386", "water",
     {"15 bar", "-", "none", "-", "-", "60 min", "30 min", "3 bar"}},
    {"3_5", "SVGW end test", "Drinking water wet", "CH", "370 386", "water",
     {"operating pressure bar (E)", "-", "none", "-", "-", "60 min", "30 min", "0,5 bar"}},
    {"4_1", "BTGA tightness test dry", "Heating and cooling systems dry", "DE", "320 322 333 335 340 341 342 360 361 362 385", "air|inert gas",
     {"150 mbar", "-", "none", "-", "< 100l ; >= 100l < 200l ; >= 200l < 300l ; >= 300l < 400l ; >= 400l < 500l ; >= 500l", "60 min ; 60 min ; 60 min ; 60 min ; 60 min ; 60 min", "120 min ; 180 min ; 240 min ; 300 min ; 360 min ; 360 min", "1 mbar"}},
    {"4_2", "BTGA load test dry", "Heating and cooling systems dry", "DE", "340 341 342 360 361 362 370 385 386", "air|inert gas",
     {"3 bar ; 1 bar", "-", "nominal_size", "<= DN50 ; > DN50 <= DN100", "-", "60 min", "120 min", "0,1 bar"}},
    {"4_3", "DIN EN 1264-4 tightness test dry", "Heating and cooling systems dry", "DE", "340 341 342 360 361 362 370 385 386", "air|inert gas",
     {"2-3 bar (E)", "-", "none", "-", "-", "-", "60 min", "0,2 bar"}},
    {"4_4", "Suissetec tightness test", "Heating and cooling systems dry", "CH", "320 322 333 335 340 341 342 385", "air|inert gas",
     {"1 bar", "-", "none", "-", "-", "10 min", "30 min", "0,1 bar"}},
    {"4_5", "Suissetec solidity test", "Heating and cooling systems dry", "CH", "333 335 340 341 342 360 361 362 370 385 386", "air|inert gas",
     {"3 bar", "-", "none", "-", "-", "-", "10 min", "0,1 bar"}},
    {"5_1", "BTGA load test wet", "Heating and cooling systems wet", "DE", "370 385 386", "water",
     {"1.3 x max. operating pressure bar (E)", "-", "none", "-", "-", "-", "360 min ; 120 min", "0,1 bar"}},
    {"5_2", "DIN EN 1264-4 tightness test wet", "Heating and cooling systems wet", "DE", "370 385 386", "water",
     {"4-6 bar (E)", "-", "none", "-", "-", "-", "60 min", "0,2 bar"}},
    {"5_3", "Suissetec tightness test", "Heating and cooling systems wet", "CH", "370 385 386", "water",
     {"1 bar", "-", "none", "-", "-", "30 min", "10 min", "0,1 bar"}},
    {"5_4", "Suissetec solidity test", "Heating and cooling systems wet", "CH", "370 385 386", "water",
     {"operating pressure bar (E)", "-", "none", "-", "-", "-", "30 min", "0,1 bar"}},
    {"6_1", "ÖN B 2531:2019 load test dry", "Water pipe dry", "AT", "340 341 342 360 361 362 370 385 386", "air|inert gas",
     {"3 bar ; 1 bar", "-", "nominal_size", "<= DN50 ; > DN50 <= DN100", "-", "-", "10 min", "0,1 bar ; 50 mbar"}},
    {"6_2", "ÖN B 2531:2019 tightness test dry", "Water pipe dry", "AT", "320 322 333 335 340 341 342 385", "air|inert gas",
     {"150 mbar", "-", "nominal_size", "<= DN50 ; > DN50 <= DN100", "-", "10 min ; 10 min", "60 min ; 90 min", "1 mbar"}},
    {"7_1", "ÖN B 2531:2019 / ÖNorm EN 806-4:2010 pressure test wet", "Water pipe wet", "AT", "370 385 386", "water",
     {"9 bar", "-", "none", "-", "-", "-", "10 min", "0,1 bar"}},
    {"7_2", "ÖN B 2531:2019 / EN 806-4:2010 pressure test wet", "Water pipe wet", "AT", "370 386", "water",
     {"11 bar ; 11 bar ; 5,5 bar", "-", "line_material", "Metal, multilayer composite and PVC piping ; PP, PE, PE-X, PB pipelines (as well as combined metal and multilayer composite pipelines) ; PP, PE, PE-X, PB pipelines (as well as combined metal and multilayer composite pipelines)", "-", "-", "10 min ; 30 min ; 120 min", "1 mbar"}},
    {"8_1", "DVFG-TRF solidity test", "LPG systems", "DE", "333 335 340 341 342 360 361 362 370 385 386", "air|inert gas|propane",
     {"1 bar", "-", "pipelines", "Pipelines not buried ; Pipelines partially or completely buried", "-", "10 min ; 30 min", "10 min ; 10 min", "0,1 bar"}},
    {"8_2", "DVFG-TRF tightness test", "LPG systems", "DE", "320 322 333 335 340 341 342 385", "air|inert gas|propane",
     {"100 - 150 mbar (E)", "-", "none", "-", "-", "10 min", "10 min", "1 mbar"}},
};

// One expected list row in comparable form. The type of environment rows is missing here because
// the table holds it once per test; describeExpected adds it.
struct Row
{
    QString value;
    QString unit;
    bool editable = false;
};

// Turns a table cell into rows. "150 mbar ; 2 + MOP bar (E)" gives {"150", "mbar", false} and {"2
// + MOP", "bar", true}. Without units the whole part becomes the value and the unit stays empty.
QList<Row> expectedRows(const QString &cell, bool withUnit)
{
    QList<Row> rows;
    // Without this return the split below would turn the sign for an empty list into a row with
    // the value "-".
    if (cell == QLatin1String("-"))
        return rows;
    // Taken by value, because the mark of an editable row is cut off the text below. The separator
    // includes its blanks, so the parts need no trimming.
    for (QString text : cell.split(QStringLiteral(" ; "))) {
        Row row;
        // The mark has to go before the unit is split off; otherwise the last blank would stand
        // before "(E)" and make that the unit. The 4 is the length of " (E)".
        if (text.endsWith(QLatin1String(" (E)"))) {
            row.editable = true;
            text.chop(4);
        }
        if (withUnit) {
            // The last blank counts, since values contain blanks as well: "operating pressure, max
            // 6 bar bar" becomes the value "operating pressure, max 6 bar" and the unit "bar". A
            // part with no blank would land in both value and unit, so a cell read with units must
            // give one for each row.
            const qsizetype blank = text.lastIndexOf(QLatin1Char(' '));
            row.value = text.left(blank);
            row.unit = text.mid(blank + 1);
        } else {
            row.value = text;
        }
        rows.append(row);
    }
    return rows;
}

// Writes a list as one text, each row as value|unit|type|editable, so that a failed comparison
// shows whole lists. It has to stay in step with describeExpected, which writes the same form from
// the table.
QString describeRows(const PressureTestSettingsModel *model)
{
    QStringList texts;
    // A null model ends the loop at once and reads like an empty list. Callers that must tell the
    // two apart check the pointer first.
    for (int i = 0; model && i < model->count(); ++i) {
        const PressureTestSettingsValue *row = model->get(i);
        // The three texts are filled in by one call; the flag follows as a number, 0 or 1.
        texts << QStringLiteral("%1|%2|%3|%4").arg(row->value(), row->unit(), row->type()).arg(row->editable());
    }
    return texts.join(QStringLiteral(" ; "));
}

// The counterpart of describeRows for the table side. With no rows the result is empty and the
// type does not show up in it.
QString describeExpected(const QList<Row> &rows, const QString &type)
{
    QStringList texts;
    for (const Row &row : rows)
        texts << QStringLiteral("%1|%2|%3|%4").arg(row.value, row.unit, type).arg(row.editable);
    return texts.join(QStringLiteral(" ; "));
}

// The raw bytes of the catalogue at the path the model names, for the tests that parse or damage
// it themselves. A file that cannot be opened gives an empty array, which resourceIsStrictJson
// reports.
QByteArray catalogueBytes()
{
    QFile file(QString::fromLatin1(PressureTestsDataModel::DefinitionsPath));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Loads the shipped catalogue under a default locale.
std::unique_ptr<PressureTestsDataModel> loadedUnder(const QString &localeName)
{
    // A default-constructed QLocale is the current default, so it has to be taken before the next
    // line replaces it. It is put back after loading, which keeps the chosen locale from reaching
    // later tests.
    const QLocale previous;
    QLocale::setDefault(QLocale(localeName));
    // The model gets no QObject parent; the returned pointer is its sole owner. The loaded tests,
    // settings models and rows are children of the model and end with it.
    auto model = std::make_unique<PressureTestsDataModel>();
    // Has to run while the requested locale is the default, because the fields of use are chosen
    // from that locale during loading.
    model->loadDefinitions(true);
    QLocale::setDefault(previous);
    return model;
}

// The fields in the order in which they first appear in the table above. The lists are compared as
// a whole, so the order is checked along with the names.
const QStringList AllFields = {"Natural gas",
                               "Drinking water dry",
                               "Drinking water wet",
                               "Heating and cooling systems dry",
                               "Heating and cooling systems wet",
                               "Water pipe dry",
                               "Water pipe wet",
                               "LPG systems"};

} // namespace

// Qt Test calls each private slot as a test of its own; a slot ending in "_data" fills the rows
// with which its namesake then runs once each. The tests load or build their own models, so none
// depends on the changes of another.
class TestPressureTestModels : public QObject
{
    Q_OBJECT

private slots:
    void resourceIsStrictJson();
    void catalogueMatchesTheTable_data();
    void catalogueMatchesTheTable();
    void catalogueKeepsFileOrderAndReloadAddsNothing();
    void fieldsOfUseFollowTheLocale_data();
    void fieldsOfUseFollowTheLocale();
    void settingsRowsShowValueAndUnit_data();
    void settingsRowsShowValueAndUnit();
    void getAndAtOutsideTheRows();
    void descriptionSignalsOnlyChanges();
    void settingsValuesCompareWithoutEditable_data();
    void settingsValuesCompareWithoutEditable();
    void searchKeyIsTranslatedFieldAndCountry();
    void deletingTheListDeletesEverythingLoaded();
    void damagedCatalogueNamesTheCauseAndAddsNothing_data();
    void damagedCatalogueNamesTheCauseAndAddsNothing();
    void missingKeysReadAsEmpty();
};

void TestPressureTestModels::resourceIsStrictJson()
{
    // Parsed here with Qt's own parser first, which accepts no comments and no trailing commas.
    // That separates a syntax error in the catalogue from an objection of the loader further down.
    const QByteArray bytes = catalogueBytes();
    QVERIFY(!bytes.isEmpty());
    QJsonParseError error;
    QJsonDocument::fromJson(bytes, &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    PressureTestsDataModel model;
    // The loader reports through its return value: an empty text is success, anything else names
    // the cause. The locale name is passed in, so the default locale plays no part here.
    QCOMPARE(model.loadDefinitionsFrom(bytes, true, QStringLiteral("en_GB")), QString());
}

void TestPressureTestModels::catalogueMatchesTheTable_data()
{
    // Only the index travels through the data table. It is an int, which Qt Test can store as it
    // is, whereas the struct would first have to be made known to the meta-type system.
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(Catalogue)); ++i)
        QTest::newRow(Catalogue[i].id) << i;
}

void TestPressureTestModels::catalogueMatchesTheTable()
{
    QFETCH(int, row);
    const ExpectedTest &expected = Catalogue[row];
    // Loaded anew for each data row, so nothing one row does to the model can influence the next.
    const auto model = loadedUnder(QStringLiteral("en_GB"));
    // The data rows run over the table and not over the model, so a surplus test at the end of the
    // catalogue would go unnoticed without this count.
    QCOMPARE(model->count(), 27);
    const PressureTestDescription *test = model->get(row);
    QVERIFY(test);
    QCOMPARE(test->testId(), QString::fromUtf8(expected.id));
    QCOMPARE(test->testName(), QString::fromUtf8(expected.name));
    QCOMPARE(test->fieldOfUse(), QString::fromUtf8(expected.fieldOfUse));
    QCOMPARE(test->region(), QString::fromUtf8(expected.region));
    QCOMPARE(test->compatibleQorbsSens(), QString::fromUtf8(expected.sensors).split(QLatin1Char(' ')));
    QCOMPARE(test->testMediums(), QString::fromUtf8(expected.mediums).split(QLatin1Char('|')));

    // Only seen where the environments cell has rows. For "1_1" that cell is "-", so no row
    // carries the type and its "none" is not compared.
    const QString environmentType = QString::fromUtf8(expected.settings[2]);
    // Links each list of the description to its cell in the table. Cell 2 is left out because it
    // is the type belonging to cell 3, and the cells 3 and 4 are whole values without a unit.
    const struct
    {
        const char *name;
        const PressureTestSettingsModel *model;
        int cell;
        bool withUnit;
    } settings[] = {
        {"test pressure", test->testPressures(), 0, true},
        {"operating pressure", test->operatingPressures(), 1, true},
        {"environment", test->measEnvironments(), 3, false},
        {"line volume", test->lineVolumes(), 4, false},
        {"stabilization", test->stabilizationTimes(), 5, true},
        {"measurement", test->measurementTimes(), 6, true},
        {"pressure loss", test->pressureLosses(), 7, true},
    };
    for (const auto &setting : settings) {
        // A list without rows must still be a model. describeRows would show null and empty alike,
        // so the pointer is checked before.
        QVERIFY2(setting.model, setting.name);
        // Holds for empty lists too: the position starts at 0 even where there is no row 0.
        QCOMPARE(setting.model->currentIndex(), 0);
        const QList<Row> rows = expectedRows(QString::fromUtf8(expected.settings[setting.cell]), setting.withUnit);
        // Compared with QVERIFY2 to have the name of the setting in the report; the loop runs
        // through seven lists on the same line.
        QVERIFY2(setting.model->count() == rows.size(), setting.name);
        // Only the environment rows carry a type. For the other lists an empty one is expected, so
        // a type set on them by mistake fails here.
        const QString type = setting.cell == 3 ? environmentType : QString();
        QCOMPARE(describeRows(setting.model), describeExpected(rows, type));
        // Every row is a child of the list, not of its settings model.
        for (int i = 0; i < setting.model->count(); ++i)
            QCOMPARE(setting.model->get(i)->parent(), model.get());
        // The settings model also belongs to the list and not to the test description.
        // deletingTheListDeletesEverythingLoaded builds on this flat ownership.
        QCOMPARE(setting.model->parent(), model.get());
    }
    QCOMPARE(test->parent(), model.get());
}

// Checks the sequence of the identifiers, then loads a second time into the same model and expects
// neither new rows, nor new objects, nor signals.
void TestPressureTestModels::catalogueKeepsFileOrderAndReloadAddsNothing()
{
    const auto model = loadedUnder(QStringLiteral("en_GB"));
    QStringList ids;
    for (int i = 0; i < model->count(); ++i)
        ids << model->get(i)->testId();
    QStringList expected;
    for (const ExpectedTest &test : Catalogue)
        expected << QString::fromUtf8(test.id);
    QCOMPARE(ids, expected);
    // This is the order of the catalogue's own country list. Collected from the tests it would be
    // DE, CH, AT, since "1_3" comes before "1_4".
    QCOMPARE(model->countryList(), (QStringList{"DE", "AT", "CH"}));

    // The spies are created after the first loading, so they count only what the second one emits.
    QSignalSpy counts(model.get(), &Tamvorin::DataObjectModel::countChanged);
    QSignalSpy fields(model.get(), &PressureTestsDataModel::fieldOfUseListChanged);
    // Guards the identity of the objects: had the second loading replaced the tests, this pointer
    // would have become null and the comparison below would fail although the count is still 27.
    const QPointer<PressureTestDescription> first = model->get(0);
    model->loadDefinitions(false);
    QCOMPARE(model->count(), 27);
    QCOMPARE(counts.size(), 0);
    QCOMPARE(fields.size(), 0);
    QCOMPARE(model->get(0), first.data());
    QCOMPARE(model->countryList().size(), 3);
    QCOMPARE(model->fieldOfUseList(), AllFields);
    // Tests that share a name are told apart by their identifier.
    QCOMPARE(model->get(6)->testName(), model->get(9)->testName());
}

// The expected fields follow from the regions in the table: a field is offered for a country that
// has at least one test in it. For AT these are "1_4", "6_1", "6_2", "7_1" and "7_2", hence three
// fields.
void TestPressureTestModels::fieldsOfUseFollowTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("fields");
    // Shared by the German, French and Italian Swiss locales, because the country and not the
    // language decides.
    const QStringList swiss = {"Natural gas", "Drinking water dry", "Drinking water wet",
                               "Heating and cooling systems dry", "Heating and cooling systems wet"};
    QTest::newRow("de_DE") << "de_DE"
                           << QStringList{"Natural gas", "Drinking water dry", "Drinking water wet",
                                          "Heating and cooling systems dry", "Heating and cooling systems wet",
                                          "LPG systems"};
    QTest::newRow("de_AT") << "de_AT" << QStringList{"Natural gas", "Water pipe dry", "Water pipe wet"};
    QTest::newRow("de_CH") << "de_CH" << swiss;
    QTest::newRow("fr_CH") << "fr_CH" << swiss;
    QTest::newRow("it_CH") << "it_CH" << swiss;
    // A country without tests of its own gets no fields at all; there is no falling back to a
    // country with the same language. en_GB below is treated differently and gets the full list.
    QTest::newRow("fr_FR") << "fr_FR" << QStringList();
    QTest::newRow("it_IT") << "it_IT" << QStringList();
    QTest::newRow("en_GB") << "en_GB" << AllFields;
}

void TestPressureTestModels::fieldsOfUseFollowTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, fields);
    const auto model = loadedUnder(locale);
    QCOMPARE(model->fieldOfUseList(), fields);
    // The locale narrows only the list of fields. Countries and tests stay complete, so the whole
    // catalogue remains reachable under a foreign locale.
    QCOMPARE(model->countryList(), (QStringList{"DE", "AT", "CH"}));
    QCOMPARE(model->count(), 27);
}

void TestPressureTestModels::settingsRowsShowValueAndUnit_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("shown");
    QTest::newRow("decimal comma") << "0,1" << "bar" << "0,1 bar";
    // An empty unit must not leave a trailing blank behind the value.
    QTest::newRow("line volume") << "< 100l" << "" << "< 100l";
    QTest::newRow("hours per volume") << "3" << "h/m³" << "3 h/m³";
}

void TestPressureTestModels::settingsRowsShowValueAndUnit()
{
    QFETCH(QString, value);
    QFETCH(QString, unit);
    QFETCH(QString, shown);
    PressureTestSettingsModel model;
    // The model on the stack is the parent and deletes the row when the test ends.
    auto *row = new PressureTestSettingsValue(&model);
    row->setValue(value);
    row->setUnit(unit);
    model.append(row);
    const QModelIndex index = model.index(0);
    QCOMPARE(model.data(index, Tamvorin::DataObjectModel::DataObjectStringRole).toString(), shown);
    QCOMPARE(model.data(index, Tamvorin::DataObjectModel::DataObjectRole).value<QObject *>(), row);
    // The texts are served under the models' own roles only, so a view that asks for the ordinary
    // display role gets nothing.
    QVERIFY(!model.data(index, Qt::DisplayRole).isValid());
}

void TestPressureTestModels::getAndAtOutsideTheRows()
{
    const auto list = loadedUnder(QStringLiteral("en_GB"));
    // Row 2 is "1_3", chosen for its six stabilization times: valid rows are 0 to 5, and the loop
    // below takes both ends and the position just beyond each.
    PressureTestSettingsModel *times = list->get(2)->stabilizationTimes();
    QCOMPARE(times->count(), 6);
    for (int i : {-1, 0, 5, 6}) {
        QCOMPARE(times->at(i), times->get(i));
        // The same call through the base type has to give the same row, so code that knows only
        // the base model is served alike.
        QCOMPARE(static_cast<Tamvorin::DataObjectModel *>(times)->at(i), times->get(i));
    }
    QVERIFY(!times->get(-1));
    QVERIFY(!times->get(6));
    QVERIFY(!list->get(-1));
    QVERIFY(!list->get(27));
    QVERIFY(list->get(26));
    // A row of another type reads as null.
    times->append(new QObject(times));
    // Position 6 was outside the list before and is occupied now. The null therefore comes from
    // the type of the object and no longer from the range.
    QVERIFY(!times->get(6));
}

void TestPressureTestModels::descriptionSignalsOnlyChanges()
{
    PressureTestDescription test;
    QVERIFY(test.testId().isEmpty());
    QVERIFY(!test.testPressures());
    QSignalSpy ids(&test, &PressureTestDescription::testIdChanged);
    QSignalSpy pressures(&test, &PressureTestDescription::testPressuresChanged);
    QSignalSpy mediums(&test, &PressureTestDescription::testMediumsChanged);
    // A new description starts with an empty identifier, so setting an empty one is no change and
    // must stay silent.
    test.setTestId(QString());
    QCOMPARE(ids.size(), 0);
    test.setTestId(QStringLiteral("1_2"));
    test.setTestId(QStringLiteral("1_2"));
    QCOMPARE(ids.size(), 1);
    PressureTestSettingsModel model;
    // A list counts as changed when another model is set. Handing over the same model twice gives
    // one signal.
    test.setTestPressures(&model);
    test.setTestPressures(&model);
    QCOMPARE(pressures.size(), 1);
    // Here the content is compared: the two calls pass separate but equal lists, and only the
    // first is signalled.
    test.setTestMediums({"air"});
    test.setTestMediums({"air"});
    QCOMPARE(mediums.size(), 1);
}

void TestPressureTestModels::settingsValuesCompareWithoutEditable_data()
{
    QTest::addColumn<QString>("valueB");
    QTest::addColumn<QString>("unitB");
    QTest::addColumn<bool>("editableB");
    QTest::addColumn<bool>("equal");
    // Equal although the flags differ. The controller tests compare rows with this operator as
    // well, so a difference in the flag does not show there.
    QTest::newRow("editable differs") << "10" << "min" << true << true;
    QTest::newRow("unit differs") << "10" << "h" << false << false;
    QTest::newRow("value differs") << "20" << "min" << false << false;
}

void TestPressureTestModels::settingsValuesCompareWithoutEditable()
{
    QFETCH(QString, valueB);
    QFETCH(QString, unitB);
    QFETCH(bool, editableB);
    QFETCH(bool, equal);
    PressureTestSettingsValue a;
    a.setValue(QStringLiteral("10"));
    a.setUnit(QStringLiteral("min"));
    PressureTestSettingsValue b;
    b.setValue(valueB);
    b.setUnit(unitB);
    b.setEditable(editableB);
    // Both operators are checked against the same expectation, so one cannot be changed without
    // the other.
    QCOMPARE(a == b, equal);
    QCOMPARE(a != b, !equal);
}

void TestPressureTestModels::searchKeyIsTranslatedFieldAndCountry()
{
    const auto list = loadedUnder(QStringLiteral("en_GB"));
    const QModelIndex index = list->index(21);
    QCOMPARE(list->get(21)->testId(), QStringLiteral("6_1"));
    // The field and the region follow each other without a separator. Filter texts are built the
    // same way, for example "Natural gasDE" in the controller tests.
    QCOMPARE(list->data(index, Tamvorin::DataObjectModel::DataObjectStringRole).toString(),
             QStringLiteral("Water pipe dryAT"));
    QCOMPARE(list->data(index, Tamvorin::DataObjectModel::DataObjectRole).value<QObject *>(), list->get(21));
    // The index is the one from before and the catalogue is not loaded again, so the text must be
    // translated when it is read and not when it is loaded. The translation holds as long as this
    // object is in scope.
    TranslatorSet german{QLocale(QStringLiteral("de_AT"))};
    QCOMPARE(list->data(index, Tamvorin::DataObjectModel::DataObjectStringRole).toString(),
             QStringLiteral("Wasserleitung trockenAT"));
    PressureTestSettingsModel *losses = list->get(0)->pressureLosses();
    QCOMPARE(losses->data(losses->index(0), Tamvorin::DataObjectModel::DataObjectStringRole).toString(),
             QStringLiteral("0,1 bar"));
    // Row 8 is "3_2"; its first environment is "Metal, multilayer composite and PVC piping" in the
    // table. The losses above stay "0,1 bar", as a number with its unit reads the same in German.
    PressureTestSettingsModel *environments = list->get(8)->measEnvironments();
    QCOMPARE(environments->data(environments->index(0), Tamvorin::DataObjectModel::DataObjectStringRole).toString(),
             QStringLiteral("Rohrleitungen aus Metall, Mehrschichtverbund und PVC"));
}

void TestPressureTestModels::deletingTheListDeletesEverythingLoaded()
{
    auto list = loadedUnder(QStringLiteral("en_GB"));
    // Guarded pointers turn null when their object is deleted, which makes the deletion visible
    // without touching freed memory.
    QList<QPointer<QObject>> loaded;
    for (int i = 0; i < list->count(); ++i) {
        PressureTestDescription *test = list->get(i);
        loaded << test;
        for (PressureTestSettingsModel *model :
             {test->testPressures(), test->operatingPressures(), test->measEnvironments(), test->lineVolumes(),
              test->stabilizationTimes(), test->measurementTimes(), test->pressureLosses()}) {
            loaded << model;
            for (int row = 0; row < model->count(); ++row)
                loaded << model->get(row);
        }
    }
    // 27 tests with one description and seven settings models each make 216 objects. More than
    // that proves that rows were collected as well and that the loop below does not run over too
    // little.
    QVERIFY(loaded.size() > 27 * 8);
    list.reset();
    for (const QPointer<QObject> &object : loaded)
        QVERIFY(object.isNull());
}

// Each row damages one level further down: no JSON, no array, too few sections, a section of the
// wrong kind, a missing list, a wrong entry in the list. The parts before the damage are well
// enough formed for the loader to get there.
void TestPressureTestModels::damagedCatalogueNamesTheCauseAndAddsNothing_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("cause");
    QTest::newRow("empty") << QByteArray() << "no JSON at byte 0";
    // Cutting after 500 bytes breaks the text somewhere inside. The cause is given without a
    // position, which would change with each edit of the catalogue.
    QTest::newRow("cut short") << catalogueBytes().left(500) << "no JSON at byte";
    QTest::newRow("object") << QByteArray("{\"id\": \"general\"}") << "no array";
    QTest::newRow("one section") << QByteArray("[{}]") << "1 section(s)";
    QTest::newRow("general no object") << QByteArray("[\"general\", {\"list\": []}]")
                                       << "general section is a text";
    // The empty first section passes without complaint: a missing country list is no damage, and
    // the cause found is that of the second section.
    QTest::newRow("entries no object") << QByteArray("[{}, [1]]") << "entries section is an array";
    QTest::newRow("no list") << QByteArray("[{}, {\"id\": \"entries\"}]") << "test list of the entries section is missing";
    // The entry before the damaged one is well formed, yet the test expects no rows. One bad entry
    // thus rejects the whole catalogue. Entries are counted from 1 in the message, so the second
    // one is "test 2".
    QTest::newRow("list of texts") << QByteArray("[{}, {\"list\": [{\"test_id\": \"1_1\"}, \"1_2\"]}]")
                                   << "test 2 of the list is a text";
}

void TestPressureTestModels::damagedCatalogueNamesTheCauseAndAddsNothing()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, cause);
    PressureTestsDataModel model;
    const QString error = model.loadDefinitionsFrom(json, true, QStringLiteral("de_DE"));
    // Only a part of the message is compared; the loader may add more around the cause.
    QVERIFY2(error.contains(cause), qPrintable(error));
    QCOMPARE(model.count(), 0);
    QVERIFY(model.countryList().isEmpty());
    QVERIFY(model.fieldOfUseList().isEmpty());
}

void TestPressureTestModels::missingKeysReadAsEmpty()
{
    // Gaps at several levels: a country without a region, a list entry with an empty value, a test
    // with few settings and one with nothing. Unlike wrong kinds of values these are accepted. The
    // entry {"value": ""} yields no row, so the test pressures below have one row and not two.
    const QByteArray json = R"([{"country_list": [{"region": "DE"}, {}]},
        {"list": [{"test_id": "9_1", "settings": {"test_pressure": {"values": [{"value": "2", "unit": "bar",
                   "editable": true}, {"value": ""}]}, "meas_environment": {"values": [{"value": "x", "unit": "bar"}]}}},
                  {}]}])";
    PressureTestsDataModel model;
    QCOMPARE(model.loadDefinitionsFrom(json, true, QStringLiteral("de_DE")), QString());
    // The country without a region is kept as an empty text and not skipped.
    QCOMPARE(model.countryList(), (QStringList{"DE", ""}));
    QCOMPARE(model.count(), 2);
    const PressureTestDescription *test = model.get(0);
    QCOMPARE(test->testId(), QStringLiteral("9_1"));
    QVERIFY(test->testName().isEmpty());
    // "editable" counts only as the text "true"; an environment row has no unit.
    QCOMPARE(describeRows(test->testPressures()), QStringLiteral("2|bar||0"));
    QCOMPARE(describeRows(test->measEnvironments()), QStringLiteral("x|||0"));
    QCOMPARE(test->lineVolumes()->count(), 0);
    const PressureTestDescription *empty = model.get(1);
    for (const PressureTestSettingsModel *settings :
         {empty->testPressures(), empty->operatingPressures(), empty->measEnvironments(), empty->lineVolumes(),
          empty->stabilizationTimes(), empty->measurementTimes(), empty->pressureLosses()}) {
        // Also a test without any settings gets its seven models, merely without rows, so users of
        // a loaded test can ask for a count without checking for null.
        QVERIFY(settings);
        QCOMPARE(settings->count(), 0);
    }
}

// The include after this line brings in the generated meta-object code, which a class with
// Q_OBJECT needs when it is declared in a source file.
TAMVORIN_TEST_GUILESS_MAIN(TestPressureTestModels)
#include "tst_pressuretestmodels.moc"
