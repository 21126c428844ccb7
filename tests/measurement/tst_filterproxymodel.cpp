/*
 * Checks FilterProxyModel on top of small source lists: filtering by key or text, sorting by text
 * or date, row numbers in both directions, the current row and the row count. RowList supplies
 * rows with a text, a key and a date, while shownTexts() and sourceOrder() turn the state of a
 * proxy into lists that compare in one step. The role set with setFilterRole() decides how a
 * filter text is read, and the sort role whether texts or dates are compared. A plain
 * QSortFilterProxyModel serves as the reference for text sorting.
 */
#include "TestEnvironment.h"

#include "core/measurement/DataObjectModel.h"
#include "core/measurement/FilterProxyModel.h"

#include <QAbstractItemModelTester>
#include <QDateTime>
#include <QLocale>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

#include <functional>
#include <memory>
#include <vector>

using Tamvorin::DataObjectModel;
using Tamvorin::FilterProxyModel;

namespace {

// A row as the lists derived from DataObjectModel show them: a display text,
// a key text and a date text.
class Row : public QObject
{
    Q_OBJECT
public:
    Row(const QString &text, const QString &key = QString(), const QString &date = QString())
        : text(text), key(key), date(date)
    {
        setObjectName(text);
    }
    QString text;
    QString key;
    QString date;
};

// A model that also owns its rows. The base class keeps the list of objects, and data() answers
// three roles from the fields of Row; other roles, and indexes without a Row, go to the base
// class.
class RowList : public DataObjectModel
{
    Q_OBJECT
public:
    using DataObjectModel::DataObjectModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        // The object is fetched through the base class by name. A call to the own data() would
        // come back to this line and recurse without end.
        const auto *row = qobject_cast<const Row *>(DataObjectModel::data(index, DataObjectRole).value<QObject *>());
        if (!row)
            return DataObjectModel::data(index, role);
        switch (role) {
        case DataObjectStringRole:
            return row->text;
        case DataObjectKeyRole:
            return row->key;
        case LogProcessDateRole:
            return row->date;
        default:
            return DataObjectModel::data(index, role);
        }
    }

    // Returns the new row so that a test can compare pointers with what the proxy gives out. A row
    // added while a proxy is attached passes through its filter and sort at once.
    Row *add(const QString &text, const QString &key = QString(), const QString &date = QString())
    {
        // The row gets its owner before append() makes it known to the model, so it is already in
        // place when attached proxies read it during the insertion.
        m_rows.push_back(std::make_unique<Row>(text, key, date));
        append(m_rows.back().get());
        return m_rows.back().get();
    }

private:
    // Holding the rows by pointer keeps each Row at its address when the vector grows; the model
    // and the tests hold bare pointers to them.
    std::vector<std::unique_ptr<Row>> m_rows;
};

// Reads through the proxy, so the texts come in shown order and rows that are filtered out are
// missing.
QStringList shownTexts(const QAbstractItemModel &proxy)
{
    QStringList texts;
    for (int row = 0; row < proxy.rowCount(); ++row)
        texts << proxy.index(row, 0).data(DataObjectModel::DataObjectStringRole).toString();
    return texts;
}

// The source rows in the order the proxy shows them.
QList<int> sourceOrder(const QSortFilterProxyModel &proxy)
{
    QList<int> rows;
    for (int row = 0; row < proxy.rowCount(); ++row)
        rows << proxy.mapToSource(proxy.index(row, 0)).row();
    return rows;
}

// Uses the default locale of the moment, the same one the proxy reads dates with. The short format
// has no seconds, so the tests use times on whole minutes.
QString shortDate(const QDateTime &dateTime)
{
    return QLocale().toString(dateTime, QLocale::ShortFormat);
}

} // namespace

class TestFilterProxyModel : public QObject
{
    Q_OBJECT
private slots:
    void startsUnselectedAndAscending()
    {
        FilterProxyModel proxy;
        QCOMPARE(proxy.currentIndex(), -1);
        QVERIFY(!proxy.sortDescending());
        // A plain QSortFilterProxyModel starts with sort column -1 and leaves rows in source
        // order. Column 0 from the start means that a sort role is enough and the tests need no
        // call to sort().
        QCOMPARE(proxy.sortColumn(), 0);
        QCOMPARE(proxy.sortOrder(), Qt::AscendingOrder);
        QCOMPARE(proxy.count(), 0);
    }

    void wordKeyMatchesWholeWordsOnly_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<bool>("typed"); // setFilterString rather than setFilterRegex
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("accepted");

        QTest::newRow("among other keys") << "12" << false << "3 12 40" << true;
        QTest::newRow("alone") << "12" << false << "12" << true;
        // A plain text search would find "12" in "120" and in "312" below. With the key role the
        // filter must match a whole word of the key, or location 12 would also show what belongs
        // to 120.
        QTest::newRow("longer number") << "12" << false << "120" << false;
        QTest::newRow("ends a number") << "12" << false << "312" << false;
        QTest::newRow("comma separated") << "12" << false << "3,12" << true;
        QTest::newRow("empty key") << "12" << false << "" << false;
        // Read as an expression, "1.2" would match "112". For the key role even setFilterRegex()
        // takes its text literally.
        QTest::newRow("regex characters taken literally") << "1.2" << false << "112" << false;
        QTest::newRow("typed, regex characters") << "1.2" << true << "7 1.2" << true;
        QTest::newRow("typed, no wildcard") << "1.2" << true << "112" << false;
        QTest::newRow("typed number") << "12" << true << "3 12 40" << true;
        // Keys are compared with exact case, in contrast to the other roles, which ignore it.
        QTest::newRow("exact case") << "AB" << true << "ab 12" << false;
        // An empty filter text means no filter: it accepts any key, including the empty one in the
        // next row, which the filter "12" rejects.
        QTest::newRow("no filter text shows all") << "" << false << "anything" << true;
        QTest::newRow("no filter text, empty key") << "" << true << "" << true;
    }
    void wordKeyMatchesWholeWordsOnly()
    {
        QFETCH(QString, filter);
        QFETCH(bool, typed);
        QFETCH(QString, key);
        QFETCH(bool, accepted);

        // Declared before the proxy, so the proxy is destroyed first and does not outlive its
        // source. The other tests keep the same order.
        RowList list;
        list.add(QStringLiteral("row"), key);
        FilterProxyModel proxy;
        proxy.setSourceModel(&list);
        proxy.setFilterRole(DataObjectModel::DataObjectKeyRole);
        if (typed)
            proxy.setFilterString(filter);
        else
            proxy.setFilterRegex(filter);
        // The list has one row, so a count of 1 or 0 says directly whether it was accepted.
        QCOMPARE(proxy.count() == 1, accepted);
    }

    // A location shows the inspections whose key holds its own key, also
    // when inspections are added later and when the location key changes.
    void wordKeyFilterFollowsSourceAndFilterChanges()
    {
        RowList inspections;
        inspections.add(QStringLiteral("boiler"), QStringLiteral("4 12"));
        inspections.add(QStringLiteral("chimney"), QStringLiteral("120"));
        FilterProxyModel proxy;
        // Attached before the source model is set, so it follows that step and every later change,
        // and reports inconsistent signals or indexes as test failures.
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        proxy.setSourceModel(&inspections);
        proxy.setSortRole(DataObjectModel::DataObjectStringRole);
        proxy.setFilterRole(DataObjectModel::DataObjectKeyRole);
        proxy.setFilterRegex(QStringLiteral("12"));
        QCOMPARE(shownTexts(proxy), QStringList({ "boiler" }));

        // Key "12" passes the filter and "13" does not. "alarm" is added last but shown first, so
        // a late row is sorted in and not just appended.
        inspections.add(QStringLiteral("alarm"), QStringLiteral("12"));
        inspections.add(QStringLiteral("tank"), QStringLiteral("13"));
        QCOMPARE(shownTexts(proxy), QStringList({ "alarm", "boiler" }));

        proxy.setFilterRegex(QStringLiteral("120"));
        QCOMPARE(shownTexts(proxy), QStringList({ "chimney" }));
        // Row 1 of the source is "chimney", the one row shown at this point; in the proxy it has
        // row 0. Removing it from the source must empty the proxy.
        inspections.remove(1);
        QCOMPARE(proxy.count(), 0);
    }

    void otherRolesFilterCaseInsensitively_data()
    {
        QTest::addColumn<bool>("typed");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("shown");
        // The filter ignores case and finds both names, but the sort does not: capital letters
        // come before small ones, hence "Hannah" before "anna".
        QTest::newRow("typed text") << true << "ANN" << QStringList({ "Hannah", "anna" });
        // As an expression "n.a" would match "nna" in both names. Typed text is taken literally,
        // so nothing is left.
        QTest::newRow("typed text is literal") << true << "n.a" << QStringList();
        QTest::newRow("expression") << false << "^an" << QStringList({ "anna" });
        QTest::newRow("empty") << true << "" << QStringList({ "Bob", "Hannah", "anna" });
    }
    void otherRolesFilterCaseInsensitively()
    {
        QFETCH(bool, typed);
        QFETCH(QString, filter);
        QFETCH(QStringList, shown);
        RowList list;
        list.add(QStringLiteral("anna"));
        list.add(QStringLiteral("Bob"));
        list.add(QStringLiteral("Hannah"));
        FilterProxyModel proxy;
        proxy.setSourceModel(&list);
        proxy.setFilterRole(DataObjectModel::DataObjectStringRole);
        proxy.setSortRole(DataObjectModel::DataObjectStringRole);
        if (typed)
            proxy.setFilterString(filter);
        else
            proxy.setFilterRegex(filter);
        QCOMPARE(proxy.filterCaseSensitivity(), Qt::CaseInsensitive);
        QCOMPARE(shownTexts(proxy), shown);
    }

    void dateSortPutsUnreadableDatesFirst()
    {
        // A fixed base date keeps the test independent of the day it runs on. The other dates are
        // derived from it: 10 January and 10 December of the same year, later 10 March 2025.
        const QDateTime base(QDate(2024, 3, 10), QTime(9, 30));
        RowList processes;
        processes.add(QStringLiteral("march"), QString(), shortDate(base));
        processes.add(QStringLiteral("broken"), QString(), QStringLiteral("not a date"));
        processes.add(QStringLiteral("january"), QString(), shortDate(base.addMonths(-2)));
        processes.add(QStringLiteral("empty"), QString(), QString());
        processes.add(QStringLiteral("december"), QString(), shortDate(base.addMonths(9)));

        FilterProxyModel proxy;
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        proxy.setSourceModel(&processes);
        proxy.setSortRole(DataObjectModel::LogProcessDateRole);
        QStringList ascending = shownTexts(proxy);
        QCOMPARE(ascending.mid(2), QStringList({ "january", "march", "december" }));
        // The two unreadable dates count as equal, so they are compared as a set; what matters is
        // that they come before the readable ones.
        QCOMPARE(QSet<QString>(ascending.begin(), ascending.begin() + 2), QSet<QString>({ "broken", "empty" }));

        proxy.setSortOrder(true); // newest first, as the log-process list shows them
        QVERIFY(proxy.sortDescending());
        // In descending order the unreadable dates move to the end, so the first three rows are
        // the real dates, newest first.
        QCOMPARE(shownTexts(proxy).mid(0, 3), QStringList({ "december", "march", "january" }));

        // One year after the base date, so it is the newest. It is added after the sort order was
        // set and must still arrive at the top.
        processes.add(QStringLiteral("today"), QString(), shortDate(base.addYears(1)));
        QCOMPARE(shownTexts(proxy).first(), QStringLiteral("today"));
    }

    // A date sort compares dates, not texts: "2.x" must not follow "10.x".
    void dateSortComparesDatesNotTexts()
    {
        // Where the day has no leading zero, the text for the 10th sorts before the text for the
        // 2nd, because "1" comes before "2". The rows are added in the wrong order, so an unsorted
        // list fails as well.
        const QDateTime early(QDate(2024, 1, 2), QTime(8, 0));
        const QDateTime late(QDate(2024, 1, 10), QTime(8, 0));
        RowList processes;
        processes.add(QStringLiteral("late"), QString(), shortDate(late));
        processes.add(QStringLiteral("early"), QString(), shortDate(early));
        FilterProxyModel proxy;
        proxy.setSourceModel(&processes);
        proxy.setSortRole(DataObjectModel::LogProcessDateRole);
        QCOMPARE(shownTexts(proxy), QStringList({ "early", "late" }));
    }

    // Dates are read in the short format of the default locale at the time
    // of the sort, also after the locale has changed.
    void dateSortFollowsTheDefaultLocale()
    {
        const QLocale german(QLocale::German, QLocale::Germany);
        const QDateTime early(QDate(2024, 1, 2), QTime(8, 0));
        // Chosen so that texts and dates disagree: written day first, 1 November sorts before 2
        // January as a text although it is the later date.
        const QDateTime late(QDate(2024, 11, 1), QTime(8, 0));
        RowList processes;
        processes.add(QStringLiteral("early"), QString(), german.toString(early, QLocale::ShortFormat));
        processes.add(QStringLiteral("late"), QString(), german.toString(late, QLocale::ShortFormat));
        // A default constructed QLocale is a copy of the current default, kept here to be put back
        // at the end.
        const QLocale previous;
        QLocale::setDefault(QLocale::c()); // the German texts are no dates here
        FilterProxyModel proxy;
        proxy.setSourceModel(&processes);
        proxy.setSortRole(DataObjectModel::LogProcessDateRole);
        proxy.setSortOrder(true);
        const QStringList unread = shownTexts(proxy);
        QLocale::setDefault(german);
        // A change of the default locale sends no signal to the model, so the proxy has to be told
        // to filter and sort again.
        proxy.invalidate();
        const QStringList shown = shownTexts(proxy);
        // The default locale is shared by the whole process. It is restored before the
        // comparisons, because a failing QCOMPARE leaves the function and the following tests
        // would run with the German one.
        QLocale::setDefault(previous);
        QCOMPARE(unread, QStringList({ "early", "late" })); // equal, kept in list order
        QCOMPARE(shown, QStringList({ "late", "early" }));
    }

    void countFollowsTheShownRows()
    {
        RowList list;
        list.add(QStringLiteral("alpha"));
        list.add(QStringLiteral("beta"));
        FilterProxyModel proxy;
        QSignalSpy counts(&proxy, &FilterProxyModel::countChanged);
        proxy.setSourceModel(&list);
        proxy.setFilterRole(DataObjectModel::DataObjectStringRole);
        QCOMPARE(proxy.count(), 2);
        // Setting a source and a filter role may report the count more than once, so only a lower
        // bound is checked. A single added row further down must report exactly once.
        QVERIFY(counts.count() >= 1);

        counts.clear();
        proxy.setFilterString(QStringLiteral("alp"));
        QCOMPARE(proxy.count(), 1);
        QVERIFY(counts.count() >= 1);

        counts.clear();
        list.add(QStringLiteral("alpine"));
        QCOMPARE(proxy.count(), 2);
        QCOMPARE(counts.count(), 1);
        // Read by name through the meta object, the way a QML binding gets it.
        QCOMPARE(proxy.property("count").toInt(), 2);
    }

    // The search text as last given, for a list that clears only a search
    // left in its model (filtering again goes through every row).
    void filterStringIsTheTextAsGiven()
    {
        RowList list;
        list.add(QStringLiteral("boiler room"));
        list.add(QStringLiteral("attic"));
        FilterProxyModel proxy;
        proxy.setSourceModel(&list);
        proxy.setFilterRole(DataObjectModel::DataObjectStringRole);
        QCOMPARE(proxy.property("filterString").toString(), QString());
        QSignalSpy texts(&proxy, &FilterProxyModel::filterStringChanged);
        proxy.setFilterString(QStringLiteral("boil."));
        QCOMPARE(proxy.property("filterString").toString(), QStringLiteral("boil."));
        // The typed dot is literal and "boiler room" has no "boil.", so no row is left. The same
        // text given to setFilterRegex() below matches, because there the dot stands for any
        // character.
        QCOMPARE(proxy.count(), 0);
        // Setting the same text again must not send the signal a second time.
        proxy.setFilterString(QStringLiteral("boil."));
        QCOMPARE(texts.count(), 1);
        proxy.setFilterRegex(QStringLiteral("boil."));
        QCOMPARE(texts.count(), 1);
        QCOMPARE(proxy.count(), 1);
        proxy.setFilterString(QString());
        // The second signal also shows that setFilterRegex() left the stored text alone: it was
        // still "boil.", so the empty text was a change.
        QCOMPARE(texts.count(), 2);
        QCOMPARE(proxy.count(), 2);
    }

    void rowNumbersTranslate()
    {
        RowList list;
        list.add(QStringLiteral("c"));
        list.add(QStringLiteral("a"));
        list.add(QStringLiteral("b"));
        list.add(QStringLiteral("x"));
        FilterProxyModel proxy;
        QCOMPARE(proxy.getProxyModelIndex(0), -1); // no source yet
        QCOMPARE(proxy.getSourceModelIndex(0), -1);
        proxy.setSourceModel(&list);
        proxy.setSortRole(DataObjectModel::DataObjectStringRole);
        proxy.setFilterRole(DataObjectModel::DataObjectStringRole);
        // Keeps the source rows 0 to 2 and hides "x" in row 3. Sorted, the proxy shows "a" from
        // source row 1, "b" from row 2 and "c" from row 0.
        proxy.setFilterRegex(QStringLiteral("[abc]"));
        QCOMPARE(shownTexts(proxy), QStringList({ "a", "b", "c" }));

        QCOMPARE(proxy.getSourceModelIndex(0), 1);
        QCOMPARE(proxy.getSourceModelIndex(2), 0);
        // The proxy has three rows, so 3 is past its end although the source has a row 3. Numbers
        // outside the range give -1 in both directions.
        QCOMPARE(proxy.getSourceModelIndex(3), -1);
        QCOMPARE(proxy.getSourceModelIndex(-1), -1);
        QCOMPARE(proxy.getProxyModelIndex(0), 2);
        QCOMPARE(proxy.getProxyModelIndex(2), 1);
        QCOMPARE(proxy.getProxyModelIndex(3), -1); // filtered out
        QCOMPARE(proxy.getProxyModelIndex(4), -1);
        QCOMPARE(proxy.getProxyModelIndex(-5), -1);
    }

    void getGivesShownObjectAndSelectsRow()
    {
        RowList list;
        Row *b = list.add(QStringLiteral("b"));
        Row *a = list.add(QStringLiteral("a"));
        FilterProxyModel proxy;
        proxy.setSourceModel(&list);
        proxy.setSortRole(DataObjectModel::DataObjectStringRole);
        QSignalSpy spy(&proxy, &FilterProxyModel::currentIndexChanged);

        // get() does two things: it returns the object of a shown row and makes that row current.
        // Use objectAt() to read without moving the selection.
        QCOMPARE(proxy.get(0), a);
        QCOMPARE(proxy.currentIndex(), 0);
        QCOMPARE(proxy.get(1), b);
        QCOMPARE(proxy.get(1), b);
        // Three calls but two signals, as the second get(1) does not change the current row.
        QCOMPARE(spy.count(), 2);

        QCOMPARE(proxy.get(-1), nullptr);
        QCOMPARE(proxy.currentIndex(), -1);
        // A row past the end gives no object, yet the number is stored as current all the same.
        // currentIndex() may therefore name a row that does not exist, and users of it have to
        // check it against count().
        QCOMPARE(proxy.get(9), nullptr);
        QCOMPARE(proxy.currentIndex(), 9);
        QCOMPARE(spy.count(), 4);
    }

    // Walking the rows must not move the selection: marking every row of a
    // list once left the current row on the last one.
    void objectAtReadsShownRowWithoutSelectingIt()
    {
        RowList list;
        Row *b = list.add(QStringLiteral("b"));
        Row *a = list.add(QStringLiteral("a"));
        list.add(QStringLiteral("x"));
        FilterProxyModel proxy;
        proxy.setSourceModel(&list);
        proxy.setSortRole(DataObjectModel::DataObjectStringRole);
        proxy.setFilterRole(DataObjectModel::DataObjectStringRole);
        proxy.setFilterRegex(QStringLiteral("[ab]"));
        // Selected before the spy is created, so this change is not counted and any signal seen
        // later comes from objectAt().
        proxy.setCurrentIndex(1);
        QSignalSpy spy(&proxy, &FilterProxyModel::currentIndexChanged);

        QCOMPARE(proxy.objectAt(0), a);
        QCOMPARE(proxy.objectAt(1), b);
        QCOMPARE(proxy.objectAt(2), nullptr); // "x" is filtered out
        QCOMPARE(proxy.objectAt(-1), nullptr);
        QCOMPARE(proxy.currentIndex(), 1);
        QCOMPARE(spy.count(), 0);
    }

    // A sort by texts keeps each row's text between comparisons; whatever
    // the source or the proxy changes, the order stays the one the base class
    // gives with the same settings (ties in source order, values that are no
    // text compared as the base class compares them).
    void textSortKeepsTheBaseClassOrder_data()
    {
        QTest::addColumn<Qt::CaseSensitivity>("caseSensitivity");
        QTest::addColumn<bool>("localeAware");
        QTest::newRow("case-sensitive") << Qt::CaseSensitive << false;
        QTest::newRow("case-insensitive") << Qt::CaseInsensitive << false;
        QTest::newRow("locale-aware") << Qt::CaseSensitive << true;
    }
    void textSortKeepsTheBaseClassOrder()
    {
        QFETCH(Qt::CaseSensitivity, caseSensitivity);
        QFETCH(bool, localeAware);
        QStandardItemModel source;
        const auto add = [&source](int at, const QVariant &value) {
            auto *item = new QStandardItem;
            item->setData(value, Qt::DisplayRole);
            source.insertRow(at, item);
        };
        // A mix meant to reach the special cases: "b" twice for a tie, texts that differ in case
        // alone, null and empty strings, a value that is not set, and numbers between the texts.
        const QVariantList values{ QStringLiteral("b"), QStringLiteral("B"), QStringLiteral("a"), QString(),
                                   QStringLiteral(""), QStringLiteral("\u00e4b"), 7, QStringLiteral("b"),
                                   QVariant(), QStringLiteral("ab c"), QStringLiteral("Ab"), 3 };
        for (const QVariant &value : values)
            add(source.rowCount(), value);

        FilterProxyModel proxy;
        // The reference. Expectations are not written out, because the result has to equal the
        // base class under the same settings, whatever that order is.
        QSortFilterProxyModel plain;
        for (QSortFilterProxyModel *p : { static_cast<QSortFilterProxyModel *>(&proxy), &plain }) {
            p->setSortCaseSensitivity(caseSensitivity);
            p->setSortLocaleAware(localeAware);
            // FilterProxyModel ignores case when it filters, while the base class respects it by
            // default. Without this line the "filtered" step would drop "B" from the reference
            // alone.
            p->setFilterCaseSensitivity(Qt::CaseInsensitive);
            p->setSourceModel(&source);
            p->setSortRole(Qt::DisplayRole);
            // The plain model starts without a sort column and would otherwise stay in source
            // order.
            p->sort(0);
        }
        QCOMPARE(sourceOrder(proxy), sourceOrder(plain));

        // The steps build on each other: a sort order, a filter or a changed row stays in effect
        // for those that follow, so moving one changes what the later ones test. Each changes
        // something that would make texts kept for sorting outdated, such as a value, a row
        // number, the role or the whole content.
        const std::vector<std::pair<const char *, std::function<void()>>> steps{
            { "a text changes", [&] { source.setData(source.index(2, 0), QStringLiteral("zz")); } },
            { "a text becomes a number", [&] { source.setData(source.index(0, 0), 1); } },
            { "a row comes in the middle", [&] { add(4, QStringLiteral("ba")); } },
            { "a row comes first", [&] { add(0, QStringLiteral("c")); } },
            { "rows go", [&] { source.removeRows(1, 3); } },
            { "descending", [&] {
                 proxy.sort(0, Qt::DescendingOrder);
                 plain.sort(0, Qt::DescendingOrder);
             } },
            { "filtered", [&] {
                 // setFilterString() takes its text literally, so the matching call on the plain
                 // model is setFilterFixedString().
                 proxy.setFilterString(QStringLiteral("b"));
                 plain.setFilterFixedString(QStringLiteral("b"));
             } },
            { "a row comes while filtered", [&] { add(2, QStringLiteral("bb")); } },
            { "unfiltered", [&] {
                 proxy.setFilterString(QString());
                 plain.setFilterFixedString(QString());
             } },
            { "another role", [&] {
                 // The new texts are written while the display role is still the sort role, and
                 // the switch comes after. The source has 12 rows here, so they run from "12" down
                 // to "1"; compared as texts, "10" comes before "2".
                 for (int row = 0; row < source.rowCount(); ++row)
                     source.setData(source.index(row, 0), QString::number(source.rowCount() - row), Qt::UserRole);
                 proxy.setSortRole(Qt::UserRole);
                 plain.setSortRole(Qt::UserRole);
             } },
            { "back to the display role", [&] {
                 // Texts kept for the user role must not be used for the display role again.
                 proxy.setSortRole(Qt::DisplayRole);
                 plain.setSortRole(Qt::DisplayRole);
             } },
            { "all rows anew", [&] {
                 source.clear();
                 // Inserting at row 0 reverses the values, so rows that tie now stand in another
                 // source order than at the beginning.
                 for (const QVariant &value : values)
                     add(0, value);
             } },
        };
        for (const auto &[what, step] : steps) {
            step();
            // The name of the step is the failure message, since the loop itself would not tell
            // which one broke the order.
            QVERIFY2(sourceOrder(proxy) == sourceOrder(plain), what);
        }

        // Another source: nothing of the first one is kept.
        QStandardItemModel other;
        for (const char *text : { "y", "x", "z" })
            other.appendRow(new QStandardItem(QString::fromLatin1(text)));
        proxy.setSourceModel(&other);
        plain.setSourceModel(&other);
        QCOMPARE(sourceOrder(proxy), sourceOrder(plain));
        // The sort is still descending from the step above: "z" from row 2, "y" from row 0, "x"
        // from row 1. The written-out result also rules out that both proxies are wrong in the
        // same way.
        QCOMPARE(sourceOrder(proxy), (QList<int>{ 2, 0, 1 }));
    }

    void roleTableIsTheSourcesRoleTable()
    {
        RowList list;
        FilterProxyModel proxy;
        proxy.setSourceModel(&list);
        // Views find their data by role name, so a proxy can take the place of its source without
        // changes to them. The names are there even while the list is empty.
        QCOMPARE(proxy.roleNames(), list.roleNames());
    }
};

// Row and RowList carry Q_OBJECT as well and live in the unnamed namespace, so their moc code has
// to be part of this same translation unit.
TAMVORIN_TEST_GUILESS_MAIN(TestFilterProxyModel)
#include "tst_filterproxymodel.moc"
