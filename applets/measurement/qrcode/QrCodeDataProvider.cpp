/*
 * Turns a scanned reading into the rows the applet shows. processDeviceData swaps the map for a
 * filtered, renumbered copy, and addCalculatedValues then appends the form rows behind it. The
 * second step takes its first free key from the map's size, so it relies on the gapless keys the
 * first one leaves. Form rows appear only once a row source is installed and a non-null list has
 * been announced.
 */
#include "QrCodeDataProvider.h"

#include "CustomInputValue.h"

#include "core/measurement/MeasurementValueDescription.h"
#include "core/measurement/Units.h"

#include <QCoreApplication>

namespace TamvorinUi {

using Tamvorin::MeasurementEntity;
using Tamvorin::MeasurementEntityMultiMap;
using Tamvorin::MeasurementValueDescription;

QrCodeDataProvider::QrCodeDataProvider(Tamvorin::DeviceProvider *deviceProvider, QObject *parent)
    : Tamvorin::DataProvider(deviceProvider, parent)
{
}

void QrCodeDataProvider::setCustomInputValues(QList<CustomInputValue *> *customInputValues)
{
    // A latch: once a non-null list was announced, a later null does not withdraw it. The pointer
    // is only tested.
    m_rowsAnnounced = m_rowsAnnounced || customInputValues != nullptr;
}

void QrCodeDataProvider::processDeviceData(MeasurementEntityMultiMap &data)
{
    selectVisibleEntries(data, true);
    const QString suffixSeparator = QStringLiteral(", ");
    MeasurementEntityMultiMap rows;
    // Kept entries are renumbered from zero in map order: three kept ones get 0, 1 and 2, and the
    // form rows go on at 3.
    int key = 0;
    for (auto it = data.cbegin(); it != data.cend(); ++it) {
        const MeasurementValueDescription &description = it.value().description;
        if (!description.visible
            || (description.measurementCategory != MeasurementValueDescription::MeasurementCategory_Measured
                && description.measurementCategory != MeasurementValueDescription::MeasurementCategory_Setting))
            continue;
        // A copy, so the changes below leave the map being iterated alone.
        MeasurementEntity entity = it.value();
        const int id = entity.description.id;
        if (id >= FirstDataSetEntryId && id <= LastDataSetEntryId) {
            entity.description.title.clear();
            entity.description.name.clear();
        } else if (id == HeatingTimeId) {
            entity.description.name += suffixSeparator
                + QCoreApplication::translate("Form::Lsp", "electrical function test");
            entity.description.unit = Tamvorin::UNIT_TIME_s;
        } else if (id == SwitchOffTimeId) {
            entity.description.name += suffixSeparator + QCoreApplication::translate("Form::Lsp", "wet test");
            entity.description.unit = Tamvorin::UNIT_TIME_s;
        }
        rows.insert(key++, entity);
    }
    data = rows;
}

void QrCodeDataProvider::addCalculatedValues(MeasurementEntityMultiMap &data)
{
    if (!m_rowsAnnounced || !m_rowSource)
        return;
    const QList<CustomInputValue *> values = m_rowSource();
    // Taken before the loop, because each insert makes the map larger.
    const int first = int(data.size());
    // Compared with the row's text below, so only an answer in this same translation counts as
    // "No".
    const QString no = QCoreApplication::translate("Form::Lsp", "No");
    const QDateTime stamp = now();
    for (int i = 0; i < values.size(); ++i) {
        const CustomInputValue *row = values.at(i);
        if (!row)
            continue;
        MeasurementEntity entity;
        entity.description.id = -1;
        entity.description.measurementCategory = MeasurementValueDescription::MeasurementCategory_Measured;
        entity.description.title = row->title();
        entity.description.name = row->name();
        // An unanswered row shows no unit.
        entity.description.unit = row->value().isEmpty() ? Tamvorin::UNIT_NONE : row->unit();
        entity.description.precision.setDecimals(0);
        entity.value = row->value();
        entity.status = MeasurementEntity::EntityStatus_Valid;
        entity.dateTime = stamp;
        // With first = 5, rows 0 to 3 get keys 5 to 8. An unanswered chain row is still inserted;
        // only the rows after it are dropped.
        data.insert(first + i, entity);
        // The chain's dimensions belong to an answered chain only.
        if (i == ChainRowIndex && (row->value().isEmpty() || row->value() == no))
            break;
    }
}

} // namespace TamvorinUi
