// The Data1 description table (id, names, units, boundaries and alarm limits of
// every analyser value) parsed from any text, and the extended Data1
// descriptions converted from it. Invariants: every record sits under its own
// id, and a table file read from disk gives the same table as its bytes parsed
// in memory (without the carriage returns that text mode drops).
#include "FuzzSupport.h"

#include "core/measurement/Data1Description.h"
#include "core/measurement/Units.h"

#include <cstring>

using namespace Tamvorin;

namespace {
bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// As operator== but a limit that is not a number equals itself.
bool sameTable(const Data1DescriptionTable &a, const Data1DescriptionTable &b)
{
    if (a.size() != b.size())
        return false;
    for (auto it = a.cbegin(); it != a.cend(); ++it) {
        const auto other = b.constFind(it.key());
        if (other == b.cend())
            return false;
        const Data1Description &x = it.value();
        const Data1Description &y = other.value();
        if (x.id != y.id || x.category != y.category || x.name != y.name || x.unit != y.unit
            || !sameBits(x.boundaryMin, y.boundaryMin) || !sameBits(x.boundaryMax, y.boundaryMax)
            || !sameBits(x.alarmMin, y.alarmMin) || !sameBits(x.alarmMax, y.alarmMax))
            return false;
    }
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray content(reinterpret_cast<const char *>(data), qsizetype(size));
    const Data1DescriptionTable table = parseData1Descriptions(content, QStringLiteral("fuzz"));
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        TAMVORIN_FUZZ_CHECK(it.key() == it.value().id);
        unitFromSymbol(it.value().unit);
    }
    // The file is read in text mode, which drops every carriage return.
    QByteArray withoutCarriageReturns = content;
    withoutCarriageReturns.replace('\r', QByteArray());
    const QString file = TamvorinFuzz::writeFile(QStringLiteral("Data1Description.csv"), content);
    TAMVORIN_FUZZ_CHECK(sameTable(readData1DescriptionFile(file), parseData1Descriptions(withoutCarriageReturns)));
    return 0;
}
