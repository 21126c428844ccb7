// The record lists of the project levels: the filter and sort texts, the
// room key of measuring points, the typed get, and what a view makes of them.
#include "TestEnvironment.h"

#include "libraries/TamvorinUi/project/ProjectDataModels.h"

#include "core/measurement/FilterProxyModel.h"

#include <QAbstractItemModelTester>
#include <QLocale>

using namespace TamvorinUi;
using Tamvorin::DataObjectModel;

namespace {

// Asks the list itself through an index in column 0, so no proxy or view stands between the record
// and the answer.
QVariant role(const DataObjectModel &model, int row, int role)
{
    return model.data(model.index(row), role);
}

} // namespace

// The tests share one piece of state, the default locale of the process. A test that changes it
// has to set it back before its first check that can fail.
class tst_ProjectDataModels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Must run before the data functions, since a QLocale made without arguments copies the
        // default of that moment. The dotted date texts below can only be read in a German locale.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }

    void orderTextStartsWithTheIsoDate_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("expected");
        const QLocale locale;
        const QDateTime when(QDate(2026, 3, 4), QTime(9, 15));
        // The date text is written with the locale's own short format rather than typed in, so the
        // row holds whatever pattern Qt uses for it. The expected text is the ISO date, the order
        // id and the result, joined without separators.
        QTest::newRow("short format") << locale.toString(when, QLocale::ShortFormat)
                                      << QStringLiteral("2026-03-04T09:15:00A-17ok");
        // A text that is no date adds nothing to the sort text, so only "A-17" and "ok" remain,
        // just as for an empty date.
        QTest::newRow("unreadable") << QStringLiteral("next week") << QStringLiteral("A-17ok");
        QTest::newRow("empty") << QString() << QStringLiteral("A-17ok");
    }

    void orderTextStartsWithTheIsoDate()
    {
        QFETCH(QString, date);
        QFETCH(QString, expected);
        OrderDataModel model;
        Tamvorin::OrderType order;
        order.setDate(date);
        order.setOrderId(QStringLiteral("A-17"));
        order.setResult(QStringLiteral("ok"));
        model.append(&order);
        QCOMPARE(role(model, 0, DataObjectModel::DataObjectStringRole).toString(), expected);
    }

    // A date text read before is remembered only for the locale it was read in.
    void isoDateFollowsALocaleChange()
    {
        const QString text = QStringLiteral("04.03.26 09:15");
        QCOMPARE(OrderDataModel::isoDate(text), QStringLiteral("2026-03-04T09:15:00"));
        // The same text a second time may be answered from memory and has to give the same result
        // as the first reading.
        QCOMPARE(OrderDataModel::isoDate(text), QStringLiteral("2026-03-04T09:15:00"));
        // With the American short format the dotted text is not a date. An empty answer shows that
        // the result remembered for German was not handed out again.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const QString american = OrderDataModel::isoDate(text);
        // Set back before the check, because QVERIFY2 leaves the function when it fails and the
        // later tests would then run with the American locale.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QVERIFY2(american.isEmpty(), qPrintable(american));
        QCOMPARE(OrderDataModel::isoDate(text), QStringLiteral("2026-03-04T09:15:00"));
    }

    void levelTextsAndRoomKey()
    {
        LocationDataModel locations;
        Tamvorin::ContactType location;
        location.setContactName(QStringLiteral("Rathaus"));
        locations.append(&location);
        QCOMPARE(role(locations, 0, DataObjectModel::DataObjectStringRole).toString(), QStringLiteral("Rathaus"));

        RoomDataModel rooms;
        Tamvorin::MeasLocationType room;
        room.setApartment(QStringLiteral("2"));
        room.setRoom(QStringLiteral("Kitchen"));
        room.setBuilding(QStringLiteral("A"));
        room.setFloor(QStringLiteral("1"));
        rooms.append(&room);
        // The room text joins apartment, room, building and floor in this order: "2", "Kitchen",
        // "A", "1".
        QCOMPARE(role(rooms, 0, DataObjectModel::DataObjectStringRole).toString(), QStringLiteral("2KitchenA1"));

        InspectionDataModel points;
        Tamvorin::InspectionType point;
        point.setObjectType(QStringLiteral("Boiler"));
        point.setMeasLocKey(12);
        points.append(&point);
        QCOMPARE(role(points, 0, DataObjectModel::DataObjectStringRole).toString(), QStringLiteral("Boiler"));
        // The key role of a point gives the key of the room it belongs to, as a number, which is
        // what lets a view filter points by room.
        QCOMPARE(role(points, 0, DataObjectModel::DataObjectKeyRole), QVariant(12));
        QCOMPARE(role(points, 0, DataObjectModel::DataObjectRole).value<QObject *>(), &point);

        // The other levels leave the key role to the base list.
        DataObjectModel base;
        // The same room is put into a plain list and both answers are compared, so the test does
        // not depend on what the base list returns for this role.
        base.append(&room);
        QCOMPARE(role(rooms, 0, DataObjectModel::DataObjectKeyRole), role(base, 0, DataObjectModel::DataObjectKeyRole));
    }

    void rowsOfAnotherTypeGetTheBaseAnswers()
    {
        RoomDataModel rooms;
        InspectionDataModel points;
        Tamvorin::OrderType order;
        // An order is neither a room nor a point, yet the lists accept it; the typed models have
        // to pass such rows on to the base list.
        rooms.append(&order);
        points.append(&order);
        DataObjectModel base;
        base.append(&order);
        for (int r : {int(DataObjectModel::DataObjectStringRole), int(DataObjectModel::DataObjectKeyRole)}) {
            QCOMPARE(role(rooms, 0, r), role(base, 0, r));
            QCOMPARE(role(points, 0, r), role(base, 0, r));
        }
        // The row exists, but its record is not of the list's type, so the typed get answers null
        // instead of a wrongly cast pointer.
        QCOMPARE(rooms.get(0), nullptr);
        QCOMPARE(points.get(0), nullptr);
    }

    void typedGetIsNullOutsideTheList()
    {
        OrderDataModel orders;
        LocationDataModel locations;
        RoomDataModel rooms;
        InspectionDataModel points;
        Tamvorin::OrderType order;
        orders.append(&order);
        QCOMPARE(orders.get(0), &order);
        // Row 1 is the first one behind the single order; the other three lists are empty, so each
        // of these rows is outside them too.
        for (int row : {-1, 1, 100}) {
            QCOMPARE(orders.get(row), nullptr);
            QCOMPARE(locations.get(row), nullptr);
            QCOMPARE(rooms.get(row), nullptr);
            QCOMPARE(points.get(row), nullptr);
        }
    }

    void viewSortsOrdersByDateAndFiltersPointsByRoom()
    {
        const QLocale locale;
        OrderDataModel orders;
        Tamvorin::OrderType late, early;
        // As plain German text, "01.05.26" would sort before "24.12.25". Only the ISO form puts
        // December 2025 ahead of May 2026.
        late.setDate(locale.toString(QDateTime(QDate(2026, 5, 1), QTime(8, 0)), QLocale::ShortFormat));
        late.setOrderId(QStringLiteral("B"));
        early.setDate(locale.toString(QDateTime(QDate(2025, 12, 24), QTime(8, 0)), QLocale::ShortFormat));
        early.setOrderId(QStringLiteral("A"));
        // The later order goes in first, so the expected order can only come from sorting.
        orders.append(&late);
        orders.append(&early);
        Tamvorin::FilterProxyModel orderView;
        QAbstractItemModelTester orderTester(&orderView, QAbstractItemModelTester::FailureReportingMode::QtTest);
        orderView.setSourceModel(&orders);
        orderView.setFilterRole(DataObjectModel::DataObjectStringRole);
        orderView.setSortRole(DataObjectModel::DataObjectStringRole);
        orderView.sort(0);
        QCOMPARE(orderView.get(0), &early);
        QCOMPARE(orderView.get(1), &late);

        InspectionDataModel points;
        QAbstractItemModelTester tester(&points, QAbstractItemModelTester::FailureReportingMode::QtTest);
        Tamvorin::InspectionType a, b, c;
        a.setMeasLocKey(12);
        b.setMeasLocKey(120);
        c.setMeasLocKey(12);
        points.append(&a);
        points.append(&b);
        points.append(&c);
        Tamvorin::FilterProxyModel view;
        QAbstractItemModelTester viewTester(&view, QAbstractItemModelTester::FailureReportingMode::QtTest);
        view.setSourceModel(&points);
        view.setFilterRole(DataObjectModel::DataObjectKeyRole);
        // The pattern 12 could also be found inside 120. A count of two shows that the whole key
        // has to match, so the points of room 120 stay out.
        view.setFilterRegex(QStringLiteral("12"));
        QCOMPARE(view.rowCount(), 2);
        // The view skips b, so its row 1 is row 2 of the source list.
        QCOMPARE(view.get(1), &c);
        // Removing a from the source list has to reach the view without the filter being set
        // again; only c is left.
        points.remove(0);
        QCOMPARE(view.rowCount(), 1);
    }
};

TAMVORIN_TEST_GUILESS_MAIN(tst_ProjectDataModels)
#include "tst_projectdatamodels.moc"
