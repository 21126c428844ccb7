#pragma once

#include <QSaveFile>

namespace Tamvorin {

// Commits a QSaveFile only when every byte written reached the file. The
// last bytes of a write wait in the device's buffer, and Qt 6.4's commit()
// replaces the old file even when writing them failed (a full disk): the
// old file would give way to a cut one and the save report success.
// Flushing first catches it; the new file is then discarded and the old one
// stays as it was.
inline bool commitSaveFile(QSaveFile &file)
{
    if (!file.flush()) {
        file.cancelWriting();
        file.commit(); // discards the new file
        return false;
    }
    return file.commit();
}

} // namespace Tamvorin
