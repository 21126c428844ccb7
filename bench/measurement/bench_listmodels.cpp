// Filtering a 10,000-row list per keystroke, as a search field does it.
#include <benchmark/benchmark.h>

#include "BenchSmoke.h"

#include "core/measurement/DataObjectModel.h"
#include "core/measurement/FilterProxyModel.h"
#include "core/measurement/MeasurementType.h"

#include <QDateTime>
#include <QLocale>

#include <memory>
#include <vector>

using Tamvorin::DataObjectModel;
using Tamvorin::FilterProxyModel;
using Tamvorin::MeasurementType;

namespace {

const int listRows = TamvorinBench::sized(10000, 100);

// A measurement list as the project pages show it: display text, key text
// (the keys the row belongs to) and date text.
class MeasurementList : public DataObjectModel
{
public:
    MeasurementList()
    {
        const QDateTime start(QDate(2023, 1, 1), QTime(8, 0));
        for (int i = 0; i < listRows; ++i) {
            auto record = std::make_unique<MeasurementType>();
            record->setMeasType(QStringLiteral("Room %1 flue gas %2").arg(i % 500).arg(i));
            record->setMeasComment(QStringLiteral("%1 %2 %3").arg(i % 97).arg(i % 500).arg(i));
            record->setMeasDate(QLocale().toString(start.addSecs(qint64(i) * 7919 % (3600 * 24 * 365)),
                                                   QLocale::ShortFormat));
            append(record.get());
            m_records.push_back(std::move(record));
        }
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        const auto *record = qobject_cast<const MeasurementType *>(get(index.row()));
        if (!record)
            return DataObjectModel::data(index, role);
        switch (role) {
        case DataObjectStringRole:
            return record->measType();
        case DataObjectKeyRole:
            return record->measComment();
        case LogProcessDateRole:
            return record->measDate();
        default:
            return DataObjectModel::data(index, role);
        }
    }

private:
    std::vector<std::unique_ptr<MeasurementType>> m_records;
};

const QStringList &typedTexts()
{
    // Typing "Room 12" one key at a time, then clearing the field.
    static const QStringList texts{ "R", "Ro", "Roo", "Room", "Room ", "Room 1", "Room 12", "" };
    return texts;
}

void runKeystrokes(benchmark::State &state, FilterProxyModel &proxy, const QStringList &texts, bool regex)
{
    int key = 0;
    qint64 shown = 0;
    for (auto _ : state) {
        const QString &text = texts.at(key++ % texts.size());
        if (regex)
            proxy.setFilterRegex(text);
        else
            proxy.setFilterString(text);
        shown += proxy.count();
    }
    benchmark::DoNotOptimize(shown);
    state.counters["keystrokes_per_second"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["rows"] = listRows;
}

} // namespace

// Search field over the display text, list sorted by it.
static void BM_FilterDisplayTextPerKeystroke(benchmark::State &state)
{
    MeasurementList list;
    FilterProxyModel proxy;
    proxy.setSourceModel(&list);
    proxy.setSortRole(DataObjectModel::DataObjectStringRole);
    proxy.setFilterRole(DataObjectModel::DataObjectStringRole);
    runKeystrokes(state, proxy, typedTexts(), false);
}
BENCHMARK(BM_FilterDisplayTextPerKeystroke)->Unit(benchmark::kMillisecond);

// Search field over the display text of a list sorted newest first by date.
static void BM_FilterDateSortedListPerKeystroke(benchmark::State &state)
{
    MeasurementList list;
    FilterProxyModel proxy;
    proxy.setSourceModel(&list);
    proxy.setSortRole(DataObjectModel::LogProcessDateRole);
    proxy.setSortOrder(true);
    proxy.setFilterRole(DataObjectModel::DataObjectStringRole);
    runKeystrokes(state, proxy, typedTexts(), false);
}
BENCHMARK(BM_FilterDateSortedListPerKeystroke)->Unit(benchmark::kMillisecond);

// Whole-word key filter: typing a location key ("4", "41", "412", ...).
static void BM_FilterWordKeyPerKeystroke(benchmark::State &state)
{
    MeasurementList list;
    FilterProxyModel proxy;
    proxy.setSourceModel(&list);
    proxy.setSortRole(DataObjectModel::DataObjectStringRole);
    proxy.setFilterRole(DataObjectModel::DataObjectKeyRole);
    runKeystrokes(state, proxy, { "4", "41", "412", "4123", "" }, true);
}
BENCHMARK(BM_FilterWordKeyPerKeystroke)->Unit(benchmark::kMillisecond);
