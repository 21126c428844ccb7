// The view models of the data-logger applet: log processes grouped from the
// logged files of a storage (titles, captions, order, search), the hand-over of
// rebuilt lists, the selection, and the table model's headers.
#include "TestEnvironment.h"

#include "libraries/TamvorinUi/logger/DataLoggerTableViewInterface.h"
#include "libraries/TamvorinUi/logger/LogProcessContentDataList.h"
#include "libraries/TamvorinUi/logger/LogProcessList.h"
#include "libraries/TamvorinUi/logger/StorageContentViewInterface.h"

#include "core/device/memory/LoggedFileData.h"
#include "core/device/memory/LoggedFileType.h"
#include "core/measurement/DataObjectModel.h"
#include "core/measurement/FilterProxyModel.h"
#include "core/measurement/Units.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>
#include <QSignalSpy>

#include <cmath>
#include <memory>

using namespace TamvorinUi;
using Tamvorin::LoggedFileType;

namespace {

// The dates used in the tests are counted from this fixed day, so no result depends on the clock.
const QDate Day(2025, 3, 5);

// A storage content as the parser lists it: one LoggedFileType row per file.
struct Content
{
    // The files are created with this model as their parent and are destroyed with it, so pointers
    // returned by add() hold only as long as the Content.
    Tamvorin::DataObjectModel model;

    // A file of a process that started at processHour:00, itself starting at
    // fileHour:00 and lasting an hour.
    LoggedFileType *add(int processHour, int fileHour, const QString &sensors = QString(),
                        const QString &title = QStringLiteral("TV LOGGER 2"), int day = 0)
    {
        auto *file = new LoggedFileType(&model);
        // For add(10, 11) the process starts at 10:00, and the file runs from 11:00 to 11:59.
        // Files of one process share the first time and differ in the others.
        file->setStartDateTime(QDateTime(Day.addDays(day), QTime(processHour, 0)));
        file->setFileDateTime(QDateTime(Day.addDays(day), QTime(fileHour, 0)));
        file->setEndDateTime(QDateTime(Day.addDays(day), QTime(fileHour, 59)));
        file->setInterval(10);
        file->setTitle(title);
        file->setSensors(sensors);
        // The count is taken before the file is appended, so the first path is /logger/0.XML, the
        // next /logger/1.XML, and no two files of a Content share one.
        file->setFilePath(QStringLiteral("/logger/%1.XML").arg(model.count()));
        model.append(file);
        return file;
    }
};

// A default-constructed QLocale takes the default set in initTestCase(), so expected texts do not
// follow the machine's language.
QString shortText(const QDateTime &time)
{
    return QLocale().toString(time, QLocale::ShortFormat);
}

// Reads the dates through the proxy row by row, which gives them in the order a view would show
// and not in storage order.
QStringList sortedDates(const StorageContentViewInterface &view)
{
    QStringList dates;
    Tamvorin::FilterProxyModel *proxy = view.sortedLogProcessList();
    for (int row = 0; row < proxy->rowCount(); ++row)
        dates << proxy->index(row, 0).data(Tamvorin::DataObjectModel::LogProcessDateRole).toString();
    return dates;
}

// The id is the same on each call, so a second channel in one table has to be given another one,
// as tableAnswersInsideAndOutside() does.
Tamvorin::MeasurementValueDescription channel(const QString &name, int unit)
{
    Tamvorin::MeasurementValueDescription description;
    description.id = 12;
    description.name = name;
    description.unit = unit;
    return description;
}

} // namespace

class DataLoggerViewsTest : public QObject
{
    Q_OBJECT

private slots:
    // Set before the first test, since the expected texts are formatted with the default locale.
    // German short dates begin with the day, which also makes their text order differ from their
    // time order.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void filesFormProcessesByStartAndSensors_data();
    void filesFormProcessesByStartAndSensors();
    void titleUsesProcessStartCaptionsUseFileTimes();
    void newestProcessComesFirst();
    void searchForADayFindsItsProcesses();
    void emptyStorageSignalsTitlesOnlyWhenSomeWereShown();
    void rebuiltModelsAreHandedOverAndDeletedLater();
    void selectionFollowsTheSortedRowAndClears();
    void capacityChangeSignalsOnce();
    void tableHeadersShowUnitsExceptNoneAndUnknown_data();
    void tableHeadersShowUnitsExceptNoneAndUnknown();
    void tableAnswersInsideAndOutside();
};

void DataLoggerViewsTest::filesFormProcessesByStartAndSensors_data()
{
    // Per file: process start hour and sensor list; expected files per process (storage order).
    QTest::addColumn<QList<int>>("starts");
    QTest::addColumn<QStringList>("sensors");
    QTest::addColumn<QList<int>>("filesPerProcess");

    QTest::newRow("three files of one run") << QList<int>{ 10, 10, 10 } << QStringList{ "A", "A", "A" }
                                           << QList<int>{ 3 };
    // All three files start at 10:00, but the third has another sensor list, and that alone begins
    // a new process.
    QTest::newRow("sensor list changes within a start") << QList<int>{ 10, 10, 10 } << QStringList{ "A", "A", "B" }
                                                       << QList<int>{ 2, 1 };
    QTest::newRow("a new start begins a process") << QList<int>{ 8, 10, 10 } << QStringList{ "", "", "" }
                                                 << QList<int>{ 1, 2 };
    // The third file has the start and sensors of the first, yet it does not rejoin it. A file is
    // grouped only with the files directly before it, so this gives three processes and not two.
    QTest::newRow("same start again after another run") << QList<int>{ 10, 8, 10 } << QStringList{ "", "", "" }
                                                       << QList<int>{ 1, 1, 1 };
    QTest::newRow("one file") << QList<int>{ 9 } << QStringList{ "" } << QList<int>{ 1 };
}

// Builds one file per entry and then walks through processes and rows together, comparing counts,
// titles and file indexes.
void DataLoggerViewsTest::filesFormProcessesByStartAndSensors()
{
    QFETCH(QList<int>, starts);
    QFETCH(QStringList, sensors);
    QFETCH(QList<int>, filesPerProcess);

    Content content;
    // The file hour moves on by i, so three files of one run begin at 10, 11 and 12. Different
    // file times must not split a process.
    for (int i = 0; i < starts.size(); ++i)
        content.add(starts.at(i), starts.at(i) + i, sensors.at(i));
    StorageContentViewInterface view;
    view.setStorageContent(&content.model);

    LogProcessList *list = view.logProcessList();
    QCOMPARE(list->count(), filesPerProcess.size());
    QCOMPARE(view.logProcessTitles().size(), filesPerProcess.size());
    // Runs on across the processes and is not reset for each one: with 2 and 1 files, the rows
    // carry 0 and 1, then 2.
    int fileIndex = 0;
    for (int p = 0; p < filesPerProcess.size(); ++p) {
        // The unsorted list is used here because its rows follow the storage, as the expected
        // counts do.
        LogProcessContentDataList *process = list->get(p);
        QVERIFY(process);
        QCOMPARE(process->count(), filesPerProcess.at(p));
        QCOMPARE(process->logProcessTitle(), view.logProcessTitles().at(p));
        QVERIFY2(process->logProcessTitle().endsWith(QStringLiteral("(%1 file(s))").arg(filesPerProcess.at(p))),
                 qPrintable(process->logProcessTitle()));
        // Rows carry the index of their file in the storage content, in order.
        for (int f = 0; f < process->count(); ++f)
            QCOMPARE(process->get(f)->fileIndex(), fileIndex++);
    }
}

// The two levels show different times: a process is titled with its own start, a file row is
// captioned with the span of that file.
void DataLoggerViewsTest::titleUsesProcessStartCaptionsUseFileTimes()
{
    Content content;
    LoggedFileType *first = content.add(10, 10, QStringLiteral("S1 S2"));
    LoggedFileType *second = content.add(10, 11, QStringLiteral("S1 S2"));
    LoggedFileType *plain = content.add(14, 14, QString(), QStringLiteral("Plain"));
    StorageContentViewInterface view;
    view.setStorageContent(&content.model);

    LogProcessContentDataList *process = view.logProcessList()->get(0);
    // The first line joins title and sensor list with a space; the second holds the start and the
    // number of files.
    QCOMPARE(process->logProcessTitle(),
             QStringLiteral("TV LOGGER 2 S1 S2\n%1 (2 file(s))").arg(shortText(first->startDateTime())));
    QCOMPARE(process->logProcessDateTime(), shortText(first->startDateTime()));
    // Without sensors the first line is the title alone.
    QCOMPARE(view.logProcessList()->get(1)->logProcessTitle().section(QLatin1Char('\n'), 0, 0), plain->title());

    // Row 1 is the file added with hour 11. Its caption runs from 11:00 to 11:59 although the
    // title of its process says 10:00, so a mix-up of the two start times would show.
    Tamvorin::LoggedFileData *row = process->get(1);
    QCOMPARE(row->caption(), QStringLiteral("From %1\nto %2")
                                 .arg(shortText(second->fileDateTime()), shortText(second->endDateTime())));
    QCOMPARE(row->filePath(), second->filePath());
    QCOMPARE(row->sensors(), second->sensors());
}

// The files are added out of order, with two on the same day, so both the date and the time of day
// have to count.
void DataLoggerViewsTest::newestProcessComesFirst()
{
    Content content;
    content.add(8, 8, QString(), QStringLiteral("t"), 0);
    content.add(10, 10, QString(), QStringLiteral("t"), 2);
    content.add(9, 9, QString(), QStringLiteral("t"), -40); // a month before, so text order would mislead
    content.add(23, 23, QString(), QStringLiteral("t"), 0);
    StorageContentViewInterface view;
    view.setStorageContent(&content.model);

    // Newest first means 7 March, then 5 March at 23:00 and 8:00, then 24 January. Sorted
    // downwards as German text, 24.01. would come before 07.03. and 05.03.
    QCOMPARE(sortedDates(view), (QStringList{ shortText(QDateTime(Day.addDays(2), QTime(10, 0))),
                                              shortText(QDateTime(Day, QTime(23, 0))),
                                              shortText(QDateTime(Day, QTime(8, 0))),
                                              shortText(QDateTime(Day.addDays(-40), QTime(9, 0))) }));
}

// Two processes start on the day searched for and one on the day after.
void DataLoggerViewsTest::searchForADayFindsItsProcesses()
{
    Content content;
    content.add(8, 8);
    content.add(10, 10, QString(), QStringLiteral("t"), 1);
    content.add(12, 12);
    StorageContentViewInterface view;
    view.setStorageContent(&content.model);

    // The search text is only the date, while a process shows date and time, so it has to match as
    // a part of the longer text.
    view.sortedLogProcessList()->setFilterString(QLocale().toString(Day, QLocale::ShortFormat));
    QCOMPARE(view.sortedLogProcessList()->count(), 2);
    // An empty filter hides nothing, so the process of the other day is back.
    view.sortedLogProcessList()->setFilterString(QString());
    QCOMPARE(view.sortedLogProcessList()->count(), 3);
}

// Lists and proxy are rebuilt and announced even for a storage without files, whereas the titles
// signal only if there is something to show or to take away.
void DataLoggerViewsTest::emptyStorageSignalsTitlesOnlyWhenSomeWereShown()
{
    StorageContentViewInterface view;
    QSignalSpy titles(&view, &StorageContentViewInterface::logProcessTitlesChanged);
    QSignalSpy lists(&view, &StorageContentViewInterface::logProcessListChanged);
    QSignalSpy proxies(&view, &StorageContentViewInterface::sortedLogProcessListChanged);

    Tamvorin::DataObjectModel empty;
    view.setStorageContent(&empty);
    // The titles were empty before and are empty now, so nothing changed for a view that shows
    // them.
    QCOMPARE(titles.count(), 0);
    QCOMPARE(lists.count(), 1);
    QCOMPARE(proxies.count(), 1);
    QCOMPARE(view.logProcessList()->count(), 0);
    QCOMPARE(view.sortedLogProcessList()->count(), 0);

    Content content;
    content.add(10, 10);
    view.setStorageContent(&content.model);
    QCOMPARE(titles.count(), 1);
    // A null content counts as no storage. It takes away the one title shown before, hence the
    // second signal.
    view.setStorageContent(nullptr);
    QCOMPARE(titles.count(), 2);
    QVERIFY(view.logProcessTitles().isEmpty());
}

// Views may still be bound to the old models while the new ones are announced. The old ones
// therefore have to outlive the signals and may go only when the event loop runs again.
void DataLoggerViewsTest::rebuiltModelsAreHandedOverAndDeletedLater()
{
    Content content;
    content.add(10, 10);
    content.add(12, 12);
    StorageContentViewInterface view;
    view.setStorageContent(&content.model);
    view.selectLogProcessContentDatatList(0);
    // A QPointer turns null when its object is destroyed, so the checks below can tell a living
    // model from a deleted one without touching it.
    QPointer<LogProcessList> oldList = view.logProcessList();
    QPointer<Tamvorin::FilterProxyModel> oldProxy = view.sortedLogProcessList();
    QPointer<LogProcessContentDataList> oldProcess = view.logProcessContentDataList();
    QPointer<Tamvorin::LoggedFileData> oldRow = oldProcess->get(0);
    QVERIFY(oldProcess);

    QSignalSpy selection(&view, &StorageContentViewInterface::logProcessContentDataListChanged);
    // A view bound to the old proxy reads it while it hears of the new one.
    int rowsSeenByOldView = -1;
    // Runs during the signal and leaves one of three values: 2 if the old proxy still answers, -2
    // if it is already gone, and -1 if the signal never came.
    connect(&view, &StorageContentViewInterface::sortedLogProcessListChanged, this,
            [&]() { rowsSeenByOldView = oldProxy ? oldProxy->rowCount() : -2; });
    // The same content is set once more, and the lists are still built anew. The model may have
    // been filled again in the meantime.
    view.setStorageContent(&content.model);

    QCOMPARE(rowsSeenByOldView, 2);
    // The old objects are still alive here, so a new one cannot have their address, and the
    // comparison really proves a replacement.
    QVERIFY(view.logProcessList() != oldList.data());
    QVERIFY(view.sortedLogProcessList() != oldProxy.data());
    // The old selection counts as none, and the views are told.
    QCOMPARE(view.logProcessContentDataList(), nullptr);
    QCOMPARE(selection.count(), 1);
    // The signal carries the new selection, which is null, so a receiver that takes it from the
    // argument drops the old process as well.
    QCOMPARE(selection.first().first().value<LogProcessContentDataList *>(), nullptr);
    QVERIFY(oldList && oldProxy && oldProcess);

    // Once control is back in the event loop the old models go, rows with them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!oldList);
    QVERIFY(!oldProxy);
    QVERIFY(!oldProcess);
    QVERIFY(!oldRow);
    // Only the old models were deleted; the list built last still holds its two processes.
    QCOMPARE(view.logProcessList()->count(), 2);
}

// The caller passes a row of the sorted list, which has to be translated into a row of the
// underlying list before a process is picked.
void DataLoggerViewsTest::selectionFollowsTheSortedRowAndClears()
{
    Content content;
    content.add(8, 8);
    content.add(10, 10);
    StorageContentViewInterface view;
    view.setStorageContent(&content.model);
    QSignalSpy selection(&view, &StorageContentViewInterface::logProcessContentDataListChanged);

    // Row 0 of the sorted list is the newest process: source row 1.
    view.selectLogProcessContentDatatList(0);
    QCOMPARE(view.logProcessContentDataList(), view.logProcessList()->get(1));
    // The two models count differently: the process of 10:00 is row 1 in storage order but row 0
    // in the sorted order, and each model keeps its own index.
    QCOMPARE(view.logProcessList()->currentIndex(), 1);
    QCOMPARE(view.sortedLogProcessList()->currentIndex(), 0);

    view.selectLogProcessContentDatatList(-1);
    QCOMPARE(view.logProcessContentDataList(), nullptr);
    view.selectLogProcessContentDatatList(-1);
    // One signal for the selection and one for each of the two calls with -1.
    QCOMPARE(selection.count(), 3); // each call signals, a clear one too

    // The list has two rows, so 5 is outside and leaves nothing selected.
    view.selectLogProcessContentDatatList(5);
    QCOMPARE(view.logProcessContentDataList(), nullptr);
}

// The second call passes the same value and has to stay silent.
void DataLoggerViewsTest::capacityChangeSignalsOnce()
{
    StorageContentViewInterface view;
    QSignalSpy spy(&view, &StorageContentViewInterface::storageCapacityChanged);
    view.setStorageCapacity(20.0);
    view.setStorageCapacity(20.0);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(view.storageCapacity(), 20.0);
}

void DataLoggerViewsTest::tableHeadersShowUnitsExceptNoneAndUnknown_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("header");
    // The unit follows the channel name in square brackets.
    QTest::newRow("hPa") << int(Tamvorin::UNIT_PRESSURE_mbar) << QStringLiteral("Pressure [mbar]");
    QTest::newRow("no unit (0)") << int(Tamvorin::UNIT_NONE) << QStringLiteral("Pressure");
    // An unknown unit is treated like no unit: the header is the bare name, without empty
    // brackets.
    QTest::newRow("unknown unit (56)") << int(Tamvorin::UNIT_UNKNOWN) << QStringLiteral("Pressure");
}

void DataLoggerViewsTest::tableHeadersShowUnitsExceptNoneAndUnknown()
{
    QFETCH(int, unit);
    QFETCH(QString, header);
    Tamvorin::LoggedDataType table;
    table.addDescription(channel(QStringLiteral("Pressure"), unit));
    DataLoggerTableViewInterface model;
    model.setLoggedData(table);
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), header);
    // The table has one channel, so section 1 does not exist; its header is empty text and not an
    // error.
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QString());
}

// Goes through rows, columns, roles and headers, including those just past the end, first on a
// model without data and then on a table of two by two.
void DataLoggerViewsTest::tableAnswersInsideAndOutside()
{
    DataLoggerTableViewInterface model;
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), 0);

    Tamvorin::LoggedDataType table;
    table.addDescription(channel(QStringLiteral("A"), Tamvorin::UNIT_PRESSURE_mbar));
    Tamvorin::MeasurementValueDescription second = channel(QStringLiteral("B"), Tamvorin::UNIT_NONE);
    // channel() gives the id 12 each time, so the second channel needs another id to be told from
    // the first.
    second.id = 13;
    table.addDescription(second);
    const QDateTime start(Day, QTime(10, 15, 0));
    table.appendValues(start, { 1.5, 2.5 });
    // The values stand in the order of the descriptions, so the NaN belongs to channel B in the
    // second row.
    table.appendValues(start.addSecs(10), { 3.5, std::nan("") });

    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    model.setLoggedData(table);
    // The table arrives in one reset, however many rows it has.
    QCOMPARE(resets.count(), 1);
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.columnCount(), 2);
    QCOMPARE(model.data(model.index(1, 0)).toDouble(), 3.5);
    // The NaN passes through as it is and does not become a 0 that would look like a reading.
    QVERIFY(std::isnan(model.data(model.index(1, 1)).toDouble()));
    // Only the tested display role carries the value; asking for the edit role gives an invalid
    // QVariant.
    QCOMPARE(model.data(model.index(0, 0), Qt::EditRole), QVariant());
    // Rows are labelled with the time of day: 10:15:00 plus 10 seconds gives 10:15:10 for row 1.
    QCOMPARE(model.headerData(1, Qt::Vertical).toString(),
             QLocale().toString(QTime(10, 15, 10), QLocale::LongFormat));
    QCOMPARE(model.headerData(2, Qt::Vertical).toString(), QString());
    // This is the name under which a QML delegate reads the cell, so changing it would break the
    // bindings to it.
    QCOMPARE(model.roleNames().value(Qt::DisplayRole), QByteArray("display"));
}

TAMVORIN_TEST_GUILESS_MAIN(DataLoggerViewsTest)

#include "tst_dataloggerviews.moc"
