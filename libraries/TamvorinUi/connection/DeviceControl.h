#pragma once

#include "ConnectionControl.h"
#include "Sleepless.h"

#include "core/connection/ConnectionProvider.h"
#include "core/connection/ConnectionTypes.h"
#include "core/connection/Scheduler.h"
#include "core/connection/SearchResult.h"
#include "core/device/Device.h"
#include "core/device/DeviceProvider.h"

#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <functional>

namespace TamvorinUi {

// The logic behind the list of found instruments: one button per search result
// of the chosen transports (strongest signal first), search and reset of those
// transports, connect and disconnect on a button press, and per button the
// connection state and the battery level of the connected instrument.
//
// An instrument is recognised by its transport kind and its address, or its
// serial number, never by its place in the list: the list is rebuilt on every
// search, and an instrument that was unplugged and found again under another
// address is still the same one. The presentation steps are left to a
// subclass (the QML face, DeviceControlQml).
class DeviceControl : public QObject
{
    Q_OBJECT
public:
    // Delay before a connected sensor device (platform 3) is polled: it needs
    // time to settle after its connection is up.
    static constexpr int AutoUpdateDelayBluetoothDeviceMs = 4000;

    // State values of setDeviceButtonState.
    enum ButtonState { State_None = 0, State_Success = 1, State_Working = 2, State_Error = 3 };

    // connectionControl may be null: then every transport is chosen. An empty
    // list of selectable device types shows every result.
    DeviceControl(Tamvorin::ConnectionProvider *connectionProvider, Tamvorin::DeviceProvider *deviceProvider,
                  ConnectionControl *connectionControl, const QList<int> &selectableDeviceTypes);
    ~DeviceControl() override;

    // Filters the list in place (so that indexes stay those of the buttons) and publishes it.
    virtual void setDeviceButtons(QList<Tamvorin::SearchResult> &results) = 0;
    virtual void setDeviceButtonState(int buttonIndex, int state) = 0;
    // -1 hides the battery level. Nothing in the base.
    virtual void setDeviceBatteryState(int buttonIndex, int value);
    virtual QList<Tamvorin::SearchResult> &deviceButtonResults();
    virtual void setBusy(bool busy) = 0;

    int currentButtonIndex() const { return m_currentButtonIndex; }
    const QList<int> &selectableDeviceTypes() const { return m_selectableDeviceTypes; }
    bool isPendingConnect() const { return m_pendingConnect; }
    // Whether the transport at `index` of the provider takes part.
    bool isConnectionChosen(int index) const;

    Tamvorin::Sleepless &sleepGuard() { return m_sleepGuard; }
    // Where the delayed start of the measurement polling runs (tests drive it).
    void setScheduler(Tamvorin::Scheduler *scheduler);

    // Two search results denote the same instrument when their transports are
    // of one kind and their addresses are equal, or their serial numbers are
    // (a serial number that is empty or a placeholder of dashes tells nothing).
    static bool isSameInstrument(const Tamvorin::SearchResult &a, const Tamvorin::SearchResult &b);

protected slots:
    void onDeviceButtonClicked(int buttonIndex);
    void onResetButtonClicked();
    void onSearchButtonClicked();
    virtual void onBatteryLevelChanged(int value);

private slots:
    void onCurrentActionChanged(Tamvorin::ActionType currentAction, Tamvorin::Connection *connection,
                                QString address);
    void onErrorChanged(Tamvorin::ErrorType error, Tamvorin::ActionType errorAction,
                        Tamvorin::Connection *connection, QString address);
    void onSearchResultListChanged();
    void onDeviceChanged();
    void onConnectionChoiceChanged();

private:
    // Stops the instrument's polling, then runs `action` on every chosen
    // transport that is not already busy with `busyWith`.
    void forEachChosenIdleConnection(Tamvorin::ActionType busyWith,
                                     const std::function<void(Tamvorin::Connection *)> &action);
    Tamvorin::Device *providerDevice() const;
    // What is known of the instrument behind a device or behind a report.
    Tamvorin::SearchResult identityOf(const Tamvorin::Device *device) const;
    Tamvorin::SearchResult identityOf(Tamvorin::Connection *connection, const QString &address) const;
    void createDevice(const Tamvorin::SearchResult &result);
    void createAndConnectDevice(const Tamvorin::SearchResult &result);
    void startMeasurementPolling();
    // The busy state counts each transport's running search or reset once.
    void beginBusy(const Tamvorin::Connection *connection, Tamvorin::ActionType action);
    void endBusy(const Tamvorin::Connection *connection, Tamvorin::ActionType action);

    QPointer<Tamvorin::ConnectionProvider> m_connectionProvider;
    QPointer<Tamvorin::DeviceProvider> m_deviceProvider;
    QPointer<ConnectionControl> m_connectionControl;
    QPointer<Tamvorin::Device> m_currentDevice;
    QMetaObject::Connection m_batteryLink;
    int m_currentButtonIndex = -1;
    QList<Tamvorin::SearchResult> m_deviceButtons;
    QList<int> m_selectableDeviceTypes;
    Tamvorin::Sleepless m_sleepGuard;
    Tamvorin::SearchResult m_selectedResult;
    // The instrument that was current when a button was last pressed.
    Tamvorin::SearchResult m_deviceAtClick;
    bool m_pendingConnect = false;
    // The device this control created last and the result it came from, so
    // that its serial number is known.
    QPointer<Tamvorin::Device> m_createdDevice;
    Tamvorin::SearchResult m_createdFrom;
    Tamvorin::Scheduler *m_scheduler;
    // The search or reset each transport runs as far as this control knows. A
    // reset cuts a running action without reporting its end, so the end is
    // counted here when the reset starts.
    QHash<const Tamvorin::Connection *, Tamvorin::ActionType> m_busyActions;
};

} // namespace TamvorinUi
