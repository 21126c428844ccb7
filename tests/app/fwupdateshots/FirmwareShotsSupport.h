#pragma once

// What the firmware-update screenshot programs share beyond the program
// window driver: image files and the window's dialogs.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageLogContext>
#include <QQmlListReference>
#include <QQuickWindow>
#include <QString>

#include <cstdio>

#include "tests/support/ProgramWindowDriver.h"

namespace TamvorinTest {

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

} // namespace TamvorinTest
