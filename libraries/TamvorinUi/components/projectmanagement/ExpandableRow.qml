import QtQuick

// A row with a header line and a part that unfolds under it. The unfolded
// part is created only while the row is expanded and dropped when it folds,
// so long lists stay light.
Column {
    id: control

    property bool expanded: false
    property Component header
    property Component delegate
    readonly property alias headerItem: headerLoader.item
    readonly property alias contentItem: contentLoader.item

    Loader {
        id: headerLoader
        width: control.width
        sourceComponent: control.header
    }
    Loader {
        id: contentLoader
        width: control.width
        active: control.expanded && !!control.delegate
        visible: active
        sourceComponent: control.delegate
    }
}
