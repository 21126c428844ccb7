/*
 * Builds the card's files as text and writes them below the temporary root. addBlock() writes each
 * printout through printoutText(), collects one compact JSON item per printout, and hands these to
 * writeLinkFile(), which wraps them in the script frame. The two static methods need no fixture
 * object, so a test can also write a single file with contents of its own.
 */
#include "MemoryCardFixture.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace TamvorinTest {

namespace {

// The instrument's script frame around the JSON object: 33 characters before,
// 9 after (the closing of the measurement array and the object).
const QString LinkPrefix = QStringLiteral("var skarveth_memory_block_data = ");
const QString LinkTail = QStringLiteral("\r\n]\r\n};\r\n");

void writeText(const QString &path, const QString &text)
{
    // Opening a file for writing does not create its folders, so they are made first. An existing
    // file is replaced.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(text.toUtf8());
}

} // namespace

MemoryCardFixture::MemoryCardFixture()
{
    QDir().mkpath(memoryPath());
}

void MemoryCardFixture::writeLinkFile(const QString &path, const QString &directory, const QString &mainTag,
                                      const QStringList &links)
{
    QJsonObject head{ { QStringLiteral("directory"), directory }, { QStringLiteral("main_tag"), mainTag } };
    for (int tag = 2; tag <= 8; ++tag)
        head.insert(QStringLiteral("sub_tag_0%1").arg(tag), QString());
    // Compact output ends directly with the closing brace, with no line feed after it; the removal
    // of exactly one character below depends on that.
    QString text = LinkPrefix + QString::fromUtf8(QJsonDocument(head).toJson(QJsonDocument::Compact));
    text.chop(1); // the object stays open for the measurement array
    text += QStringLiteral(",\r\n\"measurements\":[\r\n");
    QStringList items;
    for (const QString &link : links)
        items << link;
    // The links go in unchecked and joined by commas, so malformed items reach the file as given;
    // an empty list leaves an empty array.
    text += items.join(QStringLiteral(",\r\n")) + LinkTail;
    writeText(path, text);
}

QString MemoryCardFixture::printoutText(const Printout &printout)
{
    QString text = QStringLiteral("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">"
                                  "<title>Printout</title></head><body>\n");
    // With the default printout these become "1;15.07.25", "2;10:15:30" and "115;5"; the caller's
    // lines follow them.
    QStringList lines{ QStringLiteral("1;") + printout.dateTime.toString(QStringLiteral("dd.MM.yy")),
                       QStringLiteral("2;") + printout.dateTime.toString(QStringLiteral("HH:mm:ss")),
                       QStringLiteral("115;%1").arg(printout.application) };
    lines += printout.dataLines;
    for (const QString &line : std::as_const(lines))
        text += QStringLiteral("<!--") + line + QStringLiteral(">\n");
    // The data lines open a comment but end in a plain ">", so for an HTML reader the first one
    // runs on until the "-->" here and hides the whole block. A data line containing "-->" would
    // end it early.
    text += QStringLiteral("<!-- -->\n<p>Stored measurement</p>\n");
    // Without rows the whole script is left out, and the units are not used.
    if (!printout.rows.isEmpty()) {
        QStringList rows;
        for (const QList<double> &row : printout.rows) {
            QStringList values;
            // Default formatting keeps six significant digits, so 2.5 stays "2.5" but 1234567
            // becomes "1.23457e+06".
            for (double value : row)
                values << QString::number(value);
            rows << QLatin1Char('[') + values.join(QLatin1Char(',')) + QLatin1Char(']');
        }
        text += QStringLiteral("<script type=\"application/x-javascript\">\nvar OFFSET = 0;\nvar DATALENGTH = %1;\n")
                    .arg(printout.rows.size());
        text += QStringLiteral("var Values = [") + rows.join(QLatin1Char(',')) + QStringLiteral("];\n");
        // Numbered from 1 and driven by the units alone: two units give options1 and options2,
        // whatever the width of the rows.
        for (int channel = 0; channel < printout.units.size(); ++channel)
            text += QStringLiteral("var options%1 = {title:{x: \"Time [s]\", y: \"%2\"}, grid:true};\n")
                        .arg(channel + 1)
                        .arg(printout.units.at(channel));
        text += QStringLiteral("</script>\n");
    }
    text += QStringLiteral("</body></html>\n");
    return text;
}

QString MemoryCardFixture::addBlock(const QString &directory, const QString &mainTag, const QList<Printout> &printouts)
{
    const QString folder = memoryPath() + QLatin1Char('/') + directory;
    QStringList links;
    for (const Printout &printout : printouts) {
        writeText(folder + QLatin1Char('/') + printout.fileName, printoutText(printout));
        // The time is cut to minutes here, "15.07.25 10:15" for the default printout, and the
        // application number is written as a string.
        const QJsonObject item{ { QStringLiteral("link"), printout.fileName },
                                { QStringLiteral("time_date"),
                                  printout.dateTime.toString(QStringLiteral("dd.MM.yy HH:mm")) },
                                { QStringLiteral("qorb_id"), QString::number(printout.application) } };
        links << QString::fromUtf8(QJsonDocument(item).toJson(QJsonDocument::Compact));
    }
    QDir().mkpath(folder);
    // Only the last part of the directory names the file: "A/B" gives "A/B/B.JS", while the JSON
    // keeps the full "A/B".
    writeLinkFile(folder + QLatin1Char('/') + QFileInfo(directory).fileName() + QStringLiteral(".JS"), directory,
                  mainTag, links);
    return folder;
}

} // namespace TamvorinTest
