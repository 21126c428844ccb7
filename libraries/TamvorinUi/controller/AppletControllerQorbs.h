#pragma once

#include "AppletControllerBase.h"

#include "core/measurement/BcmStatus.h"
#include "core/measurement/QorbsDescriptionDatabase.h"

#include <QStringList>

namespace TamvorinUi {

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
