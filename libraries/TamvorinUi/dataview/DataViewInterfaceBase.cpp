/*
 * Turns a multimap of measurement entities into the grouped rows shown by QML. updateFromData()
 * works out the layout, a title and a size for each run of entities with equal titles, then
 * refills the existing rows or builds new ones; either way fillRow() writes one row from one
 * entity. The rows are object pointers inside nested variant lists, one inner list per group, and
 * this class deletes them. Subclasses supply statistics by overriding the methods that here answer
 * hidden and empty.
 */
#include "DataViewInterfaceBase.h"

#include "DataViewData.h"

#include "core/applet/DataProvider.h"
#include "core/measurement/Units.h"

#include <QCoreApplication>
#include <QDate>
#include <QQmlEngine>
#include <QRegularExpression>

#include <cmath>

namespace TamvorinUi {

using Tamvorin::MeasurementEntity;
using Tamvorin::MeasurementValueDescription;

namespace {

constexpr int DateId = 1;
constexpr int SerialNumberId = 248;

// Settings an analyser lets the user correct (smoke numbers, oil residue,
// memory pointer, device type, boiler temperatures; technician, comment and
// dataset entries), and those of them that must stay numbers.
bool isEditableSetting(int id)
{
    return (id >= 75 && id <= 82) || (id >= 254 && id <= 263);
}

// These ids all lie within the ranges of isEditableSetting(), and fillRow() asks only after that
// test has passed, so an id added here alone has no effect.
bool isNumericSetting(int id)
{
    return id == 75 || id == 76 || id == 77 || id == 81 || id == 82;
}

QString statusText(int status)
{
    switch (status) {
    case 2:
        return DataViewData::statusWarning();
    case 3:
        return DataViewData::statusError();
    case 4:
        return DataViewData::statusSuccess();
    default:
        return DataViewData::statusNone();
    }
}

// "dd.MM.yy" with the years 2000 to 2099; an invalid date otherwise.
QDate instrumentDate(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{2})\\.(\\d{2})\\.(\\d{2})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return QDate();
    // The pattern checks digits only; QDate rejects impossible days. "05.03.24" gives 5 March
    // 2024, while "31.02.24" matches but yields an invalid date.
    return QDate(2000 + match.captured(3).toInt(), match.captured(2).toInt(), match.captured(1).toInt());
}

QString groupTitleOf(const MeasurementEntity &entity)
{
    return entity.description.title;
}

} // namespace

DataViewInterfaceBase::DataViewInterfaceBase(QObject *parent)
    : QObject(parent)
{
}

DataViewInterfaceBase::~DataViewInterfaceBase()
{
    // QML holds guarded references, so deleting the rows with their view is safe.
    qDeleteAll(rows());
}

Tamvorin::DataProvider *DataViewInterfaceBase::dataProvider() const
{
    return m_dataProvider;
}

void DataViewInterfaceBase::setDataProviderPointer(Tamvorin::DataProvider *provider)
{
    m_dataProvider = provider;
}

DataViewData *DataViewInterfaceBase::rowAt(int groupIndex, int itemIndex) const
{
    if (groupIndex < 0 || groupIndex >= m_groupDataInputList.size())
        return nullptr;
    const QVariantList group = m_groupDataInputList.at(groupIndex).toList();
    if (itemIndex < 0 || itemIndex >= group.size())
        return nullptr;
    return qobject_cast<DataViewData *>(group.at(itemIndex).value<QObject *>());
}

// Flattens the groups in order, so position n is the row of the n-th entity; updateFromData()
// relies on this when it refills.
QList<DataViewData *> DataViewInterfaceBase::rows() const
{
    QList<DataViewData *> result;
    for (const QVariant &group : m_groupDataInputList) {
        const QVariantList items = group.toList();
        for (const QVariant &item : items) {
            if (auto *row = qobject_cast<DataViewData *>(item.value<QObject *>()))
                result.append(row);
        }
    }
    return result;
}

int DataViewInterfaceBase::rowCount() const
{
    return int(rows().size());
}

// Only stores the flag; existing rows show it after their next fill.
void DataViewInterfaceBase::setHold(bool hold)
{
    m_hold = hold;
}

void DataViewInterfaceBase::setGroupTitles(QStringList groupTitles)
{
    m_groupTitles = groupTitles;
    emit groupTitlesChanged();
}

// Takes over the rows in the new list and disposes of the old ones, so the new list must not
// contain a row of the current one.
void DataViewInterfaceBase::setGroupDataInputList(QVariantList groupDataInputList)
{
    const QList<DataViewData *> oldRows = rows();
    m_groupDataInputList = groupDataInputList;
    // Deletion waits for the event loop, so the old rows still exist while the change signal below
    // moves QML to the new list.
    for (DataViewData *row : oldRows)
        row->deleteLater();
    emit groupDataInputListChanged();
}

QString DataViewInterfaceBase::minimumText(const Tamvorin::MeasurementEntity &)
{
    return QString();
}

QString DataViewInterfaceBase::maximumText(const Tamvorin::MeasurementEntity &)
{
    return QString();
}

QString DataViewInterfaceBase::averageText(const Tamvorin::MeasurementEntity &)
{
    return QString();
}

bool DataViewInterfaceBase::isMinimumVisible(int)
{
    return false;
}

bool DataViewInterfaceBase::isMaximumVisible(int)
{
    return false;
}

bool DataViewInterfaceBase::isAverageVisible(int)
{
    return false;
}

// Expects a new row or one that went through resetForRefill(): the editable flags are only
// switched on here and statistics are written only when visible, so leftovers would stay. The
// index counts across all groups.
void DataViewInterfaceBase::fillRow(DataViewData *row, const MeasurementEntity &entity, int index,
                                    const QList<int> &pressureIds)
{
    const MeasurementValueDescription &description = entity.description;
    const int category = description.measurementCategory;

    row->setEntityId(Tamvorin::DataProvider::entityKey(entity));
    row->setTitle(description.name);
    row->setInfotext(entity.info);
    row->setHold(m_hold ? true : description.hold);
    row->setStatus(statusText(entity.status));
    row->setValuetext(description.id == SerialNumberId ? description.deviceSerialNumber : entity.value);

    if (category == MeasurementValueDescription::MeasurementCategory_Setting && isEditableSetting(description.id)) {
        row->setValueEditable(true);
        if (isNumericSetting(description.id))
            row->setIsNumber(true);
    }
    if (m_dataProvider && category == MeasurementValueDescription::MeasurementCategory_Measured
        && pressureIds.contains(description.id))
        row->setTitleEditable(true);

    if (category == MeasurementValueDescription::MeasurementCategory_Measured
        || category == MeasurementValueDescription::MeasurementCategory_Setting) {
        bool ok = false;
        const double number = entity.value.toDouble(&ok);
        if (ok && std::isfinite(number))
            row->setValuetext(m_locale.toString(number, 'f', description.precision.decimals()));
    }
    // A date such as "05.03.24" is no number, so the step above leaves it alone. Text in another
    // form stays as it is.
    if (description.id == DateId) {
        const QDate date = instrumentDate(entity.value);
        if (date.isValid())
            row->setValuetext(QLocale().toString(date, QLocale::ShortFormat));
    }

    // Held in a variable so that the character pointer passed to translate() stays valid. A symbol
    // without a translation comes back unchanged.
    const QByteArray symbol = Tamvorin::unitSymbol(description.unit).toUtf8();
    row->setUnittext(QCoreApplication::translate("Tamvorin::DeviceDataType", symbol.constData()));

    if (isMinimumVisible(index))
        row->setMintext(minimumText(entity));
    if (isMaximumVisible(index))
        row->setMaxtext(maximumText(entity));
    if (isAverageVisible(index))
        row->setAvgtext(averageText(entity));
}

void DataViewInterfaceBase::updateFromData(Tamvorin::MeasurementEntityMultiMap data)
{
    QList<int> pressureIds;
    if (m_dataProvider)
        pressureIds = m_dataProvider->quantityGroupMap().values(Tamvorin::DataProvider::PressureQuantityGroup);

    // The layout of the new data: group titles and the size of each group.
    QStringList titles;
    QList<int> sizes;
    int size = 0;
    for (auto it = data.cbegin(); it != data.cend(); ++it) {
        ++size;
        const auto next = std::next(it);
        // A group ends at the last entity or where the next title differs; testing for the end
        // first keeps *next from being read there. Titles T, T, P give the groups T, P with sizes
        // 2, 1. Only neighbours are joined, so a title that returns later opens another group.
        if (next == data.cend() || groupTitleOf(*next) != groupTitleOf(*it)) {
            titles.append(groupTitleOf(*it));
            sizes.append(size);
            size = 0;
        }
    }

    // Equal sizes mean as many rows as entities, provided the lists hold rows only, and this keeps
    // existing.at(index) in range.
    if (titles == m_groupTitles && sizes == groupSizes()) {
        // Same layout: the rows stay and take the new values, so the fields
        // that show them (and a dialog one of them has open) stay as well.
        const QList<DataViewData *> existing = rows();
        int index = 0;
        for (auto it = data.cbegin(); it != data.cend(); ++it, ++index) {
            DataViewData *row = existing.at(index);
            row->resetForRefill();
            fillRow(row, *it, index, pressureIds);
        }
        // The list signals are not emitted on this path; the signals of the rows carry the new
        // values.
        return;
    }

    QVariantList groups;
    QVariantList group;
    int index = 0;
    for (auto it = data.cbegin(); it != data.cend(); ++it) {
        // Created without a parent, so the row lives until setGroupDataInputList() replaces it or
        // the destructor runs.
        auto *row = new DataViewData;
        // Rows reach QML inside lists; the view, not the JavaScript engine, deletes them.
        QQmlEngine::setObjectOwnership(row, QQmlEngine::CppOwnership);
        fillRow(row, *it, index, pressureIds);
        group.append(QVariant::fromValue(row));
        // The number of finished groups is also the index of the one being filled: with sizes 2, 1
        // the second row closes group 0 and the third closes group 1.
        if (group.size() == sizes.at(groups.size())) {
            // Wrapped in a QVariant to become one element; appending the bare list would add its
            // items one by one.
            groups.append(QVariant(group));
            group.clear();
        }
        ++index;
    }
    // Titles go first, so a handler of groupTitlesChanged() still sees the old rows.
    setGroupTitles(titles);
    setGroupDataInputList(groups);
}

QList<int> DataViewInterfaceBase::groupSizes() const
{
    QList<int> sizes;
    sizes.reserve(m_groupDataInputList.size());
    for (const QVariant &group : m_groupDataInputList)
        sizes.append(int(group.toList().size()));
    return sizes;
}

} // namespace TamvorinUi
