/*
 * Runs the pressure tests page on top of the tightness measurement. Showing the page loads a
 * catalogue. Choosing a test from it puts its lists on row 0, then passes those rows on as
 * settings to the tightness base class and as texts to the data provider. Later choices of line
 * volume, environment or operating pressure go through setters that look at the test's id and move
 * the dependent times, test pressure and allowed loss, reading list positions that must already be
 * up to date. The live pressure, the verdict and the loss state come back through the provider's
 * signals.
 */
#include "PressureTestsAppletController.h"

#include "PressureTestsDataProvider.h"

#include "libraries/TamvorinUi/charts/ChartConfigurationType.h"
#include "libraries/TamvorinUi/charts/ChartSettingsType.h"

#include "core/device/DeviceQorbs.h"
#include "core/measurement/Units.h"

#include <QSet>

#include <cmath>

namespace TamvorinUi {

namespace {

constexpr char PressureTestsObjectName[] = "PressureTestsAppletController";

// Two numbers of the catalogue count as the same within the 12th digit.
bool sameCatalogueNumber(double a, double b)
{
    // The tolerance is relative to the smaller magnitude: 100 and 100.00000000005 differ by 5e-11,
    // which scales to 50 and is within 100, so they count as the same. If one side is 0 the right
    // side is 0 too, so only an exact 0 equals 0. A NaN on either side makes the comparison false.
    return std::abs(a - b) * 1e12 <= std::min(std::abs(a), std::abs(b));
}

bool isTestOneOf(const QString &id, std::initializer_list<const char *> ids)
{
    for (const char *candidate : ids) {
        if (id == QLatin1String(candidate))
            return true;
    }
    return false;
}

// These three helpers let a test lack a list: a null model reads as no rows, a null row and
// position -1, so the setters below can guard with a count or with i >= 0 instead of testing the
// model first.
int settingsRowCount(const PressureTestSettingsModel *model)
{
    return model ? model->count() : 0;
}

PressureTestSettingsValue *settingsRowOf(const PressureTestSettingsModel *model, int i)
{
    return model ? model->get(i) : nullptr;
}

int settingsIndexOf(const PressureTestSettingsModel *model)
{
    return model ? model->currentIndex() : -1;
}

// The stabilization row of test "1_3" by the operating-pressure, test-pressure
// and measuring-environment positions.
int stabilizationRowOf13(int operating, int testPressure, int environment)
{
    // The rows come in pairs, one pair for each operating pressure and one row of it for each
    // environment. Operating 1, test pressure 1 and environment 1 give 1 * 2 + 1 = 3, and the
    // highest row is 2 * 2 + 1 = 5. Differing pressure positions or a position out of range, such
    // as -1 from a missing list, fall back to row 0.
    if (operating != testPressure || operating < 0 || operating > 2 || environment < 0 || environment > 1)
        return 0;
    return operating * 2 + environment;
}

} // namespace

PressureTestsAppletController::PressureTestsAppletController(QObject *parent)
    : TightnessAppletController(parent)
    , m_placeholder(new PressureTestDescription(this))
{
    // The name has to be set before the chart configuration and the settings group further down,
    // since both are keyed by objectName().
    setObjectName(QString::fromLatin1(PressureTestsObjectName));
    setListTranslationContext(PressureTestsDataModel::TranslationContext);
    setCompatibleDeviceTypes(defaultSensorTypes());
    // The lists and their times come from the chosen test.
    setTestObjects({});
    setTestMediums({});
    setLineVolumes({});
    setLineVolumeTimes({});
    offerExportFormats({QStringLiteral("PDF"), QStringLiteral("CSV")});

    // The setters below call m_provider without a null check, so it has to exist before any of
    // them, or any selection, can run.
    m_provider = new PressureTestsDataProvider(deviceProvider(), nullptr);
    setTightnessDataProvider(m_provider);
    adoptDataProvider(m_provider);
    emit allowedUnitListChanged();
    restorePressureUnit();
    setChartConfigurationType(new ChartConfigurationType(objectName(), nullptr));
    if (ChartSettingsType *chart = chartSettingsType()) {
        chart->setAutoScaleY1(false);
        chart->setAutoScaleY2(false);
    }

    // Visibility drives the life of the catalogue. The provider's signals carry its results back
    // here, including the false verdict it sends when a measurement leaves the settings state.
    connect(this, &AppletControllerBase::isVisibleChanged, this, &PressureTestsAppletController::onIsVisibleChanged);
    connect(m_provider, &PressureTestsDataProvider::currentPressureValueChanged, this,
            &PressureTestsAppletController::setCurrentPressureValue);
    connect(m_provider, &PressureTestsDataProvider::pressureTestSuccessful, this,
            &PressureTestsAppletController::setPressureTestSuccessful);
    connect(m_provider, &PressureTestsDataProvider::pressureLossDetected, this,
            &PressureTestsAppletController::pressureLossDetected);

    // The controller starts with m_selected null, not with the placeholder. isCatalogueTest() is
    // false for both, so no adjustment runs until a test is chosen.
    setUsePreMeasurement(false);
    setExpertMode(ControllerSettingsGroup(objectName()).value(QLatin1String(KeyExpertMode), false).toBool());
    setAllowedPressureLoss(0.0);
    setMaximumStabilizationTime(0);
    setMaximumMeasurementTime(0);
    setCurrentTestObject(QString());
    setCurrentTestMedium(QString());
}

PressureTestsAppletController::~PressureTestsAppletController() = default;

// This is the device list while no test narrows it: at construction, after a reset and when the
// page is hidden.
QStringList PressureTestsAppletController::defaultSensorTypes()
{
    return {QStringLiteral("320"), QStringLiteral("322"), QStringLiteral("333"), QStringLiteral("335"),
            QStringLiteral("340"), QStringLiteral("341"), QStringLiteral("342"), QStringLiteral("360"),
            QStringLiteral("361"), QStringLiteral("362"), QStringLiteral("370"), QStringLiteral("385"),
            QStringLiteral("386")};
}

double PressureTestsAppletController::numberOf(const QString &text)
{
    QString number = text;
    if (number.count(QLatin1Char(',')) == 1)
        number.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = number.toDouble(&ok); // always with a point, whatever the locale
    return ok && std::isfinite(value) ? value : 0.0;
}

int PressureTestsAppletController::secondsOf(const PressureTestSettingsValue &row)
{
    // "2" with "h" gives 7200, "30" with "min" gives 1800, and a unit that matches neither leaves
    // the number as seconds. The match is case-sensitive.
    bool ok = false;
    const int value = row.value().toInt(&ok, 10);
    if (!ok)
        return 0;
    if (row.unit().contains(QLatin1Char('h')))
        return value * 3600;
    if (row.unit().contains(QLatin1String("min")))
        return value * 60;
    return value;
}

// m_selected is a QPointer, so once the selected description is deleted this and the three getters
// below return null instead of reaching into freed memory.
PressureTestSettingsModel *PressureTestsAppletController::selectedTestPressures() const
{
    return m_selected ? m_selected->testPressures() : nullptr;
}

PressureTestSettingsModel *PressureTestsAppletController::selectedOperatingPressures() const
{
    return m_selected ? m_selected->operatingPressures() : nullptr;
}

PressureTestSettingsModel *PressureTestsAppletController::selectedMeasEnvironments() const
{
    return m_selected ? m_selected->measEnvironments() : nullptr;
}

PressureTestSettingsModel *PressureTestsAppletController::selectedPressureLosses() const
{
    return m_selected ? m_selected->pressureLosses() : nullptr;
}

// --- catalogue -------------------------------------------------------------------------

void PressureTestsAppletController::dropCatalogue()
{
    // The reset has to come before the delete. Once the rows are gone the row pointers already
    // read null, so the setters called with nullptr would see no change and return early, and the
    // provider would keep the texts of the old test.
    if (isCatalogueTest())
        setSelectedPressureTest(m_placeholder);
    delete m_model.data();
    m_model = nullptr;
}

void PressureTestsAppletController::onIsVisibleChanged(bool isVisible)
{
    if (isVisible) {
        // Each showing builds a fresh catalogue, and an earlier one is dropped first so that two
        // never exist side by side.
        dropCatalogue();
        auto *model = new PressureTestsDataModel(this);
        model->loadDefinitions(true);
        setPressureTestsDataModel(model);
        return;
    }
    dropCatalogue();
    // dropCatalogue() clears m_model without a signal, so the page is told here.
    emit pressureTestsDataModelChanged();
    // When a catalogue test was selected, dropCatalogue() has already moved to the placeholder and
    // this returns early. It matters when m_selected is still null.
    setSelectedPressureTest(m_placeholder);
    // Needed although resetSettings() does the same: if the placeholder was already selected no
    // reset runs, yet a tap may have narrowed the list through setCurrentCompatibleDevices().
    setCompatibleDeviceTypes(defaultSensorTypes());
}

void PressureTestsAppletController::onUpdatePressureTestsModel()
{
    if (!m_model) {
        auto *model = new PressureTestsDataModel(this);
        model->loadDefinitions(true);
        setPressureTestsDataModel(model);
        return;
    }
    // The same model object is kept and the selection is not touched, unlike when the page is
    // shown.
    m_model->loadDefinitions(false);
    setPressureTestsDataModel(m_model);
}

void PressureTestsAppletController::setPressureTestsDataModel(PressureTestsDataModel *model)
{
    m_model = model;
    emit pressureTestsDataModelChanged();
    Tamvorin::FilterProxyModel *filter = m_filter ? m_filter.data() : new Tamvorin::FilterProxyModel(this);
    // Detaching first makes the next call a real change of source even when
    // onUpdatePressureTestsModel() hands in the model that the filter already shows.
    filter->setSourceModel(nullptr);
    filter->setSourceModel(model);
    filter->setFilterRole(Tamvorin::DataObjectModel::DataObjectStringRole);
    setFilteredPressureTestsDataModel(filter);
}

void PressureTestsAppletController::setFilteredPressureTestsDataModel(Tamvorin::FilterProxyModel *model)
{
    m_filter = model;
    emit filteredPressureTestsDataModelChanged();
}

void PressureTestsAppletController::setCurrentCompatibleDevices(const QStringList &compatibleDeviceTypes)
{
    // A tap changes only the device list and the compatibility flag, not the selection. The types
    // are stored before isCompatibleDevice() is asked.
    setCompatibleDeviceTypes(compatibleDeviceTypes);
    setIsCompatible(isCompatibleDevice());
}

// --- selection -------------------------------------------------------------------------

void PressureTestsAppletController::applyTestTimes(const PressureTestSettingsValue *stabilization,
                                                   const PressureTestSettingsValue *measurement,
                                                   bool useStabilization)
{
    // A null row means "leave this time as it is", except that useStabilization false sets the
    // stabilization time to 0 whatever the row. The condition also guarantees that the row is not
    // null where it is dereferenced. For example, (nullptr, "30" "min", false) gives 0 and 1800
    // seconds, while (nullptr, row, true) keeps the stabilization time.
    if (stabilization || !useStabilization)
        setMaximumStabilizationTime(useStabilization ? secondsOf(*stabilization) : 0);
    setUsePreMeasurement(useStabilization);
    if (measurement)
        setMaximumMeasurementTime(secondsOf(*measurement));
}

void PressureTestsAppletController::setSelectedPressureTest(PressureTestDescription *test)
{
    PressureTestDescription *next = test ? test : m_placeholder;
    // Choosing the current test again does nothing, so settings the user has adjusted since are
    // kept.
    if (next == m_selected)
        return;
    // Stored before the settings are applied, because the setters ask isCatalogueTest() and read
    // the lists through m_selected. With the placeholder they skip their adjustments and simply
    // take the nulls.
    m_selected = next;
    if (next == m_placeholder)
        resetSettings();
    else
        applyFirstRows(next);
    // Signalled after the settings are in place, so that a listener reads the new test's rows and
    // not a mixture of two tests.
    emit selectedPressureTestChanged();
    emit selectedTestPressuresChanged();
    emit selectedOperatingPressuresChanged();
    emit selectedMeasEnvironmentsChanged();
    emit selectedPressureLossesChanged();
}

void PressureTestsAppletController::resetSettings()
{
    setCompatibleDeviceTypes(defaultSensorTypes());
    setIsCompatible(isCompatibleDevice());
    setTestObjects({});
    setTestMediums({});
    setLineVolumes({});
    setMaximumStabilizationTime(0);
    setMaximumMeasurementTime(0);
    setCurrentTestObject(QString());
    setCurrentTestMedium(QString());
    setCurrentLineVolume(QString());
    setCurrentTestPressure(nullptr);
    setCurrentOperatingPressure(nullptr);
    setCurrentMeasurementEnv(nullptr);
    setCurrentAllowedPressureLoss(nullptr);
    // No test, no test pressure: a number of the former test must not pass for one.
    setCurrentTestPressureValue(0.0);
    // With an empty name the provider's processDeviceData() returns before it replaces the title
    // of the pressure row.
    m_provider->setTestName(QString());
}

void PressureTestsAppletController::applyFirstRows(PressureTestDescription *test)
{
    // The first rows are applied: the lists show them, and the adjustments
    // that read a list's position read theirs.
    for (PressureTestSettingsModel *model :
         {test->testPressures(), test->operatingPressures(), test->measEnvironments(), test->lineVolumes(),
          test->stabilizationTimes(), test->measurementTimes(), test->pressureLosses()}) {
        if (model)
            model->setCurrentIndex(0);
    }

    // A catalogue test has one field of use, so it is the only test object on offer.
    setTestObjects({test->fieldOfUse()});
    setCurrentTestObject(test->fieldOfUse());
    setTestMediums(test->testMediums());
    setCurrentTestMedium(test->testMediums().value(0));

    // These are the starting times. The line-volume and environment setters called below may
    // replace them for the tests whose times depend on those choices. A test without a
    // stabilization row gets 0 and no pre-measurement.
    const PressureTestSettingsValue *stabilization = settingsRowOf(test->stabilizationTimes(), 0);
    applyTestTimes(stabilization, settingsRowOf(test->measurementTimes(), 0), stabilization != nullptr);

    QStringList lineVolumes;
    for (int i = 0; i < settingsRowCount(test->lineVolumes()); ++i) {
        const PressureTestSettingsValue *row = settingsRowOf(test->lineVolumes(), i);
        QString text = row->value();
        // The text shown is value and unit, such as "100 l" for "100" and "l", or the value alone
        // when there is no unit.
        if (!row->unit().isEmpty())
            text += QLatin1Char(' ') + row->unit();
        lineVolumes << text;
    }
    // The list passes through empty first, so that a test with the same classes as the last one
    // still hands the base a list that differs from what it holds.
    setLineVolumes({});
    setLineVolumes(lineVolumes);
    // Without classes value(0) is an empty string, which setCurrentLineVolume() passes on without
    // adjusting anything.
    setCurrentLineVolume(lineVolumes.value(0));

    // The lists all stand at position 0 by now, so whatever these setters adjust lands on first
    // rows as well; for "1_3" the stabilization row works out as 0 * 2 + 0 = 0.
    setCurrentMeasurementEnv(settingsRowOf(test->measEnvironments(), 0));
    setCurrentTestPressure(settingsRowOf(test->testPressures(), 0));
    setCurrentOperatingPressure(settingsRowOf(test->operatingPressures(), 0));
    setCurrentAllowedPressureLoss(settingsRowOf(test->pressureLosses(), 0));
    m_provider->setTestName(test->testName());
}

// --- settings and their adjustments ---------------------------------------------------

void PressureTestsAppletController::setCurrentTestPressure(PressureTestSettingsValue *row)
{
    // Rows are compared by pointer. Assigning the current row again is ignored, so it does not
    // overwrite a value typed over it.
    if (row == m_currentTestPressure)
        return;
    m_currentTestPressure = row;
    if (row) {
        // Pressures are shown in the unit of the test pressure.
        setCurrentUnitPressureIndex(allowedUnitList().indexOfUnit(Tamvorin::unitFromSymbol(row->unit())), false);
        m_provider->setTestPressureSetting(row->type(), row->value(), row->unit());
        // A text such as "2 + MOP" gives 0 here until a number is typed.
        setCurrentTestPressureValue(numberOf(row->value()));
    } else {
        // Only the provider's texts are emptied here; the number stays, which is why
        // resetSettings() sets it to 0 itself.
        m_provider->setTestPressureSetting(QString(), QString(), QString());
    }
    emit currentTestPressureChanged();
}

void PressureTestsAppletController::setCurrentTestPressureValue(double value)
{
    if (!std::isfinite(value) || sameCatalogueNumber(value, m_currentTestPressureValue))
        return;
    m_currentTestPressureValue = value;
    // The provider falls back on this number when the row's text is not a number.
    m_provider->setTestPressureValue(value);
    emit currentTestPressureValueChanged();
}

void PressureTestsAppletController::setCurrentAllowedPressureLoss(PressureTestSettingsValue *row)
{
    if (row == m_currentAllowedPressureLoss)
        return;
    m_currentAllowedPressureLoss = row;
    // No row: empty texts, so that no row of an earlier test comes back.
    m_provider->setPressureLossSetting(row ? row->type() : QString(), row ? row->value() : QString(),
                                       row ? row->unit() : QString());
    // The row's unit is already in the provider at this point, so an allowed-loss row rebuilt for
    // the new number finds the matching unit through lossUnit().
    setAllowedPressureLoss(row ? numberOf(row->value()) : 0.0);
    emit currentAllowedPressureLossChanged();
}

void PressureTestsAppletController::setCurrentLineVolume(const QString &text)
{
    if (isCatalogueTest() && !text.isEmpty()) {
        const QString id = m_selected->testId();
        // The position of the class among the keys doubles as the row number in the test's lists.
        // A text that matches no key gives -1, and the checks below then leave the settings alone.
        const int i = int(lineVolumeKeys().indexOf(keyOf(lineVolumeKeys(), text)));
        PressureTestSettingsModel *stabilization = m_selected->stabilizationTimes();
        PressureTestSettingsModel *measurement = m_selected->measurementTimes();
        if (isTestOneOf(id, {"1_2", "1_4", "2_1", "2_3", "4_1"})) {
            if (settingsRowCount(stabilization) > 0 && settingsRowCount(measurement) > 0 && i >= 0)
                applyTestTimes(settingsRowOf(stabilization, i), settingsRowOf(measurement, i), true);
        } else if (id == QLatin1String("1_3")) {
            PressureTestSettingsModel *losses = m_selected->pressureLosses();
            if (settingsRowCount(measurement) > 0 && settingsRowCount(losses) > 0 && i >= 0) {
                // The class decides the measurement time and the allowed loss of "1_3". Its
                // stabilization time depends on pressure and environment instead, so the null row
                // leaves it untouched.
                applyTestTimes(nullptr, settingsRowOf(measurement, i), true);
                setCurrentAllowedPressureLoss(settingsRowOf(losses, i));
            }
        }
    }
    // Stores and signals the class, also an unchanged one (no times of its own here).
    TightnessAppletController::setCurrentLineVolume(text);
}

void PressureTestsAppletController::setCurrentMeasurementEnv(PressureTestSettingsValue *row)
{
    // The adjustments come before the check for an unchanged row at the end, because
    // setCurrentOperatingPressure() passes the current row again just to have the stabilization
    // time of "1_3" worked out anew. They use the list's position, not the row.
    if (isCatalogueTest() && row) {
        const QString id = m_selected->testId();
        PressureTestSettingsModel *environments = m_selected->measEnvironments();
        PressureTestSettingsModel *stabilization = m_selected->stabilizationTimes();
        PressureTestSettingsModel *measurement = m_selected->measurementTimes();
        PressureTestSettingsModel *pressures = m_selected->testPressures();
        PressureTestSettingsModel *losses = m_selected->pressureLosses();
        const int i = settingsIndexOf(environments);
        if (isTestOneOf(id, {"2_2", "3_2", "6_2", "7_2", "8_1"})) {
            if (settingsRowCount(stabilization) > 0 && settingsRowCount(measurement) > 0 && i >= 0)
                applyTestTimes(settingsRowOf(stabilization, i), settingsRowOf(measurement, i), true);
            // Each environment of these tests has a measurement time of its
            // own (30, 30 and 120 minutes) and no stabilization.
            if (isTestOneOf(id, {"3_2", "7_2"}) && settingsRowOf(measurement, i))
                applyTestTimes(nullptr, settingsRowOf(measurement, i), false);
        }
        if (isTestOneOf(id, {"2_2", "3_2", "4_2", "6_1", "7_2"})) {
            if (i >= 0 && i < settingsRowCount(pressures)) {
                // The position has to move before the loss is looked up below, which reads it from
                // this list. For "3_2", environment 2 selects pressure 2 and then loss 2.
                pressures->setCurrentIndex(i);
                setCurrentTestPressure(settingsRowOf(pressures, i));
            }
        }
        if (isTestOneOf(id, {"3_2", "6_1"})) {
            if (i >= 0 && i < settingsRowCount(losses))
                setCurrentAllowedPressureLoss(settingsRowOf(losses, settingsIndexOf(pressures)));
        }
        if (id == QLatin1String("1_3")) {
            if (settingsRowCount(stabilization) > 0 && i >= 0) {
                // Operating and test pressure both at 1 with environment 0 give row 2. The null
                // measurement row keeps the time set by the line-volume class.
                const int k = stabilizationRowOf13(settingsIndexOf(m_selected->operatingPressures()), settingsIndexOf(pressures), i);
                applyTestTimes(settingsRowOf(stabilization, k), nullptr, true);
            }
        }
    }
    if (row == m_currentMeasurementEnv)
        return;
    m_currentMeasurementEnv = row;
    m_provider->setMeasEnvironmentSetting(row ? row->type() : QString(), row ? row->value() : QString(),
                                          row ? row->unit() : QString());
    emit currentMeasurementEnvChanged();
}

void PressureTestsAppletController::setCurrentOperatingPressure(PressureTestSettingsValue *row)
{
    // The adjustment is skipped while no operating pressure is set yet, as on the first selection
    // after a reset, when the lists stand at 0 anyway.
    if (isCatalogueTest() && m_currentOperatingPressure) {
        const QString id = m_selected->testId();
        PressureTestSettingsModel *operating = m_selected->operatingPressures();
        PressureTestSettingsModel *pressures = m_selected->testPressures();
        PressureTestSettingsModel *losses = m_selected->pressureLosses();
        // Equal counts are required because the two lists are paired by position: operating row 2
        // brings test pressure row 2.
        if (isTestOneOf(id, {"1_3", "1_4"}) && settingsRowCount(operating) == settingsRowCount(pressures)) {
            pressures->setCurrentIndex(settingsIndexOf(operating));
            setCurrentTestPressure(settingsRowOf(pressures, settingsIndexOf(operating)));
            // For "1_3" the environment setter runs again with its current row. Both pressure
            // positions now agree, as stabilizationRowOf13() demands, so operating 2 with
            // environment 1 reaches row 5. For "1_4" the allowed loss follows the pressure's
            // position instead.
            if (id == QLatin1String("1_3"))
                setCurrentMeasurementEnv(m_currentMeasurementEnv);
            else if (settingsRowCount(losses) == settingsRowCount(pressures))
                setCurrentAllowedPressureLoss(settingsRowOf(losses, settingsIndexOf(pressures)));
        }
    }
    if (row == m_currentOperatingPressure)
        return;
    m_currentOperatingPressure = row;
    m_provider->setOperatingPressureSetting(row ? row->type() : QString(), row ? row->value() : QString(),
                                           row ? row->unit() : QString());
    emit currentOperatingPressureChanged();
}

// --- results of the provider ----------------------------------------------------------

void PressureTestsAppletController::setCurrentPressureValue(double value)
{
    // The provider sends the pressure rounded to its shown decimals, so a reading that moves less
    // than that raises no signal.
    if (sameCatalogueNumber(value, m_currentPressureValue))
        return;
    m_currentPressureValue = value;
    emit currentPressureValueChanged();
}

void PressureTestsAppletController::setPressureTestSuccessful(bool successful)
{
    // The provider repeats its verdict while the result is processed; only a change goes on to the
    // page.
    if (successful == m_pressureTestSuccessful)
        return;
    m_pressureTestSuccessful = successful;
    emit pressureTestSuccessfulChanged();
}

void PressureTestsAppletController::pressureLossDetected()
{
    // The signal stands for both the start and the end of a loss, so the state is asked for here.
    // The end restores the regular indication in any workflow state.
    if (!m_provider->isPressureLoss()) {
        updateBcm();
        return;
    }
    // The provider also watches for a loss during stabilization, but the module's alarm is kept
    // for the measurement itself.
    if (workflowState() != Tamvorin::WorkflowState::Measurement)
        return;
    if (Tamvorin::DeviceQorbs *module = currentDeviceQorbs())
        module->writeBcmStatus(alarmBcmStatus(), QByteArray());
}

} // namespace TamvorinUi
