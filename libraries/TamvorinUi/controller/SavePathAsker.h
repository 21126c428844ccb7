#pragma once

#include <QString>

namespace Tamvorin {

// Asks where a file shall be saved. The program answers with its save-file
// dialog; tests, the soak run and the screenshot programs answer themselves.
class SavePathAsker
{
public:
    virtual ~SavePathAsker();
    // proposedPath: folder and file name offered; filter: "*.csv;;*.*" style.
    // Returns the chosen path, empty when the user cancelled.
    virtual QString askSavePath(const QString &proposedPath, const QString &filter) = 0;
};

// Answers every question with the proposed file name inside one folder,
// without asking anybody: for unattended runs of the program.
class FolderSavePathAsker : public SavePathAsker
{
public:
    explicit FolderSavePathAsker(const QString &folder);
    QString askSavePath(const QString &proposedPath, const QString &filter) override;
    QString folder() const { return m_folder; }
    // What the last question proposed (empty before the first).
    QString lastProposedPath() const { return m_lastProposedPath; }
    QString lastFilter() const { return m_lastFilter; }

private:
    QString m_folder;
    QString m_lastProposedPath;
    QString m_lastFilter;
};

} // namespace Tamvorin
