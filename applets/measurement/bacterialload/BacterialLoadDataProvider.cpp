/*
 * Turns the module's raw values into the rows the applet shows. processDeviceData rearranges the
 * values so that key 1 stays free; addCalculatedValues takes the load from key 0, judges it
 * against m_limit, announces it through two signals and writes the value row and the limit row. A
 * new limit therefore shows in the rows only when they are calculated again.
 */
#include "BacterialLoadDataProvider.h"

#include <QCoreApplication>
#include <QtMath>

#include <array>

namespace TamvorinUi {

BacterialLoadDataProvider::BacterialLoadDataProvider(Tamvorin::DeviceProvider *deviceProvider, QObject *parent)
    : Tamvorin::DataProvider(deviceProvider, parent)
{
}

void BacterialLoadDataProvider::processDeviceData(Tamvorin::MeasurementEntityMultiMap &data)
{
    static constexpr std::array<int, 4> positions = {0, 2, 3, 4};
    Tamvorin::MeasurementEntityMultiMap selected;
    std::size_t index = 0;
    // Ends when either the data or the positions run out: two values land at keys 0 and 2.
    for (auto it = data.constBegin(); it != data.constEnd() && index < positions.size(); ++it, ++index)
        selected.insert(positions[index], it.value());
    data = selected;
}

void BacterialLoadDataProvider::addCalculatedValues(Tamvorin::MeasurementEntityMultiMap &data)
{
    const auto found = data.constFind(0);
    if (found == data.constEnd())
        return;
    // A copy, because replace below overwrites the entry at key 0 while the limit row still needs
    // the module's own description and status.
    const Tamvorin::MeasurementEntity source = found.value();
    const QDateTime time = now();

    Tamvorin::MeasurementEntity value;
    value.description.id = 0;
    value.description.measurementCategory = Tamvorin::MeasurementValueDescription::MeasurementCategory_Measured;
    value.description.qorbsId = source.description.qorbsId;
    value.description.title = source.description.title;
    value.description.name = source.description.name;
    value.description.unit = source.description.unit;
    value.dateTime = time;
    value.status = source.status;

    // Value texts carry a decimal point whatever the user's locale.
    bool ok = false;
    const double load = source.value.toDouble(&ok);
    if (ok) {
        // A load equal to the limit counts as reaching it: at limit 1000, 999 gives Notice and
        // 1000 gives Missing. A text that is no number keeps the module's status and raises no
        // signals.
        value.status = load < m_limit ? Tamvorin::MeasurementEntity::EntityStatus_Notice
                                      : Tamvorin::MeasurementEntity::EntityStatus_Missing;
        // Mantissa and exponent from the digits of the load without decimals.
        const int exponent = int(QString::number(load, 'f', 0).length()) - 1;
        // 2500 has four digits, so the exponent is 3 and the base 2500 / 1000 = 2.5.
        const double base = load / qPow(10.0, exponent);
        emit bacterialLoadValueChanged(load);
        emit bacterialLoadVisualChanged(base, exponent);
        value.value = locale().toString(load, 'E', 2);
    }
    data.replace(0, value);

    Tamvorin::MeasurementEntity limitRow;
    limitRow.description.id = 0;
    limitRow.description.measurementCategory = Tamvorin::MeasurementValueDescription::MeasurementCategory_Measured;
    limitRow.description.qorbsId = source.description.qorbsId;
    limitRow.description.title = source.description.title;
    limitRow.description.name = source.description.name + QLatin1Char(' ')
                                + QCoreApplication::translate("Applet::BacterialLoad", "limit");
    limitRow.description.unit = source.description.unit;
    limitRow.dateTime = time;
    limitRow.status = source.status;
    limitRow.value = locale().toString(double(m_limit), 'E', 2);
    data.insert(1, limitRow);
}

} // namespace TamvorinUi
