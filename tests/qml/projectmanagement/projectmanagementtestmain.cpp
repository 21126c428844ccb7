// Qt Quick Test runner of the project-management page, its lists and the
// project-management applet: the program's QML types and data interfaces on
// a temporary data folder with a copy of the shipped database, filled with
// two customers and their orders, locations, rooms and measuring points
// ("ProjectTools" gives their keys and reads rows with sqlite3). One test
// file per process: each starts with a fresh database.
#include "MasterDataTestRig.h"
#include "ProjectTestFixture.h"
#include "TestEnvironment.h"

#include "app/QmlEngineHolder.h"
#include "core/database/FileHelper.h"
#include "libraries/TamvorinUi/application/TranslatorSet.h"

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QQmlContext>
#include <QQmlEngine>
#include <QVariantMap>
#include <QtQuickTest/quicktest.h>

#include <memory>

// The fixture's keys and the database rows, for the QML tests.
class ProjectTools : public QObject
{
    Q_OBJECT

public:
    ProjectTools(MasterDataTest::Rig *rig, const ProjectTest::Fixture &fixture, QObject *parent = nullptr)
        : QObject(parent)
        , m_rig(rig)
        , m_fixture(fixture)
    {
    }

    Q_INVOKABLE QVariantMap keys() const
    {
        const ProjectTest::Fixture &f = m_fixture;
        return {
            { QStringLiteral("customerA"), f.customerA }, { QStringLiteral("customerB"), f.customerB },
            { QStringLiteral("locationA1"), f.locationA1 }, { QStringLiteral("locationA2"), f.locationA2 },
            { QStringLiteral("locationB1"), f.locationB1 }, { QStringLiteral("roomA1"), f.roomA1 },
            { QStringLiteral("roomA2"), f.roomA2 }, { QStringLiteral("roomA3"), f.roomA3 },
            { QStringLiteral("roomB1"), f.roomB1 }, { QStringLiteral("pointA1"), f.pointA1 },
            { QStringLiteral("pointA2"), f.pointA2 }, { QStringLiteral("pointA3"), f.pointA3 },
            { QStringLiteral("pointB1"), f.pointB1 }, { QStringLiteral("orderA1"), f.orderA1 },
            { QStringLiteral("orderA2"), f.orderA2 }, { QStringLiteral("orderA3"), f.orderA3 },
            { QStringLiteral("orderB1"), f.orderB1 },
        };
    }
    Q_INVOKABLE QString sqlValue(const QString &statement) const { return m_rig->sqlValue(statement); }
    // The German user interface on (the engine's texts retranslated) or off.
    Q_INVOKABLE void useGerman(bool on)
    {
        m_german.reset(on ? new TamvorinUi::TranslatorSet(QLocale(QLocale::German, QLocale::Germany)) : nullptr);
        if (m_engine)
            m_engine->retranslate();
    }
    void setEngine(QQmlEngine *engine) { m_engine = engine; }
    // Before the application goes (the engine may be gone already).
    void dropGerman() { m_german.reset(); }
    // A small picture at `path` (folders made); its absolute path.
    Q_INVOKABLE QString writePicture(const QString &path) const
    {
        const QString file = QFileInfo(path).isAbsolute() ? path : m_rig->folder() + QLatin1Char('/') + path;
        QImage image(32, 18, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        if (!MasterDataTest::writeFile(file, QByteArray()) || !image.save(file, "PNG"))
            return QString();
        return file;
    }
    Q_INVOKABLE QString folder() const { return m_rig->folder(); }
    Q_INVOKABLE QString appDataPath() const { return Tamvorin::FileHelper::appDataPath(); }
    // Row of the customer list (the customer input's list) that holds the customer.
    Q_INVOKABLE int customerSourceRow(int key) const { return ProjectTest::customerRow(*m_rig, key); }

private:
    MasterDataTest::Rig *m_rig;
    ProjectTest::Fixture m_fixture;
    QQmlEngine *m_engine = nullptr;
    std::unique_ptr<TamvorinUi::TranslatorSet> m_german;
};

class ProjectManagementTestSetup : public QObject
{
    Q_OBJECT
public:
    ProjectManagementTestSetup() { TamvorinTest::isolate("QmlProjectManagementTests"); }

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        if (!m_rig) {
            m_rig = std::make_unique<MasterDataTest::Rig>();
            m_rig->prepareModels();
            const ProjectTest::Fixture fixture = ProjectTest::build(*m_rig);
            m_rig->projects->updateOrders();
            m_tools = new ProjectTools(m_rig.get(), fixture, this);
        }
        engine->addImportPath(QStringLiteral("qrc:/"));
        TamvorinApplication::QmlEngineHolder::instance()->registerQmlTypes(engine);
        TamvorinApplication::QmlEngineHolder::instance()->setAppPathContextProperty(engine);
        m_tools->setEngine(engine);
        engine->rootContext()->setContextProperty(QStringLiteral("ProjectTools"), m_tools);
    }
    void cleanupTestCase()
    {
        if (m_tools)
            m_tools->dropGerman();
    }

private:
    std::unique_ptr<MasterDataTest::Rig> m_rig;
    ProjectTools *m_tools = nullptr;
};

int main(int argc, char **argv)
{
    QTEST_SET_MAIN_SOURCE_PATH
    ProjectManagementTestSetup setup;
    QApplication application(argc, argv);
    return quick_test_main_with_setup(argc, argv, "tamvorin_qml_projectmanagement", nullptr, &setup);
}

#include "projectmanagementtestmain.moc"
