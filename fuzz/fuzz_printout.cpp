// A stored HTML printout of an analyser (read from the instrument's memory
// card: any content). Invariants: every channel has one value per recorded
// row, and a value is a sample inside the instrument's range or a gap.
#include "FuzzSupport.h"

#include "libraries/TamvorinUi/printout/M6150HtmlReader.h"

#include <cmath>

using TamvorinUi::M6150HtmlReader;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString html = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    M6150HtmlReader reader;
    reader.setHtml(html, false);
    const QList<QList<double>> series = reader.chartSeries();
    for (const QList<double> &values : series) {
        TAMVORIN_FUZZ_CHECK(values.size() == series.first().size());
    }
    for (qsizetype channel = 1; channel < series.size(); ++channel) {
        for (double value : series.at(channel))
            TAMVORIN_FUZZ_CHECK(std::isnan(value) || M6150HtmlReader::isSample(value));
    }
    reader.chartUnits();
    // The block goes on to the "DATA1" parser, which has its own target.
    reader.extractEmbeddedData();
    return 0;
}
