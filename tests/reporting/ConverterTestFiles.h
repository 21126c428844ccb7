#pragma once

#include "SystemPython.h"

#include <QByteArray>
#include <QString>

namespace TamvorinTest {

// A file of tests/fixtures, whole; empty when it cannot be read.
QByteArray readFixtureFile(const QString &relative);

// Runs a tool of the test machine (xmllint, python3) with arguments and
// standard input; returns its exit code (-1 when it did not run) and its
// standard output and error.
struct ToolRun
{
    int exitCode = -1;
    QByteArray output;
    QByteArray errors;
};
ToolRun runTool(const QString &program, const QStringList &arguments, const QByteArray &input = QByteArray());

// xmllint --noout --schema <schema> on the document; empty when it is valid,
// else what xmllint said.
QString schemaViolations(const QByteArray &document, const QString &schemaPath);

} // namespace TamvorinTest
