// A stored "DATA1" reply turned into RIR XML without an instrument (the
// chimney-sweep programs read the result). Invariant: whatever the reply, the
// document is well-formed XML.
#include "FuzzSupport.h"

#include "core/reporting/converters/StandaloneConverterData1Rir.h"

#include <QXmlStreamReader>

using Tamvorin::StandaloneConverterData1Rir;

namespace {
StandaloneConverterData1Rir *converter = nullptr;
}

void fuzzSetUp()
{
    converter = new StandaloneConverterData1Rir;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray reply(reinterpret_cast<const char *>(data), qsizetype(size));
    const StandaloneConverterData1Rir::Result result = converter->convert(reply, 2000);
    QXmlStreamReader xml(result.document);
    while (!xml.atEnd())
        xml.readNext();
    TAMVORIN_FUZZ_CHECK(!xml.hasError());
    return 0;
}
