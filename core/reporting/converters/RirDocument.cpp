/*
 * Builds the RIR XML text for one analyser in two steps. RirSourceData::fromAnalyser copies the
 * device data and, through a table of member functions, one entity list per quantity;
 * writeRirDocument then works on that copy alone. Tables fix the element names, their order and
 * the codes, while DocumentWriter filters the entities and streams the elements straight into the
 * document string of the result. Entities that fail a filter are left out without an error,
 * whereas an unknown fuel or program still gives a complete document with code 2. The error fields
 * must be set before endSingleResult, which writes them into the document.
 */
#include "RirDocument.h"

#include "core/device/DeviceM6150Extended.h"

#include <QCoreApplication>
#include <QLocale>
#include <QXmlStreamWriter>

#include <cmath>

namespace Tamvorin {

namespace {

// Must stay equal to the context named in the QT_TRANSLATE_NOOP marks below. With a different
// context the translation is not found and the English source text comes out.
constexpr char TextContext[] = "Tamvorin::DataConverterModel";
constexpr char Namespace[] = "urn:RIR-schema";
constexpr char Version[] = "1.00";
constexpr char FireplaceNumber[] = "0";

// Measurement application ids of the analyser's programs: 10 flue gas,
// 20 BImSchV measurement, 23 O2/CO measurement, 30 dust measurement,
// 32 exhaust check.
enum class IdList { Main, ExhaustCheck, O2Co };

// Tells whether an entity's application id belongs to the list. Id 20 is in Main but not in
// ExhaustCheck, so an O2 reading taken under it becomes "O2" and not "O2_Exh".
bool inIdList(IdList list, int id)
{
    switch (list) {
    case IdList::Main:
        return id == 10 || id == 20 || id == 30;
    case IdList::ExhaustCheck:
        return id == 32;
    case IdList::O2Co:
        return id == 23;
    }
    // Reached only with a value outside the enum. As the switch has no default label, compilers
    // can warn when a new list gets no case.
    return false;
}

// One fuel: the spellings that select it and the texts written for it. The aggregate also steers
// writeRirDocument, which knows four aggregate texts; a new one would count neither as liquid or
// gas nor as solid.
struct FuelRow
{
    std::initializer_list<const char *> names; // upper case, UTF-8
    const char *fuelId;
    const char *name;
    const char *aggregate;
    const char *co2Max; // written as it stands
};

// Names are compared whole, so "ERDGAS L" does not stop at the "ERDGAS" row, and spaces count:
// "NO. 2 OIL" has one after the dot, "NO.6 OIL" has none. No name occurs twice, so the order of
// the rows does not matter. Fuels that share a FuelId, such as the FUEL_OTHER ones, are told apart
// in the document by their Name.
const FuelRow fuelTable[] = {
    {{"HEIZÖL", "HEIZÖL EL", "NO. 2 OIL"}, "FUEL_LIGHT_OIL", "Heizöl", "AGGR_LIQUID", "15.4"},
    {{"ERDGAS", "NATURAL GAS"}, "FUEL_NAT_GAS", "Erdgas", "AGGR_GAS", "11.8"},
    {{"ERDGAS L", "NATURAL GAS L"}, "FUEL_NAT_GAS", "Erdgas L", "AGGR_GAS", "11.8"},
    {{"ERDGAS H", "NATURAL GAS H"}, "FUEL_NAT_GAS", "Erdgas H", "AGGR_GAS", "12.0"},
    {{"FLÜSSIGGAS", "PROPANE"}, "FUEL_PROPANE", "Flüssiggas", "AGGR_GAS", "14.1"},
    {{"HEIZÖL L", "OIL L"}, "FUEL_OTHER", "Heizöl L", "AGGR_LIQUID", "15.8"},
    {{"HEIZÖL M", "NO.6 OIL"}, "FUEL_OTHER", "Heizöl M", "AGGR_LIQUID", "16"},
    {{"HEIZÖL S", "NO.4 OIL"}, "FUEL_HEAVY_OIL", "Heizöl S", "AGGR_LIQUID", "16.4"},
    {{"PELLETS"}, "FUEL_PELLETS", "Pellets", "AGGR_SOLID_BIO", "20.3"},
    {{"TESTGAS"}, "FUEL_OTHER", "Testgas", "AGGR_GAS", "0"},
    {{"HOLZ", "WOOD(17%)"}, "FUEL_WOOD", "Holz", "AGGR_SOLID_BIO", "20.4"},
    {{"BRIKETT", "BRIQUETTE"}, "FUEL_BRIQUETTES", "Brikett", "AGGR_SOLID_FOSSILE", "17.2"},
    {{"BRAUNKOHLE", "BROWN COAL"}, "FUEL_BROWN_COAL", "Braunkohle", "AGGR_SOLID_FOSSILE", "17.2"},
    {{"STEINKOHLE", "HARD COAL"}, "FUEL_HARD_COAL", "Steinkohle", "AGGR_SOLID_FOSSILE", "18.5"},
    {{"KOKS", "COKE"}, "FUEL_OTHER", "Koks", "AGGR_SOLID_FOSSILE", "18.5"},
};

// Pairs a numeric setting of an entity with its text in the document; the unit and the average
// tables share this form and the search in codeOf.
struct CodeRow
{
    int key;
    const char *code;
};

// Also works as a filter: writeValues leaves out a value whose unit has no row here. A new unit
// therefore needs a row before its values can appear.
const CodeRow unitCodes[] = {
    {0, "UNIT_NONE"},   {1, "UNIT_PERCENT"},  {2, "UNIT_PPM"},     {3, "UNIT_MG_KWH"},
    {5, "UNIT_MG_M3"},  {8, "UNIT_DEG_C"},    {10, "UNIT_PA"},     {11, "UNIT_HPA"},
    {24, "UNIT_S_LITER"}, {28, "UNIT_MPS"}, {37, "UNIT_VOL_PERCENT"},
};

// Keys are compared as plain integers, negative ones included: -3 gives AVG_3M, while 60 has no
// row and makes writeValues skip the value.
const CodeRow averageCodes[] = {
    {-3, "AVG_3M"}, {0, "AVG_NONE"}, {30, "AVG_30"}, {900, "AVG_900"}, {1800, "AVG_1800"},
};

// One element to write, the quantity that feeds it and the programs it accepts. A quantity can
// feed two elements: O2 entities of ids 10, 20 and 30 become "O2", those of id 32 become "O2_Exh".
struct ValueRow
{
    const char *element;
    RirQuantity quantity;
    IdList ids;
};

// Value elements of the oil/gas measurement before the "OilDeriv" elements ...
const ValueRow oilGasValues[] = {
    {"O2", RirQuantity::O2, IdList::Main},
    {"Lambda", RirQuantity::ExcessAir, IdList::Main},
    {"CO2", RirQuantity::Co2, IdList::Main},
    {"CO_Dil", RirQuantity::Co, IdList::Main},
    {"CO_Norm", RirQuantity::CoReferenced, IdList::Main},
    {"CO_Norm_Mgkwh", RirQuantity::CoReferencedMgPerKwh, IdList::Main},
    {"NO_Dil", RirQuantity::No, IdList::Main},
    {"NO_Norm", RirQuantity::NoReferenced, IdList::Main},
    {"NO2_Dil", RirQuantity::No2, IdList::Main},
    {"NO2_Norm", RirQuantity::No2Referenced, IdList::Main},
    {"NOx_Dil", RirQuantity::Nox, IdList::Main},
    {"NOx_Norm", RirQuantity::NoxReferenced, IdList::Main},
    {"SO2_Dil", RirQuantity::So2, IdList::Main},
    {"SO2_Norm", RirQuantity::So2Referenced, IdList::Main},
    {"T_Air", RirQuantity::Temperature2, IdList::Main},
    {"T_Flue", RirQuantity::Temperature1, IdList::Main},
    {"Q_Flue", RirQuantity::Losses, IdList::Main},
    {"Efficiency", RirQuantity::Efficiency, IdList::Main},
    {"T_Dew", RirQuantity::DewPoint, IdList::Main},
    {"P_Draft", RirQuantity::Pressure, IdList::Main},
    {"O2_Exh", RirQuantity::O2, IdList::ExhaustCheck},
    {"CO_Dil_Exh", RirQuantity::CoCrossSection, IdList::ExhaustCheck},
    {"CO_Norm_Exh", RirQuantity::CoReferenced, IdList::ExhaustCheck},
    {"O2_Diff_Ring", RirQuantity::O2AnnularGapDifference, IdList::O2Co},
    {"P_Ring", RirQuantity::DraftAnnularGap, IdList::O2Co},
    {"T_Ring", RirQuantity::TemperatureAirAnnularGap, IdList::O2Co},
    {"Soot_1", RirQuantity::SmokeNumber1, IdList::Main},
    {"Soot_2", RirQuantity::SmokeNumber2, IdList::Main},
    {"Soot_3", RirQuantity::SmokeNumber3, IdList::Main},
};
// ... and after them.
const ValueRow oilGasValuesAfterOilDeriv[] = {
    {"T_Boiler", RirQuantity::TemperatureBoiler, IdList::Main},
};

// Unlike the oil/gas table, CO_Norm is fed here by CoEmissionReferenced, not CoReferenced. Every
// row uses the Main list, so values of ids 23 and 32 do not enter a solid measurement.
const ValueRow solidValues[] = {
    {"O2", RirQuantity::O2, IdList::Main},
    {"CO_Dil", RirQuantity::Co, IdList::Main},
    {"CO_Norm", RirQuantity::CoEmissionReferenced, IdList::Main},
    {"Dust_Dil", RirQuantity::Dust, IdList::Main},
    {"Dust_Norm", RirQuantity::DustEmissionReferenced, IdList::Main},
    {"T_Air", RirQuantity::Temperature2, IdList::Main},
    {"T_Flue", RirQuantity::Temperature1, IdList::Main},
    {"P_Draft", RirQuantity::Pressure, IdList::Main},
    {"T_Boiler", RirQuantity::TemperatureBoiler, IdList::Main},
};

using Accessor = QList<MeasurementEntity> (DeviceM6150Extended::*)() const;
// Ties a quantity to the const member function of the analyser that returns its entities.
struct AccessorRow
{
    RirQuantity quantity;
    Accessor accessor;
};

// Each row names its own quantity, so the order need not follow the enum. What matters is that a
// quantity stands here exactly once.
const AccessorRow accessors[] = {
    {RirQuantity::O2, &DeviceM6150Extended::o2Entities},
    {RirQuantity::ExcessAir, &DeviceM6150Extended::excessAirEntities},
    {RirQuantity::Co2, &DeviceM6150Extended::co2Entities},
    {RirQuantity::Co, &DeviceM6150Extended::coEntities},
    {RirQuantity::CoReferenced, &DeviceM6150Extended::coReferencedEntities},
    {RirQuantity::CoReferencedMgPerKwh, &DeviceM6150Extended::coReferencedMgPerKwhEntities},
    {RirQuantity::No, &DeviceM6150Extended::noEntities},
    {RirQuantity::NoReferenced, &DeviceM6150Extended::noReferencedEntities},
    {RirQuantity::No2, &DeviceM6150Extended::no2Entities},
    {RirQuantity::No2Referenced, &DeviceM6150Extended::no2ReferencedEntities},
    {RirQuantity::Nox, &DeviceM6150Extended::noxEntities},
    {RirQuantity::NoxReferenced, &DeviceM6150Extended::noxReferencedEntities},
    {RirQuantity::So2, &DeviceM6150Extended::so2Entities},
    {RirQuantity::So2Referenced, &DeviceM6150Extended::so2ReferencedEntities},
    {RirQuantity::Temperature1, &DeviceM6150Extended::temperature1Entities},
    {RirQuantity::Temperature2, &DeviceM6150Extended::temperature2Entities},
    {RirQuantity::Losses, &DeviceM6150Extended::lossesEntities},
    {RirQuantity::Efficiency, &DeviceM6150Extended::efficiencyEntities},
    {RirQuantity::DewPoint, &DeviceM6150Extended::dewPointEntities},
    {RirQuantity::Pressure, &DeviceM6150Extended::pressureEntities},
    {RirQuantity::CoCrossSection, &DeviceM6150Extended::coCrossSectionEntities},
    {RirQuantity::O2AnnularGapDifference, &DeviceM6150Extended::o2AnnularGapDifferenceEntities},
    {RirQuantity::DraftAnnularGap, &DeviceM6150Extended::draftAnnularGapEntities},
    {RirQuantity::TemperatureAirAnnularGap, &DeviceM6150Extended::temperatureAirAnnularGapEntities},
    {RirQuantity::SmokeNumber1, &DeviceM6150Extended::smokeNumber1Entities},
    {RirQuantity::SmokeNumber2, &DeviceM6150Extended::smokeNumber2Entities},
    {RirQuantity::SmokeNumber3, &DeviceM6150Extended::smokeNumber3Entities},
    {RirQuantity::TemperatureBoiler, &DeviceM6150Extended::temperatureBoilerEntities},
    {RirQuantity::CoEmissionReferenced, &DeviceM6150Extended::coEmissionReferencedEntities},
    {RirQuantity::Dust, &DeviceM6150Extended::dustEntities},
    {RirQuantity::DustEmissionReferenced, &DeviceM6150Extended::dustEmissionReferencedEntities},
    {RirQuantity::O2Reference, &DeviceM6150Extended::o2ReferenceEntities},
    {RirQuantity::OilResidue, &DeviceM6150Extended::oilResidueEntities},
    {RirQuantity::MeasurementTime, &DeviceM6150Extended::measurementTimeEntities},
};
// Compares the counts only: adding a quantity without a row stops the build, but a doubled row
// could stand in for a missing one, whose list would then stay empty.
static_assert(std::size(accessors) == size_t(RirQuantity::Count), "one accessor per quantity");

// Translates at the time of the call, so the language then installed decides. The literals passed
// in are marked with QT_TRANSLATE_NOOP because the translation tools cannot see them through this
// function.
QString text(const char *source)
{
    return QCoreApplication::translate(TextContext, source);
}

// Searches the half-open range from begin to end and returns the first match. A missing key gives
// an empty string, which callers take as "no code".
QString codeOf(const CodeRow *begin, const CodeRow *end, int key)
{
    for (const CodeRow *row = begin; row != end; ++row) {
        if (row->key == key)
            return QLatin1String(row->code);
    }
    return QString();
}

// A number as the instrument sends it: decimal point, no group separators.
bool isPlainNumber(const QString &value)
{
    static const QLocale c = [] {
        QLocale locale = QLocale::c();
        locale.setNumberOptions(QLocale::RejectGroupSeparator);
        return locale;
    }();
    bool ok = false;
    const double number = c.toDouble(value, &ok);
    return ok && std::isfinite(number);
}

// True as soon as one of the ids is among the programs; an analyser without programs gives false.
bool hasProgram(const QList<int> &programIds, std::initializer_list<int> ids)
{
    for (int id : ids) {
        if (programIds.contains(id))
            return true;
    }
    return false;
}

// Streams the document into a string owned by the caller, which must outlive the writer.
// startSingleResult comes first and endSingleResult last, and whatever is opened between them
// through xml() must be closed by the code that opened it.
class DocumentWriter
{
public:
    explicit DocumentWriter(QString *output)
        : m_xml(output)
    {
        m_xml.setAutoFormatting(true);
        m_xml.setAutoFormattingIndent(4);
    }

    void startSingleResult()
    {
        m_xml.writeStartDocument();
        // Written before the start element, so that the declaration lands on SingleResult and
        // covers its children.
        m_xml.writeDefaultNamespace(QLatin1String(Namespace));
        m_xml.writeStartElement(QStringLiteral("SingleResult"));
        m_xml.writeAttribute(QStringLiteral("TransmissionId"), QString());
        m_xml.writeTextElement(QStringLiteral("Version"), QLatin1String(Version));
    }

    // Closes the document and reports the outcome held in conversion, so both error fields must be
    // final by now.
    void endSingleResult(const RirConversion &conversion)
    {
        // Only code 1 gives STATE_ERROR. With code 2 the state stays STATE_OK and the ErrorText
        // element tells what was not supported.
        m_xml.writeTextElement(QStringLiteral("TransmissionState"),
                               conversion.errorCode == 1 ? QStringLiteral("STATE_ERROR") : QStringLiteral("STATE_OK"));
        if (!conversion.errorText.isEmpty())
            m_xml.writeTextElement(QStringLiteral("ErrorText"), conversion.errorText);
        m_xml.writeEndElement();
        m_xml.writeEndDocument();
    }

    QXmlStreamWriter &xml() { return m_xml; }

    // Uses the first date and the first time, each checked on its own. A missing or invalid one
    // leaves its element out instead of writing it empty.
    void writeDateAndTime(const RirSourceData &source)
    {
        if (!source.measurementDates.isEmpty() && source.measurementDates.first().isValid())
            m_xml.writeTextElement(QStringLiteral("Date"), source.measurementDates.first().toString(Qt::ISODate));
        if (!source.measurementTimes.isEmpty() && source.measurementTimes.first().isValid())
            m_xml.writeTextElement(QStringLiteral("Time"),
                                   source.measurementTimes.first().toString(QStringLiteral("HH:mm:ss")));
    }

    // Writes one O2Ref for each entity that passes. The element carries no Unit attribute, so the
    // unit is required here rather than written.
    void writeO2References(const RirSourceData &source)
    {
        for (const MeasurementEntity &entity : source[RirQuantity::O2Reference]) {
            if (inIdList(IdList::Main, entity.description.qorbsId) && isPlainNumber(entity.value)
                && entity.description.unit == UNIT_REL_volpercent)
                m_xml.writeTextElement(QStringLiteral("O2Ref"), entity.value);
        }
    }

    void writeDurations(const RirSourceData &source)
    {
        for (const MeasurementEntity &entity : source[RirQuantity::MeasurementTime]) {
            if (!inIdList(IdList::Main, entity.description.qorbsId))
                continue;
            // Converts minutes and seconds to whole seconds: "15:30" gives 15 * 60 + 30 = 930.
            // Both parts must lie between 0 and 59; text that does not parse gives no Duration.
            const QTime time = QTime::fromString(entity.value, QStringLiteral("mm:ss"));
            if (time.isValid())
                m_xml.writeTextElement(QStringLiteral("Duration"),
                                       QString::number(time.minute() * 60 + time.second()));
        }
    }

    void writeOilDerivatives(const RirSourceData &source)
    {
        // These are the spellings of an XML Schema boolean. The comparison is case-sensitive and
        // the text is passed on as received, so "1" stays "1" and "TRUE" is left out.
        static const QStringList accepted{QStringLiteral("true"), QStringLiteral("false"), QStringLiteral("1"),
                                          QStringLiteral("0")};
        for (const MeasurementEntity &entity : source[RirQuantity::OilResidue]) {
            if (inIdList(IdList::Main, entity.description.qorbsId) && accepted.contains(entity.value)
                && entity.description.unit == UNIT_NONE)
                m_xml.writeTextElement(QStringLiteral("OilDeriv"), entity.value);
        }
    }

    // Takes the table by reference to an array, so its length is deduced and tables of different
    // sizes fit. Elements follow the order of the rows, and within a row that of the entities, so
    // a quantity with two averages gives two elements of the same name. For example, a
    // Temperature2 entity of id 10 with value "21.5", unit 8 and average 0 becomes T_Air with
    // UNIT_DEG_C and AVG_NONE.
    template<size_t N>
    void writeValues(const RirSourceData &source, const ValueRow (&rows)[N])
    {
        for (const ValueRow &row : rows) {
            for (const MeasurementEntity &entity : source[row.quantity]) {
                if (!inIdList(row.ids, entity.description.qorbsId) || !isPlainNumber(entity.value))
                    continue;
                const QString unit = rirUnitCode(entity.description.unit);
                const QString average = rirAverageCode(entity.description.average);
                // Decided before the element is opened, because a started element cannot be taken
                // back from the stream.
                if (unit.isEmpty() || average.isEmpty())
                    continue;
                m_xml.writeStartElement(QLatin1String(row.element));
                // Attributes must precede the characters, as the writer closes the start tag with
                // the first content.
                m_xml.writeAttribute(QStringLiteral("Unit"), unit);
                m_xml.writeAttribute(QStringLiteral("Average"), average);
                // The text goes out as the instrument sent it, so trailing zeros survive: "8.20"
                // is not shortened to "8.2".
                m_xml.writeCharacters(entity.value);
                m_xml.writeEndElement();
            }
        }
    }

private:
    QXmlStreamWriter m_xml;
};

} // namespace

RirSourceData RirSourceData::fromAnalyser(const DeviceM6150Extended &analyser)
{
    RirSourceData source;
    source.manufacturer = analyser.manufacturer();
    source.deviceType = analyser.deviceType();
    source.serialNumber = analyser.headerSerialNumber();
    source.fuelNames = analyser.fuelNames();
    source.programIds = analyser.qorbsIds();
    source.measurementDates = analyser.measurementDates();
    source.measurementTimes = analyser.measurementTimes();
    // The brackets around the member access are needed, since a call binds more tightly than the
    // .* operator.
    for (const AccessorRow &row : accessors)
        source[row.quantity] = (analyser.*row.accessor)();
    return source;
}

// Only the input is upper-cased, so table names must already be in upper case. "Erdgas L" becomes
// "ERDGAS L", passes the "ERDGAS" row and takes the third one, with FUEL_NAT_GAS and 11.8.
bool lookUpRirFuel(const QString &fuelName, RirFuel &fuel)
{
    const QString upper = fuelName.toUpper();
    for (const FuelRow &row : fuelTable) {
        for (const char *name : row.names) {
            // Decoded as UTF-8 because some names hold umlauts; read as Latin-1, each of these
            // would turn into two characters and never match.
            if (upper == QString::fromUtf8(name)) {
                fuel = {QLatin1String(row.fuelId), QString::fromUtf8(row.name), QLatin1String(row.aggregate),
                        QLatin1String(row.co2Max)};
                return true;
            }
        }
    }
    // Clears what the caller's object held before. writeRirDocument relies on the empty aggregate
    // to treat an unknown fuel as neither liquid, gas nor solid.
    fuel = RirFuel();
    return false;
}

QString rirUnitCode(int unit)
{
    return codeOf(std::begin(unitCodes), std::end(unitCodes), unit);
}

QString rirAverageCode(int average)
{
    return codeOf(std::begin(averageCodes), std::end(averageCodes), average);
}

// Writes the version, an empty Instrument, the error state and the text, but no Fireplace.
// StandaloneConverterData1Rir::failure takes the document from here and reports its own reason
// beside it.
RirConversion writeRirErrorDocument()
{
    RirConversion conversion;
    conversion.errorCode = 1;
    conversion.errorText = text(QT_TRANSLATE_NOOP("Tamvorin::DataConverterModel", "No M6150 device connected."));
    DocumentWriter writer(&conversion.document);
    writer.startSingleResult();
    writer.xml().writeEmptyElement(QStringLiteral("Instrument"));
    writer.endSingleResult(conversion);
    return conversion;
}

// Writes instrument, fuel and measurements in one pass. An unsupported fuel or program does not
// end the pass; it only sets the error fields that endSingleResult writes at the close.
RirConversion writeRirDocument(const RirSourceData &source)
{
    RirConversion conversion;
    RirFuel fuel;
    // Only the first fuel name counts. Without one, an empty name is looked up, which matches no
    // row.
    const bool fuelFound = lookUpRirFuel(source.fuelNames.isEmpty() ? QString() : source.fuelNames.first(), fuel);

    DocumentWriter writer(&conversion.document);
    QXmlStreamWriter &xml = writer.xml();
    writer.startSingleResult();

    xml.writeStartElement(QStringLiteral("Instrument"));
    xml.writeTextElement(QStringLiteral("Manufacturer"), source.manufacturer);
    xml.writeTextElement(QStringLiteral("Type"), source.deviceType);
    xml.writeTextElement(QStringLiteral("SerialNumber"), source.serialNumber);
    xml.writeEndElement();

    xml.writeStartElement(QStringLiteral("Fireplace"));
    xml.writeAttribute(QStringLiteral("FireplaceNumber"), QLatin1String(FireplaceNumber));
    if (fuelFound) {
        xml.writeStartElement(QStringLiteral("Fuel"));
        xml.writeAttribute(QStringLiteral("FuelId"), fuel.fuelId);
        xml.writeTextElement(QStringLiteral("Name"), fuel.name);
        xml.writeTextElement(QStringLiteral("Aggregate"), fuel.aggregate);
        xml.writeTextElement(QStringLiteral("CO2Max"), fuel.co2Max);
        xml.writeEndElement();
    } else {
        // Writing goes on without a Fuel element. The empty aggregate rules out OilGasMeasurement,
        // but a dust program still gets its SolidMeasurement.
        conversion.errorCode = 2;
        conversion.errorText = text(QT_TRANSLATE_NOOP("Tamvorin::DataConverterModel", "Selected fuel is not supported."));
    }

    // Dust measurement, id 30, is kept apart because it leads to a solid measurement whatever the
    // fuel is.
    const bool combustionProgram = hasProgram(source.programIds, {10, 20, 32, 23});
    const bool dustProgram = source.programIds.contains(30);
    if (combustionProgram || dustProgram) {
        const bool liquidOrGas =
            fuel.aggregate == QLatin1String("AGGR_LIQUID") || fuel.aggregate == QLatin1String("AGGR_GAS");
        const bool solid = fuel.aggregate == QLatin1String("AGGR_SOLID_BIO")
            || fuel.aggregate == QLatin1String("AGGR_SOLID_FOSSILE");
        if (combustionProgram && liquidOrGas) {
            xml.writeStartElement(QStringLiteral("OilGasMeasurement"));
            writer.writeDateAndTime(source);
            writer.writeO2References(source);
            writer.writeValues(source, oilGasValues);
            writer.writeOilDerivatives(source);
            writer.writeValues(source, oilGasValuesAfterOilDeriv);
            xml.writeEndElement();
        }
        // Not an alternative to the block above: programs 10 and 30 with "Erdgas" write both
        // measurements, while program 20 with "Pellets" writes this one alone.
        if (dustProgram || (combustionProgram && solid)) {
            xml.writeStartElement(QStringLiteral("SolidMeasurement"));
            writer.writeDateAndTime(source);
            writer.writeO2References(source);
            writer.writeDurations(source);
            writer.writeValues(source, solidValues);
            xml.writeEndElement();
        }
    } else {
        // Also reached when the analyser reports no program. If the fuel was unknown too, this
        // text replaces the fuel's, as a conversion carries one text.
        conversion.errorCode = 2;
        conversion.errorText =
            text(QT_TRANSLATE_NOOP("Tamvorin::DataConverterModel", "Selected measurement program is not supported."));
    }
    xml.writeEndElement(); // Fireplace

    writer.endSingleResult(conversion);
    return conversion;
}

} // namespace Tamvorin
