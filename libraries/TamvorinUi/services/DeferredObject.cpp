#include "DeferredObject.h"

#include "DeferredComponents.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTimer>

namespace TamvorinUi {

void DeferredObject::setComponent(QQmlComponent *component)
{
    if (m_component == component)
        return;
    m_component = component;
    m_failed = false;
    emit componentChanged();
}

void DeferredObject::setOwner(QObject *owner)
{
    if (m_owner == owner)
        return;
    m_owner = owner;
    emit ownerChanged();
}

void DeferredObject::setProperties(const QVariantMap &properties)
{
    if (m_properties == properties)
        return;
    m_properties = properties;
    emit propertiesChanged();
}

QObject *DeferredObject::object()
{
    if (m_object || m_failed || !m_component)
        return m_object;
    if (!DeferredComponents::prepare(m_component)) {
        m_failed = true;
        qWarning().noquote() << "DeferredObject: cannot make" << m_component->url().toString() << ":"
                             << m_component->errorString();
        return nullptr;
    }
    QQmlContext *context = qmlContext(this);
    if (!context)
        context = m_component->creationContext();
    QObject *made = m_component->beginCreate(context);
    if (!made) {
        m_failed = true;
        qWarning().noquote() << "DeferredObject: cannot make" << m_component->url().toString() << ":"
                             << m_component->errorString();
        return nullptr;
    }
    // Known before the object is complete: whatever it reaches while it
    // completes finds it, and nothing makes a second one.
    m_object = made;
    QObject *owner = m_owner ? m_owner.data() : parent();
    made->setParent(owner);
    auto *item = qobject_cast<QQuickItem *>(made);
    auto *ownerItem = qobject_cast<QQuickItem *>(owner);
    if (item && ownerItem)
        item->setParentItem(ownerItem);
    if (!m_properties.isEmpty())
        m_component->setInitialProperties(made, m_properties);
    m_component->completeCreate();
    QQmlEngine::setObjectOwnership(made, QQmlEngine::CppOwnership);
    // Told after the read that made it, not inside it: a binding that reads
    // `made` is not woken while it is still being evaluated.
    QTimer::singleShot(0, this, &DeferredObject::madeChanged);
    return made;
}

} // namespace TamvorinUi
