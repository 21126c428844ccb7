#pragma once

#include "SystemPython.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace TamvorinTest {

// A CSV file (";" between fields) read back as a spreadsheet program would:
// by Python's csv module, as rows of fields. Empty, with Python's complaint
// in `problem`, when it cannot be read.
inline QList<QStringList> pythonCsvRows(const QString &path, QString &problem)
{
    // The distribution's Python starts fastest; any python3 has the csv module.
    QProcess python;
    python.start(systemPython(), { QStringLiteral("-c"),
                            QStringLiteral("import csv, json, sys\n"
                                           "with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:\n"
                                           "    print(json.dumps(list(csv.reader(f, delimiter=';'))))\n"),
                            path });
    QList<QStringList> rows;
    if (!python.waitForFinished(30000) || python.exitCode() != 0) {
        problem = QString::fromUtf8(python.readAllStandardError());
        return rows;
    }
    for (const QJsonValue &row : QJsonDocument::fromJson(python.readAllStandardOutput()).array()) {
        QStringList fields;
        for (const QJsonValue &field : row.toArray())
            fields << field.toString();
        rows << fields;
    }
    return rows;
}

inline QList<QStringList> pythonCsvRows(const QString &path)
{
    QString problem;
    return pythonCsvRows(path, problem);
}

} // namespace TamvorinTest
