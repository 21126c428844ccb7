/*
 * Reads result rows either through QSqlQuery or straight from SQLite's C interface on the
 * connection that Qt has open. A DatabaseStatement prepares and binds in its constructor, next()
 * steps it, and the column readers then convert the current row to the values the Qt driver would
 * give, with shortcuts for common cases. Repeated texts of a column are shared through a small
 * cache per column, and the append functions pack texts into one buffer together with a code for
 * length and form. Pointers obtained from SQLite hold only until the next step or conversion, so
 * whatever outlives the row is copied.
 */
#include "DatabaseRows.h"

#include <cstring>

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QVariant>

#include <sqlite3.h>

#include <limits>

namespace Tamvorin {

// Goes through QVariant, so NULL and text that is not a number give 0.
int QueryRow::integer(int column) const
{
    return m_query.value(column).toInt();
}

// General version built on text(). Returns the number of UTF-16 units added, 0 for an empty text
// and -1 for NULL, so that the caller can tell the two apart although neither adds anything.
qsizetype DatabaseRow::appendText(int column, QString &texts) const
{
    const QString value = text(column);
    if (value.isNull())
        return -1;
    texts.append(value);
    return value.size();
}

// Stores ASCII with one byte per character and anything else as raw UTF-16. The result is the code
// that CompactText::read() needs along with the start offset: -1 for null, 0 for empty, a positive
// byte count for ASCII, and a value below -2 for UTF-16.
int DatabaseRow::appendCompactText(int column, QByteArray &texts) const
{
    const QString value = text(column);
    if (value.isNull())
        return -1;
    bool ascii = true;
    for (QChar c : value) {
        if (c.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    }
    // An empty text also arrives here with `ascii` still true; it adds no bytes and returns 0.
    if (ascii) {
        const qsizetype at = texts.size();
        texts.resize(at + value.size());
        char *to = texts.data() + at;
        for (QChar c : value)
            *to++ = char(c.unicode());
        return int(value.size());
    }
    texts.append(reinterpret_cast<const char *>(value.constData()), value.size() * qsizetype(sizeof(QChar)));
    return CompactText::wideCode(value.size());
}

namespace CompactText {

// Reverses appendCompactText(). `start` must be the size the buffer had before the text was
// appended, because the buffer itself contains no separators or lengths.
QString read(const QByteArray &texts, qsizetype start, int code)
{
    if (code == -1)
        return QString();
    if (code == 0)
        return QStringLiteral(""); // empty, not null, as the row gave it
    if (code > 0)
        return QString::fromLatin1(texts.constData() + start, code);
    // The count is shifted by 2 to keep clear of the code for null: code -5 stands for -(-5) - 2 =
    // 3 units, which take 6 bytes.
    const qsizetype units = -qsizetype(code) - 2;
    QString text(units, Qt::Uninitialized);
    // Copied byte by byte: the units need not lie at an even address.
    std::memcpy(text.data(), texts.constData() + start, size_t(units) * sizeof(QChar));
    return text;
}

// Appends without a temporary string for ASCII. Null and empty texts add nothing, so their
// difference is lost here.
void appendTo(QString &to, const QByteArray &texts, qsizetype start, int code)
{
    if (code > 0)
        to.append(QLatin1StringView(texts.constData() + start, code));
    else if (code < -2)
        to.append(read(texts, start, code));
}

} // namespace CompactText

QString QueryRow::text(int column) const
{
    return m_query.value(column).toString();
}

QByteArray QueryRow::bytes(int column) const
{
    return m_query.value(column).toByteArray();
}

namespace {

// Returns null unless the connection is open and its driver really hands out a sqlite3 pointer;
// the type name is checked because the cast below relies on it. The handle still belongs to the Qt
// connection and must not be closed here.
sqlite3 *sqliteHandleOf(const QSqlDatabase &database)
{
    if (!database.isOpen() || !database.driver())
        return nullptr;
    const QVariant handle = database.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

// Binds as the Qt driver does: null texts and byte arrays as NULL.
bool bindLikeDriver(sqlite3_stmt *statement, int position, const QVariant &value)
{
    // Types without a case of their own, such as double, make the binding fail on purpose, which
    // leaves the DatabaseStatement without a statement.
    switch (value.userType()) {
    case QMetaType::Int:
    case QMetaType::Bool:
        return sqlite3_bind_int(statement, position, value.toInt()) == SQLITE_OK;
    case QMetaType::UInt:
    case QMetaType::LongLong:
        // An unsigned int can exceed the range of int, so it is bound with 64 bits.
        return sqlite3_bind_int64(statement, position, value.toLongLong()) == SQLITE_OK;
    case QMetaType::QString: {
        const auto *text = static_cast<const QString *>(value.constData());
        if (text->isNull())
            return sqlite3_bind_null(statement, position) == SQLITE_OK;
        // The length is in bytes, so 5 characters are passed as 10. SQLITE_TRANSIENT makes SQLite
        // take its own copy, so the value list may go away after the constructor.
        return sqlite3_bind_text16(statement, position, text->utf16(), int(text->size() * sizeof(QChar)),
                                   SQLITE_TRANSIENT)
               == SQLITE_OK;
    }
    case QMetaType::QByteArray: {
        const auto *bytes = static_cast<const QByteArray *>(value.constData());
        if (bytes->isNull())
            return sqlite3_bind_null(statement, position) == SQLITE_OK;
        return sqlite3_bind_blob(statement, position, bytes->constData(), int(bytes->size()), SQLITE_TRANSIENT)
               == SQLITE_OK;
    }
    case QMetaType::UnknownType:
        return sqlite3_bind_null(statement, position) == SQLITE_OK;
    default:
        return false; // left to QSqlQuery
    }
}

} // namespace

// Any failure leaves m_statement null, and next() then reports no rows. The connection has to stay
// open for as long as this object lives.
DatabaseStatement::DatabaseStatement(const QSqlDatabase &database, const QString &sql, const QVariantList &values)
{
    sqlite3 *handle = sqliteHandleOf(database);
    if (!handle)
        return;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(handle, text.constData(), int(text.size()), &m_statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
        return;
    }
    // The number of values must match the parameters exactly. SQLite counts parameters from 1,
    // hence values.at(0) goes to position 1.
    bool bound = sqlite3_bind_parameter_count(m_statement) == values.size();
    for (int i = 0; bound && i < values.size(); ++i)
        bound = bindLikeDriver(m_statement, i + 1, values.at(i));
    // A partly bound statement is dropped, because its unbound parameters would count as NULL and
    // quietly select other rows.
    if (!bound) {
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
        return;
    }
    // One text cache for each result column; the readers check the column against this size before
    // using it.
    m_columnTexts.resize(size_t(sqlite3_column_count(m_statement)));
}

DatabaseStatement::~DatabaseStatement()
{
    sqlite3_finalize(m_statement);
}

// The column readers are valid only after this returned true. The caller must stop at the first
// false, since stepping a finished statement again would start it anew.
bool DatabaseStatement::next()
{
    if (!m_statement || m_failed)
        return false;
    const int result = sqlite3_step(m_statement);
    if (result == SQLITE_ROW)
        return true;
    // An error also ends the rows, so it is recorded to distinguish it from a normal end. The
    // message is fetched at once because later calls on the connection replace it.
    if (result != SQLITE_DONE) {
        m_failed = true;
        m_errorCode = result;
        m_errorText = QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(m_statement)));
    }
    return false;
}

// The value the Qt driver makes of the column, for the rare conversions.
QVariant DatabaseStatement::driverValue(int column) const
{
    // The storage class belongs to the value and not to the column, so it is asked for in each
    // row. NULL becomes a null string, which then converts to 0, a null text or an empty byte
    // array.
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char *>(sqlite3_column_blob(m_statement, column)),
                          sqlite3_column_bytes(m_statement, column));
    case SQLITE_INTEGER:
        return qint64(sqlite3_column_int64(m_statement, column));
    case SQLITE_FLOAT:
        return sqlite3_column_double(m_statement, column);
    case SQLITE_NULL:
        return QVariant(QMetaType::fromType<QString>());
    default:
        return QString(reinterpret_cast<const QChar *>(sqlite3_column_text16(m_statement, column)),
                       sqlite3_column_bytes16(m_statement, column) / qsizetype(sizeof(QChar)));
    }
}

// Whole numbers within the range of int are returned without a QVariant. Larger ones, and other
// storage classes, take the conversion of driverValue(): a stored text "42" gives 42.
int DatabaseStatement::integer(int column) const
{
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_INTEGER: {
        const sqlite3_int64 value = sqlite3_column_int64(m_statement, column);
        if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
            return int(value);
        break;
    }
    case SQLITE_NULL:
        return 0;
    default:
        break;
    }
    return driverValue(column).toInt();
}

// Tries the stored bytes first and asks for UTF-16 only if they are empty or not ASCII. Equal
// texts in a column come back as one implicitly shared string where the cache permits, which saves
// memory in long lists.
QString DatabaseStatement::text(int column) const
{
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_TEXT: {
        // Most stored texts are ASCII: read as stored, they need no UTF-16
        // copy inside SQLite, and Latin-1 gives them exactly as UTF-16 would.
        const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
        const qsizetype length = sqlite3_column_bytes(m_statement, column);
        if (bytes && length > 0 && isAscii(bytes, length))
            return asciiText(column, QByteArrayView(bytes, length));
        // This call may convert the value in place, so `bytes` must not be used after it. The size
        // is asked for afterwards, when it refers to the converted form.
        const auto *characters = static_cast<const QChar *>(sqlite3_column_text16(m_statement, column));
        const qsizetype size = sqlite3_column_bytes16(m_statement, column) / qsizetype(sizeof(QChar));
        if (size == 0 || column < 0 || column >= int(m_columnTexts.size()))
            return QString(characters, size);
        ColumnTexts &seen = m_columnTexts[size_t(column)];
        if (seen.many)
            return QString(characters, size);
        // Looks into SQLite's memory and serves for the lookup only; it must not become a key in
        // the cache.
        const QStringView view(characters, size);
        const auto found = seen.texts.constFind(view);
        if (found != seen.texts.constEnd())
            return found.value();
        QString text(characters, size);
        if (seen.count() < sharedTextsPerColumn) {
            // The key views the characters of the string stored as its value. Both share one
            // buffer, so the key remains valid as long as the entry exists.
            seen.texts.insert(QStringView(text), text);
        } else {
            // A column of ever new texts: sharing them saves nothing.
            seen.forget();
        }
        return text;
    }
    case SQLITE_NULL:
        return QString();
    default:
        return driverValue(column).toString();
    }
}

// Gives the same codes as the general version but copies from SQLite's memory without building a
// QString. A stored "é" is not ASCII, so its single UTF-16 unit is appended as 2 bytes.
int DatabaseStatement::appendCompactText(int column, QByteArray &texts) const
{
    if (sqlite3_column_type(m_statement, column) == SQLITE_TEXT) {
        // As text(): ASCII as stored, anything else as SQLite's UTF-16.
        const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
        const qsizetype length = sqlite3_column_bytes(m_statement, column);
        if (bytes && length > 0 && isAscii(bytes, length)) {
            texts.append(bytes, length);
            return int(length);
        }
        const auto *characters = static_cast<const char *>(sqlite3_column_text16(m_statement, column));
        const qsizetype size = sqlite3_column_bytes16(m_statement, column);
        if (!characters)
            return -1; // as QString(nullptr, 0): null
        if (size == 0)
            return 0;
        texts.append(characters, size);
        return CompactText::wideCode(size / qsizetype(sizeof(QChar)));
    }
    // Numbers, blobs and NULL go through text(): the integer 42 is appended as "42" and returns 2,
    // NULL returns -1.
    return DatabaseRow::appendCompactText(column, texts);
}

// For ASCII the byte count equals the number of UTF-16 units, so `length` can be returned as it
// is.
qsizetype DatabaseStatement::appendText(int column, QString &texts) const
{
    if (sqlite3_column_type(m_statement, column) == SQLITE_TEXT) {
        // As text(): ASCII as stored, anything else as SQLite's UTF-16.
        const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
        const qsizetype length = sqlite3_column_bytes(m_statement, column);
        if (bytes && length > 0 && isAscii(bytes, length)) {
            texts.append(QLatin1StringView(bytes, length));
            return length;
        }
        const auto *characters = static_cast<const QChar *>(sqlite3_column_text16(m_statement, column));
        const qsizetype size = sqlite3_column_bytes16(m_statement, column) / qsizetype(sizeof(QChar));
        if (!characters)
            return -1; // as QString(nullptr, 0): null
        texts.append(characters, size);
        return size;
    }
    return DatabaseRow::appendText(column, texts);
}

// In UTF-8 every byte of a non-ASCII character has its top bit set, so testing single bytes is
// enough. The cast matters where char is signed: 0xC3 would be negative there and pass the
// comparison.
bool DatabaseStatement::isAscii(const char *bytes, qsizetype length)
{
    for (qsizetype i = 0; i < length; ++i) {
        if (static_cast<unsigned char>(bytes[i]) >= 0x80)
            return false;
    }
    return true;
}

// Looks up the raw bytes before any string is made, so a repeated text costs neither a conversion
// nor an allocation. This cache is separate from the one text() uses for UTF-16.
QString DatabaseStatement::asciiText(int column, QByteArrayView bytes) const
{
    if (bytes.isEmpty() || column < 0 || column >= int(m_columnTexts.size()))
        return QString::fromLatin1(bytes);
    ColumnTexts &seen = m_columnTexts[size_t(column)];
    if (seen.many)
        return QString::fromLatin1(bytes);
    const auto found = seen.asciiTexts.constFind(bytes);
    if (found != seen.asciiTexts.constEnd())
        return found.value();
    QString text = QString::fromLatin1(bytes);
    if (seen.count() < sharedTextsPerColumn) {
        // The key views bytes of our own, which stay where they are.
        seen.asciiKeys.append(bytes.toByteArray());
        seen.asciiTexts.insert(QByteArrayView(seen.asciiKeys.constLast()), text);
    } else {
        seen.forget();
    }
    return text;
}

// Copies the blob, since SQLite's memory ends with the row. Other storage classes are converted
// through driverValue(), which turns a text into its UTF-8 bytes.
QByteArray DatabaseStatement::bytes(int column) const
{
    if (sqlite3_column_type(m_statement, column) == SQLITE_BLOB)
        return QByteArray(static_cast<const char *>(sqlite3_column_blob(m_statement, column)),
                          sqlite3_column_bytes(m_statement, column));
    return driverValue(column).toByteArray();
}

} // namespace Tamvorin
