/*
 * Builds the surroundings of a master-data test: the files on disk are reset first, then a copy of
 * the database is opened, then the interfaces are made, registered as the current instances and
 * wired to those made before them. The free functions read templates back through xmllint and the
 * sql methods read the database file, so results are checked apart from the objects under test.
 * Each rig has its own database file, but the templates and images lie under the one FileHelper
 * path of the process, so two rigs alive at once would overwrite each other's report files.
 */
#include "MasterDataTestRig.h"

#include "DatabaseTestSupport.h"
#include "xml/XmlLint.h"

#include "core/database/FileHelper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

#include <algorithm>

using Tamvorin::FileHelper;
using TamvorinTest::XmlLint;

namespace MasterDataTest {

namespace {

// The old target goes first, so nothing an earlier test wrote there can survive. Removing a file
// that does not exist merely returns false, which is ignored.
void replaceFromResources(const QString &resource, const QString &target)
{
    QFile::remove(target);
    FileHelper::copyFromResources(resource, target);
}

} // namespace

void resetApplicationData(Tamvorin::ReportXmlDataController *reportData)
{
    // The first caller in the process sets the folder and later ones reuse it, which is why the
    // clean-up below has to run each time.
    if (FileHelper::appDataPath().isEmpty())
        FileHelper::initApplicationData(reportData, nullptr);
    // Must come after the initialisation: QDir takes an empty path as the working directory, and
    // the removal is recursive.
    QDir(FileHelper::imagesPath()).removeRecursively();
    QDir(FileHelper::appDataPath() + QStringLiteral("/temp")).removeRecursively();
    QDir().mkpath(FileHelper::imagesPath());
    // Removed without a replacement; a test that needs it places its own with
    // installBodyTemplate().
    QFile::remove(FileHelper::templatesPath() + QStringLiteral("/TamvorinExtendedReportBody.xml"));
    replaceFromResources(QStringLiteral(":/core/reporting/templates/TamvorinReportDataTemplate.xml"), dataTemplate());
    replaceFromResources(QStringLiteral(":/core/database/db/ServiceValues.xml"), serviceValues());
}

QString dataTemplate()
{
    return FileHelper::templatesPath() + QStringLiteral("/TamvorinReportDataTemplate.xml");
}

QString serviceValues()
{
    return FileHelper::databasePath() + QStringLiteral("/ServiceValues.xml");
}

QStringList parameters(const QString &file, const QStringList &ids)
{
    // One xmllint run for all of them (starting xmllint costs far more than
    // reading the file): of the parameters with an id, the first one of each
    // id, as "/NCReportData/parameters/d[@id='<id>']" selects it.
    const QList<TamvorinTest::XmlNode> nodes = XmlLint::select(file, QStringLiteral("/NCReportData/parameters/d[@id]"));
    QStringList texts;
    // Each id is searched from the front of the nodes, so the result has one text per id, even for
    // an id asked for twice.
    for (const QString &id : ids) {
        const auto found = std::find_if(nodes.cbegin(), nodes.cend(), [&id](const TamvorinTest::XmlNode &node) {
            return node.attribute(QStringLiteral("id")) == id;
        });
        texts.append(found == nodes.cend() ? QStringLiteral("<none>") : found->text);
    }
    return texts;
}

QString parameter(const QString &file, const QString &id)
{
    // One id gives one text, so first() has an element even when the parameter is missing.
    return parameters(file, { id }).first();
}

QString dataTemplateCell(const QString &file, const QString &column)
{
    // A cell belongs to a column by position alone: the third column name has position 2 and picks
    // the third cell of the first row.
    const QStringList columns =
        XmlLint::texts(file, QStringLiteral("//datasource[@id='DataTemplate']/columns/column"));
    const QList<QStringList> rows = XmlLint::rows(file, QStringLiteral("//datasource[@id='DataTemplate']/row"));
    const int position = columns.indexOf(column);
    if (position < 0 || rows.isEmpty())
        return QStringLiteral("<none>");
    return rows.first().value(position);
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A short write counts as failure too, not just a file that cannot be opened.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

Rig::Rig()
{
    resetApplicationData(&reportData);
    m_databaseFile = m_dir.filePath(QStringLiteral("Tamvorin.db"));
    // Each step runs only if the one before it succeeded. A failure does not stop the constructor,
    // so tests learn of it through isValid().
    m_valid = m_dir.isValid() && DatabaseTest::copyShippedDatabase(m_databaseFile)
              && database.openDatabase(m_databaseFile);

    using namespace TamvorinUi;
    service = std::make_unique<ServiceCompanyInputInterface>(QStringLiteral("de_DE"));
    // The instance is a raw pointer; ownership stays with the unique_ptr, here and for the
    // interfaces below.
    ServiceCompanyInputInterface::setInstance(service.get());
    service->setReportXmlDataController(&reportData);
    service->setApplicationDataPath(FileHelper::appDataPath());

    customers = std::make_unique<CustomerInputInterface>();
    CustomerInputInterface::setInstance(customers.get());
    customers->setDataBaseController(&database);
    customers->setApplicationDataPath(FileHelper::appDataPath());
    customers->setReportXmlDataController(&reportData);

    locations = std::make_unique<LocationInputInterface>();
    LocationInputInterface::setInstance(locations.get());
    locations->setDataBaseController(&database, 0);
    locations->setApplicationDataPath(FileHelper::appDataPath());
    locations->setReportXmlDataController(&reportData);
    locations->followCustomers(customers.get());

    projects = std::make_unique<ProjectManagementInterface>(customers.get());
    ProjectManagementInterface::setInstance(projects.get());
    projects->setDataBaseController(&database);

    measurements = std::make_unique<MeasurementDataController>();
    MeasurementDataController::setInstance(measurements.get());
    measurements->setLocationInterface(locations.get());
    measurements->setProjectInterface(projects.get());
    measurementInput = std::make_unique<MeasurementInputInterface>(measurements.get(), locations.get());
    MeasurementInputInterface::setInstance(measurementInput.get());
    measurementInput->setApplicationDataPath(FileHelper::appDataPath());
    measurements->setApplicationDataPath(FileHelper::appDataPath());
    measurements->setDataBaseController(&database);
    measurements->setReportXmlDataController(&reportData);
}

Rig::~Rig()
{
    // Interfaces first: they hold guarded pointers to the database only.
    measurementInput.reset();
    // The exact reverse of the order of creation, so an interface goes before those it was handed:
    // projects before customers, measurements before locations and projects.
    measurements.reset();
    projects.reset();
    locations.reset();
    customers.reset();
    service.reset();
    // Closed here because m_dir is declared after the database and so is destroyed before it,
    // taking the folder with the file along.
    database.closeDatabase();
}

bool Rig::prepareModels()
{
    // The spy has to exist before the call, or a signal emitted during it would be missed. The
    // count is asked first because wait() returns true just for a new signal; after 30 seconds
    // without one the result is false.
    QSignalSpy finished(&database, &Tamvorin::DataBaseController::prepareApplicationObjectModelsFinished);
    database.prepareApplicationObjectModels(false);
    return finished.count() > 0 || finished.wait(30000);
}

QStringList Rig::sql(const QString &statement) const
{
    // Goes to the file by its path and not through `database`, so a test sees what is stored, not
    // what the objects hold.
    return DatabaseTest::sqlite(m_databaseFile, statement);
}

QString Rig::sqlValue(const QString &statement) const
{
    return DatabaseTest::value(m_databaseFile, statement);
}

} // namespace MasterDataTest
