#pragma once

#include <QString>

namespace Tamvorin {

// What the start-up set-up of the application data folder needs of the
// report-data code (its report-data XML holder implements it). FileHelper
// sits below that code and only knows this interface.
class ReportDataFileAccess
{
public:
    virtual ~ReportDataFileAccess() = default;

    // The text of the last non-empty parameter "FILE_VERSION" of a report-data
    // XML file; empty when the file cannot be read or has none.
    virtual QString readFileVersion(const QString &filePath) = 0;

    // Whether the report-data code can read the file (a damaged one it
    // cannot use at all).
    virtual bool isReadable(const QString &filePath) = 0;

    // Called after a newer shipped "ServiceValues.xml" has replaced the
    // installed one: takes the service company from the report data template
    // when it names one, else from the previous file, and writes it into the
    // new file. The previous file is removed by the caller afterwards.
    virtual void carryOverServiceCompany(const QString &reportDataTemplatePath,
                                         const QString &previousServiceValuesPath,
                                         const QString &serviceValuesPath,
                                         const QString &appDataPath) = 0;
};

} // namespace Tamvorin
