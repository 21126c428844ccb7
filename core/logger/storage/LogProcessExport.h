#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

#include <functional>

namespace Tamvorin {

// One logged file of a log process, as the export needs it.
struct LogProcessExportFile
{
    QString filePath;
    QString sensors;
};
using LogProcessExportFiles = QList<LogProcessExportFile>;

// How an export ends; passed on untranslated, the applet maps them to its messages.
namespace LogProcessExportStatus {
inline constexpr char Success[] = "success";
inline constexpr char AbortRequested[] = "abort_requested";
inline constexpr char AbortLocalFileError[] = "abort_localfile_error";
inline constexpr char AbortLinkFileError[] = "abort_linkfile_error";
inline constexpr char AbortWriteFileError[] = "abort_writefile_error";
inline constexpr char AbortExisting[] = "abort_existing";
} // namespace LogProcessExportStatus

struct LogProcessExportHooks
{
    std::function<bool()> aborted;                                 // asked between files and rows
    std::function<void(double, const QString &)> progress;         // 0..1 of the current file, "2 / 3"
};

// Joins the logged files of one log process (in process order) into one logged
// file below the local storage root, named after the first file (with "_" +
// sensor text before ".XML"), and appends the process's link-file entry (with
// the last file's end) to the local link file. Returns one of the statuses.
//
// Nothing is left behind by a failed or aborted export: the joined file is
// written through a temporary file and kept only once the local link file
// names it; a day folder created for it is removed again when empty.
QString exportLogProcess(const LogProcessExportFiles &files, const QString &remoteStoragePath,
                         const QString &remoteLinkFilePath, const QString &localStorageRoot,
                         const LogProcessExportHooks &hooks = {});

} // namespace Tamvorin

Q_DECLARE_METATYPE(Tamvorin::LogProcessExportFiles)
