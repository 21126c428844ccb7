// The "INFO.TXT" a logger writes beside its profiles, for the serial number
// that chooses the sensor module. Invariant: the serial is empty or the value
// of one "SERIAL NR.:" line, without line breaks, tabs or component marks.
#include "FuzzSupport.h"

#include "core/logger/config/LoggerConfigImport.h"

using Tamvorin::LoggerConfigImport;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString serial = LoggerConfigImport::serialNumberFromInfoText(text);
    if (serial.isEmpty())
        return 0;
    TAMVORIN_FUZZ_CHECK(!serial.contains(QLatin1Char('\n')) && !serial.contains(QLatin1Char('\t')));
    TAMVORIN_FUZZ_CHECK(!serial.contains(QLatin1String("A30")) && !serial.contains(QLatin1String("D10"))
                        && !serial.contains(QLatin1String("D20")));
    TAMVORIN_FUZZ_CHECK(text.contains(QStringLiteral("SERIAL NR.:")) && text.contains(serial));
    return 0;
}
