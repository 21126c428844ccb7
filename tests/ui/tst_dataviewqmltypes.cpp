/*
 * Checks the data view types and WorkflowState from the QML side. One test compiles an inline
 * document that creates each type by name and then reads the results back through C++ casts and
 * property values. The other hands a view that lives in C++ to a document and reads its rows
 * through bindings. The types are registered once in initTestCase, before any engine exists, and
 * the first test's import of TamvorinTypes rests on that.
 */
#include "TestEnvironment.h"

#include "core/applet/WorkflowState.h"
#include "libraries/TamvorinUi/dataview/DataViewData.h"
#include "libraries/TamvorinUi/dataview/DataViewQmlTypes.h"
#include "libraries/TamvorinUi/dataview/EditableDataViewInterface.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QScopedPointer>

class TestDataViewQmlTypes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TamvorinUi::registerDataViewQmlTypes();
        TamvorinUi::registerDataViewQmlTypes(); // repeating changes nothing
    }

    void typesAreCreatableByTheirNames()
    {
        // Declared before the component and the root object, so the engine is destroyed last,
        // after everything created in it.
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQml
            import TamvorinTypes 1.0
            QtObject {
                property int step: WorkflowState.PostMeasurement
                property bool inRange: WorkflowState.Measurement >= WorkflowState.PreMeasurement
                                       && WorkflowState.Measurement <= WorkflowState.PostMeasurement
                property QtObject state: WorkflowState {}
                property QtObject row: DataViewData { title: "CO"; valuetext: "12" }
                property QtObject view: DataViewInterface {}
                property QtObject editable: EditableDataViewInterface { isEditable: true }
                property QtObject filter: FilterDataViewInterface {}
                property QtObject device: DeviceDataViewInterface {}
                property QtObject raw: RawDataViewInterface {}
                property int groups: view.groupTitles.length
                property int battery: device.batteryLevel
                property string rawText: raw.rawData
                property bool changes: row.hasChanges
            }
        )", QUrl());
        // A misspelt type or property in the text above gives a null root here, and the next line
        // prints the component's error.
        QScopedPointer<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        QCOMPARE(root->property("step").toInt(), int(Tamvorin::WorkflowState::PostMeasurement));
        QVERIFY(root->property("inRange").toBool());
        QVERIFY(qobject_cast<Tamvorin::WorkflowState *>(root->property("state").value<QObject *>()));
        auto *row = qobject_cast<TamvorinUi::DataViewData *>(root->property("row").value<QObject *>());
        QVERIFY(row);
        QCOMPARE(row->title(), QStringLiteral("CO"));
        // Assigning title and valuetext in the document is enough to mark the row as changed.
        QVERIFY(root->property("changes").toBool());
        auto *editable = qobject_cast<TamvorinUi::EditableDataViewInterface *>(
                root->property("editable").value<QObject *>());
        QVERIFY(editable && editable->isEditable());
        // A view without data has an empty title list, and a device view without data reports -1
        // as its battery level.
        QCOMPARE(root->property("groups").toInt(), 0);
        QCOMPARE(root->property("battery").toInt(), -1);
        QVERIFY(root->property("rawText").toString().isEmpty());
    }

    void rowsReachQmlThroughTheGroupList()
    {
        QQmlEngine engine;
        TamvorinUi::EditableDataViewInterface view;
        Tamvorin::MeasurementEntity entity;
        entity.description.name = QStringLiteral("Pressure");
        entity.description.title = QStringLiteral("Module");
        entity.value = QStringLiteral("12");
        // The multimap key 0 is the row's place in the data. The entity's name becomes the row's
        // title and its title becomes the group's title, as the two comparisons below show.
        view.updateFromData({{0, entity}});
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQml
            QtObject {
                property QtObject source
                property string firstTitle: source ? source.groupDataInputList[0][0].title : ""
                property string groupTitle: source ? source.groupTitles[0] : ""
            }
        )", QUrl());
        // The source is set while the object is created. The null checks in the bindings cover an
        // evaluation without it. The root goes out of scope before the view it points to.
        QScopedPointer<QObject> root(component.createWithInitialProperties({{"source", QVariant::fromValue<QObject *>(&view)}}));
        QVERIFY2(root, qPrintable(component.errorString()));
        QCOMPARE(root->property("firstTitle").toString(), QStringLiteral("Pressure"));
        QCOMPARE(root->property("groupTitle").toString(), QStringLiteral("Module"));
        // The view, not the JavaScript engine, owns the rows.
        QCOMPARE(QQmlEngine::objectOwnership(view.rowAt(0, 0)), QQmlEngine::CppOwnership);
    }
};

// The test class is defined in a .cpp file, so its generated meta-object code has to be included
// after it.
TAMVORIN_TEST_GUI_MAIN(TestDataViewQmlTypes)
#include "tst_dataviewqmltypes.moc"
