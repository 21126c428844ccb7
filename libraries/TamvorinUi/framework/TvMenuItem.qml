import QtQuick
import QtQuick.Controls.Material

MenuItem {
    font: TvStyle.textTheme.body2
}
