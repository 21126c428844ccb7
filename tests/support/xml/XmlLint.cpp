/*
 * Puts questions about an XML file to the xmllint program and hands the answers to tests as
 * strings and element trees. problems() and select() each start one process through run() and wait
 * for it; texts(), attributes() and rows() are built on select() and reshape its nodes. The prolog
 * is read straight from the file, without xmllint. No result is kept between calls, so a file may
 * change from one call to the next.
 */
#include "XmlLint.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <QtDebug>

namespace TamvorinTest {

namespace {

// Looked up on the search path again at each call; empty when xmllint is not found, which is what
// isAvailable() tests.
QString program()
{
    return QStandardPaths::findExecutable(QStringLiteral("xmllint"));
}

struct Result
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Result run(const QStringList &arguments)
{
    Result result;
    QProcess process;
    process.start(program(), arguments);
    // Waits up to 30000 ms. A program that fails to start ends here too, and the exit code stays
    // -1, so callers take the result as a failure.
    if (!process.waitForFinished(30000)) {
        qWarning() << "xmllint did not finish:" << arguments;
        return result;
    }
    result.exitCode = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

// Builds the element tree of xmllint's node dump (wrapped in one element).
XmlNode readElement(QXmlStreamReader &reader)
{
    // The reader must stand on the element's start tag. A nested call consumes the end tag of its
    // own element, so the break below ends this one.
    XmlNode node;
    node.name = reader.name().toString();
    for (const QXmlStreamAttribute &attribute : reader.attributes())
        node.attributes.insert(attribute.qualifiedName().toString(), attribute.value().toString());
    QString text;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement)
            node.children.append(readElement(reader));
        else if (token == QXmlStreamReader::Characters)
            text += reader.text();
        else if (token == QXmlStreamReader::EndElement)
            break;
    }
    // Beside child elements the collected text is dropped, such as the blanks used for indenting.
    if (node.children.isEmpty())
        node.text = text;
    return node;
}

} // namespace

QStringList XmlNode::childTexts() const
{
    QStringList texts;
    for (const XmlNode &child : children)
        texts.append(child.text);
    return texts;
}

bool XmlLint::isAvailable()
{
    return !program().isEmpty();
}

QString XmlLint::problems(const QString &filePath)
{
    if (!isAvailable())
        return QStringLiteral("xmllint is not installed (scripts/setup.sh installs libxml2-utils)");
    const Result result = run({ QStringLiteral("--noout"), filePath });
    // Messages with exit code 0 count as problems too.
    if (result.exitCode == 0 && result.err.isEmpty())
        return QString();
    return QStringLiteral("exit code %1: %2").arg(result.exitCode).arg(QString::fromUtf8(result.err));
}

QList<XmlNode> XmlLint::select(const QString &filePath, const QString &xpath)
{
    const Result result = run({ QStringLiteral("--xpath"), xpath, filePath });
    if (result.exitCode != 0) {
        // xmllint reports an empty selection through a failing exit code as well; that is an
        // ordinary empty result and gives no warning.
        if (!result.err.contains("XPath set is empty"))
            qWarning() << "xmllint --xpath" << xpath << "failed:" << result.err;
        return {};
    }
    // Several selected elements have no common root, which the reader needs to parse them as one
    // document.
    QXmlStreamReader reader(QByteArray("<xpath-result>") + result.out + QByteArray("</xpath-result>"));
    QList<XmlNode> nodes;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() == QLatin1String("xpath-result"))
            continue;
        // readElement() reads up to the matching end tag, so nested elements do not reach this
        // loop.
        nodes.append(readElement(reader));
    }
    if (reader.hasError())
        qWarning() << "xmllint printed no elements for" << xpath << ":" << reader.errorString();
    return nodes;
}

QStringList XmlLint::texts(const QString &filePath, const QString &xpath)
{
    QStringList texts;
    for (const XmlNode &node : select(filePath, xpath))
        texts.append(node.text);
    return texts;
}

QStringList XmlLint::attributes(const QString &filePath, const QString &xpath, const QString &attribute)
{
    QStringList values;
    for (const XmlNode &node : select(filePath, xpath))
        values.append(node.attribute(attribute));
    return values;
}

QList<QStringList> XmlLint::rows(const QString &filePath, const QString &xpath)
{
    QList<QStringList> rows;
    for (const XmlNode &node : select(filePath, xpath))
        rows.append(node.childTexts());
    return rows;
}

QStringList XmlLint::prolog(const QString &filePath)
{
    QFile file(filePath);
    QStringList lines;
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1String("<?")) || line.startsWith(QLatin1String("<!DOCTYPE")))
            lines.append(line);
        else
            break;
    }
    return lines;
}

} // namespace TamvorinTest
