#pragma once

#include <QDateTime>
#include <QString>

namespace TamvorinUi {

// Hands a produced file to the user under a time-stamped name. The exporting
// code writes the file to a temporary path, names the target with
// generateTargetFilenameByMimeType (or ...ByExtension) from a base name and the
// data's time stamp, sets it with setTargetFilename, then calls sendFile.
// Implemented by the application's share utility; FolderShareService is the
// plain implementation that saves into a folder.
class FileShareService
{
public:
    // Request id of every export: no answer expected.
    static constexpr int NoResponseText = -4;

    virtual ~FileShareService();

    // "yyyyMMdd" and "_HHmmss_" of a valid date-time, the base name ("data"
    // when empty), ".", the extension ("dat" when empty):
    // 20240305_140709_report.pdf.
    static QString targetFilename(const QString &baseFilename, const QString &extension, const QDateTime &dateTime);
    // The preferred suffix of a MIME type ("pdf", "csv", "xml"; "db" for
    // "application/vnd.sqlite3"); empty for an unknown type.
    static QString suffixForMimeType(const QString &mimeType);

    virtual QString generateTargetFilenameByExtension(const QString &baseFilename, const QString &extension,
                                                      const QDateTime &dateTime) const;
    virtual QString generateTargetFilenameByMimeType(const QString &baseFilename, const QString &mimeType,
                                                     const QDateTime &dateTime) const;

    virtual QString getTargetFilename() const = 0;
    virtual void setTargetFilename(const QString &targetFilename) = 0;
    // Hands the file over under the target name; the title and MIME type
    // describe it, requestId and altImpl are for platform share services.
    virtual void sendFile(const QString &filePath, const QString &title, const QString &mimeType, int requestId,
                          bool altImpl) = 0;
    // Of the last sendFile: where the file now is, or empty when the service
    // keeps no file of its own (a platform share sheet) or it failed.
    virtual QString lastSavedPath() const;
    // Of the last sendFile: why it failed (translated), empty on success.
    virtual QString lastError() const;
};

} // namespace TamvorinUi
