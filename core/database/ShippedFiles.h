#pragma once

#include <QList>
#include <QString>

namespace Tamvorin {

// One file that the program carries in its resources and places into the
// application data folder at start-up.
struct ShippedFile
{
    enum class Folder { Images, Database, Templates };
    enum class Rule {
        ReplaceAtStart,            // copied again at every start unless it holds the shipped bytes
        ReplaceWhenVersionDiffers, // replaced when its FILE_VERSION text differs
        ServiceValues,             // as above, carrying the service company over
        ApplicationDatabase,       // installed or upgraded by the database layer
    };
    // Which FileHelper call handles the file.
    enum class Stage { ApplicationData, ReportTemplates };

    QString resource;
    Folder folder;
    QString fileName;
    Rule rule;
    Stage stage;
};

// The shipped files in the order they are handled. A file whose resource is
// not linked into the program is skipped, so the list names the files of
// later subsystems (report templates, images, value files) already; they are
// placed as soon as their resources exist.
class ShippedFiles
{
public:
    static const QList<ShippedFile> &all();
    // The entry of that file name (first match), or null.
    static const ShippedFile *find(const QString &fileName);
};

} // namespace Tamvorin
