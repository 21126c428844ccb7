#include "TvShape.h"

#include <QtQuickShapes/private/qquickshape_p_p.h>

TvShape::TvShape(QQuickItem *parent)
    : QQuickShape(parent)
{
}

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
