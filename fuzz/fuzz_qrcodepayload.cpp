// The text of a scanned QR code as the QR-code applet takes it: the choice of
// its bytes (status value, code pages, fallback), the "DATA1" parse of those
// bytes, and the service data of a service code. Invariants: the bytes give
// the text back in the code page that was chosen, and the service data are
// a tail of the code.
#include "FuzzSupport.h"

#include "applets/measurement/qrcode/QrCodePayload.h"

#include "core/device/DeviceM6150Data1Parser.h"

#include <QTextCodec>

using namespace TamvorinUi;

namespace {
Tamvorin::DeviceM6150Data1Parser *parser = nullptr;
}

void fuzzSetUp()
{
    parser = new Tamvorin::DeviceM6150Data1Parser;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TamvorinFuzz::Input input(data, size);
    // A decoded code is text: the scanner hands it over as UTF-8.
    const QString text = QString::fromUtf8(input.rest());
    QByteArray codePage;
    const QByteArray bytes = QrCodePayload::encode(text, &codePage);
    if (codePage == "UTF-8") {
        TAMVORIN_FUZZ_CHECK(bytes == text.toUtf8());
    } else {
        QTextCodec *codec = QTextCodec::codecForName(codePage);
        TAMVORIN_FUZZ_CHECK(codec != nullptr);
        TAMVORIN_FUZZ_CHECK(codec->toUnicode(bytes) == text);
    }
    parser->parse(bytes, 0, QDateTime(QDate(2024, 3, 5), QTime(14, 7)));
    const QString service = QrCodePayload::serviceData(text);
    TAMVORIN_FUZZ_CHECK(text.endsWith(service));
    return 0;
}
