#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>

namespace Tamvorin {

// A report template as read from its XML (format: ReportTemplate.xsd beside
// this file). Only the structure lives here; values are looked up and laid
// out by ReportRenderer.

// A print condition. `ref` names a value: "P:ID" (parameter), "D:Source.COLUMN"
// (first row of a datasource) or "R:COLUMN" (the current row of a table).
struct ReportCondition
{
    enum Kind { Empty, NonEmpty, Equals, Differs, AnyOf, AllOf };
    Kind kind = AllOf;
    QString ref;
    QString value;
    QList<ReportCondition> children;
};

struct ReportItem
{
    enum Kind { Text, Image };
    Kind kind = Text;
    QString value;        // text with {P:..}/{D:..}/{R:..}/{page}/{pages}, or the image's ref
    double width = 0;     // mm; 0 shares what the row leaves over
    double height = 0;    // mm; image box height (the image keeps its aspect inside)
    double fontSize = 0;  // pt; 0 takes the template's
    bool bold = false;
    bool italic = false;
    bool wrap = true;
    QString color;        // a colour name or #rrggbb
    QString colorRef;     // a ref whose value names the colour (wins when it is a valid colour)
    int align = 0;        // Qt::Alignment of the text
    QList<ReportCondition> conditions;
};

struct ReportRow
{
    QList<ReportItem> items;
    QList<ReportCondition> conditions;
    double spaceBefore = 0; // mm
    bool ruleBelow = false;
};

struct ReportBand
{
    enum Kind { Section, Table };
    Kind kind = Section;
    QString dataSource;           // tables: the datasource whose rows repeat the detail
    QList<ReportCondition> conditions;
    QList<ReportRow> headerRows;  // tables: printed before the first row and after every break
    QList<ReportRow> rows;        // section rows, or the detail of one table row
    double spaceBefore = 0;       // mm
    bool keepTogether = false;    // sections: start on a new page rather than split
};

struct ReportDataSourceRef
{
    QString id;
    QString file; // as written: a bare name beside the template or a full path
};

struct ReportTemplate
{
    Q_DECLARE_TR_FUNCTIONS(Tamvorin::ReportTemplate)
public:
    QList<ReportDataSourceRef> dataSources;
    QList<ReportRow> pageHeader;
    QList<ReportRow> pageFooter;
    QList<ReportBand> body;
    QString fontFamily = QStringLiteral("Liberation Sans");
    double fontSize = 9;          // pt
    double marginLeft = 15, marginRight = 15, marginTop = 12, marginBottom = 12; // mm

    // Reads a template; false with a reason (line and column for XML faults)
    // when the bytes are not a template of this format.
    bool parse(const QByteArray &bytes, QString *error);
};

} // namespace Tamvorin
