#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QString>
#include <QStringList>

namespace Tamvorin {

// One report data file held in memory for the length of one operation of
// ReportXmlDataController: read, changed, written back in one piece.
//
// The file is only ever opened for reading, so a missing file is never
// created, and a file that cannot be parsed is never written over: isValid()
// is false and save() refuses. Whitespace that is the whole text of an
// element (the single blank " " that marks an emptied field) survives the
// round trip; whitespace between elements is layout and is written anew.
class ReportDataDocument
{
public:
    // Reads and parses the file; logs why when it exists but cannot be used.
    explicit ReportDataDocument(const QString &filePath);

    bool isValid() const { return m_valid; }
    const QString &filePath() const { return m_filePath; }
    QDomDocument &document() { return m_document; }
    const QString &errorText() const { return m_error; }

    // The document's first child element of that name (null when missing or
    // when the file could not be parsed).
    QDomElement topElement(const QString &name) const;
    // The first child element NCReportData.
    QDomElement root() const { return topElement(QStringLiteral("NCReportData")); }
    // Every element `d` inside the root's first child element "parameters",
    // in document order.
    QList<QDomElement> parameters() const;
    // The first element `datasource` with that id inside the root's first
    // child element "datasources"; null when there is none.
    QDomElement findDataSource(const QString &id) const;
    // Replaces the datasource by a new one of the same id holding only its
    // columns (each of type "string", with its old name); rows, comments and
    // other children are gone. Returns the new element, null when the file
    // has no datasource of that id.
    QDomElement resetDataSource(const QString &id);

    // A first child that is a text node takes the text; otherwise a new text
    // node is appended. The empty text empties the element.
    static void setElementText(QDomElement element, const QString &text);
    // Every descendant element of that name, in document order.
    static QList<QDomElement> descendantElements(const QDomElement &parent, const QString &name);

    // Writes the document over its file through a temporary file that
    // replaces it in one step, so a crash or a full disk leaves the previous
    // file complete: indented by one space per level, in the encoding its
    // declaration names (UTF-8 without one). The writing runs on the global
    // thread pool and the caller waits for it. Refused for a document that is
    // not valid; a failed write keeps the old file and is logged. A writable
    // file that holds exactly the new bytes already is left untouched (not
    // written, not synced). Returns success.
    bool save();

    // Test seam: called when the new content is complete in the temporary
    // file, right before it replaces the file (a test kills the process there).
    static void setBeforeReplaceHook(void (*hook)());

    // Parses report data XML. The document keeps its declaration, document
    // type, comments and processing instructions. False (with a reason and
    // the line and column) when the bytes are empty or not well-formed.
    static bool parse(const QByteArray &bytes, QDomDocument *document, QString *error);

    // The texts of the parameters with that id, in document order, read from
    // the file without building its document: what parameters() and
    // QDomElement::text() of a document of the same file give (whitespace
    // kept or dropped by the same rules). A file the document could not use
    // gives none and is logged the same way.
    static QStringList parameterTexts(const QString &filePath, const QString &id);
    // The same from bytes; false (with the reason) when they are no document.
    static bool parameterTexts(const QByteArray &bytes, const QString &id, QStringList *texts, QString *error);

private:
    QString m_filePath;
    QDomDocument m_document;
    QString m_error;
    bool m_valid = false;
};

} // namespace Tamvorin
