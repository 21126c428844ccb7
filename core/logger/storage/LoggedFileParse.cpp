#include "LoggedFileParse.h"

#include "LoggerStorageFormat.h"

#include "core/measurement/Units.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QVarLengthArray>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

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
    // How the direct reading of the rows ended.
    enum class Direct { Read, Aborted, NotThisForm };
    // Outcome of one step of the direct reading.
    enum class Step { Row, DocumentEnd, NeedMore, NotThisForm };

    bool aborted() const { return m_hooks.aborted && m_hooks.aborted(); }
    void progress(float value, const QString &text) const
    {
        if (m_hooks.progress)
            m_hooks.progress(value, text);
    }
    LoggedFileParseResult fail(LoggedFileParseResult::Status status);
    // The whole document through the XML reader: any well-formed file.
    LoggedFileParseResult readDocument();
    // The file as loggers write it (see readDirect's comment); NotThisForm
    // for anything else, which readDocument then reads from the start.
    Direct readDirect();
    Step readDirectRow(const char *&cursor, const char *end);
    // Header values, title and result once the document was read.
    LoggedFileParseResult finish();
    // The description and values steps are announced once, also when the
    // XML reader reads the file again after the direct reading.
    void announce(int stage, const QString &text)
    {
        if (stage > m_announced) {
            m_announced = stage;
            progress(0.0f, text);
        }
    }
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
    void reportRowProgress(qint64 position);
    QDateTime rowTime(const QString &text);
    // The instant of a row time (local, the log's start known) in ms since the epoch.
    qint64 rowTimeMs(QDate date, QTime time);

    QString m_filePath;
    const LoggedFileParseContext &m_context;
    const LoggedFileParseHooks &m_hooks;
    QFile m_file;
    QXmlStreamReader m_xml;
    ParsedLoggedFile m_data;
    QDateTime m_startHint;
    qint64 m_size = 0;
    int m_reportedPercent = 0;
    int m_announced = 0;
    // The local time's offset from UTC per day and hour seen: converting every
    // row's local time through the system's time zone functions is slow.
    QHash<qint64, int> m_utcOffsets;
    // The direct reading's values of the row being read.
    std::vector<double> m_rowValues;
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

    switch (readDirect()) {
    case Direct::Read:
        return finish();
    case Direct::Aborted:
        return fail(LoggedFileParseResult::Aborted);
    case Direct::NotThisForm:
        break;
    }
    // Read again from the start, whatever the direct reading took.
    m_data = ParsedLoggedFile();
    m_startHint = QDateTime();
    m_utcOffsets.clear();
    m_xml.clear();
    if (!m_file.seek(0))
        return fail(LoggedFileParseResult::CannotRead);
    m_xml.setDevice(&m_file);
    return readDocument();
}

LoggedFileParseResult Parse::readDocument()
{
    if (!m_xml.readNextStartElement())
        return fail(LoggedFileParseResult::CannotRead);
    if (m_xml.name() != QLatin1String("Measurement"))
        return failAfterReading(LoggedFileParseResult::UnknownFormat);

    announce(1, LoggedFileImportText::readingDescription());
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
            announce(2, LoggedFileImportText::readingMeasurementValues());
        } else {
            readRow();
        }
        reportRowProgress(m_file.pos());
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
    return finish();
}

LoggedFileParseResult Parse::finish()
{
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
    return QDateTime::fromMSecsSinceEpoch(rowTimeMs(date, time), Qt::UTC);
}

qint64 Parse::rowTimeMs(QDate date, QTime time)
{
    constexpr qint64 UnixEpochJulianDay = 2440588;
    constexpr qint64 MsPerDay = 24 * 3600 * 1000;
    const qint64 day = date.toJulianDay();
    const qint64 hourKey = day * 24 + time.hour();
    auto offset = m_utcOffsets.constFind(hourKey);
    if (offset == m_utcOffsets.constEnd())
        offset = m_utcOffsets.insert(hourKey, QDateTime(date, time).offsetFromUtc());
    const qint64 localAsUtc = (day - UnixEpochJulianDay) * MsPerDay + time.msecsSinceStartOfDay();
    return localAsUtc - qint64(offset.value()) * 1000;
}

// --- the direct reading ----------------------------------------------------------------
//
// Loggers write their files in one form: a header element, then one row per
// line, "<M><T>dd.MM.yy HH:mm:ss</T><V0>12.3</V0>...</M>", ASCII throughout.
// The XML reader spends most of a large file's import on decoding and
// tokenising those rows; the direct reading takes them from the file's bytes,
// converting the numbers where they are. It gives the header to the XML
// reader and takes only the rows in that exact form (XML whitespace between
// elements). At anything else (attributes, comments, entities, other
// elements, bytes outside printable ASCII) it gives up, and the XML reader
// reads the whole file again: the result is the same either way. A file that
// ends inside the rows ends early, as the XML reader finds too.

constexpr qsizetype DirectChunkBytes = 1 << 20;
// The header is looked for in the first bytes only.
constexpr qsizetype DirectHeaderLimit = 4 << 20;
// More than that many significant digits go through the general conversion.
constexpr int DirectNumberDigits = 15;

// Classes of the bytes of a row: XML whitespace, and text the direct reading
// takes as it is (no markup, no entity, no "]]>", printable ASCII).
struct ByteClasses
{
    bool space[256] = {};
    bool text[256] = {};
    constexpr ByteClasses()
    {
        for (int c = 0x20; c < 0x7f; ++c)
            text[c] = c != '<' && c != '&' && c != ']';
        for (int c : { ' ', '\t', '\r', '\n' }) {
            space[c] = true;
            text[c] = true;
        }
    }
};
constexpr ByteClasses Bytes;

inline bool isSpace(char c)
{
    return Bytes.space[uchar(c)];
}

inline bool isText(char c)
{
    return Bytes.text[uchar(c)];
}

// Whether [p, end) is a beginning of `expected` (NeedMore) or differs (false).
bool startsLike(const char *p, const char *end, const char *expected, qsizetype length)
{
    const qsizetype have = qMin<qsizetype>(end - p, length);
    return std::memcmp(p, expected, size_t(have)) == 0;
}

// An ASCII text as UTF-16 for the text functions the XML reader's path uses.
template<typename Function>
auto withUtf16(const char *text, qsizetype length, Function function)
{
    QVarLengthArray<char16_t, 64> wide(length);
    for (qsizetype i = 0; i < length; ++i)
        wide[i] = char16_t(uchar(text[i]));
    return function(QStringView(wide.constData(), length));
}

// A number of a row: "-?digits(.digits)?" with few digits is converted here
// (exact: an integer below 2^53 divided by an exact power of ten rounds once,
// as the general conversion does); any other text as the XML reader's path
// converts it (trimmed, C locale).
bool directNumber(const char *text, qsizetype length, double *value)
{
    static constexpr double PowersOfTen[] = { 1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8,
                                              1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15 };
    const char *p = text;
    const char *end = text + length;
    while (p < end && isSpace(*p))
        ++p;
    while (end > p && isSpace(end[-1]))
        --end;
    const bool negative = p < end && *p == '-';
    const char *q = negative ? p + 1 : p;
    quint64 mantissa = 0;
    int digits = 0;
    int decimals = 0;
    const char *integerStart = q;
    while (q < end && *q >= '0' && *q <= '9') {
        mantissa = mantissa * 10 + quint64(*q - '0');
        ++q;
        ++digits;
    }
    bool simple = q > integerStart;
    if (simple && q < end && *q == '.') {
        ++q;
        const char *fractionStart = q;
        while (q < end && *q >= '0' && *q <= '9') {
            mantissa = mantissa * 10 + quint64(*q - '0');
            ++q;
            ++digits;
            ++decimals;
        }
        simple = q > fractionStart;
    }
    if (simple && q == end && digits <= DirectNumberDigits) {
        const double number = double(mantissa) / PowersOfTen[decimals];
        *value = negative ? -number : number;
        return true;
    }
    bool ok = false;
    const double number = withUtf16(text, length, [&ok](QStringView view) { return view.trimmed().toDouble(&ok); });
    if (ok)
        *value = number;
    return ok;
}

Parse::Direct Parse::readDirect()
{
    QByteArray buffer;
    bool fileEnded = false;
    // Keeps the bytes from `from` on, appends the next chunk; false at the
    // end of the file (a read error ends it too, as for the XML reader).
    auto readMore = [this, &buffer, &fileEnded](qsizetype from) {
        buffer.remove(0, from);
        if (fileEnded)
            return false;
        const qsizetype kept = buffer.size();
        buffer.resize(kept + DirectChunkBytes);
        const qint64 read = m_file.read(buffer.data() + kept, DirectChunkBytes);
        buffer.resize(kept + qMax<qint64>(read, 0));
        fileEnded = read <= 0;
        return !fileEnded;
    };

    // The header: the document up to the first "</M>", through the XML reader.
    qsizetype headerEnd = -1;
    while ((headerEnd = buffer.indexOf("</M>")) < 0) {
        if (buffer.size() >= DirectHeaderLimit || !readMore(0))
            return Direct::NotThisForm;
    }
    headerEnd += 4;
    m_xml.addData(buffer.left(headerEnd));
    if (!m_xml.readNextStartElement() || m_xml.name() != QLatin1String("Measurement"))
        return Direct::NotThisForm;
    announce(1, LoggedFileImportText::readingDescription());
    bool headerRead = false;
    while (!headerRead && m_xml.readNextStartElement()) {
        if (aborted())
            return Direct::Aborted;
        if (m_xml.name() != QLatin1String("M")) {
            m_xml.skipCurrentElement();
            continue;
        }
        if (!readHeader())
            return Direct::NotThisForm;
        headerRead = true;
    }
    // The header's end must be the end of the bytes the reader was given.
    if (!headerRead || m_xml.hasError() || m_xml.readNext() != QXmlStreamReader::Invalid
        || m_xml.error() != QXmlStreamReader::PrematureEndOfDocumentError)
        return Direct::NotThisForm;
    m_startHint = QDateTime(m_data.startDate, m_data.startTime);
    announce(2, LoggedFileImportText::readingMeasurementValues());
    m_rowValues.assign(size_t(m_data.loggedData.channelCount()), Missing);

    qint64 bufferStart = 0; // the file position of buffer[0]
    qsizetype position = headerEnd;
    bool reserved = false;
    for (;;) {
        if (aborted())
            return Direct::Aborted;
        const char *cursor = buffer.constData() + position;
        const Step step = readDirectRow(cursor, buffer.constData() + buffer.size());
        if (step == Step::NotThisForm)
            return Direct::NotThisForm;
        if (step == Step::NeedMore) {
            bufferStart += position;
            if (!readMore(position)) {
                // Only whole rows were taken; the file ends before the document does.
                m_data.warning = QCoreApplication::translate("Tamvorin::LoggedDataImportTask",
                                                             "The file %1 ends early; only its readable part is shown.")
                                         .arg(m_filePath);
                return Direct::Read;
            }
            position = 0;
            continue;
        }
        position = cursor - buffer.constData();
        if (step == Step::DocumentEnd)
            break;
        // Room for the rows to come, at the length of the rows so far: one
        // allocation per channel instead of a growing list.
        const int rows = m_data.loggedData.rowCount();
        if (!reserved && rows == 1024) {
            reserved = true;
            const qint64 done = bufferStart + position - headerEnd;
            m_data.loggedData.reserveRows(qsizetype((m_size - bufferStart - position) * rows / qMax<qint64>(done, 1)) + 64);
        }
        reportRowProgress(bufferStart + position);
    }
    // After the root only whitespace (anything else the XML reader judges).
    for (;;) {
        while (position < buffer.size() && isSpace(buffer.at(position)))
            ++position;
        if (position < buffer.size())
            return Direct::NotThisForm;
        if (!readMore(position))
            break;
        position = 0;
    }
    return aborted() ? Direct::Aborted : Direct::Read;
}

// One row at the cursor, or the document's end: leaves the cursor behind it
// and takes the row into the table. NeedMore (the bytes end inside it) and
// NotThisForm leave the cursor and the table as they were.
Parse::Step Parse::readDirectRow(const char *&cursor, const char *end)
{
    static constexpr char DocumentEnd[] = "</Measurement>";
    constexpr qsizetype DocumentEndLength = sizeof(DocumentEnd) - 1;
    const char *p = cursor;
    while (p < end && isSpace(*p))
        ++p;
    if (end - p < 3)
        return startsLike(p, end, "<M>", 3) || startsLike(p, end, DocumentEnd, DocumentEndLength)
                ? Step::NeedMore
                : Step::NotThisForm;
    if (p[0] != '<')
        return Step::NotThisForm;
    if (p[1] == '/') {
        if (!startsLike(p, end, DocumentEnd, DocumentEndLength))
            return Step::NotThisForm;
        if (end - p < DocumentEndLength)
            return Step::NeedMore;
        cursor = p + DocumentEndLength;
        return Step::DocumentEnd;
    }
    if (p[1] != 'M' || p[2] != '>')
        return Step::NotThisForm;
    p += 3;

    LoggedDataType &table = m_data.loggedData;
    const int channels = table.channelCount();
    // Without the table's start (no start in the header, no row yet) the row
    // goes the XML reader's way, with its time as rowTime makes it.
    const bool direct = table.startDateTime().isValid();
    double *values = m_rowValues.data();
    std::fill(values, values + channels, Missing);
    bool timeKnown = false;
    qint64 timeMs = 0;
    QDateTime time;
    for (;;) {
        while (p < end && isSpace(*p))
            ++p;
        if (end - p < 2)
            return p == end || *p == '<' ? Step::NeedMore : Step::NotThisForm;
        if (p[0] != '<')
            return Step::NotThisForm;
        if (p[1] == '/') {
            if (!startsLike(p, end, "</M>", 4))
                return Step::NotThisForm;
            if (end - p < 4)
                return Step::NeedMore;
            p += 4;
            break;
        }
        // "<T>" or "<V" digits ">"
        const char *name = p + 1;
        const char *q = name + 1;
        int channel = -1;
        if (*name == 'V') {
            channel = 0;
            while (q < end && *q >= '0' && *q <= '9' && q - name <= 9) {
                channel = channel * 10 + (*q - '0');
                ++q;
            }
            if (q == name + 1 && q < end)
                return Step::NotThisForm;
        } else if (*name != 'T') {
            return Step::NotThisForm;
        }
        if (q >= end)
            return Step::NeedMore;
        if (*q != '>')
            return Step::NotThisForm;
        const qsizetype nameLength = q - name;
        const char *text = q + 1;
        const char *textEnd = text;
        while (textEnd < end && isText(*textEnd))
            ++textEnd;
        if (textEnd == end)
            return Step::NeedMore;
        // The end tag: "</" name ">"
        if (*textEnd != '<')
            return Step::NotThisForm;
        const qsizetype endTagLength = nameLength + 3;
        const qsizetype have = qMin<qsizetype>(end - textEnd, endTagLength);
        for (qsizetype i = 1; i < have; ++i) {
            const char expected = i == 1 ? '/' : i == endTagLength - 1 ? '>' : name[i - 2];
            if (textEnd[i] != expected)
                return Step::NotThisForm;
        }
        if (have < endTagLength)
            return Step::NeedMore;
        p = textEnd + endTagLength;

        const qsizetype length = textEnd - text;
        if (channel < 0) {
            QDate date;
            QTime clock;
            const bool read = withUtf16(text, length, [&date, &clock](QStringView view) {
                return LoggerStorage::readRowDateTime(view, &date, &clock);
            });
            if (direct) {
                timeKnown = read;
                if (read)
                    timeMs = rowTimeMs(date, clock);
            } else {
                time = read ? rowTime(QString::fromLatin1(text, length)) : QDateTime();
                timeKnown = time.isValid();
            }
        } else if (timeKnown && channel < channels) {
            directNumber(text, length, &values[channel]);
        }
    }
    if (direct) {
        table.appendRow(timeMs, timeKnown, values, channels);
    } else {
        table.appendValues(time, QList<double>(values, values + channels), m_startHint);
    }
    cursor = p;
    return Step::Row;
}

void Parse::reportRowProgress(qint64 position)
{
    // The share of the file read so far, in whole percent.
    const int percent = int(position * 100 / m_size);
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
