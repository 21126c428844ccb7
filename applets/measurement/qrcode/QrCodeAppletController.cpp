/*
 * Turns the text of a QR code into static reply data, has its own device object parse it and
 * decides from the parsed device type whether an input form is shown. setQrCodeData runs this in a
 * fixed order: encode, read the header, prepare the form, then announce the code and read the
 * measurement data on two timers. The form rows live in m_customInputValues, which the data
 * provider fetches through a callback, and editing a row starts another read.
 */
#include "QrCodeAppletController.h"

#include "QrCodeDataProvider.h"
#include "QrCodePayload.h"

#include "libraries/TamvorinUi/controller/ControllerSettingsGroup.h"

#include "core/connection/Scheduler.h"
#include "core/connection/SearchResult.h"
#include "core/device/DeviceData.h"
#include "core/device/DeviceDataProvider.h"
#include "core/device/DeviceM6150Extended.h"
#include "core/device/DeviceProvider.h"
#include "core/measurement/SelectableDevice.h"
#include "core/measurement/Units.h"

#include <QCoreApplication>
#include <QPointer>

namespace TamvorinUi {

QrCodeAppletController::QrCodeAppletController(QObject *parent)
    : AppletControllerM6150(true, parent)
    , m_customReportTitle(standardReportTitle())
{
    setObjectName(QLatin1String(ControllerName));
    setCompatibleDeviceNames({ tr("No Restrictions") });
    setCompatibleSelectableDevice(Tamvorin::SelectableDevice::DeviceType_Unspecified);
    offerExportFormats({ QStringLiteral("PDF") });

    m_dataProvider = adoptDataProvider(new QrCodeDataProvider(deviceProvider(), nullptr));
    // The provider asks for the rows at every pass: it never holds a list
    // whose rows may be gone.
    QPointer<QrCodeAppletController> self(this);
    // The callback can outlive the controller, so it goes through a QPointer and yields an empty
    // list once the controller is gone.
    m_dataProvider->setRowSource([self]() { return self ? self->m_customInputValues : QList<CustomInputValue *>(); });

    Tamvorin::SearchResult result;
    result.connection = &m_staticConnection;
    result.address = QLatin1String(DeviceAddress);
    result.devicePlatform = Tamvorin::SelectableDevice::DeviceType_Unspecified;
    m_qrDevice = new Tamvorin::DeviceM6150Extended(result);
    deviceProvider()->selectDeviceM6150(m_qrDevice);
    m_headerProvider = new Tamvorin::DeviceDataProvider(deviceProvider(), this);
    // A code does not change: it is read when it comes and when the form
    // changes, never polled.
    m_qrDevice->stopAutoUpdates();
    m_staticConnection.queueConnectToDevice(QLatin1String(DeviceAddress));

    connect(this, &QrCodeAppletController::customInputValuesRefChanged, m_dataProvider,
            &QrCodeDataProvider::setCustomInputValues);
}

QrCodeAppletController::~QrCodeAppletController()
{
    // Detach the provider before the rows are deleted, or a late pass could fetch dangling
    // pointers.
    m_dataProvider->setRowSource({});
    // The form's own rows are also children of this object; deleting a QObject takes it off its
    // parent's child list, so the base destructor does not delete them again.
    qDeleteAll(m_customInputValues);
}

QString QrCodeAppletController::limitSwitchReportTitle()
{
    return QCoreApplication::translate("Form::Lsp", "Functional test of limit switch");
}

QString QrCodeAppletController::standardReportTitle()
{
    return tr("report");
}

Tamvorin::DeviceData *QrCodeAppletController::deviceData()
{
    return m_headerProvider->deviceData();
}

Tamvorin::Scheduler *QrCodeAppletController::timers() const
{
    return scheduler() ? scheduler() : Tamvorin::Scheduler::system();
}

void QrCodeAppletController::setIsCustomInputVisible(bool visible)
{
    if (m_isCustomInputVisible == visible)
        return;
    m_isCustomInputVisible = visible;
    emit isCustomInputVisibleChanged();
}

void QrCodeAppletController::setCustomReportTitle(const QString &title)
{
    if (m_customReportTitle == title)
        return;
    m_customReportTitle = title;
    emit customReportTitleChanged();
}

void QrCodeAppletController::setCustomInputValues(const QList<CustomInputValue *> &values)
{
    // Compares the row pointers, not their texts: the same rows with edited values count as
    // unchanged.
    if (m_customInputValues == values)
        return;
    m_customInputValues = values;
    emit customInputValuesChanged();
}

// There is no test for an equal text, so the same code read twice runs all steps again.
void QrCodeAppletController::setQrCodeData(QString qrCodeData, QString codec)
{
    Q_UNUSED(codec)
    m_qrCodeData = qrCodeData;
    m_staticConnection.setStaticData(QrCodePayload::encode(qrCodeData));
    // The static connection answers within the call: the header of the new
    // code is in place when the form is decided.
    m_qrDevice->updateDeviceData();
    prepareCustomInputValues();
    // The lambda reads the member when it fires, not the text of its own call: with code A at 0 ms
    // and B at 30 ms, the signals at 50 and 80 ms both carry B.
    timers()->schedule(DataShownDelayMs, this, [this]() { emit qrCodeDataChanged(m_qrCodeData); });
    timers()->schedule(SecondReadDelayMs, this, [this]() { m_qrDevice->updateMeasurementData(); });
}

void QrCodeAppletController::applyCustomInputValue(QString value, int valueIndex)
{
    // With the six limit-switch rows, 0 to 5 pass; -1 and 6 return before any signal or read.
    if (valueIndex < 0 || valueIndex >= m_customInputValues.size())
        return;
    m_customInputValues.at(valueIndex)->setValue(value);
    emit customInputValuesRefChanged(&m_customInputValues);
    // Polling is off, so this read is what brings the edited row into the data; it runs even when
    // the value was the same.
    m_qrDevice->updateMeasurementData();
}

void QrCodeAppletController::prepareCustomInputValues()
{
    const Tamvorin::DeviceData *header = deviceData();
    // Matches the text anywhere in the device type, but in this case only: "LSP 04 A" shows the
    // form, "lsp 04" does not. A null header takes the other branch and empties the form.
    if (header && header->deviceType().contains(QLatin1String(LimitSwitchDeviceType), Qt::CaseSensitive)) {
        setCustomReportTitle(limitSwitchReportTitle());
        setIsCustomInputVisible(true);
        // Rows are built only for an empty form, so a second limit-switch code keeps what the user
        // has already entered.
        if (m_customInputValues.isEmpty()) {
            const QString title = QCoreApplication::translate("Form::Lsp", "Limit switch check");
            const int mm = Tamvorin::UNIT_LENGTH_mm;
            m_customInputValues = {
                new CustomInputValue(title, QCoreApplication::translate("Form::Lsp", "Manufacturer / Type"),
                                     QString(), 0, this),
                new CustomInputValue(title, QCoreApplication::translate("Form::Lsp", "Setting dimension X"),
                                     QString(), mm, this),
                new CustomInputValue(title, QCoreApplication::translate("Form::Lsp", "Control dimension Y"),
                                     QString(), mm, this),
                new CustomInputValue(title, QCoreApplication::translate("Form::Lsp", "Limit switch chain"),
                                     QCoreApplication::translate("Form::Lsp", "No"), 0, this),
                new CustomInputValue(title, QCoreApplication::translate("Form::Lsp", "Setting dimension E"),
                                     QString(), mm, this),
                new CustomInputValue(title, QCoreApplication::translate("Form::Lsp", "Control dimension Ye"),
                                     QString(), mm, this),
            };
            emit customInputValuesChanged();
            emit customInputValuesRefChanged(&m_customInputValues);
        }
        return;
    }
    // Any other code discards the rows with their entries; a later limit-switch code starts from
    // fresh ones.
    releaseRows();
    setCustomReportTitle(standardReportTitle());
    setIsCustomInputVisible(false);
}

void QrCodeAppletController::releaseRows()
{
    if (m_customInputValues.isEmpty())
        return;
    const QList<CustomInputValue *> rows = m_customInputValues;
    // The member is emptied before the signal, so a slot that reads the list finds no row that is
    // about to go; the local copy keeps the pointers for deletion.
    m_customInputValues.clear();
    emit customInputValuesChanged();
    for (CustomInputValue *row : rows)
        row->deleteLater();
}

} // namespace TamvorinUi
