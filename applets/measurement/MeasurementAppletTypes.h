#pragma once

namespace TamvorinUi {

// Registers what the measurement applets' QML creates, creatable in the
// module "TamvorinTypes" 1.0 under the class name: each applet's controller
// and the types of its own pages (the data logger's lists and views, the
// logger configuration's types, the device settings' values). The program's
// QML registration and every QML test runner of an applet call it; a new
// applet adds its types here.
void registerMeasurementAppletTypes();

} // namespace TamvorinUi
