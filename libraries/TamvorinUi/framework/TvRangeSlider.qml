import QtQuick
import QtQuick.Controls.Material

RangeSlider {
}
