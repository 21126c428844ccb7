pragma Singleton
import QtQuick

// Sources of the Material Design icons compiled into the program. Only the
// icons listed in TAMVORIN_UI_ICONS (libraries/TamvorinUi/CMakeLists.txt)
// exist; add a name there before using it here or with source().
QtObject {
    readonly property string _folder: "qrc:/TamvorinUi/icons/"

    // The icon of the given file name of the icon set ("chevron-down").
    function source(name) {
        return _folder + name + ".svg"
    }

    readonly property url alert: _folder + "alert.svg"
    readonly property url alertCircle: _folder + "alert-circle.svg"
    readonly property url calendar: _folder + "calendar.svg"
    readonly property url check: _folder + "check.svg"
    readonly property url checkCircle: _folder + "check-circle.svg"
    readonly property url checkboxMarked: _folder + "checkbox-marked.svg"
    readonly property url chevronDown: _folder + "chevron-down.svg"
    readonly property url chevronLeft: _folder + "chevron-left.svg"
    readonly property url chevronRight: _folder + "chevron-right.svg"
    readonly property url close: _folder + "close.svg"
    readonly property url pencil: _folder + "pencil.svg"
    readonly property url trashCan: _folder + "trash-can.svg"
}
