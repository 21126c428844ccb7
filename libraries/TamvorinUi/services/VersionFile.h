#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace TamvorinUi {

// The version text file of the update-availability check: where it lies on
// the download server, and what it says. The file comes from the network and
// is not trusted: only a version of digits and dots and an installer file
// name of the expected form are taken, everything else counts as no answer.
//
// Line 1: words separated by single blanks, the third is the newest version
// ("Tamvorin link 2.4.0.7"); line 2: the installer's file name, in the same
// folder of the server as the version file. Lines end in CR LF or LF.
//
// QML: singleton VersionFile of the module TamvorinUi.Services.
class VersionFile : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    struct Content
    {
        bool valid = false;
        QString version;
        QString installerFileName;
    };

    // Settings group and key of the version file's address; an empty value
    // takes the built-in address of the edition.
    static constexpr const char *SettingsGroup = "UpdateCheck";
    static constexpr const char *UrlKey = "VersionFileUrl";
    // A file larger than this is no version file.
    static constexpr qint64 MaximumFileSize = 16 * 1024;

    explicit VersionFile(QObject *parent = nullptr);

    static Content parse(const QByteArray &data);
    static bool isVersion(const QString &text);
    static bool isInstallerFileName(const QString &text);
    // The built-in address for an application display name; empty for an
    // edition without update check.
    static QString defaultVersionFileUrl(const QString &displayName);

    // {valid, version, installerFileName} of the file at the path.
    Q_INVOKABLE QVariantMap read(const QString &filePath) const;
    // The address from the settings, else the built-in one.
    Q_INVOKABLE QString versionFileUrl(const QString &displayName) const;
    // The installer's address: its file name in the folder of the version
    // file, percent-encoded. Empty when either part is not acceptable.
    Q_INVOKABLE QString installerUrl(const QString &versionFileUrl, const QString &installerFileName) const;
    // The text with the characters of HTML markup escaped, for rich text.
    Q_INVOKABLE QString escaped(const QString &text) const;
};

} // namespace TamvorinUi
