// The valve catalogue of the hydraulic-balancing applet as the controller
// reads it: any bytes as the valve list, then (after a zero byte) as the Kv
// table; a seed of either file serves as the valve list as it is.
// Invariants: every selection list starts with "----" and has no equal
// neighbours among the manufacturers and types; every design entry of the
// lists finds a valve of that manufacturer and type; a table has as many Kv
// values as presettings and no more factors; numbers are finite.
#include "FuzzSupport.h"

#include "applets/measurement/hydraulicbalancing/ValveCatalogue.h"

#include <QtNumeric>

using namespace TamvorinUi;

void fuzzSetUp()
{
}

namespace {

void checkNoEqualNeighbours(const QStringList &list)
{
    TAMVORIN_FUZZ_CHECK(!list.isEmpty() && list.constFirst() == QLatin1String(ValveCatalogue::Placeholder));
    for (qsizetype i = 1; i < list.size(); ++i)
        TAMVORIN_FUZZ_CHECK(list.at(i) != list.at(i - 1));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TamvorinFuzz::Input input(data, size);
    const QByteArray valveList = input.until('\0');
    const QByteArray kvTable = input.rest();

    ValveCatalogue catalogue;
    catalogue.setRows(ValveCatalogue::splitRows(valveList), ValveCatalogue::splitRows(kvTable));
    for (const QStringList &row : catalogue.valveRows())
        TAMVORIN_FUZZ_CHECK(!row.isEmpty());

    const QStringList manufacturers = catalogue.manufacturers();
    checkNoEqualNeighbours(manufacturers);
    int lists = 0;
    for (const QString &manufacturer : manufacturers) {
        const QStringList types = catalogue.types(manufacturer);
        checkNoEqualNeighbours(types);
        for (const QString &type : types) {
            // Bounded: a catalogue of many short lines makes many lists.
            if (++lists > 200)
                break;
            const QStringList designs = catalogue.designs(manufacturer, type);
            TAMVORIN_FUZZ_CHECK(designs.constFirst() == QLatin1String(ValveCatalogue::Placeholder));
            for (qsizetype i = 1; i < designs.size(); ++i) {
                const int row = catalogue.findValve(manufacturer, type, designs.at(i));
                TAMVORIN_FUZZ_CHECK(row >= 1 && row < catalogue.valveRows().size());
                const QStringList &valve = catalogue.valveRows().at(row);
                TAMVORIN_FUZZ_CHECK(ValveCatalogue::field(valve, ValveCatalogue::ManufacturerColumn) == manufacturer);
                TAMVORIN_FUZZ_CHECK(ValveCatalogue::designEntry(valve) == designs.at(i));
                bool ok = false;
                const double kvs = ValveCatalogue::number(ValveCatalogue::field(valve, ValveCatalogue::KvsColumn), &ok);
                TAMVORIN_FUZZ_CHECK(qIsFinite(kvs) && (ok || kvs == 0.0));
                const ValveCatalogue::KvTable table = catalogue.table(ValveCatalogue::tableId(valve));
                TAMVORIN_FUZZ_CHECK(table.settings.size() == table.kvValues.size());
                TAMVORIN_FUZZ_CHECK(table.correctionFactors.size() <= table.settings.size());
                for (const QString &factor : table.correctionFactors)
                    TAMVORIN_FUZZ_CHECK(qIsFinite(ValveCatalogue::number(factor)));
            }
        }
    }
    return 0;
}
