#pragma once

#include "applets/measurement/leakagerate/VolDeterminationState.h"

#include "libraries/TamvorinUi/controller/AppletControllerQorbs.h"
#include "libraries/TamvorinUi/controller/UnitChoice.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace TamvorinUi {

class LeakageRateDataProvider;

// The leakage-rate applet: the leakage rate of a gas line, measured with a
// pressure sensor module at a chosen operating pressure with air or natural
// gas as test medium. The line volume is typed in or determined by a volume
// determination (a known reference volume taken from the pressurised line)
// before the measurement, while the workflow is in Settings.
//
// The controller keeps the measurement settings in its group
// "LeakageRateAppletController": pressure unit, stabilization switch, expert
// mode, both maximum times (minutes), reference volume (millilitres),
// operating pressure index and test medium. It runs the steps of the volume
// determination and relays values between the page and its data provider.
class LeakageRateAppletController : public AppletControllerQorbs
{
    Q_OBJECT
    Q_PROPERTY(QStringList allowedPressureUnitDescriptionList READ allowedPressureUnitDescriptionList NOTIFY
                   allowedUnitListChanged)
    Q_PROPERTY(int currentUnitPressureIndex READ currentUnitPressureIndex NOTIFY currentUnitChanged)
    Q_PROPERTY(TamvorinUi::VolDeterminationState::VolDeterminationStateType volDeterminationState READ
                   volDeterminationState WRITE setVolDeterminationState NOTIFY volDeterminationStateChanged)
    Q_PROPERTY(double referenceVolume READ referenceVolume WRITE setReferenceVolume NOTIFY referenceVolumeChanged)
    Q_PROPERTY(double volDetStartPressure READ volDetStartPressure WRITE setVolDetStartPressure NOTIFY
                   volDetStartPressureChanged)
    Q_PROPERTY(double volDetEndPressure READ volDetEndPressure WRITE setVolDetEndPressure NOTIFY
                   volDetEndPressureChanged)
    Q_PROPERTY(double lineVolume READ lineVolume WRITE setLineVolume NOTIFY lineVolumeChanged)
    Q_PROPERTY(bool lineVolumeValid READ lineVolumeValid WRITE setLineVolumeValid NOTIFY lineVolumeValidChanged)
    Q_PROPERTY(QStringList testMediums READ testMediums NOTIFY testMediumsChanged)
    Q_PROPERTY(QString currentTestMedium READ currentTestMedium WRITE setCurrentTestMedium NOTIFY
                   currentTestMediumChanged)
    Q_PROPERTY(int maximumStabilizationTime READ maximumStabilizationTime NOTIFY maximumStabilizationTimeChanged)
    Q_PROPERTY(int maximumMeasurementTime READ maximumMeasurementTime NOTIFY maximumMeasurementTimeChanged)
    Q_PROPERTY(QStringList testingPressureList READ testingPressureList NOTIFY testingPressureListChanged)
    Q_PROPERTY(QStringList operatingPressureList READ operatingPressureList NOTIFY testingPressureListChanged)
    Q_PROPERTY(int operatingPressureIndex READ operatingPressureIndex WRITE setOperatingPressureIndex NOTIFY
                   operatingPressureIndexChanged)
    Q_PROPERTY(double operatingPressure READ operatingPressure WRITE setOperatingPressure NOTIFY
                   operatingPressureChanged)
    Q_PROPERTY(QString measurementResult READ measurementResult WRITE setMeasurementResult NOTIFY
                   measurementResultChanged)

public:
    using VolDeterminationStateType = VolDeterminationState::VolDeterminationStateType;

    // Settings keys of the group.
    static constexpr char KeyPressureUnit[] = "PressureUnit";
    static constexpr char KeyUseStabilization[] = "UseStabilization";
    static constexpr char KeyMaximumStabilizationTime[] = "MaximumStabilizationTime";
    static constexpr char KeyMaximumMeasurementTime[] = "MaximumMeasurementTime";
    static constexpr char KeyReferenceVolume[] = "ReferenceVolume";
    static constexpr char KeyOperatingPressureIndex[] = "OperatingPressureIndex";
    static constexpr char KeyCurrentTestMedium[] = "CurrentTestMedium";

    static constexpr int DefaultMaximumStabilizationMinutes = 10;
    static constexpr int DefaultMaximumMeasurementMinutes = 5;
    // The volume of the syringe the determination takes from the line, in millilitres.
    static constexpr double DefaultReferenceVolume = 108.0;

    // One row of the volume table: line volumes below upperBound litres get
    // these maximum times (minutes); the last row also serves larger volumes.
    struct VolumeTimes
    {
        double upperBound;
        int stabilizationMinutes;
        int measurementMinutes;
    };
    static const std::array<VolumeTimes, 5> &volumeTimes();

    // The module types of the applet: six pressure modules where the default
    // locale is one of Italy's ("…_IT"), else the 333 module only.
    static QStringList compatibleTypesForLocale(const QLocale &locale);

    explicit LeakageRateAppletController(QObject *parent = nullptr);
    ~LeakageRateAppletController() override;

    QStringList allowedPressureUnitDescriptionList() const { return m_pressureUnit.symbols(); }
    int currentUnitPressureIndex() const { return m_pressureUnit.index(); }
    int currentPressureUnit() const { return m_pressureUnit.unit(); }
    VolDeterminationStateType volDeterminationState() const { return m_volDeterminationState; }
    double referenceVolume() const { return m_referenceVolume; }
    double volDetStartPressure() const { return m_volDetStartPressure; }
    double volDetEndPressure() const { return m_volDetEndPressure; }
    double lineVolume() const { return m_lineVolume; }
    bool lineVolumeValid() const { return m_lineVolumeValid; }
    // The media as shown (translated); the chosen one as shown.
    QStringList testMediums() const;
    QString currentTestMedium() const;
    int maximumStabilizationTime() const { return m_maximumStabilizationTime; }
    int maximumMeasurementTime() const { return m_maximumMeasurementTime; }
    QStringList testingPressureList() const { return m_testingPressureList; }
    QStringList operatingPressureList() const { return m_operatingPressureList; }
    int operatingPressureIndex() const { return m_operatingPressureIndex; }
    double operatingPressure() const { return m_operatingPressure; }
    QString measurementResult() const { return m_measurementResult; }

    LeakageRateDataProvider *leakageRateDataProvider() const { return m_provider; }

    // Advances the volume determination by one step (from the current one
    // when the argument is None); only while the workflow is in Settings.
    Q_INVOKABLE void incrementVolDeterminationState(
            TamvorinUi::VolDeterminationState::VolDeterminationStateType currentState = VolDeterminationState::None);
    Q_INVOKABLE void configureGraph() override;
    // The flag has no effect here.
    Q_INVOKABLE void setCurrentUnitPressureIndex(int index, bool unused = false);
    // Both maximum times from the line volume's row of the volume table; a
    // line volume of 0 or less changes nothing.
    Q_INVOKABLE void assignMeasurementMaximumTimingsFromVolume();
    // Minutes; the provider gets seconds. A negative time is refused.
    Q_INVOKABLE void setMaximumStabilizationTime(int minutes);
    Q_INVOKABLE void setMaximumMeasurementTime(int minutes);
    // Zeroes the module's pressure sensor.
    Q_INVOKABLE void setZeroPoint();
    Q_INVOKABLE void setCurrentTestMedium(const QString &testMedium);

    // Base behaviour, then "UseStabilization" is stored.
    void setUsePreMeasurement(bool usePreMeasurement) override;
    // No minimum or maximum texts in this applet's data view.
    void updateMinMaxVisibility() override;
    // The base first, then the provider.
    void setWorkflowState(WorkflowStateType state) override;

public slots:
    void setVolDeterminationState(TamvorinUi::VolDeterminationState::VolDeterminationStateType state);
    // Millilitres; always stored and passed on.
    void setReferenceVolume(double millilitres);
    void setVolDetStartPressure(double pressure);
    void setVolDetEndPressure(double pressure);
    // Litres.
    void setLineVolume(double litres);
    void setLineVolumeValid(bool valid);
    // A position of operatingPressureList; other indexes are refused.
    void setOperatingPressureIndex(int index);
    // hPa.
    void setOperatingPressure(double hPa);
    void setMeasurementResult(const QString &result);

signals:
    void volDeterminationStateChanged(TamvorinUi::VolDeterminationState::VolDeterminationStateType state);
    void referenceVolumeChanged(double referenceVolume);
    void volDetStartPressureChanged(double volDetStartPressure);
    void volDetEndPressureChanged(double volDetEndPressure);
    void lineVolumeChanged(double lineVolume);
    void lineVolumeValidChanged(bool lineVolumeValid);
    void testMediumsChanged(QStringList testMediums);
    void currentTestMediumChanged(QString currentTestMedium);
    void maximumStabilizationTimeChanged(int minutes);
    void maximumMeasurementTimeChanged(int minutes);
    void testingPressureListChanged(QStringList testingPressureList);
    void operatingPressureIndexChanged(int operatingPressureIndex);
    void operatingPressureChanged(double operatingPressure);
    void measurementResultChanged(QString measurementResult);

private:
    void applyPressureUnit(int unit);

    LeakageRateDataProvider *m_provider = nullptr;
    UnitChoice m_pressureUnit;
    VolDeterminationStateType m_volDeterminationState = VolDeterminationState::None;
    double m_referenceVolume = DefaultReferenceVolume;
    double m_volDetStartPressure = -10000.0;
    double m_volDetEndPressure = -10000.0;
    double m_lineVolume = -10000.0;
    bool m_lineVolumeValid = false;
    QStringList m_testMediums;
    QString m_currentTestMedium;
    int m_maximumStabilizationTime = DefaultMaximumStabilizationMinutes;
    int m_maximumMeasurementTime = DefaultMaximumMeasurementMinutes;
    QStringList m_testingPressureList;
    QStringList m_operatingPressureList;
    int m_operatingPressureIndex = 0;
    double m_operatingPressure = 0.0;
    QString m_measurementResult;
};

} // namespace TamvorinUi
