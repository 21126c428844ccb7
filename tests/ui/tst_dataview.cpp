/*
 * Exercises the rows and views that turn measurement entities into display texts, edit state and
 * grouped lists. Helpers build entities and pack them into a map; a view is filled from that map
 * by updateFromData, or through a DataProvider bound with setDataProvider, and the tests then read
 * rows back by group and row index. The early tests drive a bare row through property writes and
 * its edit cycle, the middle ones check the texts and flags a view puts into a row, and the later
 * ones check grouping, reuse of row objects, hold and the provider binding. An entity's key,
 * value, category and description decide what its row shows, while locale, hold and provider are
 * state of the view.
 */
#include "TestEnvironment.h"

#include "device/FakeMeasuringDevice.h"

#include "core/applet/DataProvider.h"
#include "core/measurement/Units.h"
#include "libraries/TamvorinUi/dataview/DataViewData.h"
#include "libraries/TamvorinUi/dataview/DataViewInterface.h"

#include <QMetaProperty>
#include <QPointer>
#include <QSignalSpy>

using namespace Tamvorin;
using TamvorinTest::FakeMeasuringDevice;
using TamvorinTest::measuredEntity;
using TamvorinUi::DataViewData;
using TamvorinUi::DataViewInterface;
using TamvorinUi::DataViewInterfaceBase;

namespace {

// Fixed base time, so results don't depend on the clock; later deliveries add seconds to it to
// stay in order.
const QDateTime Start(QDate(2024, 3, 1), QTime(9, 0));

// Overrides category and description title of a measuredEntity. The description title is what the
// view groups by, not the title of the row: with "Module" here, rowKeyStatusAndTexts still expects
// the row to be called "Value 0". Entities built with the default title therefore fall into one
// group.
MeasurementEntity entity(int id, int position, const QString &value,
                         int category = MeasurementValueDescription::MeasurementCategory_Measured,
                         const QString &title = QStringLiteral("Module"))
{
    MeasurementEntity e = measuredEntity(id, position, value, Start);
    e.description.measurementCategory = category;
    e.description.title = title;
    return e;
}

MeasurementEntityMultiMap mapOf(const QList<MeasurementEntity> &entities)
{
    // Counting keys give every entity its own key in list order, so the view meets them in the
    // order the test wrote them. The tests on runs of titles and on rowAt positions depend on
    // that.
    MeasurementEntityMultiMap map;
    int key = 0;
    for (const MeasurementEntity &e : entities)
        map.insert(key++, e);
    return map;
}

// The one row a view built from a single entity.
DataViewData *onlyRow(const DataViewInterfaceBase &view)
{
    const QList<DataViewData *> rows = view.rows();
    // Zero rows or several give a null pointer, so a QVERIFY on the result also checks that
    // exactly one row was built.
    return rows.size() == 1 ? rows.first() : nullptr;
}

} // namespace

// The view member is shared by the tests that go through rowFor; tests about signals, layout, hold
// or providers build a local view, so that no rows from an earlier test influence them.
class TestDataView : public QObject
{
    Q_OBJECT

    DataViewInterfaceBase m_view;

    // The row of a single entity, built by a view without provider.
    DataViewData *rowFor(const MeasurementEntity &e, const QLocale &locale = QLocale::c())
    {
        // Set on every call because the view outlives the test: a German locale from one data row
        // would otherwise still be in force for the next. The returned row belongs to the view and
        // may be the same object as in the previous call, refilled.
        m_view.setLocale(locale);
        m_view.updateFromData(mapOf({e}));
        return onlyRow(m_view);
    }

private slots:
    void rowStartsShownWithoutStatus()
    {
        DataViewData row;
        // Visibility is a string here: one character with code 1, not the digit "1".
        QCOMPARE(row.visible(), QString(QChar(1)));
        QCOMPARE(row.status(), QStringLiteral("none"));
        QCOMPARE(row.entityId(), QStringLiteral("-1"));
        QVERIFY(!row.hasChanges());
        QVERIFY(!row.editable());
        QVERIFY(!row.isNumber());
        // Set by the views only.
        QVERIFY(!row.metaObject()->property(row.metaObject()->indexOfProperty("isNumber")).isWritable());
        QVERIFY(!row.metaObject()->property(row.metaObject()->indexOfProperty("originalTitle")).isWritable());
    }

    // The expected count tells two kinds of setter apart. With 1, the second, equal write is
    // swallowed; with 2, the setter announces every write, even without a change. The values
    // differ from what a fresh row holds, so the first write signals in both kinds.
    void writesSignalEveryTimeOrOnlyOnChange_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("signalsForTwoEqualWrites");

        QTest::newRow("visible") << QByteArray("visible") << QVariant(QStringLiteral("x")) << 1;
        QTest::newRow("title") << QByteArray("title") << QVariant(QStringLiteral("CO")) << 2;
        QTest::newRow("valuetext") << QByteArray("valuetext") << QVariant(QStringLiteral("1")) << 2;
        QTest::newRow("status") << QByteArray("status") << QVariant(QStringLiteral("error")) << 2;
        QTest::newRow("mintext") << QByteArray("mintext") << QVariant(QStringLiteral("1")) << 2;
        QTest::newRow("valuealarm") << QByteArray("valuealarm") << QVariant(true) << 2;
        QTest::newRow("hold") << QByteArray("hold") << QVariant(true) << 2;
        QTest::newRow("entityId") << QByteArray("entityId") << QVariant(QStringLiteral("05_11_00")) << 1;
        QTest::newRow("editable") << QByteArray("editable") << QVariant(true) << 1;
        QTest::newRow("titleEditable") << QByteArray("titleEditable") << QVariant(true) << 1;
        QTest::newRow("valueEditable") << QByteArray("valueEditable") << QVariant(true) << 1;
        QTest::newRow("inEditMode") << QByteArray("inEditMode") << QVariant(true) << 1;
    }

    void writesSignalEveryTimeOrOnlyOnChange()
    {
        QFETCH(QByteArray, property);
        QFETCH(QVariant, value);
        QFETCH(int, signalsForTwoEqualWrites);

        DataViewData row;
        const QMetaProperty meta = row.metaObject()->property(row.metaObject()->indexOfProperty(property));
        // The signal is taken from the property's own NOTIFY entry, so the table needs no signal
        // names and a property bound to the wrong signal would show up as a wrong count.
        QSignalSpy spy(&row, meta.notifySignal());
        // setProperty returns false for a property that isn't declared or can't be written, so a
        // misspelt name in the table fails here.
        QVERIFY(row.setProperty(property, value));
        QVERIFY(row.setProperty(property, value));
        QCOMPARE(spy.count(), signalsForTwoEqualWrites);
        QCOMPARE(row.property(property), value);
    }

    // Walks one row through a refused start, a committed edit and a cancelled one. The originals
    // are the texts from before the first edit, "Pressure" and "12"; both later steps are measured
    // against them.
    void editOfARowKeepsItsOriginals()
    {
        DataViewData row;
        row.setTitle(QStringLiteral("Pressure"));
        row.setValuetext(QStringLiteral("12"));
        QSignalSpy started(&row, &DataViewData::editStarted);
        QSignalSpy committed(&row, &DataViewData::editCommitted);
        QSignalSpy cancelled(&row, &DataViewData::editCancelled);

        row.startEdit(); // not editable: nothing
        QVERIFY(!row.inEditMode());
        QCOMPARE(started.count(), 0);

        row.setEditable(true);
        row.startEdit();
        QVERIFY(row.inEditMode());
        QCOMPARE(started.count(), 1);
        QCOMPARE(row.originalTitle(), QStringLiteral("Pressure"));
        row.setTitle(QStringLiteral("Draught"));
        row.setValuetext(QStringLiteral("13"));
        QVERIFY(row.hasChanges());
        row.commitEdit();
        QVERIFY(!row.inEditMode());
        QCOMPARE(committed.count(), 1);
        // The arguments come in pairs of before and after: title first, then value text.
        QCOMPARE(committed.at(0), (QList<QVariant>{"Pressure", "Draught", "12", "13"}));
        // A commit ends the edit but doesn't take the new texts over as originals, so the row
        // still counts as changed.
        QVERIFY(row.hasChanges());
        QCOMPARE(row.originalValuetext(), QStringLiteral("12"));

        // A second edit still compares with the delivered texts.
        row.startEdit();
        row.setTitle(QStringLiteral("Other"));
        row.cancelEdit();
        QCOMPARE(cancelled.count(), 1);
        // Cancelling goes back to "Pressure" and "12", not to the committed "Draught" and "13":
        // the second startEdit left the stored originals alone.
        QCOMPARE(row.title(), QStringLiteral("Pressure"));
        QCOMPARE(row.valuetext(), QStringLiteral("12"));
        QVERIFY(!row.hasChanges());
    }

    void cancelOutsideAnEditDoesNothing()
    {
        DataViewData row;
        row.setEditable(true);
        row.setTitle(QStringLiteral("A"));
        // The spies are created after setTitle so that its own signal isn't counted.
        QSignalSpy title(&row, &DataViewData::titleChanged);
        QSignalSpy cancelled(&row, &DataViewData::editCancelled);
        QSignalSpy changes(&row, &DataViewData::hasChangesChanged);
        row.cancelEdit();
        row.commitEdit();
        // Counts can't be negative, so a sum of 0 means that none of the three signals came.
        QCOMPARE(title.count() + cancelled.count() + changes.count(), 0);
    }

    void blankTitleFailsValidationOnce()
    {
        DataViewData row;
        QSignalSpy failed(&row, &DataViewData::validationFailed);
        // A title of blanks counts as empty. The value text isn't restricted in this way: the
        // later call passes with an empty one, and a successful check adds no signal.
        QVERIFY(!row.validateInput(QStringLiteral("   "), QStringLiteral("1")));
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("Title cannot be empty"));
        QVERIFY(row.validateInput(QStringLiteral(" a "), QString()));
        QCOMPARE(failed.count(), 1);
    }

    void rowKeyStatusAndTexts_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        // 2, 3 and 4 have texts of their own; 0 and the unlisted 7 both fall back to "none".
        QTest::newRow("7") << 7 << "none";
        QTest::newRow("0") << 0 << "none";
        QTest::newRow("2") << 2 << "warning";
        QTest::newRow("3") << 3 << "error";
        QTest::newRow("4") << 4 << "success";
    }

    void rowKeyStatusAndTexts()
    {
        QFETCH(int, status);
        QFETCH(QString, text);

        MeasurementEntity e = entity(11, 0, QStringLiteral("1"));
        e.status = status;
        e.info = QStringLiteral("Warm-up");
        e.description.unit = UNIT_PRESSURE_hPa;
        DataViewData *row = rowFor(e);
        QVERIFY(row);
        QCOMPARE(row->status(), text);
        // The key joins qorbsId, id and position with underscores: 5, 11 and 0 become "05_11_00".
        // The 5 comes from measuredEntity, as entity() doesn't set it.
        QCOMPARE(row->entityId(), QStringLiteral("05_11_00"));
        QCOMPARE(row->title(), QStringLiteral("Value 0"));
        QCOMPARE(row->infotext(), QStringLiteral("Warm-up"));
        QCOMPARE(row->unittext(), unitSymbol(UNIT_PRESSURE_hPa));
        // Without this the comparison above would also pass if both symbols were empty.
        QVERIFY(!row->unittext().isEmpty());
        QVERIFY(row->mintext().isEmpty());
    }

    void entityKeyPadsToTwoDigits()
    {
        // Two digits are a minimum width, not a limit: 254 and 248 keep their three digits while
        // position 3 becomes "03". The overload with three numbers takes them in the order
        // qorbsId, id, position.
        MeasurementEntity e = entity(248, 3, QStringLiteral("x"));
        e.description.qorbsId = 254;
        QCOMPARE(DataProvider::entityKey(e), QStringLiteral("254_248_03"));
        QCOMPARE(DataProvider::entityKey(5, 1, 12), QStringLiteral("05_01_12"));
    }

    // Values arrive with a decimal point whatever the view's locale is; the locale decides how
    // they are shown. Categories 1 and 3 are rounded to two decimals, so "3.14159" becomes "3,14"
    // in German and "2.5" becomes "2,50". Category 4 and texts that don't parse as a plain number
    // pass through unchanged, including "1,234.5" under an English locale.
    void valueTexts_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");

        const QLocale english(QLocale::English, QLocale::UnitedStates);
        const QLocale german(QLocale::German, QLocale::Germany);
        QTest::newRow("English") << english << 1 << "3.14159" << "3.14";
        QTest::newRow("German") << german << 1 << "3.14159" << "3,14";
        QTest::newRow("setting, German") << german << 3 << "2.5" << "2,50";
        QTest::newRow("information is not formatted") << german << 4 << "2.5" << "2.5";
        QTest::newRow("text stays") << english << 1 << "abc" << "abc";
        QTest::newRow("dashes stay") << german << 1 << "----" << "----";
        QTest::newRow("group separators are no number") << english << 1 << "1,234.5" << "1,234.5";
    }

    void valueTexts()
    {
        QFETCH(QLocale, locale);
        QFETCH(int, category);
        QFETCH(QString, value);
        QFETCH(QString, shown);
        DataViewData *row = rowFor(entity(11, 0, value, category), locale);
        QVERIFY(row);
        QCOMPARE(row->valuetext(), shown);
    }

    void dateValuesShowInTheShortFormat_data()
    {
        // The stored form is day.month.year with two digits each, so "05.03.24" is 5 March. Year
        // "00" has to be read as 2000, since 1900 had no 29 February. 31 February doesn't exist,
        // so that text stays as delivered.
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("instrument date") << "05.03.24" << "3/5/24";
        QTest::newRow("leap day of 2000") << "29.02.00" << "2/29/00";
        QTest::newRow("other form stays") << "2024-03-05" << "2024-03-05";
        QTest::newRow("no date stays") << "31.02.24" << "31.02.24";
    }

    void dateValuesShowInTheShortFormat()
    {
        QFETCH(QString, value);
        QFETCH(QString, shown);
        // Dates follow the application's default locale, not the view's: rowFor leaves the view on
        // the C locale, yet the US form is expected.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        DataViewData *row = rowFor(entity(1, 0, value, MeasurementValueDescription::MeasurementCategory_Information));
        // Put back before the checks, because a failing QVERIFY or QCOMPARE returns at once and
        // would leave the US default to the tests after it.
        QLocale::setDefault(QLocale::c());
        QVERIFY(row);
        QCOMPARE(row->valuetext(), shown);
    }

    void serialNumberComesFromTheDescription()
    {
        MeasurementEntity e = entity(248, 0, QStringLiteral("ignored"), 4);
        // For id 248 the row shows this field, and the entity's own value is dropped.
        e.description.deviceSerialNumber = QStringLiteral("385-00042");
        QCOMPARE(rowFor(e)->valuetext(), QStringLiteral("385-00042"));
    }

    // Id and category must both fit: 75 is editable as a setting (3) but not as a measured value
    // (1), and 83 isn't editable even as a setting. Of the editable ids, 75 and 82 are also marked
    // as numbers.
    void editableSettings_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("category");
        QTest::addColumn<bool>("valueEditable");
        QTest::addColumn<bool>("isNumber");
        QTest::newRow("smoke number 75") << 75 << 3 << true << true;
        QTest::newRow("device type 80") << 80 << 3 << true << false;
        QTest::newRow("boiler temperature 82") << 82 << 3 << true << true;
        QTest::newRow("technician 254") << 254 << 3 << true << false;
        QTest::newRow("dataset entry 263") << 263 << 3 << true << false;
        QTest::newRow("83") << 83 << 3 << false << false;
        QTest::newRow("75 measured") << 75 << 1 << false << false;
    }

    void editableSettings()
    {
        QFETCH(int, id);
        QFETCH(int, category);
        QFETCH(bool, valueEditable);
        QFETCH(bool, isNumber);
        DataViewData *row = rowFor(entity(id, 0, QStringLiteral("1"), category));
        QCOMPARE(row->valueEditable(), valueEditable);
        QCOMPARE(row->isNumber(), isNumber);
        QVERIFY(!row->titleEditable());
        // An editable value doesn't open the row for editing; startEdit looks at this separate
        // flag, which the view leaves off.
        QVERIFY(!row->editable());
    }

    void pressureTitlesAreEditableOnlyWithAProvider()
    {
        DataProvider provider;
        // The id is taken from the provider's own quantity map, so the test doesn't depend on a
        // particular pressure channel.
        const int pressure = provider.quantityGroupMap().values(DataProvider::PressureQuantityGroup).first();
        const MeasurementEntityMultiMap data = mapOf({entity(pressure, 0, QStringLiteral("1"))});

        // Both views get the same data, so the provider is the one difference that can explain the
        // result.
        DataViewInterface withoutProvider;
        withoutProvider.updateFromData(data);
        QVERIFY(!onlyRow(withoutProvider)->titleEditable());

        DataViewInterface view;
        view.setDataProvider(&provider);
        view.updateFromData(data);
        QVERIFY(onlyRow(view)->titleEditable());
    }

    // A group ends where the title changes, and a title that comes back opens a new group: A, A,
    // B, A gives three groups of 2, 1 and 1 rows. Titles may therefore repeat, and a group is
    // identified by its index.
    void groupsAreRunsOfEqualTitles()
    {
        DataViewInterfaceBase view;
        QSignalSpy titles(&view, &DataViewInterfaceBase::groupTitlesChanged);
        QSignalSpy lists(&view, &DataViewInterfaceBase::groupDataInputListChanged);
        view.updateFromData(mapOf({entity(10, 0, "1", 1, "A"), entity(11, 1, "2", 1, "A"), entity(12, 2, "3", 1, "B"),
                                   entity(13, 3, "4", 1, "A")}));
        QCOMPARE(view.groupTitles(), (QStringList{"A", "B", "A"}));
        const QVariantList groups = view.groupDataInputList();
        QCOMPARE(groups.size(), 3);
        QCOMPARE(groups.at(0).toList().size(), 2);
        QCOMPARE(groups.at(1).toList().size(), 1);
        QCOMPARE(groups.at(2).toList().size(), 1);
        // Rows are counted afresh within each group: the fourth entity, id 13 at position 3, is
        // row 0 of group 2.
        QCOMPARE(view.rowAt(2, 0)->entityId(), QStringLiteral("05_13_03"));
        QVERIFY(groups.at(0).toList().at(0).value<DataViewData *>());
        QCOMPARE(titles.count(), 1);
        QCOMPARE(lists.count(), 1);
        // Indexes outside the lists give null: group 3 of three, row 2 of a group with two rows,
        // and a negative group.
        QCOMPARE(view.rowAt(3, 0), nullptr);
        QCOMPARE(view.rowAt(0, 2), nullptr);
        QCOMPARE(view.rowAt(-1, 0), nullptr);
    }

    void emptyDataStillSignals()
    {
        DataViewInterfaceBase view;
        // The view is filled before the spies exist, so the counts belong to the change from one
        // row to none.
        view.updateFromData(mapOf({entity(10, 0, "1")}));
        QSignalSpy titles(&view, &DataViewInterfaceBase::groupTitlesChanged);
        QSignalSpy lists(&view, &DataViewInterfaceBase::groupDataInputListChanged);
        view.updateFromData({});
        QCOMPARE(titles.count(), 1);
        QCOMPARE(lists.count(), 1);
        QVERIFY(view.groupTitles().isEmpty());
        QVERIFY(view.groupDataInputList().isEmpty());
    }

    // Fields in QML stay with their rows: a new value of the same layout
    // refills the rows without announcing new lists; another layout makes
    // new rows and deletes the old ones once the event loop runs.
    void rowsStayWhileTheLayoutStays_data()
    {
        QTest::addColumn<QList<MeasurementEntity>>("next");
        QTest::addColumn<bool>("rowsStay");
        QTest::newRow("new value") << QList<MeasurementEntity>{entity(10, 0, "2"), entity(11, 1, "3")} << true;
        // The layout is the number of rows and their group titles; the channel isn't part of it.
        // Id 12 in place of 10 keeps the row object, which then takes over the new key.
        QTest::newRow("other channel, same place") << QList<MeasurementEntity>{entity(12, 0, "2"), entity(11, 1, "3")}
                                                   << true;
        QTest::newRow("one row more") << QList<MeasurementEntity>{entity(10, 0, "2"), entity(11, 1, "3"),
                                                                  entity(12, 2, "4")}
                                      << false;
        QTest::newRow("other group title") << QList<MeasurementEntity>{entity(10, 0, "2"),
                                                                       entity(11, 1, "3", 1, "Other")}
                                           << false;
    }

    void rowsStayWhileTheLayoutStays()
    {
        QFETCH(QList<MeasurementEntity>, next);
        QFETCH(bool, rowsStay);
        DataViewInterfaceBase view;
        view.updateFromData(mapOf({entity(10, 0, "1"), entity(11, 1, "1")}));
        // A QPointer turns null when its object is deleted, which makes the fate of the old row
        // observable.
        QPointer<DataViewData> first = view.rowAt(0, 0);
        QSignalSpy titles(&view, &DataViewInterfaceBase::groupTitlesChanged);
        QSignalSpy lists(&view, &DataViewInterfaceBase::groupDataInputListChanged);
        QSignalSpy value(first.data(), &DataViewData::valuetextChanged);

        view.updateFromData(mapOf(next));
        // Control doesn't return to an event loop inside a test function, so rows waiting for
        // deleteLater have to be flushed by hand before the pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(!first.isNull(), rowsStay);
        QCOMPARE(lists.count(), rowsStay ? 0 : 1);
        QCOMPARE(titles.count(), rowsStay ? 0 : 1);
        // A replaced row gets no last value on its way out; its signal comes only when the row
        // itself is refilled.
        QCOMPARE(value.count() > 0, rowsStay);
        // In both cases the first place shows the new data, whether the row there is old or new.
        QCOMPARE(view.rowAt(0, 0)->valuetext(), QStringLiteral("2.00"));
        QCOMPARE(view.rowAt(0, 0)->entityId(), DataProvider::entityKey(next.first()));
    }

    // A refilled row carries nothing of the value it showed before: no edit
    // state, no originals, no editable parts, no statistics.
    void refilledRowForgetsItsEarlierValue()
    {
        DataProvider provider;
        const int pressure = provider.quantityGroupMap().values(DataProvider::PressureQuantityGroup).first();
        DataViewInterface view;
        view.setDataProvider(&provider);
        view.updateFromData(mapOf({entity(pressure, 0, "1")}));
        DataViewData *row = onlyRow(view);
        QVERIFY(row->titleEditable());
        // Needed for startEdit to take effect. The flag is set by the test, not by the view, and
        // the update below has to cope with an edit that is still open.
        row->setEditable(true);
        row->startEdit();
        row->setMintext(QStringLiteral("0.5"));
        QVERIFY(row->inEditMode());

        // One row under the same group title is the same layout, so the object is reused although
        // the channel changes from a pressure to id 10.
        view.updateFromData(mapOf({entity(10, 0, "3")}));
        QCOMPARE(onlyRow(view), row);
        QVERIFY(!row->inEditMode());
        QVERIFY(!row->titleEditable());
        QVERIFY(row->originalValuetext().isEmpty());
        QVERIFY(row->mintext().isEmpty());
        QCOMPARE(row->valuetext(), QStringLiteral("3.00"));
    }

    // A row is held if its own entity says so or if the view is held. The first row's hold doesn't
    // spread to its neighbour; after setHold(true) on the view and another update, the second row
    // is held although its entity isn't.
    void heldViewHoldsEveryRow()
    {
        DataViewInterfaceBase view;
        MeasurementEntity held = entity(10, 0, "1");
        held.description.hold = true;
        view.updateFromData(mapOf({held, entity(11, 1, "2")}));
        QCOMPARE(view.rowAt(0, 0)->hold(), true);
        QCOMPARE(view.rowAt(0, 1)->hold(), false);
        view.setHold(true);
        view.updateFromData(mapOf({held, entity(11, 1, "2")}));
        QCOMPARE(view.rowAt(0, 1)->hold(), true);
    }

    void viewFollowsItsProviderWithStatistics()
    {
        FakeMeasuringDevice device;
        DataProvider provider;
        provider.onDeviceChanged(&device);
        provider.setStatisticsLogging(true);
        // The lists are matched to rows by index: the first row shows its minimum, the second its
        // maximum. The average list is one entry shorter than the number of rows and covers the
        // first.
        provider.setMinimumVisibleList({true, false});
        provider.setMaximumVisibleList({false, true});
        provider.setAverageVisibleList({true});
        // Delivered before the view exists: binding has to fill the rows from data the provider
        // already has. Logging is on by now, so 4 and 7 already count in the statistics.
        device.deliver({measuredEntity(10, 0, "4", Start), measuredEntity(11, 1, "7", Start)});

        DataViewInterface view;
        view.setLocale(QLocale(QLocale::German, QLocale::Germany));
        view.setDataProvider(nullptr); // ignored
        view.setDataProvider(&provider);
        QCOMPARE(view.rowCount(), 2);
        QCOMPARE(view.rowAt(0, 0)->valuetext(), QStringLiteral("4,00"));

        device.deliver({measuredEntity(10, 0, "2", Start.addSecs(1)), measuredEntity(11, 1, "9", Start.addSecs(1))});
        QCOMPARE(view.rowAt(0, 0)->valuetext(), QStringLiteral("2,00"));
        // Worked through: row 0 saw 4 and 2, so its minimum is 2; row 1 saw 7 and 9, so its
        // maximum is 9. Value texts use the view's German comma, statistics the provider's point.
        QCOMPARE(view.rowAt(0, 0)->mintext(), QStringLiteral("2.00")); // the provider's locale
        QCOMPARE(view.rowAt(0, 0)->maxtext(), QString());
        QCOMPARE(view.rowAt(0, 0)->avgtext(), QStringLiteral("3.00")); // the mean of 4 and 2
        QCOMPARE(view.rowAt(0, 1)->mintext(), QString());
        QCOMPARE(view.rowAt(0, 1)->maxtext(), QStringLiteral("9.00"));

        // Hold: the rows show the held data, all held.
        provider.setHold(true);
        view.setHold(true);
        // This delivery arrives during the hold, so the rows keep the 2 from the delivery before.
        device.deliver({measuredEntity(10, 0, "1", Start.addSecs(2)), measuredEntity(11, 1, "1", Start.addSecs(2))});
        QCOMPARE(view.rowAt(0, 0)->valuetext(), QStringLiteral("2,00"));
        QVERIFY(view.rowAt(0, 0)->hold());
        // Releasing brings up the value delivered meanwhile, 1, without waiting for another
        // delivery. Provider and view hold separately, so both are released.
        provider.setHold(false);
        view.setHold(false);
        QCOMPARE(view.rowAt(0, 0)->valuetext(), QStringLiteral("1,00"));
        QVERIFY(!view.rowAt(0, 0)->hold());
    }

    void rebindingLeavesTheFormerProvider()
    {
        DataProvider first;
        DataProvider second;
        DataViewInterface view;
        view.setDataProvider(&first);
        view.setDataProvider(&second);
        // Created after both bindings, so signals caused by binding aren't counted. Data from the
        // first provider must then leave the view alone, while the same data from the second
        // builds its first row and announces one new list.
        QSignalSpy lists(&view, &DataViewInterfaceBase::groupDataInputListChanged);
        first.onLocalMeasurementDataChanged(mapOf({entity(10, 0, "1")}));
        QCOMPARE(lists.count(), 0);
        second.onLocalMeasurementDataChanged(mapOf({entity(10, 0, "1")}));
        QCOMPARE(lists.count(), 1);
    }
};

// The test class declares Q_OBJECT in a source file, so its generated moc code has to be included
// below for the private slots to be found and run as tests.
TAMVORIN_TEST_GUILESS_MAIN(TestDataView)
#include "tst_dataview.moc"
