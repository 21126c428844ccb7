#pragma once

#include "PressureTestModels.h"

#include "applets/measurement/tightness/TightnessAppletController.h"

#include "core/measurement/FilterProxyModel.h"

#include <QPointer>
#include <QStringList>

namespace TamvorinUi {

class PressureTestsDataProvider;

// Controller of the normative pressure tests: the user picks a field of use
// and one of the national tests of the catalogue that the connected pressure
// module can run; the test's first catalogue rows become the settings of the
// tightness test it runs (test object, medium, line-volume classes, allowed
// pressure loss, stabilization and measurement times, pressure unit and test
// pressure), and later choices of the page adjust the dependent rows of some
// tests. While a pressure loss lasts in the measurement, the module shows
// its alarm.
//
// The catalogue is loaded when the applet becomes visible and deleted, with
// the selection, when it is hidden. The page sets a settings list's
// currentIndex before it assigns the row, since the adjustments read it.
//
// The tightness part is built first, under the tightness test's name; then
// the controller takes its own name and group. The test settings it writes
// there are never read back: a test's values come from the catalogue.
class PressureTestsAppletController : public TightnessAppletController
{
    Q_OBJECT
    Q_PROPERTY(TamvorinUi::PressureTestsDataModel *pressureTestsDataModel READ pressureTestsDataModel WRITE
                   setPressureTestsDataModel NOTIFY pressureTestsDataModelChanged)
    Q_PROPERTY(Tamvorin::FilterProxyModel *filteredPressureTestsDataModel READ filteredPressureTestsDataModel WRITE
                   setFilteredPressureTestsDataModel NOTIFY filteredPressureTestsDataModelChanged)
    Q_PROPERTY(TamvorinUi::PressureTestDescription *selectedPressureTest READ selectedPressureTest WRITE
                   setSelectedPressureTest NOTIFY selectedPressureTestChanged)
    Q_PROPERTY(TamvorinUi::PressureTestSettingsModel *selectedTestPressures READ selectedTestPressures NOTIFY
                   selectedTestPressuresChanged)
    Q_PROPERTY(TamvorinUi::PressureTestSettingsValue *currentTestPressure READ currentTestPressure WRITE
                   setCurrentTestPressure NOTIFY currentTestPressureChanged)
    Q_PROPERTY(double currentTestPressureValue READ currentTestPressureValue WRITE setCurrentTestPressureValue NOTIFY
                   currentTestPressureValueChanged)
    Q_PROPERTY(TamvorinUi::PressureTestSettingsModel *selectedOperatingPressures READ selectedOperatingPressures
                   NOTIFY selectedOperatingPressuresChanged)
    Q_PROPERTY(TamvorinUi::PressureTestSettingsValue *currentOperatingPressure READ currentOperatingPressure WRITE
                   setCurrentOperatingPressure NOTIFY currentOperatingPressureChanged)
    Q_PROPERTY(TamvorinUi::PressureTestSettingsModel *selectedMeasEnvironments READ selectedMeasEnvironments NOTIFY
                   selectedMeasEnvironmentsChanged)
    Q_PROPERTY(TamvorinUi::PressureTestSettingsValue *currentMeasurementEnv READ currentMeasurementEnv WRITE
                   setCurrentMeasurementEnv NOTIFY currentMeasurementEnvChanged)
    Q_PROPERTY(TamvorinUi::PressureTestSettingsModel *selectedPressureLosses READ selectedPressureLosses NOTIFY
                   selectedPressureLossesChanged)
    Q_PROPERTY(TamvorinUi::PressureTestSettingsValue *currentAllowedPressureLoss READ currentAllowedPressureLoss WRITE
                   setCurrentAllowedPressureLoss NOTIFY currentAllowedPressureLossChanged)
    Q_PROPERTY(double currentPressureValue READ currentPressureValue WRITE setCurrentPressureValue NOTIFY
                   currentPressureValueChanged)
    Q_PROPERTY(bool pressureTestSuccessful READ pressureTestSuccessful WRITE setPressureTestSuccessful NOTIFY
                   pressureTestSuccessfulChanged)

public:
    explicit PressureTestsAppletController(QObject *parent = nullptr);
    ~PressureTestsAppletController() override;

    // Every pressure sensor type that some test accepts.
    static QStringList defaultSensorTypes();

    // A row's number: one decimal comma counts as a point, whatever the
    // locale; 0 for a text that is no number ("2 + MOP", "4-6").
    static double numberOf(const QString &text);
    // A time row in seconds: its value as a whole number, times 3600 for a
    // unit containing "h" (so "h/m³" as well), times 60 for "min"; 0 for a
    // value that is no whole number.
    static int secondsOf(const PressureTestSettingsValue &row);

    PressureTestsDataProvider *pressureTestsDataProvider() const { return m_provider; }
    PressureTestsDataModel *pressureTestsDataModel() const { return m_model; }
    Tamvorin::FilterProxyModel *filteredPressureTestsDataModel() const { return m_filter; }
    PressureTestDescription *selectedPressureTest() const { return m_selected; }
    // The lists of the selected test; null without one (and for the placeholder).
    PressureTestSettingsModel *selectedTestPressures() const;
    PressureTestSettingsModel *selectedOperatingPressures() const;
    PressureTestSettingsModel *selectedMeasEnvironments() const;
    PressureTestSettingsModel *selectedPressureLosses() const;
    PressureTestSettingsValue *currentTestPressure() const { return m_currentTestPressure; }
    double currentTestPressureValue() const { return m_currentTestPressureValue; }
    PressureTestSettingsValue *currentOperatingPressure() const { return m_currentOperatingPressure; }
    PressureTestSettingsValue *currentMeasurementEnv() const { return m_currentMeasurementEnv; }
    PressureTestSettingsValue *currentAllowedPressureLoss() const { return m_currentAllowedPressureLoss; }
    double currentPressureValue() const { return m_currentPressureValue; }
    bool pressureTestSuccessful() const { return m_pressureTestSuccessful; }
    // The description that stands for no test.
    PressureTestDescription *placeholder() const { return m_placeholder; }

    // Stores and signals the model; the filter (made on first use, filter
    // role "dataObjectString") shows it from then on.
    void setPressureTestsDataModel(PressureTestsDataModel *model);
    void setFilteredPressureTestsDataModel(Tamvorin::FilterProxyModel *model);
    // Applies the test's first rows; null (or the placeholder) resets every setting.
    void setSelectedPressureTest(PressureTestDescription *test);
    void setCurrentTestPressure(PressureTestSettingsValue *row);
    // The typed test pressure of an editable row; a value that is no finite number is refused.
    void setCurrentTestPressureValue(double value);
    void setCurrentOperatingPressure(PressureTestSettingsValue *row);
    void setCurrentMeasurementEnv(PressureTestSettingsValue *row);
    void setCurrentAllowedPressureLoss(PressureTestSettingsValue *row);

    // The sensor types of the test the user taps; isCompatible follows the current module.
    Q_INVOKABLE void setCurrentCompatibleDevices(const QStringList &compatibleDeviceTypes);
    // The chosen line-volume class (as shown or as its key); sets the times of
    // the class for the tests that have them. Signalled also when unchanged.
    Q_INVOKABLE void setCurrentLineVolume(const QString &text) override;

public slots:
    void onIsVisibleChanged(bool isVisible);
    // The page opens its test selection: adds what the catalogue lacks (and
    // loads one when there is none).
    void onUpdatePressureTestsModel();
    void setCurrentPressureValue(double value);
    void setPressureTestSuccessful(bool successful);
    // The provider's loss state changed: the alarm while it lasts in the
    // measurement, the regular indication when it ends.
    void pressureLossDetected();

signals:
    void pressureTestsDataModelChanged();
    void filteredPressureTestsDataModelChanged();
    void selectedPressureTestChanged();
    void selectedTestPressuresChanged();
    void currentTestPressureChanged();
    void currentTestPressureValueChanged();
    void selectedOperatingPressuresChanged();
    void currentOperatingPressureChanged();
    void selectedMeasEnvironmentsChanged();
    void currentMeasurementEnvChanged();
    void selectedPressureLossesChanged();
    void currentAllowedPressureLossChanged();
    void currentPressureValueChanged();
    void pressureTestSuccessfulChanged();

private:
    bool isCatalogueTest() const { return m_selected && m_selected != m_placeholder; }
    QString selectedId() const { return isCatalogueTest() ? m_selected->testId() : QString(); }
    void applyTestTimes(const PressureTestSettingsValue *stabilization, const PressureTestSettingsValue *measurement,
                        bool useStabilization);
    void resetSettings();
    void applyFirstRows(PressureTestDescription *test);
    // Deletes the catalogue after the selection that points into it is reset.
    void dropCatalogue();

    PressureTestsDataProvider *m_provider = nullptr;
    PressureTestDescription *m_placeholder = nullptr;
    QPointer<PressureTestsDataModel> m_model;
    QPointer<Tamvorin::FilterProxyModel> m_filter;
    QPointer<PressureTestDescription> m_selected;
    QPointer<PressureTestSettingsValue> m_currentTestPressure;
    QPointer<PressureTestSettingsValue> m_currentOperatingPressure;
    QPointer<PressureTestSettingsValue> m_currentMeasurementEnv;
    QPointer<PressureTestSettingsValue> m_currentAllowedPressureLoss;
    double m_currentTestPressureValue = 0.0;
    double m_currentPressureValue = 0.0;
    bool m_pressureTestSuccessful = false;
};

} // namespace TamvorinUi
