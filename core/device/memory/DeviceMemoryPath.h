#pragma once

#include <QString>

namespace Tamvorin {

// Paths that come from files on an analyser's storage (a block's folder, a
// measurement's file name) are only trusted inside the memory folder they were
// read from: a crafted link file must not make the program read, copy or delete
// anything else. Every user of such a path goes through these checks.
class DeviceMemoryPath
{
public:
    // Empty when the text is a usable relative path: not empty, not the memory
    // folder itself, not absolute (also no drive letter or UNC prefix), no ".."
    // component, no NUL. Otherwise a translated reason. "\" counts as a separator.
    static QString relativePathProblem(const QString &relativePath);
    static bool isConfinedRelativePath(const QString &relativePath)
    {
        return relativePathProblem(relativePath).isEmpty();
    }

    // The cleaned absolute path of `relativePath` inside `memoryFolder`, with "/"
    // separators; empty when the path is refused, the reason in *error. When the
    // path (or the nearest part of it) exists, its real location must lie in the
    // memory folder as well, so a symbolic link on the storage cannot lead out.
    static QString resolve(const QString &memoryFolder, const QString &relativePath,
                           QString *error = nullptr);

    // resolve for a measurement file: the block's folder, then the file in it.
    static QString resolveMeasurementFile(const QString &memoryFolder, const QString &directory,
                                          const QString &contentFileName, QString *error = nullptr);
};

} // namespace Tamvorin
