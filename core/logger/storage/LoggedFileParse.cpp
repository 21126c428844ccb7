#include "LoggedFileParse.h"

#include "LoggerStorageFormat.h"

#include "core/measurement/Units.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QVarLengthArray>
#include <QXmlStreamReader>

#include <limits>

namespace Tamvorin {

namespace {

const char *const DeviceDataTypeContext = "Tamvorin::DeviceDataType";
constexpr double Missing = std::numeric_limits<double>::quiet_NaN();

// Header ids of the values a logged file's header carries.
enum HeaderId {
    MeasDateId = 1,
    MeasTimeId = 2,
    ApplicationNameId = 74,
    ManufacturerId = 240,
    DeviceTypeId = 241,
    FirmwareVersionId = 242,
    FirmwareReleaseId = 243,
    InstrumentId = 244,
    SerialNumberId = 248,
    QorbsSerialNumberId = 250,
};

// The data id of the pressure channel in hPa; a logger that records mbar says so in the channel's name.
constexpr int PressureHpaId = 12;

const QLatin1String Manufacturer("Quelvaris GmbH");

class Parse
{
public:
    Parse(const QString &filePath, const LoggedFileParseContext &context, const LoggedFileParseHooks &hooks)
        : m_filePath(filePath)
        , m_context(context)
        , m_hooks(hooks)
    {
    }

    LoggedFileParseResult run();

private:
    bool aborted() const { return m_hooks.aborted && m_hooks.aborted(); }
    void progress(float value, const QString &text) const
    {
        if (m_hooks.progress)
            m_hooks.progress(value, text);
    }
    LoggedFileParseResult fail(LoggedFileParseResult::Status status);
    LoggedFileParseResult failAfterReading(LoggedFileParseResult::Status status);
    // The header element's children; false when a channel is out of sequence.
    bool readHeader();
    bool readChannel(int number);
    void readRow();
    QString elementText() { return m_xml.readElementText(QXmlStreamReader::IncludeChildElements); }
    bool readNumber(double *value);
    void addHeader(int id, const QString &value)
    {
        m_data.headerEntities.insert(id, loggedHeaderEntity(m_context.data1Descriptions, id, value));
    }
    void reportRowProgress();
    QDateTime rowTime(const QString &text);

    QString m_filePath;
    const LoggedFileParseContext &m_context;
    const LoggedFileParseHooks &m_hooks;
    QFile m_file;
    QXmlStreamReader m_xml;
    ParsedLoggedFile m_data;
    QDateTime m_startHint;
    qint64 m_size = 0;
    int m_reportedPercent = 0;
    // The local time's offset from UTC per day and hour seen: converting every
    // row's local time through the system's time zone functions is slow.
    QHash<qint64, int> m_utcOffsets;
};

LoggedFileParseResult Parse::fail(LoggedFileParseResult::Status status)
{
    LoggedFileParseResult result;
    result.status = status;
    switch (status) {
    case LoggedFileParseResult::CannotRead:
        result.message = QCoreApplication::translate("Tamvorin::LoggedDataImportTask", "Can't read file %1.").arg(m_filePath);
        break;
    case LoggedFileParseResult::UnexpectedFormat:
        result.message = QCoreApplication::translate("Tamvorin::LoggedDataImportTask", "File %1 has unexpected file format.").arg(m_filePath);
        break;
    case LoggedFileParseResult::UnknownFormat:
        result.message = QCoreApplication::translate("Tamvorin::LoggedDataImportTask", "File %1 has unknown file format.").arg(m_filePath);
        break;
    case LoggedFileParseResult::Parsed:
    case LoggedFileParseResult::Aborted:
        break;
    }
    return result;
}

// A format error counts only in a well-formed document: a file that is broken
// further on cannot be read at all.
LoggedFileParseResult Parse::failAfterReading(LoggedFileParseResult::Status status)
{
    while (!m_xml.atEnd() && !aborted())
        m_xml.readNext();
    if (aborted())
        return fail(LoggedFileParseResult::Aborted);
    return fail(m_xml.hasError() ? LoggedFileParseResult::CannotRead : status);
}

LoggedFileParseResult Parse::run()
{
    if (aborted())
        return fail(LoggedFileParseResult::Aborted);
    m_file.setFileName(m_filePath);
    m_size = m_file.size();
    if (!m_file.exists() || m_size <= 0 || !m_file.open(QIODevice::ReadOnly))
        return fail(LoggedFileParseResult::CannotRead);
    if (m_hooks.opened)
        m_hooks.opened();
    m_xml.setDevice(&m_file);

    if (!m_xml.readNextStartElement())
        return fail(LoggedFileParseResult::CannotRead);
    if (m_xml.name() != QLatin1String("Measurement"))
        return failAfterReading(LoggedFileParseResult::UnknownFormat);

    progress(0.0f, LoggedFileImportText::readingDescription());
    bool headerRead = false;
    while (m_xml.readNextStartElement()) {
        if (aborted())
            return fail(LoggedFileParseResult::Aborted);
        if (m_xml.name() != QLatin1String("M")) {
            m_xml.skipCurrentElement();
            continue;
        }
        if (!headerRead) {
            if (!readHeader())
                return failAfterReading(LoggedFileParseResult::UnexpectedFormat);
            headerRead = true;
            m_startHint = QDateTime(m_data.startDate, m_data.startTime);
            progress(0.0f, LoggedFileImportText::readingMeasurementValues());
        } else {
            readRow();
        }
        reportRowProgress();
    }
    // Whatever follows the root must be well-formed too.
    while (!m_xml.atEnd())
        m_xml.readNext();
    if (m_xml.hasError()) {
        // A file cut off (a logger switched off while writing, a copy broken
        // off) keeps the rows before the cut, and says that it ends early.
        if (!headerRead || m_xml.error() != QXmlStreamReader::PrematureEndOfDocumentError)
            return fail(LoggedFileParseResult::CannotRead);
        m_data.warning = QCoreApplication::translate("Tamvorin::LoggedDataImportTask",
                                                     "The file %1 ends early; only its readable part is shown.")
                                 .arg(m_filePath);
    }
    if (aborted())
        return fail(LoggedFileParseResult::Aborted);
    if (!headerRead)
        return fail(LoggedFileParseResult::UnknownFormat);
    progress(1.0f, LoggedFileImportText::visualizingData());

    addHeader(ManufacturerId, Manufacturer);
    const QLocale locale;
    const QString title = m_data.applicationName + QLatin1Char(' ')
                          + locale.toString(m_data.startDate, QLocale::ShortFormat) + QLatin1Char(' ')
                          + locale.toString(m_data.startTime, QLocale::LongFormat);
    for (MeasurementEntity &entity : m_data.headerEntities)
        entity.description.title = title;
    m_data.deviceDataSortedById = entityMapById(m_data.headerEntities);

    LoggedFileParseResult result;
    result.status = LoggedFileParseResult::Parsed;
    result.data = std::move(m_data);
    return result;
}

bool Parse::readHeader()
{
    const QLocale locale;
    while (m_xml.readNextStartElement()) {
        const QStringView name = m_xml.name();
        if (name == QLatin1String("DEVICE")) {
            addHeader(DeviceTypeId, elementText());
        } else if (name == QLatin1String("SW_VERSION")) {
            addHeader(FirmwareVersionId, elementText());
        } else if (name == QLatin1String("SW_RELEASE")) {
            addHeader(FirmwareReleaseId, elementText());
        } else if (name == QLatin1String("ID")) {
            addHeader(InstrumentId, elementText());
        } else if (name == QLatin1String("SNR")) {
            m_data.serialNumber = elementText();
            addHeader(SerialNumberId, m_data.serialNumber);
        } else if (name == QLatin1String("QORBS_SERIAL")) {
            m_data.qorbsSerial = elementText();
            addHeader(QorbsSerialNumberId, m_data.qorbsSerial);
        } else if (name == QLatin1String("MEAS_TYPE")) {
            const QXmlStreamAttributes attributes = m_xml.attributes();
            const QString text = elementText();
            if (attributes.hasAttribute(QLatin1String("id"))) {
                int id = qorbsIdTypeFromNumberString(attributes.value(QLatin1String("id")).toString());
                if (id == QORB_LEAKAGE_ID)
                    id = QORB_PRESSURE_ID;
                m_data.applicationId = id;
                m_data.applicationName = qorbsIdTypeDisplayName(id);
            } else {
                QString applicationName = text;
                if (applicationName.contains(QLatin1String("-;")))
                    applicationName.remove(QLatin1String("-;"));
                else
                    applicationName.remove(QLatin1Char(';'));
                m_data.applicationName = applicationName;
            }
            addHeader(ApplicationNameId, m_data.applicationName);
        } else if (name == QLatin1String("Start_Date")) {
            m_data.startDate = QDate::fromString(elementText(), QStringLiteral("dd.MM.yyyy"));
        } else if (name == QLatin1String("Start_Time")) {
            m_data.startTime = QTime::fromString(elementText(), QStringLiteral("HH:mm:ss"));
        } else if (name == QLatin1String("Date")) {
            const QDate date = QDate::fromString(elementText(), QStringLiteral("dd.MM.yyyy"));
            addHeader(MeasDateId, locale.toString(date, QLocale::LongFormat));
        } else if (name == QLatin1String("Time")) {
            const QTime time = QTime::fromString(elementText(), QStringLiteral("HH:mm:ss"));
            addHeader(MeasTimeId, locale.toString(time, QLocale::LongFormat));
        } else if (name.startsWith(QLatin1Char('V')) && name.size() > 1) {
            bool isNumber = false;
            const int number = name.mid(1).toInt(&isNumber);
            if (!isNumber) {
                m_xml.skipCurrentElement();
                continue;
            }
            if (!readChannel(number))
                return false;
        } else {
            m_xml.skipCurrentElement();
        }
    }
    return !m_xml.hasError();
}

bool Parse::readChannel(int number)
{
    if (number != m_data.loggedData.channelCount())
        return false;
    const QStringList id = m_xml.attributes().value(QLatin1String("id")).toString().split(QLatin1Char(';'));
    const QString text = elementText();

    bool ok = false;
    int dataId = id.value(0).toInt(&ok);
    if (!ok)
        dataId = -1;
    int extendedUnitId = id.size() > 1 ? id.at(1).toInt(&ok) : -1;
    if (!ok)
        extendedUnitId = -1;

    Data1Description data1 = m_context.data1Descriptions.value(dataId);
    const QString mbar = unitSymbol(UNIT_PRESSURE_mbar);
    if (dataId == PressureHpaId && text.contains(mbar))
        data1.unit = mbar;

    MeasurementValueDescription description;
    if (dataId < 0) {
        description.measurementCategory = MeasurementValueDescription::MeasurementCategory_Measured;
        description.qorbsId = m_data.applicationId;
        description.title = m_data.applicationName;
        description.name = text;
    } else {
        description.id = dataId;
        description.measurementCategory = data1.category;
        description.qorbsId = m_data.applicationId;
        description.title = qorbsIdTypeDisplayName(m_data.applicationId);
        description.name = QCoreApplication::translate(DeviceDataTypeContext, data1.name.toUtf8().constData());
        description.unit = unitFromSymbol(data1.unit);
        description.extendedData1UnitId = extendedUnitId;
        description.boundaryMin = data1.boundaryMin;
        description.boundaryMax = data1.boundaryMax;
        description.alarmMin = data1.alarmMin;
        description.alarmMax = data1.alarmMax;
        if (extendedUnitId >= 0)
            m_context.extendedConverter.updateDescription(description);
    }
    description.deviceSerialNumber = m_data.qorbsSerial.isEmpty() ? m_data.serialNumber : m_data.qorbsSerial;
    m_data.loggedData.addDescription(description);
    m_data.availableConfigurations.append(description);
    return true;
}

// The number in the current element's text (child elements' text included, as
// a whole-document reader sees it). Converted without building a string.
bool Parse::readNumber(double *value)
{
    QVarLengthArray<QChar, 32> text;
    int depth = 1;
    while (depth > 0) {
        switch (m_xml.readNext()) {
        case QXmlStreamReader::Characters: {
            const QStringView part = m_xml.text();
            text.append(part.data(), part.size());
            break;
        }
        case QXmlStreamReader::StartElement:
            ++depth;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::Invalid:
            return false;
        default:
            break;
        }
    }
    bool ok = false;
    const double number = QStringView(text.constData(), text.size()).trimmed().toDouble(&ok);
    if (ok)
        *value = number;
    return ok;
}

void Parse::readRow()
{
    const int channels = m_data.loggedData.channelCount();
    QList<double> values(channels, Missing);
    QDateTime time;
    while (m_xml.readNextStartElement()) {
        const QStringView name = m_xml.name();
        if (name == QLatin1String("T")) {
            time = rowTime(elementText());
            continue;
        }
        if (time.isValid() && name.startsWith(QLatin1Char('V'))) {
            bool isNumber = false;
            const int channel = name.mid(1).toInt(&isNumber);
            if (isNumber && channel >= 0 && channel < channels) {
                double value = Missing;
                if (readNumber(&value))
                    values[channel] = value;
                continue;
            }
        }
        m_xml.skipCurrentElement();
    }
    // A row cut off by the end of the file is not taken in part.
    if (!m_xml.hasError())
        m_data.loggedData.appendValues(time, values, m_startHint);
}

QDateTime Parse::rowTime(const QString &text)
{
    QDate date;
    QTime time;
    if (!LoggerStorage::readRowDateTime(text, &date, &time))
        return QDateTime();
    // The table's start is a local time; later rows only count as offsets from it.
    if (m_data.loggedData.rowCount() == 0 && !m_startHint.isValid())
        return QDateTime(date, time);
    const qint64 hourKey = date.toJulianDay() * 24 + time.hour();
    auto offset = m_utcOffsets.constFind(hourKey);
    if (offset == m_utcOffsets.constEnd())
        offset = m_utcOffsets.insert(hourKey, QDateTime(date, time).offsetFromUtc());
    const qint64 localAsUtc = QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch();
    return QDateTime::fromMSecsSinceEpoch(localAsUtc - qint64(offset.value()) * 1000, Qt::UTC);
}

void Parse::reportRowProgress()
{
    // The share of the file read so far, in whole percent.
    const int percent = int(m_file.pos() * 100 / m_size);
    if (percent > m_reportedPercent && percent < 100) {
        m_reportedPercent = percent;
        progress(float(percent) / 100.0f, LoggedFileImportText::reading());
    }
}

} // namespace

LoggedFileParseResult parseLoggedFile(const QString &filePath, const LoggedFileParseContext &context,
                                      const LoggedFileParseHooks &hooks)
{
    Parse parse(filePath, context, hooks);
    return parse.run();
}

MeasurementEntity loggedHeaderEntity(const Data1DescriptionTable &data1Descriptions, int id, const QString &value,
                                     int position, bool visible)
{
    const Data1Description data1 = data1Descriptions.value(id);
    MeasurementEntity entity;
    entity.description.id = id;
    entity.description.measurementCategory = data1.category;
    entity.description.name = QCoreApplication::translate(DeviceDataTypeContext, data1.name.toUtf8().constData());
    entity.description.visible = visible;
    entity.value = value;
    entity.position = position;
    return entity;
}

namespace LoggedFileImportText {

QString readingDescription()
{
    return QCoreApplication::translate("Applet::DataLogger", "Reading description");
}

QString readingMeasurementValues()
{
    return QCoreApplication::translate("Applet::DataLogger", "Reading measurement values");
}

QString reading()
{
    return QCoreApplication::translate("Applet::DataLogger", "Reading");
}

QString visualizingData()
{
    return QCoreApplication::translate("Applet::DataLogger", "Visualizing data");
}

QString finished()
{
    return QCoreApplication::translate("Applet::DataLogger", "Finished");
}

QString aborted()
{
    return QCoreApplication::translate("Applet::DataLogger", "Log file import aborted") + QLatin1Char('!');
}

} // namespace LoggedFileImportText

} // namespace Tamvorin
