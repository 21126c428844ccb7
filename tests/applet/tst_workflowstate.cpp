/*
 * Checks what users of WorkflowState can rely on: step numbers, names and order, the name its enum
 * is registered under, and an object without properties of its own.
 */
#include "TestEnvironment.h"

#include "core/applet/WorkflowState.h"

#include <QMetaEnum>
#include <QMetaType>

using Tamvorin::WorkflowState;

class TestWorkflowState : public QObject
{
    Q_OBJECT

private slots:
    void stepsKeepTheirNumbersAndNames()
    {
        const QMetaEnum steps = QMetaEnum::fromType<WorkflowState::WorkflowStateType>();
        // Aliases count as keys too, so a seventh name fails here even if it reuses a number.
        QCOMPARE(steps.keyCount(), 6);
        const char *names[] = {"None", "Settings", "PreMeasurement", "Measurement", "PostMeasurement", "Error"};
        for (int value = 0; value < 6; ++value)
            QCOMPARE(steps.valueToKey(value), names[value]);
        // Pages compare ranges of steps.
        QVERIFY(WorkflowState::PreMeasurement < WorkflowState::Measurement);
        QVERIFY(WorkflowState::Measurement < WorkflowState::PostMeasurement);
    }

    void stepTravelsUnderItsShortName()
    {
        WorkflowState::registerMetaTypes();
        // A repeated registration must leave the lookup below intact.
        WorkflowState::registerMetaTypes();
        // The name is looked up as text, without the Tamvorin namespace.
        const QMetaType byName = QMetaType::fromName("WorkflowState::WorkflowStateType");
        QVERIFY(byName.isValid());
        QCOMPARE(byName, QMetaType::fromType<WorkflowState::WorkflowStateType>());
    }

    void instanceIsAnEmptyObject()
    {
        QObject parent;
        auto *state = new WorkflowState(&parent);
        QCOMPARE(state->parent(), &parent);
        // propertyCount includes inherited properties, so equal counts mean WorkflowState adds
        // none.
        QCOMPARE(state->metaObject()->propertyCount(), QObject::staticMetaObject.propertyCount());
    }
};

TAMVORIN_TEST_GUILESS_MAIN(TestWorkflowState)
#include "tst_workflowstate.moc"
