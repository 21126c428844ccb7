/*
 * Checks that a burst of trigger() or throttle() calls ends in one triggered() signal with the
 * last value, and how cancelling, changing the scheduler and destruction affect a pending signal.
 * Each test installs a ManualScheduler before the first call, so time passes only through
 * advance() and no real waiting is needed.
 */
#include "TestEnvironment.h"

#include "connection/ManualScheduler.h"

#include "libraries/TamvorinUi/controller/SignalDebouncer.h"

#include <QSignalSpy>

using TamvorinTest::ManualScheduler;
using TamvorinUi::SignalDebouncer;

class TestSignalDebouncer : public QObject
{
    Q_OBJECT

private slots:
    void burstEndsInOneEmissionWithTheLastValueAfterTheQuietTime()
    {
        ManualScheduler scheduler;
        SignalDebouncer debouncer(1000);
        debouncer.setScheduler(&scheduler);
        QSignalSpy triggered(&debouncer, &SignalDebouncer::triggered);

        // The triggers fall at 0, 100, 200, 300 and 400 ms and the loop ends at 500. Without a
        // restart of the wait on each trigger, the signal would come at 1000 ms and not at 1400.
        for (int i = 1; i <= 5; ++i) {
            debouncer.trigger(i);
            scheduler.advance(100);
        }
        QVERIFY(triggered.isEmpty());
        scheduler.advance(899); // 999 ms after the fifth trigger
        QVERIFY(triggered.isEmpty());
        scheduler.advance(1);
        QCOMPARE(triggered.size(), 1);
        QCOMPARE(triggered.at(0).at(0).toInt(), 5);

        scheduler.advance(5000);
        QCOMPARE(triggered.size(), 1);
    }

    void nextBurstStartsWithoutTheOldValue()
    {
        ManualScheduler scheduler;
        SignalDebouncer debouncer(100);
        debouncer.setScheduler(&scheduler);
        QSignalSpy triggered(&debouncer, &SignalDebouncer::triggered);

        debouncer.trigger(QStringLiteral("first"));
        scheduler.advance(100);
        // throttle() passes no value, so the invalid variant below shows that "first" went away
        // with its own burst.
        debouncer.throttle();
        scheduler.advance(100);
        QCOMPARE(triggered.size(), 2);
        QVERIFY(!triggered.at(1).at(0).isValid());
    }

    void cancelDropsThePendingEmission()
    {
        ManualScheduler scheduler;
        SignalDebouncer debouncer(125);
        debouncer.setScheduler(&scheduler);
        QSignalSpy triggered(&debouncer, &SignalDebouncer::triggered);

        debouncer.throttle();
        QVERIFY(debouncer.isPending());
        debouncer.cancel();
        scheduler.advance(1000);
        QVERIFY(triggered.isEmpty());
        QVERIFY(!debouncer.isPending());
    }

    void changingTheSchedulerKeepsAPendingEmission()
    {
        ManualScheduler first;
        ManualScheduler second;
        SignalDebouncer debouncer(100);
        debouncer.setScheduler(&first);
        QSignalSpy triggered(&debouncer, &SignalDebouncer::triggered);

        debouncer.trigger(7);
        debouncer.setScheduler(&second);
        // The first scheduler must have lost the task, or the signal would come twice.
        first.advance(1000);
        QVERIFY(triggered.isEmpty());
        second.advance(100);
        QCOMPARE(triggered.size(), 1);
        QCOMPARE(triggered.at(0).at(0).toInt(), 7);
    }

    void destroyedDebouncerNeverFires()
    {
        // The scheduler outlives the debouncer, so a task left in it would come due in the later
        // advance(), after its object is gone.
        ManualScheduler scheduler;
        bool fired = false;
        {
            SignalDebouncer debouncer(100);
            debouncer.setScheduler(&scheduler);
            connect(&debouncer, &SignalDebouncer::triggered, this, [&fired]() { fired = true; });
            debouncer.throttle();
        }
        scheduler.advance(1000);
        QVERIFY(!fired);
    }
};

TAMVORIN_TEST_GUILESS_MAIN(TestSignalDebouncer)
#include "tst_signaldebouncer.moc"
