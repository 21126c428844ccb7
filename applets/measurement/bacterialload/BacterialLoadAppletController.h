#pragma once

#include "libraries/TamvorinUi/controller/AppletControllerQorbs.h"

namespace TamvorinUi {

class BacterialLoadDataProvider;

// The bacterial-load applet: the load (cfu/ml) of the bacterial-load module
// against a limit of 1000 or 10000 cfu/ml, on a logarithmic gauge.
//
// The module takes test commands ("Z_SV_<n>" makes it report n instead of
// its measurement). The module's button and the page's command row send them,
// but only while testCommandsAllowed (the page binds it to service or admin
// mode): a technician's report must never show a set value as measured.
class BacterialLoadAppletController : public AppletControllerQorbs
{
    Q_OBJECT
    Q_PROPERTY(double bacterialLoadVisual READ bacterialLoadVisual NOTIFY bacterialLoadVisualChanged)
    Q_PROPERTY(double bacterialLoadValue READ bacterialLoadValue WRITE setBacterialLoadValue NOTIFY
                   bacterialLoadValuChanged)
    Q_PROPERTY(double bacterialLoadLimit READ bacterialLoadLimit WRITE setBacterialLoadLimit NOTIFY
                   bacterialLoadLimitChanged)
    Q_PROPERTY(bool testCommandsAllowed READ testCommandsAllowed WRITE setTestCommandsAllowed NOTIFY
                   testCommandsAllowedChanged)
    Q_PROPERTY(QString commandMessage READ commandMessage NOTIFY commandMessageChanged)

public:
    static constexpr char ControllerName[] = "BacterialLoadAppletController";
    static constexpr int MaximumCommandLength = 14;
    static constexpr char CommandPrefix[] = "Z_";

    explicit BacterialLoadAppletController(QObject *parent = nullptr);
    ~BacterialLoadAppletController() override;

    double bacterialLoadVisual() const { return m_bacterialLoadVisual; }
    double bacterialLoadValue() const { return m_bacterialLoadValue; }
    double bacterialLoadLimit() const;
    void setBacterialLoadValue(double value);
    void setBacterialLoadLimit(double limit);

    bool testCommandsAllowed() const { return m_testCommandsAllowed; }
    void setTestCommandsAllowed(bool allowed);
    // Why the last command was refused; empty after one that was sent.
    QString commandMessage() const { return m_commandMessage; }

    // Null when the command may go to the module, else why not (translated).
    static QString commandRefusal(const QString &command);

    // Sends the command to the module with a sound; refused (false, and
    // commandMessage tells why) unless test commands are allowed and the text
    // starts with "Z_", is printable ASCII and fits MaximumCommandLength.
    Q_INVOKABLE bool writeCustomCommand(QString command);

    BacterialLoadDataProvider *bacterialLoadDataProvider() const { return m_bacterialLoadDataProvider; }

signals:
    void bacterialLoadVisualChanged();
    void bacterialLoadValuChanged();
    void bacterialLoadLimitChanged();
    void testCommandsAllowedChanged();
    void commandMessageChanged();

public slots:
    // Alternates the module between a set value under and one over the limit
    // (test commands allowed only; otherwise nothing is sent).
    void onQorbsButtonPressed(Tamvorin::BcmStatus bcmStatus) override;

protected slots:
    void setBacterialLoadVisual(double base, int exponent);

private:
    void onVisibleChanged(bool visible);
    void sendCommand(const QByteArray &command);
    void setCommandMessage(const QString &message);

    BacterialLoadDataProvider *m_bacterialLoadDataProvider = nullptr;
    bool m_toggle = false;
    double m_bacterialLoadValue = 0.0;
    double m_bacterialLoadVisual = 0.0;
    bool m_testCommandsAllowed = false;
    QString m_commandMessage;
};

// The status word sent with the module's commands: indicator on with the
// fields 5 and 0, sound 1.
Tamvorin::BcmStatus bacterialLoadCommandBcmStatus();

} // namespace TamvorinUi
