// Writes the measurement table of a report data file again and again, each
// time with all cells of one letter ("A", then "B", ...), and prints
// "saved <n>" after every save, until the test kills it.
//   report_data_crash_writer <file> <rows>             saves in a loop
//   report_data_crash_writer <file> <rows> interrupt   kills itself in its first
//                                                       save, right before the new
//                                                       file replaces the old one
#include "core/reporting/reportdata/ReportDataDocument.h"
#include "core/reporting/reportdata/ReportXmlDataController.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>

namespace {

QList<QStringList> rowsOf(int count, QChar letter)
{
    QList<QStringList> rows;
    for (int i = 0; i < count; ++i) {
        QStringList cells;
        for (int column = 0; column < 7; ++column)
            cells.append(QStringLiteral("%1 row %2 column %3").arg(letter).arg(i).arg(column));
        rows.append(cells);
    }
    return rows;
}

void killSelf()
{
    std::printf("replacing\n");
    std::fflush(stdout);
    std::raise(SIGKILL);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 3)
        return 2;
    const QString file = arguments.at(1);
    const int rowCount = arguments.at(2).toInt();
    if (arguments.value(3) == QLatin1String("interrupt"))
        Tamvorin::ReportDataDocument::setBeforeReplaceHook(&killSelf);

    Tamvorin::ReportXmlDataController controller;
    for (int n = 0;; ++n) {
        controller.writeDataSourceRows(rowsOf(rowCount, QChar(QLatin1Char('A' + n % 26))),
                                       QStringLiteral("MeasurementData"), file);
        std::printf("saved %d\n", n);
        std::fflush(stdout);
    }
}
