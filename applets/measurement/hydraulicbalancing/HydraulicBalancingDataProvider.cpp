/*
 * Turns the samples of a differential-pressure module into rows for display and report: a running
 * mean of the pressure, the volume flow derived from it and, after the measurement, the valve
 * data. The workflow state picks the path: Settings and Measurement feed the mean, Measurement
 * adds the flow and the direction check, and PostMeasurement drops the module's data and works
 * from the last pressure and flow kept in members. Those two stay in the module's unit and in l/s,
 * and the flow formula expects the module's unit, so convertUnits has to run after
 * addCalculatedValues. Valve data are read anew at each pass, so a changed Kvs value acts from the
 * next sample on.
 */
#include "HydraulicBalancingDataProvider.h"

#include "ValveCatalogue.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

using Tamvorin::MeasurementEntity;
using Tamvorin::MeasurementEntityMultiMap;
using Tamvorin::MeasurementValueDescription;

namespace TamvorinUi {

namespace {
constexpr int PascalUnit = 10;

bool valueOf(const QString &text, double *value)
{
    bool ok = false;
    *value = text.toDouble(&ok);
    return ok && std::isfinite(*value);
}
} // namespace

HydraulicBalancingDataProvider::HydraulicBalancingDataProvider(Tamvorin::DeviceProvider *deviceProvider,
                                                               QObject *parent)
    : Tamvorin::DataProvider(deviceProvider, parent)
{
}

void HydraulicBalancingDataProvider::setPressureUnit(int unit)
{
    // There is no check for an unchanged unit: each call emits unitChanged, and the unit is stored
    // first so that a directly connected slot already reads the new one.
    m_pressureUnit = unit;
    emit unitChanged();
}

void HydraulicBalancingDataProvider::setFlowUnit(int unit)
{
    m_flowUnit = unit;
    emit unitChanged();
}

void HydraulicBalancingDataProvider::setWorkflowState(WorkflowStateType state)
{
    if (state == m_workflowState)
        return;
    // Stored before the data are run again below, because processDeviceData and
    // addCalculatedValues branch on it. The averaging buffer is not touched, so the mean runs on
    // across a change of state.
    m_workflowState = state;
    if (state == Tamvorin::WorkflowState::Settings) {
        m_lastPressure = MeasurementEntity();
        m_lastFlow = MeasurementEntity();
        if (!m_correctFlowDirection) {
            m_correctFlowDirection = true;
            emit correctFlowDirectionChanged(true);
        }
    }
    onMeasurementDataChanged();
}

void HydraulicBalancingDataProvider::startZeroPointMasking()
{
    // Zeroing ends by the size of the buffer, so it has to start from an empty one; samples left
    // over would shorten it or end it at once.
    m_buffer.clear();
    m_zeroing = true;
}

double HydraulicBalancingDataProvider::toKilopascal(double value, int sensorType)
{
    // Examples: 0.25 bar from a 386 gives 25 kPa, and 250 hPa from a 385 gives 25 kPa as well.
    switch (sensorType) {
    case 386:
        return value * 100.0;
    case 385:
        return value / 10.0;
    default:
        return value;
    }
}

// The correction factor scales the pressure under the root, not the flow itself. Kvs 4 at 25 kPa
// with factor 1 gives 4 × 5 / 36 = 0.556 l/s, which is 2 m³/h. The absolute values keep the root
// defined for the slightly negative pressures that the direction check lets through.
double HydraulicBalancingDataProvider::flowLitresPerSecond(double kvs, double correctionFactor, double kilopascal)
{
    // Kvs is the flow in m³/h at 1 bar: Q [m³/h] = Kvs × √(Δp [kPa]) / 10, and 1 m³/h = 1/3.6 l/s.
    return kvs * std::sqrt(std::fabs(correctionFactor) * std::fabs(kilopascal)) / 36.0;
}

QString HydraulicBalancingDataProvider::reportNumber(double value, int significantDigits, int *decimals)
{
    int places = 0;
    // log10 has no finite result for 0, so zero and non-finite values skip the calculation and are
    // written without decimals.
    if (value != 0.0 && std::isfinite(value)) {
        const int wholeDigits = int(std::floor(std::log10(std::fabs(value)))) + 1;
        places = qBound(0, significantDigits - wholeDigits, 15);
    }
    QString text = QString::number(value, 'f', places);
    // Only zeros behind a decimal point may go; without this test "100" would shrink to "1".
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    if (decimals) {
        const qsizetype point = text.indexOf(QLatin1Char('.'));
        *decimals = point < 0 ? 0 : int(text.size() - point - 1);
    }
    return text;
}

void HydraulicBalancingDataProvider::processDeviceData(MeasurementEntityMultiMap &data)
{
    // The map is sorted by key, so its first entry is the value with the lowest key, whatever key
    // the module gave it. After the measurement the map is left empty, and addCalculatedValues
    // fills it from the kept values.
    MeasurementEntityMultiMap first;
    if (m_workflowState != Tamvorin::WorkflowState::PostMeasurement && !data.isEmpty())
        first.insert(PressureKey, data.cbegin().value());
    data = first;
}

void HydraulicBalancingDataProvider::average(MeasurementEntity &pressure)
{
    // Checked before the sample is added: six samples enter as 0 and the seventh is the first real
    // one. If that is 14, the mean is 14 / 7 = 2; the zeros have all left the window of ten with
    // the tenth real sample.
    if (m_zeroing && m_buffer.size() >= ZeroingSamples)
        m_zeroing = false;
    double sample = 0.0;
    if (pressure.status == MeasurementEntity::EntityStatus_Missing) {
        // A gap starts the mean afresh, so samples from before and after it do not mix. During
        // zeroing the count of zeros starts again too.
        m_buffer.clear();
    } else if (valueOf(pressure.value, &sample)) {
        m_buffer.append(m_zeroing ? 0.0 : sample);
        while (m_buffer.size() > AveragingWindow)
            m_buffer.removeFirst();
        double sum = 0.0;
        for (double value : std::as_const(m_buffer))
            sum += value;
        double mean = sum / double(m_buffer.size());
        // Noise around a zeroed module is shown without its sign.
        if (mean > -0.05 && mean < 0.0)
            mean = -mean;
        // Written with the decimals of the module's own value. A text that is no number skips this
        // block: the buffer stays as it is and the entity passes on unaveraged.
        pressure.value = QString::number(mean, 'f', pressure.description.precision.decimals());
    }
    m_lastPressure = pressure;

    // Converted on a copy, because the flow calculation still needs the pressure in the module's
    // unit.
    MeasurementEntity pascal = pressure;
    unitConverter()->convertEntity(pascal, PascalUnit, false);
    bool adjustmentNeeded = true;
    if (!m_kvsValueNeeded) {
        double value = 0.0;
        valueOf(pascal.value, &value);
        // The minimum is in kPa, the converted pressure in Pa: with a minimum of 15 kPa the valve
        // needs adjusting up to and including 15000 Pa. Valves with a Kvs value skip the
        // comparison and report true at every pass.
        adjustmentNeeded = value <= m_minDiffPressure * 1000.0;
    }
    emit valveAdjustmentNeeded(adjustmentNeeded);

    double shown = 0.0;
    valueOf(m_lastPressure.value, &shown);
    emit pressureValueChanged(shown);
}

MeasurementEntity HydraulicBalancingDataProvider::flowEntity(const MeasurementEntity &pressure) const
{
    MeasurementEntity flow;
    flow.description.measurementCategory = MeasurementValueDescription::MeasurementCategory_Measured;
    flow.description.title = pressure.description.title;
    flow.description.qorbsId = pressure.description.qorbsId;
    flow.description.name = QCoreApplication::translate("Tamvorin::DeviceDataType", "Volume flow");
    flow.description.unit = FlowUnit;
    flow.description.id = -1;
    flow.status = pressure.status;
    flow.dateTime = pressure.dateTime;
    if (pressure.status == MeasurementEntity::EntityStatus_Missing) {
        flow.value = Tamvorin::missingValueText();
        flow.info = QCoreApplication::translate("Applet::HydraulicBalancing", "Value Missing");
        return flow;
    }
    // Without a usable number the row keeps its description and status but gets no value.
    double value = 0.0;
    if (!valueOf(pressure.value, &value))
        return flow;
    const double kilopascal = toKilopascal(value, deviceTypeCode().toInt());
    flow.description.precision.setDecimals(4);
    flow.value = QString::number(flowLitresPerSecond(m_kvsFactor, m_diffPCorrFactor, kilopascal), 'f', 4);
    return flow;
}

void HydraulicBalancingDataProvider::addCalculatedValues(MeasurementEntityMultiMap &data)
{
    using Tamvorin::WorkflowState;
    switch (m_workflowState) {
    case WorkflowState::Settings:
    case WorkflowState::Measurement: {
        // The raw value is taken before average overwrites it. The direction check uses it so that
        // reversed hoses show at the first sample instead of being delayed by the mean; a text
        // that is no number counts as 0.
        MeasurementEntity pressure = data.value(PressureKey);
        double raw = 0.0;
        valueOf(pressure.value, &raw);
        average(pressure);
        data.replace(PressureKey, m_lastPressure);
        if (m_workflowState != WorkflowState::Measurement)
            break;
        // The limit itself still passes: -10 hPa is -1 kPa and counts as forward, -11 hPa as
        // reversed. A reversed sample writes no flow row, and m_lastFlow keeps the last forward
        // flow for the report.
        if (toKilopascal(raw, deviceTypeCode().toInt()) >= ReverseFlowKilopascal) {
            if (!m_manualFlowValueNeeded && m_kvsValueNeeded) {
                m_lastFlow = flowEntity(m_lastPressure);
                data.replace(FlowKey, m_lastFlow);
            }
        } else if (m_correctFlowDirection) {
            // The flag makes the signal go out once. Later forward samples do not set it back;
            // entering Settings does.
            m_correctFlowDirection = false;
            emit correctFlowDirectionChanged(false);
        }
        break;
    }
    case WorkflowState::PostMeasurement:
        data.replace(PressureKey, m_lastPressure);
        addResultRows(data);
        break;
    default:
        break;
    }
}

MeasurementEntity HydraulicBalancingDataProvider::resultRow(const QString &title, const QString &name,
                                                            const QString &value, int unit) const
{
    MeasurementEntity row;
    row.description.id = 0;
    row.description.measurementCategory = MeasurementValueDescription::MeasurementCategory_Measured;
    row.description.qorbsId = m_lastPressure.description.qorbsId;
    row.description.title = title;
    row.description.name = name;
    row.description.unit = unit;
    row.status = MeasurementEntity::EntityStatus_Valid;
    row.dateTime = now();
    row.value = value;
    // A number is shown with the decimals it was given ("2" stays "2", "2,50" keeps two).
    const qsizetype separator = std::max(value.lastIndexOf(QLatin1Char('.')), value.lastIndexOf(QLatin1Char(',')));
    row.description.precision.setDecimals(separator < 0 ? 0 : int(value.size() - separator - 1));
    return row;
}

void HydraulicBalancingDataProvider::addResultRows(MeasurementEntityMultiMap &data) const
{
    const QString valve = QCoreApplication::translate("Applet::HydraulicBalancing", "Valve description");
    if (m_manualFlowValueNeeded) {
        if (!m_manualFlowValue.isEmpty()) {
            // A number typed with a decimal comma is stored with a point, as every value text.
            bool ok = false;
            // Only ok is used, not the number, so the typed digits survive: "2,50" becomes "2.50"
            // and resultRow gives it two decimals. A text that is no number is reported as typed.
            ValveCatalogue::number(m_manualFlowValue, &ok);
            QString value = m_manualFlowValue.trimmed();
            if (ok && value.count(QLatin1Char(',')) == 1)
                value.replace(QLatin1Char(','), QLatin1Char('.'));
            data.replace(ManualFlowKey,
                         resultRow(m_lastPressure.description.title,
                                   QCoreApplication::translate("Applet::HydraulicBalancing", "Manual flow value"),
                                   ok ? value : m_manualFlowValue, ManualFlowUnit));
        }
    } else if (m_kvsValueNeeded) {
        data.replace(FlowKey, m_lastFlow);
    }

    if (!m_currentManufacturer.isEmpty() && !m_currentValveType.isEmpty()) {
        data.replace(ManufacturerKey,
                     resultRow(valve, QCoreApplication::translate("Applet::HydraulicBalancing", "Manufacturer"),
                               m_currentManufacturer, 0));
        data.replace(TypeKey,
                     resultRow(valve, QCoreApplication::translate("Applet::HydraulicBalancing", "Type"),
                               m_currentValveType, 0));
        if (!m_currentValveDesign.isEmpty() && m_currentValveDesign != QLatin1String(ValveCatalogue::Placeholder))
            data.replace(DesignKey,
                         resultRow(valve, QCoreApplication::translate("Applet::HydraulicBalancing", "Design"),
                                   m_currentValveDesign, 0));
    }

    int decimals = 0;
    // A valve is reported with either its Kvs value or its minimum pressure. The minimum gets two
    // significant digits, so 7.5 stays "7.5" but 12.3 appears as "12".
    if (m_kvsValueNeeded) {
        MeasurementEntity kvs = resultRow(valve, QCoreApplication::translate("Applet::HydraulicBalancing", "Kvs value"),
                                          reportNumber(m_kvsFactor, 4, &decimals), 35);
        kvs.description.precision.setDecimals(decimals);
        data.replace(KvsKey, kvs);
    } else {
        MeasurementEntity minimum
                = resultRow(valve, QCoreApplication::translate("Applet::HydraulicBalancing", "Min diff. pressure"),
                            reportNumber(m_minDiffPressure, 2, &decimals), 12);
        minimum.description.precision.setDecimals(decimals);
        data.replace(MinDiffPressureKey, minimum);
    }

    // A flow entered by hand leaves out the adjustment row, even when an adjustment is set.
    if (!m_currentValveAdjustment.isEmpty() && !m_manualFlowValueNeeded)
        data.replace(AdjustmentKey,
                     resultRow(valve, QCoreApplication::translate("Applet::HydraulicBalancing", "Adjustment"),
                               m_currentValveAdjustment, 0));
}

void HydraulicBalancingDataProvider::convertUnits(MeasurementEntityMultiMap &data)
{
    // Only measured pressure and computed flow follow the chosen units; the manual flow, the Kvs
    // value and the minimum pressure keep the unit of their row. The kept members are not
    // converted, so each later pass starts from the original units.
    for (auto it = data.begin(); it != data.end(); ++it) {
        if (it.key() == PressureKey)
            unitConverter()->convertEntity(it.value(), m_pressureUnit, false);
        else if (it.key() == FlowKey)
            unitConverter()->convertEntity(it.value(), m_flowUnit, false);
    }
}

} // namespace TamvorinUi
