#pragma once

#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlComponent;

namespace TamvorinUi {

// An object of a window that its first frame does not show and that many
// runs never use (the toast, the update check): no object exists until
// `object` is first read; then it is made from `component` (compiled at once
// when it is not compiled yet, see DeferredComponents) in the holder's QML
// context, with `owner` as its parent (also its parent item when both are
// items) and `properties` as its first values. Every reader gets it, the
// first one included, so nobody ever sees it missing; it stays the same
// object from then on. An alias to `object` gives the window a property
// that makes its object on first use:
//
//     DeferredObject {
//         id: toastHolder
//         component: DeferredComponents.create(Qt.resolvedUrl("TvToast.qml"), window)
//         owner: window.contentItem
//         properties: ({ objectName: "applicationToast" })
//     }
//     readonly property alias toast: toastHolder.object
class DeferredObject : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent *component READ component WRITE setComponent NOTIFY componentChanged)
    Q_PROPERTY(QObject *owner READ owner WRITE setOwner NOTIFY ownerChanged)
    Q_PROPERTY(QVariantMap properties READ properties WRITE setProperties NOTIFY propertiesChanged)
    // Made by the first read; the same object ever after.
    Q_PROPERTY(QObject *object READ object CONSTANT)
    // Whether the object exists already (reading this makes nothing).
    Q_PROPERTY(bool made READ isMade NOTIFY madeChanged)

public:
    using QObject::QObject;

    QQmlComponent *component() const { return m_component; }
    void setComponent(QQmlComponent *component);
    QObject *owner() const { return m_owner; }
    void setOwner(QObject *owner);
    QVariantMap properties() const { return m_properties; }
    void setProperties(const QVariantMap &properties);

    // The object, made now when it does not exist yet; null only when the
    // component is missing or cannot make it (which is told once).
    QObject *object();
    bool isMade() const { return !m_object.isNull(); }

signals:
    void componentChanged();
    void ownerChanged();
    void propertiesChanged();
    void madeChanged();

private:
    QPointer<QQmlComponent> m_component;
    QPointer<QObject> m_owner;
    QVariantMap m_properties;
    QPointer<QObject> m_object;
    bool m_failed = false;
};

} // namespace TamvorinUi
