#include "ReportDataDocument.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "ReportDataLogging.h"

#include <QDir>
#include <QDomImplementation>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QStringConverter>
#include <QTextStream>
#include <QXmlStreamReader>
#include <QtConcurrent/QtConcurrentRun>
#include "core/database/FileHelper.h"

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace Tamvorin {

Q_LOGGING_CATEGORY(lcReportData, "tamvorin.reporting.reportdata")

namespace {

void (*beforeReplaceHook)() = nullptr;

// An element being built: whitespace-only text is held back until it is
// known whether the element has child elements (then it is layout and
// dropped) or not (then it is the element's text, such as the blank marker).
struct OpenElement
{
    QDomNode node;
    QString pendingSpace;
    bool hasElementChild = false;
};

void appendText(QDomDocument &document, QDomNode &parent, const QString &text)
{
    // One text node per run of text, so that a text update replaces all of it.
    QDomNode last = parent.lastChild();
    if (last.isText() && !last.isCDATASection()) {
        QDomText lastText = last.toText();
        lastText.appendData(text);
        return;
    }
    parent.appendChild(document.createTextNode(text));
}

void flushPendingSpace(QDomDocument &document, OpenElement &open)
{
    if (open.pendingSpace.isEmpty())
        return;
    appendText(document, open.node, open.pendingSpace);
    open.pendingSpace.clear();
}

QString declarationData(const QXmlStreamReader &reader)
{
    QString data = QStringLiteral("version=\"%1\"").arg(reader.documentVersion());
    if (!reader.documentEncoding().isEmpty())
        data += QStringLiteral(" encoding=\"%1\"").arg(reader.documentEncoding());
    if (reader.isStandaloneDocument())
        data += QStringLiteral(" standalone=\"yes\"");
    return data;
}

// The document type comes before the root element but must be given to the
// document when it is made, so the prolog is read once on its own.
// A document type whose name holds control characters (a damaged file: the
// stream reader lets them through) or a colon (the reader keeps only the part
// after it, which may start with a digit), or an encoding the writer does not
// know, would be written back in a form no reader accepts or under another
// name.
bool damagedDocumentType(const QByteArray &bytes)
{
    QXmlStreamReader reader(bytes);
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        // A declared encoding the file cannot be written back in: the saved
        // file would not be readable any more.
        if (token == QXmlStreamReader::StartDocument && !reader.documentEncoding().isEmpty()
            && !QStringConverter::encodingForName(reader.documentEncoding().toLatin1().constData()))
            return true;
        if (token == QXmlStreamReader::DTD) {
            const QStringView name = reader.dtdName();
            if (std::any_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x20; }))
                return true;
            if (name.isEmpty())
                return false;
            // The reader gives only the part after a colon of the name.
            const QRegularExpression whole(QStringLiteral("<!DOCTYPE\\s+") + QRegularExpression::escape(name)
                                           + QStringLiteral("[\\s\\[>]"));
            return !(name.front().isLetter() || name.front() == QLatin1Char('_'))
                    || !whole.match(reader.text()).hasMatch();
        }
        if (token == QXmlStreamReader::StartElement || token == QXmlStreamReader::Invalid)
            break;
    }
    return false;
}

// What is checked before any reading: the bytes are there and their
// document type and declared encoding can be read.
bool readableBytes(const QByteArray &bytes, QString *error)
{
    if (bytes.isEmpty()) {
        if (error)
            *error = QStringLiteral("the file is empty");
        return false;
    }
    if (damagedDocumentType(bytes)) {
        if (error)
            *error = QStringLiteral("the document type or the declared encoding is unusable");
        return false;
    }
    return true;
}

QDomDocument documentWithType(const QByteArray &bytes)
{
    QXmlStreamReader reader(bytes);
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::DTD && !reader.dtdName().isEmpty()) {
            QDomImplementation implementation;
            return QDomDocument(implementation.createDocumentType(
                reader.dtdName().toString(), reader.dtdPublicId().toString(), reader.dtdSystemId().toString()));
        }
        if (token == QXmlStreamReader::StartElement || token == QXmlStreamReader::Invalid)
            break;
    }
    // A document type without name: the document exists (nodes can be added
    // to it) and no type is written.
    return QDomDocument(QString());
}

// The whole file; false (logged) when it cannot be opened.
bool readWholeFile(const QString &filePath, QByteArray *bytes, QString *error)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.exists() ? file.errorString() : QStringLiteral("the file does not exist");
        qCWarning(lcReportData, "%s cannot be read: %s", qPrintable(QDir::toNativeSeparators(filePath)),
                  qPrintable(*error));
        return false;
    }
    *bytes = file.readAll();
    return true;
}

void warnUnusable(const QString &filePath, const QString &error)
{
    qCWarning(lcReportData, "%s cannot be read as report data: %s",
              qPrintable(QDir::toNativeSeparators(filePath)), qPrintable(error));
}

// A processing instruction whose name holds a control character (a damaged
// file: the stream reader lets it through) is written back in a form that
// no reader accepts.
bool damagedProcessingInstruction(const QXmlStreamReader &reader, QString *error)
{
    const QStringView target = reader.processingInstructionTarget();
    if (std::none_of(target.begin(), target.end(), [](QChar c) { return c.unicode() < 0x20; }))
        return false;
    if (error) {
        *error = QStringLiteral("a processing instruction has an unusable name (line %1, column %2)")
                     .arg(reader.lineNumber())
                     .arg(reader.columnNumber());
    }
    return true;
}

QString readerError(const QXmlStreamReader &reader)
{
    return QStringLiteral("%1 (line %2, column %3)")
        .arg(reader.errorString())
        .arg(reader.lineNumber())
        .arg(reader.columnNumber());
}

// The attributes of the start tag at `at` ("<name a=\"1\" b=\"2\">" or
// "<name .../>", the form the writer gives them: one blank before each,
// values in double quotes), each with its blank; `end` is where the tag
// ends, `head` its "<name" and `tail` its ">" or "/>". False for anything
// else.
bool splitStartTag(const QByteArray &bytes, qsizetype at, QByteArray *head, QList<QByteArray> *attributes,
                   QByteArray *tail, qsizetype *end)
{
    const qsizetype size = bytes.size();
    qsizetype p = at + 1;
    while (p < size && bytes.at(p) != ' ' && bytes.at(p) != '>' && bytes.at(p) != '/' && bytes.at(p) != '"'
           && bytes.at(p) != '=' && bytes.at(p) != '<')
        ++p;
    if (p == at + 1 || p >= size)
        return false;
    *head = bytes.mid(at, p - at);
    attributes->clear();
    while (p < size && bytes.at(p) == ' ') {
        const qsizetype start = p++;
        const qsizetype nameStart = p;
        while (p < size && bytes.at(p) != '=' && bytes.at(p) != ' ' && bytes.at(p) != '"' && bytes.at(p) != '>'
               && bytes.at(p) != '/' && bytes.at(p) != '<')
            ++p;
        if (p == nameStart || p + 1 >= size || bytes.at(p) != '=' || bytes.at(p + 1) != '"')
            return false;
        const qsizetype close = bytes.indexOf('"', p + 2);
        if (close < 0)
            return false;
        p = close + 1;
        attributes->append(bytes.mid(start, p - start));
    }
    if (p < size && bytes.at(p) == '>')
        *tail = QByteArrayLiteral(">");
    else if (p + 1 < size && bytes.at(p) == '/' && bytes.at(p + 1) == '>')
        *tail = QByteArrayLiteral("/>");
    else
        return false;
    *end = p + tail->size();
    return true;
}

// Whether `file` holds the bytes `written` but for the order of the
// attributes inside start tags: the document lists an element's attributes
// in an order of its own that changes from run to run, so a file written
// before may hold the same document with its attributes the other way round.
// `written` is the document's own output; everything else must be the same
// byte for byte.
bool sameButTheOrderOfAttributes(const QByteArray &written, const QByteArray &file)
{
    qsizetype i = 0;
    qsizetype j = 0;
    const qsizetype size = written.size();
    // Whether the file holds the bytes of `written` from here up to and
    // including the next `marker` (looked for from `from` on); both move past them.
    const auto sameUpTo = [&](const char *marker, qsizetype from) {
        const qsizetype found = written.indexOf(marker, from);
        if (found < 0)
            return false;
        const qsizetype length = found + qsizetype(qstrlen(marker)) - i;
        if (file.size() - j < length || std::memcmp(written.constData() + i, file.constData() + j, length) != 0)
            return false;
        i += length;
        j += length;
        return true;
    };
    while (i < size) {
        if (written.at(i) != '<') {
            if (j >= file.size() || file.at(j) != written.at(i))
                return false;
            ++i;
            ++j;
            continue;
        }
        const QByteArrayView rest = QByteArrayView(written).sliced(i);
        bool same = false;
        if (rest.startsWith("<!--"))
            same = sameUpTo("-->", i + 4);
        else if (rest.startsWith("<![CDATA["))
            same = sameUpTo("]]>", i + 9);
        else if (rest.startsWith("<?"))
            same = sameUpTo("?>", i + 2);
        else if (rest.startsWith("<!") || rest.startsWith("</"))
            same = sameUpTo(">", i + 2);
        else {
            QByteArray head, tail, fileHead, fileTail;
            QList<QByteArray> attributes, fileAttributes;
            qsizetype end = 0;
            qsizetype fileEnd = 0;
            if (!splitStartTag(written, i, &head, &attributes, &tail, &end)
                || !splitStartTag(file, j, &fileHead, &fileAttributes, &fileTail, &fileEnd) || head != fileHead
                || tail != fileTail || attributes.size() != fileAttributes.size())
                return false;
            std::sort(attributes.begin(), attributes.end());
            std::sort(fileAttributes.begin(), fileAttributes.end());
            same = attributes == fileAttributes;
            i = end;
            j = fileEnd;
        }
        if (!same)
            return false;
    }
    return j == file.size();
}

} // namespace

ReportDataDocument::ReportDataDocument(const QString &filePath)
    : m_filePath(filePath)
{
    QByteArray bytes;
    if (!readWholeFile(filePath, &bytes, &m_error))
        return;
    m_valid = parse(bytes, &m_document, &m_error);
    if (!m_valid)
        warnUnusable(filePath, m_error);
}

bool ReportDataDocument::parse(const QByteArray &bytes, QDomDocument *document, QString *error)
{
    if (!readableBytes(bytes, error))
        return false;
    QDomDocument built = documentWithType(bytes);
    QXmlStreamReader reader(bytes);
    reader.setNamespaceProcessing(false);
    QList<OpenElement> open{ OpenElement{ built, QString(), false } };

    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartDocument:
            if (!reader.documentVersion().isEmpty())
                built.appendChild(built.createProcessingInstruction(QStringLiteral("xml"), declarationData(reader)));
            break;
        case QXmlStreamReader::StartElement: {
            OpenElement &parent = open.last();
            parent.pendingSpace.clear();
            parent.hasElementChild = true;
            QDomElement element = built.createElement(reader.qualifiedName().toString());
            const QXmlStreamAttributes attributes = reader.attributes();
            for (const QXmlStreamAttribute &attribute : attributes)
                element.setAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
            parent.node.appendChild(element);
            open.append(OpenElement{ element, QString(), false });
            break;
        }
        case QXmlStreamReader::EndElement: {
            OpenElement closed = open.takeLast();
            if (!closed.hasElementChild)
                flushPendingSpace(built, closed);
            break;
        }
        case QXmlStreamReader::Characters: {
            if (open.size() == 1)
                break; // only layout whitespace can stand outside the root element
            OpenElement &parent = open.last();
            if (reader.isCDATA()) {
                flushPendingSpace(built, parent);
                parent.node.appendChild(built.createCDATASection(reader.text().toString()));
            } else if (reader.isWhitespace()) {
                parent.pendingSpace += reader.text();
            } else {
                flushPendingSpace(built, parent);
                appendText(built, parent.node, reader.text().toString());
            }
            break;
        }
        case QXmlStreamReader::Comment:
            open.last().pendingSpace.clear();
            open.last().node.appendChild(built.createComment(reader.text().toString()));
            break;
        case QXmlStreamReader::ProcessingInstruction:
            if (damagedProcessingInstruction(reader, error))
                return false;
            open.last().pendingSpace.clear();
            open.last().node.appendChild(built.createProcessingInstruction(
                reader.processingInstructionTarget().toString(), reader.processingInstructionData().toString()));
            break;
        case QXmlStreamReader::EntityReference:
            flushPendingSpace(built, open.last());
            open.last().node.appendChild(built.createEntityReference(reader.name().toString()));
            break;
        default:
            break;
        }
    }
    if (reader.hasError()) {
        if (error)
            *error = readerError(reader);
        return false;
    }
    if (built.documentElement().isNull()) {
        if (error)
            *error = QStringLiteral("the file has no root element");
        return false;
    }
    *document = built;
    return true;
}

QStringList ReportDataDocument::parameterTexts(const QString &filePath, const QString &id)
{
    QByteArray bytes;
    QString error;
    QStringList texts;
    if (!readWholeFile(filePath, &bytes, &error))
        return texts;
    if (!parameterTexts(bytes, id, &texts, &error))
        warnUnusable(filePath, error);
    return texts;
}

bool ReportDataDocument::parameterTexts(const QByteArray &bytes, const QString &id, QStringList *texts,
                                        QString *error)
{
    texts->clear();
    if (!readableBytes(bytes, error))
        return false;

    // The elements open at the reader's place, the root first. Text is kept
    // only inside a wanted parameter, by the rules parse() builds text nodes
    // by; a closed element's text joins its parent's, as QDomElement::text()
    // joins the texts of the children.
    struct Open
    {
        QString text;
        QString pendingSpace;
        bool hasElementChild = false;
        bool collects = false;
        qsizetype slot = -1; // the parameter's place in texts
    };
    QList<Open> open;
    bool rootSeen = false;
    bool dataRoot = false;
    bool parametersSeen = false;
    qsizetype parametersDepth = -1; // index in `open` of the root's first "parameters" while open

    const auto flushPendingSpace = [](Open &element) {
        element.text += element.pendingSpace;
        element.pendingSpace.clear();
    };

    QXmlStreamReader reader(bytes);
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            const QStringView name = reader.qualifiedName();
            bool collects = false;
            qsizetype slot = -1;
            if (open.isEmpty()) {
                rootSeen = true;
                dataRoot = name == QLatin1String("NCReportData");
            } else {
                Open &parent = open.last();
                parent.pendingSpace.clear();
                parent.hasElementChild = true;
                collects = parent.collects;
                if (dataRoot && open.size() == 1 && !parametersSeen && name == QLatin1String("parameters")) {
                    parametersSeen = true;
                    parametersDepth = open.size();
                } else if (parametersDepth >= 0 && name == QLatin1String("d")
                           && reader.attributes().value(QLatin1String("id")) == id) {
                    collects = true;
                    slot = texts->size();
                    texts->append(QString());
                }
            }
            open.append(Open{ QString(), QString(), false, collects, slot });
            break;
        }
        case QXmlStreamReader::EndElement: {
            if (open.isEmpty())
                break;
            Open closed = open.takeLast();
            if (open.size() == parametersDepth)
                parametersDepth = -1;
            if (!closed.collects)
                break;
            if (!closed.hasElementChild)
                flushPendingSpace(closed);
            if (closed.slot >= 0)
                (*texts)[closed.slot] = closed.text;
            if (!open.isEmpty() && open.last().collects)
                open.last().text += closed.text;
            break;
        }
        case QXmlStreamReader::Characters: {
            if (open.isEmpty() || !open.last().collects)
                break;
            Open &parent = open.last();
            if (reader.isCDATA()) {
                flushPendingSpace(parent);
                parent.text += reader.text();
            } else if (reader.isWhitespace()) {
                parent.pendingSpace += reader.text();
            } else {
                flushPendingSpace(parent);
                parent.text += reader.text();
            }
            break;
        }
        case QXmlStreamReader::ProcessingInstruction:
            if (damagedProcessingInstruction(reader, error)) {
                texts->clear();
                return false;
            }
            if (!open.isEmpty())
                open.last().pendingSpace.clear();
            break;
        case QXmlStreamReader::Comment:
            if (!open.isEmpty())
                open.last().pendingSpace.clear();
            break;
        case QXmlStreamReader::EntityReference:
            if (!open.isEmpty() && open.last().collects)
                flushPendingSpace(open.last());
            break;
        default:
            break;
        }
    }
    if (reader.hasError()) {
        if (error)
            *error = readerError(reader);
        texts->clear();
        return false;
    }
    if (!rootSeen) {
        if (error)
            *error = QStringLiteral("the file has no root element");
        texts->clear();
        return false;
    }
    return true;
}

QDomElement ReportDataDocument::topElement(const QString &name) const
{
    if (!m_valid)
        return QDomElement();
    return m_document.firstChildElement(name);
}

QList<QDomElement> ReportDataDocument::descendantElements(const QDomElement &parent, const QString &name)
{
    QList<QDomElement> found;
    if (parent.isNull())
        return found;
    // Depth first, in document order, without recursion.
    QDomNode node = parent.firstChild();
    while (!node.isNull() && node != parent) {
        if (node.isElement() && node.nodeName() == name)
            found.append(node.toElement());
        if (node.hasChildNodes()) {
            node = node.firstChild();
            continue;
        }
        while (!node.isNull() && node != parent && node.nextSibling().isNull())
            node = node.parentNode();
        if (node.isNull() || node == parent)
            break;
        node = node.nextSibling();
    }
    return found;
}

QList<QDomElement> ReportDataDocument::parameters() const
{
    return descendantElements(root().firstChildElement(QStringLiteral("parameters")), QStringLiteral("d"));
}

QDomElement ReportDataDocument::findDataSource(const QString &id) const
{
    const QDomElement dataSources = root().firstChildElement(QStringLiteral("datasources"));
    const QList<QDomElement> candidates = descendantElements(dataSources, QStringLiteral("datasource"));
    for (const QDomElement &dataSource : candidates) {
        if (dataSource.attribute(QStringLiteral("id")) == id)
            return dataSource;
    }
    return QDomElement();
}

QDomElement ReportDataDocument::resetDataSource(const QString &id)
{
    QDomElement old = findDataSource(id);
    if (old.isNull())
        return old;
    const QDomElement oldColumns = descendantElements(old, QStringLiteral("columns")).value(0);
    const QList<QDomElement> oldColumnList = descendantElements(oldColumns, QStringLiteral("column"));

    QDomElement fresh = m_document.createElement(QStringLiteral("datasource"));
    fresh.setAttribute(QStringLiteral("id"), id);
    old.parentNode().replaceChild(fresh, old);

    QDomElement columns = m_document.createElement(QStringLiteral("columns"));
    fresh.appendChild(columns);
    for (const QDomElement &oldColumn : oldColumnList) {
        QDomElement column = m_document.createElement(QStringLiteral("column"));
        column.setAttribute(QStringLiteral("type"), QStringLiteral("string"));
        // The column's name is its text; a comment in front of it is no name.
        const QDomNode first = oldColumn.firstChild();
        const QString name = first.isText() ? first.nodeValue() : oldColumn.text();
        column.appendChild(m_document.createTextNode(name));
        columns.appendChild(column);
    }
    return fresh;
}

void ReportDataDocument::setElementText(QDomElement element, const QString &text)
{
    if (element.isNull())
        return;
    QDomNode first = element.firstChild();
    if (first.isText()) {
        first.setNodeValue(text);
        return;
    }
    element.appendChild(element.ownerDocument().createTextNode(text));
}

void ReportDataDocument::setBeforeReplaceHook(void (*hook)())
{
    beforeReplaceHook = hook;
}

bool ReportDataDocument::save()
{
    if (!m_valid)
        return false;
    // Serialised first: the document ends every line with a flush, which
    // on the file itself would be one write call per line.
    QByteArray bytes;
    {
        QTextStream stream(&bytes, QIODevice::WriteOnly);
        m_document.save(stream, 1, QDomNode::EncodingFromDocument);
    }
    // A file that holds these bytes already, or the same document with its
    // attributes in another order, is not written again (a cleared template
    // is saved cleared at every start); one that could not be written over
    // is still refused below, as before.
    if (QFileInfo(m_filePath).isWritable()) {
        QFile current(m_filePath);
        if (current.open(QIODevice::ReadOnly) && current.size() == bytes.size()) {
            const QByteArray held = current.readAll();
            if (held == bytes || sameButTheOrderOfAttributes(bytes, held))
                return true;
        }
    }
    QString error;
    const auto write = [this, &bytes, &error]() -> bool {
        // Written beside the file, read back and parsed before it takes the
        // file's place: the document can write forms that its own reader
        // refuses (a control character in a processing instruction), and a
        // file that cannot be read would be lost at the next start.
        const QFileInfo info(m_filePath);
        if (info.exists() && !info.isWritable()) {
            error = QStringLiteral("the file is not writable");
            return false;
        }
        QTemporaryFile file(info.absoluteFilePath() + QStringLiteral(".XXXXXX"));
        if (!file.open() || file.write(bytes) != bytes.size() || !file.flush()) {
            error = file.errorString();
            return false;
        }
        QByteArray written;
        if (file.seek(0))
            written = file.readAll();
        QDomDocument reread;
        QString readError;
        if (written != bytes || !parse(written, &reread, &readError)) {
            error = written != bytes ? QStringLiteral("the written file reads back differently")
                                     : QStringLiteral("the written file cannot be read again: %1").arg(readError);
            return false;
        }
        if (info.exists())
            file.setPermissions(QFile::permissions(m_filePath));
#ifdef Q_OS_UNIX
        if (::fsync(file.handle()) != 0) {
            error = QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
#endif
        file.close();
        if (beforeReplaceHook)
            beforeReplaceHook();
        if (!FileHelper::replaceFile(file.fileName(), m_filePath, &error))
            return false;
        file.setAutoRemove(false);
        return true;
    };
    const bool saved = QtConcurrent::run(write).result();
    if (!saved) {
        qCWarning(lcReportData, "%s could not be saved, the previous file is kept: %s",
                  qPrintable(QDir::toNativeSeparators(m_filePath)), qPrintable(error));
    }
    return saved;
}

} // namespace Tamvorin
