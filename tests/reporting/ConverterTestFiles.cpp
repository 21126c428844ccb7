/*
 * Reads fixtures and runs command-line tools for the converter tests, reporting failure through
 * return values. schemaViolations() puts the document into a temporary file and hands it to
 * runTool(), whose exit code tells a valid document (0) from an invalid one (above 0) and from a
 * tool that did not run or crashed (-1).
 */
#include "ConverterTestFiles.h"

#include "TestEnvironment.h"

#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryFile>

namespace TamvorinTest {

QByteArray readFixtureFile(const QString &relative)
{
    QFile file(fixturePath(relative));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

ToolRun runTool(const QString &program, const QStringList &arguments, const QByteArray &input)
{
    ToolRun run;
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(10000))
        return run;
    process.write(input);
    // Gives the tool its end of input; one that reads to the end would otherwise wait out the 60
    // seconds.
    process.closeWriteChannel();
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = process.readAllStandardOutput();
    run.errors = process.readAllStandardError();
    return run;
}

QString schemaViolations(const QByteArray &document, const QString &schemaPath)
{
    QTemporaryFile file;
    if (!file.open())
        return QStringLiteral("no temporary file");
    file.write(document);
    // xmllint opens the file by name in another process, so it would miss bytes still in this
    // object's buffer.
    file.flush();
    const ToolRun run = runTool(QStringLiteral("xmllint"),
                                {QStringLiteral("--noout"), QStringLiteral("--schema"), schemaPath, file.fileName()});
    if (run.exitCode == 0)
        return QString();
    if (run.exitCode < 0)
        return QStringLiteral("xmllint did not run (package libxml2-utils)");
    return QString::fromUtf8(run.errors);
}

} // namespace TamvorinTest
