#pragma once

// The program's settings objects. Make every settings object that may write
// through this class instead of QSettings: the file format and place are
// QSettings' own (existing settings read as before), but a write that fails
// keeps the previous file.
//
// Qt 6.4's QSettings writes its file through a QSaveFile and commits it even
// when the last buffered bytes could not be written (a full disk, a file size
// limit): the new file, cut short or empty, replaces the old one and status()
// reports no error. A Settings object keeps a second name (a hard link, or a
// copy where links are not possible) of the old file while it writes, checks
// the new file (every key there, the last line whole) and puts the old one
// back when the check fails. A damaged file that a write replaces is kept
// beside it as "<file>.damaged-<time>".
//
// The first failure of the process, and the first damaged file, are
// announced once through SettingsNotice (for the window's message dialog).
#include <QEvent>
#include <QObject>
#include <QSettings>
#include <QString>

namespace Tamvorin {

class Settings : public QSettings
{
public:
    // The program's settings (organisation and application name).
    Settings();
    // The settings of another application name of the organisation (an
    // empty one: the organisation's own).
    Settings(const QString &organization, const QString &application);
    ~Settings() override;

    // Writes what changed now. False when the file could not be written
    // whole; the previous file is then in place again.
    bool commit();
    // QSettings::sync() through commit(), for code that writes at once.
    void sync() { commit(); }

protected:
    // The write QSettings posts to itself after a change goes through commit().
    bool event(QEvent *event) override;
};

// Writes the settings' changes now: through Settings::commit() for the
// program's settings objects, through QSettings::sync() for others (files
// of a given name).
inline void writeSettingsNow(QSettings &settings)
{
    if (auto *own = dynamic_cast<Settings *>(&settings))
        own->commit();
    else
        settings.sync();
}

// Announces settings problems once per process. Lives in the thread that
// first asks for it; connect with a queued connection from elsewhere.
class SettingsNotice : public QObject
{
    Q_OBJECT

public:
    static SettingsNotice *instance();

    // What was announced so far (empty when nothing was): the file that
    // could not be written, and where a damaged file was kept.
    static QString failedWritePath();
    static QString damagedFileKeptAt();

    // For tests: the next failure and damaged file are announced again.
    static void resetForTest();

signals:
    // The settings could not be written; `path` keeps the previous settings.
    void writeFailed(const QString &path);
    // The settings file could not be read; `keptAt` holds a copy of it.
    void damagedFileKept(const QString &path, const QString &keptAt);

private:
    SettingsNotice() = default;
};

} // namespace Tamvorin
