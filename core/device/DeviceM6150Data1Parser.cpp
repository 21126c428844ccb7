#include "DeviceM6150Data1Parser.h"
#include "DeviceM6150ReplyIds.h"

#include "core/connection/DeviceCodePages.h"
#include "core/measurement/QorbsDescriptionDatabase.h"
#include "core/measurement/TranslationGeneration.h"
#include "core/measurement/Units.h"

#include <QCoreApplication>

namespace Tamvorin {

namespace {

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

int readInt(QStringView field)
{
    bool ok = false;
    const int value = field.toInt(&ok, 10);
    return ok ? value : 0;
}

// The same number readInt reads from the same text in Latin-1.
int readInt(QByteArrayView field)
{
    bool ok = false;
    const int value = field.toInt(&ok, 10);
    return ok ? value : 0;
}

} // namespace

QList<QStringView> splitReplyLines(QStringView text)
{
    QList<QStringView> lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines.append(text.mid(start, i - start));
        if (c == QLatin1Char('\r') && i + 1 < size && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    lines.append(text.mid(start));
    return lines;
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
    m_status.reset();
    forEachByteLine(payload, [this](QByteArrayView line) {
        const qsizetype separator = line.indexOf(';');
        if (separator < 0)
            return true;
        if (readInt(line.first(separator)) != IdStatus)
            return true;
        QByteArrayView value = line.sliced(separator + 1);
        const qsizetype nextSeparator = value.indexOf(';');
        if (nextSeparator >= 0)
            value = value.first(nextSeparator);
        m_status.decode(value.trimmed().toByteArray());
        return false;
    });
}

void DeviceM6150Data1Parser::checkTranslations()
{
    const std::optional<quint64> generation = translationGeneration();
    if (m_translationsCached && generation && *generation == m_translationGeneration)
        return;
    m_lineTexts.clear();
    m_applicationTitles.clear();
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

    const QString text = decodeDeviceText(payload, deviceCodecName(m_status.languageIndex));
    const QList<QStringView> lines = splitReplyLines(text);

    checkTranslations();
    QorbsIdType application = QorbsIdInvalid;
    QList<ApplicationSensor> applications;
    MeasurementEntityMultiHash reply;
    reply.reserve(lines.size() + 2);

    for (qsizetype lineIndex = 0; lineIndex < lines.size(); ++lineIndex) {
        const QStringView line = lines.at(lineIndex);
        const qsizetype firstSeparator = line.indexOf(QLatin1Char(';'));
        if (firstSeparator < 0)
            continue;
        const QStringView idField = line.first(firstSeparator);
        const QStringView rest = line.sliced(firstSeparator + 1);
        const qsizetype secondSeparator = rest.indexOf(QLatin1Char(';'));
        const QStringView valueField = secondSeparator < 0 ? rest : rest.first(secondSeparator);

        int identifier = readInt(idField);
        QString value = valueField.trimmed().toString();
        int unitNumber = -1;
        if (identifier >= IdFirstExtended && secondSeparator >= 0) {
            QStringView unitField = rest.sliced(secondSeparator + 1);
            const qsizetype thirdSeparator = unitField.indexOf(QLatin1Char(';'));
            if (thirdSeparator >= 0)
                unitField = unitField.first(thirdSeparator);
            unitNumber = readInt(unitField);
        }

        normalizeEntry(identifier, value, replyFormat);

        if (identifier == IdSerialNumber && m_serialNumber.isEmpty())
            setSerialNumber(value);

        if (identifier == IdApplication) {
            application = qorbsIdTypeFromNumberString(value);
            applications.append({application, QString()});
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
        int decimals = 0;
        if (tableEntry.category == MeasurementValueDescription::MeasurementCategory_Measured
            || tableEntry.category == MeasurementValueDescription::MeasurementCategory_Setting) {
            const qsizetype point = value.indexOf(QLatin1Char('.'));
            if (point >= 0 && value.indexOf(QLatin1Char('.'), point + 1) < 0)
                decimals = int(value.size() - point - 1);
        }
        description.precision.setDecimals(decimals);
        if (identifier >= IdFirstExtended)
            description.extendedData1UnitId = unitNumber;
        description.boundaryMin = tableEntry.boundaryMin;
        description.boundaryMax = tableEntry.boundaryMax;
        description.alarmMin = tableEntry.alarmMin;
        description.alarmMax = tableEntry.alarmMax;
        description.device = device;
        if (!applications.isEmpty() && applications.last().application == application)
            description.deviceSerialNumber = applications.last().sensorSerial;
        entity.value = std::move(value);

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
    return reply;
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
