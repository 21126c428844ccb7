#pragma once

// The CSV file an applet shares, as a technician's spreadsheet reads it: the
// screenshot programs export through the controller and read the new file
// back with python3's csv module.

#include "ProgramWindowDriver.h"
#include "PythonCsv.h"

#include "libraries/TamvorinUi/controller/AppletControllerBase.h"
#include "libraries/TamvorinUi/controller/FolderShareService.h"

#include <QDirIterator>
#include <QSet>

#include <cstdio>

namespace TamvorinTest {

// The CSV files among the program's exports.
inline QSet<QString> csvExports()
{
    QSet<QString> files;
    QDirIterator it(TamvorinUi::FolderShareService::defaultFolder(), {QStringLiteral("*.csv")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files.insert(it.next());
    return files;
}

// Shares the measurement as CSV and reads the new file back with python3:
// its rows joined by "|", one line each (printed for the log); empty, after
// a failed check saying why, when that failed. `what` names the measurement
// in the checks.
inline QString exportedCsv(TamvorinUi::AppletControllerBase *controller, const QString &what)
{
    const QSet<QString> before = csvExports();
    const int result = controller->shareMeasurement(QStringLiteral("CSV"));
    check(result == 0, QStringLiteral("the CSV export of %1 is done (%2)").arg(what).arg(result));
    QString file;
    check(waitFor(
                  [&]() {
                      const QSet<QString> added = csvExports() - before;
                      file = added.isEmpty() ? QString() : *added.cbegin();
                      return !file.isEmpty();
                  },
                  10000),
          QStringLiteral("the CSV file of %1 lies among the exports").arg(what));
    QString problem;
    const QList<QStringList> rows = pythonCsvRows(file, problem);
    check(!rows.isEmpty(), QStringLiteral("python3 reads the CSV of %1 %2").arg(what, problem));
    QStringList lines;
    for (const QStringList &row : rows)
        lines << row.join(QLatin1Char('|'));
    const QString table = lines.join(QLatin1Char('\n'));
    std::printf("%s:\n%s\n", qPrintable(what), qPrintable(table.left(1200)));
    return table;
}

} // namespace TamvorinTest
