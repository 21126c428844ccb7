#pragma once

#include <QString>

namespace TamvorinUi {

// Shows a folder in the system's file manager, for "Open folder" after an
// export. The file manager is an external program started with the folder
// as its one argument (no shell); its path is the setting
// "FileManager/Program" ("explorer.exe" on Windows, "xdg-open" elsewhere),
// so a site or a test can name another.
class FolderOpener
{
public:
    static constexpr const char *SettingsKey = "FileManager/Program";

    static QString defaultProgram();
    static QString program();
    // Starts the file manager on the folder; false (with the reason in
    // error, translated) when the folder does not exist or the program
    // cannot be started.
    static bool openFolder(const QString &folder, QString *error = nullptr);
};

} // namespace TamvorinUi
