/*
 * Rewrites an analyser reply in place so that the same identifiers and spellings come out
 * whichever generation sent it. The line rules work on one identifier and its text; the later
 * rules walk the hash of finished entities. A rule meant for certain generations compares the
 * reply format itself and returns when it does not match. Order matters: formatEntryValue looks
 * for the device type under 241, which normalizeHeaderEntry makes from 80, and applyAveragingTimes
 * tests an application that addDerivedEntities may have set. Nothing is remembered between calls.
 */
#include "DeviceM6150ReplyRules.h"
#include "DeviceM6150ReplyIds.h"

#include "core/connection/DeviceModels.h"
#include "core/connection/DeviceReplyFraming.h"
#include "core/measurement/ExtendedData1DescriptionConverter.h"
#include "core/measurement/Units.h"

#include <QCoreApplication>
#include <QDate>
#include <QMap>

#include <algorithm>

namespace Tamvorin {

namespace {

constexpr char rulesDataTypeContext[] = "Tamvorin::DeviceDataType";

using namespace M6150ReplyIds;

// The one spelling of "no value" that the rules write, whatever mark the instrument sent.
const QString missingValue = QStringLiteral("----");

// The table's name is the source text of the translation, so it comes back unchanged when no
// translation is installed.
QString translatedName(const Data1DescriptionTable &names, int identifier)
{
    return QCoreApplication::translate(rulesDataTypeContext, names.value(identifier).name.toUtf8().constData());
}

// The lower bound is exclusive and the upper one inclusive: QORB_COMBINED_ID itself does not count
// as a combined measurement.
bool isCombinedMeasurement(QorbsIdType application)
{
    return application > QORB_COMBINED_ID && application <= QORB_COMBINED_LAST_ID;
}

// The entities of a reply in the order of their lines, for the walks whose
// outcome depends on the order.
QList<MeasurementEntity *> entitiesInLineOrder(MeasurementEntityMultiHash &reply)
{
    // The pointers lead into the hash, so they hold only while nothing is inserted or erased;
    // callers may change the entities through them.
    QList<MeasurementEntity *> entities;
    entities.reserve(reply.size());
    for (auto it = reply.begin(); it != reply.end(); ++it)
        entities.append(&it.value());
    // Hash iteration has no useful order. Position decides first, the identifier breaks ties, and
    // entities equal in both keep the order of the walk.
    std::stable_sort(entities.begin(), entities.end(), [](const MeasurementEntity *a, const MeasurementEntity *b) {
        if (a->position != b->position)
            return a->position < b->position;
        return a->description.id < b->description.id;
    });
    return entities;
}

// Whether the text holds an '&'. A plain walk: values are a few characters.
bool holdsAmpersand(const QString &text)
{
    const QChar *c = text.constData();
    const QChar *end = c + text.size();
    for (; c != end; ++c) {
        if (*c == u'&')
            return true;
    }
    return false;
}

} // namespace

QString unescapeEntityText(const QString &text)
{
    // The common case ends here with the shared text, before four replacement passes are spent on
    // it.
    if (!holdsAmpersand(text))
        return text;
    QString result = text;
    result.replace(QLatin1String("&lt"), QLatin1String("<"));
    result.replace(QLatin1String("&gt"), QLatin1String(">"));
    result.replace(QLatin1String("&quot"), QLatin1String("\""));
    // For "&amplt" the passes above find nothing and this one leaves "&lt". Run first, it would
    // hand "&lt" to the next pass, which would wrongly make "<" of it.
    result.replace(QLatin1String("&amp"), QLatin1String("&"));
    return result;
}

namespace DeviceM6150ReplyRules {

QList<SensorTypeName> sensorTypeNames(const QorbsSensorTypeDescriptionHash &types)
{
    QList<SensorTypeName> names;
    names.reserve(types.size());
    for (auto it = types.cbegin(); it != types.cend(); ++it)
        names.append({it.key(), it.value().description});
    // Ids are compared as text, not as numbers: "1000" would come before "333". The fixed order
    // makes the first match in formatEntryValue the same on every run, which the order of the hash
    // would not.
    std::sort(names.begin(), names.end(),
              [](const SensorTypeName &a, const SensorTypeName &b) { return a.typeId < b.typeId; });
    return names;
}

// Compares the exact text, so "025" is as unknown as "99" and gives QorbsIdInvalid. Two numbers,
// "31" and "32", share the flue gas application.
QorbsIdType firstGenerationApplication(const QString &number)
{
    if (number == QLatin1String("25"))
        return QORB_FLUEGASPRESSURE_ID;
    if (number == QLatin1String("26"))
        return QORB_TEMPERATURE_ID;
    if (number == QLatin1String("29"))
        return QORB_O2CO_ID;
    if (number == QLatin1String("30"))
        return QORB_PITOT_ID;
    if (number == QLatin1String("31") || number == QLatin1String("32"))
        return QORB_FLUEGAS_ID;
    return QorbsIdInvalid;
}

// A separate numbering from the first generation's: temperature is "2" here and "26" there. The
// caller has to pick the table by reply format, because neither knows the other's numbers.
QorbsIdType secondGenerationApplication(const QString &number)
{
    if (number == QLatin1String("1"))
        return QORB_FLUEGAS_ID;
    if (number == QLatin1String("2"))
        return QORB_TEMPERATURE_ID;
    if (number == QLatin1String("3"))
        return QORB_FLUEGASPRESSURE_ID;
    if (number == QLatin1String("4"))
        return QORB_CO_AMBIENT_ID;
    if (number == QLatin1String("5"))
        return QORB_O2CO_ID;
    return QorbsIdInvalid;
}

void normalizeHeaderEntry(int &identifier, QString &value, int replyFormat)
{
    if (replyFormat != DeviceReplyFormat_Generation1 && replyFormat != DeviceReplyFormat_Generation2)
        return;
    if (identifier == IdDeviceTypeOld) {
        // From here on the device type is found under 241 only, both for the model name in
        // formatEntryValue and for the producer in addDerivedEntities.
        identifier = IdDeviceType;
        return;
    }
    // Only the exact text "0" counts as not measured; "0.0" or any other reading stays.
    if ((identifier == IdBoilerTemperatureC || identifier == IdBoilerTemperatureF) && value == QLatin1String("0"))
        value = missingValue;
}

void normalizeFirstGenerationEntry(int &identifier, QString &value, int replyFormat)
{
    if (replyFormat != DeviceReplyFormat_Generation1)
        return;
    // Done before the date rule, where the dashes then fail to parse and stay as they are.
    if (value == QLatin1String("-----"))
        value = missingValue;
    if (identifier == IdDate) {
        // "5.03.21" becomes "05.03.21". The two-digit year is read as 19yy, which does not show
        // because only two digits are written back. Text that is no date stays unchanged.
        const QDate date = QDate::fromString(value, QStringLiteral("d.MM.yy"));
        if (date.isValid())
            value = date.toString(QStringLiteral("dd.MM.yy"));
    }
    if (identifier == IdUnitNumber)
        identifier = IdSerialNumber;
    // The value is replaced even for an unknown number, which then reads as the number of
    // QorbsIdInvalid.
    if (identifier == IdApplication)
        value = QString::number(firstGenerationApplication(value));
}

void normalizeSecondGenerationEntry(int &identifier, QString &value, int replyFormat)
{
    if (replyFormat != DeviceReplyFormat_Generation2)
        return;
    if (identifier == IdDate) {
        // "05.03.2021" becomes "05.03.21"; text that does not parse is kept.
        const QDate date = QDate::fromString(value, QStringLiteral("dd.MM.yyyy"));
        if (date.isValid())
            value = date.toString(QStringLiteral("dd.MM.yy"));
    }
    // addDerivedEntities later compares this text with the number of QORB_FLUEGAS_ID, so it must
    // be translated before the entity is built.
    if (identifier == IdApplication)
        value = QString::number(secondGenerationApplication(value));
    // addDerivedEntities reads the leading "01" or "02" from identifier 248, so it depends on this
    // renaming.
    if (identifier == IdFactoryId)
        identifier = IdSerialNumber;
}

void formatEntryValue(int &identifier, QString &value, const QList<SensorTypeName> &sensorTypes)
{
    if (identifier == IdDeviceType)
        normalizeDeviceModelName(value);

    if (identifier == IdSensorSerial) {
        // "DR36-00015" names the module model and its number; shown as the
        // model's description with the type id: "QORBs DR36 S/N: 333-00015".
        const QString original = value;
        // This stays the result when no description matches: "S/N: DR36-00015".
        value = QStringLiteral("S/N: ") + original;
        const qsizetype firstDash = original.indexOf(QLatin1Char('-'));
        // Without a model part there is nothing to look for: an empty text
        // would be found in every description.
        if (firstDash > 0) {
            const QString model = original.left(firstDash);
            // A third part is dropped. In "DR36-00015-7" the dashes are at 4 and 10, so 10 - 4 - 1
            // = 5 characters are taken from index 5: "00015".
            const qsizetype secondDash = original.indexOf(QLatin1Char('-'), firstDash + 1);
            const QString number = secondDash < 0 ? original.mid(firstDash + 1)
                                                  : original.mid(firstDash + 1, secondDash - firstDash - 1);
            for (const SensorTypeName &type : sensorTypes) {
                // The model may stand anywhere in the description and the first hit wins, so the
                // order of sensorTypes decides when several contain it.
                if (type.description.contains(model)) {
                    value = type.description + QStringLiteral(" S/N: ") + type.typeId + QLatin1Char('-') + number;
                    break;
                }
            }
        }
    }

    if (value == QLatin1String("999999.0"))
        value = missingValue;

    if (identifier == IdOilResidue) {
        // The German and English words are both accepted; other text passes through unchanged.
        if (value == QLatin1String("Ja") || value == QLatin1String("Yes"))
            value = QStringLiteral("true");
        else if (value == QLatin1String("Nein") || value == QLatin1String("No"))
            value = QStringLiteral("false");
    }

    if (identifier >= IdSmokeNumber1 && identifier <= IdSmokeNumber3) {
        // The size is tested first, so at(0) is never reached on an empty text. "7" is kept, while
        // "10", "1.5" and an empty value become the missing mark.
        const bool digit = value.size() == 1 && value.at(0) >= QLatin1Char('0') && value.at(0) <= QLatin1Char('9');
        if (!digit)
            value = missingValue;
    }

    // Comes last, so the comparisons above see the text before its escapes are replaced.
    if (holdsAmpersand(value))
        value = unescapeEntityText(value);
}

void adjustPressureUnit(MeasurementEntity &entity, int replyFormat, const DeviceM6150Status &status)
{
    if (replyFormat != DeviceReplyFormat_Generation3 || !status.hPaShownAsMbar())
        return;
    const int id = entity.description.id;
    // Only the unit label changes. 1 hPa equals 1 mbar, so the value needs no conversion.
    if ((id == 12 || id == 93 || id == 103 || id == 148) && entity.description.unit == UNIT_PRESSURE_hPa)
        entity.description.unit = UNIT_PRESSURE_mbar;
}

// Returns a copy, which addDerivedEntities can alter and insert under another identifier without
// touching the entity in the reply.
MeasurementEntity firstEntity(const MeasurementEntityMultiHash &reply, int identifier)
{
    const auto it = reply.constFind(identifier);
    return it == reply.cend() ? MeasurementEntity() : it.value();
}

void addDerivedEntities(MeasurementEntityMultiHash &reply, int replyFormat, const Data1DescriptionTable &names)
{
    if (replyFormat == DeviceReplyFormat_Generation1 || replyFormat == DeviceReplyFormat_Generation2) {
        // The older instruments do not name their producer.
        MeasurementEntity producer = firstEntity(reply, IdDeviceType);
        // The copy of the device type entity passes on every field not set here; without a device
        // type they keep their defaults.
        producer.description.id = IdProducer;
        producer.position = 3;
        producer.value = QStringLiteral("Quelvaris GmbH");
        producer.description.name = translatedName(names, IdProducer);
        // Inserting into a multi hash adds and never replaces, so a second call on the same reply
        // would give a second producer.
        reply.insert(IdProducer, producer);
    }
    if (replyFormat != DeviceReplyFormat_Generation2)
        return;

    // With no application line, or with several, no single application speaks for the whole reply
    // and the entities keep theirs.
    if (reply.count(IdApplication) == 1) {
        auto application = reply.find(IdApplication);
        // Flue gas with CO in mg/kWh is the measurement of the 1st BImSchV.
        if (application.value().value == QString::number(QORB_FLUEGAS_ID) && reply.contains(IdCoMgPerKwh))
            application.value().value = QString::number(QORB_BIMSCHV_ID);
        application.value().position = firstEntity(reply, IdStatus).position;
        // Read after the possible change to the 1st BImSchV, so that every entity, the producer
        // included, gets the final application.
        const QorbsIdType applicationId = qorbsIdTypeFromNumberString(application.value().value);
        for (auto it = reply.begin(); it != reply.end(); ++it)
            it.value().description.qorbsId = applicationId;
    }

    // Must follow the application step: that one looks for CO under 29, and moving it to 132 first
    // would hide it and prevent the change to the 1st BImSchV.
    const QString serialNumber = firstEntity(reply, IdSerialNumber).value;
    if ((serialNumber.startsWith(QLatin1String("01")) || serialNumber.startsWith(QLatin1String("02")))
        && reply.contains(IdCoMgPerKwh)) {
        // These instruments send CO referenced in mg/kWh under the plain CO id.
        const auto it = reply.find(IdCoMgPerKwh);
        // Copied before the erase, which invalidates the iterator.
        MeasurementEntity referenced = it.value();
        reply.erase(it);
        referenced.description.id = IdCoReferencedMgPerKwh;
        referenced.description.name = translatedName(names, IdCoReferencedMgPerKwh);
        reply.insert(IdCoReferencedMgPerKwh, referenced);
    }
}

void applyAveragingTimes(MeasurementEntityMultiHash &reply)
{
    const auto measurementTime = reply.constFind(IdMeasurementTime);
    // Only the exact text "15:00" counts; it is the 900 seconds set for dust below.
    const bool fifteenMinutes =
            measurementTime != reply.cend() && measurementTime.value().value == QLatin1String("15:00");
    for (auto it = reply.begin(); it != reply.end(); ++it) {
        MeasurementValueDescription &description = it.value().description;
        switch (description.id) {
        case 5: // temperature 1 in °C and °F
        case 6:
        case 26: // O2
        case 32: // CO2 in every unit
        case 33:
        case 34:
        case 35:
        case 36:
        case 64: // losses
            // Needs the application already stored in the entity; for generation 2
            // addDerivedEntities does that, so it has to run earlier.
            if (description.qorbsId == QORB_BIMSCHV_ID)
                description.average = 30;
            break;
        case 61: // CO emission referenced
        case 112:
        case 134:
        case 150: // dust emission referenced
        case 151:
            description.average = 900;
            break;
        case 152: // dust
        case 153:
            if (fifteenMinutes)
                description.average = 900;
            break;
        default:
            break;
        }
    }
}

void convertExtendedEntities(MeasurementEntityMultiHash &reply, const ExtendedData1DescriptionConverter &converter)
{
    for (auto it = reply.begin(); it != reply.end(); ++it) {
        // The description changes inside the entity; the key under which the hash holds it stays
        // the same.
        if (it.value().description.id >= IdFirstExtended)
            converter.updateDescription(it.value().description);
    }
}

void applyCombinedMeasurementTitles(MeasurementEntityMultiHash &reply)
{
    // Most replies hold no combined measurement: then there is nothing to order.
    const bool anyCombined = std::any_of(reply.cbegin(), reply.cend(), [](const MeasurementEntity &entity) {
        return isCombinedMeasurement(entity.description.qorbsId);
    });
    if (!anyCombined)
        return;
    const QList<MeasurementEntity *> entities = entitiesInLineOrder(reply);
    QMap<QorbsIdType, QString> titles;
    for (const MeasurementEntity *entity : entities) {
        const QorbsIdType application = entity->description.qorbsId;
        // The first line of each application supplies the fallback title, hence the walk in line
        // order.
        if (isCombinedMeasurement(application) && !titles.contains(application))
            titles.insert(application, entity->description.title);
    }
    if (titles.isEmpty())
        return;
    // A pass of its own, because the type line may come after other lines of its measurement. If
    // there are several, the last one wins.
    for (const MeasurementEntity *entity : entities) {
        if (entity->description.id == IdMeasurementType && titles.contains(entity->description.qorbsId))
            titles[entity->description.qorbsId] = entity->value;
    }
    // Titles are written only after all are settled: if one line is titled "Flue gas" and the type
    // line reads "Boiler 2", both end up as "Boiler 2".
    for (MeasurementEntity *entity : entities) {
        const auto title = titles.constFind(entity->description.qorbsId);
        if (title != titles.cend())
            entity->description.title = title.value();
    }
}

} // namespace DeviceM6150ReplyRules

} // namespace Tamvorin
