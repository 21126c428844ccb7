#pragma once

#include <QString>
#include <QStringList>

namespace Tamvorin {

struct LogProcessRemovalResult
{
    bool success = true;
    QString message; // translated; empty on success
    int removedFiles = 0;
};

// Removes logged files of a storage: first their entries from the link file
// (each entry line with the comment line after it), renumbered and written back
// as a whole, then the files, then day folders left empty. When the link file
// cannot be read or written, no file is removed. Paths that are not a logged
// file inside the root are skipped with a warning.
LogProcessRemovalResult removeLoggedFiles(const QString &root, const QStringList &filePaths);

} // namespace Tamvorin
