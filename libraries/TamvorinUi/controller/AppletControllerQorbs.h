#pragma once

#include "AppletControllerBase.h"

#include "core/measurement/BcmStatus.h"
#include "core/measurement/QorbsDescriptionDatabase.h"

#include <QList>
#include <QStringList>

namespace Tamvorin {
class UnitConverterGainOffset;
}

namespace TamvorinUi {

// One value axis of a sensor-module applet's chart: the positions of the
// provider's values it shows and its fixed range, given in fromUnit and shown
// in toUnit. An axis without selections stays empty.
struct ModuleChartAxis
{
    QList<int> selections;
    double minimum = -100000.0;
    double maximum = 100000.0;
    int fromUnit = 0;
    int toUnit = 0;
};

// A row of a chart range table: the sensor types it serves, its range and the
// unit the range is given in. The table's last row serves every other type.
struct SensorTypeRange
{
    QList<int> sensorTypes;
    double minimum;
    double maximum;
    int unit;
};

// Base of the applet controllers of the Bluetooth sensor modules: accepts the
// modules of the applet's sensor types, names them for the applet status
// view, drives the module's indicator and sound from the applet's state and
// answers the module's push button while the applet is visible.
class AppletControllerQorbs : public AppletControllerBase
{
    Q_OBJECT
public:
    // Delay after which applets that played a sound return to the regular indication.
    static constexpr int SoundIndicationMs = 1250;

    explicit AppletControllerQorbs(QObject *parent = nullptr);

    // Type ids ("310", ...) the applet accepts; empty accepts every module.
    // Ids of one sensor family (same first two digits) that follow each other
    // share one entry of compatibleDeviceNames.
    void setCompatibleDeviceTypes(const QStringList &typeIds);
    QStringList compatibleDeviceTypes() const { return m_compatibleDeviceTypes; }

    // The sensor-module description table, read once at construction.
    const Tamvorin::QorbsSensorTypeDescriptionHash &sensorTypeDescriptions() const { return m_sensorTypeDescriptions; }

    Tamvorin::BcmStatus alarmBcmStatus() const { return m_alarmBcmStatus; }
    Tamvorin::BcmStatus errorBcmStatus() const { return m_errorBcmStatus; }
    Tamvorin::BcmStatus preMeasurementBcmStatus() const { return m_preMeasurementBcmStatus; }

    bool isCompatibleDevice() override;
    // Every module shows minimum and maximum of its four values, no average.
    void updateMinMaxVisibility() override;
    void updateAverageVisibility() override;

    // Writes the module's status back with sound 1, then restores the indication.
    virtual void sendBcmSound();
    // updateBcm after msec; every call starts a delay of its own (on the controller's scheduler).
    virtual void scheduleBcmUpdate(int msec);

    // The current module's type code as a number ("310" gives 310); 0 without a usable one.
    int currentSensorType() const;
    // The row of the table that serves the sensor type; the last row otherwise.
    // The table must not be empty.
    static const SensorTypeRange &rangeForSensorType(int sensorType, const QList<SensorTypeRange> &table);

public slots:
    void onDeviceChanged() override;
    void onConnectedStatusChanged(bool isDeviceConnected) override;
    // Writes the indication of the applet's state to the module: errors and
    // notices first, then the workflow step, running and hold; Settings
    // clears it, None writes nothing.
    virtual void updateBcm();
    // Acknowledges a press with a sound and asks the applet to move on (visible applet only).
    virtual void onQorbsButtonPressed(Tamvorin::BcmStatus bcmStatus);
    // Acknowledges a held button silently (visible applet only).
    virtual void onQorbsButtonPressedRepeated(Tamvorin::BcmStatus bcmStatus);

protected:
    // Zeroes the current module: the provider shows its measured values as 0
    // for the next passes, the module gets the "Z_ZERO" command with its
    // indicator (5, 0) and the short sound 1, and the normal indication
    // returns after restoreMs. Without a module the placeholder device takes
    // the packet and drops it.
    void sendZeroPoint(int restoreMs = SoundIndicationMs);
    // Chart 0 of a pressure applet: the applet's first value on Y1 over the
    // range of the module's type in the table, shown in shownUnit.
    void setPressureChart(const QList<SensorTypeRange> &table, int shownUnit);
    // Chart 0 of the applet from its two axes, auto-scale off, handed to the
    // chart-configuration collection (which keeps it) and announced. The
    // ranges are converted with the converters (a copy of the provider's
    // converter for Y1; for Y2 the given one, an empty converter by default).
    void setModuleChart(const ModuleChartAxis &y1, const ModuleChartAxis &y2 = ModuleChartAxis());
    void setModuleChart(const ModuleChartAxis &y1, const ModuleChartAxis &y2,
                        const Tamvorin::UnitConverterGainOffset &y2Converter);
    // The same with a converter of the applet's own for Y1 (a gas applet
    // scales its gas axis with the gas's converter, not the default one).
    void setModuleChart(const ModuleChartAxis &y1, const Tamvorin::UnitConverterGainOffset &y1Converter,
                        const ModuleChartAxis &y2, const Tamvorin::UnitConverterGainOffset &y2Converter);

private:
    void connectModuleButton();
    void writeBcmStatus(const Tamvorin::BcmStatus &status);

    Tamvorin::QorbsSensorTypeDescriptionHash m_sensorTypeDescriptions;
    QStringList m_compatibleDeviceTypes;
    Tamvorin::BcmStatus m_errorBcmStatus;
    Tamvorin::BcmStatus m_preErrorBcmStatus;
    Tamvorin::BcmStatus m_alarmBcmStatus;
    Tamvorin::BcmStatus m_notifyBcmStatus;
    Tamvorin::BcmStatus m_runningBcmStatus;
    Tamvorin::BcmStatus m_holdBcmStatus;
    Tamvorin::BcmStatus m_preMeasurementBcmStatus;
    Tamvorin::BcmStatus m_measurementBcmStatus;
    Tamvorin::BcmStatus m_postMeasurementBcmStatus;
    Tamvorin::BcmStatus m_errorStateBcmStatus;
};

} // namespace TamvorinUi
