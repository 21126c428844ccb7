#pragma once

namespace TamvorinUi {

// Registers the C++ types of the media and picker items for QML, creatable in
// the module "TamvorinTypes" 1.0 under their class names without namespace:
// "ImagePickerInterface", "FilePickerInterface", "ImageFileWriter". The
// program's one place of QML registration calls it before loading QML;
// repeating it has no effect.
void registerMediaQmlTypes();

} // namespace TamvorinUi
