#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QHash>
#include <QString>
#include <QStringView>
#include <QVariantList>

#include <vector>

class QSqlDatabase;
class QSqlQuery;
struct sqlite3_stmt;

namespace Tamvorin {

// One row of a select, read by column position with the conversions of
// QSqlQuery::value(): toInt, toString and toByteArray of the value the Qt
// SQLite driver makes of the stored one.
class DatabaseRow
{
public:
    virtual ~DatabaseRow() = default;
    virtual int integer(int column) const = 0;
    virtual QString text(int column) const = 0;
    virtual QByteArray bytes(int column) const = 0;
    // Appends the characters of text(column) to `texts` and returns how
    // many they are, or -1 (nothing appended) when text(column) is null: for
    // lists that keep the texts of many rows in one string.
    virtual qsizetype appendText(int column, QString &texts) const;
    // Appends text(column) to `texts` in the compact form of CompactText
    // and returns its code (CompactText::read gives the text back): half the
    // memory of a string for the ASCII texts that most stored ones are.
    virtual int appendCompactText(int column, QByteArray &texts) const;
};

// Texts of many rows kept in one byte array: an ASCII text as its bytes, any
// other text as its UTF-16 code units. A text's code says which: -1 null, 0
// or more the bytes of an ASCII text, -2 or less the UTF-16 units (minus 2,
// negated) of another text; the text starts where the array ended before it
// was appended.
namespace CompactText {
// The text of `code` starting at `start`.
QString read(const QByteArray &texts, qsizetype start, int code);
// Appends that text to `to` (nothing for a null one).
void appendTo(QString &to, const QByteArray &texts, qsizetype start, int code);
// The code of a text appended as UTF-16 units.
inline int wideCode(qsizetype units) { return -int(units) - 2; }
// How many bytes the text of `code` takes: texts appended one after the
// other need only the first one's start.
inline qsizetype bytesOf(int code) { return code >= 0 ? code : code == -1 ? 0 : (-qsizetype(code) - 2) * 2; }
} // namespace CompactText

// The current row of an executed QSqlQuery.
class QueryRow final : public DatabaseRow
{
public:
    explicit QueryRow(const QSqlQuery &query) : m_query(query) {}
    int integer(int column) const override;
    QString text(int column) const override;
    QByteArray bytes(int column) const override;

private:
    const QSqlQuery &m_query;
};

// A select run straight on the SQLite handle of a Qt connection, for loads
// of whole tables: the values are read from the statement as they are asked
// for, without the driver's copy of every column of every row. It yields the
// same values as the driver; a text that recurs in a column (a kind, a city)
// is handed out as one shared string. Not valid when the connection is not an SQLite
// one or the statement cannot be prepared; the caller then takes QSqlQuery.
class DatabaseStatement final : public DatabaseRow
{
public:
    // Values: integers, texts, byte arrays and null values.
    DatabaseStatement(const QSqlDatabase &database, const QString &sql, const QVariantList &values);
    ~DatabaseStatement() override;
    DatabaseStatement(const DatabaseStatement &) = delete;
    DatabaseStatement &operator=(const DatabaseStatement &) = delete;

    bool isValid() const { return m_statement != nullptr; }
    // Steps to the next row; false at the end and on an error (failed()).
    bool next();
    bool failed() const { return m_failed; }
    // SQLite's code and message of the failure.
    int errorCode() const { return m_errorCode; }
    QString errorText() const { return m_errorText; }

    int integer(int column) const override;
    QString text(int column) const override;
    QByteArray bytes(int column) const override;
    qsizetype appendText(int column, QString &texts) const override;
    int appendCompactText(int column, QByteArray &texts) const override;

private:
    QVariant driverValue(int column) const;

    static bool isAscii(const char *bytes, qsizetype length);
    QString asciiText(int column, QByteArrayView bytes) const;

    // The texts met in one column, while they are few.
    struct ColumnTexts
    {
        QHash<QStringView, QString> texts; // keys view the values' own characters
        QHash<QByteArrayView, QString> asciiTexts; // keys view asciiKeys
        QList<QByteArray> asciiKeys;
        bool many = false;
        qsizetype count() const { return texts.size() + asciiTexts.size(); }
        void forget()
        {
            many = true;
            texts.clear();
            asciiTexts.clear();
            asciiKeys.clear();
        }
    };
    static constexpr int sharedTextsPerColumn = 64;
    mutable std::vector<ColumnTexts> m_columnTexts;

    sqlite3_stmt *m_statement = nullptr;
    bool m_failed = false;
    int m_errorCode = 0;
    QString m_errorText;
};

} // namespace Tamvorin
