#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QUrl>
#include <QVariantMap>

namespace TamvorinUi {

// What the firmware applets share about their files: the checked download
// (the server's list file names one image, which becomes a local path and a
// part of an address only after its name was checked), the path of an
// external tool, and the check of an image or package before a tool gets it.
class FirmwareFiles
{
    Q_DECLARE_TR_FUNCTIONS(TamvorinUi::FirmwareFiles)

public:
    // The server's image names carry a prefix that the local copy drops.
    static constexpr int ServerPrefixLength = 3;
    static constexpr int MaximumListFileSize = 4096;

    // The download server's address from the setting FirmwareDownload/QorbsModuleServer
    // (one server serves every firmware applet), else the placeholder; no "/" at the end.
    static QString downloadServer();

    // The image name a list file holds: its text without surrounding blanks
    // and line ends, when it is one plain file name ending in `suffix` that
    // keeps a name after the server prefix; else empty with the reason.
    static QString imageNameFromList(const QByteArray &content, const QString &suffix, QString *error = nullptr);

    // {valid, serverName, localName, imageUrl, localPath, localUrl, error} of
    // a downloaded list file: the image lies on the server in `serverFolder`
    // (a path beginning and ending with "/") and is stored in `localFolder`.
    static QVariantMap listEntry(const QUrl &listFile, const QString &suffix, const QString &serverFolder,
                                 const QString &localFolder);

    // The program of an external tool: the setting `group`/toolPath when set
    // (relative to the program's folder unless absolute), else
    // `defaultRelativePath` beside the program.
    static QString toolPath(const QString &group, const QString &defaultRelativePath);

    // Why a firmware file cannot be handed to a tool (missing, not a file,
    // empty, unreadable); empty when it can.
    static QString unusableFileReason(const QString &path);

    // A URL chosen in a dialog or a folder list as a local path; other texts
    // as they stand.
    static QString localPathOf(const QUrl &url);
};

} // namespace TamvorinUi
