import QtQuick
import QtQuick.Controls.Material

// Menu that opens with its right edge on its parent's right edge and grows
// from its top right corner (menus of tool-bar buttons at the right).
Menu {
    id: control

    x: parent ? parent.width - width : 0
    transformOrigin: Menu.TopRight
}
