#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

class QSettings;

namespace Tamvorin {
class Scheduler;
}

namespace TamvorinUi {

class SignalDebouncer;

// The axis settings of one chart of an applet: which of the applet's available
// channels the chart shows on its two y-axes, the limits and the shown range
// of each axis and whether it scales automatically.
//
// The ten scaling values persist in the owning controller's settings group
// under "Graph<index>/<key>" (e.g. PressureAppletController/Graph0/GraphAutoScaleY1);
// nothing is written while the group contains "DefaultAppletController".
// setGraphIndex loads them. Every stored setter writes and signals also when
// the value is unchanged.
//
// The four channel-name and unit lists announce their changes together, 100 ms
// after the last of a burst of changes, so a chart rebuilds its legend once.
class ChartSettingsType : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int graphIndex READ graphIndex WRITE setGraphIndex NOTIFY graphIndexChanged)
    Q_PROPERTY(QString graphTitle READ graphTitle WRITE setGraphTitle NOTIFY graphTitleChanged)
    Q_PROPERTY(QList<int> assignedAxisConfigurations READ assignedAxisConfigurations WRITE
                   setAssignedAxisConfigurations NOTIFY assignedAxisConfigurationsChanged)
    Q_PROPERTY(QStringList selectedConfigurationNamesY1 READ selectedConfigurationNamesY1 WRITE
                   setSelectedConfigurationNamesY1 NOTIFY selectedConfigurationNamesY1Changed)
    Q_PROPERTY(QStringList selectedConfigurationUnitsY1 READ selectedConfigurationUnitsY1 WRITE
                   setSelectedConfigurationUnitsY1 NOTIFY selectedConfigurationUnitsY1Changed)
    Q_PROPERTY(QStringList selectedConfigurationNamesY2 READ selectedConfigurationNamesY2 WRITE
                   setSelectedConfigurationNamesY2 NOTIFY selectedConfigurationNamesY2Changed)
    Q_PROPERTY(QStringList selectedConfigurationUnitsY2 READ selectedConfigurationUnitsY2 WRITE
                   setSelectedConfigurationUnitsY2 NOTIFY selectedConfigurationUnitsY2Changed)
    Q_PROPERTY(QList<double> chartAxisRangeMinimumList READ chartAxisRangeMinimumList WRITE
                   setChartAxisRangeMinimumList NOTIFY chartAxisRangeMinimumListChanged)
    Q_PROPERTY(QList<double> chartAxisRangeMaximumList READ chartAxisRangeMaximumList WRITE
                   setChartAxisRangeMaximumList NOTIFY chartAxisRangeMaximumListChanged)
    Q_PROPERTY(bool autoScaleY1 READ autoScaleY1 WRITE setAutoScaleY1 NOTIFY autoScaleY1Changed)
    Q_PROPERTY(double rangeMinY1 READ rangeMinY1 WRITE setrangeMinY1 NOTIFY rangeMinY1Changed)
    Q_PROPERTY(double rangeMaxY1 READ rangeMaxY1 WRITE setrangeMaxY1 NOTIFY rangeMaxY1Changed)
    Q_PROPERTY(double currentMinY1 READ currentMinY1 WRITE setCurrentMinY1 NOTIFY currentMinY1Changed)
    Q_PROPERTY(double currentMaxY1 READ currentMaxY1 WRITE setCurrentMaxY1 NOTIFY currentMaxY1Changed)
    Q_PROPERTY(bool isY2AxisActive READ isY2AxisActive WRITE setIsY2AxisActive NOTIFY isY2AxisActiveChanged)
    Q_PROPERTY(bool autoScaleY2 READ autoScaleY2 WRITE setAutoScaleY2 NOTIFY autoScaleY2Changed)
    Q_PROPERTY(double rangeMinY2 READ rangeMinY2 WRITE setrangeMinY2 NOTIFY rangeMinY2Changed)
    Q_PROPERTY(double rangeMaxY2 READ rangeMaxY2 WRITE setrangeMaxY2 NOTIFY rangeMaxY2Changed)
    Q_PROPERTY(double currentMinY2 READ currentMinY2 WRITE setCurrentMinY2 NOTIFY currentMinY2Changed)
    Q_PROPERTY(double currentMaxY2 READ currentMaxY2 WRITE setCurrentMaxY2 NOTIFY currentMaxY2Changed)

public:
    static constexpr double DefaultRangeMinimum = -20000.0;
    static constexpr double DefaultRangeMaximum = 20000.0;
    // Quiet time before the channel lists announce their changes.
    static constexpr int AxisConfigurationSyncDelayMs = 100;

    // Keys below "Graph<index>/", in the order they are loaded.
    static constexpr char KeyAutoScaleY1[] = "GraphAutoScaleY1";
    static constexpr char KeyRangeMinY1[] = "GraphY1MinRange";
    static constexpr char KeyRangeMaxY1[] = "GraphY1MaxRange";
    static constexpr char KeyCurrentMinY1[] = "GraphCurrentY1MinRange";
    static constexpr char KeyCurrentMaxY1[] = "GraphCurrentY1MaxRange";
    static constexpr char KeyAutoScaleY2[] = "GraphAutoScaleY2";
    static constexpr char KeyRangeMinY2[] = "GraphY2MinRange";
    static constexpr char KeyRangeMaxY2[] = "GraphY2MaxRange";
    static constexpr char KeyCurrentMinY2[] = "GraphCurrentY2MinRange";
    static constexpr char KeyCurrentMaxY2[] = "GraphCurrentY2MaxRange";

    // Reads nothing; setGraphIndex loads the stored values.
    ChartSettingsType(const QString &settingsGroup, QObject *parent);
    // For QML and the meta-type system: an empty group (keys at the top level).
    explicit ChartSettingsType(QObject *parent = nullptr);
    ~ChartSettingsType() override;

    QString settingsGroup() const { return m_settingsGroup; }
    // The scheduler of the channel-list notification (null: the program's).
    void setScheduler(Tamvorin::Scheduler *scheduler);

    int graphIndex() const { return m_graphIndex; }
    QString graphTitle() const { return m_graphTitle; }
    QList<int> assignedAxisConfigurations() const { return m_assignedAxisConfigurations; }
    QStringList selectedConfigurationNamesY1() const { return m_selectedConfigurationNamesY1; }
    QStringList selectedConfigurationUnitsY1() const { return m_selectedConfigurationUnitsY1; }
    QStringList selectedConfigurationNamesY2() const { return m_selectedConfigurationNamesY2; }
    QStringList selectedConfigurationUnitsY2() const { return m_selectedConfigurationUnitsY2; }
    QList<double> chartAxisRangeMinimumList() const { return m_chartAxisRangeMinimumList; }
    QList<double> chartAxisRangeMaximumList() const { return m_chartAxisRangeMaximumList; }
    bool autoScaleY1() const { return m_autoScaleY1; }
    double rangeMinY1() const { return m_rangeMinY1; }
    double rangeMaxY1() const { return m_rangeMaxY1; }
    double currentMinY1() const { return m_currentMinY1; }
    double currentMaxY1() const { return m_currentMaxY1; }
    bool isY2AxisActive() const { return m_isY2AxisActive; }
    bool autoScaleY2() const { return m_autoScaleY2; }
    double rangeMinY2() const { return m_rangeMinY2; }
    double rangeMaxY2() const { return m_rangeMaxY2; }
    double currentMinY2() const { return m_currentMinY2; }
    double currentMaxY2() const { return m_currentMaxY2; }

public slots:
    // Sets the index and loads that chart's stored values (each through its
    // stored setter, so all ten keys exist afterwards); the two range lists
    // become their defaults [Y1, Y2] first. Emits graphIndexChanged last.
    void setGraphIndex(int graphIndex);
    void setGraphTitle(QString graphTitle);
    void setAssignedAxisConfigurations(QList<int> assignedAxisConfigurations);
    // The list changes at once; its change signal comes with the other three
    // lists, AxisConfigurationSyncDelayMs after the last change.
    void setSelectedConfigurationNamesY1(QStringList names);
    void setSelectedConfigurationUnitsY1(QStringList units);
    void setSelectedConfigurationNamesY2(QStringList names);
    void setSelectedConfigurationUnitsY2(QStringList units);
    // Stores and signals only when the list differs (a NaN entry never equals).
    void setChartAxisRangeMinimumList(QList<double> list);
    void setChartAxisRangeMaximumList(QList<double> list);
    // Entry 0 is the Y1 limit, entry 1 the Y2 limit. With defaultRange the
    // shown range of both axes follows the new limits and (minimum variant
    // only) both axes return to automatic scaling; without it only the limits
    // change. A missing entry leaves that axis's limit as it is.
    void applyRangesFromChartAxisRangeMinimumList(QList<double> list, bool defaultRange);
    void applyRangesFromChartAxisRangeMinimumList(QList<double> list);
    void applyRangesFromChartAxisRangeMaximumList(QList<double> list, bool defaultRange);
    void applyRangesFromChartAxisRangeMaximumList(QList<double> list);
    void setAutoScaleY1(bool autoScale);
    void setrangeMinY1(double value);
    void setrangeMaxY1(double value);
    void setCurrentMinY1(double value);
    void setCurrentMaxY1(double value);
    // Not stored.
    void setIsY2AxisActive(bool active);
    void setAutoScaleY2(bool autoScale);
    void setrangeMinY2(double value);
    void setrangeMaxY2(double value);
    void setCurrentMinY2(double value);
    void setCurrentMaxY2(double value);
    // Emits the four list signals: names Y1, units Y1, names Y2, units Y2.
    void onAxisConfigurationSync();

signals:
    void graphIndexChanged(int graphIndex);
    void graphTitleChanged(QString graphTitle);
    void assignedAxisConfigurationsChanged(QList<int> assignedAxisConfigurations);
    void selectedConfigurationNamesY1Changed(QStringList selectedConfigurationNamesY1);
    void selectedConfigurationUnitsY1Changed(QStringList selectedConfigurationUnitsY1);
    void selectedConfigurationNamesY2Changed(QStringList selectedConfigurationNamesY2);
    void selectedConfigurationUnitsY2Changed(QStringList selectedConfigurationUnitsY2);
    void chartAxisRangeMinimumListChanged(QList<double> chartAxisRangeMinimumList);
    void chartAxisRangeMaximumListChanged(QList<double> chartAxisRangeMaximumList);
    void autoScaleY1Changed(bool autoScaleY1);
    void rangeMinY1Changed(double rangeMinY1);
    void rangeMaxY1Changed(double rangeMaxY1);
    void currentMinY1Changed(double currentMinY1);
    void currentMaxY1Changed(double currentMaxY1);
    void autoScaleY2Changed(bool autoScaleY2);
    void rangeMinY2Changed(double rangeMinY2);
    void rangeMaxY2Changed(double rangeMaxY2);
    void currentMinY2Changed(double currentMinY2);
    void currentMaxY2Changed(double currentMaxY2);
    void isY2AxisActiveChanged(bool isY2AxisActive);
    void axisConfigurationSyncRequested(QVariant args);

private:
    void store(const char *key, const QVariant &value) const;
    // Entry i of the list, or the fallback when the list is shorter.
    static double entryOr(const QList<double> &list, int i, double fallback);

    int m_graphIndex = 0;
    QString m_graphTitle;
    QList<int> m_assignedAxisConfigurations;
    QStringList m_selectedConfigurationNamesY1;
    QStringList m_selectedConfigurationUnitsY1;
    QStringList m_selectedConfigurationNamesY2;
    QStringList m_selectedConfigurationUnitsY2;
    QList<double> m_chartAxisRangeMinimumList;
    QList<double> m_chartAxisRangeMaximumList;
    bool m_autoScaleY1 = true;
    double m_rangeMinY1 = DefaultRangeMinimum;
    double m_rangeMaxY1 = DefaultRangeMaximum;
    double m_currentMinY1 = DefaultRangeMinimum;
    double m_currentMaxY1 = DefaultRangeMaximum;
    bool m_isY2AxisActive = false;
    bool m_autoScaleY2 = true;
    double m_rangeMinY2 = DefaultRangeMinimum;
    double m_rangeMaxY2 = DefaultRangeMaximum;
    double m_currentMinY2 = DefaultRangeMinimum;
    double m_currentMaxY2 = DefaultRangeMaximum;
    QString m_settingsGroup;
    // The store object of a running load, else null.
    QSettings *m_loadSettings = nullptr;
    SignalDebouncer *m_axisConfigurationSync;
};

} // namespace TamvorinUi
