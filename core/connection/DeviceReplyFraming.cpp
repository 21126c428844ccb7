#include "DeviceReplyFraming.h"

#include <array>

namespace Tamvorin {

namespace {
// Generations 2 and 3 send ten bytes beyond the announced payload length.
constexpr int FramedReplyOverhead = 10;

const std::array<QByteArray, 2> Generation1Markers = {QByteArrayLiteral("80;PELVANTIX N5"),
                                                      QByteArrayLiteral("80;KORVANTIX N5")};
const QByteArray Generation2Marker = QByteArrayLiteral("80;DORVANTIX R2");
constexpr qsizetype MarkerLength = 15;

bool selectsGeneration(const QByteArray &writtenCommand)
{
    return writtenCommand == QByteArrayLiteral("DATA1") || writtenCommand.contains("DISP_");
}

quint16 lengthField(const QByteArray &collected)
{
    return static_cast<quint16>((static_cast<quint8>(collected.at(0)) << 8) | static_cast<quint8>(collected.at(1)));
}

bool endsGeneration1Reply(const QByteArray &collected, quint16 payloadLength)
{
    return payloadLength >= 2 && collected.at(payloadLength - 2) == '\n' && collected.at(payloadLength - 1) == '\0';
}

// "identifier;" at the start of a line, blanks before the number allowed.
bool isValueLine(const char *line, qsizetype length)
{
    qsizetype i = 0;
    while (i < length && (line[i] == ' ' || line[i] == '\t'))
        ++i;
    const qsizetype digits = i;
    while (i < length && line[i] >= '0' && line[i] <= '9')
        ++i;
    return i > digits && i < length && line[i] == ';';
}

enum class ValueListShape {
    NotText,         // control bytes other than tabs, form feeds and line ends
    Text,            // text without a single value line
    SomeValueLines,  // text with value lines among others
    OnlyValueLines,  // every line that is not blank is a value line
};

ValueListShape valueListShape(const QByteArray &payload)
{
    // Generation 1 ends its replies with a zero byte; a stored reply may end with
    // the end-of-file mark of old file systems.
    qsizetype end = payload.size();
    while (end > 0 && (payload.at(end - 1) == '\0' || payload.at(end - 1) == '\x1a'))
        --end;
    const char *data = payload.constData();
    int valueLines = 0;
    int otherLines = 0;
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i <= end; ++i) {
        const char c = i < end ? data[i] : '\n';
        if (c == '\n' || c == '\r') {
            const qsizetype length = i - lineStart;
            bool blank = true;
            for (qsizetype k = lineStart; k < i && blank; ++k)
                blank = data[k] == ' ' || data[k] == '\t';
            if (!blank) {
                if (isValueLine(data + lineStart, length))
                    ++valueLines;
                else
                    ++otherLines;
            }
            lineStart = i + 1;
            continue;
        }
        const uchar u = uchar(c);
        if ((u < 0x20 && c != '\t' && c != '\v' && c != '\f') || u == 0x7f)
            return ValueListShape::NotText;
    }
    if (valueLines == 0)
        return ValueListShape::Text;
    return otherLines == 0 ? ValueListShape::OnlyValueLines : ValueListShape::SomeValueLines;
}
} // namespace

int deviceReplyFormat(const QByteArray &reply, const QByteArray &writtenCommand)
{
    if (!selectsGeneration(writtenCommand))
        return DeviceReplyFormat_OtherCommand;
    if (reply.contains(Generation1Markers[0]) || reply.contains(Generation1Markers[1]))
        return DeviceReplyFormat_Generation1;
    if (reply.contains(Generation2Marker))
        return DeviceReplyFormat_Generation2;
    return DeviceReplyFormat_Generation3;
}

bool isDeviceReplyComplete(const QByteArray &collected, const QByteArray &writtenCommand,
                           quint16 &payloadLength)
{
    payloadLength = 0;
    if (deviceReplyFormat(collected, writtenCommand) == DeviceReplyFormat_Generation1) {
        // The instruments of generation 1 send no length; the length field is 16 bits
        // wide, so the end test looks at the two bytes before the wrapped size.
        payloadLength = static_cast<quint16>(collected.size());
        return endsGeneration1Reply(collected, payloadLength);
    }
    if (collected.size() <= 2)
        return false;
    payloadLength = lengthField(collected);
    return collected.size() >= int(payloadLength) + FramedReplyOverhead;
}

QByteArray deviceReplyPayload(const QByteArray &collected, quint16 payloadLength)
{
    return collected.mid(2, payloadLength);
}

namespace {
// The screen an analyser sends for a "DISP_" command: a bitmap file.
bool isScreenBitmap(const QByteArray &payload, ValueListShape shape)
{
    return shape == ValueListShape::NotText && payload.startsWith("BM");
}

// The "DATA1" reply of every generation names the instrument's model in a
// value line: "80;" for generations 1 and 2, "241;" for the others.
bool namesAnalyserModel(const QByteArray &payload)
{
    bool lineStart = true;
    for (qsizetype i = 0; i < payload.size(); ++i) {
        const char c = payload.at(i);
        if (c == '\n' || c == '\r') {
            lineStart = true;
        } else if (lineStart && c != ' ' && c != '\t') {
            const QByteArrayView line = QByteArrayView(payload).sliced(i);
            if (line.startsWith("80;") || line.startsWith("241;"))
                return true;
            lineStart = false;
        }
    }
    return false;
}
} // namespace

bool isReplyOfCommand(const QByteArray &payload, const QByteArray &writtenCommand)
{
    const ValueListShape shape = valueListShape(payload);
    const bool valueList = shape == ValueListShape::SomeValueLines || shape == ValueListShape::OnlyValueLines;
    if (writtenCommand == QByteArrayLiteral("DATA1"))
        return valueList;
    // The screen is never text with value lines: such text is a measurement.
    if (writtenCommand.contains("DISP_"))
        return !valueList;
    // Settings packages and the free commands of the console answer with text
    // of their own; the measurement and the screen the instrument is polled
    // for are the late replies of those polls.
    return !isScreenBitmap(payload, shape) && !(valueList && namesAnalyserModel(payload));
}

namespace {
// The bytes the reply check looks at within a value line or another line:
// control bytes (the ends of line among them), DEL and ';'.
constexpr std::array<bool, 256> notableValueLineBytes = [] {
    std::array<bool, 256> notable{};
    for (int byte = 0; byte < 0x20; ++byte)
        notable[byte] = true;
    notable[0x7f] = true;
    notable[';'] = true;
    return notable;
}();
} // namespace

DeviceReplyCheck checkDeviceReply(const QByteArray &reply, const QByteArray &writtenCommand)
{
    DeviceReplyCheck check;
    if (!selectsGeneration(writtenCommand)) {
        check.ofCommand = isReplyOfCommand(reply, writtenCommand);
        return check;
    }
    const bool data1 = writtenCommand == QByteArrayLiteral("DATA1");

    // The walk of valueListShape, with the lines classified as their bytes
    // pass, and the model markers looked for at each ';' they hold. The
    // markers hold no zero byte nor end-of-file mark, so the trailing ones
    // valueListShape skips cannot be part of one.
    qsizetype end = reply.size();
    while (end > 0 && (reply.at(end - 1) == '\0' || reply.at(end - 1) == '\x1a'))
        --end;
    const char *data = reply.constData();
    enum class Line { Blanks, Digits, Value, Other };
    Line line = Line::Blanks;
    int valueLines = 0;
    bool generation1 = false;
    bool generation2 = false;
    bool text = true;
    auto lookForMarker = [&](qsizetype i) {
        if (i >= 2 && data[i - 2] == '8' && data[i - 1] == '0' && i - 2 + MarkerLength <= end) {
            const QByteArrayView candidate(data + i - 2, MarkerLength);
            generation1 = generation1 || candidate == Generation1Markers[0] || candidate == Generation1Markers[1];
            generation2 = generation2 || candidate == Generation2Marker;
        }
    };
    for (qsizetype i = 0; i <= end; ++i) {
        // Once a line is known as a value line or another line, only the ends
        // of line, bytes that are no text and ';' count: the others are passed
        // over, and a ';' only gets its marker test.
        if (line >= Line::Value) {
            while (true) {
                while (i < end && !notableValueLineBytes[uchar(data[i])])
                    ++i;
                if (i == end || data[i] != ';')
                    break;
                lookForMarker(i);
                ++i;
            }
        }
        const char c = i < end ? data[i] : '\n';
        if (c == '\n' || c == '\r') {
            if (line == Line::Value)
                ++valueLines;
            line = Line::Blanks;
            // The LF of a CR LF would end a line of nothing: it is passed over.
            if (c == '\r' && i + 1 < end && data[i + 1] == '\n')
                ++i;
            continue;
        }
        const uchar u = uchar(c);
        if ((u < 0x20 && c != '\t' && c != '\v' && c != '\f') || u == 0x7f) {
            text = false;
            break;
        }
        switch (line) {
        case Line::Blanks:
            if (c >= '0' && c <= '9') {
                // The identifier's digits pass at once: the byte after them
                // decides on the line as it does after the first one.
                while (i + 1 < end && data[i + 1] >= '0' && data[i + 1] <= '9')
                    ++i;
                line = Line::Digits;
                continue;
            }
            line = c == ' ' || c == '\t' ? Line::Blanks : Line::Other;
            break;
        case Line::Digits:
            line = c == ';' ? Line::Value : (c >= '0' && c <= '9' ? Line::Digits : Line::Other);
            break;
        default:
            break;
        }
        if (c == ';')
            lookForMarker(i);
    }
    if (!text) {
        // Rare: bytes that are no text. The markers after them are still to be looked for.
        check.format = deviceReplyFormat(reply, writtenCommand);
        check.ofCommand = !data1;
        return check;
    }
    check.format = generation1 ? DeviceReplyFormat_Generation1
                               : (generation2 ? DeviceReplyFormat_Generation2 : DeviceReplyFormat_Generation3);
    check.ofCommand = data1 ? valueLines > 0 : valueLines == 0;
    return check;
}

// --- DeviceReplyCollector ------------------------------------------------------------

void DeviceReplyCollector::start(const QByteArray &writtenCommand)
{
    m_command = writtenCommand;
    m_commandSelectsGeneration = selectsGeneration(writtenCommand);
    clear();
}

void DeviceReplyCollector::clear()
{
    m_buffer.clear();
    m_scanned = 0;
    m_generation1 = false;
    m_generation2 = false;
    m_payloadLength = 0;
    m_status = Incomplete;
}

int DeviceReplyCollector::format() const
{
    if (!m_commandSelectsGeneration)
        return DeviceReplyFormat_OtherCommand;
    if (m_generation1)
        return DeviceReplyFormat_Generation1;
    return m_generation2 ? DeviceReplyFormat_Generation2 : DeviceReplyFormat_Generation3;
}

void DeviceReplyCollector::scanMarkers()
{
    if (!m_commandSelectsGeneration || m_generation1) {
        m_scanned = m_buffer.size();
        return;
    }
    // A marker may straddle two reads: look again at the last bytes before the new ones.
    const qsizetype from = qMax<qsizetype>(0, m_scanned - (MarkerLength - 1));
    const QByteArrayView tail = QByteArrayView(m_buffer).sliced(from);
    m_generation1 = tail.contains(QByteArrayView(Generation1Markers[0]))
        || tail.contains(QByteArrayView(Generation1Markers[1]));
    if (!m_generation2)
        m_generation2 = tail.contains(QByteArrayView(Generation2Marker));
    m_scanned = m_buffer.size();
}

void DeviceReplyCollector::evaluate()
{
    scanMarkers();
    m_payloadLength = 0;
    if (format() == DeviceReplyFormat_Generation1) {
        if (m_buffer.size() > MaxGeneration1ReplySize) {
            // Without its end mark within the largest reply the length can express,
            // these bytes are no reply: stop taking them.
            m_status = Overflow;
            m_buffer.clear();
            return;
        }
        m_payloadLength = static_cast<quint16>(m_buffer.size());
        m_status = endsGeneration1Reply(m_buffer, m_payloadLength) ? Complete : Incomplete;
        return;
    }
    if (m_buffer.size() <= 2) {
        m_status = Incomplete;
        return;
    }
    m_payloadLength = lengthField(m_buffer);
    m_status = m_buffer.size() >= int(m_payloadLength) + FramedReplyOverhead ? Complete : Incomplete;
}

DeviceReplyCollector::Status DeviceReplyCollector::append(const QByteArray &bytes)
{
    if (m_status == Overflow || bytes.isEmpty())
        return m_status;
    if (m_status == Complete) {
        // The complete reply has not been taken: the new bytes follow its frame.
        const qsizetype room = 2 * (MaxFramedReplySize + 1) - m_buffer.size();
        m_buffer.append(bytes.left(qMax<qsizetype>(0, room)));
        return m_status;
    }
    // Bytes beyond the largest possible reply can never be part of one.
    const qsizetype room = MaxFramedReplySize + 1 - m_buffer.size();
    m_buffer.append(bytes.left(qMax<qsizetype>(0, room)));
    evaluate();
    return m_status;
}

QByteArray DeviceReplyCollector::payload() const
{
    return m_status == Complete ? deviceReplyPayload(m_buffer, m_payloadLength) : QByteArray();
}

DeviceReplyCollector::Status DeviceReplyCollector::dropReply()
{
    if (m_status != Complete)
        return m_status;
    const qsizetype frameEnd = format() == DeviceReplyFormat_Generation1
        ? m_buffer.size()
        : qsizetype(m_payloadLength) + FramedReplyOverhead;
    const QByteArray rest = m_buffer.mid(frameEnd);
    clear();
    return append(rest);
}

} // namespace Tamvorin
