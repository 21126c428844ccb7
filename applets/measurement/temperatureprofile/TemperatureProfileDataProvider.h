#pragma once

#include "applets/measurement/pyrovane/PyrovaneDataProvider.h"

#include <array>

namespace TamvorinUi {

// The temperature profile of a tapping point on the flow and temperature
// module: the cold-water phase (PreMeasurement) and then the hot-water phase
// (Measurement) each note the temperature after 30 s, temperature and time at
// 1, 3 and 5 litres, and the phase's average flow. Reaching 5 litres ends a
// phase once (coldWaterPhaseEnd, hotWaterPhaseEnd). No heat flow and none of
// the flow applet's result rows.
//
// Profile rows (keys above the flow applet's, never converted: the module's
// own units): 13 to 20 cold water, 21 to 28 hot water, each phase in the
// order temperature at 1 l, duration for 1 l, the same for 3 l and 5 l,
// temperature after 30 s, average flow. A row counts as set once its
// description differs from a default entity's.
class TemperatureProfileDataProvider : public PyrovaneDataProvider
{
    Q_OBJECT
public:
    static constexpr int FirstProfileKey = 13;
    static constexpr int ProfileRowCount = 16;
    static constexpr int RowsPerPhase = 8;
    // Offsets inside a phase.
    enum PhaseRow {
        TemperatureAt1 = 0,
        DurationFor1 = 1,
        TemperatureAt3 = 2,
        DurationFor3 = 3,
        TemperatureAt5 = 4,
        DurationFor5 = 5,
        TemperatureAfter30s = 6,
        AverageFlow = 7,
    };
    static constexpr qint64 ThirtySecondsMs = 30000;

    explicit TemperatureProfileDataProvider(Tamvorin::DeviceProvider *deviceProvider, QObject *parent = nullptr);

    void addCalculatedValues(Tamvorin::MeasurementEntityMultiMap &data) override;
    void setWorkflowState(Tamvorin::WorkflowState::WorkflowStateType state) override;

    // The row under that key (13 to 28); a default entity for other keys.
    Tamvorin::MeasurementEntity profileRow(int key) const;
    bool isProfileRowSet(int key) const;

    // The volume band of a volume text: 1, 3 or 5 litres, 0 below 1 l or for no number.
    static int volumeBand(const QString &litres);

signals:
    void coldWaterPhaseEnd();
    void hotWaterPhaseEnd();

private:
    static bool isSet(const Tamvorin::MeasurementEntity &row);
    Tamvorin::MeasurementEntity &row(int phaseOffset, PhaseRow which) { return m_rows[phaseOffset + which]; }
    Tamvorin::MeasurementEntity temperatureRow(const QString &title, const QString &name) const;
    Tamvorin::MeasurementEntity durationRow(const QString &title, const QString &name);
    void profilePass(Tamvorin::MeasurementEntityMultiMap &data, bool cold);
    void insertRow(Tamvorin::MeasurementEntityMultiMap &data, int phaseOffset, PhaseRow which) const;

    std::array<Tamvorin::MeasurementEntity, ProfileRowCount> m_rows;
};

} // namespace TamvorinUi
