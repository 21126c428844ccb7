/*
 * Turns the search results of the chosen transports into a sorted button list and starts connects,
 * disconnects, searches and resets from it. The outcome comes back through the provider's
 * currentActionChanged and errorChanged signals, which set the button states, carry out a waiting
 * connect and end the busy state. Reports are matched to buttons by instrument and not by index,
 * because each change of the results rebuilds the list. Polling and the sleep guard start after a
 * connect reported without error, and an error-free disconnect releases the guard.
 */
#include "DeviceControl.h"

#include "ConnectionControl.h"

#include "core/connection/Connection.h"
#include "core/connection/ConnectionProvider.h"
#include "core/device/Device.h"
#include "core/device/DeviceProvider.h"
#include "core/measurement/SelectableDevice.h"

#include <algorithm>

namespace TamvorinUi {

namespace {

// A missing transport maps to ConnectionType_None, so identities without a transport can be
// compared without a null check at each use.
Tamvorin::ConnectionType typeOf(const Tamvorin::Connection *connection)
{
    return connection ? connection->connectionType() : Tamvorin::ConnectionType_None;
}

// Five dashes in a row anywhere disqualify the number: "A10-123" counts, "-----" does not.
// Otherwise two instruments that both carry the placeholder would pass as one.
bool isTellingSerialNumber(const QString &serialNumber)
{
    return !serialNumber.isEmpty() && !serialNumber.contains(QLatin1String("-----"));
}

// Signal strength for the order of the buttons; no or unreadable text counts as 0.
double signalStrength(const Tamvorin::SearchResult &result)
{
    bool ok = false;
    // Only a plain number converts: "-60" gives -60, while "-60 dBm" fails as a whole and ends up
    // as 0.
    const double value = result.rssi.trimmed().toDouble(&ok);
    return ok ? value : 0.0;
}

} // namespace

DeviceControl::DeviceControl(Tamvorin::ConnectionProvider *connectionProvider,
                             Tamvorin::DeviceProvider *deviceProvider, ConnectionControl *connectionControl,
                             const QList<int> &selectableDeviceTypes)
    : QObject(nullptr)
    , m_connectionProvider(connectionProvider)
    , m_deviceProvider(deviceProvider)
    , m_connectionControl(connectionControl)
    , m_selectableDeviceTypes(selectableDeviceTypes)
    , m_scheduler(Tamvorin::Scheduler::system())
{
    if (connectionProvider) {
        connect(connectionProvider, &Tamvorin::ConnectionProvider::currentActionChanged, this,
                &DeviceControl::onCurrentActionChanged);
        connect(connectionProvider, &Tamvorin::ConnectionProvider::errorChanged, this,
                &DeviceControl::onErrorChanged);
        connect(connectionProvider, &Tamvorin::ConnectionProvider::searchResultListChanged, this,
                &DeviceControl::onSearchResultListChanged);
    }
    if (deviceProvider)
        connect(deviceProvider, &Tamvorin::DeviceProvider::deviceChanged, this, &DeviceControl::onDeviceChanged);
    if (connectionControl) {
        connect(connectionControl, &ConnectionControl::connectionChoiceChanged, this,
                &DeviceControl::onConnectionChoiceChanged);
    }
    // The provider may already hold a device whose change was announced before the connection
    // above was made, so it is taken over here together with its battery signal.
    onDeviceChanged();
    m_deviceAtClick = identityOf(providerDevice());
}

DeviceControl::~DeviceControl() = default;

void DeviceControl::setScheduler(Tamvorin::Scheduler *scheduler)
{
    // Null selects the system scheduler, the same one the constructor sets.
    m_scheduler = scheduler ? scheduler : Tamvorin::Scheduler::system();
}

void DeviceControl::setDeviceBatteryState(int buttonIndex, int value)
{
    Q_UNUSED(buttonIndex)
    Q_UNUSED(value)
}

QList<Tamvorin::SearchResult> &DeviceControl::deviceButtonResults()
{
    return m_deviceButtons;
}

bool DeviceControl::isSameInstrument(const Tamvorin::SearchResult &a, const Tamvorin::SearchResult &b)
{
    if (typeOf(a.connection) != typeOf(b.connection))
        return false;
    // Equal addresses are enough, even when the serial numbers differ. Only without such a match
    // does the serial number decide: "COM3" and "COM5" on the same kind of transport are one
    // instrument if both report "A30-17".
    if (!a.address.isEmpty() && a.address == b.address)
        return true;
    return isTellingSerialNumber(a.serialNumber) && a.serialNumber == b.serialNumber;
}

Tamvorin::Device *DeviceControl::providerDevice() const
{
    return m_deviceProvider ? m_deviceProvider->device() : nullptr;
}

Tamvorin::SearchResult DeviceControl::identityOf(const Tamvorin::Device *device) const
{
    Tamvorin::SearchResult identity;
    if (!device)
        return identity;
    // The creating result contributes the serial number. Transport and address are then
    // overwritten with those of the device itself, so the identity follows the device where the
    // two differ.
    if (device == m_createdDevice)
        identity = m_createdFrom;
    identity.connection = device->connection();
    identity.address = device->address();
    return identity;
}

Tamvorin::SearchResult DeviceControl::identityOf(Tamvorin::Connection *connection, const QString &address) const
{
    Tamvorin::SearchResult identity;
    identity.connection = connection;
    identity.address = address;
    // The serial number is known for the instrument this control connected.
    if (!address.isEmpty() && typeOf(m_createdFrom.connection) == typeOf(connection)
        && m_createdFrom.address == address)
        identity.serialNumber = m_createdFrom.serialNumber;
    return identity;
}

bool DeviceControl::isConnectionChosen(int index) const
{
    if (!m_connectionControl)
        return true;
    return m_connectionControl->getIsConnectionChecked(index);
}

void DeviceControl::createDevice(const Tamvorin::SearchResult &result)
{
    if (!m_deviceProvider)
        return;
    // This result and m_createdDevice belong together: the identity of a device uses the result
    // only if the pointer matches, so a device created elsewhere does not inherit this serial
    // number.
    m_createdFrom = result;
    m_deviceProvider->createDevice(result);
    m_createdDevice = m_deviceProvider->device();
}

void DeviceControl::createAndConnectDevice(const Tamvorin::SearchResult &result)
{
    createDevice(result);
    if (Tamvorin::Device *device = providerDevice())
        device->connectDevice();
}

void DeviceControl::onDeviceButtonClicked(int buttonIndex)
{
    // The index comes from the page; a stale one must not pick another instrument.
    if (buttonIndex < 0 || buttonIndex >= m_deviceButtons.size())
        return;
    // Hides the level on the button pressed before; this has to happen while m_currentButtonIndex
    // still names that button.
    setDeviceBatteryState(m_currentButtonIndex, -1);
    m_currentButtonIndex = buttonIndex;
    // A copy is kept because the button list may be rebuilt before a waiting connect uses the
    // result.
    m_selectedResult = m_deviceButtons.at(buttonIndex);
    Tamvorin::Device *deviceAtClick = providerDevice();
    m_deviceAtClick = identityOf(deviceAtClick);
    // A new press replaces a connect that still waits for a disconnect.
    m_pendingConnect = false;
    // Example: A is connected and B is pressed. m_deviceAtClick is A, m_selectedResult is B and
    // m_pendingConnect becomes true, so onErrorChanged connects B once the disconnect of A is
    // reported. If A is pressed instead, nothing is left pending and A is only disconnected.
    const bool same = isSameInstrument(m_deviceAtClick, m_selectedResult);

    if (deviceAtClick && deviceAtClick->isConnected()) {
        // Marked before the disconnect is queued: a transport may report it at once.
        m_pendingConnect = !same;
        deviceAtClick->disconnectDevice();
        if (same)
            createDevice(m_selectedResult); // a second press disconnects only
    } else {
        createAndConnectDevice(m_selectedResult);
    }
}

void DeviceControl::forEachChosenIdleConnection(Tamvorin::ActionType busyWith,
                                                const std::function<void(Tamvorin::Connection *)> &action)
{
    // Done before any transport is looked at, so polling is stopped even if no transport is chosen
    // or all are already busy with this action.
    if (Tamvorin::Device *device = providerDevice())
        device->stopAutoUpdates();
    if (!m_connectionProvider)
        return;
    const QList<Tamvorin::Connection *> connections = m_connectionProvider->connections();
    for (int index = 0; index < connections.size(); ++index) {
        Tamvorin::Connection *connection = connections.at(index);
        // A transport already running this action is skipped, so pressing again meanwhile does not
        // queue it twice; one busy with a different action is still served. The index must stay
        // the provider's position, since the choice is looked up by it.
        if (connection->currentAction() == busyWith || !isConnectionChosen(index))
            continue;
        action(connection);
    }
}

void DeviceControl::onSearchButtonClicked()
{
    forEachChosenIdleConnection(Tamvorin::ActionType_SearchingDevices, [](Tamvorin::Connection *connection) {
        // The reset goes first because it cuts what the transport is doing; in the reverse order
        // it would follow the new search and could cut that instead.
        connection->queueReset();
        connection->queueSearchDevices();
    });
}

void DeviceControl::onResetButtonClicked()
{
    forEachChosenIdleConnection(Tamvorin::ActionType_Resetting,
                                [](Tamvorin::Connection *connection) { connection->queueReset(); });
}

void DeviceControl::onCurrentActionChanged(Tamvorin::ActionType currentAction, Tamvorin::Connection *connection,
                                           QString address)
{
    // This range test relies on the enum values from Resetting to DisconnectingDevice being
    // contiguous. An action outside the range that carries an address leaves the buttons alone.
    const bool transportAction = currentAction >= Tamvorin::ActionType_Resetting
            && currentAction <= Tamvorin::ActionType_DisconnectingDevice;
    if (!address.isEmpty()) {
        if (!transportAction)
            return;
        const Tamvorin::SearchResult instrument = identityOf(connection, address);
        for (int index = 0; index < m_deviceButtons.size(); ++index) {
            if (isSameInstrument(m_deviceButtons.at(index), instrument)) {
                setDeviceButtonState(index, State_Working);
                setDeviceBatteryState(m_currentButtonIndex, -1);
            }
        }
    }
    if (currentAction == Tamvorin::ActionType_Resetting) {
        // A reset concerns the whole transport, so each button of that transport kind loses its
        // state, including one set to working just above.
        for (int index = 0; index < m_deviceButtons.size(); ++index) {
            if (typeOf(m_deviceButtons.at(index).connection) == typeOf(connection)) {
                setDeviceButtonState(index, State_None);
                setDeviceBatteryState(m_currentButtonIndex, -1);
            }
        }
        beginBusy(connection, currentAction);
    } else if (currentAction == Tamvorin::ActionType_SearchingDevices) {
        beginBusy(connection, currentAction);
    }
}

void DeviceControl::beginBusy(const Tamvorin::Connection *connection, Tamvorin::ActionType action)
{
    // A transport still marked busy had its search or reset cut by this reset:
    // that action ends now, or the busy state (and the hidden device buttons)
    // would stay for good.
    if (m_busyActions.contains(connection))
        setBusy(false);
    // Example: a search runs when a reset starts. The search is closed with setBusy(false), its
    // entry is replaced by Resetting and setBusy(true) follows, so the page's count stays at 1. If
    // the end of the search is still reported later, endBusy finds Resetting and ignores it.
    m_busyActions.insert(connection, action);
    setBusy(true);
}

void DeviceControl::endBusy(const Tamvorin::Connection *connection, Tamvorin::ActionType action)
{
    const auto running = m_busyActions.constFind(connection);
    if (running == m_busyActions.constEnd()) {
        // Begun before this control listened; the page does not count below zero.
        setBusy(false);
        return;
    }
    // The late end of an action a reset already cut changes nothing.
    if (running.value() != action)
        return;
    m_busyActions.erase(running);
    setBusy(false);
}

void DeviceControl::onErrorChanged(Tamvorin::ErrorType error, Tamvorin::ActionType errorAction,
                                   Tamvorin::Connection *connection, QString address)
{
    // Must be taken before createAndConnectDevice below, which replaces m_createdFrom and with it
    // the source of the disconnected instrument's serial number.
    const Tamvorin::SearchResult instrument = identityOf(connection, address);
    // The waiting connect runs when the disconnect is reported, with or without an error. The
    // comparison ties it to the instrument that was current at the press, so the disconnect of
    // another one does not trigger it.
    if (m_pendingConnect && errorAction == Tamvorin::ActionType_DisconnectingDevice && !address.isEmpty()
        && isSameInstrument(m_deviceAtClick, instrument)) {
        // Cleared first, so that a report arriving during the connect call cannot start the
        // connect a second time.
        m_pendingConnect = false;
        createAndConnectDevice(m_selectedResult);
    }

    if (!address.isEmpty()) {
        const bool writeWithoutDevice = error == Tamvorin::ErrorType_NotConnected
                && errorAction == Tamvorin::ActionType_WritingSerialData;
        // The order of the tests matters: a disconnect clears the state even when it reports an
        // error, as does a write without a connected device; other errors show as error, and an
        // error-free report of another action shows as success.
        int state = State_Success;
        if (errorAction == Tamvorin::ActionType_DisconnectingDevice || writeWithoutDevice)
            state = State_None;
        else if (error != Tamvorin::ErrorType_NoError)
            state = State_Error;
        for (int index = 0; index < m_deviceButtons.size(); ++index) {
            if (isSameInstrument(m_deviceButtons.at(index), instrument))
                setDeviceButtonState(index, state);
        }
        if (error == Tamvorin::ErrorType_NoError) {
            if (errorAction == Tamvorin::ActionType_ConnectingDevice) {
                const Tamvorin::Device *device = providerDevice();
                // A device of the Bluetooth platform gives 4000 ms; another platform or no device
                // gives 0, which still goes through the scheduler.
                const int delay = device
                                && device->devicePlatform() == Tamvorin::SelectableDevice::DeviceType_QorbsDevice_BT
                        ? AutoUpdateDelayBluetoothDeviceMs
                        : 0;
                m_scheduler->schedule(delay, this, [this]() { startMeasurementPolling(); });
                return;
            }
            if (errorAction == Tamvorin::ActionType_DisconnectingDevice) {
                m_sleepGuard.allowSleep();
                return;
            }
        }
    }

    if (errorAction == Tamvorin::ActionType_Resetting || errorAction == Tamvorin::ActionType_SearchingDevices)
        endBusy(connection, errorAction);
}

void DeviceControl::startMeasurementPolling()
{
    // The device is looked up now and not captured at the connect report, because the provider may
    // hold another one, or none, after the delay.
    if (Tamvorin::Device *device = providerDevice())
        device->setAutoUpdateMeasurementData(true);
    m_sleepGuard.keepAwake();
}

void DeviceControl::onSearchResultListChanged()
{
    m_deviceButtons.clear();
    if (m_connectionProvider) {
        const QList<Tamvorin::Connection *> connections = m_connectionProvider->connections();
        for (int index = 0; index < connections.size(); ++index) {
            if (!isConnectionChosen(index))
                continue;
            const Tamvorin::SearchResultList results = connections.at(index)->searchResultList();
            for (const Tamvorin::SearchResult &result : results) {
                if (m_selectableDeviceTypes.isEmpty() || m_selectableDeviceTypes.contains(result.devicePlatform))
                    m_deviceButtons.append(result);
            }
        }
    }
    // Stable, so results of equal strength keep the order of the transports and of their result
    // lists. Strengths of -70, -45 and no text become no text, -45, -70, because 0 is greater than
    // a negative reading.
    std::stable_sort(m_deviceButtons.begin(), m_deviceButtons.end(),
                     [](const Tamvorin::SearchResult &a, const Tamvorin::SearchResult &b) {
                         return signalStrength(a) > signalStrength(b);
                     });
    // The subclass may remove entries from the list, so the index of the current instrument can
    // only be determined after this call.
    setDeviceButtons(m_deviceButtons);

    // The old index belonged to the previous list; -1 remains if the current instrument has no
    // button any more.
    m_currentButtonIndex = -1;
    if (!m_currentDevice)
        return;
    const Tamvorin::SearchResult current = identityOf(m_currentDevice);
    for (int index = 0; index < m_deviceButtons.size(); ++index) {
        if (isSameInstrument(m_deviceButtons.at(index), current)) {
            m_currentButtonIndex = index;
            // Buttons made anew show no state: the connected one gets its state back.
            if (m_currentDevice->isConnected())
                setDeviceButtonState(index, State_Success);
            setDeviceBatteryState(index, m_currentDevice->batteryLevel());
            break;
        }
    }
}

void DeviceControl::onConnectionChoiceChanged()
{
    // The choice decides which results become buttons, so the list is rebuilt from the results the
    // transports already hold, without a new search.
    onSearchResultListChanged();
}

void DeviceControl::onDeviceChanged()
{
    // The previous device may still exist; if its link stayed, its battery level would appear on
    // the button of the new one.
    if (m_batteryLink)
        disconnect(m_batteryLink);
    m_currentDevice = providerDevice();
    if (m_currentDevice) {
        m_batteryLink = connect(m_currentDevice, &Tamvorin::Device::batteryLevelChanged, this,
                                &DeviceControl::onBatteryLevelChanged);
    }
}

void DeviceControl::onBatteryLevelChanged(int value)
{
    // The index is -1 while the current device has no button, so an implementation of
    // setDeviceBatteryState has to accept that value.
    setDeviceBatteryState(m_currentButtonIndex, value);
}

} // namespace TamvorinUi
