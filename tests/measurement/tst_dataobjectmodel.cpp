/*
 * Checks a list model of QObject rows through its public calls: role data, signals, edits,
 * lookups, rows made on demand and use from several threads. A test fills a model with objects it
 * owns itself or with entries of a row source, changes it, then compares the contents and the
 * recorded signals. Appended objects stay with the caller, whereas objects made from a source
 * become children of the model. Two helpers carry this split: one owns plain named objects, the
 * other makes them by number and counts how many were made. The threaded tests run QThread workers
 * against a model that lives in the test's own thread.
 */
#include "TestEnvironment.h"

#include "core/measurement/ContactType.h"
#include "core/measurement/DataObjectModel.h"
#include "core/measurement/InspectionType.h"
#include "core/measurement/MeasLocationType.h"
#include "core/measurement/MeasurementType.h"

#include <QAbstractItemModelTester>
#include <QAtomicInt>
#include <QPointer>
#include <QSignalSpy>
#include <QThread>

#include <memory>
#include <vector>

using Tamvorin::DataObjectModel;

namespace {

// A list as the database layer derives them: a typed get.
class ContactList : public DataObjectModel
{
public:
    using DataObjectModel::DataObjectModel;
    // The covariant return type keeps this an override, so base code calling get virtually lands
    // here. The cast gives null both for an empty row and for an object of another type.
    Tamvorin::ContactType *get(int i) const override
    {
        return qobject_cast<Tamvorin::ContactType *>(DataObjectModel::get(i));
    }
};

// Owns the objects that tests append, because the model does not delete them. Declare it before
// the model: locals are destroyed in reverse order, so the model goes first and never outlives its
// rows.
struct Rows
{
    // The model is handed raw pointers. With unique_ptr elements the vector may reallocate as it
    // grows without moving the objects themselves.
    std::vector<std::unique_ptr<QObject>> objects;
    QObject *add(const QString &name)
    {
        objects.push_back(std::make_unique<QObject>());
        objects.back()->setObjectName(name);
        return objects.back().get();
    }
};

// Compact rows named by number, counting the objects it makes.
class NamedRows final : public Tamvorin::DataObjectRowSource
{
public:
    // Returns an object without a parent; the model that asked for it becomes the parent. It can
    // be called from a worker thread, hence the atomic counter.
    QObject *makeObject(int entry) const override
    {
        made.fetchAndAddRelaxed(1);
        auto *object = new QObject;
        object->setObjectName(QStringLiteral("row%1").arg(entry));
        // The same number that integerProperty reports, so a key lookup gives one answer whether
        // it asks the source or the made object.
        object->setProperty("number", entry);
        return object;
    }
    // An empty optional means that the source does not hold this property, not that the value is
    // zero. The model then has to look at the object itself.
    std::optional<int> integerProperty(int entry, const char *name) const override
    {
        if (qstrcmp(name, "number") == 0)
            return entry;
        return std::nullopt;
    }
    // Mutable because makeObject is const. Relaxed order is enough, as only the total matters and
    // it is read after any worker has been joined.
    mutable QAtomicInt made;
};

// Reads through get, so it makes an object for each source row it passes. Don't call it in a test
// before that test has checked how many objects were made.
QStringList namesOf(const DataObjectModel &model)
{
    QStringList names;
    for (int i = 0; i < model.count(); ++i)
        names << (model.get(i) ? model.get(i)->objectName() : QStringLiteral("<null>"));
    return names;
}

} // namespace

// Qt Test runs the private slots, and a slot ending in _data supplies the table for the slot of
// the same name. Each test builds its own model, so none depends on another having run.
class TestDataObjectModel : public QObject
{
    Q_OBJECT
private slots:
    // The role numbers are written out instead of taken from the enum, so renumbering a role or
    // changing its name fails here. 262 lies inside the used range but has no name.
    void roleTableIsSharedByAllLists()
    {
        DataObjectModel model;
        ContactList contacts;
        const QHash<int, QByteArray> roles = model.roleNames();
        QCOMPARE(contacts.roleNames(), roles);
        QCOMPARE(roles.size(), 13);
        QCOMPARE(roles.value(257), QByteArray("dataObject"));
        QCOMPARE(roles.value(258), QByteArray("customerName"));
        QCOMPARE(roles.value(261), QByteArray("inspectionDate"));
        QCOMPARE(roles.value(263), QByteArray("inspectionSerial"));
        QCOMPARE(roles.value(264), QByteArray("qorbsSensorDataType"));
        QCOMPARE(roles.value(266), QByteArray("logProcessDate"));
        QCOMPARE(roles.value(356), QByteArray("dataObjectString"));
        QCOMPARE(roles.value(357), QByteArray("dataObjectKey"));
        QVERIFY(!roles.contains(262));
    }

    void baseRolesGiveRecordTexts_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QVariant>("expected");

        // The blanks are part of the expected text: two spaces between Acme and Doe and one after
        // C-7, where unset fields are joined in. Skipping empty fields or trimming the result
        // would fail this row.
        QTest::newRow("customer, empty fields leave blanks")
            << 258 << "contact" << QVariant(QStringLiteral("Acme  Doe 12345 Town C-7 "));
        QTest::newRow("location") << 259 << "location" << QVariant(QStringLiteral("House A 2 12 Kitchen"));
        QTest::newRow("inspection date") << 261 << "inspection" << QVariant(QStringLiteral("01.02.2024"));
        QTest::newRow("inspection serial") << 263 << "inspection" << QVariant(QStringLiteral("Boiler 42 SN-1"));
        // A role asked of the wrong kind of record gives an invalid QVariant, not an empty string.
        // The following rows expect the same for roles that the base list leaves unanswered.
        QTest::newRow("customer role of a location") << 258 << "location" << QVariant();
        QTest::newRow("location role of a contact") << 259 << "contact" << QVariant();
        QTest::newRow("inspection role of a measurement") << 263 << "measurement" << QVariant();
        QTest::newRow("measurement role is left to lists") << 260 << "measurement" << QVariant();
        QTest::newRow("display text is left to lists") << 356 << "contact" << QVariant();
        QTest::newRow("unnamed role") << 262 << "inspection" << QVariant();
    }
    void baseRolesGiveRecordTexts()
    {
        QFETCH(int, role);
        QFETCH(QString, kind);
        QFETCH(QVariant, expected);

        Tamvorin::ContactType contact;
        contact.setContactName(QStringLiteral("Acme"));
        contact.setLastName(QStringLiteral("Doe"));
        contact.setPostCode(QStringLiteral("12345"));
        contact.setCity(QStringLiteral("Town"));
        contact.setCompanyNo(QStringLiteral("C-7"));
        Tamvorin::MeasLocationType location;
        location.setBuilding(QStringLiteral("House A"));
        location.setFloor(QStringLiteral("2"));
        location.setApartment(QStringLiteral("12"));
        location.setRoom(QStringLiteral("Kitchen"));
        Tamvorin::InspectionType inspection;
        inspection.setInspectionType(QStringLiteral("Boiler"));
        inspection.setCustomerKey(42);
        inspection.setObjectSerial1(QStringLiteral("SN-1"));
        inspection.setInspectionDate(QStringLiteral("01.02.2024"));
        Tamvorin::MeasurementType measurement;
        measurement.setMeasType(QStringLiteral("Flue gas"));

        // Picks the record by the name in the data table. The records are locals declared before
        // the model, so they are still alive when it is destroyed.
        const QHash<QString, QObject *> objects{
            { "contact", &contact }, { "location", &location },
            { "inspection", &inspection }, { "measurement", &measurement } };
        DataObjectModel model;
        model.append(objects.value(kind));
        QCOMPARE(model.data(model.index(0), role), expected);
        // The object role answers for any kind of record, also where the text role above gave
        // nothing.
        QCOMPARE(model.data(model.index(0), 257).value<QObject *>(), objects.value(kind));
    }

    void dataOutsideTheRowsIsInvalid()
    {
        Rows rows;
        DataObjectModel model;
        DataObjectModel other;
        model.append(rows.add("a"));
        other.append(rows.add("b"));
        other.append(rows.add("c"));
        QVERIFY(!model.data(QModelIndex(), 257).isValid());
        // This index is valid in itself, but it belongs to the other list, and its row 1 does not
        // exist here, where there is a single row.
        QVERIFY(!model.data(other.index(1), 257).isValid());
        QVERIFY(model.data(model.index(0), 257).isValid());
    }

    void modelTesterAcceptsEveryChange()
    {
        Rows rows;
        DataObjectModel model;
        // Attached while the model is still empty, so it follows each begin and end signal from
        // the first change on. In QtTest mode a broken model rule is reported as a test failure.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.append(rows.add("a"));
        model.append(rows.add("b"));
        model.insert(rows.add("first"), 0);
        model.insert(rows.add("middle"), 2);
        model.replace(rows.add("replaced"), 1);
        model.remove(0);
        // There are three rows at this point, so row 5 does not exist and the call must change
        // nothing.
        model.remove(5);
        // Insert clamps its position where remove and replace ignore a bad one: -3 becomes the
        // front and 99 the end. From replaced, middle, b this gives low, replaced, middle, b,
        // high.
        model.insert(rows.add("low"), -3);
        model.insert(rows.add("high"), 99);
        QCOMPARE(namesOf(model), QStringList({ "low", "replaced", "middle", "b", "high" }));
        model.clear();
        QVERIFY(model.isEmpty());
    }

    // One row is added before the handlers are connected, so that the row number (1) and the new
    // count (2) differ in the recorded events.
    void appendAnnouncesRowThenCountThenEnd()
    {
        Rows rows;
        DataObjectModel model;
        model.append(rows.add("a"));
        QStringList events;
        connect(&model, &QAbstractItemModel::rowsAboutToBeInserted, this,
                [&](const QModelIndex &, int first, int last) { events << QStringLiteral("about %1-%2").arg(first).arg(last); });
        connect(&model, &DataObjectModel::countChanged, this, [&](int n) { events << QStringLiteral("count %1").arg(n); });
        connect(&model, &DataObjectModel::lengthChanged, this, [&](int n) { events << QStringLiteral("length %1").arg(n); });
        connect(&model, &QAbstractItemModel::rowsInserted, this,
                [&](const QModelIndex &, int first, int last) { events << QStringLiteral("inserted %1-%2").arg(first).arg(last); });
        model.append(rows.add("b"));
        // The count signals come between the begin and end of the insertion. A countChanged
        // handler therefore already reads the new count, while listeners to rowsInserted have not
        // yet been told.
        QCOMPARE(events, QStringList({ "about 1-1", "count 2", "length 2", "inserted 1-1" }));
    }

    // Append and insert drop null without a signal. That leaves a null row free to mean an object
    // that was destroyed after it was added.
    void appendIgnoresNull()
    {
        DataObjectModel model;
        QSignalSpy counts(&model, &DataObjectModel::countChanged);
        QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
        model.append(nullptr);
        model.insert(nullptr, 0);
        QCOMPARE(model.count(), 0);
        QCOMPARE(counts.count(), 0);
        QCOMPARE(inserts.count(), 0);
    }

    void replaceAnnouncesOnlyTheObjectRole()
    {
        Rows rows;
        DataObjectModel model;
        model.append(rows.add("a"));
        model.append(rows.add("b"));
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy counts(&model, &DataObjectModel::countChanged);
        QObject *c = rows.add("c");
        model.replace(c, 1);
        QCOMPARE(model.get(1), c);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 1);
        QCOMPARE(changed.at(0).at(1).toModelIndex().row(), 1);
        // Naming the single role spares views from reading the others again. The number of rows
        // stays the same, so countChanged must stay silent.
        QCOMPARE(changed.at(0).at(2).value<QList<int>>(), QList<int>({ 257 }));
        QCOMPARE(counts.count(), 0);

        // Row 2 is one past the end of two rows: replace does not append. Together with -1 and a
        // null object, these calls leave the signal count at 1.
        model.replace(rows.add("d"), 2);
        model.replace(rows.add("e"), -1);
        model.replace(nullptr, 0);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(namesOf(model), QStringList({ "a", "c" }));
    }

    void removeOutsideTheRowsDoesNothing()
    {
        Rows rows;
        DataObjectModel model;
        for (const char *name : { "a", "b", "c" })
            model.append(rows.add(name));
        QSignalSpy counts(&model, &DataObjectModel::countChanged);
        QSignalSpy removals(&model, &QAbstractItemModel::rowsRemoved);
        model.remove(7);
        model.remove(-1);
        // Row 3 is one past the last of three rows, and asking for deletion makes no difference
        // for a row that does not exist.
        model.remove(3, true);
        QCOMPARE(model.count(), 3);
        QCOMPARE(counts.count(), 0);
        QCOMPARE(removals.count(), 0);
    }

    void removeNeverDeletesTheObject_data()
    {
        QTest::addColumn<int>("form");
        QTest::newRow("one argument") << 0;
        QTest::newRow("deletion false") << 1;
        QTest::newRow("deletion true") << 2;
    }
    // The object is owned by rows, so if the model deleted it too, it would be freed twice. This
    // holds even when the caller passes true for deletion.
    void removeNeverDeletesTheObject()
    {
        QFETCH(int, form);
        Rows rows;
        DataObjectModel model;
        for (const char *name : { "a", "b", "c" })
            model.append(rows.add(name));
        // A QPointer turns null when its object is deleted, so it can be tested after the call
        // where a raw pointer would dangle.
        QPointer<QObject> b = model.get(1);
        QSignalSpy counts(&model, &DataObjectModel::countChanged);
        // The call with one argument is kept as its own case, because the default it relies on is
        // part of what callers use.
        if (form == 0)
            model.remove(1);
        else
            model.remove(1, form == 2);
        QVERIFY(!b.isNull());
        QCOMPARE(namesOf(model), QStringList({ "a", "c" }));
        QCOMPARE(counts.count(), 1);
        QCOMPARE(counts.at(0).at(0).toInt(), 2);
    }

    void clearRemovesRowsOneByOne()
    {
        Rows rows;
        DataObjectModel model;
        for (int i = 0; i < 5; ++i)
            model.append(rows.add(QString::number(i)));
        QSignalSpy counts(&model, &DataObjectModel::countChanged);
        QSignalSpy removals(&model, &QAbstractItemModel::rowsRemoved);
        model.clear();
        QCOMPARE(model.count(), 0);
        QCOMPARE(removals.count(), 5);
        // Row 0 is taken out five times, so each removal reads 0-0 instead of one removal of 0-4.
        // Listeners get one count change per row, ending at 0.
        for (const QList<QVariant> &removal : removals) {
            QCOMPARE(removal.at(1).toInt(), 0);
            QCOMPARE(removal.at(2).toInt(), 0);
        }
        QCOMPARE(counts.count(), 5);
        QCOMPARE(counts.last().at(0).toInt(), 0);
        QCOMPARE(rows.objects.size(), size_t(5)); // untouched, still ours
        // Clearing an empty list emits nothing, so the count of signals stays at 5.
        model.clear();
        QCOMPARE(counts.count(), 5);
    }

    void destroyedObjectKeepsItsRowAsNull()
    {
        Rows rows;
        DataObjectModel model;
        model.append(rows.add("a"));
        // Kept out of rows because the test deletes it by hand; a second owner would delete it
        // again.
        auto *doomed = new QObject;
        model.append(doomed);
        model.append(rows.add("c"));
        QVERIFY(!model.exists(nullptr));
        delete doomed;
        // The row stays when its object dies, so the rows behind it keep their numbers and no
        // removal has to be announced from a destructor.
        QCOMPARE(model.count(), 3);
        QCOMPARE(model.get(1), nullptr);
        QCOMPARE(model.at(1), nullptr);
        QVERIFY(model.exists(nullptr));
        QCOMPARE(model.indexOf(nullptr), 1);
        const QVariant object = model.data(model.index(1), 257);
        // A valid variant holding a null pointer tells a row whose object is gone from a row
        // outside the list, which gives an invalid variant.
        QVERIFY(object.isValid());
        QCOMPARE(object.value<QObject *>(), nullptr);
    }

    void lookupsFindRows()
    {
        Rows rows;
        DataObjectModel model;
        QObject *a = rows.add("a");
        QObject *b = rows.add("b");
        model.append(a);
        model.append(b);
        // The same object may stand in several rows. Here a is in rows 0 and 2, and indexOf
        // reports the first.
        model.append(a);
        QVERIFY(model.exists(b));
        QCOMPARE(model.indexOf(a), 0);
        QCOMPARE(model.indexOf(b), 1);
        QCOMPARE(model.indexOf(rows.add("stranger")), -1);
        QCOMPARE(model.get(-1), nullptr);
        QCOMPARE(model.get(3), nullptr);
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.length(), 3);
    }

    void atAnswersThroughTheTypedGet()
    {
        Tamvorin::ContactType contact;
        QObject plain;
        ContactList list;
        list.append(&contact);
        list.append(&plain);
        DataObjectModel &base = list;
        // Called through a base reference: at goes by the virtual get, so a derived list needs to
        // override only that one.
        QCOMPARE(base.at(0), &contact);
        QCOMPARE(base.at(1), nullptr); // another type reads as null in a typed list
        // The qualified call skips the override and shows that the plain object is still stored;
        // only the typed view hides it.
        QCOMPARE(list.DataObjectModel::get(1), &plain);
    }

    void currentIndexNotifiesOnlyOnChange()
    {
        DataObjectModel model;
        QCOMPARE(model.currentIndex(), -1);
        QSignalSpy spy(&model, &DataObjectModel::currentIndexChanged);
        model.setCurrentIndex(-1);
        model.setCurrentIndex(4); // no range test: a marker for QML only
        model.setCurrentIndex(4);
        // Of the three calls, the first repeats the initial -1 and the last repeats 4, so only the
        // middle one signals.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 4);
        QVERIFY(model.setProperty("currentIndex", 2));
        QCOMPARE(model.currentIndex(), 2);
    }

    // A handler of the model's own notifications may read it with get/at
    // and write to it after the change has ended (the lock is never held
    // while the model emits).
    void notificationHandlersMayUseTheModel()
    {
        Rows rows;
        DataObjectModel model;
        QStringList seen;
        // Runs in the middle of an append, before rowsInserted. If append still held a
        // non-recursive lock here, these reads would deadlock.
        connect(&model, &DataObjectModel::countChanged, this, [&](int n) {
            seen << QStringLiteral("count %1 last %2").arg(n).arg(model.get(n - 1) ? model.at(n - 1)->objectName() : "none");
        });
        connect(&model, &QAbstractItemModel::dataChanged, this,
                [&](const QModelIndex &index) { seen << QStringLiteral("changed %1").arg(model.get(index.row())->objectName()); });
        QObject *follower = rows.add("follower");
        // Appending from this handler triggers it again for the new row. The test for the leader's
        // name ends that recursion after one step.
        connect(&model, &QAbstractItemModel::rowsInserted, this, [&](const QModelIndex &, int first) {
            if (model.get(first)->objectName() == QLatin1String("leader"))
                model.append(follower);
        });
        model.append(rows.add("leader"));
        model.replace(rows.add("other"), 0);
        // Appending leader gives count 1, then its rowsInserted handler appends follower, giving
        // count 2 before the outer append returns. The replace comes last and changes no count.
        QCOMPARE(seen, QStringList({ "count 1 last leader", "count 2 last follower", "changed other" }));
        QCOMPARE(namesOf(model), QStringList({ "other", "follower" }));
    }

    // The database fills lists on a worker thread; the GUI thread may read the
    // same list meanwhile and must always see a consistent row list.
    void workerFillsWhileGuiReads()
    {
        constexpr int rowsPerWorker = 20000;
        DataObjectModel model;
        // The objects are made before the workers start and owned here, so the threads only pass
        // pointers to the model.
        std::vector<std::unique_ptr<QObject>> first;
        std::vector<std::unique_ptr<QObject>> second;
        for (int i = 0; i < rowsPerWorker; ++i) {
            first.push_back(std::make_unique<QObject>());
            first.back()->setObjectName(QStringLiteral("a%1").arg(i));
            second.push_back(std::make_unique<QObject>());
            second.back()->setObjectName(QStringLiteral("b%1").arg(i));
        }
        auto fill = [&model](const std::vector<std::unique_ptr<QObject>> &objects) {
            for (const auto &object : objects)
                model.append(object.get());
        };
        // QThread::create copies its arguments, and a vector of unique_ptr cannot be copied, so
        // each worker gets a reference. The vectors must outlive the threads.
        std::unique_ptr<QThread> workerA(QThread::create(fill, std::cref(first)));
        std::unique_ptr<QThread> workerB(QThread::create(fill, std::cref(second)));
        workerA->start();
        workerB->start();

        int reads = 0;
        int lastCount = 0;
        while (!workerA->isFinished() || !workerB->isFinished()) {
            const int n = model.count();
            // Nothing removes rows during the fill, so the count can only grow, and row n - 1
            // still exists in the reads below even if more rows arrive in between.
            QVERIFY(n >= lastCount);
            lastCount = n;
            if (n == 0)
                continue;
            QObject *last = model.get(n - 1);
            QVERIFY(last);
            QCOMPARE(model.data(model.index(n - 1), 257).value<QObject *>(), last);
            QVERIFY(model.indexOf(last) >= 0);
            QVERIFY(model.exists(model.at(n / 2)));
            QVERIFY(model.rowCount() >= n);
            ++reads;
        }
        QVERIFY(workerA->wait());
        QVERIFY(workerB->wait());
        // Guards against an empty pass: if the workers had finished before the first read, the
        // loop would have checked nothing.
        QVERIFY(reads > 0);

        QCOMPARE(model.count(), 2 * rowsPerWorker);
        // Each worker's rows keep their own order among the shared rows.
        int nextA = 0;
        // Walks both source lists in step with the model. The order a0 b0 b1 a1 passes, but a1
        // ahead of a0 matches neither next object and fails. The bound is tested before indexing,
        // since one list may be used up first.
        int nextB = 0;
        for (int row = 0; row < model.count(); ++row) {
            QObject *object = model.get(row);
            if (nextA < rowsPerWorker && object == first[nextA].get())
                ++nextA;
            else if (nextB < rowsPerWorker && object == second[nextB].get())
                ++nextB;
            else
                QFAIL(qPrintable(QStringLiteral("row %1 out of order").arg(row)));
        }
        QCOMPARE(nextA, rowsPerWorker);
        QCOMPARE(nextB, rowsPerWorker);
    }

    // A row from a source becomes an object only when asked for as one, then
    // stays that object, owned by the model.
    void sourceRowIsMadeOnceWhenAskedFor_data()
    {
        QTest::addColumn<QString>("asked");
        QTest::newRow("get") << QStringLiteral("get");
        QTest::newRow("at") << QStringLiteral("at");
        QTest::newRow("object role") << QStringLiteral("role");
    }

    void sourceRowIsMadeOnceWhenAskedFor()
    {
        QFETCH(QString, asked);
        auto source = std::make_shared<NamedRows>();
        // Declared outside the inner block, so it can still be asked after the model has been
        // destroyed.
        QPointer<QObject> made;
        {
            DataObjectModel model;
            for (int entry = 0; entry < 3; ++entry)
                model.appendFromSource(source, entry);
            QCOMPARE(model.count(), 3);
            QCOMPARE(source->made.loadRelaxed(), 0);
            // madeObject only looks: it returns null for a row not yet made and does not make it,
            // so the count of made objects remains 0.
            QVERIFY(!model.madeObject(1));
            QCOMPARE(model.indexOf(nullptr), -1); // a row not made is no deleted row
            QObject *object = asked == QLatin1String("get") ? model.get(1)
                              : asked == QLatin1String("at")
                                  ? model.at(1)
                                  : model.data(model.index(1), DataObjectModel::DataObjectRole).value<QObject *>();
            QVERIFY(object);
            QCOMPARE(object->objectName(), QStringLiteral("row1"));
            QCOMPARE(object->parent(), &model);
            QCOMPARE(model.get(1), object);
            QCOMPARE(model.madeObject(1), object);
            QCOMPARE(model.indexOf(object), 1);
            // One object for three rows: neither the repeated get nor the indexOf search made the
            // other two.
            QCOMPARE(source->made.loadRelaxed(), 1);
            made = object;
        }
        QVERIFY(!made); // deleted with the model that owns it
    }

    // Source rows take part in every change as object rows do, with the same
    // notifications, and keep their entries when rows move around them.
    void sourceRowsChangeLikeObjectRows()
    {
        Rows rows;
        auto source = std::make_shared<NamedRows>();
        DataObjectModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy counts(&model, &DataObjectModel::countChanged);
        QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
        model.appendFromSource(source, 0);
        model.appendFromSource(source, 1);
        // A null source is ignored like a null object, so two insertions are counted and not
        // three.
        model.appendFromSource(nullptr, 2);
        QCOMPARE(counts.count(), 2);
        QCOMPARE(inserts.count(), 2);
        QCOMPARE(inserts.at(1).at(1).toInt(), 1);
        model.insert(rows.add("first"), 0);
        model.appendFromSource(source, 2);
        model.replace(rows.add("replaced"), 2);
        model.remove(1);
        // The rows go from first, row0, row1, row2 to first, row0, replaced, row2, and removing
        // row 1 takes out row0. Entry 2 moved from position 3 to 2 and is still named by its
        // entry.
        QCOMPARE(namesOf(model), QStringList({ "first", "replaced", "row2" }));
        model.clear();
        QVERIFY(model.isEmpty());
        // Entry 7 sits at row 0, which shows that the entry number is independent of the row's
        // position.
        model.appendFromSource(source, 7);
        QCOMPARE(namesOf(model), QStringList({ "row7" }));
    }

    // Finding a row by key asks the source, so a lookup makes no objects.
    void keyLookupMakesNoObjects()
    {
        Rows rows;
        auto source = std::make_shared<NamedRows>();
        DataObjectModel model;
        for (int entry = 0; entry < 100; ++entry)
            model.appendFromSource(source, entry);
        QObject *own = rows.add("own");
        own->setProperty("number", 500);
        model.append(own);
        QCOMPARE(model.rowOfIntegerProperty("number", 42), 42);
        QCOMPARE(model.integerPropertyOf(99, "number"), std::optional<int>(99));
        // The appended object has no source, so its own property is read. It follows the 100
        // source rows 0 to 99 and is therefore row 100.
        QCOMPARE(model.rowOfIntegerProperty("number", 500), 100);
        QCOMPARE(model.rowOfIntegerProperty("number", 1000), -1);
        QCOMPARE(source->made.loadRelaxed(), 0);
        // A property the source does not hold is read from the made object.
        model.get(3)->setProperty("other", 9);
        QCOMPARE(model.rowOfIntegerProperty("other", 9), 3);
        // Rows run from 0 to 100, so 101 is outside and gives an empty optional.
        QCOMPARE(model.integerPropertyOf(101, "number"), std::nullopt);
    }

    // A row first asked for on another thread still becomes a child of the
    // model in the model's thread; concurrent askers get one object.
    void sourceRowAskedForOnAnotherThreadLivesInTheModelsThread()
    {
        auto source = std::make_shared<NamedRows>();
        DataObjectModel model;
        for (int entry = 0; entry < 2000; ++entry)
            model.appendFromSource(source, entry);
        // Sized before the worker starts, so it only writes to existing elements and the vector
        // never reallocates under it.
        std::vector<QObject *> seen(2000, nullptr);
        std::unique_ptr<QThread> worker(QThread::create([&] {
            for (int row = 0; row < 2000; ++row)
                seen[row] = model.get(row);
        }));
        worker->start();
        // Runs downwards while the worker runs upwards, so the two can meet and ask for the same
        // unmade row at about the same time.
        for (int row = 1999; row >= 0; --row)
            QVERIFY(model.get(row));
        // By now this thread has asked for every row itself. The wait also orders the worker's
        // writes to seen before the reads below.
        QVERIFY(worker->wait());
        // Exactly one object per row: if two askers had each made one for the same row, the total
        // would be above 2000.
        QCOMPARE(source->made.loadRelaxed(), 2000);
        for (int row = 0; row < 2000; ++row) {
            QCOMPARE(seen[row], model.get(row));
            // A QObject starts out in the thread that creates it and cannot have a parent in
            // another thread, so a child left in the worker's thread would break the ownership.
            QCOMPARE(seen[row]->thread(), model.thread());
            QCOMPARE(seen[row]->parent(), &model);
        }
    }

    // Clearing on one thread while another appends leaves no half-cleared list.
    void clearIsWholeAgainstOtherWriters()
    {
        Rows rows;
        DataObjectModel model;
        for (int i = 0; i < 2000; ++i)
            model.append(rows.add(QStringLiteral("old")));
        // These objects get no name, so an empty name marks a row added by the worker and "old"
        // marks one from before the clear.
        std::vector<std::unique_ptr<QObject>> fresh;
        for (int i = 0; i < 2000; ++i)
            fresh.push_back(std::make_unique<QObject>());
        std::unique_ptr<QThread> worker(QThread::create([&] {
            for (const auto &object : fresh)
                model.append(object.get());
        }));
        worker->start();
        // How many new rows are left depends on timing: those appended before the clear may go
        // with it, later ones stay. The check below therefore looks at names and not at a count.
        model.clear();
        QVERIFY(worker->wait());
        for (int row = 0; row < model.count(); ++row)
            QVERIFY(model.get(row)->objectName().isEmpty()); // no "old" row survived a clear
    }
};

// The test class with Q_OBJECT is defined in a .cpp file, so the generated moc code has to be
// included here, after the class; without it the meta-object would be undefined when linking.
TAMVORIN_TEST_GUILESS_MAIN(TestDataObjectModel)
#include "tst_dataobjectmodel.moc"
