// The QR-code controller with time in the test's hand: the bytes a payload
// reaches the static connection in (and the text the analyser object reads
// back), the two delayed steps after a code, the rows of the data view
// (data-set entries, timer values, the limit-switch form and its chain),
// and the form's life over several codes.
#include "TestEnvironment.h"

#include "connection/ManualScheduler.h"

#include "applets/measurement/qrcode/CustomInputValue.h"
#include "applets/measurement/qrcode/QrCodeAppletController.h"
#include "applets/measurement/qrcode/QrCodeDataProvider.h"
#include "applets/measurement/qrcode/QrCodePayload.h"

#include "core/device/DeviceData.h"
#include "core/device/DeviceM6150Extended.h"
#include "core/measurement/MeasurementMetaTypes.h"
#include "core/measurement/Units.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTextCodec>

#include <memory>

using namespace TamvorinUi;
using Tamvorin::MeasurementEntity;

namespace QrCodeTest {

// A recorded reply of an analyser: its header, the code page in the status
// value (entry 4), and some values.
QString payload(const QString &deviceType, const QString &status = QStringLiteral("0000000000000000"),
                const QStringList &extra = {})
{
    // Each line is an entry number and its value, parted by ";". Entry 26 comes back in the data
    // view as the row "O2" with "3.9", which other tests use as the sign that a code has been
    // read.
    QStringList lines{ QStringLiteral("240;Quelvaris GmbH"), QStringLiteral("241;") + deviceType,
                       QStringLiteral("248;07-12-00042"), QStringLiteral("242;1.04"),
                       QStringLiteral("4;") + status, QStringLiteral("1;05.03.24"), QStringLiteral("2;10:15:30"),
                       QStringLiteral("5;187.3"), QStringLiteral("26;3.9") };
    // The extra entries go behind the fixed ones, so a test adds to the reply without moving the
    // header or the status.
    lines += extra;
    // CRLF stands between the lines only; the last entry has no line break after it.
    return lines.join(QStringLiteral("\r\n"));
}

// The limit-switch test with its data set and timer values.
QString limitSwitchPayload()
{
    // Entries 256 and 257 are the data-set texts; 296 and 297 are the timers that must show as 12
    // and 45 seconds. This device type also makes the controller bring up the form.
    return payload(QStringLiteral("LSP 04"), QStringLiteral("0000000000000000"),
                   { QStringLiteral("256;Tank farm North"), QStringLiteral("257;Tank 3"),
                     QStringLiteral("296;12"), QStringLiteral("297;45") });
}

// Form entries in their order: row index and value.
using Entries = QList<QPair<int, QString>>;

// A flat copy of what the tests compare in a MeasurementEntity. The unit is a plain int, so the
// expected unit constants are cast before QCOMPARE, which wants the same type on both sides.
struct Row
{
    QString title;
    QString name;
    QString value;
    int unit;
};

// A controller whose delayed steps run only when the test advances the scheduler. Members are
// destroyed in reverse order of declaration, so the scheduler must stay declared before the
// controller: the controller holds a pointer to it and has to go first.
struct Rig
{
    Rig()
    {
        controller = std::make_unique<QrCodeAppletController>();
        // Must come before the first code, since setQrCodeData() already plans the delayed steps.
        controller->setScheduler(&scheduler);
    }
    QList<Row> rows() const
    {
        // Built anew on each call, so a result kept by a test is a snapshot that later reads do
        // not alter.
        QList<Row> result;
        for (const MeasurementEntity &entity : controller->dataProvider()->currentData())
            result << Row{ entity.description.title, entity.description.name, entity.value, entity.description.unit };
        return result;
    }
    QStringList names() const
    {
        QStringList result;
        for (const Row &row : rows())
            result << row.name;
        return result;
    }
    // The row of that name, or one with a name no row has.
    Row row(const QString &name) const
    {
        // The first match wins. Data-set rows have an empty name and cannot be told apart here;
        // their test searches by value instead.
        for (const Row &row : rows())
            if (row.name == name)
                return row;
        return Row{ QString(), QStringLiteral("<none>"), QString(), -1 };
    }

    TamvorinTest::ManualScheduler scheduler;
    std::unique_ptr<QrCodeAppletController> controller;
};

} // namespace QrCodeTest

using namespace QrCodeTest;

// Tests that need a controller build a Rig of their own, so no form, title or pending step passes
// from one test to the next. A function with a _data partner runs once for each row of that table.
class TestQrCodeAppletController : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test function, so the types are registered before a
    // controller or a signal spy exists.
    void initTestCase() { Tamvorin::registerMeasurementMetaTypes(); }

    // The state before any code: the device counts as compatible, the title is the standard one,
    // and the form is hidden and has no rows.
    void newControllerReadsCodesOfEveryDeviceIntoPdf()
    {
        Rig rig;
        QCOMPARE(rig.controller->objectName(), QStringLiteral("QrCodeAppletController"));
        QCOMPARE(rig.controller->exportFormatNames(), QStringList{ QStringLiteral("PDF") });
        QCOMPARE(rig.controller->currentExportFormatName(), QStringLiteral("PDF"));
        QVERIFY(rig.controller->isCompatibleDevice());
        QVERIFY(qobject_cast<QrCodeDataProvider *>(rig.controller->dataProvider()));
        QCOMPARE(rig.controller->customReportTitle(), QrCodeAppletController::standardReportTitle());
        QVERIFY(!rig.controller->isCustomInputVisible());
        QVERIFY(rig.controller->customInputValues().isEmpty());
        // Compares pointers: both getters must hand out the same object, not two equal ones.
        QCOMPARE(rig.controller->currentDeviceM6150(), rig.controller->qrDevice());
    }

    // The bytes handed to the static connection, and the device type the
    // analyser object reads back from them.
    void payloadBytesFollowTheCodePageThatRepresentsIt_data()
    {
        QTest::addColumn<QString>("deviceType");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QByteArray>("codePage");
        QTest::addColumn<bool>("readBackExactly");
        // The statuses of this table differ only in their ninth and tenth digits: 00 goes with
        // ISO-8859-1, 06 with windows-1250, 0D with windows-1251, 14 with GB2312 and 16 with
        // ISO-8859-7.
        const QString latin = QStringLiteral("0000000000000000");
        QTest::newRow("ASCII") << "SKARVETH 3" << latin << QByteArray("ISO-8859-1") << true;
        QTest::newRow("Western letters") << QString::fromUtf8("Analysegerät Süd") << latin
                                         << QByteArray("ISO-8859-1") << true;
        QTest::newRow("Central European") << QString::fromUtf8("Analizátor łódź") << "0000000006000000"
                                          << QByteArray("windows-1250") << true;
        QTest::newRow("Cyrillic") << QString::fromUtf8("Газоанализатор") << "000000000D000000"
                                  << QByteArray("windows-1251") << true;
        QTest::newRow("Greek") << QString::fromUtf8("Αναλυτής καυσαερίων") << "0000000016000000"
                               << QByteArray("ISO-8859-7") << true;
        QTest::newRow("Greek without accents") << QString::fromUtf8("ΑΝΑΛΥΤΗΣ") << "0000000016000000"
                                               << QByteArray("ISO-8859-7") << true;
        QTest::newRow("Chinese") << QString::fromUtf8("烟气分析仪") << "0000000014000000" << QByteArray("GB2312")
                                 << true;
        // QTextCodec writes "?" for a character it cannot represent. A "?" that is really in the
        // text must not be taken for such a loss and push the choice on to another code page; the
        // next row checks the same for Cyrillic.
        QTest::newRow("ASCII holding ?") << "Type ? 3" << latin << QByteArray("ISO-8859-1") << true;
        QTest::newRow("Cyrillic holding ?") << QString::fromUtf8("Анализатор ?") << "000000000D000000"
                                            << QByteArray("windows-1251") << true;
        // The status names Latin-1, the text is Cyrillic: the first code page
        // of the list that holds it; the parse reads it as Latin-1.
        QTest::newRow("Cyrillic under a Latin status") << QString::fromUtf8("Анализатор") << latin
                                                       << QByteArray("windows-1251") << false;
        // The check mark and the emoji leave UTF-8 as the last resort. Read as Latin-1, even the
        // "ä" fails to come back: its two bytes C3 A4 turn into two characters.
        QTest::newRow("no code page holds it") << QString::fromUtf8("Gerät ✓ 😀") << latin << QByteArray("UTF-8")
                                               << false;
    }
    void payloadBytesFollowTheCodePageThatRepresentsIt()
    {
        QFETCH(QString, deviceType);
        QFETCH(QString, status);
        QFETCH(QByteArray, codePage);
        QFETCH(bool, readBackExactly);
        const QString text = payload(deviceType, status);
        QByteArray chosen;
        // The encoder is first asked directly, so a wrong choice of code page shows up apart from
        // a fault in the controller's handling of the bytes.
        const QByteArray bytes = QrCodePayload::encode(text, &chosen);
        // Compares the codecs and not their names, since one codec answers to several spellings of
        // its name.
        QCOMPARE(QTextCodec::codecForName(chosen), QTextCodec::codecForName(codePage));
        QCOMPARE(bytes, QTextCodec::codecForName(codePage)->fromUnicode(text));

        Rig rig;
        // The name "UTF-8" given here does not decide the bytes: the next check expects those of
        // the code page chosen from the text, such as ISO-8859-1 for "Analysegerät Süd".
        rig.controller->setQrCodeData(text, QStringLiteral("UTF-8"));
        QCOMPARE(rig.controller->staticConnection()->staticData(), bytes);
        // The controller keeps the text as given, not as read back from the bytes, so this holds
        // even in the rows where the device type is misread.
        QCOMPARE(rig.controller->qrCodeData(), text);
        // In the mismatched row the Cyrillic "А" goes out as byte C0, which Latin-1 reads as "À";
        // the test asks only that the type differs, not for the exact wrong text.
        if (readBackExactly)
            QCOMPARE(rig.controller->deviceData()->deviceType(), deviceType);
        else
            QVERIFY(rig.controller->deviceData()->deviceType() != deviceType);
    }

    void serviceDataAreTheLinesFromTheThirdOn_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("data");
        QTest::newRow("three lines") << "Quelvaris GmbH\nService QR-Code\nSN 4711" << "SN 4711";
        // The line break at the end belongs to the data and is kept; the two lines before the data
        // may be in capitals or mixed case.
        QTest::newRow("several lines") << "QUELVARIS GMBH\nSERVICE QR-CODE\nSN 4711\nFW 1.2\n" << "SN 4711\nFW 1.2\n";
        // With fewer than three lines nothing is left to return, and the result is an empty text.
        QTest::newRow("markers only") << "QUELVARIS GMBH\nSERVICE QR-CODE" << "";
        QTest::newRow("empty") << "" << "";
    }
    void serviceDataAreTheLinesFromTheThirdOn()
    {
        QFETCH(QString, code);
        QFETCH(QString, data);
        QCOMPARE(QrCodePayload::serviceData(code), data);
    }

    // The data page follows 50 ms after a code, the second read 1000 ms
    // after it; a second code in between starts its own pair.
    void dataPageAndSecondReadFollowTheirDelays()
    {
        Rig rig;
        QSignalSpy shown(rig.controller.get(), &QrCodeAppletController::qrCodeDataChanged);
        QSignalSpy passes(rig.controller->dataProvider(), &Tamvorin::DataProvider::currentDataChanged);
        const QString first = payload(QStringLiteral("SKARVETH 3"));
        rig.controller->setQrCodeData(first, QString());
        QCOMPARE(shown.count(), 0);
        // The first read happens inside setQrCodeData(), before any time passes. How often it
        // announces data is not fixed here; the count is taken as the measure for one code.
        const int passesAtCode = int(passes.count());
        // Without this check a controller that never announces anything would pass the later
        // comparison, as twice 0 is 0.
        QVERIFY(passesAtCode >= 1);
        QCOMPARE(rig.row(QStringLiteral("O2")).value, QStringLiteral("3.9"));

        // Stops one millisecond short of the delay, so that the next step proves 50 ms exactly and
        // not merely "by then".
        rig.scheduler.advance(49);
        QCOMPARE(shown.count(), 0);
        rig.scheduler.advance(1);
        QCOMPARE(shown.count(), 1);
        QCOMPARE(shown.at(0).at(0).toString(), first);

        const QString second = payload(QStringLiteral("SKARVETH 5"));
        // The clock stands at 50 and goes to 500. The second code is thus due to show its page at
        // 550 and to be read again at 1500, while the first code's second read stays due at 1000.
        rig.scheduler.advance(450); // 500 ms after the first code
        rig.controller->setQrCodeData(second, QString());
        // The second code's immediate read announces as often as the first one's did; the pending
        // second read of the first code is neither run early nor counted.
        QCOMPARE(passes.count(), passesAtCode * 2);
        rig.scheduler.advance(50);
        QCOMPARE(shown.count(), 2);
        QCOMPARE(shown.at(1).at(0).toString(), second);
        // From 550 to 999, one millisecond before the first code's second read.
        rig.scheduler.advance(449);
        QCOMPARE(passes.count(), passesAtCode * 2);
        rig.scheduler.advance(1); // the first code's second read, with the second code's bytes
        QCOMPARE(passes.count(), passesAtCode * 2 + 1);
        // From 1000 to 1499. The second code has its own second read, and the first one's does not
        // stand in for it.
        rig.scheduler.advance(499);
        QCOMPARE(passes.count(), passesAtCode * 2 + 1);
        rig.scheduler.advance(1);
        QCOMPARE(passes.count(), passesAtCode * 2 + 2);
        // The second reads renew the data but do not open the data page again: one signal for each
        // code.
        QCOMPARE(shown.count(), 2);
        QCOMPARE(rig.controller->deviceData()->deviceType(), QStringLiteral("SKARVETH 5"));
    }

    // Entries 256 .. 263 without title and name; 296 and 297 named for
    // their test, in seconds.
    void dataSetAndTimerRowsAreShownAsTheTestNamesThem()
    {
        Rig rig;
        rig.controller->setQrCodeData(limitSwitchPayload(), QString());
        // Found by value, because these rows are expected to have no name that row() could search
        // for.
        QList<Row> dataSet;
        for (const Row &row : rig.rows())
            if (row.value == QLatin1String("Tank farm North") || row.value == QLatin1String("Tank 3"))
                dataSet << row;
        // Exactly two: a missing entry and one shown twice both fail here, before the loop could
        // pass over an empty list.
        QCOMPARE(dataSet.size(), 2);
        for (const Row &row : dataSet) {
            QVERIFY(row.title.isEmpty());
            QVERIFY(row.name.isEmpty());
        }
        const Row heating = rig.row(QStringLiteral("Heating time, electrical function test"));
        // Compared as a number, so the check does not depend on how many decimals the value text
        // is written with.
        QCOMPARE(heating.value.toDouble(), 12.0);
        QCOMPARE(heating.unit, int(Tamvorin::UNIT_TIME_s));
        const Row switchOff = rig.row(QStringLiteral("Switch-off time, wet test"));
        QCOMPARE(switchOff.value.toDouble(), 45.0);
        QCOMPARE(switchOff.unit, int(Tamvorin::UNIT_TIME_s));
        // Header values (category "i") are no rows.
        QCOMPARE(rig.row(QStringLiteral("Device type")).name, QStringLiteral("<none>"));
    }

    void limitSwitchCodeBringsTheFormWithItsSixRows()
    {
        Rig rig;
        // Both spies are set up before the code, since the form and the title are already decided
        // within setQrCodeData().
        QSignalSpy visible(rig.controller.get(), &QrCodeAppletController::isCustomInputVisibleChanged);
        QSignalSpy title(rig.controller.get(), &QrCodeAppletController::customReportTitleChanged);
        rig.controller->setQrCodeData(limitSwitchPayload(), QString());
        QVERIFY(rig.controller->isCustomInputVisible());
        QCOMPARE(visible.count(), 1);
        QCOMPARE(rig.controller->customReportTitle(), QStringLiteral("Functional test of limit switch"));
        QCOMPARE(title.count(), 1);
        const QList<CustomInputValue *> values = rig.controller->customInputValues();
        // The order matters: applyCustomInputValue() addresses a row by its index in this list, so
        // 3 is the chain and 4 and 5 are the chain's dimensions.
        const QStringList names{ "Manufacturer / Type", "Setting dimension X", "Control dimension Y",
                                 "Limit switch chain",  "Setting dimension E", "Control dimension Ye" };
        // The units of the form fields themselves: 20 for the four dimensions, 0 for the two text
        // rows. The data view differs, as it gives a dimension that was not edited the unit 0.
        const QList<int> units{ 0, 20, 20, 0, 20, 20 };
        QCOMPARE(values.size(), 6);
        for (int i = 0; i < values.size(); ++i) {
            QCOMPARE(values.at(i)->title(), QStringLiteral("Limit switch check"));
            QCOMPARE(values.at(i)->name(), names.at(i));
            QCOMPARE(values.at(i)->unit(), units.at(i));
            // Only the chain starts with an answer, so an untouched form counts as one without a
            // chain.
            QCOMPARE(values.at(i)->value(), i == 3 ? QStringLiteral("No") : QString());
        }
    }

    // The rows after the code's values: the chain's dimensions only with a
    // chain answered otherwise than "No"; an unedited dimension has no unit,
    // an emptied one ("0" from the form) has "mm".
    void chainAnswerDecidesTheFormRows_data()
    {
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<QStringList>("formRows");
        QTest::addColumn<QList<int>>("units");
        const QStringList upToChain{ "Manufacturer / Type", "Setting dimension X", "Control dimension Y",
                                     "Limit switch chain" };
        const QStringList all = upToChain + QStringList{ "Setting dimension E", "Control dimension Ye" };
        QTest::newRow("untouched: No") << Entries{} << upToChain << QList<int>{ 0, 0, 0, 0 };
        // The last answer counts: "Yes" followed by "No" takes the chain's dimensions out again,
        // even though 120 was entered for one of them.
        QTest::newRow("answered No") << Entries{ { 3, "Yes" }, { 4, "120" }, { 3, "No" } } << upToChain
                                     << QList<int>{ 0, 0, 0, 0 };
        // An empty answer is treated like "No", not like "Yes".
        QTest::newRow("not answered") << Entries{ { 3, "" } } << upToChain << QList<int>{ 0, 0, 0, 0 };
        // Indexes 1, 2 and 4 were edited and get unit 20, the "0" at index 2 included; index 5 was
        // not touched and stays at 0. The text rows 0 and 3 have no unit even after an entry.
        QTest::newRow("answered Yes") << Entries{ { 0, "ODALIS LSK 31" }, { 1, "250" }, { 2, "0" }, { 3, "Yes" },
                                                  { 4, "120" } }
                                      << all << QList<int>{ 0, 20, 20, 0, 20, 0 };
        // The form has the indexes 0 to 5. Were 6 or -1 bent to a valid one, a "Yes" could reach
        // the chain and bring in two more rows.
        QTest::newRow("index outside the list") << Entries{ { 6, "Yes" }, { -1, "Yes" } } << upToChain
                                                << QList<int>{ 0, 0, 0, 0 };
    }
    void chainAnswerDecidesTheFormRows()
    {
        QFETCH(Entries, entries);
        QFETCH(QStringList, formRows);
        QFETCH(QList<int>, units);
        Rig rig;
        rig.controller->setQrCodeData(limitSwitchPayload(), QString());
        // The rows join the data with the second read (the first read decides the form).
        rig.scheduler.advance(1000);
        // The untouched form adds four rows at the end of the data. This must be counted before
        // the entries are applied, as a "Yes" makes them six.
        const int codeRows = int(rig.rows().size()) - 4;
        QVERIFY(codeRows > 0);
        for (const auto &entry : entries)
            rig.controller->applyCustomInputValue(entry.second, entry.first);
        // The list behind the form keeps six rows whatever the chain's answer is; only the rows in
        // the data view vary.
        QCOMPARE(rig.controller->customInputValues().size(), 6);
        // Read without advancing the clock: an entry has to show in the data at once.
        const QList<Row> rows = rig.rows().mid(codeRows);
        QStringList names;
        QList<int> rowUnits;
        for (const Row &row : rows) {
            QCOMPARE(row.title, QStringLiteral("Limit switch check"));
            names << row.name;
            rowUnits << row.unit;
        }
        QCOMPARE(names, formRows);
        QCOMPARE(rowUnits, units);
    }

    void indexOutsideTheListChangesNothing_data()
    {
        QTest::addColumn<bool>("withForm");
        QTest::addColumn<int>("index");
        // Index 0 is valid only with a form. The other device's payload brings none, so here it
        // already lies outside the list.
        QTest::newRow("empty list") << false << 0;
        QTest::newRow("past the end") << true << 6;
        QTest::newRow("negative") << true << -1;
    }
    void indexOutsideTheListChangesNothing()
    {
        QFETCH(bool, withForm);
        QFETCH(int, index);
        Rig rig;
        rig.controller->setQrCodeData(withForm ? limitSwitchPayload() : payload(QStringLiteral("SKARVETH 3")),
                                      QString());
        const QList<CustomInputValue *> before = rig.controller->customInputValues();
        // The texts are copied, because the list holds pointers: comparing the lists alone would
        // not reveal a value changed inside a row.
        QStringList valuesBefore;
        for (const CustomInputValue *value : before)
            valuesBefore << value->value();
        // Set up after the code, so that only an announcement from the call under test is counted.
        QSignalSpy announced(rig.controller.get(), &QrCodeAppletController::customInputValuesRefChanged);
        rig.controller->applyCustomInputValue(QStringLiteral("Yes"), index);
        QCOMPARE(announced.count(), 0);
        QCOMPARE(rig.controller->customInputValues(), before);
        QStringList valuesAfter;
        for (const CustomInputValue *value : before)
            valuesAfter << value->value();
        QCOMPARE(valuesAfter, valuesBefore);
    }

    // A second limit-switch code keeps the rows with their values (the
    // scanner page hides the form without emptying it); a code of another
    // device removes rows and title, and the rows are released.
    void formLivesUntilACodeOfAnotherDevice()
    {
        Rig rig;
        rig.controller->setQrCodeData(limitSwitchPayload(), QString());
        rig.controller->applyCustomInputValue(QStringLiteral("250"), 1);
        const QList<CustomInputValue *> rows = rig.controller->customInputValues();
        // Stands for the scanner page hiding the form; the rows must outlast this.
        rig.controller->setIsCustomInputVisible(false);
        rig.controller->setQrCodeData(limitSwitchPayload(), QString());
        QVERIFY(rig.controller->isCustomInputVisible());
        // Compares pointers: the same row objects must still be there, not new ones filled with
        // the old values.
        QCOMPARE(rig.controller->customInputValues(), rows);
        QCOMPARE(rows.at(1)->value(), QStringLiteral("250"));
        QCOMPARE(rig.row(QStringLiteral("Setting dimension X")).value, QStringLiteral("250"));

        // A QPointer becomes null when its object is destroyed, so the release can be checked
        // without touching the object. The plain pointers in "rows" must not be followed once the
        // rows are released.
        QPointer<CustomInputValue> first(rows.first());
        QSignalSpy listChanged(rig.controller.get(), &QrCodeAppletController::customInputValuesChanged);
        rig.controller->setQrCodeData(payload(QStringLiteral("SKARVETH 3")), QString());
        QVERIFY(!rig.controller->isCustomInputVisible());
        QVERIFY(rig.controller->customInputValues().isEmpty());
        // The rows are removed in one go with one announcement, not one for each row.
        QCOMPARE(listChanged.count(), 1);
        QCOMPARE(rig.controller->customReportTitle(), QrCodeAppletController::standardReportTitle());
        // The second read shows the data without the form; no released row is touched.
        rig.scheduler.advance(1000);
        QCOMPARE(rig.row(QStringLiteral("Limit switch chain")).name, QStringLiteral("<none>"));
        // An object given to deleteLater() lives until its deferred-delete event is delivered.
        // Waiting alone need not deliver it, so the next line sends these events outright; without
        // it the null check could fail although the release was requested.
        QTest::qWait(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
        // One more read after the rows are gone: the data must be built without the old form.
        rig.controller->qrDevice()->updateMeasurementData();
        QCOMPARE(rig.row(QStringLiteral("Manufacturer / Type")).name, QStringLiteral("<none>"));
    }

    // A service code hands an empty text on: the analyser object receives an
    // empty reply and keeps what it showed.
    void emptyPayloadEmptiesTheStaticData()
    {
        Rig rig;
        rig.controller->setQrCodeData(payload(QStringLiteral("SKARVETH 3")), QString());
        rig.controller->setQrCodeData(QString(), QStringLiteral("UTF-8"));
        // The old bytes must not stay behind, or a later read would fetch the earlier code again.
        QVERIFY(rig.controller->staticConnection()->staticData().isEmpty());
        // Both codes' data-page steps carry the text current then: empty.
        QSignalSpy shown(rig.controller.get(), &QrCodeAppletController::qrCodeDataChanged);
        // Both codes were given at time 0, so this runs both data-page steps and both second
        // reads, the latter on empty static data.
        rig.scheduler.advance(1000);
        QCOMPARE(shown.count(), 2);
        QVERIFY(shown.at(0).at(0).toString().isEmpty() && shown.at(1).at(0).toString().isEmpty());
        // The value comes from the first code and must survive every read of the empty reply.
        QCOMPARE(rig.row(QStringLiteral("O2")).value, QStringLiteral("3.9"));
    }
};

TAMVORIN_TEST_GUI_MAIN(TestQrCodeAppletController)

#include "tst_qrcodeappletcontroller.moc"
