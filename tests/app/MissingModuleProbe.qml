import QtQuick
// A module that is not there, as the scanner's module would be if its folder
// were missing beside the program.
import TamvorinUi.NoSuchScanner

Item {
}
