#include "DialogSavePathAsker.h"

#include <QApplication>
#include <QFileDialog>

QString DialogSavePathAsker::askSavePath(const QString &proposedPath, const QString &filter)
{
    // A widget dialog needs a QApplication; without one there is nobody to ask.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return QString();
    return QFileDialog::getSaveFileName(nullptr, QString(), proposedPath, filter);
}
