import QtQuick
import QtQuick.Controls.Material
import TamvorinUi

MenuItem {
    font: TvStyle.textTheme.body2
}
