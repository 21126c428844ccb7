#pragma once

#include "CustomInputValue.h"

#include "libraries/TamvorinUi/controller/AppletControllerM6150.h"

#include "core/connection/ConnectionStaticData.h"

#include <QList>
#include <QString>

namespace Tamvorin {
class DeviceDataProvider;
class DeviceM6150Extended;
} // namespace Tamvorin

namespace TamvorinUi {

class QrCodeDataProvider;

// Controller of the QR-code applet: the text of an analyser's QR code is its
// reply to "DATA1", handed through a static-data connection to an analyser
// object of the applet's own, so that the ordinary parse, data view and
// report serve it. The limit-switch test ("LSP 04" in the device type) adds
// a form of six rows that become report rows, and a report title of its own.
//
// Never touches the application's current instrument: the device provider
// is the controller's own. Time (the two delayed steps after a code) comes
// from the controller's scheduler. Settings group: "QrCodeAppletController".
class QrCodeAppletController : public AppletControllerM6150
{
    Q_OBJECT
    Q_PROPERTY(QString qrCodeData READ qrCodeData NOTIFY qrCodeDataChanged)
    Q_PROPERTY(bool isCustomInputVisible READ isCustomInputVisible WRITE setIsCustomInputVisible NOTIFY
                   isCustomInputVisibleChanged)
    Q_PROPERTY(QString customReportTitle READ customReportTitle WRITE setCustomReportTitle NOTIFY
                   customReportTitleChanged)
    Q_PROPERTY(QList<TamvorinUi::CustomInputValue *> customInputValues READ customInputValues WRITE
                   setCustomInputValues NOTIFY customInputValuesChanged)

public:
    static constexpr char ControllerName[] = "QrCodeAppletController";
    static constexpr char DeviceAddress[] = "qr-code";
    // The device-type text of the limit-switch test.
    static constexpr char LimitSwitchDeviceType[] = "LSP 04";
    // After a code: the data page follows, then the second read.
    static constexpr int DataShownDelayMs = 50;
    static constexpr int SecondReadDelayMs = 1000;

    explicit QrCodeAppletController(QObject *parent = nullptr);
    ~QrCodeAppletController() override;

    QString qrCodeData() const { return m_qrCodeData; }
    bool isCustomInputVisible() const { return m_isCustomInputVisible; }
    QString customReportTitle() const { return m_customReportTitle; }
    QList<CustomInputValue *> customInputValues() const { return m_customInputValues; }

    void setIsCustomInputVisible(bool visible);
    void setCustomReportTitle(const QString &title);
    void setCustomInputValues(const QList<CustomInputValue *> &values);

    // Every device: a QR code is read from any analyser.
    bool isCompatibleDevice() override { return true; }
    // The header of the last code (device type, serial number, ...).
    Tamvorin::DeviceData *deviceData() override;

    Tamvorin::ConnectionStaticData *staticConnection() { return &m_staticConnection; }
    Tamvorin::DeviceM6150Extended *qrDevice() const { return m_qrDevice; }
    QrCodeDataProvider *qrCodeDataProvider() const { return m_dataProvider; }

    // The report title of the limit-switch test and of every other code.
    static QString limitSwitchReportTitle();
    static QString standardReportTitle();

public slots:
    // Takes a payload; the codec is not used: the bytes are chosen from the text.
    void setQrCodeData(QString qrCodeData, QString codec);
    // Sets the value of one form row; an index outside the list changes nothing.
    void applyCustomInputValue(QString value, int valueIndex);
    // Switches the form on or off from the device type of the last code.
    void prepareCustomInputValues();

signals:
    void qrCodeDataChanged(QString qrCodeData);
    void isCustomInputVisibleChanged();
    void customReportTitleChanged();
    void customInputValuesChanged();
    void customInputValuesRefChanged(QList<TamvorinUi::CustomInputValue *> *customInputValues);

private:
    Tamvorin::Scheduler *timers() const;
    // Empties the form: the rows go when the event loop is back (QML may
    // still hold them in a binding that is being torn down).
    void releaseRows();

    Tamvorin::ConnectionStaticData m_staticConnection;
    Tamvorin::DeviceM6150Extended *m_qrDevice = nullptr;
    QString m_qrCodeData;
    bool m_isCustomInputVisible = false;
    QList<CustomInputValue *> m_customInputValues;
    QString m_customReportTitle;
    QrCodeDataProvider *m_dataProvider = nullptr;
    Tamvorin::DeviceDataProvider *m_headerProvider = nullptr;
};

} // namespace TamvorinUi
