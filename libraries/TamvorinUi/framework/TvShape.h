#pragma once

#include <QtQml/qqmlregistration.h>
#include <QtQuickShapes/private/qquickshape_p.h>

// Shape (QtQuick.Shapes) that may leave its window and come back.
//
// Qt 6.4's software renderer of shapes copies its paths into the scene-graph
// node in full only when it is handed a node at a new address. A shape that
// leaves the window (a popup closed, an item reparented, a view moving its
// delegates) loses its node at the next frame, and the node made for it in
// the same frame often gets the same address back from the allocator: the
// renderer then writes into the new node's empty path list and the program
// crashes. TvShape drops its software renderer whenever it changes windows,
// so that the one made when it is shown again starts from an empty node, as
// on first show. The geometry renderer of the OpenGL back end is kept: it
// has no such fault.
class TvShape : public QQuickShape
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit TvShape(QQuickItem *parent = nullptr);

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;
};
