#pragma once

#include "applets/measurement/pyrovane/PyrovaneAppletController.h"

#include <QLocale>
#include <QStringList>

namespace TamvorinUi {

class HygieneFlushingDataProvider;

// Hygiene flushing of a drinking-water line on the flow and temperature
// module: the water line type, one of three stop conditions (volume,
// duration, temperature constancy) and their limits, each stored at once in
// the group "HygieneFlushingAppletController" and handed to the provider.
//
// A met stop condition reaches the page as cancelCurrentMeasurement after the
// provider's pass has ended (never inside it), only in Measurement and not
// while the stop message is shown. Volume and duration: the module sounds
// and the page ends the measurement. Temperature constancy: the module shows
// a notification and the page asks; closing the question clears it.
class HygieneFlushingAppletController : public PyrovaneAppletController
{
    Q_OBJECT
    Q_PROPERTY(QStringList waterLineTypeList READ waterLineTypeList NOTIFY waterLineTypeListChanged)
    Q_PROPERTY(int waterLineTypeIndex READ waterLineTypeIndex WRITE setWaterLineTypeIndex NOTIFY
                   waterLineTypeIndexChanged)
    Q_PROPERTY(QStringList measurementModeList READ measurementModeList NOTIFY measurementModeListChanged)
    Q_PROPERTY(int measurementModeIndex READ measurementModeIndex WRITE setMeasurementModeIndex NOTIFY
                   measurementModeIndexChanged)
    Q_PROPERTY(int maxMeasurementDuration READ maxMeasurementDuration WRITE setMaxMeasurementDuration NOTIFY
                   maxMeasurementDurationChanged)
    Q_PROPERTY(double maxMeasurementVolume READ maxMeasurementVolume WRITE setMaxMeasurementVolume NOTIFY
                   maxMeasurementVolumeChanged)
    Q_PROPERTY(double maxTemperatureDifference READ maxTemperatureDifference WRITE setMaxTemperatureDifference
                   NOTIFY maxTemperatureDifferenceChanged)
    Q_PROPERTY(bool isMessageVisible READ isMessageVisible WRITE setIsMessageVisible NOTIFY isMessageVisibleChanged)

public:
    static constexpr char ControllerName[] = "HygieneFlushingAppletController";
    static constexpr char KeyWaterLineTypeIndex[] = "WaterLineTypeIndex";
    static constexpr char KeyMeasurementModeIndex[] = "MeasurementModeIndex";
    static constexpr char KeyMeasurementVolume[] = "MeasurementVolume";
    static constexpr char KeyMeasurementDuration[] = "MeasurementDuration";
    static constexpr char KeyMeasurementTemperatureDifference[] = "MeasurementTemperatureDifference";
    static constexpr int StopSound = 15;
    static constexpr int StopSoundMs = 1250;

    explicit HygieneFlushingAppletController(QObject *parent = nullptr);
    ~HygieneFlushingAppletController() override;

    HygieneFlushingDataProvider *hygieneFlushingDataProvider() const;

    QStringList waterLineTypeList() const { return m_waterLineTypeList; }
    int waterLineTypeIndex() const { return m_waterLineTypeIndex; }
    QStringList measurementModeList() const { return m_measurementModeList; }
    int measurementModeIndex() const { return m_measurementModeIndex; }
    int maxMeasurementDuration() const { return m_maxMeasurementDuration; }
    double maxMeasurementVolume() const { return m_maxMeasurementVolume; }
    double maxTemperatureDifference() const { return m_maxTemperatureDifference; }
    bool isMessageVisible() const { return m_isMessageVisible; }

    // A limit typed into a field: a number above 0 in the locale, or with a
    // decimal point; integer cuts it to its whole part (which must stay
    // above 0). False for anything else (value untouched).
    static bool parseLimit(const QString &text, const QLocale &locale, bool integer, double *value);
    // The field of a mode (0 volume, 1 duration, 2 constancy band) in the
    // user's locale: a valid limit is set and true returned; anything else
    // keeps the stored limit and returns false, and the field warns.
    Q_INVOKABLE bool setLimitText(int mode, const QString &text);

public slots:
    void onStopMeasurementRequested();
    // An index outside the list is taken as 0.
    void setWaterLineTypeIndex(int index);
    void setMeasurementModeIndex(int index);
    void setMaxMeasurementDuration(int seconds);
    void setMaxMeasurementVolume(double litres);
    void setMaxTemperatureDifference(double kelvin);
    void setIsMessageVisible(bool isMessageVisible);

signals:
    void waterLineTypeListChanged(QStringList waterLineTypeList);
    void waterLineTypeIndexChanged(int waterLineTypeIndex);
    void measurementModeListChanged(QStringList measurementModeList);
    void measurementModeIndexChanged(int measurementModeIndex);
    void maxMeasurementDurationChanged(int maxMeasurementDuration);
    void maxMeasurementVolumeChanged(double maxMeasurementVolume);
    void maxTemperatureDifferenceChanged(double maxTemperatureDifference);
    void isMessageVisibleChanged(bool isMessageVisible);
    void cancelCurrentMeasurement();

private:
    QStringList m_waterLineTypeList;
    int m_waterLineTypeIndex = 0;
    QStringList m_measurementModeList;
    int m_measurementModeIndex = 0;
    int m_maxMeasurementDuration = 30;
    double m_maxMeasurementVolume = 5.0;
    double m_maxTemperatureDifference = 0.1;
    bool m_isMessageVisible = false;
};

} // namespace TamvorinUi
