/*
 * Gives QML the properties, calls and signals it expects from two controllers, without any program
 * logic behind them. State flows in through writable properties and comes back through their
 * change signals, while calls made by the window leave a trace in a flag, a counter or the last
 * password, which a test reads as a property. In the other direction, the invokable emit functions
 * let a test raise signals that the controller would send on its own. All values start at zero,
 * false or empty, and the two classes share no state.
 */
#pragma once

#include <QDir>
#include <QObject>
#include <QStandardPaths>
#include <QString>
#include <QUrl>

// Stands in for the program's application controller (context property
// "ApplicationController") with the members the application window, the
// applet frame and the status view use. Tests set its state and read what
// the window asked of it.
class ApplicationControllerStandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool visible READ visible CONSTANT)
    Q_PROPERTY(QString appTitle READ appTitle CONSTANT)
    Q_PROPERTY(int posX MEMBER m_posX NOTIFY posXChanged)
    Q_PROPERTY(int posY MEMBER m_posY NOTIFY posYChanged)
    Q_PROPERTY(int width READ width WRITE setWidth NOTIFY widthChanged)
    Q_PROPERTY(int height READ height WRITE setHeight NOTIFY heightChanged)
    Q_PROPERTY(bool isHomeAppletUsed MEMBER m_isHomeAppletUsed NOTIFY isHomeAppletUsedChanged)
    Q_PROPERTY(int selectedDevice READ selectedDevice WRITE setSelectedDevice NOTIFY selectedDeviceChanged)
    Q_PROPERTY(bool serviceMode MEMBER m_serviceMode NOTIFY serviceModeChanged)
    Q_PROPERTY(bool adminMode MEMBER m_adminMode NOTIFY adminModeChanged)
    Q_PROPERTY(int dbUsageMode MEMBER m_dbUsageMode NOTIFY dbUsageModeChanged)
    Q_PROPERTY(QString description READ text CONSTANT)
    Q_PROPERTY(QString imprint READ text CONSTANT)
    Q_PROPERTY(QString copyright READ text CONSTANT)
    Q_PROPERTY(QString support READ text CONSTANT)
    Q_PROPERTY(QString supportMail READ text CONSTANT)
    Q_PROPERTY(QString disclaimer READ disclaimer CONSTANT)
    Q_PROPERTY(QString privacyPolicy READ text CONSTANT)
    Q_PROPERTY(QString acknowledgements READ text CONSTANT)
    Q_PROPERTY(QUrl picturesPath READ picturesPath CONSTANT)
    Q_PROPERTY(bool disclaimerAccepted MEMBER m_disclaimerAccepted NOTIFY disclaimerAcceptedChanged)
    Q_PROPERTY(QString lastPassword MEMBER m_lastPassword NOTIFY lastPasswordChanged)
    Q_PROPERTY(int appSettingsOpened MEMBER m_appSettingsOpened NOTIFY appSettingsOpenedChanged)

public:
    using QObject::QObject;

    // Properties marked CONSTANT have no change signal, so QML bindings read them once; their
    // getters must keep returning the same value.
    bool visible() const { return true; }
    QString appTitle() const { return QStringLiteral("Tamvorin link"); }
    int width() const { return m_width; }
    void setWidth(int width)
    {
        // An equal value ends here without a signal, so a window and controller that write each
        // other's size settle instead of looping. Going from 0 to 800 emits widthChanged(800);
        // writing 800 again emits nothing.
        if (m_width == width)
            return;
        m_width = width;
        emit widthChanged(width);
    }
    int height() const { return m_height; }
    void setHeight(int height)
    {
        if (m_height == height)
            return;
        m_height = height;
        emit heightChanged(height);
    }
    int selectedDevice() const { return m_selectedDevice; }
    // Unlike the size setters, this one signals on every write: selecting device 3 twice emits
    // twice, even though the value changes only once.
    void setSelectedDevice(int device)
    {
        m_selectedDevice = device;
        emit selectedDeviceChanged(device);
    }
    // One getter serves seven text properties, from description to acknowledgements. Returning
    // real text here would show it in all seven places.
    QString text() const { return QString(); }
    QString disclaimer() const { return QStringLiteral("Use at your own risk."); }
    QUrl picturesPath() const { return QUrl(); }

    Q_INVOKABLE QString getApplicationDataPath() const
    {
        const QString path = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        // Qt only names this location and does not create it. Creating the folder first means a
        // caller can write files to the returned path straight away; mkpath also succeeds when the
        // folder exists.
        QDir().mkpath(path);
        return path;
    }
    Q_INVOKABLE bool getDisclaimerAccepted() const { return m_disclaimerAccepted; }
    // The signal is sent on every call, even when the disclaimer was accepted before. The property
    // and getDisclaimerAccepted() read the same flag.
    Q_INVOKABLE void onDisclaimerAccepted()
    {
        m_disclaimerAccepted = true;
        emit disclaimerAcceptedChanged();
    }
    // The access code of the tests is "1234".
    Q_INVOKABLE bool checkExtendedModePassword(const QString &password)
    {
        // The password is recorded and signalled before it is compared, so a test can also see a
        // refused one. The result overwrites the admin mode either way: a wrong password after a
        // right one switches it off again.
        m_lastPassword = password;
        emit lastPasswordChanged();
        m_adminMode = password == QLatin1String("1234");
        emit adminModeChanged();
        return m_adminMode;
    }
    Q_INVOKABLE void openAppSettings()
    {
        // A counter and not a flag, so a test can tell one request from two.
        ++m_appSettingsOpened;
        emit appSettingsOpenedChanged();
    }
    // Does nothing, but has to exist: calling a missing method from QML throws a TypeError and
    // cuts off the rest of the handler.
    Q_INVOKABLE void changeKeyboardVisibility(bool) { }

    // Lets a test emit the controller's signals.
    Q_INVOKABLE void emitShowDisclaimer() { emit showDisclaimer(); }
    Q_INVOKABLE void emitShowPrivacyPolicy() { emit showPrivacyPolicy(); }
    Q_INVOKABLE void emitRequestNewMediaPermissions(bool request) { emit requestNewMediaPermissions(request); }
    Q_INVOKABLE void emitSetBusy(bool busy) { emit setBusy(busy); }
    // The arguments are fixed: title "t", text "x", two empty texts and no warning. A test that
    // checks the message shown has to look for exactly these.
    Q_INVOKABLE void emitShowMessage() { emit showMessage(QStringLiteral("t"), QStringLiteral("x"), {}, {}, false); }

signals:
    void posXChanged();
    void posYChanged();
    // A notify signal may carry the new value or nothing. The properties with a handwritten setter
    // pass the value, the MEMBER ones do not.
    void widthChanged(int width);
    void heightChanged(int height);
    void isHomeAppletUsedChanged();
    void selectedDeviceChanged(int selectedDevice);
    void serviceModeChanged();
    void adminModeChanged();
    void dbUsageModeChanged();
    void disclaimerAcceptedChanged();
    void lastPasswordChanged();
    void appSettingsOpenedChanged();

    void requestNewMediaPermissions(bool requestMediaPermissions);
    void showMessage(const QString &title, const QString &text, const QString &informativeText,
                     const QString &detailedText, bool warning);
    void showDisclaimer();
    void showPrivacyPolicy();
    void setBusy(bool busy);

private:
    // There is no setter: QML writes the member through its MEMBER property, and the code
    // generated by moc emits the change signal only when the value differs. C++ code that changes
    // such a member has to emit the signal itself, as checkExtendedModePassword() does.
    int m_posX = 0;
    int m_posY = 0;
    int m_width = 0;
    int m_height = 0;
    bool m_isHomeAppletUsed = false;
    int m_selectedDevice = 0;
    bool m_serviceMode = false;
    // Written from two sides, by the property and by checkExtendedModePassword(), and the last
    // write wins.
    bool m_adminMode = false;
    int m_dbUsageMode = 0;
    bool m_disclaimerAccepted = false;
    QString m_lastPassword;
    int m_appSettingsOpened = 0;
};

// Stands in for the device controller (context property "DeviceController").
class DeviceControllerStandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int selectedDevice MEMBER m_selectedDevice NOTIFY selectedDeviceChanged)

public:
    using QObject::QObject;

signals:
    void selectedDeviceChanged();

private:
    // Independent of the selected device in ApplicationControllerStandIn: setting one leaves the
    // other unchanged, so a test that needs both has to set both.
    int m_selectedDevice = 0;
};
