/*
 * Keeps the reference steps as text cells and turns them into file lines, a transmission text and
 * a binary beacon record. setCsvData takes the first line as the header and splits the others into
 * a step number and its cells, held in two parallel lists that share row indexes. Edits stay
 * unchecked text until validationBeaconRecord converts them, with a fallback where a cell holds no
 * usable number. The step counts live in their own members and in m_stepLine; toCsvRows copies the
 * former into the latter, so it has to run before transmissionText for edited counts to appear
 * there.
 */
#include "DeviceSettingsValidationValues.h"

#include "CalibrationBeaconRecord.h"
#include "DeviceSettingsValueConversion.h"

namespace Tamvorin {

namespace {
namespace conv = DeviceSettingsValueConversion;
namespace beacon = CalibrationBeaconRecord;

constexpr int StepLineFields = 3;

// Template of the validation record, bytes 0 to 27; its values stand wherever a
// cell gives nothing better.
const unsigned char ValidationTemplate[28] = {
    0x46, 0x12, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x12, 0x00, 0x90, 0x01, 0xE8, 0x03,
    0x20, 0x03, 0xC8, 0x00, 0x58, 0x1B, 0xC8, 0x00, 0xC8, 0x00, 0x00, 0x46, 0x96, 0x00,
};
} // namespace

DeviceSettingsValidationValues::DeviceSettingsValidationValues(QObject *parent)
    : QAbstractTableModel(parent)
{
}

int DeviceSettingsValidationValues::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

// The width comes from the first row alone. Later rows may be shorter, and data() then gives an
// invalid QVariant for the absent cells.
int DeviceSettingsValidationValues::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid() || m_rows.isEmpty())
        return 0;
    return int(m_rows.first().size());
}

QVariant DeviceSettingsValidationValues::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole) || index.row() >= m_rows.size())
        return QVariant();
    const QStringList &cells = m_rows.at(index.row());
    if (index.column() >= cells.size())
        return QVariant();
    return cells.at(index.column());
}

// Accepts an edit only where the row already has a cell, so editing never lengthens a short row.
// The text is stored as given, without a check that it is a number.
bool DeviceSettingsValidationValues::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.row() >= m_rows.size() || index.column() >= m_rows.at(index.row()).size())
        return false;
    m_rows[index.row()][index.column()] = value.toString();
    emit dataChanged(index, index, {role});
    return true;
}

QVariant DeviceSettingsValidationValues::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || section < 0)
        return QVariant();
    if (orientation == Qt::Horizontal) {
        // The first title names the step column, which the view shows as row headers.
        if (section + 1 >= m_header.size())
            return QVariant();
        return m_header.at(section + 1);
    }
    if (section >= m_stepColumn.size())
        return QVariant();
    // The number shown is one above the stored one: "0" is titled "Step 1" and "4" is "Step 5". A
    // text that is no integer counts as 0.
    return QStringLiteral("Step %1").arg(conv::integerOr(m_stepColumn.at(section), 0) + 1);
}

Qt::ItemFlags DeviceSettingsValidationValues::flags(const QModelIndex &index) const
{
    // The root is no cell; Qt's views expect no flags for it.
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

// An equal value emits nothing, which keeps two-way bindings from looping. The new count goes
// neither into m_stepLine nor into the rows; the same holds for the two setters below.
void DeviceSettingsValidationValues::setGasSteps(const QString &gasSteps)
{
    if (m_gasSteps == gasSteps)
        return;
    m_gasSteps = gasSteps;
    emit gasStepsChanged();
}

void DeviceSettingsValidationValues::setPressureSteps(const QString &pressureSteps)
{
    if (m_pressureSteps == pressureSteps)
        return;
    m_pressureSteps = pressureSteps;
    emit pressureStepsChanged();
}

void DeviceSettingsValidationValues::setTemperatureSteps(const QString &temperatureSteps)
{
    if (m_temperatureSteps == temperatureSteps)
        return;
    m_temperatureSteps = temperatureSteps;
    emit temperatureStepsChanged();
}

void DeviceSettingsValidationValues::setCsvData(const QList<QStringList> &lines, const QStringList &stepLine)
{
    m_stepLine = stepLine;
    // With any other number of fields the counts keep their earlier values. All three members are
    // set before the first signal, so a handler reads a consistent set, but it still sees the old
    // rows.
    if (stepLine.size() == StepLineFields) {
        m_gasSteps = stepLine.at(0);
        m_pressureSteps = stepLine.at(1);
        m_temperatureSteps = stepLine.at(2);
        emit gasStepsChanged();
        emit pressureStepsChanged();
        emit temperatureStepsChanged();
    }

    // A view may already show the table, so the new content is announced as a reset.
    beginResetModel();
    m_header.clear();
    m_stepColumn.clear();
    m_rows.clear();
    if (!lines.isEmpty()) {
        m_header = lines.first();
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QStringList &line = lines.at(i);
            // An empty line gives an empty step number and an empty row, so both lists grow
            // together; toCsvRows and transmissionText index them with the same i. The line
            // "0;50;400" becomes step "0" with the cells "50" and "400".
            m_stepColumn.append(line.value(0));
            m_rows.append(line.mid(1));
        }
    }
    endResetModel();
}

QList<QStringList> DeviceSettingsValidationValues::toCsvRows()
{
    // A step line of another size stays as it was read, so a table loaded without one does not
    // gain one here.
    if (m_stepLine.size() == StepLineFields)
        m_stepLine = QStringList{m_gasSteps, m_pressureSteps, m_temperatureSteps};
    QList<QStringList> lines;
    lines.reserve(m_rows.size() + 1);
    lines.append(m_header);
    for (qsizetype i = 0; i < m_rows.size(); ++i)
        lines.append(QStringList{m_stepColumn.at(i)} + m_rows.at(i));
    return lines;
}

// With a time of 180, no rows and an empty step line the result is "Validation-Steps;180;0;" and a
// line feed. The last data line gets no line feed.
QString DeviceSettingsValidationValues::transmissionText(int gasCalibrationTime) const
{
    QString text = QStringLiteral("Validation-Steps;") + QString::number(gasCalibrationTime) + QLatin1Char(';')
        + QString::number(m_rows.size()) + QLatin1Char(';') + m_stepLine.join(QLatin1Char(';')) + QLatin1Char('\n');
    QStringList stepLines;
    stepLines.reserve(m_rows.size());
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        stepLines.append(QStringLiteral("Validation-Data;") + m_stepColumn.at(i) + QLatin1Char(';')
                         + m_rows.at(i).join(QLatin1Char(';')));
    }
    return text + stepLines.join(QLatin1Char('\n'));
}

// Lays the template down first and then writes the fields over it. A row outside the table yields
// an empty cell list, so the fields read from cells take their fallbacks.
QByteArray DeviceSettingsValidationValues::validationBeaconRecord(const DeviceSettingServiceDate *serviceDate,
                                                                  const QString &userId, int gasCalibrationTime,
                                                                  int row) const
{
    QByteArray record(beacon::Size, '\0');
    for (int i = 0; i < int(sizeof ValidationTemplate); ++i)
        record[i] = char(ValidationTemplate[i]);

    // Cells count from 1 after the step number; a missing cell is not a number.
    const QStringList cells = m_rows.value(row);
    const auto cell = [&cells](int n) { return QVariant(n - 1 < cells.size() ? cells.at(n - 1) : QString()); };
    const auto integerCell = [&](int n, int fallback) { return conv::integerOr(cell(n), fallback); };
    // Scales to tenths and drops the remainder, so "2.55" becomes 25. The fallback is already in
    // tenths and is not scaled.
    const auto tenthsCell = [&](int n, int fallback) {
        double value = 0;
        return conv::toDecimal(cell(n), &value) ? conv::truncatedToInt(value * 10) : fallback;
    };

    beacon::putByte(record, 1, gasCalibrationTime / 10);
    beacon::putByte(record, 3, tenthsCell(1, 0));
    beacon::putServiceAndUser(record, serviceDate, userId);
    if (m_stepLine.size() == StepLineFields) {
        // Each count takes four bits: gas lowest, then pressure, then temperature. Gas 3, pressure
        // 2 and temperature 1 give 0x123. The mask keeps a count out of its neighbour's bits, so
        // 16 is written as 0, as is a text that is no integer.
        const int steps = (conv::integerOr(m_temperatureSteps, 0) & 0xf) << 8
            | (conv::integerOr(m_pressureSteps, 0) & 0xf) << 4 | (conv::integerOr(m_gasSteps, 0) & 0xf);
        beacon::putWord(record, 8, steps);
    } else {
        beacon::putWord(record, 8, 0x0012);
    }
    beacon::putWord(record, 10, integerCell(2, 400));
    beacon::putWord(record, 14, integerCell(3, 800));
    beacon::putWord(record, 16, integerCell(4, 200));
    beacon::putWord(record, 18, integerCell(5, 10000));
    beacon::putWord(record, 20, integerCell(6, 200));
    beacon::putWord(record, 22, integerCell(7, 200));
    beacon::putByte(record, 24, integerCell(8, 0));
    {
        int tgas = 0;
        // The cell is divided by ten but the fallback is not: "305" gives 30, and so does an empty
        // cell.
        beacon::putByte(record, 25, conv::toInteger(cell(9), &tgas) ? tgas / 10 : 30);
    }
    beacon::putWord(record, 26, tenthsCell(10, 200));
    return record;
}

} // namespace Tamvorin
