#pragma once

#include <QStringList>

namespace TamvorinUi {

// The resource paths of the pictures the water-quality pages show (steps of
// the measurement and calibration wizards, the titration), drawn by
// scripts/draw-waterquality-pictures.py.
QStringList waterQualityPictures();

} // namespace TamvorinUi
