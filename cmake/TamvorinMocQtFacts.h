// What moc would learn from Qt's own headers and needs for this project's
// classes. moc runs without Qt's include folders (cmake/TamvorinMoc.cmake);
// it is handed this file instead, and Qt's qqmlintegration.h for the QML_*
// registration macros. moc's output must stay what it was with Qt's headers.
//
// moc takes from the headers a class header includes:
//  - classes with Q_OBJECT: a pointer to one in a signal, slot, invokable or
//    property gets its meta type registered in moc's output;
//  - Q_DECLARE_METATYPE: the same for that type by value;
//  - Q_DECLARE_INTERFACE: the interface id for Q_INTERFACES (moc stops
//    with "Undefined interface" without it);
//  - macros that expand to what moc reads (Q_CLASSINFO, Q_PROPERTY...),
//    and macros tested in #if around such lines.
// A Qt type new in such a signature or property needs its line here when
// Qt's header declares it that way (a type moc knows by itself - QString,
// QVariant, QUrl, QDateTime, QObject * and the like - needs none). Compare
// moc's output with -DTAMVORIN_MOC_QT_HEADERS=ON (docs/building.md, "Build cost").
// Only what is listed is known to every moc run, whether or not the class
// header includes the Qt header: list a type only when a class header that
// uses it in a signature includes it.

// QtQml
class QQmlEngine : public QObject { Q_OBJECT };
Q_DECLARE_METATYPE(QJSValue)
Q_DECLARE_INTERFACE(QQmlParserStatus, "org.qt-project.Qt.QQmlParserStatus")
// The interface id in Q_PLUGIN_METADATA of Qt's generated QML plugin class
// (the barcode scanner's module has a plugin of its own).
#define QQmlEngineExtensionInterface_iid "org.qt-project.Qt.QQmlEngineExtensionInterface"

// QtMultimedia
class QVideoSink : public QObject { Q_OBJECT };

// QtBluetooth
Q_DECLARE_METATYPE(QBluetoothUuid)
Q_DECLARE_METATYPE(QBluetoothAddress)
Q_DECLARE_METATYPE(QBluetoothLocalDevice::Error)
Q_DECLARE_METATYPE(QBluetoothLocalDevice::Pairing)
Q_DECLARE_METATYPE(QLowEnergyController::Error)
Q_DECLARE_METATYPE(QLowEnergyService::ServiceError)
Q_DECLARE_METATYPE(QLowEnergyService::ServiceState)
