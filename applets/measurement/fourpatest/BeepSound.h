#pragma once

#include <QPointer>
#include <QUrl>

class QObject;

namespace TamvorinUi {

// A short sound the program plays itself (not the module's buzzer).
class BeepSound
{
public:
    virtual ~BeepSound();
    virtual void play() = 0;
    virtual bool isPlaying() const = 0;
};

// The program's beep: a QSoundEffect on a sound file. The effect is made by
// the QML engine of the owner (the applet's controller, made by the engine)
// the first time it plays, so Qt Multimedia and its audio chain are loaded
// then and not at the start of the program. Without an engine, or where
// Qt Multimedia cannot be loaded, nothing plays and nothing is reported.
class SoundEffectBeep : public BeepSound
{
public:
    SoundEffectBeep(QObject *owner, QUrl source);
    ~SoundEffectBeep() override;

    void play() override;
    bool isPlaying() const override;

    QUrl source() const { return m_source; }
    // The effect once it was made; null before the first play and without one.
    QObject *effect() const { return m_effect; }

private:
    void makeEffect();

    QPointer<QObject> m_owner;
    QUrl m_source;
    QPointer<QObject> m_effect;
    bool m_tried = false;
};

} // namespace TamvorinUi
