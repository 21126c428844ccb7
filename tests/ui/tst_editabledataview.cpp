/*
 * Follows user corrections through the editable data view: an edit is started, committed into the
 * view as an unsaved change, then saved to the data provider or dropped. Unsaved corrections are
 * tracked by entity key, which lets them be laid over fresh rows when new data arrives; saved ones
 * live in the provider's user edits and come back with its updates. Rig binds a provider to a view
 * and records the view's signals. The provider announces changes through a queued signal, so a
 * test has to run the event loop before it looks at refreshed rows.
 */
#include "TestEnvironment.h"

#include "device/FakeMeasuringDevice.h"

#include "core/applet/DataProvider.h"
#include "libraries/TamvorinUi/dataview/DataViewData.h"
#include "libraries/TamvorinUi/dataview/EditableDataViewInterface.h"

#include <QSignalSpy>

using namespace Tamvorin;
using TamvorinTest::measuredEntity;
using TamvorinUi::DataViewData;
using TamvorinUi::EditableDataViewInterface;

namespace {

const QDateTime Start(QDate(2024, 3, 1), QTime(9, 0));

// Row 0: boiler temperature setting (value editable, a number); row 1: a
// pressure (title editable); row 2: a plain measured value (not editable);
// row 3: the device type setting (value editable). One group.
MeasurementEntityMultiMap analyserData(int pressureId, const QString &temperature = QStringLiteral("61.5"))
{
    // The first two arguments end up in the key: id 81 at position 0 gives "05_81_00". The text
    // "61.5" is later shown as "61.50", since numeric values are displayed with two decimals.
    MeasurementEntity temperatureSetting = measuredEntity(81, 0, temperature, Start);
    temperatureSetting.description.measurementCategory = MeasurementValueDescription::MeasurementCategory_Setting;
    MeasurementEntity pressure = measuredEntity(pressureId, 1, QStringLiteral("12.5"), Start);
    // A name of its own lets tests tell the original title from a corrected one.
    pressure.description.name = QStringLiteral("Pressure");
    MeasurementEntity plain = measuredEntity(10, 2, QStringLiteral("3"), Start);
    MeasurementEntity deviceType = measuredEntity(80, 3, QStringLiteral("B2"), Start);
    deviceType.description.measurementCategory = MeasurementValueDescription::MeasurementCategory_Setting;
    return {{0, temperatureSetting}, {1, pressure}, {2, plain}, {3, deviceType}};
}

// A provider fed with local data and an editable view bound to it.
struct Rig
{
    Rig()
    {
        // Taken from the provider's own map, so that row 1 really counts as a pressure and its
        // title may be edited. The map must hold at least one such id, as first() needs a list
        // that is not empty.
        pressureId = provider.quantityGroupMap().values(DataProvider::PressureQuantityGroup).first();
        // Loaded before the view is bound, so that binding fills the rows at once and tests can
        // start without running the event loop.
        provider.onLocalMeasurementDataChanged(analyserData(pressureId));
        view.setDataProvider(&provider);
    }

    // Lets the provider's queued dataChanged reach the view.
    static void deliverQueued() { QCoreApplication::processEvents(); }

    // Looked up again on each call, because new data replaces the rows and a pointer kept from
    // before would be stale.
    DataViewData *row(int item) const { return view.rowAt(0, item); }

    int pressureId = -1;
    // Members are built in this order and destroyed in reverse: the spies need the finished view,
    // and the view goes away before its provider. The spies also record what happens in the
    // constructor body.
    DataProvider provider;
    EditableDataViewInterface view;
    QSignalSpy started{&view, &EditableDataViewInterface::editStarted};
    QSignalSpy committed{&view, &EditableDataViewInterface::editCommitted};
    QSignalSpy cancelled{&view, &EditableDataViewInterface::editCancelled};
    QSignalSpy failed{&view, &EditableDataViewInterface::backendSyncFailed};
    QSignalSpy unsaved{&view, &EditableDataViewInterface::hasUnsavedChangesChanged};
};

} // namespace

class TestEditableDataView : public QObject
{
    Q_OBJECT

private slots:
    void editingOnMarksEditableRowsAndHoldsThem()
    {
        Rig rig;
        QCOMPARE(rig.view.rowCount(), 4);
        QVERIFY(!rig.row(0)->editable());
        QSignalSpy editable(&rig.view, &EditableDataViewInterface::isEditableChanged);

        rig.view.setIsEditable(true);
        // Repeating the same value must not signal again, so the count stays at 1.
        rig.view.setIsEditable(true);
        QCOMPARE(editable.count(), 1);
        QVERIFY(rig.row(0)->editable());
        QVERIFY(rig.row(1)->editable());
        QVERIFY(!rig.row(2)->editable());
        QVERIFY(rig.row(3)->editable());
        // Holding covers all four rows, including row 2, which cannot be edited.
        for (int i = 0; i < 4; ++i)
            QVERIFY(rig.row(i)->hold());

        // Leaves an edit open so that switching editing off has one to end.
        QVERIFY(rig.view.startEditItem(0, 0));
        rig.view.setIsEditable(false);
        QCOMPARE(editable.count(), 2);
        QVERIFY(!rig.row(0)->editable());
        QVERIFY(!rig.row(0)->inEditMode());
        QVERIFY(!rig.row(0)->hold());
    }

    void startingAnEdit()
    {
        Rig rig;
        QVERIFY(!rig.view.startEditItem(0, 0)); // editing is off
        rig.view.setIsEditable(true);
        QVERIFY(rig.view.startEditItem(0, 0));
        QVERIFY(rig.row(0)->inEditMode());
        QCOMPARE(rig.view.editingKeys(), QStringList{"05_81_00"});
        // The wired row reports its start too.
        QCOMPARE(rig.started.count(), 2);
        QVERIFY(!rig.view.startEditItem(0, 0)); // already in edit

        // A row that may not be edited does not enter edit mode but is recorded.
        QVERIFY(rig.view.startEditItem(0, 2));
        QVERIFY(!rig.row(2)->inEditMode());
        QVERIFY(rig.view.editingKeys().contains(QStringLiteral("05_10_02")));
        // Only one more than before: the view reports the start, while row 2 refused edit mode and
        // stays silent.
        QCOMPARE(rig.started.count(), 3);
        QCOMPARE(rig.started.last(), (QList<QVariant>{0, 2}));

        // Positions outside the data are refused with false, for a missing item as well as for a
        // negative group.
        QVERIFY(!rig.view.startEditItem(0, 9));
        QVERIFY(!rig.view.startEditItem(-1, 0));
    }

    void committingAnEdit()
    {
        Rig rig;
        rig.view.setIsEditable(true);

        QVERIFY(!rig.view.commitEditItem(0, 2, QStringLiteral("x"), QStringLiteral("1"))); // not editable
        QVERIFY(!rig.view.commitEditItem(0, 9, QStringLiteral("x"), QStringLiteral("1")));
        // Refusing a row that is missing or not editable is silent. Only the failed validation
        // below is reported through backendSyncFailed.
        QCOMPARE(rig.failed.count(), 0);

        // A title of blanks counts as empty, and the whole commit is refused, so the valid value
        // 70 is not taken either.
        QVERIFY(!rig.view.commitEditItem(0, 0, QStringLiteral("   "), QStringLiteral("70")));
        QCOMPARE(rig.failed.count(), 1);
        QCOMPARE(rig.failed.at(0).at(0).toString(), QStringLiteral("Title cannot be empty"));
        QCOMPARE(rig.row(0)->valuetext(), QStringLiteral("61.50"));
        QVERIFY(rig.view.modifiedKeys().isEmpty());

        // Not in edit mode: started and committed in one call, reported by the row and the view.
        QVERIFY(rig.view.commitEditItem(0, 0, rig.row(0)->title(), QStringLiteral("70")));
        QVERIFY(rig.view.hasUnsavedChanges());
        QCOMPARE(rig.committed.count(), 2);
        QCOMPARE(rig.view.modifiedKeys(), QStringList{"05_81_00"});
        QVERIFY(rig.view.editingKeys().isEmpty());
        QVERIFY(!rig.row(0)->inEditMode());
        // Shown as typed for now. The two decimals come with the provider's next update, which
        // turns "70" into "70.00" after a save.
        QCOMPARE(rig.row(0)->valuetext(), QStringLiteral("70"));
        QVERIFY(rig.row(0)->hasChanges());
    }

    void eachRowIsWiredOnceHoweverOftenEditingIsSwitched()
    {
        // Switching editing on twice and updating with the same data could each connect the row's
        // signals again. One commit must still give two reports, one from the row and one from the
        // view; a doubled connection would raise the count.
        Rig rig;
        rig.view.setIsEditable(true);
        rig.view.setIsEditable(false);
        rig.view.setIsEditable(true);
        rig.view.updateFromData(rig.provider.displayData());
        QVERIFY(rig.view.commitEditItem(0, 3, rig.row(3)->title(), QStringLiteral("B3")));
        QCOMPARE(rig.committed.count(), 2);
    }

    void cancellingAnEdit()
    {
        Rig rig;
        rig.view.setIsEditable(true);
        rig.view.cancelEditItem(0, 0); // not in edit: nothing
        QCOMPARE(rig.cancelled.count(), 0);

        QVERIFY(rig.view.startEditItem(0, 0));
        // Changes the row directly while it is in edit, so cancelling has to bring back the value
        // from before the edit.
        rig.row(0)->setValuetext(QStringLiteral("99"));
        rig.view.cancelEditItem(0, 0);
        QCOMPARE(rig.cancelled.count(), 2);
        QCOMPARE(rig.row(0)->valuetext(), QStringLiteral("61.50"));
        QVERIFY(rig.view.editingKeys().isEmpty());
        QVERIFY(!rig.view.hasUnsavedChanges());
    }

    void cancelAllForgetsUnsavedCorrections()
    {
        Rig rig;
        rig.view.setIsEditable(true);
        QVERIFY(rig.view.commitEditItem(0, 0, rig.row(0)->title(), QStringLiteral("70")));
        // Row 0 is now committed but unsaved and row 3 is still open; cancelling all has to clear
        // both kinds.
        QVERIFY(rig.view.startEditItem(0, 3));
        rig.view.cancelAllEdits();
        QVERIFY(!rig.row(3)->inEditMode());
        QVERIFY(!rig.view.hasUnsavedChanges());
        QVERIFY(rig.view.modifiedKeys().isEmpty());
        QCOMPARE(rig.unsaved.last().at(0).toBool(), false);
    }

    // Only the title is checked. An empty value passes, and so does text where a number might be
    // expected. Neither a provider nor rows are needed.
    void validation()
    {
        EditableDataViewInterface view;
        QVERIFY(view.validateItemEdit(QStringLiteral("A"), QString()));
        QVERIFY(!view.validateItemEdit(QStringLiteral("  "), QStringLiteral("1")));
        QCOMPARE(view.getValidationError(QStringLiteral(" "), QString()), QStringLiteral("Title cannot be empty"));
        QVERIFY(view.getValidationError(QStringLiteral("A"), QStringLiteral("not a number")).isEmpty());
    }

    void savingWithNothingCommittedSendsNothing()
    {
        Rig rig;
        QSignalSpy saved(&rig.view, &EditableDataViewInterface::dataChangesSaved);
        // Having nothing to save counts as success, but no signal is sent and the provider is left
        // alone.
        QVERIFY(rig.view.saveChanges());
        QCOMPARE(saved.count(), 0);
        QCOMPARE(rig.unsaved.count(), 0);
        QVERIFY(rig.provider.userEdits().isEmpty());
    }

    void savingWithoutProviderKeepsTheCorrection()
    {
        EditableDataViewInterface view;
        QSignalSpy failed(&view, &EditableDataViewInterface::backendSyncFailed);
        // Filled directly, so there are rows to edit although no provider is bound.
        view.updateFromData(analyserData(1000));
        view.setIsEditable(true);
        QVERIFY(view.commitEditItem(0, 0, view.rowAt(0, 0)->title(), QStringLiteral("70")));
        QVERIFY(!view.saveChanges());
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("Failed to save changes to backend"));
        // A failed save must leave the correction marked as unsaved, otherwise the user's input
        // would be lost without a chance to save it again.
        QVERIFY(view.hasUnsavedChanges());
        QCOMPARE(view.modifiedKeys().size(), 1);
    }

    void savedCorrectionsComeBackWithEveryUpdate()
    {
        Rig rig;
        rig.view.setIsEditable(true);
        // Both rows get a new title and a new value, but row 0 may change only its value and row 1
        // only its title.
        QVERIFY(rig.view.commitEditItem(0, 0, QStringLiteral("Renamed?"), QStringLiteral("70")));
        QVERIFY(rig.view.commitEditItem(0, 1, QStringLiteral("Draught"), QStringLiteral("99")));
        QSignalSpy saved(&rig.view, &EditableDataViewInterface::dataChangesSaved);
        QVERIFY(rig.view.saveChanges());
        QCOMPARE(saved.count(), 1);
        QVERIFY(!rig.view.hasUnsavedChanges());

        // Only the part a row may change is sent.
        const UserEditHash &edits = rig.provider.userEdits();
        // An empty half of the pair means that this part is not corrected. The title "Renamed?" is
        // therefore missing here, just as the value 99 is missing for the pressure.
        QCOMPARE(edits.value(QStringLiteral("05_81_00")), (QPair<QString, QString>(QString(), "70")));
        // Built at run time because the pressure id comes from the provider's map; the 5 is the
        // "05" at the start of the other keys.
        const QString pressureKey = DataProvider::entityKey(5, rig.pressureId, 1);
        QCOMPARE(edits.value(pressureKey), (QPair<QString, QString>("Draught", QString())));

        Rig::deliverQueued();
        QCOMPARE(rig.row(0)->valuetext(), QStringLiteral("70.00"));
        QCOMPARE(rig.row(0)->title(), QStringLiteral("Value 0"));
        QCOMPARE(rig.row(1)->title(), QStringLiteral("Draught"));
        QCOMPARE(rig.row(1)->valuetext(), QStringLiteral("12.50"));

        // The device now reports 55, yet row 0 must go on showing 70.00, because the provider lays
        // saved corrections over incoming data.
        rig.provider.onLocalMeasurementDataChanged(analyserData(rig.pressureId, QStringLiteral("55")));
        Rig::deliverQueued();
        QCOMPARE(rig.row(0)->valuetext(), QStringLiteral("70.00"));
        QCOMPARE(rig.row(1)->title(), QStringLiteral("Draught"));
        QVERIFY(!rig.view.hasUnsavedChanges());
    }

    void unsavedCorrectionSurvivesNewData()
    {
        Rig rig;
        rig.view.setIsEditable(true);
        QVERIFY(rig.view.commitEditItem(0, 3, rig.row(3)->title(), QStringLiteral("B3")));
        // Row 3 holds a committed correction and row 0 only an open edit, so the new data shows
        // how each is treated.
        QVERIFY(rig.view.startEditItem(0, 0));

        rig.provider.onLocalMeasurementDataChanged(analyserData(rig.pressureId, QStringLiteral("55")));
        Rig::deliverQueued();
        QCOMPARE(rig.row(0)->valuetext(), QStringLiteral("55.00"));
        QVERIFY(!rig.row(0)->inEditMode()); // open edits end with the old rows
        // The new data still says B2. The correction is found again by its key "05_80_03" and put
        // on the new row.
        QCOMPARE(rig.row(3)->valuetext(), QStringLiteral("B3"));
        QVERIFY(rig.view.hasUnsavedChanges());
        QCOMPARE(rig.view.modifiedKeys(), QStringList{"05_80_03"});
        QVERIFY(rig.view.editingKeys().isEmpty());
        // Fresh rows have to be made editable again while editing is switched on.
        QVERIFY(rig.row(3)->editable());
    }

    void correctionOfARowWithoutEntityIsLostOnNewData()
    {
        EditableDataViewInterface view;
        MeasurementEntityMultiMap data = analyserData(1000);
        view.updateFromData(data);
        view.setIsEditable(true);
        // Rows without an entity key are addressed by their position.
        view.rowAt(0, 3)->setEntityId(QStringLiteral("-1"));
        QVERIFY(view.commitEditItem(0, 3, view.rowAt(0, 3)->title(), QStringLiteral("B3")));
        // Without an entity id the key is made of group and item, here group 0 and item 3.
        QCOMPARE(view.modifiedKeys(), QStringList{"0_3"});
        // A position does not tell which entity will be there after an update, so the correction
        // is dropped instead of landing on the wrong row. The slot is called directly, so nothing
        // is queued.
        view.onDataChanged(data);
        QVERIFY(!view.hasUnsavedChanges());
        QCOMPARE(view.rowAt(0, 3)->valuetext(), QStringLiteral("B2"));
    }

    // Sets up three states side by side: row 0 saved, row 3 committed but unsaved, row 1 in an
    // open edit. Discarding may touch only the last two.
    void discardDropsOnlyWhatIsUnsaved()
    {
        Rig rig;
        rig.view.setIsEditable(true);
        QVERIFY(rig.view.commitEditItem(0, 0, rig.row(0)->title(), QStringLiteral("70")));
        QVERIFY(rig.view.saveChanges());
        // Takes in the update caused by the save, so that the edits below start from refreshed
        // rows.
        Rig::deliverQueued();

        QVERIFY(rig.view.commitEditItem(0, 3, rig.row(3)->title(), QStringLiteral("B3")));
        QVERIFY(rig.view.startEditItem(0, 1));
        rig.row(1)->setTitle(QStringLiteral("Typo"));
        QSignalSpy discarded(&rig.view, &EditableDataViewInterface::dataChangesDiscarded);
        QSignalSpy lists(&rig.view, &EditableDataViewInterface::groupDataInputListChanged);
        rig.view.discardChanges();

        QCOMPARE(discarded.count(), 1);
        QCOMPARE(lists.count(), 0); // the rows shown stay and are refilled
        QVERIFY(!rig.view.hasUnsavedChanges());
        QVERIFY(rig.view.modifiedKeys().isEmpty());
        QVERIFY(rig.view.editingKeys().isEmpty());
        QCOMPARE(rig.row(0)->valuetext(), QStringLiteral("70.00")); // saved earlier: stays
        QCOMPARE(rig.row(3)->valuetext(), QStringLiteral("B2"));
        QCOMPARE(rig.row(1)->title(), QStringLiteral("Pressure"));
        // The one remaining edit is the saved value of row 0.
        QCOMPARE(rig.provider.userEdits().size(), 1);

        // Another update proves that B3 is really forgotten and not just hidden: a correction
        // still kept by the view would reappear on row 3 now.
        rig.provider.onLocalMeasurementDataChanged(analyserData(rig.pressureId, QStringLiteral("55")));
        Rig::deliverQueued();
        QCOMPARE(rig.row(0)->valuetext(), QStringLiteral("70.00"));
        QCOMPARE(rig.row(3)->valuetext(), QStringLiteral("B2"));
    }

    void discardWithoutProviderResetsTheViewOnly()
    {
        EditableDataViewInterface view;
        view.updateFromData(analyserData(1000));
        view.setIsEditable(true);
        QVERIFY(view.commitEditItem(0, 3, view.rowAt(0, 3)->title(), QStringLiteral("B3")));
        // With no provider to ask, the view has to restore B2 from the data it was last given.
        view.discardChanges();
        QVERIFY(!view.hasUnsavedChanges());
        QCOMPARE(view.rowAt(0, 3)->valuetext(), QStringLiteral("B2"));
    }

    void unbindingKeepsTheRows()
    {
        Rig rig;
        rig.view.setDataProvider(nullptr);
        rig.provider.onLocalMeasurementDataChanged(analyserData(rig.pressureId, QStringLiteral("55")));
        // Needed for the check to mean anything: without running the event loop a view that was
        // still bound would not have seen the 55 either.
        Rig::deliverQueued();
        QCOMPARE(rig.row(0)->valuetext(), QStringLiteral("61.50"));
    }
};

// Nothing here uses a window or the clipboard, so an application without GUI is enough; it still
// provides the event loop for the queued signals.
TAMVORIN_TEST_GUILESS_MAIN(TestEditableDataView)
#include "tst_editabledataview.moc"
