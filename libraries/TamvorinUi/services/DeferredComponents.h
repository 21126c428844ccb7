#pragma once

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVector>
#include <QtQml/qqmlregistration.h>

class QQmlComponent;
class QQuickWindow;

namespace TamvorinUi {

// Components of documents that a window needs only after its first frame
// (its dialogs): each is made at once, so that it can be handed around, but
// its document is compiled only once the window has shown its first frame,
// on the QML loader thread. Whoever needs one earlier (or while it is still
// compiling) makes it ready first, which compiles it at once.
//
// QML: the singleton DeferredComponents of the module TamvorinUi.Services.
//
//     property Component aboutDialogComponent: DeferredComponents.create(Qt.resolvedUrl("AboutDialog.qml"), window)
//     Component.onCompleted: DeferredComponents.compileAfterFirstFrame(window, [aboutDialogComponent])
//     ...
//     if (DeferredComponents.ready(aboutDialogComponent))
//         aboutDialogComponent.createObject(window)
class DeferredComponents : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // A component of the document at `url`, not compiled yet, owned by
    // `owner`; null without an engine.
    Q_INVOKABLE QQmlComponent *create(const QUrl &url, QObject *owner);

    // Starts compiling those of `components` that were made by create() and
    // are not compiled yet, once `window` has shown its first frame (at once
    // when it has shown one already, or is no window). Others are left alone.
    Q_INVOKABLE void compileAfterFirstFrame(QObject *window, const QVariantList &components);

    // Calls `callback` once `window` has shown the next frame it begins, on
    // the thread of `owner`, unless `owner` is gone by then; at once when
    // `window` is no window. For parts that a window's first frame does not
    // show: they are made right after it instead of before it.
    Q_INVOKABLE void callAfterNextFrame(QObject *window, QObject *owner, const QJSValue &callback);

    // Whether `component` can make objects now; one made by create() that is
    // not compiled yet, or any that is still compiling from a file, is
    // compiled at once first.
    Q_INVOKABLE bool ready(QQmlComponent *component);

    // The document of a component made by create() (empty for others).
    static QUrl deferredSource(const QQmlComponent *component);

    // ready() for C++ callers.
    static bool prepare(QQmlComponent *component);

private:
    static void compile(const QVector<QPointer<QQmlComponent>> &components);
};

} // namespace TamvorinUi
