#pragma once

#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QString>

#include <vector>

namespace Tamvorin {

// Sits between a DataObjectModel and a QML list: filters for search fields,
// sorts, and translates row numbers between the filtered view and the source.
//
// Two roles get special treatment:
// - filter role "dataObjectKey": the filter text must stand as a whole word
//   in the row's key text ("12" matches "3 12 40", not "120" or "312");
// - sort role "logProcessDate": rows sort by the date-time their text gives
//   in the short format of the default locale; texts that do not parse sort
//   before every valid date.
// A sort by a text role reads each row's text once and keeps it while the
// rows stand as they are (a sort compares every row many times); any change
// the source or the proxy announces drops the kept texts.
// Used from the GUI thread only.
class FilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // The text last given to setFilterString or setFilterRegex.
    Q_PROPERTY(QString filterString READ filterString NOTIFY filterStringChanged)

public:
    explicit FilterProxyModel(QObject *parent = nullptr);

    void setSourceModel(QAbstractItemModel *sourceModel) override;

    int currentIndex() const { return m_currentIndex; }
    int count() const;
    bool sortDescending() const { return m_sortDescending; }
    QString filterString() const { return m_filterText; }

    // Both filter case-insensitively, except the whole-word key filter, which
    // compares exactly.
    Q_INVOKABLE void setFilterString(const QString &string);
    Q_INVOKABLE void setFilterRegex(const QString &string);
    // Sorts on column 0, newest/largest first when `checked`.
    Q_INVOKABLE void setSortOrder(bool checked);
    // Row translation; -1 for a row that does not exist or is filtered out.
    Q_INVOKABLE int getSourceModelIndex(int index) const;
    Q_INVOKABLE int getProxyModelIndex(int index) const;
    // The object shown in proxy row `index` (null when there is none); also
    // makes `index` the current index.
    Q_INVOKABLE QObject *get(int index);
    // The object shown in proxy row `index` (null when there is none),
    // leaving the current index alone: for code that walks the rows, such
    // as marking every row, and must not move the selection while it does.
    Q_INVOKABLE QObject *objectAt(int index) const;

public slots:
    void setCurrentIndex(int currentIndex);

signals:
    void currentIndexChanged(int currentIndex);
    void countChanged();
    void filterStringChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &sourceLeft, const QModelIndex &sourceRight) const override;

private:
    QString wordKeyText() const;
    // What a row holds in the sort role, read from the source once: nothing,
    // a text (then `text` points to it) or another value. Any index that is
    // not a row of a flat list counts as another value.
    enum class SortValue : quint8 { None, Text, Other };
    SortValue sortValue(const QModelIndex &sourceIndex, const QString **text) const;
    void forgetSortTexts() const;
    QDateTime dateOf(const QModelIndex &sourceIndex) const;

    int m_currentIndex = -1;
    bool m_sortDescending = false;

    // The text last given to setFilterString/setFilterRegex and the pattern it
    // became, so that the key filter matches the text as typed, not its escaped form.
    QString m_filterText;
    QString m_filterPattern;

    // The key filter's expression, compiled again only when the filter text changes.
    mutable QString m_wordKeyText;
    mutable QRegularExpression m_wordKeyExpression;

    // Parsed date texts of the date sort: a sort compares each row many
    // times, and parsing a localised date is slow. Dropped when the default
    // locale changes.
    mutable QHash<QString, QDateTime> m_parsedDates;
    mutable QLocale m_parsedDatesLocale;

    // What the sort read, by source row: the epoch it was read in (shifted
    // by two) and its SortValue (the two low bits); an entry of an older
    // epoch is read again. The texts apart, for rows that hold one, so that a
    // list sorted by a role it has no values for keeps four bytes a row.
    mutable std::vector<quint32> m_sortValues;
    mutable std::vector<QString> m_sortTexts;
    mutable quint32 m_sortTextsEpoch = 1;
    mutable int m_sortTextsRole = -1;
    QList<QMetaObject::Connection> m_sourceConnections;
};

} // namespace Tamvorin
