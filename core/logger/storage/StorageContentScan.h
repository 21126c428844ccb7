#pragma once

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>

#include <functional>

namespace Tamvorin {

// One logged file of a storage as its link-file entry (and, when the entry lacks
// them, the file itself) describes it. A scan builds these on its worker thread;
// the parser turns them into LoggedFileType rows on the GUI thread.
struct LoggedFileEntry
{
    QString filePath;
    QDateTime startDateTime; // start of the log process
    QDateTime fileDateTime;  // from the day folder and file name
    QDateTime endDateTime;
    int interval = 0; // seconds
    QString title;
    QString sensors;
};
using LoggedFileEntries = QList<LoggedFileEntry>;

// Reads the link file of a storage root into the list of its logged files, in
// link-file order. Entries without a title, with a folder or file name of
// another form, or naming a file outside the root are skipped with a warning;
// so is an entry whose logged file is missing while the entry lacks its end
// data. A link file that cannot be read gives an empty list.
//
// `aborted` is asked before each line; `progress` receives whole percent values
// (at most one call per percent). `endsEarly` (when given) tells whether the
// link file was cut off within an entry: its last line has no line end and is
// no whole entry.
LoggedFileEntries scanStorageContent(const QString &root, const std::function<bool()> &aborted = {},
                                     const std::function<void(double)> &progress = {}, bool *endsEarly = nullptr);

} // namespace Tamvorin

Q_DECLARE_METATYPE(Tamvorin::LoggedFileEntries)
