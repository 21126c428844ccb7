#include "SkarvethDataProvider.h"

#include <QCoreApplication>

#include <algorithm>
#include <map>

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

void SkarvethDataProvider::processDeviceData(Tamvorin::MeasurementEntityMultiMap &data)
{
    selectVisibleEntries(data, true);

    setAverageVisibleList(m_graphRowFlags);
    setMinimumVisibleList(m_graphRowFlags);
    setMaximumVisibleList(m_graphRowFlags);

    // The channels are fixed by the first pass after the flags came: later
    // passes list the charted rows first, so their positions no longer match.
    if (m_graphChannels.isEmpty()) {
        int position = 0;
        for (auto it = data.cbegin(); it != data.cend(); ++it, ++position) {
            if (isAverageVisible(position) || isMinimumVisible(position) || isMaximumVisible(position))
                m_graphChannels.append(it.value().description);
        }
    }

    // The entities are moved, not copied, into their new order.
    QList<bool> flags;
    flags.reserve(data.size());
    for (auto it = data.cbegin(); it != data.cend(); ++it)
        flags.append(m_graphChannels.contains(it.value().description));
    std::multimap<int, Tamvorin::MeasurementEntity> ordered;
    int key = 0;
    const QString suffix = QLatin1Char(' ') + graphDataSuffix();
    qsizetype index = 0;
    for (auto it = data.begin(); it != data.end(); ++it, ++index) {
        if (!flags.at(index))
            continue;
        Tamvorin::MeasurementEntity &entity = it.value();
        entity.description.title += suffix;
        ordered.emplace_hint(ordered.cend(), key++, std::move(entity));
    }
    index = 0;
    for (auto it = data.begin(); it != data.end(); ++it, ++index) {
        if (!flags.at(index))
            ordered.emplace_hint(ordered.cend(), key++, std::move(it.value()));
    }
    std::stable_partition(flags.begin(), flags.end(), [](bool charted) { return charted; });

    setAverageVisibleList(flags);
    setMinimumVisibleList(flags);
    setMaximumVisibleList(flags);
    data = Tamvorin::MeasurementEntityMultiMap(std::move(ordered));
}

} // namespace TamvorinUi
