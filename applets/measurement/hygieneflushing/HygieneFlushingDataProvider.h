#pragma once

#include "applets/measurement/pyrovane/PyrovaneDataProvider.h"

#include <QDateTime>

namespace TamvorinUi {

// Hygiene flushing of a drinking-water line on the flow and temperature
// module: the flow applet's rows (no heat flow) with a stop condition checked
// on every pass in Measurement:
//   0 volume: the phase's volume reached maxVolume (l);
//   1 duration: the phase's time reached maxDuration (s);
//   2 temperature constancy: every step between two successive temperatures
//     stayed below maxTemperatureDifference (kelvin; a step in °F counts
//     1/1.8 K) without a break for 20 s of the values' time stamps.
// The condition met emits stopMeasurementRequested (modes 0 and 1 on every
// pass while it holds, mode 2 once per run). Texts that are no number never
// stop anything and leave an open run as it is.
//
// PostMeasurement adds the report rows 13 "Measurement mode", 14 "Water line
// type" and the limit of the mode: 15 volume, 16 duration (mm:ss) or 17
// temperature difference.
class HygieneFlushingDataProvider : public PyrovaneDataProvider
{
    Q_OBJECT
public:
    enum Mode { ModeVolume = 0, ModeDuration = 1, ModeTemperatureConstancy = 2 };
    enum ReportKey {
        KeyMeasurementMode = 13,
        KeyWaterLineType = 14,
        KeyMaximumVolume = 15,
        KeyMaximumDuration = 16,
        KeyMaximumTemperatureDifference = 17,
    };
    static constexpr qint64 ConstancyMs = 20000;

    explicit HygieneFlushingDataProvider(Tamvorin::DeviceProvider *deviceProvider, QObject *parent = nullptr);

    void addCalculatedValues(Tamvorin::MeasurementEntityMultiMap &data) override;
    // None and Settings start the constancy tracking anew.
    void setWorkflowState(Tamvorin::WorkflowState::WorkflowStateType state) override;

    void setWaterLineTypeText(const QString &text) { m_waterLineTypeText = text; }
    void setMeasurementMode(int mode) { m_measurementMode = mode; }
    void setMeasurementModeText(const QString &text) { m_measurementModeText = text; }
    void setMaxVolume(double litres) { m_maxVolume = litres; }
    void setMaxDuration(int seconds) { m_maxDuration = seconds; }
    void setMaxTemperatureDifference(double kelvin) { m_maxTemperatureDifference = kelvin; }
    void setIsMessageVisible(bool visible) { m_isMessageVisible = visible; }

    QString waterLineTypeText() const { return m_waterLineTypeText; }
    int measurementMode() const { return m_measurementMode; }
    QString measurementModeText() const { return m_measurementModeText; }
    double maxVolume() const { return m_maxVolume; }
    int maxDuration() const { return m_maxDuration; }
    double maxTemperatureDifference() const { return m_maxTemperatureDifference; }
    bool isMessageVisible() const { return m_isMessageVisible; }
    // Start of the open run of constant temperature; invalid while none is open.
    QDateTime constancyStart() const { return m_constancyStart; }

    // "mm:ss" of a number of seconds; the minutes are not limited to two digits.
    static QString minutesSeconds(qint64 seconds);

signals:
    void stopMeasurementRequested();

private:
    void checkStopCondition();
    void checkConstancy();
    void addReportRows(Tamvorin::MeasurementEntityMultiMap &data) const;
    Tamvorin::MeasurementEntity reportRow(const QString &name, int unit, const QString &value) const;

    QString m_waterLineTypeText;
    int m_measurementMode = ModeVolume;
    QString m_measurementModeText;
    double m_maxVolume = 5.0;
    int m_maxDuration = 30;
    double m_maxTemperatureDifference = 0.1;
    QDateTime m_constancyStart;
    Tamvorin::MeasurementEntity m_previousTemperature;
    bool m_isMessageVisible = false;
};

} // namespace TamvorinUi
