/*
 * Turns report templates and their XML data files into one PDF, in three stages: load, lay out,
 * paint. Templates and data are read completely before the output is opened; Layout then builds
 * blocks from the template rows and Flow distributes them over a page list shared by all
 * templates. Painting comes last, because only then is the total page count known. Templates and
 * parameters must be set before the run; a failed run leaves its reason in m_error and the page
 * count at 0.
 */
#include "ReportRenderer.h"

#include "ReportTemplate.h"
#include "core/reporting/reportdata/ReportDataDocument.h"

#include <QColor>
#include <QDir>
#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>

#include <memory>
#include "core/database/SaveFileCommit.h"

namespace Tamvorin {

namespace {

// Page tokens stay unresolved until the page count of the whole document is
// known; private-use characters cannot clash with report text.
const QChar PageToken(0xE000);
const QChar PagesToken(0xE001);

struct DataTable
{
    QStringList columns;
    QList<QStringList> rows;
    QString folder; // images named in cells are relative to the data file

    // Rows may hold fewer cells than there are columns. With columns A, B, C and a row of two
    // cells, column C has index 2, which is not below the row's size of 2, so the result is empty,
    // just as for an unknown column or a row out of range.
    QString cell(int row, const QString &column) const
    {
        const int c = int(columns.indexOf(column));
        if (c < 0 || row < 0 || row >= rows.size() || c >= rows.at(row).size())
            return QString();
        return rows.at(row).at(c);
    }
};

struct DataFile
{
    QHash<QString, QString> parameters;
    QHash<QString, DataTable> tables;
};

// Fills *out from the parameters and datasource elements; it stays untouched when the file is
// missing, unreadable or damaged. A repeated id replaces the earlier entry. Cells belong to
// columns by position alone, so their order in a row matters. Column names are trimmed because
// cell() compares them exactly, while cell texts keep their blanks.
bool readDataFile(const QString &path, DataFile *out, QString *error)
{
    QFile file(path);
    if (!file.exists()) {
        *error = ReportRenderer::tr("The report data file %1 is missing.").arg(QFileInfo(path).fileName());
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        *error = ReportRenderer::tr("The report data file %1 cannot be read: %2")
                     .arg(QFileInfo(path).fileName(), file.errorString());
        return false;
    }
    QDomDocument document;
    QString parseError;
    if (!ReportDataDocument::parse(file.readAll(), &document, &parseError)) {
        *error = ReportRenderer::tr("The report data file %1 is damaged: %2")
                     .arg(QFileInfo(path).fileName(), parseError);
        return false;
    }
    const QDomElement root = document.documentElement();
    const QString folder = QFileInfo(path).absolutePath();
    for (QDomElement d = root.firstChildElement(QStringLiteral("parameters")).firstChildElement(QStringLiteral("d"));
         !d.isNull(); d = d.nextSiblingElement(QStringLiteral("d")))
        out->parameters.insert(d.attribute(QStringLiteral("id")), d.text());
    for (QDomElement s = root.firstChildElement(QStringLiteral("datasources")).firstChildElement(QStringLiteral("datasource"));
         !s.isNull(); s = s.nextSiblingElement(QStringLiteral("datasource"))) {
        DataTable table;
        table.folder = folder;
        for (QDomElement c = s.firstChildElement(QStringLiteral("columns")).firstChildElement(QStringLiteral("column"));
             !c.isNull(); c = c.nextSiblingElement(QStringLiteral("column")))
            table.columns.append(c.text().trimmed());
        for (QDomElement r = s.firstChildElement(QStringLiteral("row")); !r.isNull();
             r = r.nextSiblingElement(QStringLiteral("row"))) {
            QStringList cells;
            for (QDomElement d = r.firstChildElement(QStringLiteral("d")); !d.isNull();
                 d = d.nextSiblingElement(QStringLiteral("d")))
                cells.append(d.text());
            table.rows.append(cells);
        }
        out->tables.insert(s.attribute(QStringLiteral("id")), table);
    }
    return true;
}

// What the expressions of one template see: its parameters (the caller's
// win over the data files'), its datasources and, inside a table, one row.
struct Scope
{
    QHash<QString, QString> parameters;
    // Points into the tables of the data files, which the run keeps alive until it returns. Those
    // tables must not change after loading, or the pointers would dangle; copying a Scope is fine,
    // since the copies share the same targets.
    QHash<QString, const DataTable *> sources;
    // Taken from the first data file of the template and used for relative image paths in P:
    // values, even when the value came from a later file or from the caller.
    QString parameterFolder;
    const DataTable *rowTable = nullptr;
    int row = -1;

    // P: names a parameter, R: a column of the current row, D: a datasource and column, read from
    // its first row. The first dot divides a D: reference: "D:sensor.max.x" has it at index 8,
    // which gives the source "sensor" and the column "max.x". An unknown prefix or source yields
    // an empty string and leaves *folder as it was.
    QString value(const QString &ref, QString *folder = nullptr) const
    {
        if (ref.startsWith(QLatin1String("P:"))) {
            if (folder)
                *folder = parameterFolder;
            return parameters.value(ref.mid(2));
        }
        if (ref.startsWith(QLatin1String("R:"))) {
            if (!rowTable)
                return QString();
            if (folder)
                *folder = rowTable->folder;
            return rowTable->cell(row, ref.mid(2));
        }
        if (ref.startsWith(QLatin1String("D:"))) {
            const int dot = int(ref.indexOf(QLatin1Char('.')));
            const DataTable *table = sources.value(ref.mid(2, dot - 2));
            if (!table)
                return QString();
            if (folder)
                *folder = table->folder;
            return table->cell(0, ref.mid(dot + 1));
        }
        return QString();
    }

    // "----" marks a value nobody supplied; blanks mark an emptied field.
    bool holds(const ReportCondition &c) const
    {
        // Only the looked-up value is trimmed, so a comparison value with blanks around it can
        // never be equal. AnyOf without children is false, AllOf without children is true.
        switch (c.kind) {
        case ReportCondition::Empty: return value(c.ref).trimmed().isEmpty();
        case ReportCondition::NonEmpty: return !value(c.ref).trimmed().isEmpty();
        case ReportCondition::Equals: return value(c.ref).trimmed() == c.value;
        case ReportCondition::Differs: return value(c.ref).trimmed() != c.value;
        case ReportCondition::AnyOf:
            for (const ReportCondition &child : c.children)
                if (holds(child))
                    return true;
            return false;
        case ReportCondition::AllOf: return holdsAll(c.children);
        }
        return false;
    }

    // An empty list holds, so bands, rows and items without conditions are shown.
    bool holdsAll(const QList<ReportCondition> &conditions) const
    {
        for (const ReportCondition &c : conditions)
            if (!holds(c))
                return false;
        return true;
    }

    // Replaces the references in a single pass over the template text. Inserted values are not
    // searched again, so a "{page}" inside report data is printed as it stands; braces that do not
    // match the pattern stay as well. A reference without a value disappears from the text.
    QString expand(const QString &text) const
    {
        static const QRegularExpression token(QStringLiteral("\\{(page|pages|[PDR]:[^{}]+)\\}"));
        QString out;
        qsizetype last = 0;
        auto it = token.globalMatch(text);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            out += QStringView(text).mid(last, m.capturedStart() - last);
            const QString name = m.captured(1);
            if (name == QLatin1String("page"))
                out += PageToken;
            else if (name == QLatin1String("pages"))
                out += PagesToken;
            else
                out += value(name);
            last = m.capturedEnd();
        }
        out += QStringView(text).mid(last);
        return out;
    }
};

// One drawing step, with all lengths in device dots. An image uses only its rectangle and picture;
// a rule uses only the top edge of its rectangle.
struct Op
{
    enum Kind { Text, Image, Rule };
    Kind kind = Text;
    QRectF rect;
    QString text;
    QFont font;
    QColor color = Qt::black;
    int flags = 0;
    QImage image;
};

struct Block
{
    QList<Op> ops; // relative to the block's top left
    double height = 0;
};

// Holds body content only, already at its final position. Header and footer are kept once per
// template run and found through templateIndex when the page is painted.
struct Page
{
    int templateIndex = 0;
    QList<Op> ops;
};

struct TemplateRun
{
    ReportTemplate report;
    Scope scope;
    Block header;
    Block footer;
};

// Measures rows and builds blocks without painting anything. Millimetres become dots through the
// resolution: at 300 dpi one millimetre is 300 / 25.4, about 11.81 dots. The device supplies the
// font metrics, so it must already have its final resolution when a row is measured.
class Layout
{
public:
    Layout(QPaintDevice *device, double dpi) : m_device(device), m_dotsPerMm(dpi / 25.4) {}

    double mm(double value) const { return value * m_dotsPerMm; }

    QFont font(const ReportTemplate &t, const ReportItem &item) const
    {
        QFont f(t.fontFamily);
        f.setPointSizeF(item.fontSize > 0 ? item.fontSize : t.fontSize);
        f.setBold(item.bold);
        f.setItalic(item.italic);
        return f;
    }

    // One row at the block's left edge; items keep their width even when
    // their condition leaves them out, so columns stay aligned.
    Block row(const ReportTemplate &t, const ReportRow &row, const Scope &scope, double width)
    {
        Block block;
        if (!scope.holdsAll(row.conditions))
            return block;
        const double top = mm(row.spaceBefore);
        double fixed = 0;
        int shared = 0;
        for (const ReportItem &item : row.items) {
            fixed += mm(item.width);
            shared += item.width <= 0 ? 1 : 0;
        }
        // Items without a width share what the fixed ones leave. In a row of 180 mm with widths
        // 40, 0 and 0, fixed is 40 and shared is 2, so each open item gets 70 mm. When the fixed
        // widths already exceed the row, the share is 0 rather than negative.
        const double share = shared ? qMax(0.0, width - fixed) / shared : 0;
        const double pad = mm(0.6);
        double x = 0;
        double height = 0;
        for (const ReportItem &item : row.items) {
            const double w = item.width > 0 ? mm(item.width) : share;
            const double left = x;
            x += w;
            if (!scope.holdsAll(item.conditions))
                continue;
            if (item.kind == ReportItem::Text) {
                Op op;
                op.font = font(t, item);
                op.text = scope.expand(item.value);
                QString colourName = item.color;
                if (!item.colorRef.isEmpty()) {
                    const QString fromData = scope.value(item.colorRef).trimmed();
                    if (QColor::isValidColor(fromData))
                        colourName = fromData;
                }
                if (QColor::isValidColor(colourName))
                    op.color = QColor(colourName);
                op.flags = item.align | Qt::AlignTop | (item.wrap ? Qt::TextWordWrap : Qt::TextSingleLine);
                const QFontMetricsF metrics(op.font, m_device);
                QString measured = op.text;
                // The real numbers are not known yet, so three digits stand in for them while
                // measuring; the line breaks and the height then allow for page numbers up to 999.
                measured.replace(PageToken, QLatin1String("999")).replace(PagesToken, QLatin1String("999"));
                const double inner = qMax(1.0, w - 2 * pad);
                // The huge height leaves wrapping as the only constraint. An empty text still gets
                // the height of one line, so a row with blank values keeps its place; only
                // conditions make a text item disappear.
                const QRectF bounds = metrics.boundingRect(QRectF(0, 0, inner, 1e7), op.flags, measured);
                const double h = qMax(metrics.height(), bounds.height());
                op.rect = QRectF(left + pad, top, inner, h);
                block.ops.append(op);
                height = qMax(height, h);
            } else {
                QString folder;
                // For an image, value is one reference such as a P: or R: name, not text with
                // braces. A relative path is resolved against the folder the reference supplied,
                // and an absolute path stays as it is.
                const QString path = scope.value(item.value, &folder).trimmed();
                if (path.isEmpty())
                    continue;
                const QImage image = loadImage(QDir(folder).absoluteFilePath(path));
                if (image.isNull())
                    continue; // a missing picture is left out, the report still prints
                const double boxW = w - 2 * pad;
                const double boxH = item.height > 0 ? mm(item.height) : boxW;
                // The smaller factor keeps the proportions and fits both sides: a box of 40 by 30
                // and a picture of 800 by 400 give 0.05 and 0.075, so the picture becomes 40 by
                // 20. Small pictures are enlarged in the same way. Without an item height the box
                // is a square.
                const double scale = qMin(boxW / image.width(), boxH / image.height());
                const QSizeF size(image.width() * scale, image.height() * scale);
                double ix = left + pad;
                if (item.align & Qt::AlignRight)
                    ix = left + w - pad - size.width();
                else if (item.align & Qt::AlignHCenter)
                    ix = left + (w - size.width()) / 2;
                Op op;
                op.kind = Op::Image;
                op.image = image;
                op.rect = QRectF(QPointF(ix, top), size);
                block.ops.append(op);
                height = qMax(height, size.height());
            }
        }
        // Nothing visible means height 0, without the space before the row or the rule below it.
        // The callers rely on this to recognise rows, sections and table rows that have nothing to
        // print.
        if (block.ops.isEmpty())
            return block;
        block.height = top + height + mm(0.8);
        if (row.ruleBelow) {
            Op rule;
            rule.kind = Op::Rule;
            rule.rect = QRectF(0, block.height, width, 0);
            block.ops.append(rule);
            block.height += mm(1.2);
        }
        return block;
    }

    Block rows(const ReportTemplate &t, const QList<ReportRow> &rows, const Scope &scope, double width)
    {
        Block all;
        for (const ReportRow &r : rows)
            append(&all, this->row(t, r, scope, width));
        return all;
    }

    static void append(Block *to, const Block &from)
    {
        for (Op op : from.ops) {
            op.rect.translate(0, to->height);
            to->ops.append(op);
        }
        to->height += from.height;
    }

private:
    // Pictures that failed to load are cached as well, so a missing logo used in many rows is
    // looked for only once. The cache lasts as long as the Layout, that is for one run.
    QImage loadImage(const QString &path)
    {
        auto it = m_images.constFind(path);
        if (it != m_images.constEnd())
            return *it;
        QImage image(path);
        m_images.insert(path, image);
        return image;
    }

    QPaintDevice *m_device;
    double m_dotsPerMm;
    QHash<QString, QImage> m_images;
};

// Flows the blocks of the body onto pages: a block that does not fit starts a
// new page (rows are never split), a table repeats its header there.
class Flow
{
public:
    // Opens a page at once, so each template begins on a page of its own and put() always has a
    // last page to add to. A template whose body prints nothing therefore still yields one page
    // with its header and footer.
    Flow(QList<Page> *pages, int templateIndex, double top, double bottom, double left)
        : m_pages(pages), m_template(templateIndex), m_top(top), m_bottom(bottom), m_left(left)
    {
        newPage();
    }

    double remaining() const { return m_bottom - m_y; }
    double fullHeight() const { return m_bottom - m_top; }
    bool atTop() const { return m_y <= m_top; }

    // Space before a band is dropped at the top of a page, and it never pushes the position below
    // the bottom edge.
    void space(double height)
    {
        if (!atTop())
            m_y = qMin(m_bottom, m_y + height);
    }

    void newPage()
    {
        Page page;
        page.templateIndex = m_template;
        m_pages->append(page);
        m_y = m_top;
    }

    // Places a block; the repeat block goes first on every new page.
    void place(const Block &block, const Block *repeat = nullptr)
    {
        if (block.height <= 0)
            return;
        // With 10 left and a block of 15 a new page begins. A block taller than a whole page is
        // placed at the top anyway and runs past the bottom; the remaining height is then
        // negative, so the next block moves on to a new page. Without the atTop() test such a
        // block would leave an empty page before it.
        if (block.height > remaining() && !atTop()) {
            newPage();
            if (repeat)
                put(*repeat);
        }
        put(block);
    }

private:
    void put(const Block &block)
    {
        for (Op op : block.ops) {
            op.rect.translate(m_left, m_y);
            m_pages->last().ops.append(op);
        }
        m_y += block.height;
    }

    QList<Page> *m_pages;
    int m_template;
    double m_top;
    double m_bottom;
    double m_left;
    double m_y = 0;
};

void paintOp(QPainter *painter, const Op &op, int page, int pages)
{
    switch (op.kind) {
    case Op::Text: {
        QString text = op.text;
        text.replace(PageToken, QString::number(page)).replace(PagesToken, QString::number(pages));
        painter->setFont(op.font);
        painter->setPen(op.color);
        // The rectangle is made twice as high so that text which turns out taller than measured is
        // not cut off at its lower edge. The flags align to the top, so the extra room does not
        // move the text.
        painter->drawText(op.rect.adjusted(0, 0, 0, op.rect.height()), op.flags, text);
        break;
    }
    case Op::Image:
        painter->drawImage(op.rect, op.image);
        break;
    case Op::Rule:
        painter->setPen(QPen(Qt::darkGray, 2));
        painter->drawLine(op.rect.topLeft(), op.rect.topRight());
        break;
    }
}

} // namespace

// With false the parameters survive, so they can serve several runs; templates, error, source type
// and page count start afresh either way.
void ReportRenderer::reset(bool clearParameters)
{
    m_templates.clear();
    m_error.clear();
    m_sourceType = FileSource;
    m_pageCount = 0;
    if (clearParameters)
        m_parameters.clear();
}

void ReportRenderer::setReportSourceType(int type)
{
    m_sourceType = type;
}

void ReportRenderer::setReportFile(const QString &fileName, bool)
{
    m_templates = {fileName};
}

void ReportRenderer::setReportBatch(const QList<QString> &fileNames)
{
    m_templates = fileNames;
}

void ReportRenderer::addParameter(const QString &id, const QVariant &value)
{
    // Values are kept as strings, and a type that QVariant cannot convert becomes an empty one. A
    // second call with the same id replaces the first.
    m_parameters.insert(id, value.toString());
}

bool ReportRenderer::loadFonts()
{
    // The search runs once per process and its result is kept, even if it found nothing. Rendering
    // goes on without these fonts, since the caller ignores the result.
    static const bool loaded = [] {
        if (QFontDatabase::families().contains(QStringLiteral("Liberation Sans")))
            return true;
        bool any = false;
        for (const QString &folder : {QStringLiteral("/usr/share/fonts/truetype/liberation2"),
                                      QStringLiteral("/usr/share/fonts/truetype/liberation")}) {
            const QDir dir(folder);
            // The call stands to the left of "|| any" on purpose: the other way round, the first
            // font loaded would short-circuit the expression and the remaining files would never
            // be registered.
            for (const QString &name : dir.entryList({QStringLiteral("*.ttf")}, QDir::Files))
                any = QFontDatabase::addApplicationFont(dir.filePath(name)) >= 0 || any;
        }
        return any;
    }();
    return loaded;
}

bool ReportRenderer::runReportToPdfWriter(const QString &fileName, int resolution, bool, int, const QString &)
{
    m_error.clear();
    m_pageCount = 0;
    if (m_sourceType != FileSource) {
        m_error = tr("Only report templates from files can be rendered.");
        return false;
    }
    if (m_templates.isEmpty()) {
        m_error = tr("No report template was given.");
        return false;
    }
    // An unusable resolution is replaced, not clamped: 50 becomes 300, not 72.
    if (resolution < 72 || resolution > 1200)
        resolution = 300;
    loadFonts();

    // Templates and their data files first: nothing is written when one is
    // missing or damaged.
    QList<TemplateRun> runs;
    QHash<QString, std::shared_ptr<DataFile>> dataFiles;
    for (const QString &path : std::as_const(m_templates)) {
        const QString name = QFileInfo(path).fileName();
        QFile file(path);
        if (!file.exists()) {
            m_error = tr("The report template %1 is missing.").arg(name);
            return false;
        }
        if (!file.open(QIODevice::ReadOnly)) {
            m_error = tr("The report template %1 cannot be read: %2").arg(name, file.errorString());
            return false;
        }
        TemplateRun run;
        QString error;
        if (!run.report.parse(file.readAll(), &error)) {
            m_error = tr("The report template %1 is damaged: %2").arg(name, error);
            return false;
        }
        const QDir templateFolder = QFileInfo(path).absoluteDir();
        for (const ReportDataSourceRef &source : std::as_const(run.report.dataSources)) {
            if (source.file.isEmpty())
                continue;
            // The cleaned absolute path is the cache key, so "data.xml" and "./data.xml" in the
            // same folder share one entry, and a file used by several datasources or templates is
            // read once.
            const QString dataPath = QDir::cleanPath(templateFolder.absoluteFilePath(source.file));
            std::shared_ptr<DataFile> &data = dataFiles[dataPath];
            if (!data) {
                data = std::make_shared<DataFile>();
                if (!readDataFile(dataPath, data.get(), &error)) {
                    m_error = error;
                    return false;
                }
            }
            // The first data file supplies all its parameters and the later ones only fill gaps;
            // the caller's are inserted last and overwrite. If the first file has X=1, the second
            // X=2 and Y=3, and the caller gives X=9, the template sees X=9 and Y=3.
            if (run.scope.parameterFolder.isEmpty()) {
                run.scope.parameterFolder = QFileInfo(dataPath).absolutePath();
                run.scope.parameters = data->parameters;
            } else {
                for (auto it = data->parameters.cbegin(); it != data->parameters.cend(); ++it)
                    if (!run.scope.parameters.contains(it.key()))
                        run.scope.parameters.insert(it.key(), it.value());
            }
            auto table = data->tables.constFind(source.id);
            // A datasource the file lacks is an empty one.
            if (table != data->tables.constEnd())
                run.scope.sources.insert(source.id, &table.value());
        }
        for (auto it = m_parameters.cbegin(); it != m_parameters.cend(); ++it)
            run.scope.parameters.insert(it.key(), it.value());
        runs.append(run);
    }

    // The output goes to a temporary file first, so an existing PDF stays as it was until the
    // commit. Returning early discards the temporary file.
    QSaveFile target(fileName);
    if (!target.open(QIODevice::WriteOnly)) {
        m_error = tr("The PDF file %1 cannot be written: %2").arg(QFileInfo(fileName).fileName(), target.errorString());
        return false;
    }
    QPdfWriter writer(&target);
    writer.setResolution(resolution);
    writer.setPageSize(QPageSize(QPageSize::A4));
    // Without writer margins its width and height cover the whole sheet and positions count from
    // the paper's edge; the template's own margins are added during layout. Resolution, page size
    // and margins must be set before the Layout is built and the page is measured.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setCreator(QCoreApplication::applicationName());
    writer.setTitle(QFileInfo(fileName).completeBaseName());

    Layout layout(&writer, resolution);
    const double pageWidth = writer.width();
    const double pageHeight = writer.height();
    QList<Page> pages;
    for (int i = 0; i < runs.size(); ++i) {
        TemplateRun &run = runs[i];
        const ReportTemplate &t = run.report;
        const double left = layout.mm(t.marginLeft);
        const double width = pageWidth - left - layout.mm(t.marginRight);
        run.header = layout.rows(t, t.pageHeader, run.scope, width);
        run.footer = layout.rows(t, t.pageFooter, run.scope, width);
        // A header adds its height and a gap of 2 mm: a margin of 15 mm and a header of 20 mm let
        // the body begin at 37 mm, without a header at 15 mm. The footer narrows the page from
        // below in the same way.
        const double top = layout.mm(t.marginTop) + run.header.height + (run.header.height > 0 ? layout.mm(2) : 0);
        const double bottom = pageHeight - layout.mm(t.marginBottom) - run.footer.height
                            - (run.footer.height > 0 ? layout.mm(2) : 0);
        if (bottom - top < layout.mm(20)) {
            m_error = tr("The page header and footer of %1 leave no room for the report.")
                          .arg(QFileInfo(m_templates.at(i)).fileName());
            return false;
        }
        Flow flow(&pages, i, top, bottom, left);
        for (const ReportBand &band : t.body) {
            if (!run.scope.holdsAll(band.conditions))
                continue;
            if (band.kind == ReportBand::Section) {
                QList<Block> blocks;
                double total = 0;
                for (const ReportRow &row : band.rows) {
                    blocks.append(layout.row(t, row, run.scope, width));
                    total += blocks.last().height;
                }
                if (total <= 0)
                    continue;
                flow.space(layout.mm(band.spaceBefore));
                // A section moves to a new page as a whole only if it fits on one. With 60 mm left
                // on a page of 230 mm, a section of 100 mm moves, while one of 300 mm starts here,
                // as it has to be split anyway. The space added just before is lost with the move.
                if (band.keepTogether && total > flow.remaining() && total <= flow.fullHeight() && !flow.atTop())
                    flow.newPage();
                for (const Block &block : std::as_const(blocks))
                    flow.place(block);
                continue;
            }
            const DataTable *table = run.scope.sources.value(band.dataSource);
            if (!table)
                continue;
            // A copy, so that the row stays out of the template's own scope. The table header is
            // laid out with that one, which makes R: references in it empty.
            Scope rowScope = run.scope;
            rowScope.rowTable = table;
            const Block header = layout.rows(t, band.headerRows, run.scope, width);
            bool started = false;
            for (int r = 0; r < table->rows.size(); ++r) {
                rowScope.row = r;
                const Block detail = layout.rows(t, band.rows, rowScope, width);
                // Rows that print nothing are skipped before the header is placed, so a table
                // without any visible row leaves neither a header nor a gap.
                if (detail.height <= 0)
                    continue;
                if (!started) {
                    flow.space(layout.mm(band.spaceBefore));
                    // The header never ends a page without its first row.
                    if (header.height + detail.height > flow.remaining() && !flow.atTop())
                        flow.newPage();
                    flow.place(header);
                    started = true;
                }
                flow.place(detail, &header);
            }
        }
    }

    QPainter painter;
    if (!painter.begin(&writer)) {
        m_error = tr("The PDF file %1 cannot be written.").arg(QFileInfo(fileName).fileName());
        target.cancelWriting();
        return false;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const int total = int(pages.size());
    for (int p = 0; p < total; ++p) {
        // The painter has already opened the first page; another newPage() there would put a blank
        // sheet in front.
        if (p > 0)
            writer.newPage();
        const Page &page = pages.at(p);
        const TemplateRun &run = runs.at(page.templateIndex);
        const double left = layout.mm(run.report.marginLeft);
        // Each operation is copied before it is moved. The header belongs to all pages of the
        // template, and shifting the original would push it further down on every page.
        for (Op op : run.header.ops) {
            op.rect.translate(left, layout.mm(run.report.marginTop));
            paintOp(&painter, op, p + 1, total);
        }
        const double footerTop = pageHeight - layout.mm(run.report.marginBottom) - run.footer.height;
        for (Op op : run.footer.ops) {
            op.rect.translate(left, footerTop);
            paintOp(&painter, op, p + 1, total);
        }
        for (const Op &op : page.ops)
            paintOp(&painter, op, p + 1, total);
    }
    // Ending the painter writes the closing part of the PDF, so it must happen before the commit.
    // The page count is set only after the commit has succeeded.
    painter.end();
    if (!commitSaveFile(target)) {
        m_error = tr("The PDF file %1 cannot be written: %2").arg(QFileInfo(fileName).fileName(), target.errorString());
        return false;
    }
    m_pageCount = total;
    return true;
}

} // namespace Tamvorin
