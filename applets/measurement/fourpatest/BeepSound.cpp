/*
 * Plays a beep through a QML SoundEffect that the first play() builds in the owner's engine, so no
 * QtMultimedia header is needed here.
 */
#include "BeepSound.h"

#include <QObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QVariant>

namespace TamvorinUi {

BeepSound::~BeepSound() = default;

SoundEffectBeep::SoundEffectBeep(QObject *owner, QUrl source)
    : m_owner(owner)
    , m_source(std::move(source))
{
}

SoundEffectBeep::~SoundEffectBeep()
{
    delete m_effect.data();
}

void SoundEffectBeep::makeEffect()
{
    QQmlEngine *engine = m_owner ? qmlEngine(m_owner) : nullptr;
    if (!engine)
        return; // an owner made outside QML may get its engine later
    // Set only once an engine is found: a failed creation is not repeated, while a missing engine
    // is looked up again by the next play().
    m_tried = true;
    QQmlComponent component(engine);
    component.setData("import QtMultimedia\nSoundEffect {}\n", QUrl());
    QObject *effect = component.create();
    if (!effect)
        return;
    // The destructor deletes the effect, so the QML garbage collector must not.
    QQmlEngine::setObjectOwnership(effect, QQmlEngine::CppOwnership);
    effect->setProperty("source", m_source);
    m_effect = effect;
}

void SoundEffectBeep::play()
{
    if (!m_effect && !m_tried)
        makeEffect();
    if (m_effect)
        QMetaObject::invokeMethod(m_effect.data(), "play");
}

bool SoundEffectBeep::isPlaying() const
{
    // Reads false while no effect exists.
    return m_effect && m_effect->property("playing").toBool();
}

} // namespace TamvorinUi
