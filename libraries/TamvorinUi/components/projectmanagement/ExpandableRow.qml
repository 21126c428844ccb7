import QtQuick

// A row with a header line and a part that unfolds under it. The unfolded
// part is created only while the row is expanded and dropped when it folds,
// so long lists stay light.
//
// The height is a binding on the two parts, known as soon as the row is
// made: a list view sizes a new delegate before any layout pass, and a row
// that started at height 0 (a Column lays out only when polished) let the
// view make a delegate for every row of the model.
Item {
    id: control

    property bool expanded: false
    property Component header
    property Component delegate
    readonly property alias headerItem: headerLoader.item
    readonly property alias contentItem: contentLoader.item

    implicitHeight: headerLoader.height + (contentLoader.active ? contentLoader.height : 0)

    Loader {
        id: headerLoader
        width: control.width
        sourceComponent: control.header
    }
    Loader {
        id: contentLoader
        y: headerLoader.height
        width: control.width
        active: control.expanded && !!control.delegate
        visible: active
        sourceComponent: control.delegate
    }
}
