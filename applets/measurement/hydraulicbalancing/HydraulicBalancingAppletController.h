#pragma once

#include "ValveCatalogue.h"

#include "libraries/TamvorinUi/controller/AppletControllerQorbs.h"
#include "libraries/TamvorinUi/controller/UnitChoice.h"

#include <QString>
#include <QStringList>

namespace TamvorinUi {

class HydraulicBalancingDataProvider;

// The hydraulic-balancing applet: the technician picks the balancing valve
// from the valve catalogue, zeroes the differential-pressure module (385 in
// hPa, 386 in bar) with its bypass open, and adjusts the valve while the
// applet shows the pressure across it and the flow through it.
//
// Three kinds of valve:
//   - static valves: a Kvs value; after the measurement the technician
//     types the result of the adjustment;
//   - valves with a presetting table: the page picks the presetting, whose
//     Kv value (and correction factor) the flow uses, and the presetting is
//     the adjustment result;
//   - pressure-independent valves ("FlowCon" but its type "S-JUST"): no Kvs;
//     the pressure is compared with the valve's minimum differential
//     pressure, and valves whose setting flag is "false" take the flow by hand.
//
// The catalogue is read once, at construction: the valve list in the
// language of the locale and the Kv table (ValveCatalogue). Choosing a
// valve type looks the valve up 100 ms later, on the controller's scheduler.
class HydraulicBalancingAppletController : public AppletControllerQorbs
{
    Q_OBJECT
    Q_PROPERTY(QStringList allowedPressureUnitDescriptionList READ allowedPressureUnitDescriptionList NOTIFY
                   allowedUnitListChanged)
    Q_PROPERTY(int currentUnitPressureIndex READ currentUnitPressureIndex NOTIFY currentUnitChanged)
    Q_PROPERTY(QStringList allowedFlowUnitDescriptionList READ allowedFlowUnitDescriptionList NOTIFY
                   allowedUnitListChanged)
    Q_PROPERTY(int currentUnitFlowIndex READ currentUnitFlowIndex NOTIFY currentUnitChanged)
    Q_PROPERTY(bool kvsValueNeeded READ kvsValueNeeded WRITE setKvsValueNeeded NOTIFY kvsValueNeededChanged)
    Q_PROPERTY(double kvsValue READ kvsValue WRITE setKvsValue NOTIFY kvsValueChanged)
    Q_PROPERTY(QString kvsValueString READ kvsValueString NOTIFY kvsValueChanged)
    Q_PROPERTY(double minDiffPressure READ minDiffPressure WRITE setMinDiffPressure NOTIFY minDiffPressureChanged)
    Q_PROPERTY(bool valveAdjustmentNeeded READ valveAdjustmentNeeded WRITE setValveAdjustmentNeeded NOTIFY
                   valveAdjustmentNeededChanged)
    Q_PROPERTY(QString valveAdjustment READ valveAdjustment WRITE setValveAdjustment NOTIFY valveAdjustmentChanged)
    Q_PROPERTY(bool manualFlowValueNeeded READ manualFlowValueNeeded WRITE setManualFlowValueNeeded NOTIFY
                   manualFlowValueNeededChanged)
    Q_PROPERTY(QString manualFlowValue READ manualFlowValue WRITE setManualFlowValue NOTIFY manualFlowValueChanged)
    Q_PROPERTY(double currentPressure READ currentPressure WRITE setCurrentPressure NOTIFY currentPressureChanged)
    Q_PROPERTY(bool correctFlowDirection READ correctFlowDirection WRITE setCorrectFlowDirection NOTIFY
                   correctFlowDirectionChanged)
    Q_PROPERTY(bool initialMeasurementDone READ initialMeasurementDone WRITE setInitialMeasurementDone NOTIFY
                   initialMeasurementDoneChanged)
    Q_PROPERTY(QStringList valveManufacturerList READ valveManufacturerList NOTIFY valveManufacturerListChanged)
    Q_PROPERTY(QStringList valveTypeList READ valveTypeList NOTIFY valveTypeListChanged)
    Q_PROPERTY(QStringList valveDesignList READ valveDesignList NOTIFY valveDesignListChanged)
    Q_PROPERTY(QStringList dynamicValveSettingList READ dynamicValveSettingList NOTIFY dynamicValveSettingListChanged)
    Q_PROPERTY(QStringList dynamicKvValueList READ dynamicKvValueList NOTIFY dynamicKvValueListChanged)
    Q_PROPERTY(QStringList dynamicDiffPList READ dynamicDiffPList NOTIFY dynamicDiffPListChanged)
    Q_PROPERTY(bool dynamicValveSettingsNeeded READ dynamicValveSettingsNeeded WRITE setDynamicValveSettingsNeeded
                   NOTIFY dynamicValveSettingsNeededChanged)
    Q_PROPERTY(QString currentManufacturer READ currentManufacturer NOTIFY currentManufacturerChanged)
    Q_PROPERTY(QString currentValveType READ currentValveType NOTIFY currentValveTypeChanged)
    Q_PROPERTY(QString currentValveDesign READ currentValveDesign NOTIFY currentValveDesignChanged)
    // Why the catalogue cannot be used (translated); empty when both files were read.
    Q_PROPERTY(QString valveCatalogueProblem READ valveCatalogueProblem CONSTANT)

public:
    static constexpr char ControllerName[] = "HydraulicBalancingAppletController";
    static constexpr char KeyPressureUnit[] = "PressureUnit";
    static constexpr char KeyFlowUnit[] = "FlowUnit";
    static constexpr char KeyExpertMode[] = "ExpertMode";
    static constexpr int DefaultPressureUnit = 12; // kPa
    static constexpr int DefaultFlowUnit = 32;     // l/h
    static constexpr int LookUpDelayMs = 100;
    // The manufacturer of the pressure-independent valves and its one type with a Kvs value.
    static constexpr char PressureIndependentManufacturer[] = "FlowCon";
    static constexpr char KvsTypeOfPressureIndependent[] = "S-JUST";

    // The shipped catalogue in the language of the system locale.
    explicit HydraulicBalancingAppletController(QObject *parent = nullptr);
    // The catalogue of that folder, in the language of that locale name ("de_AT").
    HydraulicBalancingAppletController(const QString &catalogueDirectory, const QString &localeName,
                                       QObject *parent = nullptr);
    ~HydraulicBalancingAppletController() override;

    static QStringList compatibleSensorTypes();
    static QList<int> flowUnitChoices();

    QStringList allowedPressureUnitDescriptionList() const { return m_pressureUnit.symbols(); }
    int currentUnitPressureIndex() const { return m_pressureUnit.index(); }
    int currentPressureUnit() const { return m_pressureUnit.unit(); }
    QStringList allowedFlowUnitDescriptionList() const { return m_flowUnit.symbols(); }
    int currentUnitFlowIndex() const { return m_flowUnit.index(); }
    int currentFlowUnit() const { return m_flowUnit.unit(); }

    bool kvsValueNeeded() const { return m_kvsValueNeeded; }
    double kvsValue() const { return m_kvsValue; }
    QString kvsValueString() const { return m_kvsValueString; }
    double minDiffPressure() const { return m_minDiffPressure; }
    bool valveAdjustmentNeeded() const { return m_valveAdjustmentNeeded; }
    QString valveAdjustment() const { return m_valveAdjustment; }
    bool manualFlowValueNeeded() const { return m_manualFlowValueNeeded; }
    QString manualFlowValue() const { return m_manualFlowValue; }
    double currentPressure() const { return m_currentPressure; }
    bool correctFlowDirection() const { return m_correctFlowDirection; }
    bool initialMeasurementDone() const { return m_initialMeasurementDone; }
    QStringList valveManufacturerList() const { return m_valveManufacturerList; }
    QStringList valveTypeList() const { return m_valveTypeList; }
    QStringList valveDesignList() const { return m_valveDesignList; }
    QStringList dynamicValveSettingList() const { return m_dynamicValveSettingList; }
    QStringList dynamicKvValueList() const { return m_dynamicKvValueList; }
    QStringList dynamicDiffPList() const { return m_dynamicDiffPList; }
    bool dynamicValveSettingsNeeded() const { return m_dynamicValveSettingsNeeded; }
    QString currentManufacturer() const { return m_currentManufacturer; }
    QString currentValveType() const { return m_currentValveType; }
    QString currentValveDesign() const { return m_currentValveDesign; }
    QString currentValveTableId() const { return m_currentValveTableId; }
    QString valveCatalogueProblem() const { return m_valveCatalogueProblem; }
    const ValveCatalogue &catalogue() const { return m_catalogue; }
    HydraulicBalancingDataProvider *hydraulicBalancingDataProvider() const { return m_provider; }

    // Selection lists (each emits its change signal, also when only "----" is left).
    Q_INVOKABLE void setValveManufacturerList();
    Q_INVOKABLE void setValveTypeList(const QString &currentManufacturer);
    Q_INVOKABLE void setValveDesignList(const QString &currentManufacturer, const QString &currentType);
    // The unit at that position (the default outside the list); stored and announced at every call.
    Q_INVOKABLE void setCurrentUnitPressureIndex(int index);
    Q_INVOKABLE void setCurrentUnitFlowIndex(int index);
    // The valve of manufacturer, type and design entry: its Kvs value and
    // its presetting table. Finding nothing changes nothing.
    Q_INVOKABLE void searchKvsFactorFromValveSelection(const QString &manu, const QString &type, const QString &design);
    Q_INVOKABLE void searchKvsFactorFromValveSelection(const QString &manu, const QString &type);
    // The presettings, Kv values and correction factors of the table ("-": nothing).
    Q_INVOKABLE void searchDynamicValueListsFromValveSelection(const QString &currentValveKvId);
    // The minimum differential pressure and the setting flag of the first
    // valve of manufacturer and type.
    Q_INVOKABLE void searchMinDiffPressureFromValveSelection(const QString &manu, const QString &type);
    // Zeroes the module ("Z_ZERO" with indicator and sound; nothing is sent
    // without one) and restarts the provider's mean with zeros.
    Q_INVOKABLE void setZeroPoint();
    Q_INVOKABLE void setCurrentManufacturer(const QString &manufacturer);
    Q_INVOKABLE void setCurrentValveType(const QString &type);
    Q_INVOKABLE void setCurrentValveDesign(const QString &design);

    // The base's step first, then the provider's; the value series records
    // from Start to Stop (the CSV export's rows).
    void setWorkflowState(WorkflowStateType state) override;
    // This applet shows no minimum or maximum.
    void updateMinMaxVisibility() override {}

public slots:
    // A catalogue text: a single "," is read as the decimal point. A text
    // that is no number keeps kvsValue but becomes kvsValueString.
    void setKvsValue(const QString &kvsValue);
    void setKvsValue(double kvsValue);
    // "-" changes nothing; a text that is no number gives the factor 1.
    void setDiffPCorrFactor(const QString &factor);
    void setMinDiffPressure(double kilopascal);
    void setKvsValueNeeded(bool needed);
    void setValveAdjustmentNeeded(bool needed);
    void setValveAdjustment(const QString &adjustment);
    void setManualFlowValue(const QString &value);
    void setCurrentPressure(double pressure);
    void setCorrectFlowDirection(bool correct);
    void setInitialMeasurementDone(bool done);
    void setManualFlowValueNeeded(bool needed);
    void setDynamicValveSettingsNeeded(bool needed);

signals:
    void kvsValueChanged(double kvsValue);
    void valveAdjustmentChanged(const QString &valveAdjustment);
    void currentPressureChanged(double pressure);
    void correctFlowDirectionChanged(bool correct);
    void valveManufacturerListChanged(const QStringList &list);
    void valveTypeListChanged(const QStringList &list);
    void valveDesignListChanged(const QStringList &list);
    void currentManufacturerChanged(const QString &manufacturer);
    void currentValveTypeChanged(const QString &type);
    void currentValveDesignChanged(const QString &design);
    void kvsValueNeededChanged();
    void minDiffPressureChanged();
    void manualFlowValueChanged();
    void initialMeasurementDoneChanged();
    void manualFlowValueNeededChanged();
    void valveAdjustmentNeededChanged();
    void dynamicValveSettingListChanged();
    void dynamicKvValueListChanged();
    void dynamicDiffPListChanged();
    void dynamicValveSettingsNeededChanged();

private:
    ControllerSettingsGroup settingsGroup() const { return ControllerSettingsGroup(settingsGroupName()); }
    void loadCatalogue(const QString &directory, const QString &localeName);
    bool isNoSelection(const QString &text) const;

    HydraulicBalancingDataProvider *m_provider = nullptr;
    ValveCatalogue m_catalogue;
    QString m_valveCatalogueProblem;
    UnitChoice m_pressureUnit;
    UnitChoice m_flowUnit;

    bool m_kvsValueNeeded = true;
    double m_kvsValue = 0.0;
    QString m_kvsValueString = QStringLiteral("0.0");
    double m_minDiffPressure = 0.0;
    bool m_valveAdjustmentNeeded = false;
    QString m_valveAdjustment;
    bool m_manualFlowValueNeeded = false;
    QString m_manualFlowValue;
    double m_currentPressure = 0.0;
    bool m_correctFlowDirection = true;
    bool m_initialMeasurementDone = false;
    QStringList m_valveManufacturerList;
    QStringList m_valveTypeList;
    QStringList m_valveDesignList;
    QStringList m_dynamicValveSettingList;
    QStringList m_dynamicKvValueList;
    QStringList m_dynamicDiffPList;
    bool m_dynamicValveSettingsNeeded = false;
    QString m_currentManufacturer;
    QString m_currentValveType;
    QString m_currentValveDesign;
    QString m_currentValveTableId;
};

} // namespace TamvorinUi
