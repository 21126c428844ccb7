#include "SavePathAsker.h"

#include <QDir>
#include <QFileInfo>

namespace Tamvorin {

SavePathAsker::~SavePathAsker() = default;

FolderSavePathAsker::FolderSavePathAsker(const QString &folder)
    : m_folder(folder)
{
}

QString FolderSavePathAsker::askSavePath(const QString &proposedPath, const QString &filter)
{
    m_lastProposedPath = proposedPath;
    m_lastFilter = filter;
    QDir().mkpath(m_folder);
    return QDir(m_folder).filePath(QFileInfo(proposedPath).fileName());
}

} // namespace Tamvorin
