/*
 * Turns calls from a QML test into measurement snapshots in an applet controller's value logger
 * and into Y1 selections in its chart settings. Offering channels stores their count in
 * m_channels, which the measuring and selecting methods loop over, so it has to come first. Both
 * build channels through the same helper, which keeps names and ids consistent between log and
 * chart.
 */
#include "ChartTestFeeder.h"

#include "libraries/TamvorinUi/charts/ChartConfigurationType.h"
#include "libraries/TamvorinUi/charts/ChartSettingsType.h"
#include "libraries/TamvorinUi/controller/AppletControllerBase.h"

#include "core/applet/DataProvider.h"
#include "core/logger/DataLogger.h"
#include "core/measurement/Units.h"

#include <QFileInfo>
#include <QImageReader>

namespace {
TamvorinUi::AppletControllerBase *controllerOf(const QVariant &v)
{
    // A variant holding no QObject, or one of another type, ends up as null here, which the
    // callers test for.
    return qobject_cast<TamvorinUi::AppletControllerBase *>(v.value<QObject *>());
}

Tamvorin::MeasurementValueDescription channel(int i)
{
    Tamvorin::MeasurementValueDescription d;
    d.id = 11 + i;
    d.name = QStringLiteral("Channel %1").arg(i + 1);
    d.unit = Tamvorin::UNIT_PRESSURE_hPa;
    d.measurementCategory = Tamvorin::MeasurementValueDescription::MeasurementCategory_Measured;
    return d;
}
} // namespace

void ChartTestFeeder::offerChannels(QVariant controller, int count)
{
    m_channels = count;
    measure(controller, 1.0, -1);
}

void ChartTestFeeder::selectChannels(QVariant controller, int chart, int count)
{
    TamvorinUi::AppletControllerBase *c = controllerOf(controller);
    if (!c)
        return;
    TamvorinUi::ChartSettingsType *settings = c->chartConfigurationType()->chartSettingsAt(chart);
    if (!settings)
        return;
    QStringList names;
    QList<int> assigned;
    for (int i = 0; i < m_channels; ++i) {
        // Both lists get one entry per offered channel: with 4 offered and a count of 2, the names
        // are "Channel 1", "Channel 2" and two empty strings, the flags 1, 1, 0, 0.
        names << (i < count ? channel(i).name : QString());
        assigned << (i < count ? 1 : 0);
    }
    settings->setAssignedAxisConfigurations(assigned);
    settings->setSelectedConfigurationNamesY1(names);
}

void ChartTestFeeder::measure(QVariant controller, double value, int second)
{
    TamvorinUi::AppletControllerBase *c = controllerOf(controller);
    if (!c)
        return;
    Tamvorin::MeasurementEntityMultiMap map;
    for (int i = 0; i < m_channels; ++i) {
        Tamvorin::MeasurementEntity e;
        e.description = channel(i);
        e.value = QString::number(value + i);
        // Times count from a fixed 08:00:00, so the -1 used when offering channels gives 07:59:59,
        // ahead of a test's second 0.
        e.dateTime = QDateTime(QDate(2024, 3, 1), QTime(8, 0)).addSecs(second);
        map.insert(e.description.id, e);
    }
    c->dataProvider()->dataLogger()->updateData(map, true);
}

int ChartTestFeeder::loggedRows(QVariant controller) const
{
    TamvorinUi::AppletControllerBase *c = controllerOf(controller);
    // -1 means no controller, which keeps it apart from an empty log with 0 rows.
    return c ? c->dataProvider()->dataLogger()->loggedData().rowCount() : -1;
}

bool ChartTestFeeder::fileExists(QString path) const
{
    return QFileInfo::exists(path);
}

QSize ChartTestFeeder::imageSize(QString path) const
{
    return QImageReader(path).size();
}
