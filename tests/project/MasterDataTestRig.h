#pragma once

// A temporary application data folder with the shipped report data files, a
// copy of the shipped database and fresh master-data interfaces that stand in
// for the program's (setInstance), for the tests of the master data and the
// stored measurements. Files are judged by sqlite3 and xmllint.

#include "libraries/TamvorinUi/project/CustomerInputInterface.h"
#include "libraries/TamvorinUi/project/LocationInputInterface.h"
#include "libraries/TamvorinUi/project/MeasurementDataController.h"
#include "libraries/TamvorinUi/project/MeasurementInputInterface.h"
#include "libraries/TamvorinUi/project/ProjectManagementInterface.h"
#include "libraries/TamvorinUi/project/ServiceCompanyInputInterface.h"

#include "core/database/DataBaseController.h"
#include "core/reporting/reportdata/ReportXmlDataController.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace MasterDataTest {

// The folders of the application data (set once per process) with fresh
// copies of the data template and "ServiceValues.xml", and no images,
// measurement folders or body template left from an earlier test.
void resetApplicationData(Tamvorin::ReportXmlDataController *reportData);

QString dataTemplate();
QString serviceValues();

// The parameter texts of a report data file in the order of `ids`, as
// xmllint reads them ("<none>" for a missing parameter).
QStringList parameters(const QString &file, const QStringList &ids);
QString parameter(const QString &file, const QString &id);
// The cell of the DataTemplate datasource's first row in that column.
QString dataTemplateCell(const QString &file, const QString &column);

// A file of `bytes` at `path` (folders made).
bool writeFile(const QString &path, const QByteArray &bytes);

// The database, the report data writer and the interfaces, wired as the
// program wires them.
class Rig
{
public:
    Rig();
    ~Rig();

    bool isValid() const { return m_valid; }
    QString databaseFile() const { return m_databaseFile; }
    // The worker's preparation of the database lists, waited for.
    bool prepareModels();
    // sqlite3 on the database file.
    QStringList sql(const QString &statement) const;
    QString sqlValue(const QString &statement) const;
    QString folder() const { return m_dir.path(); }

    Tamvorin::ReportXmlDataController reportData;
    Tamvorin::DataBaseController database;
    std::unique_ptr<TamvorinUi::ServiceCompanyInputInterface> service;
    std::unique_ptr<TamvorinUi::CustomerInputInterface> customers;
    std::unique_ptr<TamvorinUi::LocationInputInterface> locations;
    std::unique_ptr<TamvorinUi::ProjectManagementInterface> projects;
    std::unique_ptr<TamvorinUi::MeasurementDataController> measurements;
    std::unique_ptr<TamvorinUi::MeasurementInputInterface> measurementInput;

private:
    QTemporaryDir m_dir;
    QString m_databaseFile;
    bool m_valid = false;
};

} // namespace MasterDataTest
