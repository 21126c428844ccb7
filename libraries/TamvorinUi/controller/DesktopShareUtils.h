#pragma once

#include "PlatformShareUtils.h"

namespace Tamvorin {

class SavePathAsker;

// The desktop: a file is saved where the user chooses in the save-file
// dialog (asked through a SavePathAsker), a text goes to the clipboard.
//
// Saving never loses the source nor an older target: the source itself as
// target needs nothing; otherwise the copy is written beside the target and
// renamed over it only when complete. A failure is reported through
// shareError (and lastError); the remembered folder changes only after a
// successful save.
class DesktopShareUtils : public PlatformShareUtils
{
    Q_OBJECT
public:
    explicit DesktopShareUtils(QObject *parent = nullptr);

    // Not owned; null: saving fails with a message (no one to ask).
    void setSavePathAsker(SavePathAsker *asker) { m_asker = asker; }
    SavePathAsker *savePathAsker() const { return m_asker; }

    // Where the dialog starts: the remembered folder while it exists, else
    // the documents folder.
    QString startFolder() const;
    // "*.csv;;*.*" for a name with a suffix, "*.*" without.
    static QString filterFor(const QString &targetFilename);
    // Copies filePath to target; empty on success, else why not (translated).
    static QString saveCopy(const QString &filePath, const QString &target);

public slots:
    void sendText(QString text, QString subject, QUrl url) override;
    void sendFile(QString filePath, QString title, QString mimeType, int requestId, bool altImpl) override;

private:
    SavePathAsker *m_asker = nullptr;
};

} // namespace Tamvorin
