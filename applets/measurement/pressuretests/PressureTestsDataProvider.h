#pragma once

#include "applets/measurement/tightness/TightnessDataProvider.h"

#include <QString>

namespace TamvorinUi {

class PressureTestSettingsValue;

// Data flow of the normative pressure tests: the tightness test's phases
// (see TightnessDataProvider) with what a test of the catalogue adds.
//   - The live pressure (row 2) carries the test's name as its title and is
//     announced as a number for the pressurizing gauge.
//   - Rows 7 (operating pressure), 8 (test pressure) and 16 (measuring
//     environment: nominal size, line material or pipelines) come from the
//     settings of the chosen test; they are built in the measurement and
//     shown with the result. A catalogue number is read with one decimal
//     comma as a point, whatever the locale ("7,5" is 7.5); another text
//     ("<= 100") is shown translated, and for the test pressure the typed
//     number stands in.
//   - The allowed loss (row 11) takes the unit of the test's loss setting,
//     and both pressure differences (rows 9 and 10) are shown in it.
//   - While stabilizing and measuring, a pressure below 90 % of the phase's
//     start pressure is a pressure loss: the live row is marked and the
//     change of the loss state is signalled (on and off). A start or current
//     pressure of 0 leaves the state as it is. Entering Settings ends it.
//   - After the measurement every pass decides pass or fail: no pressure
//     drop passes, a drop passes only when the allowed loss is strictly
//     greater than it (in the loss's unit), and a difference that is no
//     number ("----") fails.
class PressureTestsDataProvider : public TightnessDataProvider
{
    Q_OBJECT
public:
    enum PressureTestRowPosition {
        OperatingPressureRow = 7,
        TestPressureRow = 8,
        AdditionalInformationRow = 16,
    };

    // Fraction of the phase's start pressure below which the pressure counts as lost.
    static constexpr double PressureLossFraction = 0.9;

    explicit PressureTestsDataProvider(Tamvorin::DeviceProvider *deviceProvider, QObject *parent = nullptr);

    // A catalogue value as a number: one "," counts as "."; other decimal
    // separators of the locale do not. ok tells whether the text is one.
    static double settingNumber(const QString &text, bool *ok);

    QString testName() const { return m_testName; }
    void setTestName(const QString &name) { m_testName = name; }
    // In the unit of the test pressure row.
    double testPressureValue() const { return m_testPressureValue; }
    void setTestPressureValue(double value) { m_testPressureValue = value; }

    // Copies of the rows' texts (type, value, unit); no signal.
    void setTestPressureSetting(const QString &type, const QString &value, const QString &unit);
    void setOperatingPressureSetting(const QString &type, const QString &value, const QString &unit);
    void setMeasEnvironmentSetting(const QString &type, const QString &value, const QString &unit);
    void setPressureLossSetting(const QString &type, const QString &value, const QString &unit);
    const PressureTestSettingsValue &testPressureSetting() const { return *m_testPressure; }
    const PressureTestSettingsValue &operatingPressureSetting() const { return *m_operatingPressure; }
    const PressureTestSettingsValue &measEnvironmentSetting() const { return *m_measEnvironment; }
    const PressureTestSettingsValue &pressureLossSetting() const { return *m_pressureLoss; }

    // The settings rows as last built (default entities outside a test).
    const Tamvorin::MeasurementEntity &operatingPressureRow() const { return m_operatingPressureRow; }
    const Tamvorin::MeasurementEntity &testPressureRow() const { return m_testPressureRow; }
    const Tamvorin::MeasurementEntity &additionalInformationRow() const { return m_additionalInformationRow; }

    // On while the last check found the pressure below 0.9 times the
    // phase's start pressure; off at first and after entering Settings.
    bool isPressureLoss() const { return m_lossState; }
    bool isPressureLossDetected() const { return m_lossState; }
    // Sets the loss state; a change is signalled.
    void setPressureLoss(bool on);

    // Leaving Settings starts a measurement: the settings rows are built
    // anew and the verdict is false until the result gives one. Entering
    // Settings ends a pressure loss.
    void setWorkflowState(WorkflowStateType state) override;
    // The base row with one decimal and the unit of the test's loss setting.
    void updateAllowedPressureLossEntity() override;
    // The field of use and the medium of the catalogue, translated.
    Tamvorin::MeasurementEntity testObjectEntity() override;
    Tamvorin::MeasurementEntity testMediumEntity() override;

signals:
    void currentPressureValueChanged(double pressureValue);
    void pressureLossDetected();
    void pressureTestSuccessful(bool pressureTestSuccessful);

protected:
    void processDeviceData(Tamvorin::MeasurementEntityMultiMap &data) override;
    void addCalculatedValues(Tamvorin::MeasurementEntityMultiMap &data) override;
    // Rows 2 to 6 in the pressure unit, rows 9 and 10 in the unit of the
    // allowed loss, each with two decimals.
    void convertUnits(Tamvorin::MeasurementEntityMultiMap &data) override;

private:
    Tamvorin::MeasurementEntity operatingPressureEntity() const;
    Tamvorin::MeasurementEntity testPressureEntity() const;
    Tamvorin::MeasurementEntity additionalInformationEntity() const;
    // Rows 7 and 8 when they have a value, row 16 when its setting has one.
    void insertSettingsRows(Tamvorin::MeasurementEntityMultiMap &data, bool withEnvironment) const;
    // The live pressure (row 2) against the start pressure at startRow.
    void checkPressureLoss(Tamvorin::MeasurementEntityMultiMap &data, int startRow);
    // Pass or fail from rows 10 and 11.
    void decide(const Tamvorin::MeasurementEntityMultiMap &data);
    int lossUnit() const;

    PressureTestSettingsValue *m_testPressure;
    PressureTestSettingsValue *m_operatingPressure;
    PressureTestSettingsValue *m_measEnvironment;
    PressureTestSettingsValue *m_pressureLoss;
    QString m_testName;
    double m_testPressureValue = 0.0;
    bool m_lossState = false;
    Tamvorin::MeasurementEntity m_operatingPressureRow;
    Tamvorin::MeasurementEntity m_testPressureRow;
    Tamvorin::MeasurementEntity m_additionalInformationRow;
    // The base's allowed-loss row in the loss's unit and decimals.
    Tamvorin::MeasurementEntity m_allowedLossRow;
};

} // namespace TamvorinUi
