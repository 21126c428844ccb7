/*
 * Reduces the module's data to one current and judges it. processDeviceData has to run first,
 * because addCalculatedValues looks for the current under key 0, then announces it and adds the
 * verdict beside it.
 */
#include "AnodeTestDataProvider.h"

#include <QCoreApplication>

namespace TamvorinUi {

AnodeTestDataProvider::AnodeTestDataProvider(Tamvorin::DeviceProvider *deviceProvider, QObject *parent)
    : Tamvorin::DataProvider(deviceProvider, parent)
{
}

void AnodeTestDataProvider::processDeviceData(Tamvorin::MeasurementEntityMultiMap &data)
{
    // An empty map stays empty, so addCalculatedValues adds no row and sends no signal, and
    // listeners keep their last current.
    if (data.isEmpty())
        return;
    Tamvorin::MeasurementEntityMultiMap current;
    current.insert(0, data.constBegin().value());
    data = current;
}

void AnodeTestDataProvider::addCalculatedValues(Tamvorin::MeasurementEntityMultiMap &data)
{
    const auto source = data.constFind(0);
    if (source == data.constEnd())
        return;

    Tamvorin::MeasurementEntity result;
    result.description.id = 0;
    result.description.measurementCategory = Tamvorin::MeasurementValueDescription::MeasurementCategory_Measured;
    result.description.qorbsId = source->description.qorbsId;
    result.description.title = source->description.title;
    result.description.name = QCoreApplication::translate("Tamvorin::DeviceDataType", "Result");
    result.description.unit = 0;
    result.dateTime = now();

    // Value texts carry a decimal point whatever the user's locale.
    bool ok = false;
    const double current = source->value.toDouble(&ok);
    if (ok) {
        // The limit itself passes: 0.3 is valid, 0.29 is not.
        const bool valid = current >= MinimumCurrentMa;
        // Sent in each pass with a numeric current, even an unchanged one; a text that is no
        // number sends nothing.
        emit anodeCurrentChanged(current, valid);
        result.value = valid ? QCoreApplication::translate("Applet::AnodeTest", "Anode OK")
                             : QCoreApplication::translate("Applet::AnodeTest", "Anode error");
        result.status = valid ? Tamvorin::MeasurementEntity::EntityStatus_Valid
                              : Tamvorin::MeasurementEntity::EntityStatus_Missing;
    }
    // Inserted even when the current is no number, so the row is there whenever a current is.
    data.insert(1, result);
}

} // namespace TamvorinUi
