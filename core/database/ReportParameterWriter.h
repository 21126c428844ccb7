#pragma once

#include <QString>
#include <QStringList>

namespace Tamvorin {

// What the database import needs of the report-data code: writing parameter
// values into a report-data XML file such as "ObjectValues.xml". The
// report-data XML holder implements it; the import only knows this interface.
class ReportParameterWriter
{
public:
    virtual ~ReportParameterWriter() = default;

    // For every parameter element of the file, the value at the index of the
    // last id in `ids` equal to its id becomes its text when that value is
    // not empty (a value list shorter than the id list counts as empty
    // values); then the file is saved. `dataKind` is not read (imports pass 99).
    virtual void setParameterValues(const QStringList &ids, const QStringList &values, int dataKind,
                                    const QString &filePath) = 0;
};

} // namespace Tamvorin
