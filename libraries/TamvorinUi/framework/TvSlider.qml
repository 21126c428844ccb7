import QtQuick
import QtQuick.Controls.Material

Slider {
}
