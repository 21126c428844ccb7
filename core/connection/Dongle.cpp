/*
 * Guards opening, closing and writing with one connected flag and leaves the device work to the
 * subclass's open(), close() and writeData(). The flag changes after the subclass call has
 * succeeded, and connecting and disconnecting announce their outcome as a translated status text.
 * A successful write stays silent.
 */
#include "Dongle.h"

#include "Scheduler.h"

#include <QCoreApplication>

namespace Tamvorin {

Dongle::Dongle(QObject *parent)
    : QObject(parent)
    , m_scheduler(Scheduler::system())
{
}

Dongle::~Dongle() = default;

void Dongle::setScheduler(Scheduler *scheduler)
{
    m_scheduler = scheduler ? scheduler : Scheduler::system();
}

void Dongle::setStatus(const char *text)
{
    // The context must equal the one in the QT_TRANSLATE_NOOP marks, or the lookup finds no
    // translation.
    emit dongleStatusMessageChanged(QCoreApplication::translate("Tamvorin::Dongle", text));
}

bool Dongle::connectDongle()
{
    if (m_connected) {
        setStatus(QT_TRANSLATE_NOOP("Tamvorin::Dongle", "Dongle already connected"));
        return true;
    }
    if (!open()) {
        setStatus(QT_TRANSLATE_NOOP("Tamvorin::Dongle", "Can't connect to dongle"));
        return false;
    }
    m_connected = true;
    setStatus(QT_TRANSLATE_NOOP("Tamvorin::Dongle", "Connected to dongle"));
    return true;
}

bool Dongle::disconnectDongle()
{
    if (!m_connected) {
        setStatus(QT_TRANSLATE_NOOP("Tamvorin::Dongle", "Dongle not connected"));
        return true;
    }
    // When closing fails the flag stays true, so a later call tries again.
    if (!close()) {
        setStatus(QT_TRANSLATE_NOOP("Tamvorin::Dongle", "Can't disconnect from dongle"));
        return false;
    }
    m_connected = false;
    setStatus(QT_TRANSLATE_NOOP("Tamvorin::Dongle", "Disconnected from dongle"));
    return true;
}

bool Dongle::write(const QByteArray &data)
{
    if (!m_connected) {
        setStatus(QT_TRANSLATE_NOOP("Tamvorin::Dongle", "Can't write to dongle, dongle not connected"));
        return false;
    }
    if (!writeData(data)) {
        setStatus(QT_TRANSLATE_NOOP("Tamvorin::Dongle", "Writing to dongle failed"));
        return false;
    }
    return true;
}

// A base destructor can no longer reach the subclass's close(), so the subclass destructor has to
// call this.
void Dongle::closeOnDestruction()
{
    if (m_connected)
        disconnectDongle();
}

} // namespace Tamvorin
