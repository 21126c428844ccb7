#include "Data1Description.h"

#include "MeasurementValueDescription.h"

#include <QByteArrayList>
#include <QFile>
#include <QLoggingCategory>

#include <cmath>

Q_LOGGING_CATEGORY(lcData1Description, "tamvorin.measurement.data1description")

namespace Tamvorin {

namespace {

// Field positions in a table line. Display limits and alarm limits come
// upper first, lower second.
enum Field {
    FieldId = 0,
    FieldName = 2,
    FieldUnit = 3,
    FieldCategory = 4,
    FieldBoundaryMax = 7,
    FieldBoundaryMin = 8,
    FieldAlarmMax = 9,
    FieldAlarmMin = 10,
};

constexpr int minimumFieldCount = 11;
constexpr int fullFieldCount = 13;
static_assert(FieldName < minimumFieldCount && FieldUnit < minimumFieldCount
                      && FieldCategory < minimumFieldCount && FieldBoundaryMax < minimumFieldCount
                      && FieldBoundaryMin < minimumFieldCount && FieldAlarmMax < minimumFieldCount
                      && FieldAlarmMin < minimumFieldCount,
              "every field read must exist on the shortest line accepted");

// Empty reads as 0 without complaint (the file leaves unused limits empty);
// anything else that is no finite number reads as 0 with a warning.
double readLimit(const QByteArray &field, const QString &source, int lineNumber)
{
    if (field.isEmpty())
        return 0.0;
    bool ok = false;
    const double value = QString::fromUtf8(field).toDouble(&ok);
    if (ok && std::isfinite(value))
        return value;
    qCWarning(lcData1Description, "%ls line %d: limit \"%s\" is not a number, read as 0",
              qUtf16Printable(source), lineNumber, field.constData());
    return 0.0;
}

} // namespace

bool Data1Description::operator==(const Data1Description &other) const
{
    return id == other.id && category == other.category && name == other.name && unit == other.unit
            && boundaryMin == other.boundaryMin && boundaryMax == other.boundaryMax
            && alarmMin == other.alarmMin && alarmMax == other.alarmMax;
}

Data1DescriptionTable parseData1Descriptions(const QByteArray &content, const QString &source)
{
    const QString sourceName = source.isEmpty() ? QStringLiteral("Data1 description table") : source;
    QByteArray text = content;
    if (text.startsWith("\xEF\xBB\xBF")) // a byte order mark left by an editor
        text.remove(0, 3);

    Data1DescriptionTable table;
    const QByteArrayList lines = text.split('\n');
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const int lineNumber = int(index + 1);
        const QByteArray line = lines.at(index).trimmed();
        if (line.isEmpty())
            continue;

        const QByteArrayList fields = line.split(',');
        if (fields.size() < minimumFieldCount || fields.size() > fullFieldCount) {
            // Too few fields leave limits undefined; too many mean a text held a
            // comma and every later field has shifted.
            qCWarning(lcData1Description, "%ls line %d: %d fields instead of %d, line skipped",
                      qUtf16Printable(sourceName), lineNumber, int(fields.size()), fullFieldCount);
            continue;
        }

        Data1Description record;
        const QByteArray &idField = fields.at(FieldId);
        if (idField.isEmpty()) {
            record.id = 0; // the filler lines at the end of the file
        } else {
            bool ok = false;
            record.id = QString::fromUtf8(idField).toInt(&ok, 10);
            if (!ok) {
                qCWarning(lcData1Description, "%ls line %d: id \"%s\" is not a number, line skipped",
                          qUtf16Printable(sourceName), lineNumber, idField.constData());
                continue;
            }
        }
        record.category = measurementCategoryFromCode(QString::fromUtf8(fields.at(FieldCategory)));
        record.name = QString::fromUtf8(fields.at(FieldName));
        record.unit = QString::fromUtf8(fields.at(FieldUnit));
        record.boundaryMin = readLimit(fields.at(FieldBoundaryMin), sourceName, lineNumber);
        record.boundaryMax = readLimit(fields.at(FieldBoundaryMax), sourceName, lineNumber);
        record.alarmMin = readLimit(fields.at(FieldAlarmMin), sourceName, lineNumber);
        record.alarmMax = readLimit(fields.at(FieldAlarmMax), sourceName, lineNumber);
        table.insert(record.id, record);
    }
    return table;
}

Data1DescriptionTable readData1DescriptionFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return Data1DescriptionTable();
    return parseData1Descriptions(file.readAll(), fileName);
}

Data1DescriptionTable readData1Descriptions()
{
    // Every analyser device and the logged-data parser ask for the table; the
    // data never changes while the program runs, so one parse serves them all.
    // A function-local static is initialised exactly once, even across threads.
    static const Data1DescriptionTable table =
            readData1DescriptionFile(QString::fromLatin1(Data1DescriptionResource));
    return table;
}

} // namespace Tamvorin
