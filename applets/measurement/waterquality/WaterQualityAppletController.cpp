/*
 * Switches a water module between EC and pH measurement, walks it through calibration and passes
 * stored settings on to the data provider. Commands leave through sendModuleCommand(); answers
 * come back as status bytes on the provider's signals, and handleSensorStatus() sorts them into
 * hold, countdown and calibration reports. The timer, mode changes and status bytes share
 * m_measuredChannel and the phase counters. Measuring commands go out only in certain workflow
 * steps, so the order of setWorkflowState() and setCurrentMeasurementState() matters. In
 * calibration, m_calibrationState is what the page follows, while m_calibrationStep holds the
 * point last sent to the module until it is closed.
 */
#include "WaterQualityAppletController.h"

#include "WaterQualityDataProvider.h"

#include "core/device/DeviceQorbs.h"
#include "core/logger/LoggedDataCsv.h"
#include "core/measurement/Units.h"

#include <cmath>

namespace TamvorinUi {

using Tamvorin::WorkflowState;
using MS = WqMeasurementStates;
using CS = WqCalibrationStates;

namespace {

// These numbers also go to the provider through setMeasuringChannel(), so both classes have to
// agree on them.
constexpr int ChannelNone = 0;
constexpr int ChannelEc = 2;
constexpr int ChannelPh = 4;

// Status bytes of the module.
constexpr int NotCalibratedByte = 186;
// handleSensorStatus() treats 170 to 183 as one range of hold reports: 170 is a channel on hold,
// 172 to 183 is a countdown, and 171 has no action of its own beyond the return to Settings that
// the whole range shares.
constexpr int OnHoldByte = 170;
constexpr int FirstCountdownByte = 172;
constexpr int LastCountdownByte = 183;

const QByteArray MeasureEcCommand = QByteArrayLiteral("S_MEASUR_E");
const QByteArray MeasurePhCommand = QByteArrayLiteral("S_MEASUR_P");
const QByteArray EcFactoryCommand = QByteArrayLiteral("S_EC_DEFAULT");
const QByteArray PhFactoryCommand = QByteArrayLiteral("S_PH_DEFAULT");
const QLatin1String NewFirmwareMarker("XX.0.2.");
const QLatin1String PhModuleType("510");

// The calibration command of a point; empty for every other step.
QByteArray calibrationCommand(int step)
{
    // sendCalibrationCommand() asks for a command once isEcStep() or isPhStep() accepts the step.
    // A point added to those tests needs a case here too, or an empty command would go to the
    // module.
    switch (step) {
    case CS::CALIBRATION_STATE_ec1288:
        return QByteArrayLiteral("S_ECCALX212880");
    case CS::CALIBRATION_STATE_ec1413:
        return QByteArrayLiteral("S_ECCALX101413");
    case CS::CALIBRATION_STATE_ph7:
        return QByteArrayLiteral("S_PHCALX10700");
    case CS::CALIBRATION_STATE_ph4:
        return QByteArrayLiteral("S_PHCALX20401");
    case CS::CALIBRATION_STATE_ph10:
        return QByteArrayLiteral("S_PHCALX41001");
    default:
        return QByteArray();
    }
}

bool isEcStep(int step)
{
    return step == CS::CALIBRATION_STATE_ec1288 || step == CS::CALIBRATION_STATE_ec1413;
}

bool isPhStep(int step)
{
    // A range test, so it holds only while the pH points are numbered as one block that starts
    // with ph7 and ends with ph10.
    return step >= CS::CALIBRATION_STATE_ph7 && step <= CS::CALIBRATION_STATE_ph10;
}

bool isNormalByte(int byte)
{
    // The bytes that let a calibration finish once it has reached its result or ended in an error.
    return byte == 0 || byte == 1;
}

// Equal but for the last digits a double carries.
bool relativelyEqual(double a, double b)
{
    // The tolerance scales with the smaller value: 0.65 and 0.65 plus 1e-13 give 0.1 <= 0.65 and
    // count as equal, 0.65 and 0.66 give 1e10 and do not. Against zero only an exact zero is
    // equal, because the right side is then 0.
    return std::abs(a - b) * 1000000000000.0 <= std::min(std::abs(a), std::abs(b));
}

} // namespace

WaterQualityAppletController::WaterQualityAppletController(QObject *parent)
    : AppletControllerQorbs(parent)
    , m_hardnessUnit(QLatin1String(KeyUnit),
                     {Tamvorin::UNIT_HARDNESS_dh, Tamvorin::UNIT_HARDNESS_e, Tamvorin::UNIT_HARDNESS_fh,
                      Tamvorin::UNIT_HARDNESS_rh, Tamvorin::UNIT_REL_ppm, Tamvorin::UNIT_REL_mg_per_liter,
                      Tamvorin::UNIT_REL_mmol_per_liter},
                     Tamvorin::UNIT_HARDNESS_dh)
    , m_measurementTimer(this, [this]() { onMeasurementTimerTimeout(); }, true)
{
    // Set first: the measurement mode read below may start the timer.
    m_measurementTimer.setInterval(PhaseTickMs);
    // The rest of the constructor depends on its order: the provider has to exist before it is
    // connected, and the connections have to stand before the settings are read, because the
    // setters reach the provider through their signals.
    setObjectName(QLatin1String(ControllerName));
    setCompatibleDeviceTypes({QStringLiteral("510"), QStringLiteral("511")});

    m_waterQualityDataProvider = adoptDataProvider(new WaterQualityDataProvider(deviceProvider(), nullptr));
    WaterQualityDataProvider *provider = m_waterQualityDataProvider;
    // The provider takes its time from the controller's now(), so both work with the same clock.
    provider->setTimeSource([this]() { return now(); });

    connect(provider, &WaterQualityDataProvider::ecSensorStatusChanged, this,
            &WaterQualityAppletController::onEcSensorStatusChanged);
    connect(provider, &WaterQualityDataProvider::phSensorStatusChanged, this,
            &WaterQualityAppletController::onPhSensorStatusChanged);
    connect(provider, &WaterQualityDataProvider::stopCurrentProgress, this,
            &WaterQualityAppletController::onStopCurrentProgress);
    connect(provider, &WaterQualityDataProvider::phPtsValueChanged, this, &WaterQualityAppletController::setPts);
    connect(provider, &WaterQualityDataProvider::ecKFactorLowChanged, this,
            &WaterQualityAppletController::setKFactorLow);
    connect(provider, &WaterQualityDataProvider::ecKFactorHighChanged, this,
            &WaterQualityAppletController::setKFactorHigh);
    connect(provider, &WaterQualityDataProvider::sensTempChanged, this, &WaterQualityAppletController::setSensTemp);
    // From here on the direction turns: the connections above bring module reports up to the
    // controller, these carry the user's settings down to the provider.
    connect(this, &WaterQualityAppletController::waterTreatmentChanged, provider,
            &WaterQualityDataProvider::setWaterTreatment);
    connect(this, &WaterQualityAppletController::manualHardnessChanged, provider,
            &WaterQualityDataProvider::setManualHardness);
    connect(this, &WaterQualityAppletController::tdsFactorChanged, provider, &WaterQualityDataProvider::setTdsFactor);
    connect(this, &WaterQualityAppletController::tempCoeffChanged, provider,
            &WaterQualityDataProvider::setTempCoeff);
    connect(this, &WaterQualityAppletController::refTempChanged, provider, &WaterQualityDataProvider::setRefTemp);
    connect(this, &WaterQualityAppletController::showHardnessChanged, provider,
            &WaterQualityDataProvider::setShowHardness);
    connect(this, &AppletControllerBase::isHoldChanged, provider, &WaterQualityDataProvider::setHoldMode);
    connect(this, &AppletControllerBase::isCompatibleChanged, this,
            &WaterQualityAppletController::onIsCompatibleChanged);
    // Another compatible module in place of this one (a "511" for a "510")
    // changes no compatibility: its type and firmware still decide the flags.
    connect(this, &AppletControllerBase::deviceTypeIdChanged, this, [this]() {
        // The signal may also come for the module already identified. Without the comparison, the
        // default cell factors would then replace those the module has reported in the meantime.
        if (isCompatible() && moduleIdentity() != m_identifiedModule)
            onIsCompatibleChanged(true);
    });
    connect(this, &WaterQualityAppletController::singleAutoMeasurementChanged, provider,
            &WaterQualityDataProvider::setSingleAutoMeasurement);

    emit allowedUnitListChanged();
    // A stored value reaches the provider only if it differs from the member's initial value,
    // since the setters emit nothing for an equal one. The measurement mode is the exception: it
    // is applied, written back and signalled each time.
    const ControllerSettingsGroup group = settingsGroup();
    m_hardnessUnit.load(group, [this](int unit) { applyHardnessUnit(unit); });
    emit currentUnitChanged();
    setPh10CalibrationAllowed(group.value(QLatin1String(KeyPh10CalibrationAllowed), false).toBool());
    setCurrentMeasurementMode(group.value(QLatin1String(KeyMeasurementMode), 0).toInt());
    setExpertMode(group.value(QLatin1String(KeyExpertMode), false).toBool());
    setTdsFactor(group.value(QLatin1String(KeyTdsFactor), 0.65).toDouble());
    setRefTemp(group.value(QLatin1String(KeyReferenceTemperature), 25.0).toDouble());
    setTempCoeff(group.value(QLatin1String(KeyTemperatureCoefficient), 1.88).toDouble());
}

WaterQualityAppletController::~WaterQualityAppletController() = default;

void WaterQualityAppletController::setScheduler(Tamvorin::Scheduler *scheduler)
{
    // The running state is read before the timer gets its new scheduler, and a timer that was
    // running is started again on it, so that a phase in progress goes on. A stopped timer stays
    // stopped.
    AppletControllerQorbs::setScheduler(scheduler);
    const bool running = m_measurementTimer.isActive();
    m_measurementTimer.setScheduler(scheduler);
    if (running)
        m_measurementTimer.start();
}

// --- units and stored settings --------------------------------------------------------

void WaterQualityAppletController::applyHardnessUnit(int unit)
{
    m_waterQualityDataProvider->setHardnessUnit(unit);
}

void WaterQualityAppletController::setCurrentUnitWaterQualityIndex(int index)
{
    // The same callback serves loading and selecting, which keeps the provider's unit equal to the
    // one held here. The signal follows even if the index selects the unit already in use.
    m_hardnessUnit.select(index, settingsGroup(), [this](int unit) { applyHardnessUnit(unit); });
    emit currentUnitChanged();
}

bool WaterQualityAppletController::storeDouble(double &member, double value, const char *key)
{
    // NaN and infinity are refused here, so they reach neither the settings nor the provider.
    // False tells the setter to stay silent, which also ends signal loops between a page and the
    // controller when the same value comes back.
    if (!std::isfinite(value) || relativelyEqual(member, value))
        return false;
    settingsGroup().setValue(QLatin1String(key), value);
    member = value;
    return true;
}

void WaterQualityAppletController::setTdsFactor(double tdsFactor)
{
    if (storeDouble(m_tdsFactor, tdsFactor, KeyTdsFactor))
        emit tdsFactorChanged(m_tdsFactor);
}

void WaterQualityAppletController::setRefTemp(double refTemp)
{
    if (storeDouble(m_refTemp, refTemp, KeyReferenceTemperature))
        emit refTempChanged(m_refTemp);
}

void WaterQualityAppletController::setTempCoeff(double tempCoeff)
{
    if (storeDouble(m_tempCoeff, tempCoeff, KeyTemperatureCoefficient))
        emit tempCoeffChanged(m_tempCoeff);
}

void WaterQualityAppletController::setPh10CalibrationAllowed(bool ph10CalibrationAllowed)
{
    if (ph10CalibrationAllowed == m_ph10CalibrationAllowed)
        return;
    settingsGroup().setValue(QLatin1String(KeyPh10CalibrationAllowed), ph10CalibrationAllowed);
    m_ph10CalibrationAllowed = ph10CalibrationAllowed;
    emit ph10CalibrationAllowedChanged();
}

// Held in memory only, as are the water treatment and the manual hardness below: their setters
// signal a change but write nothing to the settings group.
void WaterQualityAppletController::setShowHardness(bool showHardness)
{
    if (showHardness == m_showHardness)
        return;
    m_showHardness = showHardness;
    emit showHardnessChanged(showHardness);
}

void WaterQualityAppletController::setPhModePossible(bool phModePossible)
{
    if (phModePossible == m_phModePossible)
        return;
    m_phModePossible = phModePossible;
    emit phModePossibleChanged();
}

void WaterQualityAppletController::setNewFirmwareVersionDetected(bool newFirmwareVersionDetected)
{
    if (newFirmwareVersionDetected == m_newFirmwareVersionDetected)
        return;
    m_newFirmwareVersionDetected = newFirmwareVersionDetected;
    emit newFirmwareVersionDetectedChanged();
}

void WaterQualityAppletController::setWaterTreatment(QString waterTreatment)
{
    if (waterTreatment == m_waterTreatment)
        return;
    m_waterTreatment = waterTreatment;
    emit waterTreatmentChanged(m_waterTreatment);
}

void WaterQualityAppletController::setManualHardness(QString manualHardness)
{
    if (manualHardness == m_manualHardness)
        return;
    m_manualHardness = manualHardness;
    emit manualHardnessChanged(m_manualHardness);
}

void WaterQualityAppletController::setPts(double phSlope)
{
    // The slope as a percentage of the ideal one, with the sign turned: a slope of minus
    // IdealPhSlope gives 100. The rounding keeps one decimal, so 98.76 becomes 987.6, then 988,
    // then 98.8.
    const double percent = phSlope * -100.0 / IdealPhSlope;
    m_pts = std::round(percent * 10.0) / 10.0;
    emit ptsChanged(m_pts);
}

void WaterQualityAppletController::setKFactorLow(double kFactorLow)
{
    // Stored and signalled without a comparison, so a page also hears a repeated value.
    // handleEcCalibrationStatus() reads both factors to tell a sensor error from a reference
    // error.
    m_kFactorLow = kFactorLow;
    emit kFactorLowChanged(m_kFactorLow);
}

void WaterQualityAppletController::setKFactorHigh(double kFactorHigh)
{
    m_kFactorHigh = kFactorHigh;
    emit kFactorHighChanged(m_kFactorHigh);
}

void WaterQualityAppletController::setSensTemp(double sensTemp)
{
    m_sensorTemperature = sensTemp;
}

QString WaterQualityAppletController::moduleIdentity() const
{
    const Tamvorin::DeviceQorbs *module = currentDeviceQorbs();
    // Type and firmware together, so that the same type with another firmware counts as another
    // module. Empty when no module is present.
    return module ? module->deviceTypeCode() + QLatin1Char('/') + module->firmwareRevision() : QString();
}

void WaterQualityAppletController::onIsCompatibleChanged(bool compatible)
{
    // Forgetting the identity makes the next compatible module count as new, even if it is the
    // same one plugged in again. The flags and factors stay as they were until then.
    if (!compatible) {
        m_identifiedModule.clear();
        return;
    }
    m_identifiedModule = moduleIdentity();
    const Tamvorin::DeviceQorbs *module = currentDeviceQorbs();
    const QString firmware = module ? module->firmwareRevision() : QString();
    const QString type = module ? module->deviceTypeCode() : QString();
    // Both flags have to be set before the factors are chosen from them. A "510" starts with 1.16
    // and 1.16 if its firmware text contains the marker, otherwise with 1.1 and 1.12; other types
    // start with 0.98 and 0.99 whatever their firmware.
    setNewFirmwareVersionDetected(firmware.contains(NewFirmwareMarker));
    setPhModePossible(type == PhModuleType);
    // The module's own factors replace these as soon as it reports them.
    if (m_phModePossible) {
        setKFactorLow(m_newFirmwareVersionDetected ? 1.16 : 1.1);
        setKFactorHigh(m_newFirmwareVersionDetected ? 1.16 : 1.12);
    } else {
        setKFactorLow(0.98);
        setKFactorHigh(0.99);
    }
}

// --- commands -------------------------------------------------------------------------

void WaterQualityAppletController::sendModuleCommand(const QByteArray &command)
{
    Tamvorin::DeviceQorbs *module = currentDeviceQorbs();
    if (!module)
        return;
    // Works on a copy of the status last written, so apart from the sound the module gets the same
    // settings again along with the command. Without a module the command is dropped, not queued;
    // callers change their own state regardless.
    Tamvorin::BcmStatus status = module->lastWrittenBcmStatus();
    status.setSound(1);
    module->writeBcmStatus(status, command);
    updateBcm();
}

void WaterQualityAppletController::sendEcCalibrationFactoryReset()
{
    sendModuleCommand(EcFactoryCommand);
    // The old factors no longer apply after the reset, so both go to zero until the module reports
    // new ones. While one of them is zero, a reference failure during calibration is shown as a
    // sensor error.
    m_kFactorLow = 0.0;
    emit kFactorLowChanged(0.0);
    m_kFactorHigh = 0.0;
    emit kFactorHighChanged(0.0);
}

void WaterQualityAppletController::sendPhCalibrationFactoryReset()
{
    sendModuleCommand(PhFactoryCommand);
    m_pts = 0.0;
    emit ptsChanged(0.0);
}

// --- measurement flow -----------------------------------------------------------------

// The mode's index (0 EC and pH, 1 pH, 2 EC) as the state the module is
// driven in; another index leaves the state as it is.
void WaterQualityAppletController::applyMeasurementMode(int mode)
{
    switch (mode) {
    case 0:
        setCurrentMeasurementState(MS::MEASUREMENT_STATE_ec_ph);
        break;
    case 1:
        setCurrentMeasurementState(MS::MEASUREMENT_STATE_ph);
        break;
    case 2:
        setCurrentMeasurementState(MS::MEASUREMENT_STATE_ec);
        break;
    default:
        break;
    }
}

void WaterQualityAppletController::setCurrentMeasurementMode(int currentMeasurementMode)
{
    // An index outside 0 to 2 changes no measurement state but is still remembered, stored and
    // signalled. The remembered mode is what resetMeasurementState() and the end of a calibration
    // return to.
    applyMeasurementMode(currentMeasurementMode);
    m_measurementMode = currentMeasurementMode;
    settingsGroup().setValue(QLatin1String(KeyMeasurementMode), currentMeasurementMode);
    emit currentMeasurementModeChanged(currentMeasurementMode);
}

void WaterQualityAppletController::resetPhase()
{
    // Puts the phase back to its start: no channel, a full countdown, no completed phase and a
    // stopped timer. Whoever calls this for a new measurement has to choose the channel and apply
    // the timer rule afterwards.
    m_measuredChannel = ChannelNone;
    m_phaseCountdownMs = PhaseMs;
    m_phaseCount = 0;
    m_measurementTimer.stop();
}

void WaterQualityAppletController::applyTimerRule()
{
    switch (m_measurementState) {
    case MS::MEASUREMENT_STATE_ec_ph:
        // A single run in the combined mode is complete after two phases, one EC and one pH: the
        // count is 1 when pH takes over and 2 when pH has had its time. Without the single-run
        // flag the two channels alternate until something else stops them.
        if (m_singleAutoMeasurement && m_phaseCount >= 2) {
            m_measurementTimer.stop();
            stopSingleAutoMeasurement();
        } else {
            m_measurementTimer.start();
        }
        break;
    case MS::MEASUREMENT_STATE_ec:
    case MS::MEASUREMENT_STATE_ph:
        // With a single parameter there is nothing to alternate, so the timer is needed only to
        // end a single run. In continuous measurement it stays stopped, as resetPhase() left it.
        if (m_singleAutoMeasurement)
            m_measurementTimer.start();
        break;
    default:
        m_measurementTimer.stop();
        break;
    }
}

void WaterQualityAppletController::applyMeasurementState(MeasurementStateType state)
{
    switch (state) {
    case MS::MEASUREMENT_STATE_none:
        resetPhase();
        break;
    // The combined mode shares the EC branch, so it always begins with EC; the timer later
    // switches to pH. The finished state falls through to the default: it sends nothing, and the
    // timer rule then stops the timer.
    case MS::MEASUREMENT_STATE_ec_ph:
    case MS::MEASUREMENT_STATE_ec:
        m_measuredChannel = ChannelEc;
        sendModuleCommand(MeasureEcCommand);
        break;
    case MS::MEASUREMENT_STATE_ph:
        m_measuredChannel = ChannelPh;
        sendModuleCommand(MeasurePhCommand);
        break;
    default:
        break;
    }
    applyTimerRule();
    m_waterQualityDataProvider->setMeasuringChannel(m_measuredChannel);
}

void WaterQualityAppletController::setCurrentMeasurementState(MeasurementStateType currentMeasurementState)
{
    m_measurementState = currentMeasurementState;
    const WorkflowStateType workflow = workflowState();
    // In the remaining workflow steps, such as PreMeasurement during a calibration or
    // PostMeasurement with its frozen result, the state is only recorded and passed on. No command
    // goes out and the timer is not touched, so a caller that wants the module to measure must
    // change the workflow step first.
    if (workflow == WorkflowState::Measurement || workflow == WorkflowState::Settings
        || workflow == WorkflowState::None) {
        if (currentMeasurementState != MS::MEASUREMENT_STATE_none) {
            // The counters are cleared before the timer rule runs. With the count of 2 left by an
            // earlier single run, the rule would end the new one at once.
            resetPhase();
            applyTimerRule();
            m_waterQualityDataProvider->setMeasuringChannel(ChannelNone);
        }
        applyMeasurementState(currentMeasurementState);
    }
    m_waterQualityDataProvider->setMeasurementState(currentMeasurementState);
    emit currentMeasurementStateChanged(currentMeasurementState);
}

void WaterQualityAppletController::onMeasurementTimerTimeout()
{
    const WorkflowStateType workflow = workflowState();
    // A tick while the applet is hidden, the module is incompatible or another workflow step is
    // active does not count down, so the phase pauses and later goes on with the time it had left.
    if (!isCompatible() || !isVisible()
        || (workflow != WorkflowState::Measurement && workflow != WorkflowState::Settings))
        return;
    m_phaseCountdownMs -= m_measurementTimer.interval();
    // The phase ends on exactly zero, so PhaseMs has to be a multiple of the timer interval;
    // otherwise the countdown would step past zero and the phase would not end.
    if (m_phaseCountdownMs != 0)
        return;
    m_phaseCountdownMs = PhaseMs;
    ++m_phaseCount;
    switch (m_measurementState) {
    case MS::MEASUREMENT_STATE_ec_ph:
        if (m_measuredChannel == ChannelEc) {
            m_measuredChannel = ChannelPh;
            sendModuleCommand(MeasurePhCommand);
        } else if (m_measuredChannel == ChannelPh) {
            m_measuredChannel = ChannelEc;
            sendModuleCommand(MeasureEcCommand);
        } else {
            return;
        }
        // The rule may finish a single run here, which resets m_measuredChannel to ChannelNone.
        // The provider is therefore told afterwards, with the member's value at that moment and
        // not the channel chosen above.
        applyTimerRule();
        m_waterQualityDataProvider->setMeasuringChannel(m_measuredChannel);
        break;
    case MS::MEASUREMENT_STATE_ec:
    case MS::MEASUREMENT_STATE_ph:
        if (m_singleAutoMeasurement)
            stopSingleAutoMeasurement();
        break;
    default:
        break;
    }
}

void WaterQualityAppletController::startSingleAutoMeasurement()
{
    // The flag comes first because the timer rule reads it, and the workflow step comes before the
    // mode because setCurrentMeasurementState() sends no command while the step is still
    // PostMeasurement.
    m_singleAutoMeasurement = true;
    emit singleAutoMeasurementChanged(true);
    setWorkflowState(WorkflowState::Measurement);
    applyMeasurementMode(m_measurementMode);
}

void WaterQualityAppletController::stopSingleAutoMeasurement()
{
    const WorkflowStateType workflow = workflowState();
    // Without an active workflow there is no result to freeze, so the run is dropped straight
    // away.
    if (workflow == WorkflowState::None || workflow == WorkflowState::Error) {
        resetMeasurementState();
        return;
    }
    switch (m_measurementState) {
    case MS::MEASUREMENT_STATE_ec_ph:
    case MS::MEASUREMENT_STATE_ec:
    case MS::MEASUREMENT_STATE_ph:
        // The state has to become finished before the workflow step changes: only in Measurement
        // or Settings does that call stop the timer and clear the channel. The hold comes last and
        // reaches the provider through isHoldChanged. The single-run flag stays set until
        // resetMeasurementState(), which a second call reaches through the finished case below.
        setCurrentMeasurementState(MS::MEASUREMENT_STATE_finished);
        setWorkflowState(WorkflowState::PostMeasurement);
        setIsHold(true);
        break;
    case MS::MEASUREMENT_STATE_finished:
        resetMeasurementState();
        break;
    default:
        break;
    }
}

void WaterQualityAppletController::resetMeasurementState()
{
    // Clearing the flag first makes the timer rule treat the mode applied at the end as continuous
    // measurement. The return to Settings has to come before that as well, since from
    // PostMeasurement the measuring command would not be sent. In None and Error the workflow step
    // is left alone.
    m_singleAutoMeasurement = false;
    const WorkflowStateType workflow = workflowState();
    if (workflow != WorkflowState::None && workflow != WorkflowState::Error)
        setWorkflowState(WorkflowState::Settings);
    setIsHold(false);
    emit singleAutoMeasurementChanged(false);
    setCurrentMeasurementMode(m_measurementMode);
}

void WaterQualityAppletController::onStopCurrentProgress()
{
    if (!isCompatible() || !isVisible())
        return;
    // A run in progress is first finished as usual, which puts the applet into PostMeasurement
    // with hold on; the reset then takes it back to Settings with hold off and the remembered mode
    // measuring again.
    stopSingleAutoMeasurement();
    resetMeasurementState();
    emit currentProgressStopped();
}

void WaterQualityAppletController::setWorkflowState(WorkflowStateType state)
{
    // The base class runs first and the step is read back from workflowState(), so what follows
    // uses the step actually held, not the one asked for.
    AppletControllerQorbs::setWorkflowState(state);
    if (workflowState() == WorkflowState::None) {
        // Set directly, because setCurrentMeasurementState() would go through the timer rule as
        // well. The provider gets the cleared channel and state before it hears of the new
        // workflow step below.
        m_measurementState = MS::MEASUREMENT_STATE_none;
        resetPhase();
        m_waterQualityDataProvider->setMeasuringChannel(ChannelNone);
        m_waterQualityDataProvider->setMeasurementState(MS::MEASUREMENT_STATE_none);
        emit currentMeasurementStateChanged(MS::MEASUREMENT_STATE_none);
        setCurrentCalibrationState(CS::CALIBRATION_STATE_none);
    }
    m_waterQualityDataProvider->setWorkflowState(workflowState());
}

// --- module status bytes --------------------------------------------------------------

void WaterQualityAppletController::onEcSensorStatusChanged(uchar ecSensorState)
{
    if (isCompatible() && isVisible())
        handleSensorStatus(ecSensorState, ChannelEc);
}

void WaterQualityAppletController::onPhSensorStatusChanged(uchar phSensorState)
{
    if (isCompatible() && isVisible())
        handleSensorStatus(phSensorState, ChannelPh);
}

void WaterQualityAppletController::handleSensorStatus(int byte, int channel)
{
    const bool calibrating = m_calibrationState != CS::CALIBRATION_STATE_none;
    const auto toCalibration = [this, channel](int reported) {
        if (channel == ChannelEc)
            handleEcCalibrationStatus(reported);
        else
            handlePhCalibrationStatus(reported);
    };
    // Outside a calibration the first such report sets the not-calibrated state. That state itself
    // counts as calibrating, so repeated reports go to the calibration handlers, which leave it
    // unchanged.
    if (byte == NotCalibratedByte) {
        if (calibrating)
            toCalibration(byte);
        else
            setCurrentCalibrationState(channel == ChannelEc ? CS::CALIBRATION_STATE_ec_not_calibrated
                                                            : CS::CALIBRATION_STATE_ph_not_calibrated);
        return;
    }
    const bool holdReport = byte >= OnHoldByte && byte <= LastCountdownByte;
    if (holdReport) {
        const WorkflowStateType workflow = workflowState();
        // A hold report in another step only brings the applet back to Settings; the byte itself
        // is used up, and the next report is the first to be acted on.
        if (workflow != WorkflowState::Settings && workflow != WorkflowState::Measurement) {
            setWorkflowState(WorkflowState::Settings);
            return;
        }
    }
    if (byte >= FirstCountdownByte && byte <= LastCountdownByte) {
        // The module counts down the parameter it does not measure.
        m_measuredChannel = channel == ChannelEc ? ChannelPh : ChannelEc;
        m_waterQualityDataProvider->setMeasuringChannel(m_measuredChannel);
        return;
    }
    if (holdReport) {
        // Only a hold on the channel believed to be measured matters: the module is then not doing
        // what it was told. A hold on the other channel is the normal case.
        if (byte != OnHoldByte || m_measuredChannel != channel)
            return;
        // The command is sent again on the report that makes the count reach
        // HoldReportsBeforeResend: with 3, the counts 0 and 1 return and the third report sends.
        // The reports need not follow each other directly, as other bytes do not clear the count.
        if (m_holdReportCount++ < HoldReportsBeforeResend - 1)
            return;
        m_holdReportCount = 0;
        m_measuredChannel = channel;
        sendModuleCommand(channel == ChannelEc ? MeasureEcCommand : MeasurePhCommand);
        applyTimerRule();
        m_waterQualityDataProvider->setMeasuringChannel(m_measuredChannel);
        return;
    }
    if (calibrating)
        toCalibration(byte);
}

// --- calibration flow -----------------------------------------------------------------

bool WaterQualityAppletController::isClosingState() const
{
    // Tests the visible state, not the step, so a page that has already moved on to another point
    // prevents the closing.
    return m_calibrationState == CS::CALIBRATION_STATE_ec_finished
            || m_calibrationState == CS::CALIBRATION_STATE_ph_finished;
}

void WaterQualityAppletController::closeCalibration()
{
    // The state goes to none before the workflow returns to Settings. Step 0 is no calibration
    // point, so the call between them sends nothing to the module and only clears the pH 10 start
    // temperature.
    setCurrentCalibrationState(CS::CALIBRATION_STATE_none);
    sendCalibrationCommand(0);
    setWorkflowState(WorkflowState::Settings);
}

void WaterQualityAppletController::assignCalibrationState(CalibrationStateType state)
{
    // Changes and signals the state only, leaving the step and the provider's calibration phase
    // alone. The pH handler uses it for errors, so the step stays a pH point and later bytes from
    // 12 to 20 still belong to it.
    if (state == m_calibrationState)
        return;
    m_calibrationState = state;
    emit currentCalibrationStateChanged(state);
    emit calibrationStateChanged(uchar(state));
}

void WaterQualityAppletController::setCurrentCalibrationMode(int currentCalibrationMode)
{
    if (currentCalibrationMode == 0) {
        setCurrentCalibrationState(CS::CALIBRATION_STATE_none);
        // The measurement mode is restored only when a calibration mode was set before, so
        // choosing 0 twice does not send the measuring command again.
        if (m_calibrationMode != 0)
            setCurrentMeasurementMode(m_measurementMode);
    } else if (isEcStep(currentCalibrationMode)) {
        // The point is chosen first, then the module is set to measure the matching parameter. The
        // calibration command itself waits for startCalibration().
        setCurrentCalibrationState(CalibrationStateType(currentCalibrationMode));
        setCurrentMeasurementState(MS::MEASUREMENT_STATE_ec);
    } else if (isPhStep(currentCalibrationMode)) {
        setCurrentCalibrationState(CalibrationStateType(currentCalibrationMode));
        setCurrentMeasurementState(MS::MEASUREMENT_STATE_ph);
    }
    m_calibrationMode = currentCalibrationMode;
    emit currentCalibrationModeChanged(currentCalibrationMode);
}

void WaterQualityAppletController::setCurrentCalibrationState(CalibrationStateType currentCalibrationState)
{
    if (currentCalibrationState == m_calibrationState)
        return;
    switch (currentCalibrationState) {
    case CS::CALIBRATION_STATE_none:
    case CS::CALIBRATION_STATE_ec1288:
    case CS::CALIBRATION_STATE_ec1413:
    case CS::CALIBRATION_STATE_ec_ok:
    case CS::CALIBRATION_STATE_ph7:
    case CS::CALIBRATION_STATE_ph4:
    case CS::CALIBRATION_STATE_ph10:
    case CS::CALIBRATION_STATE_ph_ok:
        // A new point or a result closes the step before it.
        if (isPhStep(m_calibrationStep)) {
            m_ph10StartTemperature = 0.0;
            // The step has to leave the pH points before closeCalibration() is called, because
            // that calls this method again with none. If the step were still a point, the two
            // would call each other without end. The EC branch below keeps the same order.
            m_calibrationStep = CS::CALIBRATION_STATE_ph_finished;
            if (isClosingState())
                closeCalibration();
        }
        if (isEcStep(m_calibrationStep)) {
            m_ph10StartTemperature = 0.0;
            m_calibrationStep = CS::CALIBRATION_STATE_ec_finished;
            if (isClosingState())
                closeCalibration();
        }
        m_waterQualityDataProvider->setCalibrationPhase(currentCalibrationState);
        break;
    default:
        break;
    }
    // The closing above may have set this state already.
    if (currentCalibrationState == m_calibrationState)
        return;
    m_calibrationState = currentCalibrationState;
    emit currentCalibrationStateChanged(currentCalibrationState);
    emit calibrationStateChanged(uchar(currentCalibrationState));
}

void WaterQualityAppletController::startCalibration()
{
    // Once the workflow is in PreMeasurement, setCurrentMeasurementState() sends no measuring
    // commands that could cut into the calibration. The state must already be a point, chosen
    // through setCurrentCalibrationMode(); with none, nothing is sent.
    setWorkflowState(WorkflowState::PreMeasurement);
    sendCalibrationCommand(m_calibrationState);
}

void WaterQualityAppletController::sendCalibrationCommand(int step)
{
    m_ph10StartTemperature = 0.0;
    if (isEcStep(step) || isPhStep(step)) {
        // Remembered separately from the state, which moves on to wait, stable or unstable while
        // the same point is still being calibrated.
        m_calibrationStep = step;
        sendModuleCommand(calibrationCommand(step));
    } else if (step == CS::CALIBRATION_STATE_ec_finished || step == CS::CALIBRATION_STATE_ph_finished) {
        m_calibrationStep = step;
        if (isClosingState())
            closeCalibration();
    }
}

void WaterQualityAppletController::stopCalibration()
{
    // Acts only on a finished calibration; one that is still running is left as it is.
    if (!isClosingState())
        return;
    if (isPhStep(m_calibrationStep))
        setCurrentMeasurementState(MS::MEASUREMENT_STATE_ph);
    else if (isEcStep(m_calibrationStep))
        setCurrentMeasurementState(MS::MEASUREMENT_STATE_ec);
    closeCalibration();
}

void WaterQualityAppletController::finishEcCalibration(int byte)
{
    if (!isNormalByte(byte))
        return;
    // The signal sent here may lead a page to choose the next point, for example 1413 after 1288.
    // That choice closes the old step itself, and the check below then finds the new state and
    // leaves it open.
    setCurrentCalibrationState(CS::CALIBRATION_STATE_ec_finished);
    m_ph10StartTemperature = 0.0;
    m_calibrationStep = CS::CALIBRATION_STATE_ec_finished;
    // A page may have chosen the next point on the state signal.
    if (isClosingState())
        closeCalibration();
}

void WaterQualityAppletController::handleEcCalibrationStatus(int byte)
{
    const CalibrationStateType s = m_calibrationState;
    if (byte >= 146 && byte <= 169) {
        // ec_ok is not in this list, so a repeated 146 cannot restart a completed point. A usual
        // course is 148 wait, 150 stable, 146 ok, and then 0 or 1, which finishes through the
        // ec_ok check below.
        const bool running = s == CS::CALIBRATION_STATE_ec1288 || s == CS::CALIBRATION_STATE_ec1413
                || s == CS::CALIBRATION_STATE_ec_wait || s == CS::CALIBRATION_STATE_ec_stable
                || s == CS::CALIBRATION_STATE_ec_unstable || s == CS::CALIBRATION_STATE_ec_error;
        if (!running)
            return;
        switch (byte) {
        case 146:
            setCurrentCalibrationState(CS::CALIBRATION_STATE_ec_ok);
            break;
        case 148:
        case 149:
            setCurrentCalibrationState(CS::CALIBRATION_STATE_ec_wait);
            break;
        case 150:
        case 151:
            setCurrentCalibrationState(CS::CALIBRATION_STATE_ec_stable);
            break;
        case 152:
        case 153:
            setCurrentCalibrationState(CS::CALIBRATION_STATE_ec_unstable);
            break;
        case 154:
        case 156:
        case 162:
        case 166:
            setCurrentCalibrationState(CS::CALIBRATION_STATE_ec_error);
            break;
        case 158:
        case 164:
            setCurrentCalibrationState(CS::CALIBRATION_STATE_ec_temp_error);
            break;
        case 168:
        case 169:
            // Without usable cell factors the reference is not to blame.
            setCurrentCalibrationState(m_kFactorLow <= 0.0 || m_kFactorHigh <= 0.0
                                               ? CS::CALIBRATION_STATE_ec_sensor_error
                                               : CS::CALIBRATION_STATE_ec_reference_error);
            break;
        default:
            break;
        }
        return;
    }
    if (s == CS::CALIBRATION_STATE_ec_ok) {
        finishEcCalibration(byte);
        return;
    }
    // Bytes 12 to 20 count as a calibration error only after a point's command was sent. A point
    // merely chosen on the page has set the state but not the step, so it is not disturbed.
    const bool commonError = byte >= 12 && byte <= 20 && isEcStep(m_calibrationStep);
    if (!commonError && s != CS::CALIBRATION_STATE_ec_error)
        return;
    if (s == CS::CALIBRATION_STATE_ec_error || s == CS::CALIBRATION_STATE_ec_sensor_error)
        finishEcCalibration(byte);
    else if (s == CS::CALIBRATION_STATE_ec_reference_error || s == CS::CALIBRATION_STATE_ec_temp_error)
        return;
    else if (byte == 12 || byte == 18)
        setCurrentCalibrationState(CS::CALIBRATION_STATE_ec_sensor_error);
    else
        setCurrentCalibrationState(CS::CALIBRATION_STATE_ec_error);
}

void WaterQualityAppletController::handlePhCalibrationStatus(int byte)
{
    const CalibrationStateType s = m_calibrationState;
    if (byte >= 130 && byte <= 166) {
        // The range covers whatever states are numbered from ph7 to ph_unstable, so their order in
        // the enumeration matters. ph_error is added by name, which lets a calibration recover
        // when the module reports wait or stable again.
        const bool running = (s >= CS::CALIBRATION_STATE_ph7 && s <= CS::CALIBRATION_STATE_ph_unstable)
                || s == CS::CALIBRATION_STATE_ph_error;
        if (!running)
            return;
        switch (byte) {
        case 130:
        case 132:
            assignCalibrationState(CS::CALIBRATION_STATE_ph_reference_error);
            break;
        case 134:
            setCurrentCalibrationState(CS::CALIBRATION_STATE_ph_ok);
            break;
        case 136:
        case 137:
            setCurrentCalibrationState(CS::CALIBRATION_STATE_ph_wait);
            break;
        case 138:
        case 139:
            setCurrentCalibrationState(CS::CALIBRATION_STATE_ph_stable);
            break;
        case 140:
        case 141:
            setCurrentCalibrationState(CS::CALIBRATION_STATE_ph_unstable);
            break;
        case 142:
        case 144:
        case 160:
        case 166:
            assignCalibrationState(CS::CALIBRATION_STATE_ph_error);
            break;
        case 158:
        case 164:
            assignCalibrationState(CS::CALIBRATION_STATE_ph_temp_error);
            break;
        default:
            break;
        }
        return;
    }
    if (s == CS::CALIBRATION_STATE_ph_ok) {
        // After ok the state waits for 0 or 1; other bytes outside the result range above change
        // nothing.
        if (!isNormalByte(byte))
            return;
        assignCalibrationState(CS::CALIBRATION_STATE_ph_finished);
        m_ph10StartTemperature = 0.0;
        m_calibrationStep = CS::CALIBRATION_STATE_ph_finished;
        // A page that answers ph_finished with the next buffer keeps it.
        if (isClosingState())
            closeCalibration();
        return;
    }
    const bool commonError = byte >= 12 && byte <= 20 && isPhStep(m_calibrationStep);
    if (!commonError && s != CS::CALIBRATION_STATE_ph_error && s != CS::CALIBRATION_STATE_ph_sensor_error)
        return;
    // Tested before the states, so 16 turns even a standing reference or temperature error into a
    // sensor error, while other bytes that get this far leave those two as they are.
    if (byte == 16) {
        assignCalibrationState(CS::CALIBRATION_STATE_ph_sensor_error);
    } else if (s == CS::CALIBRATION_STATE_ph_error) {
        if (isNormalByte(byte)) {
            setCurrentCalibrationState(CS::CALIBRATION_STATE_ph_finished);
            sendCalibrationCommand(CS::CALIBRATION_STATE_ph_finished);
        }
    } else if (s == CS::CALIBRATION_STATE_ph_reference_error || s == CS::CALIBRATION_STATE_ph_temp_error) {
        return;
    } else {
        // A sensor error also ends up here on a byte other than 16, even a normal one: the first 0
        // turns it into ph_error, and the next 0 finishes the calibration through the branch
        // above.
        assignCalibrationState(CS::CALIBRATION_STATE_ph_error);
    }
}

int WaterQualityAppletController::shareMeasurement(QString exportFormatName, QString measurementName,
                                                   QString pdfFileName, bool standardReportTitle,
                                                   QString currentCsvContent, bool extendedReport)
{
    // Content handed in by the caller wins; the applet's own table is built only for a CSV export
    // without any. Outside PostMeasurement that table is empty too and is passed on as such.
    if (exportFormatName == QLatin1String("CSV") && currentCsvContent.isEmpty())
        currentCsvContent = resultCsvContent();
    return AppletControllerQorbs::shareMeasurement(exportFormatName, measurementName, pdfFileName,
                                                   standardReportTitle, currentCsvContent, extendedReport);
}

QString WaterQualityAppletController::resultCsvContent() const
{
    // Only the frozen rows of a completed measurement are exported, not the changing ones of a
    // live display.
    if (!m_waterQualityDataProvider || workflowState() != WorkflowState::PostMeasurement)
        return QString();
    const QChar separator = QLatin1Char(';');
    QString text;
    const Tamvorin::MeasurementEntityMultiMap &rows = m_waterQualityDataProvider->displayData();
    for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
        const Tamvorin::MeasurementEntity &row = it.value();
        if (row.description.name.isEmpty())
            continue;
        // Numbers as they are; texts ("----", a treatment) guarded and quoted.
        bool isNumber = false;
        row.value.toDouble(&isNumber);
        // One line per named row, in the order of the display map: name, value and unit symbol. A
        // value such as 7.02 goes out unquoted so that a spreadsheet can read it as a number.
        text += Tamvorin::csvTextField(row.description.name, separator) + separator
                + (isNumber ? row.value : Tamvorin::csvTextField(row.value, separator)) + separator
                + Tamvorin::csvTextField(Tamvorin::unitSymbol(row.description.unit), separator) + QLatin1Char('\n');
    }
    // A blank line ends the table; without rows the text stays empty, so a caller can still test
    // it with isEmpty().
    return text.isEmpty() ? text : text + QLatin1Char('\n');
}

} // namespace TamvorinUi
