/*
 * Answers questions about the last reply by quantity, keeping no results of its own. Each getter
 * builds a short-lived DeviceM6150ReplyAccessors over lastReplyData() and the device's group map,
 * asks it one question and lets it go, so two calls can see two different replies. Plain
 * quantities go through entitiesOfQuantityGroup with a group constant, while header texts,
 * referenced CO, the annular-gap difference and the parsed lists use a reader method of their own.
 * Lists are built anew at each call, so a caller that needs one repeatedly does better to hold on
 * to it.
 */
#include "DeviceM6150Extended.h"

#include "DeviceM6150ReplyAccessors.h"

#include <typeinfo>

namespace Tamvorin {

DeviceM6150Extended::DeviceM6150Extended(const SearchResult &searchResult, QObject *parent)
    : DeviceM6150Base(searchResult, parent)
    // A copy: a map made here would become the one DeviceDataTypeGroupMap::groupOf
    // consults and take it away again when this device is deleted.
    , m_quantityGroupMap(sharedDeviceDataTypeGroupMap())
{
}

DeviceM6150Extended::~DeviceM6150Extended() = default;

// Compares the exact runtime type, so an object of a derived class gets false even when it changes
// no rule; such a class has to override this again to answer true.
bool DeviceM6150Extended::hasDefaultReplyRules() const
{
    // Replaces no rule; a subclass of it may.
    return typeid(*this) == typeid(DeviceM6150Extended);
}

QList<MeasurementEntity> DeviceM6150Extended::entitiesOfQuantityGroup(int group) const
{
    // The reader keeps references to the reply and the map, so it is made and used within one
    // expression: a reply returned by value would live just until the end of this statement. The
    // list handed back holds its own entities and does not follow later replies.
    return DeviceM6150ReplyAccessors(lastReplyData(), m_quantityGroupMap).entitiesOfQuantityGroup(group);
}

// An empty text can mean that the reply has no such line or that the line's value is empty; the
// two look alike here.
QString DeviceM6150Extended::manufacturer() const
{
    return DeviceM6150ReplyAccessors(lastReplyData(), m_quantityGroupMap).manufacturer();
}

QString DeviceM6150Extended::deviceType() const
{
    return DeviceM6150ReplyAccessors(lastReplyData(), m_quantityGroupMap).deviceType();
}

// Can differ from the parser's serialNumber(): that one keeps the first 248 line, while this
// lookup finds the latest.
QString DeviceM6150Extended::headerSerialNumber() const
{
    return DeviceM6150ReplyAccessors(lastReplyData(), m_quantityGroupMap).headerSerialNumber();
}

// A 132 value is left out when its application has no entity in group 7, so an empty list does not
// prove that the reply has no 132 line.
QList<MeasurementEntity> DeviceM6150Extended::coReferencedMgPerKwhEntities() const
{
    return DeviceM6150ReplyAccessors(lastReplyData(), m_quantityGroupMap).coReferencedMgPerKwhEntities();
}

QList<MeasurementEntity> DeviceM6150Extended::coReferencedEntities() const
{
    return DeviceM6150ReplyAccessors(lastReplyData(), m_quantityGroupMap).coReferencedEntities();
}

// One value that is no number empties the whole list, so a caller cannot tell that case from a
// reply without annular-gap O2.
QList<MeasurementEntity> DeviceM6150Extended::o2AnnularGapDifferenceEntities() const
{
    return DeviceM6150ReplyAccessors(lastReplyData(), m_quantityGroupMap).o2AnnularGapDifferenceEntities();
}

QList<QorbsIdType> DeviceM6150Extended::qorbsIds() const
{
    return DeviceM6150ReplyAccessors(lastReplyData(), m_quantityGroupMap).qorbsIds();
}

QList<QDate> DeviceM6150Extended::measurementDates() const
{
    return DeviceM6150ReplyAccessors(lastReplyData(), m_quantityGroupMap).measurementDates();
}

QStringList DeviceM6150Extended::fuelNames() const
{
    return DeviceM6150ReplyAccessors(lastReplyData(), m_quantityGroupMap).fuelNames();
}

QList<QTime> DeviceM6150Extended::measurementTimes() const
{
    return DeviceM6150ReplyAccessors(lastReplyData(), m_quantityGroupMap).measurementTimes();
}

QList<MeasurementEntity> DeviceM6150Extended::co2Entities() const
{
    return entitiesOfQuantityGroup(DeviceM6150ReplyAccessors::GroupCo2);
}

// Reads group 2 alone; cross-section CO (4) and emission-referenced CO (5) have getters of their
// own, and a caller that wants them must ask separately.
QList<MeasurementEntity> DeviceM6150Extended::coEntities() const
{
    return entitiesOfQuantityGroup(DeviceM6150ReplyAccessors::GroupCo);
}

QList<MeasurementEntity> DeviceM6150Extended::coCrossSectionEntities() const
{
    return entitiesOfQuantityGroup(DeviceM6150ReplyAccessors::GroupCoCrossSection);
}

QList<MeasurementEntity> DeviceM6150Extended::coEmissionReferencedEntities() const
{
    return entitiesOfQuantityGroup(DeviceM6150ReplyAccessors::GroupCoEmissionReferenced);
}

QList<MeasurementEntity> DeviceM6150Extended::dewPointEntities() const
{
    return entitiesOfQuantityGroup(DeviceM6150ReplyAccessors::GroupDewPoint);
}

QList<MeasurementEntity> DeviceM6150Extended::draftAnnularGapEntities() const
{
    return entitiesOfQuantityGroup(DeviceM6150ReplyAccessors::GroupDraftAnnularGap);
}

QList<MeasurementEntity> DeviceM6150Extended::dustEntities() const
{
    return entitiesOfQuantityGroup(DeviceM6150ReplyAccessors::GroupDust);
}

QList<MeasurementEntity> DeviceM6150Extended::dustEmissionReferencedEntities() const
{
    return entitiesOfQuantityGroup(DeviceM6150ReplyAccessors::GroupDustEmissionReferenced);
}

QList<MeasurementEntity> DeviceM6150Extended::efficiencyEntities() const
{
    return entitiesOfQuantityGroup(DeviceM6150ReplyAccessors::GroupEfficiency);
}

QList<MeasurementEntity> DeviceM6150Extended::excessAirEntities() const
{
    return entitiesOfQuantityGroup(DeviceM6150ReplyAccessors::GroupExcessAir);
}

QList<MeasurementEntity> DeviceM6150Extended::lossesEntities() const
{
    return entitiesOfQuantityGroup(DeviceM6150ReplyAccessors::GroupLosses);
}

QList<MeasurementEntity> DeviceM6150Extended::no2Entities() const
{
    return entitiesOfQuantityGroup(DeviceM6150ReplyAccessors::GroupNo2);
}

QList<MeasurementEntity> DeviceM6150Extended::no2ReferencedEntities() const
{
    return entitiesOfQuantityGroup(DeviceM6150ReplyAccessors::GroupNo2Referenced);
}

QList<MeasurementEntity> DeviceM6150Extended::noEntities() const
{
    return entitiesOfQuantityGroup(DeviceM6150ReplyAccessors::GroupNo);
}

QList<MeasurementEntity> DeviceM6150Extended::noReferencedEntities() const
{
    return entitiesOfQuantityGroup(DeviceM6150ReplyAccessors::GroupNoReferenced);
}

// Looks up group 26 as the reply has it; nothing is summed here from the NO (22) and NO2 (24)
// lists.
QList<MeasurementEntity> DeviceM6150Extended::noxEntities() const
{
    return entitiesOfQuantityGroup(DeviceM6150ReplyAccessors::GroupNox);
}

QList<MeasurementEntity> DeviceM6150Extended::noxReferencedEntities() const
{
    return entitiesOfQuantityGroup(DeviceM6150ReplyAccessors::GroupNoxReferenced);
}

QList<MeasurementEntity> DeviceM6150Extended::o2Entities() const
{
    return entitiesOfQuantityGroup(DeviceM6150ReplyAccessors::GroupO2);
}

QList<MeasurementEntity> DeviceM6150Extended::pressureEntities() const
{
    return entitiesOfQuantityGroup(DeviceM6150ReplyAccessors::GroupPressure);
}

QList<MeasurementEntity> DeviceM6150Extended::so2Entities() const
{
    return entitiesOfQuantityGroup(DeviceM6150ReplyAccessors::GroupSo2);
}

QList<MeasurementEntity> DeviceM6150Extended::so2ReferencedEntities() const
{
    return entitiesOfQuantityGroup(DeviceM6150ReplyAccessors::GroupSo2Referenced);
}

QList<MeasurementEntity> DeviceM6150Extended::temperature1Entities() const
{
    return entitiesOfQuantityGroup(DeviceM6150ReplyAccessors::GroupTemperature1);
}

QList<MeasurementEntity> DeviceM6150Extended::temperature2Entities() const
{
    return entitiesOfQuantityGroup(DeviceM6150ReplyAccessors::GroupTemperature2);
}

QList<MeasurementEntity> DeviceM6150Extended::temperatureAirAnnularGapEntities() const
{
    return entitiesOfQuantityGroup(DeviceM6150ReplyAccessors::GroupTemperatureAirAnnularGap);
}

// Gives the entities of group 28 with their text values; measurementTimes() instead parses the
// lines of id 2 into QTime.
QList<MeasurementEntity> DeviceM6150Extended::measurementTimeEntities() const
{
    return entitiesOfQuantityGroup(DeviceM6150ReplyAccessors::GroupMeasurementTime);
}

// Group 32, apart from group 29 behind o2Entities() and group 30 behind the annular-gap
// difference.
QList<MeasurementEntity> DeviceM6150Extended::o2ReferenceEntities() const
{
    return entitiesOfQuantityGroup(DeviceM6150ReplyAccessors::GroupO2Reference);
}

QList<MeasurementEntity> DeviceM6150Extended::oilResidueEntities() const
{
    return entitiesOfQuantityGroup(DeviceM6150ReplyAccessors::GroupOilResidue);
}

// Smoke numbers 1 to 3 are groups 41 to 43, one list each; an absent one gives an empty list and
// does not move the others up.
QList<MeasurementEntity> DeviceM6150Extended::smokeNumber1Entities() const
{
    return entitiesOfQuantityGroup(DeviceM6150ReplyAccessors::GroupSmokeNumber1);
}

QList<MeasurementEntity> DeviceM6150Extended::smokeNumber2Entities() const
{
    return entitiesOfQuantityGroup(DeviceM6150ReplyAccessors::GroupSmokeNumber2);
}

QList<MeasurementEntity> DeviceM6150Extended::smokeNumber3Entities() const
{
    return entitiesOfQuantityGroup(DeviceM6150ReplyAccessors::GroupSmokeNumber3);
}

QList<MeasurementEntity> DeviceM6150Extended::temperatureBoilerEntities() const
{
    return entitiesOfQuantityGroup(DeviceM6150ReplyAccessors::GroupTemperatureBoiler);
}

} // namespace Tamvorin
