#pragma once

#include "libraries/TamvorinUi/controller/SavePathAsker.h"

// The program's answer to "where to save": the save-file dialog of the
// desktop (Qt Widgets; the program runs a QApplication).
class DialogSavePathAsker : public Tamvorin::SavePathAsker
{
public:
    QString askSavePath(const QString &proposedPath, const QString &filter) override;
};
