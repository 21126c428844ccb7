#pragma once
// Links a QML module of the project, built in a static library, into the
// program that compiles this line.
//
// The modules are built without plugins (qt_add_qml_module(... NO_PLUGIN),
// see TAMVORIN_QML_STATIC_PLUGINS in cmake/TamvorinBuild.cmake). Qt's
// generated type registration of a module then registers it with the QML
// engine from a static object when its file is linked; the engine registers
// the module's C++ types when a document first imports it. Nothing in a
// program calls that file's function, so the linker would leave it in the
// library's archive: the reference below pulls it in.
//
// TAMVORIN_LINK_QML_MODULE(<Qt's registration function>, <plugin class>)
// The plugin class is used when the modules are built with static plugins;
// only then does the line need Qt's headers.
#if defined(TAMVORIN_QML_STATIC_PLUGINS)
#include <QtQml/QQmlExtensionPlugin>
#define TAMVORIN_LINK_QML_MODULE(registerTypes, pluginClass) Q_IMPORT_QML_PLUGIN(pluginClass)
#else
#define TAMVORIN_LINK_QML_MODULE(registerTypes, pluginClass) \
    extern void registerTypes(); \
    [[gnu::used]] static void (*const tamvorinLinked_##registerTypes)() = &registerTypes;
#endif
