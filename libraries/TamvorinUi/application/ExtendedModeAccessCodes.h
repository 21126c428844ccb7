#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class QSettings;

namespace TamvorinUi {

// The access codes that unlock the extended (admin) mode at run time. The
// codes are never kept in clear: each is a salted PBKDF2-HMAC-SHA256 digest
// with the admin mode type it unlocks (0 extended mode, 1 extended mode with
// the raw-value log). They come from the settings group "ExtendedMode"
// (array "accessCodes", keys "adminModeType" and "digest"), so a site can
// replace them; without that setting the program's built-in digests apply.
// Entered text is compared in constant time against every entry and is never
// logged or stored.
class ExtendedModeAccessCodes
{
public:
    struct Entry
    {
        int adminModeType = 0;
        int iterations = 0;
        QByteArray salt;
        QByteArray digest;
    };

    static constexpr int DefaultIterations = 20000;
    static constexpr int MinimumIterations = 1000;

    // The built-in entries.
    static ExtendedModeAccessCodes defaults();
    // The entries of the settings; the built-in ones when the group holds
    // none. Malformed entries are skipped with a warning.
    static ExtendedModeAccessCodes fromSettings(QSettings &settings);
    // Writes the entries into the settings (replacing the stored ones).
    void save(QSettings &settings) const;

    // The admin mode type of the first entry the text matches, -1 when none
    // does. The empty text matches nothing.
    int adminModeTypeFor(const QString &code) const;

    QList<Entry> entries() const { return m_entries; }
    void append(const Entry &entry) { m_entries.append(entry); }

    // A new entry for a code with a random salt; for setting up a site's codes.
    static Entry makeEntry(const QString &code, int adminModeType, int iterations = DefaultIterations);
    // "pbkdf2-sha256$<iterations>$<salt base64>$<digest base64>"; parse
    // returns false for anything else.
    static QString format(const Entry &entry);
    static bool parse(const QString &text, int adminModeType, Entry *entry);

private:
    QList<Entry> m_entries;
};

} // namespace TamvorinUi
