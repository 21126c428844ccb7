/*
 * Reads two semicolon-separated tables into rows of strings and answers look-ups on them by linear
 * scan. load chooses the valve list for the language, and readRows and splitRows turn each file
 * into m_valveRows or m_kvRows; setRows fills the same two lists without files. The look-ups
 * narrow step by step: a manufacturer selects types, both select designs, and all three give
 * findValve a row index. The table id in such a row is the key for table, and number turns
 * catalogue texts into values.
 */
#include "ValveCatalogue.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QtNumeric>

namespace TamvorinUi {

namespace {
// The one type that findValve accepts with an empty design; the comparison is case-sensitive, so
// the list must spell it exactly like this.
const QString SJust = QStringLiteral("S-JUST");
} // namespace

QString ValveCatalogue::valveListPath(const QString &directory, const QString &localeName)
{
    // Keeps what stands before the first "_": "pt_BR" gives "pt", and a name without "_" is taken
    // whole.
    const QString language = localeName.section(QLatin1Char('_'), 0, 0);
    const QString base = directory + QLatin1Char('/') + QLatin1String(ValveListBaseName);
    if (!language.isEmpty()) {
        const QString variant = base + QLatin1Char('.') + language + QLatin1String(".csv");
        if (QFileInfo::exists(variant))
            return variant;
    }
    return base + QLatin1String(".csv");
}

QString ValveCatalogue::kvTablePath(const QString &directory)
{
    return directory + QLatin1Char('/') + QLatin1String(KvTableFileName);
}

QList<QStringList> ValveCatalogue::splitRows(const QByteArray &bytes)
{
    QList<QStringList> rows;
    // One decoder for the whole file: a byte-order mark is dropped once, at the start.
    QStringDecoder decoder(QStringDecoder::Utf8);
    qsizetype start = 0;
    while (start < bytes.size()) {
        // Cutting the raw bytes at the line feed cannot split a character, because UTF-8 has no
        // byte below 0x80 inside a multi-byte sequence.
        qsizetype end = bytes.indexOf('\n', start);
        // A last line without a line feed runs to the end of the bytes; start then passes the size
        // and the loop ends.
        if (end < 0)
            end = bytes.size();
        const QString line = decoder.decode(QByteArrayView(bytes).sliced(start, end - start));
        // A blank CR LF line decodes to a lone carriage return; kept, it would become a row whose
        // first field is "\r" and show up in the selection lists.
        if (line.size() > 1)
            rows.append(line.split(QLatin1Char(';')));
        start = end + 1;
    }
    return rows;
}

QList<QStringList> ValveCatalogue::readRows(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return splitRows(file.readAll());
}

void ValveCatalogue::load(const QString &directory, const QString &localeName)
{
    // The path is kept even when the file then gives no rows; isComplete is the test for usable
    // data.
    m_valveListFile = valveListPath(directory, localeName);
    m_valveRows = readRows(m_valveListFile);
    m_kvRows = readRows(kvTablePath(directory));
}

void ValveCatalogue::setRows(QList<QStringList> valveRows, QList<QStringList> kvRows)
{
    m_valveRows = std::move(valveRows);
    m_kvRows = std::move(kvRows);
    m_valveListFile.clear();
}

QString ValveCatalogue::field(const QStringList &row, int column)
{
    // Only the upper end is checked, so column must not be negative; the column enums keep to
    // that.
    return column < row.size() ? row.at(column) : QString();
}

QString ValveCatalogue::designEntry(const QStringList &row)
{
    // designs and findValve both build the entry here, so a chosen entry such as "20 (A)" matches
    // its row again character by character.
    return field(row, SizeColumn) + QLatin1String(" (") + field(row, DesignColumn) + QLatin1Char(')');
}

QStringList ValveCatalogue::manufacturers() const
{
    QStringList list{QLatin1String(Placeholder)};
    for (qsizetype i = 1; i < m_valveRows.size(); ++i) {
        const QString manufacturer = field(m_valveRows.at(i), ManufacturerColumn);
        // Only neighbours are compared: rows A, A, B, A give A, B, A after the placeholder. One
        // entry per manufacturer therefore needs a list grouped by manufacturer.
        if (manufacturer != list.constLast())
            list.append(manufacturer);
    }
    return list;
}

QStringList ValveCatalogue::types(const QString &manufacturer) const
{
    QStringList list{QLatin1String(Placeholder)};
    if (manufacturer == QLatin1String(Placeholder))
        return list;
    for (qsizetype i = 1; i < m_valveRows.size(); ++i) {
        const QStringList &row = m_valveRows.at(i);
        // Rows of other manufacturers are passed over before types are compared, so one standing
        // between two rows of the same type does not make that type appear twice.
        if (field(row, ManufacturerColumn) != manufacturer)
            continue;
        const QString type = field(row, TypeColumn);
        if (type != list.constLast())
            list.append(type);
    }
    return list;
}

QStringList ValveCatalogue::designs(const QString &manufacturer, const QString &type) const
{
    QStringList list{QLatin1String(Placeholder)};
    if (manufacturer == QLatin1String(Placeholder) || type == QLatin1String(Placeholder))
        return list;
    for (qsizetype i = 1; i < m_valveRows.size(); ++i) {
        const QStringList &row = m_valveRows.at(i);
        // Equal entries are not merged; findValve resolves such an entry to the first of its rows.
        if (field(row, ManufacturerColumn) == manufacturer && field(row, TypeColumn) == type)
            list.append(designEntry(row));
    }
    return list;
}

int ValveCatalogue::findValve(const QString &manufacturer, const QString &type, const QString &design) const
{
    for (qsizetype i = 1; i < m_valveRows.size(); ++i) {
        const QStringList &row = m_valveRows.at(i);
        if (field(row, ManufacturerColumn) != manufacturer || field(row, TypeColumn) != type)
            continue;
        if (designEntry(row) == design || (design.isEmpty() && type == SJust))
            return int(i);
    }
    return -1;
}

int ValveCatalogue::findValve(const QString &manufacturer, const QString &type) const
{
    for (qsizetype i = 1; i < m_valveRows.size(); ++i) {
        const QStringList &row = m_valveRows.at(i);
        if (field(row, ManufacturerColumn) == manufacturer && field(row, TypeColumn) == type)
            return int(i);
    }
    return -1;
}

ValveCatalogue::KvTable ValveCatalogue::table(const QString &id) const
{
    KvTable table;
    for (qsizetype i = 1; i < m_kvRows.size(); ++i) {
        const QStringList &row = m_kvRows.at(i);
        // The id is compared exactly, so the caller passes it without a carriage return, as
        // tableId delivers it.
        if (field(row, KvTableIdColumn) != id)
            continue;
        // Settings and Kv values grow together, so one index names the same row in both.
        // Correction factors skip rows marked "-", so that list can be shorter and its indexes
        // need not line up.
        table.settings.append(field(row, KvSettingColumn));
        table.kvValues.append(field(row, KvValueColumn));
        const QString factor = field(row, KvCorrectionColumn).trimmed();
        if (factor != QLatin1String(Missing))
            table.correctionFactors.append(factor);
    }
    return table;
}

double ValveCatalogue::number(const QString &text, bool *ok)
{
    QString copy = text;
    // "2,5" becomes "2.5", while "1,234,5" has two commas, stays unchanged and fails to parse.
    if (copy.count(QLatin1Char(',')) == 1)
        copy.replace(QLatin1Char(','), QLatin1Char('.'));
    bool parsed = false;
    // QString::toDouble reads the C locale's notation and ignores surrounding white space.
    double value = copy.trimmed().toDouble(&parsed);
    // Texts such as "inf" and "nan" parse successfully and are turned away here.
    if (parsed && !qIsFinite(value))
        parsed = false;
    if (ok)
        *ok = parsed;
    return parsed ? value : 0.0;
}

} // namespace TamvorinUi
