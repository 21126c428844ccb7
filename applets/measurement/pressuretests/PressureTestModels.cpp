/*
 * Turns the JSON catalogue of pressure tests into Qt objects for display: a list model of test
 * descriptions, each pointing to seven models of setting rows. loadDefinitions reads the resource
 * file and hands its bytes to loadDefinitionsFrom, which checks the structure first and only then
 * creates objects, so a catalogue refused with an error leaves the model as it was. The objects
 * keep the English source texts, and translation happens only when a display string is asked for
 * through the data methods. Descriptions, setting models and rows are created as children of the
 * test list, which therefore owns them.
 */
#include "PressureTestModels.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QLocale>
#include <QLoggingCategory>

namespace TamvorinUi {

namespace {

Q_LOGGING_CATEGORY(lcPressureTests, "tamvorin.pressuretests")

QString translated(const QString &text)
{
    if (text.isEmpty())
        return text;
    // The text is not a literal here, so the extraction tools find it only through the table in
    // PressureTestCatalogueTexts.cpp. Without a matching translation Qt returns the source text,
    // which is how numbers such as "150" pass through unchanged.
    return QCoreApplication::translate(PressureTestsDataModel::TranslationContext, text.toUtf8().constData());
}

// The settings of a test in the order the description takes them.
enum class Setting { TestPressure, OperatingPressure, MeasEnvironment, LineVolume, Stabilization, Measurement, Loss };

// Ties a setting to its key in the "settings" object of a test. With hasUnit false the loader does
// not read a "unit" for the rows, so their unit stays empty and displayText adds no suffix.
struct SettingKey
{
    Setting setting;
    const char *key;
    bool hasUnit;
};

// Drives the loader's loop over the settings. A new Setting needs an entry here and a case in the
// switch at the end of that loop, otherwise it is either not read or its model never reaches the
// description.
constexpr SettingKey SettingKeys[] = {
    {Setting::TestPressure, "test_pressure", true},
    {Setting::OperatingPressure, "operating_pressure", true},
    {Setting::MeasEnvironment, "meas_environment", false},
    {Setting::LineVolume, "line_volume", false},
    {Setting::Stabilization, "stabilization_time", true},
    {Setting::Measurement, "measurement_time", true},
    {Setting::Loss, "pressure_loss", true},
};

// Names the kind of a JSON value for the loader's error texts. QJsonObject::value gives Undefined
// for an absent key, which leaves the switch and reads as "missing", so a catalogue without a test
// list reports "is missing, not an array".
QString describe(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Null:
        return QStringLiteral("null");
    case QJsonValue::Bool:
        return QStringLiteral("a truth value");
    case QJsonValue::Double:
        return QStringLiteral("a number");
    case QJsonValue::String:
        return QStringLiteral("a text");
    case QJsonValue::Array:
        return QStringLiteral("an array");
    case QJsonValue::Object:
        return QStringLiteral("an object");
    case QJsonValue::Undefined:
        break;
    }
    return QStringLiteral("missing");
}

} // namespace

// --- PressureTestSettingsValue ----------------------------------------------------

PressureTestSettingsValue::PressureTestSettingsValue(QObject *parent)
    : QObject(parent)
{
}

// Compares the texts exactly as the catalogue spells them, not as numbers: "0,1" and "0.1" are
// different rows.
bool PressureTestSettingsValue::operator==(const PressureTestSettingsValue &other) const
{
    return m_type == other.m_type && m_value == other.m_value && m_unit == other.m_unit;
}

// --- PressureTestSettingsModel ----------------------------------------------------

PressureTestSettingsModel::PressureTestSettingsModel(QObject *parent)
    : Tamvorin::DataObjectModel(parent)
{
}

// Value and unit are looked up separately and then joined: "150" with "mbar" gives "150 mbar",
// while "Steel" without a unit stays free of a trailing blank.
QString PressureTestSettingsModel::displayText(const PressureTestSettingsValue &row)
{
    QString text = translated(row.value());
    if (!row.unit().isEmpty())
        text += QLatin1Char(' ') + translated(row.unit());
    return text;
}

QVariant PressureTestSettingsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    // The cast makes the variant hold a plain QObject pointer instead of one of the row's own
    // type. For a row that get does not find, this role yields a null pointer, the string role
    // below an invalid variant.
    if (role == DataObjectRole)
        return QVariant::fromValue(static_cast<QObject *>(get(index.row())));
    if (role == DataObjectStringRole) {
        const PressureTestSettingsValue *row = get(index.row());
        return row ? QVariant(displayText(*row)) : QVariant();
    }
    return QVariant();
}

// The cast also gives null when the stored object is of another type, so callers have to check the
// result.
PressureTestSettingsValue *PressureTestSettingsModel::get(int i) const
{
    return qobject_cast<PressureTestSettingsValue *>(objectAt(i));
}

// --- PressureTestDescription ------------------------------------------------------

PressureTestDescription::PressureTestDescription(QObject *parent)
    : QObject(parent)
{
}

// The return leaves the calling setter, not just the macro, so anything a setter put after it
// would be skipped when the value is unchanged. The member is assigned before the signal goes out,
// so connected slots already read the new value.
#define TAMVORIN_ASSIGN(member, value, signal)                                                                     \
    do {                                                                                                           \
        if (member == value)                                                                                       \
            return;                                                                                                \
        member = value;                                                                                            \
        emit signal();                                                                                             \
    } while (false)

void PressureTestDescription::setTestId(const QString &testId)
{
    TAMVORIN_ASSIGN(m_testId, testId, testIdChanged);
}

void PressureTestDescription::setTestName(const QString &testName)
{
    TAMVORIN_ASSIGN(m_testName, testName, testNameChanged);
}

void PressureTestDescription::setFieldOfUse(const QString &fieldOfUse)
{
    TAMVORIN_ASSIGN(m_fieldOfUse, fieldOfUse, fieldOfUseChanged);
}

void PressureTestDescription::setCompatibleQorbsSens(const QStringList &types)
{
    TAMVORIN_ASSIGN(m_compatibleQorbsSens, types, compatibleQorbsSensChanged);
}

void PressureTestDescription::setRegion(const QString &region)
{
    TAMVORIN_ASSIGN(m_region, region, regionChanged);
}

void PressureTestDescription::setTestMediums(const QStringList &mediums)
{
    TAMVORIN_ASSIGN(m_testMediums, mediums, testMediumsChanged);
}

// This and the setters for the other settings models only store the pointer. They neither take
// ownership nor delete the model they replace, which stays with its parent.
void PressureTestDescription::setTestPressures(PressureTestSettingsModel *model)
{
    TAMVORIN_ASSIGN(m_testPressures, model, testPressuresChanged);
}

void PressureTestDescription::setOperatingPressures(PressureTestSettingsModel *model)
{
    TAMVORIN_ASSIGN(m_operatingPressures, model, operatingPressuresChanged);
}

void PressureTestDescription::setMeasEnvironments(PressureTestSettingsModel *model)
{
    TAMVORIN_ASSIGN(m_measEnvironments, model, measEnvironmentsChanged);
}

void PressureTestDescription::setLineVolumes(PressureTestSettingsModel *model)
{
    TAMVORIN_ASSIGN(m_lineVolumes, model, lineVolumesChanged);
}

void PressureTestDescription::setStabilizationTimes(PressureTestSettingsModel *model)
{
    TAMVORIN_ASSIGN(m_stabilizationTimes, model, stabilizationTimesChanged);
}

void PressureTestDescription::setMeasurementTimes(PressureTestSettingsModel *model)
{
    TAMVORIN_ASSIGN(m_measurementTimes, model, measurementTimesChanged);
}

void PressureTestDescription::setPressureLosses(PressureTestSettingsModel *model)
{
    TAMVORIN_ASSIGN(m_pressureLosses, model, pressureLossesChanged);
}

// --- PressureTestsDataModel -------------------------------------------------------

PressureTestsDataModel::PressureTestsDataModel(QObject *parent)
    : Tamvorin::DataObjectModel(parent)
{
}

void PressureTestsDataModel::setCountryList(const QStringList &list)
{
    TAMVORIN_ASSIGN(m_countryList, list, countryListChanged);
}

void PressureTestsDataModel::setFieldOfUseList(const QStringList &list)
{
    TAMVORIN_ASSIGN(m_fieldOfUseList, list, fieldOfUseListChanged);
}

#undef TAMVORIN_ASSIGN

QVariant PressureTestsDataModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    if (role == DataObjectRole)
        return QVariant::fromValue(static_cast<QObject *>(get(index.row())));
    // The field of use is translated but the region is not, and no separator stands between them:
    // "Natural gas" with region "DE" gives "Natural gasDE" in English. Code that searches by this
    // text has to build it the same way, in the same language.
    if (role == DataObjectStringRole) {
        const PressureTestDescription *test = get(index.row());
        return test ? QVariant(translated(test->fieldOfUse()) + test->region()) : QVariant();
    }
    return QVariant();
}

PressureTestDescription *PressureTestsDataModel::get(int i) const
{
    return qobject_cast<PressureTestDescription *>(objectAt(i));
}

// Compares identifier and name exactly, including case, and both must match. The scan covers rows
// appended earlier in the same load too, so a test listed twice in one catalogue is added once.
bool PressureTestsDataModel::holdsTest(const QString &testId, const QString &testName) const
{
    for (int row = 0; row < count(); ++row) {
        const PressureTestDescription *test = get(row);
        if (test && test->testId() == testId && test->testName() == testName)
            return true;
    }
    return false;
}

void PressureTestsDataModel::loadDefinitions(bool withSelectionLists)
{
    const QString path = QString::fromLatin1(DefinitionsPath);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcPressureTests).noquote()
                << "The pressure test catalogue" << path << "cannot be read:" << file.errorString();
        return;
    }
    // The default locale's name, such as "de_CH", decides which fields of use are offered when the
    // selection lists are requested.
    const QString error = loadDefinitionsFrom(file.readAll(), withSelectionLists, QLocale().name());
    if (!error.isEmpty())
        qCWarning(lcPressureTests).noquote() << "The pressure test catalogue" << path << "is damaged:" << error;
}

// Returns early with a reason for each structural fault, and all those returns come before the
// first change to the model. Below that point missing or mistyped parts no longer stop the load,
// because Qt's toObject, toArray and toString turn them into empty values.
QString PressureTestsDataModel::loadDefinitionsFrom(const QByteArray &json, bool withSelectionLists,
                                                     const QString &localeName)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return QStringLiteral("no JSON at byte %1: %2").arg(parseError.offset).arg(parseError.errorString());
    if (!document.isArray())
        return QStringLiteral("the document is no array of a general and an entries section");
    const QJsonArray sections = document.array();
    // Sections are found by position, 0 general and 1 entries; further ones are ignored.
    if (sections.size() < 2)
        return QStringLiteral("the document has %1 section(s), not the general and the entries section")
                .arg(sections.size());
    if (!sections.at(0).isObject())
        return QStringLiteral("the general section is %1, not an object").arg(describe(sections.at(0)));
    if (!sections.at(1).isObject())
        return QStringLiteral("the entries section is %1, not an object").arg(describe(sections.at(1)));
    const QJsonObject general = sections.at(0).toObject();
    const QJsonObject entries = sections.at(1).toObject();
    const QJsonValue list = entries.value(QLatin1String("list"));
    if (!list.isArray())
        return QStringLiteral("the test list of the entries section is %1, not an array").arg(describe(list));
    const QJsonArray tests = list.toArray();
    // Checks the whole list before anything is added, so a bad last entry cannot leave half a
    // catalogue behind. The message counts from 1: index 0 is reported as "test 1".
    for (qsizetype i = 0; i < tests.size(); ++i) {
        if (!tests.at(i).isObject())
            return QStringLiteral("test %1 of the list is %2, not an object").arg(i + 1).arg(describe(tests.at(i)));
    }

    if (withSelectionLists) {
        for (const QJsonValue &country : general.value(QLatin1String("country_list")).toArray())
            m_countryList.append(country.toObject().value(QLatin1String("region")).toString());
        // "de_CH" splits into "de" and "CH". A name without an underscore, such as "de", leaves
        // the country empty, and since every string contains the empty one, the filter below then
        // lets all fields of use through.
        const QStringList locale = localeName.split(QLatin1Char('_'));
        const QString language = locale.value(0);
        const QString countryOfLocale = locale.value(1);
        // Only German, French and Italian locales narrow the fields of use by country; with
        // "en_US", for instance, the regions are not looked at and each field is offered.
        const bool byCountry = language == QLatin1String("de") || language == QLatin1String("fr") ||
                               language == QLatin1String("it");
        for (const QJsonValue &field : general.value(QLatin1String("field_of_use_list")).toArray()) {
            const QJsonObject object = field.toObject();
            const QString regions = object.value(QLatin1String("regions")).toString();
            // A substring search that ignores case: for "de_CH" a field whose regions text is "DE,
            // CH" is kept and one with only "DE" is dropped.
            if (!byCountry || regions.contains(countryOfLocale, Qt::CaseInsensitive))
                m_fieldOfUseList.append(object.value(QLatin1String("field_of_use")).toString());
        }
    }

    for (const QJsonValue &entry : tests) {
        const QJsonObject test = entry.toObject();
        const QString testId = test.value(QLatin1String("test_id")).toString();
        const QString testName = test.value(QLatin1String("test_name")).toString();
        // Tested before anything is allocated, so loading the same catalogue again creates no
        // further descriptions.
        if (holdsTest(testId, testName))
            continue;
        auto *description = new PressureTestDescription(this);
        description->setTestId(testId);
        description->setTestName(testName);
        description->setFieldOfUse(test.value(QLatin1String("field_of_use")).toString());
        description->setRegion(test.value(QLatin1String("region")).toString());

        QStringList types;
        for (const QJsonValue &sensor : test.value(QLatin1String("qorbs_sens_list")).toArray())
            types.append(sensor.toObject().value(QLatin1String("type")).toString());
        description->setCompatibleQorbsSens(types);
        QStringList mediums;
        for (const QJsonValue &medium : test.value(QLatin1String("test_medium_list")).toArray())
            mediums.append(medium.toObject().value(QLatin1String("medium")).toString());
        description->setTestMediums(mediums);

        const QJsonObject settings = test.value(QLatin1String("settings")).toObject();
        // Each setting gets a model even if the test lacks its key. The model is then empty, but
        // none of the seven pointers of a loaded description is null.
        for (const SettingKey &key : SettingKeys) {
            const QJsonObject setting = settings.value(QLatin1String(key.key)).toObject();
            // The type stands once on the setting, beside its "values", and is copied below to
            // every measuring-environment row.
            const QString environmentType = setting.value(QLatin1String("type")).toString();
            auto *model = new PressureTestSettingsModel(this);
            for (const QJsonValue &rowValue : setting.value(QLatin1String("values")).toArray()) {
                const QJsonObject row = rowValue.toObject();
                // toString yields an empty text for anything but a JSON string, so a value has to
                // be written "150"; a bare 150 would be skipped like a placeholder.
                const QString value = row.value(QLatin1String("value")).toString();
                if (value.isEmpty())
                    continue; // a placeholder
                auto *settingsValue = new PressureTestSettingsValue(this);
                settingsValue->setValue(value);
                if (key.hasUnit)
                    settingsValue->setUnit(row.value(QLatin1String("unit")).toString());
                if (key.setting == Setting::MeasEnvironment)
                    settingsValue->setType(environmentType);
                // The flag is expected as the text "true". Any other text, an absent key or a JSON
                // boolean leaves the row not editable.
                if (key.setting == Setting::TestPressure)
                    settingsValue->setEditable(row.value(QLatin1String("editable")).toString() ==
                                               QLatin1String("true"));
                model->append(settingsValue);
            }
            // Set after the rows are appended, so that index 0 refers to the first usable row,
            // with placeholders already left out.
            model->setCurrentIndex(0);
            // There is no default case, so compilers that check enum switches can point out a
            // Setting that was not handled.
            switch (key.setting) {
            case Setting::TestPressure:
                description->setTestPressures(model);
                break;
            case Setting::OperatingPressure:
                description->setOperatingPressures(model);
                break;
            case Setting::MeasEnvironment:
                description->setMeasEnvironments(model);
                break;
            case Setting::LineVolume:
                description->setLineVolumes(model);
                break;
            case Setting::Stabilization:
                description->setStabilizationTimes(model);
                break;
            case Setting::Measurement:
                description->setMeasurementTimes(model);
                break;
            case Setting::Loss:
                description->setPressureLosses(model);
                break;
            }
        }
        // Appended last, so the test is complete when it enters the list; from here on holdsTest
        // finds it for the entries that follow.
        append(description);
    }
    // An empty text means success, also when every test was already held and nothing was added.
    return QString();
}

} // namespace TamvorinUi
