#pragma once

#include <QCoreApplication>
#include <QSaveFile>

namespace Tamvorin {

// Why writing a file failed, for the user: a full disk is named as such (the
// system's words are in its own language), any other failure by the system's
// text. Empty while the file reports no error.
inline QString fileWriteFailure(const QFileDevice &file)
{
    if (file.error() == QFileDevice::ResourceError)
        return QCoreApplication::translate("Tamvorin::FileWrite", "the disk is full");
    return file.error() == QFileDevice::NoError ? QString() : file.errorString();
}

// Commits a QSaveFile only when every byte written reached the file. The
// last bytes of a write wait in the device's buffer, and Qt 6.4's commit()
// replaces the old file even when writing them failed (a full disk): the
// old file would give way to a cut one and the save report success.
// Flushing first catches it; the new file is then discarded and the old one
// stays as it was.
// `failure` (when given) receives fileWriteFailure of a failed commit, taken
// before the cancelled commit puts its own error in its place.
inline bool commitSaveFile(QSaveFile &file, QString *failure = nullptr)
{
    if (!file.flush()) {
        if (failure)
            *failure = fileWriteFailure(file);
        file.cancelWriting();
        file.commit(); // discards the new file
        return false;
    }
    if (file.commit())
        return true;
    if (failure)
        *failure = fileWriteFailure(file);
    return false;
}

} // namespace Tamvorin
