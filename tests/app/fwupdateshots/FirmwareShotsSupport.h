#pragma once

// What the firmware-update screenshot programs share: the warning counter,
// files, the applets of a root view and its dialogs.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageLogContext>
#include <QQmlListReference>
#include <QQuickWindow>
#include <QString>

#include <cstdio>

#include "tests/support/QuickWindowDriver.h"

namespace TamvorinTest {

inline int firmwareShotsWarnings = 0;

// Counts what the engine warns about; no Bluetooth adapter and no update
// server here is not the view's fault.
inline void countFirmwareShotsWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const bool environment = (context.category && QByteArray(context.category).startsWith("qt.bluetooth"))
        || message.contains(QLatin1String("Bluez")) || message.startsWith(QLatin1String("Update check failed:"));
    const bool counted = type != QtDebugMsg && type != QtInfoMsg && !environment;
    if (counted)
        ++firmwareShotsWarnings;
    std::fprintf(stderr, "%s%s [%s]\n", counted ? "WARNING: " : "", qPrintable(message),
                 context.category ? context.category : "");
}

inline void runFor(int ms)
{
    waitFor([]() { return false; }, ms);
}

inline QByteArray imageBytes(int size, int seed)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 13 + seed) & 0xFF);
    return bytes;
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Position of the applet loader of that object name in a list of the root view.
inline int appletIndex(QObject *root, const char *list, const char *name)
{
    QQmlListReference applets(root, list);
    for (qsizetype i = 0; i < applets.count(); ++i) {
        if (applets.at(i)->objectName() == QLatin1String(name))
            return int(i);
    }
    return -1;
}

inline QObject *appletLoader(QObject *root, const char *list, const char *name)
{
    QQmlListReference applets(root, list);
    const int index = appletIndex(root, list, name);
    return index >= 0 ? applets.at(index) : nullptr;
}

// The open message dialog of the window, if any.
inline QObject *openMessage(QQuickWindow *window)
{
    for (QObject *object : window->findChildren<QObject *>()) {
        if (QByteArray(object->metaObject()->className()).startsWith("TvDialogFlickableText")
            && object->property("opened").toBool())
            return object;
    }
    return nullptr;
}

// The open dialog of that object name, if any.
inline QObject *openDialog(QQuickWindow *window, const QString &objectName)
{
    for (QObject *object : window->findChildren<QObject *>(objectName)) {
        if (object->property("opened").toBool())
            return object;
    }
    return nullptr;
}

} // namespace TamvorinTest
