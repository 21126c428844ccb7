import QtQuick

// A Loader that creates its item asynchronously and is switched off only
// between loads. Switching an asynchronous Loader off while its item is
// still being made leaves the QML engine counting a creation that never
// ends when the item holds lists or combo boxes of its own: from then on
// the engine holds back every binding error of the program, and warns when
// it goes. Set `wanted` instead of `active`: the loader follows it at once
// when switched on, and once the running load has finished when switched off
// (the item made by then is dropped again; `loaded` is emitted for it, so a
// handler that hands the item on checks `wanted` first).
Loader {
    id: loader

    property bool wanted: false

    asynchronous: true
    active: false

    onWantedChanged: _follow()
    // Not from inside the status change: the loader is still finishing there.
    onStatusChanged: Qt.callLater(loader._follow)
    Component.onCompleted: _follow()

    function _follow() {
        if (wanted)
            active = true
        else if (status !== Loader.Loading)
            active = false
    }
}
