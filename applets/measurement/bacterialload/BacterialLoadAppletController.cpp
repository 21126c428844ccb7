/*
 * Shows the bacterial load against a limit and sends test commands to the module. Readings arrive
 * as two signals of the data provider, and the controller keeps the value and a gauge position for
 * the page. The limit itself lives in the provider, so the page and the judgement of a reading use
 * the same number. The module's button and the free text both depend on testCommandsAllowed and
 * end in sendCommand.
 */
#include "BacterialLoadAppletController.h"

#include "BacterialLoadDataProvider.h"

#include "core/device/DeviceQorbs.h"

#include <QCoreApplication>

namespace TamvorinUi {

Tamvorin::BcmStatus bacterialLoadCommandBcmStatus()
{
    Tamvorin::BcmStatus status;
    status.setIndicator(5, 0, true);
    status.setSound(1);
    return status;
}

BacterialLoadAppletController::BacterialLoadAppletController(QObject *parent)
    : AppletControllerQorbs(parent)
{
    setObjectName(QLatin1String(ControllerName));
    m_bacterialLoadDataProvider = adoptDataProvider(new BacterialLoadDataProvider(deviceProvider(), nullptr));
    connect(this, &AppletControllerBase::isVisibleChanged, this, &BacterialLoadAppletController::onVisibleChanged);
    connect(m_bacterialLoadDataProvider, &BacterialLoadDataProvider::bacterialLoadVisualChanged, this,
            &BacterialLoadAppletController::setBacterialLoadVisual);
    connect(m_bacterialLoadDataProvider, &BacterialLoadDataProvider::bacterialLoadValueChanged, this,
            &BacterialLoadAppletController::setBacterialLoadValue);

    setCompatibleDeviceTypes({QStringLiteral("530")});
    offerExportFormats({QStringLiteral("PDF")});
}

BacterialLoadAppletController::~BacterialLoadAppletController() = default;

double BacterialLoadAppletController::bacterialLoadLimit() const
{
    return double(m_bacterialLoadDataProvider->limit());
}

void BacterialLoadAppletController::setBacterialLoadVisual(double base, int exponent)
{
    // Works out to exponent + base / 10, so one more power of ten moves the gauge by one unit. A
    // load of 2500 comes as base 2.5 and exponent 3 and gives (30 + 2.5) / 10 = 3.25.
    m_bacterialLoadVisual = (exponent * 10 + base) / 10.0;
    emit bacterialLoadVisualChanged();
}

void BacterialLoadAppletController::setBacterialLoadValue(double value)
{
    m_bacterialLoadValue = value;
    emit bacterialLoadValuChanged();
}

void BacterialLoadAppletController::setBacterialLoadLimit(double limit)
{
    // The fraction is cut off: 1000.9 becomes 1000. The toggle is worked out again afterwards, so
    // that it fits the new limit at the next button press.
    m_bacterialLoadDataProvider->setLimit(int(limit));
    m_toggle = m_bacterialLoadDataProvider->limit() > m_bacterialLoadValue;
    emit bacterialLoadLimitChanged();
}

void BacterialLoadAppletController::onVisibleChanged(bool visible)
{
    if (!visible)
        return;
    // Each showing starts from DefaultLimit again; a limit chosen earlier is not kept.
    m_bacterialLoadDataProvider->setLimit(BacterialLoadDataProvider::DefaultLimit);
    m_toggle = m_bacterialLoadDataProvider->limit() > m_bacterialLoadValue;
    emit bacterialLoadLimitChanged();
}

void BacterialLoadAppletController::setTestCommandsAllowed(bool allowed)
{
    if (m_testCommandsAllowed == allowed)
        return;
    m_testCommandsAllowed = allowed;
    emit testCommandsAllowedChanged();
}

void BacterialLoadAppletController::setCommandMessage(const QString &message)
{
    if (m_commandMessage == message)
        return;
    m_commandMessage = message;
    emit commandMessageChanged();
}

QString BacterialLoadAppletController::commandRefusal(const QString &command)
{
    if (!command.startsWith(QLatin1String(CommandPrefix)))
        return QCoreApplication::translate("Applet::BacterialLoad", "A command must start with \"Z_\".");
    for (const QChar c : command) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return QCoreApplication::translate("Applet::BacterialLoad", "A command may only contain printable ASCII characters.");
    }
    // The prefix counts towards the length: Z_SV_720453 has 11 characters and fits.
    if (command.size() > MaximumCommandLength)
        return QCoreApplication::translate("Applet::BacterialLoad", "A command may have at most %1 characters.").arg(MaximumCommandLength);
    return QString();
}

void BacterialLoadAppletController::sendCommand(const QByteArray &command)
{
    // Without a module the placeholder device takes the packet and drops it.
    if (Tamvorin::DeviceQorbs *module = currentDeviceQorbs())
        module->writeBcmStatus(bacterialLoadCommandBcmStatus(), command);
    scheduleBcmUpdate(SoundIndicationMs);
}

bool BacterialLoadAppletController::writeCustomCommand(QString command)
{
    if (!m_testCommandsAllowed) {
        setCommandMessage(QCoreApplication::translate("Applet::BacterialLoad", "Commands to the module are offered in service or admin mode only."));
        return false;
    }
    const QString refusal = commandRefusal(command);
    if (!refusal.isEmpty()) {
        setCommandMessage(refusal);
        return false;
    }
    // A refusal of an earlier command must not stay on show. As commandRefusal let only printable
    // ASCII through, toUtf8 gives one byte per character.
    setCommandMessage(QString());
    sendCommand(command.toUtf8());
    return true;
}

void BacterialLoadAppletController::onQorbsButtonPressed(Tamvorin::BcmStatus bcmStatus)
{
    Q_UNUSED(bcmStatus)
    if (!isVisible() || !m_testCommandsAllowed)
        return;
    // Flipped first: true now asks for a value under the limit, false for one over it. At limit
    // 1000 the pair is 104 and 5532, otherwise 5532 and 720453, which lie on both sides of 10000.
    // If the value was 200 when the applet was shown, the toggle starts as true, so the first
    // press makes it false and sends Z_SV_5532.
    m_toggle = !m_toggle;
    const bool defaultLimit = qFuzzyCompare(bacterialLoadLimit(), double(BacterialLoadDataProvider::DefaultLimit));
    const char *command = m_toggle ? (defaultLimit ? "Z_SV_104" : "Z_SV_5532")
                                   : (defaultLimit ? "Z_SV_5532" : "Z_SV_720453");
    sendCommand(QByteArray(command));
}

} // namespace TamvorinUi
