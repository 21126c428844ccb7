import QtQuick

// A dialog made from `component` the first time it must open, then kept.
// Until then `dialog` answers with a closed stand-in whose open() makes the
// dialog and opens it, so callers and tests use `dialog` as the dialog
// itself. The component sets the dialog's parent.
QtObject {
    id: onDemand

    property Component component: null
    // The dialog once made, else null.
    property var made: null
    readonly property var dialog: made ? made : _closed

    // Makes the dialog if it is not made yet; returns it.
    function make() {
        if (!made && component)
            made = component.createObject(onDemand)
        return made
    }

    readonly property QtObject _closed: QtObject {
        readonly property bool opened: false
        readonly property bool visible: false
        function open() {
            const dialog = onDemand.make()
            if (dialog)
                dialog.open()
        }
        function close() {
        }
    }
}
