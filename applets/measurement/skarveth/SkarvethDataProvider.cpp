#include "SkarvethDataProvider.h"

#include "core/measurement/TranslationGeneration.h"

#include <QCoreApplication>

#include <algorithm>
#include <map>
#include <utility>

namespace TamvorinUi {

SkarvethDataProvider::SkarvethDataProvider(Tamvorin::DeviceProvider *deviceProvider, QObject *parent)
    : Tamvorin::DataProvider(deviceProvider, parent)
{
}

QString SkarvethDataProvider::graphDataSuffix()
{
    return QCoreApplication::translate("Applet::Skarveth", "graph data");
}

void SkarvethDataProvider::setGraphRowFlags(const QList<bool> &flags)
{
    m_graphRowFlags = flags;
    if (flags.isEmpty())
        m_graphChannels.clear();
}

std::optional<bool> SkarvethDataProvider::deviceDataSelection() const
{
    // processDeviceData begins with the extended selection.
    return true;
}

void SkarvethDataProvider::appendSuffix(qsizetype chartedRow, QString &title)
{
    if (chartedRow < m_chartedTitles.size()) {
        const ChartedTitle &known = m_chartedTitles.at(chartedRow);
        if ((title.size() == known.title.size() && title.constData() == known.title.constData())
            || title == known.title) {
            title = known.suffixed;
            return;
        }
    } else {
        m_chartedTitles.resize(chartedRow + 1);
    }
    ChartedTitle &known = m_chartedTitles[chartedRow];
    known.title = title;
    title += m_suffix;
    known.suffixed = title;
}

void SkarvethDataProvider::processDeviceData(Tamvorin::MeasurementEntityMultiMap &data)
{
    selectVisibleEntries(data, true);

    // The channels are fixed by the first pass after the flags came: later
    // passes list the charted rows first, so their positions no longer match.
    // The statistics' lists are set anew below in any case: the flags are
    // handed to them only for this.
    if (m_graphChannels.isEmpty()) {
        setAverageVisibleList(m_graphRowFlags);
        setMinimumVisibleList(m_graphRowFlags);
        setMaximumVisibleList(m_graphRowFlags);
        int position = 0;
        for (auto it = data.cbegin(); it != data.cend(); ++it, ++position) {
            if (isAverageVisible(position) || isMinimumVisible(position) || isMaximumVisible(position))
                m_graphChannels.append(it.value().description);
        }
    }

    // The entities are moved, not copied, into their new order: the nodes of
    // the map selectVisibleEntries made are handed over as they are.
    // Written in place: an append per row costs more than the row's test.
    QList<bool> flags(data.size());
    bool *flag = flags.data();
    bool numbered = true;
    int expected = 0;
    for (auto it = data.cbegin(); it != data.cend(); ++it, ++expected) {
        *flag++ = m_graphChannels.contains(it.value().description);
        numbered = numbered && it.key() == expected;
    }
    // Translated once per language, not on every pass.
    const std::optional<quint64> generation = Tamvorin::translationGeneration();
    if (!generation || m_suffixGeneration != generation) {
        m_suffix = QLatin1Char(' ') + graphDataSuffix();
        m_suffixGeneration = generation;
        m_chartedTitles.clear();
    }
    // The charted rows are usually first already: then the rows keep their
    // places and keys and only the charted titles change.
    if (numbered && std::is_partitioned(flags.cbegin(), flags.cend(), [](bool charted) { return charted; })) {
        qsizetype at = 0;
        for (auto it = data.begin(), end = data.end(); it != end && flags.at(at); ++it, ++at)
            appendSuffix(at, it->description.title);
        setAverageVisibleList(flags);
        setMinimumVisibleList(flags);
        setMaximumVisibleList(std::move(flags));
        return;
    }
    std::multimap<int, Tamvorin::MeasurementEntity> source = std::move(data).toStdMultiMap();
    std::multimap<int, Tamvorin::MeasurementEntity> ordered;
    int key = 0;
    qsizetype index = 0;
    for (auto it = source.begin(); it != source.end(); ++index) {
        const auto current = it++;
        if (!flags.at(index))
            continue;
        auto node = source.extract(current);
        appendSuffix(key, node.mapped().description.title);
        node.key() = key++;
        ordered.insert(ordered.cend(), std::move(node));
    }
    // What is left are the rows that are not charted, in their order.
    while (!source.empty()) {
        auto node = source.extract(source.begin());
        node.key() = key++;
        ordered.insert(ordered.cend(), std::move(node));
    }
    std::stable_partition(flags.begin(), flags.end(), [](bool charted) { return charted; });

    setAverageVisibleList(flags);
    setMinimumVisibleList(flags);
    setMaximumVisibleList(std::move(flags));
    data = Tamvorin::MeasurementEntityMultiMap(std::move(ordered));
}

} // namespace TamvorinUi
