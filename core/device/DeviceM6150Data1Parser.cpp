#include "DeviceM6150Data1Parser.h"
#include "DeviceM6150ReplyIds.h"

#include "core/connection/DeviceCodePages.h"
#include "core/connection/DeviceReplyFraming.h"
#include "core/measurement/QorbsDescriptionDatabase.h"
#include "core/measurement/TranslationGeneration.h"
#include "core/measurement/Units.h"

#include <QCoreApplication>
#include <QVarLengthArray>

#include <cstring>

#include <typeinfo>

namespace Tamvorin {

namespace {

// The analysers name the fuel in English; the values shown and reported
// carry it in the user's language (the kept raw line stays as sent).
const char *const FuelNameContext = "Tamvorin::FuelNames";
[[maybe_unused]] const char *const SentFuelNames[] = {
    QT_TRANSLATE_NOOP("Tamvorin::FuelNames", "No. 2 Oil"),
};

QString fuelNameInUserLanguage(QString sent)
{
    const QString translated = QCoreApplication::translate(FuelNameContext, sent.toUtf8().constData());
    return translated.isEmpty() ? sent : translated;
}


constexpr char dataTypeContext[] = "Tamvorin::DeviceDataType";
constexpr char applicationContext[] = "Tamvorin::M6150MeasurementApplication";

using namespace M6150ReplyIds;

// One (application, sensor serial) pair per id-115 line of a reply.
struct ApplicationSensor
{
    QorbsIdType application;
    QString sensorSerial;
};

// The lines of a byte payload, as splitReplyLines does it on text.
template<typename Visit>
void forEachByteLine(const QByteArray &bytes, Visit visit)
{
    const char *data = bytes.constData();
    const qsizetype size = bytes.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char c = data[i];
        if (c != '\r' && c != '\n')
            continue;
        if (!visit(QByteArrayView(data + start, i - start)))
            return;
        if (c == '\r' && i + 1 < size && data[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    visit(QByteArrayView(data + start, size - start));
}

// An identifier field is nearly always a few plain digits: those are read
// here, everything else (signs, blanks, long numbers) by toInt.
template<typename Char>
bool readPlainDigits(const Char *text, qsizetype size, int &value)
{
    if (size < 1 || size > 9)
        return false;
    int number = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const unsigned digit = unsigned(text[i]) - unsigned('0');
        if (digit > 9)
            return false;
        number = number * 10 + int(digit);
    }
    value = number;
    return true;
}

int readInt(QStringView field)
{
    int value = 0;
    if (readPlainDigits(field.utf16(), field.size(), value))
        return value;
    bool ok = false;
    value = field.toInt(&ok, 10);
    return ok ? value : 0;
}

// The same number readInt reads from the same text in Latin-1.
int readInt(QByteArrayView field)
{
    int value = 0;
    if (readPlainDigits(reinterpret_cast<const uchar *>(field.data()), field.size(), value))
        return value;
    bool ok = false;
    value = field.toInt(&ok, 10);
    return ok ? value : 0;
}

// The index of the first ';' of a field, -1 without one. A plain walk: the
// fields are short, and QStringView::indexOf goes the long way of a search
// for a text of one character.
qsizetype separatorIndex(QStringView text)
{
    const char16_t *data = text.utf16();
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        if (data[i] == u';')
            return i;
    }
    return -1;
}

// Whether a field of the reply holds the kept text. A plain walk: the
// fields are a few characters, shorter than the way into a general compare.
bool sameField(QStringView field, const QString &kept)
{
    const qsizetype size = field.size();
    if (size != kept.size())
        return false;
    const char16_t *a = field.utf16();
    const QChar *b = kept.constData();
    for (qsizetype i = 0; i < size; ++i) {
        if (a[i] != b[i].unicode())
            return false;
    }
    return true;
}

// The field without leading and trailing white space, as QStringView::trimmed
// gives it. Most values begin and end with a printable ASCII character, which
// is no white space: those are taken as they are.
QStringView trimmedField(QStringView field)
{
    if (!field.isEmpty()) {
        const char16_t first = field.front().unicode();
        const char16_t last = field.back().unicode();
        if (first > u' ' && first < 0x7f && last > u' ' && last < 0x7f)
            return field;
    }
    return field.trimmed();
}

// Lines whose value a rule reads beyond the line itself: the serial number
// and the sensor serial (every entity's serial and title), the application
// (titles, applications), the status (code page, pressure unit), the
// measurement time (averaging) and the measurement type (combined titles);
// extended lines take their description from their unit field and
// application. A kept reply is reused only while these stay the same.
bool isStructuralLine(int identifier)
{
    switch (identifier) {
    case IdStatus:
    case IdMeasurementType:
    case IdApplication:
    case IdMeasurementTime:
    case IdSerialNumber:
    case IdSensorSerial:
        return true;
    default:
        return identifier >= IdFirstExtended;
    }
}

bool countsDecimals(int category)
{
    return category == MeasurementValueDescription::MeasurementCategory_Measured
            || category == MeasurementValueDescription::MeasurementCategory_Setting;
}

// The decimals a value text shows: the digits after its only point. A
// plain walk: values are a few characters.
int valueDecimals(const QString &value)
{
    const QChar *text = value.constData();
    const qsizetype size = value.size();
    qsizetype point = -1;
    for (qsizetype i = 0; i < size; ++i) {
        if (text[i] != u'.')
            continue;
        if (point >= 0)
            return 0;
        point = i;
    }
    return point >= 0 ? int(size - point - 1) : 0;
}

} // namespace

QList<QStringView> splitReplyLines(QStringView text)
{
    const qsizetype size = text.size();
    const char16_t *data = text.utf16();
    // Replies have some 30 lines: gathered on the stack, then one allocation.
    QVarLengthArray<QStringView, 64> lines;
    qsizetype start = 0;
    qsizetype i = 0;
    while (true) {
        // Most characters are above both ends of line: four at a time pass
        // while none of them is below 0x0e (the test of each 16-bit lane for
        // "less than n" holds for any n up to 0x8000).
        while (size - i >= 4) {
            quint64 word;
            std::memcpy(&word, data + i, sizeof word);
            if (((word - 0x000e000e000e000eULL) & ~word & 0x8000800080008000ULL) != 0)
                break;
            i += 4;
        }
        while (i < size && data[i] > u'\r')
            ++i;
        if (i >= size)
            break;
        const char16_t c = data[i];
        if (c == u'\r' || c == u'\n') {
            lines.append(QStringView(data + start, i - start));
            if (c == u'\r' && i + 1 < size && data[i + 1] == u'\n')
                ++i;
            start = i + 1;
        }
        ++i;
    }
    lines.append(QStringView(data + start, size - start));
    return QList<QStringView>(lines.cbegin(), lines.cend());
}

DeviceM6150Data1Parser::DeviceM6150Data1Parser()
    : m_data1Descriptions(readData1Descriptions())
{
}

const QList<DeviceM6150ReplyRules::SensorTypeName> &DeviceM6150Data1Parser::sensorTypeNames() const
{
    // Read with the first reply that needs them: the parser is made at start,
    // the sensor-module descriptions are a database of their own.
    if (!m_sensorTypeNames)
        m_sensorTypeNames = DeviceM6150ReplyRules::sensorTypeNames(readQorbsSensorTypeDescriptions());
    return *m_sensorTypeNames;
}

DeviceM6150Data1Parser::~DeviceM6150Data1Parser() = default;

bool DeviceM6150Data1Parser::hasDefaultRules() const
{
    return typeid(*this) == typeid(DeviceM6150Data1Parser);
}

void DeviceM6150Data1Parser::serialNumberChanged(const QString &serialNumber)
{
    Q_UNUSED(serialNumber)
}

void DeviceM6150Data1Parser::currentQorbsIdChanged(QorbsIdType currentQorbsId)
{
    Q_UNUSED(currentQorbsId)
}

void DeviceM6150Data1Parser::setSerialNumber(const QString &serialNumber)
{
    // As a device stores it: a zero character ends the text.
    const qsizetype zero = serialNumber.indexOf(QChar(0));
    m_serialNumber = zero < 0 ? serialNumber : serialNumber.left(zero);
    serialNumberChanged(m_serialNumber);
}

void DeviceM6150Data1Parser::readStatus(const QByteArray &payload)
{
    // The status value tells the code page of the rest, so it is read before
    // the text is decoded; the line itself is plain ASCII.
    bool found = false;
    forEachByteLine(payload, [this, &found](QByteArrayView line) {
        const qsizetype separator = line.indexOf(';');
        if (separator < 0)
            return true;
        if (readInt(line.first(separator)) != IdStatus)
            return true;
        QByteArrayView value = line.sliced(separator + 1);
        const qsizetype nextSeparator = value.indexOf(';');
        if (nextSeparator >= 0)
            value = value.first(nextSeparator);
        value = value.trimmed();
        // An instrument sends the same status pass after pass: the last
        // decoded one is taken again instead of being decoded anew.
        if (!m_lastStatusDecoded || value != QByteArrayView(m_lastStatusText)) {
            m_lastStatusText = value.toByteArray();
            m_lastStatus.decode(m_lastStatusText);
            m_lastStatusDecoded = true;
        }
        m_statusText = m_lastStatusText;
        m_status = m_lastStatus;
        found = true;
        return false;
    });
    if (!found) {
        m_status.reset();
        m_statusText.clear();
    }
}

void DeviceM6150Data1Parser::checkTranslations()
{
    const std::optional<quint64> generation = translationGeneration();
    if (m_translationsCached && generation && *generation == m_translationGeneration)
        return;
    m_lineTexts.clear();
    m_applicationTitles.clear();
    // The kept reply holds texts of the old translations.
    forgetKeptReply();
    m_translationsCached = generation.has_value();
    m_translationGeneration = generation.value_or(0);
    m_generalTitle = QCoreApplication::translate(applicationContext, "General");
}

const DeviceM6150Data1Parser::LineTexts &DeviceM6150Data1Parser::lineTexts(int identifier,
                                                                           const Data1Description &tableEntry)
{
    if (m_translationsCached) {
        const auto found = m_lineTexts.constFind(identifier);
        if (found != m_lineTexts.cend())
            return found.value();
    }
    LineTexts texts;
    texts.name = QCoreApplication::translate(dataTypeContext, tableEntry.name.toUtf8().constData());
    if (texts.name.isEmpty())
        texts.name = QCoreApplication::translate(dataTypeContext, "(ID %1)").arg(identifier);
    texts.unit = unitFromSymbol(tableEntry.unit);
    if (!m_translationsCached) {
        m_uncachedTexts = std::move(texts);
        return m_uncachedTexts;
    }
    return m_lineTexts.insert(identifier, std::move(texts)).value();
}

const QString &DeviceM6150Data1Parser::applicationTitle(QorbsIdType application)
{
    if (!m_translationsCached) {
        m_uncachedTitle = qorbsIdTypeDisplayName(application);
        return m_uncachedTitle;
    }
    auto found = m_applicationTitles.find(application);
    if (found == m_applicationTitles.end())
        found = m_applicationTitles.insert(application, qorbsIdTypeDisplayName(application));
    return found.value();
}

MeasurementEntityMultiHash DeviceM6150Data1Parser::parse(const QByteArray &payload, int replyFormat,
                                                         const QDateTime &timeStamp, Device *device)
{
    setSerialNumber(QString());
    readStatus(payload);

    // A receiver of an announcement below may parse another reply: this
    // reply's status text is kept with its structure, and a reply whose parse
    // was interrupted by another (which changed the state it reads) is not kept.
    const QByteArray statusText = m_statusText;
    const quint64 parseNumber = ++m_parseCount;
    const QString text = decodeDeviceText(payload, deviceCodecName(m_status.languageIndex));
    const QList<QStringView> lines = splitReplyLines(text);

    checkTranslations();
    MeasurementEntityMultiHash reply;
    if (m_replyKept && reuseKeptReply(lines, replyFormat, timeStamp, device, reply))
        return reply;

    // The structure is kept for the next reply only where the reuse knows
    // what the rules read: the default rules, texts of the current
    // translations, and no derived entities (the older generations add them).
    const bool keep = m_translationsCached && replyFormat != DeviceReplyFormat_Generation1
            && replyFormat != DeviceReplyFormat_Generation2 && hasDefaultRules();
    QList<KeptLine> keptLines;
    if (keep)
        keptLines.resize(lines.size());
    forgetKeptReply();

    QorbsIdType application = QorbsIdInvalid;
    QList<ApplicationSensor> applications;
    reply.reserve(lines.size() + 2);

    for (qsizetype lineIndex = 0; lineIndex < lines.size(); ++lineIndex) {
        const QStringView line = lines.at(lineIndex);
        const qsizetype firstSeparator = separatorIndex(line);
        if (firstSeparator < 0)
            continue;
        const QStringView idField = line.first(firstSeparator);
        const QStringView rest = line.sliced(firstSeparator + 1);
        const qsizetype secondSeparator = separatorIndex(rest);
        const QStringView valueField = secondSeparator < 0 ? rest : rest.first(secondSeparator);

        int identifier = readInt(idField);
        QString value = trimmedField(valueField).toString();
        int unitNumber = -1;
        if (identifier >= IdFirstExtended && secondSeparator >= 0) {
            QStringView unitField = rest.sliced(secondSeparator + 1);
            const qsizetype thirdSeparator = separatorIndex(unitField);
            if (thirdSeparator >= 0)
                unitField = unitField.first(thirdSeparator);
            unitNumber = readInt(unitField);
        }

        KeptLine *kept = keep ? &keptLines[lineIndex] : nullptr;
        if (kept) {
            kept->entry = true;
            kept->idField = idField.toString();
            kept->rawIdentifier = identifier;
            if (secondSeparator >= 0)
                kept->tail = rest.sliced(secondSeparator).toString();
            kept->rawValue = value;
            kept->structural = isStructuralLine(identifier);
        }

        normalizeEntry(identifier, value, replyFormat);

        if (identifier == IdSerialNumber && m_serialNumber.isEmpty())
            setSerialNumber(value);

        if (identifier == IdApplication) {
            application = qorbsIdTypeFromNumberString(value);
            applications.append({application, QString()});
            enterApplication(application);
        }

        if (identifier == IdSensorSerial && !applications.isEmpty() && applications.last().sensorSerial.isEmpty())
            applications.last().sensorSerial = value;

        static const Data1Description unknownEntry;
        const auto found = m_data1Descriptions.constFind(identifier);
        const Data1Description &tableEntry = found == m_data1Descriptions.cend() ? unknownEntry : found.value();

        // A copy of a blank entity: a new one would translate its default
        // name, which the line's own name replaces anyway.
        MeasurementEntity entity = m_blankEntity;
        MeasurementValueDescription &description = entity.description;
        description.id = identifier;
        description.measurementCategory = tableEntry.category;
        description.qorbsId = application;
        // Header lines before the first application line belong to no
        // application: they are general, not "Unknown".
        if (m_hasOnlyHeaderData || application == QorbsIdInvalid) {
            description.title = m_generalTitle;
        } else {
            description.title = applicationTitle(application);
        }
        description.visible = identifier != IdApplication && identifier != IdStatus;
        entity.position = int(lineIndex + 1);
        entity.dateTime = timeStamp;
        const LineTexts &texts = lineTexts(identifier, tableEntry);
        description.name = texts.name;
        description.unit = texts.unit;
        description.precision.setDecimals(countsDecimals(tableEntry.category) ? valueDecimals(value) : 0);
        if (identifier >= IdFirstExtended)
            description.extendedData1UnitId = unitNumber;
        description.boundaryMin = tableEntry.boundaryMin;
        description.boundaryMax = tableEntry.boundaryMax;
        description.alarmMin = tableEntry.alarmMin;
        description.alarmMax = tableEntry.alarmMax;
        description.device = device;
        if (!applications.isEmpty() && applications.last().application == application)
            description.deviceSerialNumber = applications.last().sensorSerial;
        if (kept) {
            kept->identifier = identifier;
            kept->structural = kept->structural || isStructuralLine(identifier);
            kept->countsDecimals = countsDecimals(tableEntry.category);
            kept->value = value;
        }
        entity.value = description.id == IdFuel ? fuelNameInUserLanguage(std::move(value)) : std::move(value);

        adjustPressureUnit(entity, replyFormat);
        const int key = description.id;
        reply.emplace(key, std::move(entity));
    }

    // Values of a sensor module attached to the analyser carry its serial in
    // their title; every value carries the instrument's serial number.
    for (auto it = reply.begin(); it != reply.end(); ++it) {
        MeasurementValueDescription &description = it.value().description;
        const QString sensorSerial = description.deviceSerialNumber;
        if (description.title.isEmpty())
            description.title = m_serialNumber;
        else if (!sensorSerial.isEmpty())
            description.title += QLatin1Char(' ') + sensorSerial;
        description.deviceSerialNumber = m_serialNumber;
    }

    addDerivedEntities(reply, replyFormat);
    applyAveragingTimes(reply);
    convertExtendedEntities(reply);
    applyCombinedMeasurementTitles(reply);
    if (keep && parseNumber == m_parseCount)
        keepReply(std::move(keptLines), reply, replyFormat, statusText);
    return reply;
}

void DeviceM6150Data1Parser::enterApplication(QorbsIdType application)
{
    if (isMeasurementApplication(application)) {
        m_hasOnlyHeaderData = false;
        if (!isMeasurementApplication(m_currentQorbsId) && m_currentQorbsId != application) {
            m_currentQorbsId = application;
            currentQorbsIdChanged(m_currentQorbsId);
        }
    } else {
        m_hasOnlyHeaderData = true;
        if (m_currentQorbsId != QorbsIdInvalid) {
            m_currentQorbsId = QorbsIdInvalid;
            currentQorbsIdChanged(m_currentQorbsId);
        }
    }
}

void DeviceM6150Data1Parser::forgetKeptReply()
{
    m_replyKept = false;
    m_keptReply.clear();
    m_spareReply.clear();
    m_keptEntities.clear();
    m_spareEntities.clear();
    m_spareKept = false;
    m_spareOutdatedLines.clear();
}

const std::vector<DeviceM6150Data1Parser::KeptEntity> *
DeviceM6150Data1Parser::keptEntitiesOf(const MeasurementEntityMultiHash &reply) const
{
    // Each list is empty or lists the present data of its hash (keptEntities).
    if (!m_replyKept || m_keptEntities.empty() || !reply.isSharedWith(m_keptReply)
        || qsizetype(m_keptEntities.size()) != reply.size())
        return nullptr;
    return &m_keptEntities;
}

const std::vector<DeviceM6150Data1Parser::KeptEntity> &DeviceM6150Data1Parser::keptEntities()
{
    // A walk of the hash passes every bucket of it: the entities' places are
    // taken once and kept while the hash has the same data. The hash gets
    // other data only by being assigned (which drops the list) or by the
    // detach of begin() below; a detach copies data that is still held
    // elsewhere, so the copy's entities lie at other addresses than the
    // listed ones, and an unchanged first entity means unchanged data.
    auto it = m_keptReply.begin();
    if (it == m_keptReply.end()) {
        m_keptEntities.clear();
        return m_keptEntities;
    }
    if (m_keptEntities.empty() || m_keptEntities.front().entity != &it.value()
        || qsizetype(m_keptEntities.size()) != m_keptReply.size()) {
        m_keptEntities.clear();
        m_keptEntities.reserve(m_keptReply.size());
        for (; it != m_keptReply.end(); ++it)
            m_keptEntities.push_back({it.key(), &it.value()});
    }
    return m_keptEntities;
}

void DeviceM6150Data1Parser::keepReply(QList<KeptLine> &&lines, const MeasurementEntityMultiHash &reply,
                                       int replyFormat, const QByteArray &statusText)
{
    // The reuse finds an entity's line by its position and puts in the line's
    // new value: that needs one entity per line, at its own position, with
    // the line's identifier and value as the rules left them.
    qsizetype entries = 0;
    for (const KeptLine &line : lines)
        entries += line.entry ? 1 : 0;
    if (reply.size() != entries)
        return;
    QList<bool> seen(lines.size(), false);
    for (auto it = reply.cbegin(); it != reply.cend(); ++it) {
        const MeasurementEntity &entity = it.value();
        const qsizetype index = qsizetype(entity.position) - 1;
        if (index < 0 || index >= lines.size() || !lines.at(index).entry || seen.at(index))
            return;
        seen[index] = true;
        const KeptLine &line = lines.at(index);
        if (it.key() != line.identifier || entity.description.id != line.identifier || entity.value != line.value)
            return;
        if (!line.structural
            && entity.description.precision.decimals() != (line.countsDecimals ? valueDecimals(line.value) : 0))
            return;
    }
    m_keptLines = std::move(lines);
    m_keptReply = reply;
    m_spareReply.clear();
    m_keptEntities.clear();
    m_spareEntities.clear();
    m_spareKept = false;
    m_spareOutdatedLines.clear();
    m_keptFormat = replyFormat;
    m_keptStatusText = statusText;
    m_lineChanged.fill(false, m_keptLines.size());
    m_replyKept = true;
}

bool DeviceM6150Data1Parser::reuseKeptReply(const QList<QStringView> &lines, int replyFormat,
                                            const QDateTime &timeStamp, Device *device,
                                            MeasurementEntityMultiHash &reply)
{
    if (replyFormat != m_keptFormat || lines.size() != m_keptLines.size() || m_statusText != m_keptStatusText)
        return false;

    // First the whole comparison, so that a reply of another layout leaves
    // no trace before the full parse.
    m_changes.clear();
    for (qsizetype lineIndex = 0; lineIndex < lines.size(); ++lineIndex) {
        const QStringView line = lines.at(lineIndex);
        const KeptLine &kept = m_keptLines.at(lineIndex);
        const qsizetype firstSeparator = separatorIndex(line);
        if (firstSeparator < 0) {
            if (kept.entry)
                return false;
            continue;
        }
        if (!kept.entry)
            return false;
        const QStringView idField = line.first(firstSeparator);
        if (!sameField(idField, kept.idField))
            return false;
        const QStringView rest = line.sliced(firstSeparator + 1);
        const qsizetype secondSeparator = separatorIndex(rest);
        const QStringView tail = secondSeparator < 0 ? QStringView() : rest.sliced(secondSeparator);
        if (!sameField(tail, kept.tail))
            return false;
        const QStringView rawValue = trimmedField(secondSeparator < 0 ? rest : rest.first(secondSeparator));
        if (sameField(rawValue, kept.rawValueText()))
            continue;
        if (kept.structural)
            return false;
        Change change{lineIndex, QString(), rawValue.toString()};
        // The id field is the kept one: its number is known. A reply is kept
        // only with the default rules (keepReply's caller), so they are run
        // here directly rather than through the virtual operations.
        int identifier = kept.rawIdentifier;
        DeviceM6150ReplyRules::normalizeHeaderEntry(identifier, change.value, replyFormat);
        DeviceM6150ReplyRules::normalizeFirstGenerationEntry(identifier, change.value, replyFormat);
        DeviceM6150ReplyRules::normalizeSecondGenerationEntry(identifier, change.value, replyFormat);
        DeviceM6150ReplyRules::formatEntryValue(identifier, change.value, sensorTypeNames());
        if (identifier != kept.identifier)
            return false;
        // Most values pass the rules as they came: then the value stands for
        // the field, and one text is held instead of two.
        change.rawIsValue = sameField(rawValue, change.value);
        if (!change.rawIsValue)
            change.rawValue = rawValue.toString();
        m_changes.push_back(std::move(change));
    }

    // The reply handed out last is usually still held by its receiver (the
    // device keeps it until it takes the next one), so changing it would copy
    // it. The replies are made in turn in two hashes of the same layout: the
    // other one, a pass older and by then held by nobody else, is brought up
    // to date in place. It lacks the values of the last pass's changed lines
    // as well as of this pass's.
    if (m_spareKept) {
        m_keptReply.swap(m_spareReply);
        m_keptEntities.swap(m_spareEntities);
        for (const qsizetype line : m_spareOutdatedLines)
            m_lineChanged[line] = true;
    } else {
        m_spareReply = m_keptReply;
        m_spareEntities = m_keptEntities;
        m_spareKept = true;
    }
    m_spareOutdatedLines.clear();
    for (Change &change : m_changes) {
        KeptLine &kept = m_keptLines[change.line];
        kept.rawValue = std::move(change.rawValue);
        kept.value = std::move(change.value);
        kept.rawIsValue = change.rawIsValue;
        m_lineChanged[change.line] = true;
        m_spareOutdatedLines.push_back(change.line);
    }
    // Every marked line is an entry with exactly one entity (keepReply), so
    // the walk clears every mark.
    for (const KeptEntity &keptEntity : keptEntities()) {
        MeasurementEntity &entity = *keptEntity.entity;
        entity.dateTime = timeStamp;
        entity.description.device = device;
        const qsizetype index = qsizetype(entity.position) - 1;
        if (!m_lineChanged.at(index))
            continue;
        m_lineChanged[index] = false;
        const KeptLine &kept = m_keptLines.at(index);
        entity.value = kept.value;
        entity.description.precision.setDecimals(kept.countsDecimals ? valueDecimals(kept.value) : 0);
    }
    m_changes.clear();
    reply = m_keptReply;

    // The same announcements as the full parse makes, in line order; last,
    // and from a copy, so that a parse started by a receiver of them finds
    // this one done.
    const QList<KeptLine> keptLines = m_keptLines;
    for (const KeptLine &kept : keptLines) {
        if (!kept.entry)
            continue;
        if (kept.identifier == IdSerialNumber && m_serialNumber.isEmpty())
            setSerialNumber(kept.value);
        if (kept.identifier == IdApplication)
            enterApplication(qorbsIdTypeFromNumberString(kept.value));
    }
    return true;
}

// --- the rules ---------------------------------------------------------------------------------

void DeviceM6150Data1Parser::normalizeEntry(int &identifier, QString &value, int replyFormat)
{
    normalizeHeaderEntry(identifier, value, replyFormat);
    normalizeFirstGenerationEntry(identifier, value, replyFormat);
    normalizeSecondGenerationEntry(identifier, value, replyFormat);
    formatEntryValue(identifier, value);
}

void DeviceM6150Data1Parser::normalizeHeaderEntry(int &identifier, QString &value, int replyFormat)
{
    DeviceM6150ReplyRules::normalizeHeaderEntry(identifier, value, replyFormat);
}

void DeviceM6150Data1Parser::normalizeFirstGenerationEntry(int &identifier, QString &value, int replyFormat)
{
    DeviceM6150ReplyRules::normalizeFirstGenerationEntry(identifier, value, replyFormat);
}

void DeviceM6150Data1Parser::normalizeSecondGenerationEntry(int &identifier, QString &value, int replyFormat)
{
    DeviceM6150ReplyRules::normalizeSecondGenerationEntry(identifier, value, replyFormat);
}

void DeviceM6150Data1Parser::formatEntryValue(int &identifier, QString &value)
{
    DeviceM6150ReplyRules::formatEntryValue(identifier, value, sensorTypeNames());
}

void DeviceM6150Data1Parser::adjustPressureUnit(MeasurementEntity &entity, int replyFormat)
{
    DeviceM6150ReplyRules::adjustPressureUnit(entity, replyFormat, m_status);
}

void DeviceM6150Data1Parser::addDerivedEntities(MeasurementEntityMultiHash &reply, int replyFormat)
{
    DeviceM6150ReplyRules::addDerivedEntities(reply, replyFormat, m_data1Descriptions);
}

void DeviceM6150Data1Parser::applyAveragingTimes(MeasurementEntityMultiHash &reply)
{
    DeviceM6150ReplyRules::applyAveragingTimes(reply);
}

void DeviceM6150Data1Parser::convertExtendedEntities(MeasurementEntityMultiHash &reply)
{
    DeviceM6150ReplyRules::convertExtendedEntities(reply, m_extendedConverter);
}

void DeviceM6150Data1Parser::applyCombinedMeasurementTitles(MeasurementEntityMultiHash &reply)
{
    DeviceM6150ReplyRules::applyCombinedMeasurementTitles(reply);
}

} // namespace Tamvorin
