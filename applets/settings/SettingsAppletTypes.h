#pragma once

namespace TamvorinUi {

// Registers the settings applets' controllers for QML, creatable in the
// module "TamvorinTypes" 1.0 under the class name. The program's QML
// registration and every QML test runner of an applet call it; a new applet
// adds its line here.
void registerSettingsAppletTypes();

} // namespace TamvorinUi
