// Qt Quick Test runner for the device-memory views: the memory and database
// list types in "TamvorinTypes", and a helper "memoryFixture" that builds
// their models (owned on the C++ side, as the applets' models are).
#include "TestEnvironment.h"

#include "core/device/memory/DeviceDatabaseEntryList.h"
#include "core/device/memory/DeviceDatabaseEntryValue.h"
#include "core/device/memory/DeviceMemoryDataValue.h"
#include "core/device/memory/DeviceMemoryDataValueList.h"
#include "core/device/memory/DeviceMemoryMeasurementValue.h"
#include "core/measurement/DataObjectModel.h"
#include "core/measurement/FilterProxyModel.h"

#include <QQmlEngine>
#include <QVariantMap>
#include <QtQuickTest/quicktest.h>

// Builds device-memory and database models from plain QML values and wraps them for sorting and
// filtering. A test calls memoryList() or entryList() for a source model and may hand the result
// to filtered() to get a proxy over it. Lists and proxies are made anew on each call and have the
// fixture as parent: without a parent, the QML engine would take ownership of a returned object
// and could collect it while a view still shows it.
class MemoryViewFixture : public QObject
{
    Q_OBJECT
public:
    // Blocks: [{directory, mainTag, measurements: [{name, file}]}].
    Q_INVOKABLE QObject *memoryList(const QVariantList &blocks)
    {
        auto *list = new Tamvorin::DeviceMemoryDataValueList(this);
        for (const QVariant &item : blocks) {
            // Missing keys do no harm: an absent text becomes an empty string, and an absent
            // "measurements" gives an empty list, so the block is added without measurements.
            const QVariantMap block = item.toMap();
            auto *value = new Tamvorin::DeviceMemoryDataValue(list);
            // Has to come before the loop below, which copies this directory into the block's
            // measurements.
            value->setDirectory(block.value(QStringLiteral("directory")).toString());
            value->setMainTag(block.value(QStringLiteral("mainTag")).toString());
            const QVariantList measurements = block.value(QStringLiteral("measurements")).toList();
            for (const QVariant &m : measurements) {
                auto *measurement = new Tamvorin::DeviceMemoryMeasurementValue(value->measurementValues());
                measurement->setDirectory(value->directory());
                measurement->setMeasName(m.toMap().value(QStringLiteral("name")).toString());
                measurement->setContentFileName(m.toMap().value(QStringLiteral("file")).toString());
                // The same fixed time for every measurement, so results do not depend on the
                // clock, and the date cannot tell two measurements apart.
                measurement->setDateTime(QDateTime(QDate(2025, 7, 15), QTime(10, 15)));
                value->measurementValues()->append(measurement);
            }
            // Appended only once it is filled, so whoever watches the list meets a complete block.
            list->append(value);
        }
        return list;
    }
    Q_INVOKABLE QObject *entryList(const QStringList &names)
    {
        auto *list = new Tamvorin::DeviceDatabaseEntryList(this);
        for (const QString &name : names)
            list->newEntry()->setEntryName(name);
        return list;
    }
    Q_INVOKABLE QObject *filtered(QObject *list)
    {
        auto *proxy = new Tamvorin::FilterProxyModel(this);
        // Sorting and filtering use the same role, so the text that is searched is also the text
        // that sets the order.
        proxy->setSortRole(Tamvorin::DataObjectModel::DataObjectStringRole);
        proxy->setFilterRole(Tamvorin::DataObjectModel::DataObjectStringRole);
        proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
        proxy->setSortCaseSensitivity(Qt::CaseInsensitive);
        // An object that is no item model, or null, becomes a null source model here.
        proxy->setSourceModel(qobject_cast<QAbstractItemModel *>(list));
        // Setting a sort role orders nothing by itself: a Qt sort proxy keeps the source order
        // until sort() names a column.
        proxy->sort(0);
        return proxy;
    }
};

class DeviceMemoryViewsTestSetup : public QObject
{
    Q_OBJECT
public:
    // The macro at the end builds this object before Qt Quick Test creates the application, so the
    // isolation is in place by then.
    DeviceMemoryViewsTestSetup() { TamvorinTest::isolate("DeviceMemoryViews"); }

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        qmlRegisterType<Tamvorin::DataObjectModel>("TamvorinTypes", 1, 0, "DataObjectModel");
        qmlRegisterType<Tamvorin::FilterProxyModel>("TamvorinTypes", 1, 0, "FilterProxyModel");
        qmlRegisterType<Tamvorin::DeviceMemoryDataValueList>("TamvorinTypes", 1, 0, "DeviceMemoryDataValueList");
        qmlRegisterType<Tamvorin::DeviceDatabaseEntryList>("TamvorinTypes", 1, 0, "DeviceDatabaseEntryList");
        qmlRegisterType<Tamvorin::DeviceDatabaseEntryValue>("TamvorinTypes", 1, 0, "DeviceDatabaseEntryValue");
        qmlRegisterType<Tamvorin::DeviceMemoryDataValue>("TamvorinTypes", 1, 0, "DeviceMemoryDataValue");
        qmlRegisterType<Tamvorin::DeviceMemoryMeasurementValue>("TamvorinTypes", 1, 0, "DeviceMemoryMeasurementValue");
        // Tests reach the fixture by importing "TamvorinTest", not "TamvorinTypes". The instance
        // stays owned by this object and must outlive the engine.
        qmlRegisterSingletonInstance("TamvorinTest", 1, 0, "MemoryFixture", &m_fixture);
    }

private:
    MemoryViewFixture m_fixture;
};

QUICK_TEST_MAIN_WITH_SETUP(tamvorin_devicememory_views, DeviceMemoryViewsTestSetup)

#include "devicememoryqmltestmain.moc"
