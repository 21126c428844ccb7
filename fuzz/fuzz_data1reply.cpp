// The "DATA1" parse of an analyser reply, with the generation's rules, run on
// one parser over a series of replies (what it keeps from one reply to the
// next: application, status, serial number, the reply's structure).
// Invariants: every entity carries the reply's time stamp (or none) and a
// display position (or none, -1); the parser that keeps the last reply's
// structure gives, for every reply, for the same reply again and for the
// reply with other digits in its values, exactly what a parser that never
// keeps it gives.
#include "FuzzSupport.h"

#include "core/connection/DeviceM6150Status.h"
#include "core/connection/DeviceReplyFraming.h"
#include "core/device/DeviceM6150Data1Parser.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace Tamvorin;

namespace {

// Replaces no rule, but as a subclass it never keeps a reply's structure:
// every reply is parsed in full.
class FullParser : public DeviceM6150Data1Parser
{
};

DeviceM6150Data1Parser *parser = nullptr;
DeviceM6150Data1Parser *fullParser = nullptr;

QByteArray entityTexts(const MeasurementEntityMultiHash &entities)
{
    QByteArray texts;
    for (auto it = entities.cbegin(); it != entities.cend(); ++it) {
        QJsonObject json;
        it.value().writeJson(json);
        texts += QByteArray::number(it.key()) + ' ' + QJsonDocument(json).toJson(QJsonDocument::Compact) + ' '
                + it.value().dateTime.toString(Qt::ISODateWithMs).toUtf8() + ' '
                + QByteArray::number(it.value().description.visible) + ' '
                + it.value().description.deviceSerialNumber.toUtf8() + '\n';
    }
    return texts;
}

// The same layout with other values: every digit after a line's first
// separator moves on by one.
QByteArray otherDigits(QByteArray reply)
{
    bool inValue = false;
    for (char &c : reply) {
        if (c == '\r' || c == '\n')
            inValue = false;
        else if (c == ';')
            inValue = true;
        else if (inValue && c >= '0' && c <= '9')
            c = c == '9' ? '0' : char(c + 1);
    }
    return reply;
}

void parseBoth(const QByteArray &reply, int format, const QDateTime &stamp)
{
    const MeasurementEntityMultiHash entities = parser->parse(reply, format, stamp);
    for (auto it = entities.cbegin(); it != entities.cend(); ++it) {
        // The producer entity made without a device-type line has no time stamp.
        TAMVORIN_FUZZ_CHECK(!it.value().dateTime.isValid() || it.value().dateTime == stamp);
        TAMVORIN_FUZZ_CHECK(it.value().position >= -1);
    }
    const QByteArray kept = entityTexts(entities);
    const QByteArray full = entityTexts(fullParser->parse(reply, format, stamp));
    if (kept != full)
        TamvorinFuzz::fail("kept structure differs from the full parse", kept + "\n---\n" + full);
    TAMVORIN_FUZZ_CHECK(parser->serialNumber() == fullParser->serialNumber());
    TAMVORIN_FUZZ_CHECK(parser->currentQorbsId() == fullParser->currentQorbsId());
    TAMVORIN_FUZZ_CHECK(parser->hasOnlyHeaderData() == fullParser->hasOnlyHeaderData());
}

} // namespace

void fuzzSetUp()
{
    parser = new DeviceM6150Data1Parser;
    fullParser = new FullParser;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TamvorinFuzz::Input input(data, size);
    QDateTime stamp(QDate(2024, 3, 5), QTime(14, 7));
    // Replies separated by a zero byte; the generation is told from each reply.
    while (!input.atEnd()) {
        const QByteArray reply = input.until('\0');
        const int format = deviceReplyFormat(reply, "DATA1");
        parseBoth(reply, format, stamp);
        stamp = stamp.addMSecs(500);
        parseBoth(reply, format, stamp);
        parseBoth(otherDigits(reply), format, stamp);
        DeviceM6150Status status;
        status.decode(reply.left(40));
    }
    return 0;
}
