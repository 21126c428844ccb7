#include "DeferredComponents.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>

namespace TamvorinUi {

namespace {

// The document a component made by create() is still to compile.
constexpr char SourceProperty[] = "_tvDeferredSource";

} // namespace

QQmlComponent *DeferredComponents::create(const QUrl &url, QObject *owner)
{
    QQmlEngine *engine = owner ? qmlEngine(owner) : nullptr;
    if (!engine)
        engine = qmlEngine(this);
    if (!engine || url.isEmpty())
        return nullptr;
    auto *component = new QQmlComponent(engine, owner ? owner : static_cast<QObject *>(this));
    component->setProperty(SourceProperty, url);
    QQmlEngine::setObjectOwnership(component, QQmlEngine::CppOwnership);
    return component;
}

QUrl DeferredComponents::deferredSource(const QQmlComponent *component)
{
    return component ? component->property(SourceProperty).toUrl() : QUrl();
}

void DeferredComponents::compile(const QVector<QPointer<QQmlComponent>> &components)
{
    for (const QPointer<QQmlComponent> &component : components) {
        if (component && component->status() == QQmlComponent::Null) {
            const QUrl url = deferredSource(component);
            if (!url.isEmpty())
                component->loadUrl(url, QQmlComponent::Asynchronous);
        }
    }
}

void DeferredComponents::compileAfterFirstFrame(QObject *window, const QVariantList &components)
{
    QVector<QPointer<QQmlComponent>> deferred;
    for (const QVariant &value : components) {
        auto *component = qobject_cast<QQmlComponent *>(value.value<QObject *>());
        if (component && component->status() == QQmlComponent::Null && !deferredSource(component).isEmpty())
            deferred.append(component);
    }
    if (deferred.isEmpty())
        return;
    auto *quickWindow = qobject_cast<QQuickWindow *>(window);
    if (!quickWindow || quickWindow->isExposed()) {
        compile(deferred);
        return;
    }
    // frameSwapped may come from the render thread: the window as context
    // object queues the call to its own thread, and the timer puts the
    // compilation behind the other handlers of that frame.
    QObject::connect(
        quickWindow, &QQuickWindow::frameSwapped, quickWindow,
        [quickWindow, deferred]() { QTimer::singleShot(0, quickWindow, [deferred]() { compile(deferred); }); },
        Qt::SingleShotConnection);
}

void DeferredComponents::callAfterNextFrame(QObject *window, QObject *owner, const QJSValue &callback)
{
    if (!callback.isCallable())
        return;
    auto *quickWindow = qobject_cast<QQuickWindow *>(window);
    if (!quickWindow) {
        QJSValue(callback).call();
        return;
    }
    // The frame is waited for from its start (afterAnimating, on the
    // window's thread): whoever waits for the same frame already is told
    // first. frameSwapped may come from the render thread: the owner as
    // context object queues the call to its own thread (and drops it with
    // the owner).
    QObject *context = owner ? owner : quickWindow;
    QObject::connect(
        quickWindow, &QQuickWindow::afterAnimating, context,
        [quickWindow, context, callback]() {
            QObject::connect(
                quickWindow, &QQuickWindow::frameSwapped, context, [callback]() { QJSValue(callback).call(); },
                Qt::SingleShotConnection);
        },
        Qt::SingleShotConnection);
}

bool DeferredComponents::ready(QQmlComponent *component)
{
    return prepare(component);
}

bool DeferredComponents::prepare(QQmlComponent *component)
{
    if (!component)
        return false;
    if (component->status() == QQmlComponent::Null) {
        const QUrl url = deferredSource(component);
        if (!url.isEmpty())
            component->loadUrl(url, QQmlComponent::PreferSynchronous);
    } else if (component->isLoading() && !component->url().isEmpty()) {
        // A document still compiling on the loader thread: waits for it.
        component->loadUrl(component->url(), QQmlComponent::PreferSynchronous);
    }
    return component->isReady();
}

} // namespace TamvorinUi
