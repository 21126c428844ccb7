#include "FilePickerInterface.h"

namespace TamvorinUi {

FilePickerInterface::FilePickerInterface(QObject *parent)
    : QObject(parent)
{
}

void FilePickerInterface::searchFile()
{
    // The desktop has no platform picker: the item opens a file dialog.
}

void FilePickerInterface::returnFileName(const QString &path)
{
    m_fileName = path;
    emit fileNameChanged(m_fileName);
}

} // namespace TamvorinUi
