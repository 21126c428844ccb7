#include "TvShape.h"

#include <QtQuickShapes/private/qquickshape_p_p.h>

TvShape::TvShape(QQuickItem *parent)
    : QQuickShape(parent)
{
}

// Qt exports no type information of its private classes: the vptr check of
// UndefinedBehaviorSanitizer on QQuickShapePrivate would need it and makes
// every sanitizer build fail to link. The private object is Qt's own and of
// that type by construction, so the check is left out here.
#if defined(__clang__) || defined(__GNUC__)
__attribute__((no_sanitize("vptr")))
#endif
void TvShape::itemChange(ItemChange change, const ItemChangeData &data)
{
    if (change == ItemSceneChange) {
        // The renderer lives on the GUI thread and is used by the render
        // thread only while the scene graph is synchronised, with this thread
        // blocked; the nodes it filled do not refer to it. QQuickShape marks
        // every path dirty on a window change and polishes, and the polish
        // makes a renderer again when there is none.
        QQuickShapePrivate *d = QQuickShapePrivate::get(this);
        if (d->renderer && d->rendererType == QQuickShape::SoftwareRenderer) {
            delete d->renderer;
            d->renderer = nullptr;
        }
    }
    QQuickShape::itemChange(change, data);
}
