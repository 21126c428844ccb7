/*
 * Checks the timing rules of ScheduledTimer, the manual scheduler and the system scheduler. The
 * manual clock moves only through advance(), so the tests can state exact times in milliseconds.
 * The system scheduler needs the real event loop, so its test checks which tasks run and not when.
 * A task may be tied to a context object, whose destruction drops it.
 */
#include "TestEnvironment.h"

#include "connection/ManualScheduler.h"

#include <QEventLoop>
#include <QTimer>

using namespace Tamvorin;
using TamvorinTest::ManualScheduler;

class TestScheduler : public QObject
{
    Q_OBJECT
private slots:
    void repeatingTimerTicksAtItsInterval()
    {
        ManualScheduler scheduler;
        QList<qint64> ticks;
        ScheduledTimer timer(nullptr, [&]() { ticks.append(scheduler.now()); }, true);
        timer.setScheduler(&scheduler);
        timer.start(500);
        scheduler.advance(1600);
        // The next tick would be due at 2000, beyond the 1600 reached here.
        QCOMPARE(ticks, QList<qint64>({500, 1000, 1500}));
        QVERIFY(timer.isActive());
        timer.stop();
        scheduler.advance(1000);
        QCOMPARE(ticks.size(), 3);
        QVERIFY(!timer.isActive());
    }

    void restartKeepsTheNewInterval()
    {
        ManualScheduler scheduler;
        QList<qint64> ticks;
        ScheduledTimer timer(nullptr, [&]() { ticks.append(scheduler.now()); }, true);
        timer.setScheduler(&scheduler);
        timer.start(2000);
        scheduler.advance(100);
        // The clock stands at 100, so the tick moves to 600. The steps below stop at 550, where
        // nothing may have fired, and then reach 600 exactly.
        timer.start(500); // restarts from now
        scheduler.advance(450);
        QVERIFY(ticks.isEmpty());
        scheduler.advance(50);
        QCOMPARE(ticks, QList<qint64>({600}));
        // Without an argument the timer reuses 500, not the 2000 it was first given: 600 + 500
        // gives 1100.
        timer.start(); // current interval
        scheduler.advance(500);
        QCOMPARE(ticks, QList<qint64>({600, 1100}));
        QCOMPARE(timer.interval(), 500);
    }

    void singleShotTimerFiresOnce()
    {
        ManualScheduler scheduler;
        int fired = 0;
        ScheduledTimer timer(nullptr, [&]() { ++fired; }, false);
        timer.setScheduler(&scheduler);
        timer.start(1000);
        scheduler.advance(5000);
        QCOMPARE(fired, 1);
        QVERIFY(!timer.isActive());
    }

    void handlerMayStopItsOwnRepeatingTimer()
    {
        ManualScheduler scheduler;
        int fired = 0;
        ScheduledTimer *self = nullptr;
        ScheduledTimer timer(nullptr, [&]() { if (++fired == 2) self->stop(); }, true);
        // Set before start(), so the handler never sees the null pointer.
        self = &timer;
        timer.setScheduler(&scheduler);
        timer.start(10);
        scheduler.advance(100);
        QCOMPARE(fired, 2);
        // The handler stops the timer during its second tick, at 20. The timer must not schedule
        // itself again once the handler returns, or a task would remain here.
        QCOMPARE(scheduler.pendingTaskCount(), 0);
    }

    void tasksOfADestroyedContextDoNotRun()
    {
        ManualScheduler scheduler;
        int ran = 0;
        auto *context = new QObject;
        scheduler.schedule(10, context, [&]() { ++ran; });
        // A null context ties the task to nothing, so it still runs and brings the count to 1.
        scheduler.schedule(20, nullptr, [&]() { ++ran; });
        delete context;
        scheduler.advance(100);
        QCOMPARE(ran, 1);
    }

    void tasksRunInTimeOrderWithQueuedEventsFirst()
    {
        ManualScheduler scheduler;
        QStringList order;
        QObject receiver;
        scheduler.schedule(20, nullptr, [&]() { order << "b"; });
        scheduler.schedule(10, nullptr, [&]() {
            order << "a";
            // Posted while "a" runs. It must be handled before "a2", although that task is due at
            // the same time, so advance() has to process events between tasks.
            QMetaObject::invokeMethod(&receiver, [&]() { order << "queued"; }, Qt::QueuedConnection);
        });
        scheduler.schedule(10, nullptr, [&]() { order << "a2"; });
        scheduler.advance(30);
        QCOMPARE(order, QStringList({"a", "queued", "a2", "b"}));
        // The clock ends at the requested time, not at that of the last task.
        QCOMPARE(scheduler.now(), 30);
    }

    void systemSchedulerRunsOnTheEventLoop()
    {
        Scheduler *scheduler = Scheduler::system();
        QObject context;
        QStringList ran;
        scheduler->schedule(0, &context, [&]() { ran << "kept"; });
        const Scheduler::TaskId cancelled = scheduler->schedule(0, &context, [&]() { ran << "cancelled"; });
        scheduler->cancel(cancelled);
        {
            // Destroyed at the end of this block, before the event loop has had a chance to run
            // the task.
            QObject shortLived;
            scheduler->schedule(0, &shortLived, [&]() { ran << "orphan"; });
        }
        QVERIFY(ran.isEmpty()); // never synchronously
        QTRY_COMPARE(ran, QStringList({"kept"}));
        // Gives a cancelled or orphaned task one more chance to show up wrongly.
        QCoreApplication::processEvents();
        QCOMPARE(ran, QStringList({"kept"}));
    }
};

TAMVORIN_TEST_GUILESS_MAIN(TestScheduler)
#include "tst_scheduler.moc"
