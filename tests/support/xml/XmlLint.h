#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace TamvorinTest {

// One element as xmllint printed it: name, attributes, its text when it has
// no child elements (kept exactly, blanks included) and its child elements.
struct XmlNode
{
    QString name;
    QMap<QString, QString> attributes;
    QString text;
    QList<XmlNode> children;

    QString attribute(const QString &key) const { return attributes.value(key); }
    // The texts of the child elements, in order (the cells of a row).
    QStringList childTexts() const;
};

// Checks files with the system's xmllint (package libxml2-utils), so that
// what the program writes is judged by a parser other than its own.
class XmlLint
{
public:
    static bool isAvailable();
    // xmllint --noout: empty when the file is well-formed, else its messages.
    static QString problems(const QString &filePath);
    // The elements that xmllint --xpath selects, in document order; empty
    // when the expression selects nothing. The expression must select elements.
    static QList<XmlNode> select(const QString &filePath, const QString &xpath);
    // Shorthands: the text of each selected element, or one attribute of each.
    static QStringList texts(const QString &filePath, const QString &xpath);
    static QStringList attributes(const QString &filePath, const QString &xpath, const QString &attribute);
    // The cells of each selected row element.
    static QList<QStringList> rows(const QString &filePath, const QString &xpath);
    // The first lines of the file up to the root element (declaration, document type).
    static QStringList prolog(const QString &filePath);
};

} // namespace TamvorinTest
