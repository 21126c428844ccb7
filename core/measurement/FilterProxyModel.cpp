/*
 * Filters and sorts the rows of a source model and keeps what it reads, so that repeated
 * comparisons stay cheap. The filter setters record the text and its pattern before the base class
 * refilters, which brings the rows to filterAcceptsRow. Sorting goes through lessThan, which takes
 * dates from a cache keyed by text and other roles from values kept by source row. Those row
 * values belong to an epoch; change signals from the source and the proxy start a new one, so the
 * rows are read again.
 */
#include "FilterProxyModel.h"

#include "DataObjectModel.h"

#include <algorithm>
#include <utility>

namespace Tamvorin {

namespace {
// Enough for the longest lists; beyond it the cache starts again.
constexpr qsizetype maxParsedDates = 100000;
}

FilterProxyModel::FilterProxyModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    sort(0, Qt::AscendingOrder);
    // These are the proxy's own signals, so count also notifies when a changed filter hides or
    // shows rows.
    connect(this, &QAbstractItemModel::rowsInserted, this, &FilterProxyModel::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &FilterProxyModel::countChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &FilterProxyModel::countChanged);
    // A sort or filter run afresh reads the texts afresh.
    connect(this, &QAbstractItemModel::layoutAboutToBeChanged, this, [this] { forgetSortTexts(); });
    connect(this, &QAbstractItemModel::modelAboutToBeReset, this, [this] { forgetSortTexts(); });
}

void FilterProxyModel::setSourceModel(QAbstractItemModel *model)
{
    // Disconnecting by handle removes just the connections made below and leaves the base class's
    // connections to the same model alone.
    for (const QMetaObject::Connection &connection : std::as_const(m_sourceConnections))
        disconnect(connection);
    m_sourceConnections.clear();
    forgetSortTexts();
    // The texts of the old rows are not kept alive.
    m_sortValues = {};
    m_sortTexts = {};
    if (model) {
        // Connected before the proxy's own handlers, which sort the changed
        // rows in: by then the kept texts are gone.
        const auto forget = [this] { forgetSortTexts(); };
        // Both the announcement and the completion of a change are watched: row numbers shift in
        // between, and a value read at that point could otherwise stay kept under the wrong row.
        m_sourceConnections = {
            connect(model, &QAbstractItemModel::dataChanged, this, forget),
            connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this, forget),
            connect(model, &QAbstractItemModel::rowsInserted, this, forget),
            connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, forget),
            connect(model, &QAbstractItemModel::rowsRemoved, this, forget),
            connect(model, &QAbstractItemModel::rowsAboutToBeMoved, this, forget),
            connect(model, &QAbstractItemModel::rowsMoved, this, forget),
            connect(model, &QAbstractItemModel::layoutAboutToBeChanged, this, forget),
            connect(model, &QAbstractItemModel::layoutChanged, this, forget),
            connect(model, &QAbstractItemModel::modelAboutToBeReset, this, forget),
            connect(model, &QAbstractItemModel::modelReset, this, forget),
        };
    }
    QSortFilterProxyModel::setSourceModel(model);
}

int FilterProxyModel::count() const
{
    return rowCount(QModelIndex());
}

void FilterProxyModel::setFilterString(const QString &string)
{
    setFilterCaseSensitivity(Qt::CaseInsensitive);
    forgetSortTexts();
    const bool changed = m_filterText != string;
    m_filterText = string;
    // Set before the base class gets the text, since refiltering can run inside that call and
    // wordKeyText compares with this field. The text a.b gives the pattern a\.b, the same escaping
    // setFilterFixedString applies.
    m_filterPattern = QRegularExpression::escape(string);
    setFilterFixedString(string);
    if (changed)
        emit filterStringChanged();
}

void FilterProxyModel::setFilterRegex(const QString &string)
{
    setFilterCaseSensitivity(Qt::CaseInsensitive);
    forgetSortTexts();
    const bool changed = m_filterText != string;
    m_filterText = string;
    // The key filter does not run this as an expression: wordKeyText returns the recorded text,
    // which is then escaped, so 1|2 looks for those three characters as a whole word.
    m_filterPattern = string;
    setFilterRegularExpression(string);
    if (changed)
        emit filterStringChanged();
}

void FilterProxyModel::setSortOrder(bool checked)
{
    m_sortDescending = checked;
    sort(0, checked ? Qt::DescendingOrder : Qt::AscendingOrder);
}

// If source rows 1 and 3 pass the filter and sort in that order, proxy row 1 gives source row 3,
// while getProxyModelIndex(0) gives -1.
int FilterProxyModel::getSourceModelIndex(int index) const
{
    const QModelIndex proxyIndex = this->index(index, 0);
    if (!proxyIndex.isValid())
        return -1;
    const QModelIndex sourceIndex = mapToSource(proxyIndex);
    return sourceIndex.isValid() ? sourceIndex.row() : -1;
}

int FilterProxyModel::getProxyModelIndex(int index) const
{
    if (index < 0 || !sourceModel())
        return -1;
    const QModelIndex sourceIndex = sourceModel()->index(index, 0);
    if (!sourceIndex.isValid())
        return -1;
    const QModelIndex proxyIndex = mapFromSource(sourceIndex);
    return proxyIndex.isValid() ? proxyIndex.row() : -1;
}

QObject *FilterProxyModel::get(int index)
{
    // Fetched before the current index changes, because handlers of currentIndexChanged may alter
    // the rows. The index is stored even when no such row exists: get(-1) returns null and sets it
    // to -1.
    QObject *object = objectAt(index);
    setCurrentIndex(index);
    return object;
}

QObject *FilterProxyModel::objectAt(int index) const
{
    const QModelIndex proxyIndex = this->index(index, 0);
    if (!proxyIndex.isValid())
        return nullptr;
    return data(proxyIndex, DataObjectModel::DataObjectRole).value<QObject *>();
}

void FilterProxyModel::setCurrentIndex(int currentIndex)
{
    if (m_currentIndex == currentIndex)
        return;
    m_currentIndex = currentIndex;
    emit currentIndexChanged(currentIndex);
}

bool FilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (filterRole() != DataObjectModel::DataObjectKeyRole)
        return QSortFilterProxyModel::filterAcceptsRow(sourceRow, sourceParent);

    // No filter text shows every row, as with any other filter role.
    const QString text = wordKeyText();
    if (text.isEmpty())
        return true;
    // The expression is rebuilt only when the text changes, as this runs row by row. The text 3.5
    // becomes \b3\.5\b, so the dot matches only a dot.
    if (text != m_wordKeyText || m_wordKeyExpression.pattern().isEmpty()) {
        m_wordKeyText = text;
        m_wordKeyExpression.setPattern(QLatin1String("\\b") + QRegularExpression::escape(text)
                                       + QLatin1String("\\b"));
    }

    const QModelIndex keyIndex = sourceModel()->index(sourceRow, filterKeyColumn(), sourceParent);
    const QString key = sourceModel()->data(keyIndex, DataObjectModel::DataObjectKeyRole).toString();
    return m_wordKeyExpression.match(key).hasMatch();
}

// Answers for ascending order; the base class swaps the arguments for a descending sort. Two
// missing values or two unparsable dates give false both ways, as sorting needs a strict order.
bool FilterProxyModel::lessThan(const QModelIndex &sourceLeft, const QModelIndex &sourceRight) const
{
    if (sortRole() != DataObjectModel::LogProcessDateRole) {
        // As the base class compares: no value before none, none before any
        // value, two texts as texts; the base class compares other values.
        const QString *leftText = nullptr;
        const QString *rightText = nullptr;
        const SortValue left = sortValue(sourceLeft, &leftText);
        if (left == SortValue::None)
            return false;
        const SortValue right = sortValue(sourceRight, &rightText);
        if (right == SortValue::None)
            return true;
        if (left != SortValue::Text || right != SortValue::Text)
            return QSortFilterProxyModel::lessThan(sourceLeft, sourceRight);
        if (isSortLocaleAware())
            return leftText->localeAwareCompare(*rightText) < 0;
        return leftText->compare(*rightText, sortCaseSensitivity()) < 0;
    }

    const QDateTime left = dateOf(sourceLeft);
    const QDateTime right = dateOf(sourceRight);
    // Texts that are no date sort before every valid date.
    if (!left.isValid())
        return right.isValid();
    if (!right.isValid())
        return false;
    return left < right;
}

FilterProxyModel::SortValue FilterProxyModel::sortValue(const QModelIndex &sourceIndex, const QString **text) const
{
    // Values are filed by row number alone, so a child row, another column or a foreign index
    // would share a slot with an unrelated row.
    if (!sourceIndex.isValid() || sourceIndex.parent().isValid() || sourceIndex.column() != 0
        || sourceIndex.model() != sourceModel())
        return SortValue::Other;
    if (m_sortTextsRole != sortRole()) {
        m_sortTextsRole = sortRole();
        forgetSortTexts();
    }
    const size_t row = size_t(sourceIndex.row());
    if (row >= m_sortValues.size())
        m_sortValues.resize(std::max(row + 1, size_t(std::max(0, sourceModel()->rowCount()))));
    quint32 &kept = m_sortValues[row];
    // New slots hold 0 and the epoch starts at 1, so they are read on first use. In epoch 5 a text
    // is stored as 5 * 4 + 1 = 21; 21 >> 2 gives back 5, and 21 & 3 gives 1, Text.
    if ((kept >> 2) != m_sortTextsEpoch) {
        const QVariant value = sourceIndex.data(m_sortTextsRole);
        SortValue read = SortValue::Other;
        if (!value.isValid()) {
            read = SortValue::None;
        } else if (value.metaType() == QMetaType::fromType<QString>()) {
            read = SortValue::Text;
            if (row >= m_sortTexts.size())
                m_sortTexts.resize(m_sortValues.size());
            m_sortTexts[row] = *static_cast<const QString *>(value.constData());
        }
        kept = (m_sortTextsEpoch << 2) | quint32(read);
    }
    const auto read = SortValue(kept & 3);
    if (read == SortValue::Text)
        *text = &m_sortTexts[row];
    return read;
}

// Starting a new epoch instead of clearing makes this cheap for long lists, even when several
// signals arrive for one change.
void FilterProxyModel::forgetSortTexts() const
{
    // The epoch fits in 30 bits; when it runs out, every entry is read again.
    if (++m_sortTextsEpoch >= (1u << 30)) {
        // Without this, entries from the first epochs would look current once counting starts over
        // at 1.
        std::fill(m_sortValues.begin(), m_sortValues.end(), 0u);
        m_sortTextsEpoch = 1;
    }
}

QString FilterProxyModel::wordKeyText() const
{
    // The filter text as given, unless the pattern was set some other way.
    const QString pattern = filterRegularExpression().pattern();
    // A pattern set directly through the base class differs from the recorded one and is itself
    // taken as the text.
    return pattern == m_filterPattern ? m_filterText : pattern;
}

QDateTime FilterProxyModel::dateOf(const QModelIndex &sourceIndex) const
{
    const QString text = sourceIndex.data(DataObjectModel::LogProcessDateRole).toString();
    const QLocale locale;
    // The same short text can name different days in two locales, depending on whether day or
    // month comes first.
    if (locale != m_parsedDatesLocale) {
        m_parsedDates.clear();
        m_parsedDatesLocale = locale;
    }
    const auto known = m_parsedDates.constFind(text);
    if (known != m_parsedDates.constEnd())
        return *known;
    if (m_parsedDates.size() >= maxParsedDates)
        m_parsedDates.clear();
    const QDateTime dateTime = locale.toDateTime(text, QLocale::ShortFormat);
    // Failed parses are kept too, as invalid dates, so such texts are not parsed again at each
    // comparison.
    m_parsedDates.insert(text, dateTime);
    return dateTime;
}

} // namespace Tamvorin
